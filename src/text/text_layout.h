#pragma once

#include "platform/renderer/overlay.h"
#include "text/text_frame.h"

namespace vexal {

// Between a text's frame, in page inches, and its wrapper, which lays out in the screen units of an overlay.

/// A rectangle of whole pixels, both edges included; y grows downwards.
struct ScreenBox
{
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    double Width() const { return right - left + 1; }
    double Height() const { return bottom - top + 1; }
};

ScreenBox OnScreen(const TextBox& box, const VexalOverlay& overlay);

/// Gives the wrapper the frame's measures at the overlay's zoom.
void FitWrapperToFrame(ITextWrapper& wrapper, const TextFrame& frame, const VexalOverlay& overlay);

/// Grows the editing window of a wrapped text to hold it, away from the edges that the text is aligned to.
void GrowWindowToText(ITextWrapper& wrapper, const TextFrame& frame, const VexalOverlay& overlay);

/// Draws a wrapped text into the overlay's open segment.
void DrawLines(ITextWrapper& wrapper, const TextFrame& frame, VexalOverlay& overlay);

/// The screen units an inch that the wrapper's lengths are in.
double LayoutScaleOf(ITextWrapper& wrapper, const VexalOverlay& overlay);

/// Whether a pixel lies on the margin and border of the frame, or outside it.
bool IsOnBorder(Point pixel, const TextFrame& frame, const VexalOverlay& overlay);

/// Gives a wrapper a width lock for as long as this lives.
class WidthLockOverride
{
public:
    WidthLockOverride(ITextWrapper& wrapper, bool locked) : wrapper_(wrapper), before_(wrapper.get_WidthLocked())
    {
        wrapper_.put_WidthLocked(locked);
    }
    WidthLockOverride(const WidthLockOverride&) = delete;
    WidthLockOverride& operator=(const WidthLockOverride&) = delete;
    ~WidthLockOverride() { wrapper_.put_WidthLocked(before_); }

private:
    ITextWrapper& wrapper_;
    bool before_;
};

/// What the model's `CalculateAutosizeValues` gives for the wrapper; its present box when that fails.
TextBox AutosizedBoxOf(IText2D& text, ITextWrapper& wrapper);

} // namespace vexal
