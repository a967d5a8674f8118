#include "support/review.h"

#include <fstream>
#include <random>
#include <sstream>

namespace vexal {
namespace {

/// A line that runs `points` times between (2, 2.0025) and (4, 2.0025): half a pixel off the pixel grid at the
/// default zoom, so that its edges are shaded and any pixel covered twice shows.
std::string BackAndForth(int points, std::string_view properties)
{
    std::string numbers;
    for (int index = 0; index < points; ++index)
        numbers += (index % 2 ? "4 2.0025 " : "2 2.0025 ");
    return R"(do CreatePolyline2DCmd 21=1 22=0 23="A1" 24=[)" + numbers + "] " + std::string(properties) + "\n";
}

std::string Line(std::string_view points, std::string_view properties = "", std::string_view sheet = "A1")
{
    return R"(do CreatePolyline2DCmd 21=1 22=0 23=")" + std::string(sheet) + R"(" 24=[)" + std::string(points) + "] "
           + std::string(properties) + "\n";
}

std::string Contents(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class LongLines : public Review
{
protected:
    std::string Picture(int points, std::string_view properties) { return Picture(BackAndForth(points, properties)); }

    /// Of the sheets in "empty.xml", after `script`.
    std::string Picture(const std::string& script, std::string_view name = "line.png")
    {
        Run("load \"empty.xml\"\n" + script + "render \"" + std::string(name) + '"');
        return Contents(std::string(name));
    }
};

/// However many points a line has, a pixel that it covers is inked as by one stroke: the caps at its corners and
/// its runs over itself add nothing, also where a line is long enough to be drawn in parts, and also where it is
/// translucent or wide.
TEST_F(LongLines, LookAsOneStrokeOfThemWould)
{
    Run("save \"empty.xml\"");
    for (const std::string_view properties :
         {"LineWeight=0.5", "LineWeight=0.5 LineColor=0x2040c080", "LineWeight=3.0"}) {
        SCOPED_TRACE(properties);
        const std::string short_ = Picture(256, properties);
        ASSERT_GT(short_.size(), 100u);
        // Pictures are compared whole; printing them would say nothing.
        EXPECT_TRUE(Picture(257, properties) == short_) << "257 points";
        // 6,001 points of 200 pixels each are more than one part of the line.
        EXPECT_TRUE(Picture(6001, properties) == short_) << "6,001 points";
    }
}

/// A dashed line long enough to be drawn in parts goes on with its dashes where each part starts, as the one stroke
/// of a line of two points does.
TEST_F(LongLines, KeepTheirDashesAcrossParts)
{
    Run("save \"empty.xml\"");
    // Half a pixel off the grid, so that a dash drawn twice or out of step shows. (Dots, whose ends fall on the
    // renderer's fixed grid as the sum of the lengths before them rounds, may differ by one shade.)
    const std::string properties = "LineWeight=2.0 LinePattern=2";
    std::string points;
    for (int index = 0; index < 5000; ++index)
        points += std::to_string(1 + 32.0 * index / 4999) + " 11.0025 ";
    EXPECT_TRUE(Picture(Line(points, properties)) == Picture(Line("1 11.0025 33 11.0025", properties)));
}

/// A line is drawn where it lies, however far off its ends are: what is seen of it is what is seen of the same line
/// ending just beyond the picture, its dashes where they are there, and an arrowhead off the picture is not seen.
TEST_F(LongLines, AreDrawnWhereTheyLie)
{
    Run("sheet \"S\" 10 8\nsave \"empty.xml\"");
    const struct
    {
        const char* zoom;
        const char* properties;
        const char* near;
    } cases[] = {
        {"100", "LineWeight=2.0", ""},
        {"100", "LineWeight=2.0 LinePattern=2", ""},
        {"100", "LineWeight=2.0 LinePattern=3", ""},
        {"819", "LineWeight=2.0 LinePattern=4", ""},
        {"100", "LineWeight=2.0 EndArrowStyle=6", "LineWeight=2.0"},
        {"100", "LineWeight=2.0 StartArrowStyle=6 EndArrowStyle=1", "LineWeight=2.0 StartArrowStyle=6"},
    };
    for (const auto& [zoom, properties, near] : cases) {
        SCOPED_TRACE(std::string(properties) + " at zoom " + zoom);
        const std::string zoomed = "set zoom " + std::string(zoom) + "\n";
        // The slope is 1/2: the line leaves the picture through its right edge at y = 5.5.
        const std::string seen = Picture(zoomed + Line("1 1 21 11", *near ? near : properties, "S"));
        EXPECT_TRUE(Picture(zoomed + Line("1 1 2001 1001", properties, "S")) == seen);
        EXPECT_TRUE(Picture(zoomed + Line("1 1 1e300 5e299", properties, "S")) == seen);
    }
    // A closed outline cut by the picture's edge, which closes where it is seen.
    EXPECT_TRUE(Picture(Line("1 1 2001 1001 2001 2005 1 5 1 1", "LineWeight=2.0", "S"))
                == Picture(Line("1 1 21 11 21 25 1 5 1 1", "LineWeight=2.0", "S")));

    // 6,000 points anywhere around the sheet, each segment passing beside it.
    std::mt19937 random(3);
    std::uniform_real_distribution<double> around(-1e4, 1e4);
    const auto misses = [](double ax, double ay, double bx, double by) {
        double enters = 0, leaves = 1;
        for (const auto& [towards, room] :
             {std::pair{ax - bx, ax + 1}, {bx - ax, 11 - ax}, {ay - by, ay + 1}, {by - ay, 9 - ay}})
            if (towards == 0 && room < 0)
                return true;
            else if (towards < 0)
                enters = std::max(enters, room / towards);
            else if (towards > 0)
                leaves = std::min(leaves, room / towards);
        return enters > leaves;
    };
    std::vector<std::pair<double, double>> line{{-5000, -5000}};
    while (line.size() < 6000) {
        const std::pair next{around(random), around(random)};
        if (misses(line.back().first, line.back().second, next.first, next.second))
            line.push_back(next);
    }
    std::string points;
    for (const auto& [x, y] : line)
        points += std::to_string(x) + ' ' + std::to_string(y) + ' ';
    EXPECT_TRUE(Picture(Line(points, "LineWeight=2.0", "S")) == Picture("")) << "a line beside the sheet";
}

/// A dotted line whose points lie far off either side is drawn where it crosses the sheet, also on a picture of paths,
/// where the renderer would have gathered the outline of every dot along its whole length, and given up.
TEST_F(LongLines, AreDrawnOnPicturesOfPaths)
{
    Run("save \"empty.xml\"");
    std::mt19937 random(5);
    std::uniform_real_distribution<double> across(-1e300, 1e300), up(0, 11);
    std::string points;
    for (int index = 0; index < 100; ++index)
        points += std::to_string(across(random)) + ' ' + std::to_string(up(random)) + ' ';
    EXPECT_THAT(Picture(Line(points, "LinePattern=3"), "line.svg"), testing::HasSubstr("stroke-dasharray"));
    EXPECT_FALSE(Picture(Line(points, "LinePattern=3")) == Picture("")) << "the dots are seen";
}

} // namespace
} // namespace vexal
