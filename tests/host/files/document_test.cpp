/*
 * Saves, loads and renders documents, and runs scripts that contain errors. Sheets come from
 * scripts or from XML put together by two small helpers, and many tests compare the saved text
 * before and after a step. Two rules run through them: what a file or a script put in survives a
 * save and a reload, even where its values are odd, and a load, save or statement that fails says
 * where or why and leaves no half-done result.
 */
#include "host/files/files.h"
#include "support/review.h"

namespace vexal {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

constexpr std::string_view kSquare =
    R"(do CreateRectangleCmd 1=1 3=0 2="A1" 122="Rectangle" 4=1.5 5=1.0 6=2.0 7=2.0 8=0.0 LineWeight=1.5)";

// Both arguments go in as raw XML without escaping, so a test can write whatever value it needs.
std::string Rectangle(const std::string& attributes, const std::string& properties = "")
{
    return R"(<Rectangle2D Guid="{00C499D4-64A0-4BA3-902A-B2D92EAC81F6}" )" + attributes
           + R"(><FormatProperties Guid="{A10D0A88-7D86-45B3-B4D8-B92AB957C933}">)" + properties
           + "</FormatProperties></Rectangle2D>";
}

std::string Property(const std::string& attributes)
{
    return R"(<FormatProperty Guid="{617C964C-2237-48D7-BE44-6E6BFE882316}" )" + attributes + "/>";
}

class Documents : public Review
{};

TEST_F(Documents, KeepEverySheetAndStringUnderADecimalComma)
{
    // Both sheets hold a markup 1, as ids count within a sheet. The note mixes characters that XML
    // must escape with U+0001, which XML 1.0 cannot hold at all, a surrogate pair, and the plain
    // text _x0041_, which must not come back as the letter A.
    Run("set decimal-separator \",\"\n" + std::string(kSquare) + R"(
        do UpdateMetaDataCmd 1=1 2="A1" 100="Notes" 101="<a> & \"b\"\r\n\t\u0001 _x0041_ \ud83d\ude00"
        do FormatPropertyChangeCmd 1=1 2="A1" Fontface="A|B"
        sheet "Detail: 2" 11 8.5
        do CreateEllipse2DCmd 1=1 3=0 2="Detail: 2" 122="Ellipse" 21=2.0 22=2.0 23=1.0 24=0.5 8=0.0
        sheet "A1")");
    ExpectToSurvive(1);
    // The file keeps the decimal point, whatever separator is set.
    EXPECT_THAT(Saved(), HasSubstr(R"(DblValue="1.5")"));
    EXPECT_EQ(Sheet().Models().RecordOf(1)->Get(RecordField::Notes), u"<a> & \"b\"\r\n\t\x01 _x0041_ \U0001F600");
}

TEST_F(Documents, AHandWrittenMarkupKeepsWhatItDoesNotUnderstand)
{
    LoadSheet(
        Rectangle(R"(CenterX="5" CenterY="5" Width="2" Height="1" Type="Rectangle" IsMarkup="true" Layer="Doors")",
                  Property(R"(Type="50000" IntValue="1")") + Property(R"(Type="50010" DblValue="3")")));
    EXPECT_EQ(Saved("Rectangle2D", "Layer"), "Doors");
    // Numbers are written anew, so 3 comes back with a point behind it, while Layer returns as it
    // was.
    EXPECT_EQ(Saved("FormatProperty", "DblValue"), "3.");
    ExpectToSurvive(Markups().at(0)["id"]);
}

TEST_F(Documents, UnusualValuesOutlastADeleteAndAReload)
{
    const std::string box = R"(Width="2" Height="1" Type="Rectangle" IsMarkup="true" )";
    // The polyline names (7, 8) as its centre, though its points have their middle at (1.5, 1.5).
    // The centre must be kept as given and not worked out from the points.
    const std::pair<std::string, std::string> cases[] = {
        {Rectangle(box + R"(Cloud="65536")", ""), R"(Cloud="65536")"},
        {Rectangle(box, Property(R"(Type="50099" Name="LINESTYLE" IntValue="1")")), R"(Type="50099")"},
        {R"(<Polyline2D Guid="{0340BD7C-A607-4F2A-9B0F-9A28D0A1C697}" CenterX="7" CenterY="8" Points="1 1 2 2" )"
         R"(IsMarkup="true"/>)",
         R"(CenterX="7." CenterY="8.")"},
    };
    for (const auto& [element, kept] : cases) {
        SCOPED_TRACE(element);
        LoadSheet(element);
        EXPECT_THAT(Saved(), HasSubstr(kept));
        ExpectToSurvive(Markups().at(0)["id"]);
    }
}

TEST_F(Documents, AMarkupWithoutARecordIsSavedSoThatItLoads)
{
    for (const char* element : {
             R"(<Shape2D Guid="{D463872A-DD06-44E7-AC20-81B44F3D25EC}"/>)",
             R"(<Angle2D Guid="{67935A37-45C8-4DB2-B4EA-3697EA31507F}" Points="1 1 3 1 1 1 1 3 2 2"/>)",
         }) {
        LoadSheet(element);
        // The measure is this saved text and not the element: loading it and saving it again must
        // change nothing.
        const std::string saved = Saved();
        Reload();
        EXPECT_EQ(Saved(), saved);
        EXPECT_EQ(Markups().size(), 1U) << element;
    }
}

TEST_F(Documents, HostileValuesDoNoHarm)
{
    // 1e999 is beyond a double and 1e308 is near its limit of about 1.8e308, so sums and products
    // can overflow, and 99999999999 does not fit in 32 bits. The script renders, selects and drags
    // with these values, and none may reach the file as inf or nan.
    LoadSheet(Rectangle(R"(CenterX="1e999" CenterY="0e999" Width="1e308" Height="1e9" Cloud="99999999999")",
                        Property(R"(Type="50001" StrValue="Arial" ModifierType="1" ModifierIntVal="1234")")
                            + Property(R"(Type="50008" StrValue="NOVALUE")")
                            + Property(R"(Type="50010" DblValue="1e300" ModifierType="2" ModifierDblVal="1e300")")));
    Run("render \"page.png\"\nclick 0 0\nmenu select-all\ndrag 3 3 4 4");
    EXPECT_THAT(Saved(), testing::Not(testing::ContainsRegex("=\"-?(inf|nan)")));
}

TEST_F(Documents, ABadFileIsRefusedWholeWithItsLine)
{
    Run(kSquare);
    const std::string saved = Saved();
    const std::string start = "<Markups Version=\"4.1\"><Sheet Name=\"A1\">" + Rectangle("") + "\n";
    const std::string end = "</Sheet></Markups>";
    std::string deep;
    for (int i = 0; i < 5000; ++i)
        deep += "<a>";
    for (const std::string& file : {
             start + "<Unclosed>" + end,
             start + "<Thing Guid=\"{00000000-0000-0000-0000-000000000001}\"/>" + end,
             start + Property("") + end,
             start + "<NoGuid/>" + end,
             start + deep,
             "\n<!DOCTYPE Markups [<!ENTITY a \"b\">]>" + start + end,
         }) {
        host::ReplaceFile("bad.xml", file);
        EXPECT_THAT(ErrorOf("load \"bad.xml\""), HasSubstr("bad.xml:2: ")) << file.substr(0, 400);
        EXPECT_EQ(Saved(), saved);
    }
    // The refused loads leave the undo history alone too, so this takes back the square.
    Run("undo");
    EXPECT_TRUE(Markups().empty());
}

TEST_F(Documents, AFailedSaveSaysSoAndLeavesNothingBehind)
{
    Run(kSquare);
    std::filesystem::create_directory("taken");
    // A folder that does not exist, a name that a folder already has, and, on Linux, a device that
    // can be opened but reports a full disk on writing.
    for (const std::string path : {"missing/review.xml", "taken", "/dev/full"})
        EXPECT_THAT(ErrorOf("save \"" + path + "\""), HasSubstr(path));
    // The one entry is the folder made above, so no partial file is left.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1);
}

TEST_F(Documents, AModelThatCannotBeWrittenFailsTheSaveAndTheOldFileStays)
{
    const std::string text = R"(do CreateTextCmd 1=2 2="A1" 3=0 21=2.0 22=2.0 27=text("Door"))";
    const std::string callout = R"(do CreateShapeCmd 21=3 22=0 23="A1" 30=0s 27=2)";
    // The error names the markup that cannot be written: the text itself, or callout 3 where it
    // holds the text through 27=2.
    for (const auto& [script, error] : {std::pair{text + " 30=true", "markup 2 cannot be written"},
                                        {text + '\n' + callout, "markup 3 cannot be written"}}) {
        LoadSheet("");
        Run(std::string(kSquare) + '\n' + script + "\nsave \"review.xml\"");
        const std::string before = host::ReadFile("review.xml");

        // The move makes the document differ from the saved file, so the comparison below would
        // notice if the file had been replaced.
        Run(R"(do MoveCmd 1=1 4="A1" 2=1.0 3=1.0)");
        Model(2)->Close(); // which takes its phrases away
        EXPECT_THAT(ErrorOf("save \"review.xml\""), HasSubstr(error));
        EXPECT_EQ(host::ReadFile("review.xml"), before);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 2) << "only it and the loaded sheet";
    }
}

TEST_F(Documents, ABadStatementNamesItsLineAndEndsTheScript)
{
    for (const std::string statement : {"frobnicate", "undo 3", "click 1", "do NoSuchCmd", "do MoveCmd 1=", "end",
                                        "sheet \"A", "menu delete", "set zoom 0", "render \"a.bmp\"", "click 1 1 1"}) {
        EXPECT_THAT(ErrorOf("# a comment\n" + statement + "\n" + std::string(kSquare)), StartsWith("script:2: "))
            << statement;
        EXPECT_TRUE(Markups().empty());
    }
}

TEST_F(Documents, AWrongValueSaysWhatWasWanted)
{
    const std::string create = R"(do CreateRectangleCmd 1=1 2="A1" 3=0 4=2.0 5=2.0 6=6.0 7=4.0 )";
    // `create` is 61 characters long and "8=" takes two more, so the byte 0xFF stands at column
    // 64, counted from 1. In the last case, 0xC3 starts a two-byte character that the quote after
    // it cannot complete.
    for (const auto& [statement, message] : {
             std::pair<std::string, std::string>{
                 create + "LineColour=0xff0000ff",
                 "\"LineColour\" is neither a parameter number nor the name of a format "
                 "property: Fontface, Fontsize,"},
             {create + "LineColor=red", "\"red\" is not a colour, which is written 0x and its eight digits"},
             {create + "LineColor=0XFF0000FF",
              "\"0XFF0000FF\" is not a colour, which is written 0x and its eight digits"},
             {create + "LineColor=0xff0000", "\"0xff0000\" is not a colour of all eight digits"},
             {create + "TextAlignment=9", "\"9\" is not from 0 to 8. TextAlignment takes an integer from 0 to 8"},
             {create + "LinePattern=0", "\"0\" is not from 1 to 4. LinePattern takes an integer from 1 to 4"},
             {create + "LinePattern=2.0", "\"2.0\" is not a 32-bit integer"},
             {create + "8=one", "\"one\" is not a value. A value is an integer (5),"},
             {create + "LineColor=red", "LineColor takes a colour, 0xRRGGBBAA"},
             {create + "NoFill=yes", "NoFill takes true or false"},
             {create + "8=5000000000", "\"5000000000\" is beyond the range of a 32-bit integer"},
             {create + "8=70000s", "\"70000s\" is beyond the range of a 16-bit integer"},
             {create + "8=0x1ffffffff", "\"0x1ffffffff\" is beyond the range of a 32-bit unsigned integer"},
             {create + "8=1e309", "\"1e309\" is beyond the range of a double"},
             {create + "8=1.2.3", "\"1.2.3\" is not a double"},
             {create + "8=\xff", "the byte 0xFF at column 64 is not UTF-8"},
             {"sheet \"A\xc3\"", "the byte 0xC3 at column 9 is not UTF-8"},
         }) {
        EXPECT_THAT(ErrorOf(statement), HasSubstr(message)) << statement;
        EXPECT_TRUE(Markups().empty());
    }
}

TEST_F(Documents, AreRenderedInEachFormat)
{
    Run(kSquare);
    // The extension chooses the format, and the first bytes show which one was written.
    for (const auto& [file, start] : {std::pair{"a.png", "\x89PNG"}, {"a.svg", "<?xml"}, {"a.pdf", "%PDF"}}) {
        Run("render \"" + std::string(file) + "\"");
        EXPECT_THAT(host::ReadFile(file), StartsWith(start));
    }
}

} // namespace

} // namespace vexal
