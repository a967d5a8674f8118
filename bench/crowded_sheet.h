#pragma once

#include "host/host.h"

namespace vexal::bench {

/// A square sheet with equal numbers of rectangles, ellipses, 20-point polylines and rectangle clouds. Each is about an
/// inch across and has a label and four format properties. The density is the same whatever their number.
class CrowdedSheet
{
public:
    /// Made at the first request, and kept.
    static const CrowdedSheet& Of(int count);

    explicit CrowdedSheet(int count);
    CrowdedSheet(const CrowdedSheet&) = delete;
    CrowdedSheet& operator=(const CrowdedSheet&) = delete;
    ~CrowdedSheet();

    /// Makes the markups by commands, each a step of the history.
    void CreateIn(host::Host& host) const;
    /// The path of the saved sheet.
    const std::string& File() const { return file_; }

    /// A point on the outline of a markup. As `turn` counts up it leaps all over the sheet and visits every markup.
    Point OutlinePoint(std::size_t turn) const;

private:
    struct Markup
    {
        StringView progId;
        std::vector<std::pair<ParamId, Variant>> params;
        Point onOutline;
    };

    static Markup MarkupAt(Point corner, MarkupId id);

    double side_ = 0;
    std::vector<Markup> markups_;
    std::string file_;
};

/// Throws unless the shown sheet lists and draws that many markups: work that was not done must not pass for fast.
void ExpectMarkups(host::Host& host, std::int64_t count);

} // namespace vexal::bench
