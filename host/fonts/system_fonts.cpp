/*
 * Finds a font file for each face that a document names through Fontconfig, and takes widths, line
 * heights and outlines from it through FreeType in unscaled font units. A request goes through
 * `Installed`, which builds the catalogue on first use, to `FaceFor` or `FaceWith`; lengths are
 * then scaled by the font's points over the face's units per em. Lookups are cached, failures
 * included, and the catalogue keeps the faces, so callers must not free them. Without a face,
 * measuring falls back to `FontService`, and `Trace` draws nothing.
 */
#include "host/fonts/system_fonts.h"

#include <algorithm>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>
#include <freetype/tttables.h>
#include <set>

namespace vexal::host {
namespace {

template <class T, auto destroy>
using Owned = std::unique_ptr<T, decltype([](T* object) { destroy(object); })>;
using Pattern = Owned<FcPattern, FcPatternDestroy>;

/// The faces that documents ask for, whatever the machine's own aliases say.
std::string FamilyFor(StringView face)
{
    const String name = FoldCase(face);
    return name == u"arial" || name == u"ms shell dlg" ? "Liberation Sans" : ToUtf8(face);
}

std::string TextIn(FcPattern* pattern, const char* key)
{
    // The text belongs to the pattern, so it is copied out before the pattern can go. A missing
    // key gives an empty string.
    FcChar8* text = nullptr;
    return FcPatternGetString(pattern, key, 0, &text) == FcResultMatch ? reinterpret_cast<const char*>(text) : "";
}

FaceInfo InfoOf(FT_Face face)
{
    FaceInfo info{FromUtf8(face->family_name ? face->family_name : "")};
    if (const auto* table = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2))) {
        const FT_ULong ranges[] = {table->ulUnicodeRange1, table->ulUnicodeRange2, table->ulUnicodeRange3,
                                   table->ulUnicodeRange4};
        std::ranges::copy(ranges, info.fsUsb.begin());
    }
    return info;
}

/// Turns FreeType's lines and quadratic curves into the pen's cubic ones.
struct Tracer
{
    const SystemFonts::Pen& pen;
    double scale;
    // Where the outline has got to. FreeType leaves the start out of each step, and `Conic` needs
    // it.
    Point at{};

    Point Of(const FT_Vector* v) const { return Point{static_cast<double>(v->x), static_cast<double>(v->y)} * scale; }

    int Curve(Point first, Point second, Point to)
    {
        pen.curveTo(first, second, at = to);
        return 0;
    }

    static int Move(const FT_Vector* to, void* data)
    {
        auto& self = *static_cast<Tracer*>(data);
        self.pen.moveTo(self.at = self.Of(to));
        return 0;
    }

    // A line is a cubic curve with both control points at its end, so the pen needs no call for
    // lines.
    static int Line(const FT_Vector* to, void* data) { return Cubic(to, to, to, data); }

    static int Conic(const FT_Vector* control, const FT_Vector* to, void* data)
    {
        auto& self = *static_cast<Tracer*>(data);
        // Each cubic control point lies two thirds of the way from an end to the quadratic one. On
        // one axis, from 0 by way of 3 to 6, they are (0 + 6) / 3 = 2 and (6 + 6) / 3 = 4.
        return self.Curve((self.at + 2 * self.Of(control)) / 3, (self.Of(to) + 2 * self.Of(control)) / 3, self.Of(to));
    }

    static int Cubic(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* data)
    {
        auto& self = *static_cast<Tracer*>(data);
        return self.Curve(self.Of(first), self.Of(second), self.Of(to));
    }
};

} // namespace

struct SystemFonts::Catalogue
{
    Catalogue()
    {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        library.reset(made);
    }

    /// Null when nothing is installed.
    FT_Face FaceFor(const Font& font)
    {
        // Other style bits, such as underline, and the size stay out of the key, since the choice
        // of a file does not use them.
        const int style = font.style & (FontStyle_Bold | FontStyle_Italic);
        const auto [known, isNew] = matches.try_emplace({font.face, style});
        if (!isNew)
            return known->second;

        const Pattern wanted(FcPatternCreate());
        FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(FamilyFor(font.face).c_str()));
        FcPatternAddInteger(wanted.get(), FC_WEIGHT, style & FontStyle_Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(wanted.get(), FC_SLANT, style & FontStyle_Italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        FcPatternAddBool(wanted.get(), FC_OUTLINE, FcTrue);
        // Fontconfig wants both substitutions done before it matches. It then gives the nearest
        // font, which may be of another family than the one asked for.
        FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());
        FcResult result = FcResultMatch;
        const Pattern match(FcFontMatch(config.get(), wanted.get(), &result));
        return known->second = match ? Open(TextIn(match.get(), FC_FILE)) : nullptr;
    }

    /// The font's own face, unless only another has that character. A signature names whole ranges of Unicode, so the
    /// library cannot tell which single characters a face lacks.
    FT_Face FaceWith(const Font& font, char32_t character)
    {
        FT_Face own = FaceFor(font);
        if (!own || character < U' ' || FT_Get_Char_Index(own, character) != 0)
            return own;
        // The set is sorted, so the search runs in the same order each time. If no family has the
        // character, the font's own face serves with its missing glyph, index 0.
        for (const std::string& family : TrueTypeFamilies())
            if (FT_Face other = FaceFor({FromUtf8(family), font.points, font.style});
                other && FT_Get_Char_Index(other, character) != 0)
                return other;
        return own;
    }

    const std::set<std::string>& TrueTypeFamilies()
    {
        // An empty set counts as not yet read. Fontconfig owns the list, so it is not freed here.
        const FcFontSet* all = families.empty() ? FcConfigGetFonts(config.get(), FcSetSystem) : nullptr;
        for (int i = 0; all && i < all->nfont; ++i)
            if (TextIn(all->fonts[i], FC_FONTFORMAT) == "TrueType")
                families.insert(TextIn(all->fonts[i], FC_FAMILY));
        return families;
    }

    FT_Face Open(const std::string& path)
    {
        const auto [known, isNew] = files.try_emplace(path);
        if (isNew && library && FT_New_Face(library.get(), path.c_str(), 0, &known->second) != 0)
            known->second = nullptr;
        // Faces of bitmaps alone are turned away, because callers divide by `units_per_EM`, which
        // has a meaning only for scalable faces.
        return known->second && FT_IS_SCALABLE(known->second) ? known->second : nullptr;
    }

    Owned<FcConfig, FcConfigDestroy> config{FcInitLoadConfigAndFonts()};
    Owned<FT_LibraryRec_, FT_Done_FreeType> library; ///< owns the faces
    std::map<std::string, FT_Face> files;
    std::map<std::pair<String, int>, FT_Face> matches;
    std::set<std::string> families;
};

std::shared_ptr<SystemFonts> SystemFonts::Shared()
{
    static const auto fonts = std::make_shared<SystemFonts>();
    return fonts;
}

SystemFonts::SystemFonts() = default;

// Defined here because the header only declares `Catalogue`, and destroying the pointer needs the
// whole type.
SystemFonts::~SystemFonts() = default;

SystemFonts::Catalogue& SystemFonts::Installed()
{
    if (!catalogue_)
        catalogue_ = std::make_unique<Catalogue>();
    return *catalogue_;
}

double SystemFonts::Advance(const Font& font, char32_t character)
{
    FT_Face face = Installed().FaceWith(font, character);
    if (!face)
        return FontService::Advance(font, character);
    if (character == U'\t')
        return 4 * Advance(font, U' ');
    FT_Fixed units = 0;
    // Control characters other than the tab keep a width of 0. An advance of 1024 units in an em
    // of 2048 makes 6 points at size 12.
    if (character >= U' ')
        FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &units);
    return font.points * static_cast<double>(units) / face->units_per_EM;
}

LineMetrics SystemFonts::Metrics(const Font& font)
{
    FT_Face face = Installed().FaceFor(font);
    if (!face)
        return FontService::Metrics(font);
    const double scale = font.points / face->units_per_EM;
    return {face->height * scale, -face->descender * scale};
}

std::optional<FaceInfo> SystemFonts::Resolve(StringView name)
{
    // A name that is not installed can still get Fontconfig's nearest face, so the info may carry
    // another name than the one asked for.
    FT_Face face = Installed().FaceFor({String(name)});
    return face ? std::optional(InfoOf(face)) : std::nullopt;
}

std::vector<FaceInfo> SystemFonts::Faces()
{
    std::vector<FaceInfo> faces;
    for (const std::string& family : Installed().TrueTypeFamilies())
        if (const auto info = Resolve(FromUtf8(family)))
            faces.push_back({FromUtf8(family), info->charset, info->fsUsb});
    return faces;
}

void SystemFonts::Trace(const Font& font, char32_t character, const Pen& pen)
{
    FT_Face face = Installed().FaceWith(font, character);
    if (!face || character < U' ' || FT_Load_Char(face, character, FT_LOAD_NO_SCALE) != 0
        || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return;
    // The glyph slot belongs to the face and its next load overwrites it, so the pen must not load
    // a glyph of this face while the outline is walked.
    Tracer tracer{pen, font.points / face->units_per_EM};
    const FT_Outline_Funcs steps{Tracer::Move, Tracer::Line, Tracer::Conic, Tracer::Cubic, 0, 0};
    FT_Outline_Decompose(&face->glyph->outline, &steps, &tracer);
}

} // namespace vexal::host
