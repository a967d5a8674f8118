#pragma once

#include "framework/commands/command_impl.h"

namespace vexal {

/// Gives a markup another place in its collection and in the drawing order.
class CChangeIndexCmd : public GeomCommandImpl
{
public:
    static constexpr const ClassInfo& kClass = classes::ChangeIndexCmd;

    CChangeIndexCmd() : GeomCommandImpl(ChangeIndexCmd_Param_Page) {}

private:
    bool ReadParams(const Params& params) override;
    bool Apply(const CommandContext& context) override;
    void Revert(const CommandContext& context) override;

    struct Place
    {
        LONG index = 0;
        LONG segmentIndex = -1;
    };

    /// Answers where the markup was; nothing when it is not there to be moved.
    std::optional<Place> MoveTo(const CommandContext& context, Place place) const;

    Place wanted_;
    Place before_;
};

} // namespace vexal
