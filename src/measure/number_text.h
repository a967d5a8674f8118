#pragma once

#include "platform/com/strings.h"

#include <optional>

namespace vexal {

/// The most decimals that a number is written with, which is as many as the reviewer may ask for.
inline constexpr int kMostDecimals = 99;

/// How the reviewer wants numbers written.
struct NumberStyle
{
    String separator = u".";
    /// Replaces the number of decimals that are printed, but not the step that a value is rounded to.
    std::optional<int> decimals{};
};

/// From the user's locale and the registry.
NumberStyle UserNumberStyle();

/// How finely a value is shown.
struct Resolution
{
    double step = 1;
    int decimals = 0;

    /// Steps of 10^exponent, but no finer than a double can tell.
    static Resolution OfExponent(int exponent);
    /// `precision` - 1 decimals.
    static Resolution OfPrecision(int precision);
    /// Binary fractions of an inch: 32nds while the precision is not set, and whole inches beyond 512ths.
    static Resolution OfFractionPrecision(int precision);

    /// Halves go up, as far as doubles see them: 0.25 gives 0.3 but 0.15 gives 0.1.
    double Round(double value) const;
};

/// The exponent of the smallest power of ten that is at least twice `tolerance`, which must be finite.
int ExponentAbove(double tolerance);
/// That of the largest power of ten that is at most `tolerance`.
int ExponentBelow(double tolerance);

// Each takes a finite value that has been rounded, and writes no sign.

/// "12.50".
String DecimalText(double value, int decimals, const NumberStyle& style);
/// "5' - 3.50''".
String FeetAndDecimalInchesText(double inches, int decimals, const NumberStyle& style);
/// "5' - 3 1/2''". `step` is 1 or a power of two below it, and `inches` a multiple of it.
String FeetAndFractionalInchesText(double inches, double step);

} // namespace vexal
