#pragma once

#include "platform/geometry/point.h"
#include "platform/system/fonts.h"

#include <functional>
#include <map>
#include <memory>

namespace vexal::host {

/// The installed fonts, found by Fontconfig and measured by FreeType without hinting, so alike at every zoom.
class SystemFonts final : public FontService
{
public:
    /// Receives a glyph's outline, in points from the start of its baseline, y upwards.
    struct Pen
    {
        std::function<void(Point)> moveTo;
        std::function<void(Point, Point, Point)> curveTo;
    };

    /// Reading the machine's font configuration takes a while, so there is one of these, and it waits until asked.
    static std::shared_ptr<SystemFonts> Shared();

    SystemFonts();
    ~SystemFonts() override;

    double Advance(const Font& font, char32_t character) override;
    LineMetrics Metrics(const Font& font) override;
    std::optional<FaceInfo> Resolve(StringView face) override;
    std::vector<FaceInfo> Faces() override;

    void Trace(const Font& font, char32_t character, const Pen& pen);

private:
    struct Catalogue;
    Catalogue& Installed();

    std::unique_ptr<Catalogue> catalogue_;
};

} // namespace vexal::host
