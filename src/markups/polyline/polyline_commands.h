#pragma once

#include "framework/commands/create_command_impl.h"
#include "framework/commands/modify_command_impl.h"
#include "framework/format/format_properties.h"
#include "framework/model/point_list.h"
#include "interfaces/dimension.h"

namespace vexal {

/// Creates a drawn polyline or, by its kind parameter, a length, sum-of-lengths or area measurement.
class CCreatePolyline2DCmd : public CreateCommandImpl
{
public:
    static constexpr const ClassInfo& kClass = classes::CreatePolyline2DCmd;

    CCreatePolyline2DCmd() : CreateCommandImpl(PolylineCmd_Param_Page) {}

private:
    bool ReadParams(const Params& params) override;
    const ClassInfo& ModelClass() const override;
    bool Build(const CommandContext& context, IDrawObject2D3& model) override;
    void OnPlaced(const CommandContext& context, IDrawObject2D3& model) override;
    void OnRemoving(const CommandContext& context, IDrawObject2D3& model) override;

    std::vector<Point> points_;
    String markupType_;
    double rotation_ = 0;
    int cloud_ = -1;
    int kind_ = PolylineKind_Polyline;
    int role_ = Polyline2DRole_None;
    VARIANT_BOOL isSketch_ = VARIANT_FALSE;
    VARIANT_BOOL isMarkup_ = VARIANT_FALSE;
    VARIANT_BOOL doAddLabel_ = VARIANT_TRUE;
    bool placesLabel_ = false;
    /// Who had written a measurement's record texts when its creation was undone, for the redo to give back.
    std::optional<TextOwners> textOwners_;
};

struct PolylineState
{
    std::vector<Point> points;
    double rotation = 0;
    std::optional<Point> centre;                    ///< none leaves the model's as it is
    std::shared_ptr<ObjectFormatProperties> format; ///< null leaves the model's as it is
    /// Whether a length saves its label point; none for a wanted state, where a move of the label alone sets it.
    std::optional<bool> labelPlaced;
};

/// The markup goes on turning about its old centre, so that the points which stay are drawn where they were.
class CModifyPolylineCmd : public ModifyCommandImpl<IPolyline2D, PolylineState>
{
public:
    static constexpr const ClassInfo& kClass = classes::ModifyPolylineCmd;

    CModifyPolylineCmd() : ModifyCommandImpl(PolylineCmd_Param_Page, HiddenView::Then::ShowIt) {}

private:
    bool ReadParams(const Params& params) override;
    PolylineState StateOf(IPolyline2D& model) const override;
    void Assign(IPolyline2D& model, const PolylineState& state) const override;

    /// Whether the wanted state leaves a length's label placed, as found when the command first acted.
    mutable std::optional<bool> settledLabelPlaced_;
};

} // namespace vexal
