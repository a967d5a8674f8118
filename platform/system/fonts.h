#pragma once

#include "platform/com/strings.h"

#include <array>
#include <optional>
#include <vector>

namespace vexal {

enum FontStyle : int
{
    FontStyle_Bold = 1,
    FontStyle_Italic = 2,
    FontStyle_Underline = 4,
};

struct Font
{
    String face = u"Arial";
    double points = 12;
    int style = 0; ///< `FontStyle` bits
};

/// In points.
struct LineMetrics
{
    double height = 0;
    double baseline = 0; ///< above the bottom of the line
};

inline constexpr int ANSI_CHARSET = 0;
inline constexpr int DEFAULT_CHARSET = 1;

/// An installed TrueType face.
struct FaceInfo
{
    String name;
    int charset = ANSI_CHARSET;
    /// One bit for each range of Unicode that the face says it covers.
    std::array<std::uint32_t, 4> fsUsb{};
};

/// The fonts of the machine. This base knows one face, which covers everything and whose characters are all half as
/// wide as they are high: enough for a process without real fonts.
class FontService
{
public:
    virtual ~FontService() = default;

    /// In points.
    virtual double Advance(const Font& font, char32_t) { return font.points * 0.5; }
    virtual LineMetrics Metrics(const Font& font) { return {font.points * 1.25, font.points * 0.25}; }

    /// The face that draws text asked for under that name; none when no face is installed at all.
    virtual std::optional<FaceInfo> Resolve(StringView) { return Faces().front(); }
    /// Always in the same order.
    virtual std::vector<FaceInfo> Faces() { return {{u"Arial", ANSI_CHARSET, {~0U, ~0U, ~0U, ~0U}}}; }

    /// In points, one for each UTF-16 unit; the second unit of a pair has none.
    std::vector<double> Advances(const Font& font, StringView text);
    double Width(const Font& font, StringView text);
};

/// The fonts that the host has installed among the system services.
FontService& Fonts();

} // namespace vexal
