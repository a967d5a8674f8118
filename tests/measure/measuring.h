#pragma once

#include "support/review.h"

namespace vexal {

/// A review at 96 pixels an inch.
class Measuring : public Review
{
protected:
    void SetUp() override
    {
        Review::SetUp();
        Run("set zoom 96");
    }

    /// The texts on the sheet, in drawing order and joined by " | ".
    std::string Readouts()
    {
        std::string texts;
        for (const Json& drawable : Drawing())
            if (drawable.contains("text"))
                texts += (texts.empty() ? "" : " | ") + drawable["text"].get<std::string>();
        return texts;
    }

    /// A field of the first markup's record.
    std::string First(const char* field) { return Markups().at(0)[field]; }

    /// That the one measurement on the sheet reads so, and is named after that.
    void ExpectToRead(const std::string& readout, const std::string& prefix = "Measurement: ")
    {
        EXPECT_EQ(Readouts(), readout);
        EXPECT_EQ(First("name"), prefix + readout);
    }
};

} // namespace vexal
