#pragma once

#include <cstdint>

namespace vexal {

/// Channels from 0 to 255; alpha 255 is opaque.
struct Colour
{
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 255;

    friend constexpr bool operator==(const Colour&, const Colour&) = default;

    /// From 0xRRGGBBAA, the form of format properties.
    static constexpr Colour FromRgba(std::uint32_t rgba)
    {
        return {Channel(rgba, 3), Channel(rgba, 2), Channel(rgba, 1), Channel(rgba, 0)};
    }

    /// From 0xAABBGGRR, the form of the viewer's settings.
    static constexpr Colour FromAbgr(std::uint32_t abgr)
    {
        return {Channel(abgr, 0), Channel(abgr, 1), Channel(abgr, 2), Channel(abgr, 3)};
    }

    constexpr std::uint32_t Rgba() const { return Byte(red, 3) | Byte(green, 2) | Byte(blue, 1) | Byte(alpha, 0); }

private:
    static constexpr int Channel(std::uint32_t packed, int byte) { return static_cast<int>(packed >> 8 * byte & 0xFF); }
    static constexpr std::uint32_t Byte(int channel, int byte) { return (channel & 0xFFU) << 8 * byte; }
};

enum class ColourMode
{
    Normal,
    BlackAndWhite, ///< all but white shows black
    Greyscale,
};

constexpr Colour InMode(Colour colour, ColourMode mode)
{
    if (mode == ColourMode::Normal)
        return colour;
    const int brightness = (299 * colour.red + 587 * colour.green + 114 * colour.blue) / 1000;
    const int grey = mode == ColourMode::Greyscale || brightness == 255 ? brightness : 0;
    return {grey, grey, grey, colour.alpha};
}

} // namespace vexal
