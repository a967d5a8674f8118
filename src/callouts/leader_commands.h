#pragma once

#include "framework/commands/command_impl.h"
#include "framework/model/clone_command.h"
#include "interfaces/dimension.h"
#include "interfaces/polyline.h"
#include "interfaces/shape.h"

namespace vexal {

/// Makes a leader from the parameters, and takes one off its callout: each of the two commands is the other's undo.
/// A leader is registered with its page, but has no record and no place in the markup collection.
class LeaderCommandImpl : public GeomCommandImpl
{
protected:
    /// `makesLeader`: whether the leader's id is that of one to make, rather than of one to find.
    explicit LeaderCommandImpl(bool makesLeader) : GeomCommandImpl(LeaderCmd_Param_Page), makesLeader_(makesLeader) {}

    ComPtr<IShape2D2> FindCallout(const CommandContext& context) const;
    /// The same for an Execute, which notes why it found none.
    ComPtr<IShape2D2> CalloutToChange(const CommandContext& context);
    /// Whether a leader made by this command can be drawn: on an overlay of its level, in a context that keeps a view.
    bool CanShowLeader(const CommandContext& context) const;
    /// Whether the points of the parameters are those of `leader`, so that `MakeLeader` gives it back; else notes
    /// why not.
    bool GivesBack(ICurve2D2& leader);
    /// A new leader, registered and shown but not yet attached. Null when it cannot be made. A measurement that this
    /// command took away comes back knowing who wrote its record texts.
    ComPtr<IPolyline2D> MakeLeader(const CommandContext& context, const ClassInfo& modelClass);
    void DestroyLeader(const CommandContext& context, IShape2D& callout, ICurve2D2& leader);

    int kind_ = 0;

private:
    bool ReadParams(const Params& params) final;
    std::vector<NamedMarkup> NamedMarkups() const final { return {{address_.id, makesLeader_}, {calloutId_}}; }
    void GiveGeometry(IPolyline2D& leader) const;

    bool makesLeader_;
    Variant calloutId_;
    std::vector<double> coordinates_;
    double rotation_ = 0;
    int level_ = 0;
    int cloud_ = 0;
    VARIANT_BOOL isSketch_ = VARIANT_FALSE;
    /// Of a measurement that the last `DestroyLeader` took away; never saved, and judged anew by a load or a paste.
    std::optional<TextOwners> textOwners_;
};

class CAddLeaderCmd : public LeaderCommandImpl
{
public:
    static constexpr const ClassInfo& kClass = classes::AddLeaderCmd;

    CAddLeaderCmd() : LeaderCommandImpl(true) {}

private:
    bool Apply(const CommandContext& context) override;
    void Revert(const CommandContext& context) override;
};

/// Removes the main leader or an additional one, and on Undo puts it back in the same place.
class CRemoveLeaderCmd : public LeaderCommandImpl
{
public:
    static constexpr const ClassInfo& kClass = classes::RemoveLeaderCmd;

    CRemoveLeaderCmd() : LeaderCommandImpl(false) {}

private:
    bool Apply(const CommandContext& context) override;
    void Revert(const CommandContext& context) override;
    bool Reapply(const CommandContext& context) override;
    /// Takes the leader away; `checksPoints`: only where the points given are its own.
    bool Remove(const CommandContext& context, bool checksPoints);
    /// The callout's leader that the parameters name; null, with the cause noted, when they name none.
    ComPtr<ICurve2D2> FindLeader(const CommandContext& context, IShape2D& callout);

    /// Among the additional leaders; none for the main one.
    std::optional<std::size_t> index_;
};

/// The command that gives the callout `calloutId` a copy of `leader`; null when that is no polyline.
ComPtr<IDataChangeCommand> MakeAddLeaderCmd(ICurve2D2& leader, const CloneTarget& target, MarkupId calloutId);

} // namespace vexal
