#pragma once

#include "callouts/shape_kind.h"
#include "framework/commands/create_command_impl.h"
#include "framework/format/format_properties.h"
#include "interfaces/polyline.h"

namespace vexal {

/// Assembles a callout from parts that stand on its page. Undo takes it apart and leaves them as they were.
class CCreateShapeCmd : public CreateCommandImpl
{
public:
    static constexpr const ClassInfo& kClass = classes::CreateShapeCmd;

    CCreateShapeCmd() : CreateCommandImpl(CreateShapeCmd_Param_Page) {}

private:
    /// A part that was given, and what it gives up by joining.
    struct Part
    {
        ParamId role;
        MarkupAddress address;
        std::unique_ptr<ObjectFormatProperties> ownFormat{};
        /// Where it stood in the sheet's list of markups, counted from 1; none when it was not listed.
        std::optional<LONG> listedAt{};
        /// Where it was drawn among the markups; -1 when it was not drawn.
        int drawnAt = -1;
        /// Its own lock, which the callout's takes over.
        int lock = Lock_Locked;
        /// The role of a polyline that becomes the leader, as it had it before.
        std::optional<Polyline2DRole> polylineRole{};
        /// The record it had as a markup of its own, while the callout's record stands for it.
        std::unique_ptr<RecordHandle> record{};
        String instanceId{};
    };

    bool ReadParams(const Params& params) override;
    const ClassInfo& ModelClass() const override { return classes::Shape2D; }
    bool IsListedElsewhere(const CommandContext& context, const Part& part) const;
    bool Build(const CommandContext& context, IDrawObject2D3& model) override;
    void OnPlaced(const CommandContext& context, IDrawObject2D3& model) override;
    void OnRemoving(const CommandContext& context, IDrawObject2D3& model) override;
    std::vector<NamedMarkup> NamedMarkups() const override;
    void ListPartsWhereTheyStood(const CommandContext& context, IQzCollection& markups);

    void AddRecord(const CommandContext& context, IShape2D& callout);
    static void TakeRecordOf(const CommandContext& context, Part& part);
    static void GiveRecordBack(const CommandContext& context, Part& part);

    std::vector<Part> parts_;
    ShapeKind kind_ = 0;
    bool isMarkup_ = true;
};

} // namespace vexal
