#pragma once

#include "support/review.h"

#include <random>

namespace vexal {

/// A reviewer who edits sheet "A1" at random. They see it only through `print` and act only through script
/// statements, and one seed gives the same statements on every system.
class RandomReviewer
{
public:
    /// Runs statements and answers what they printed.
    using Console = std::function<std::vector<Json>(const std::string&)>;

    RandomReviewer(unsigned seed, Console console) : random_(seed), run_(std::move(console)) {}

    /// Adds a markup of any kind. Custom stamps need the resource "mark".
    void Create();
    /// Makes one edit, and leaves no drag or text edit under way. The edit may well change nothing.
    void Edit();

    /// From 0 to below `count`.
    std::size_t Below(std::size_t count) { return random_() % count; }

    /// A name or label that the reviewer gave a measurement in the last edit, which no readout may replace.
    struct Words
    {
        std::string id, field, text;
    };
    std::optional<Words> TakeLastWords() { return std::exchange(lastWords_, std::nullopt); }
    /// Whether the reviewer may have written the text: it begins like a readout, but is their own.
    static bool IsReviewersWords(std::string_view text);

private:
    using Texts = std::initializer_list<std::string_view>;

    bool OneIn(std::size_t count) { return Below(count) == 0; }
    std::string AnyOf(Texts texts) { return std::string(texts.begin()[Below(texts.size())]); }
    double Between(double low, double high);
    Point Around(Point centre, double reach);
    /// The pattern with each "{a|b}" replaced by one of its choices, and each "{1~2}" by a number of that range.
    std::string Filled(std::string_view pattern);
    /// Runs the filled pattern, in which "$1", "$2" and so on stand for the values.
    void Say(std::string_view pattern, const std::vector<std::string>& values = {});

    std::string NewId();
    std::string Path(Point from, std::size_t points);
    void CreateCallout(Point at);
    /// Says a part of a callout of any curve kind: its id, where it goes, and where the path to the tip ends.
    void SayPart(std::string_view role, const std::string& id, Point at, Point tip);

    std::optional<Point> PointOnAMarkup(bool onText = false);
    /// The id of a markup whose type holds that word, if there is one.
    std::optional<std::string> AnyOfType(std::string_view word);
    std::optional<Point> Select();
    void DragFrom(Point from);

    void Drag();
    void DragGrip();
    void Format();
    void Type();
    void ChangeLeaders();
    void ChangeRecord();
    void UseMenu();
    void RenameMeasurement();
    void ReshapeMeasurement();
    void ChangeSettings();
    void ResizeCalloutText();

    std::mt19937 random_;
    Console run_;
    MarkupId lastId_ = 0;
    std::optional<Words> lastWords_;
};

} // namespace vexal
