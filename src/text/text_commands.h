#pragma once

#include "framework/commands/create_command_impl.h"
#include "text/text_frame.h"

namespace vexal {

class CCreateTextCmd : public CreateCommandImpl
{
public:
    static constexpr const ClassInfo& kClass = classes::CreateTextCmd;

    CCreateTextCmd() : CreateCommandImpl(Cmd_Param_Page) {}

private:
    bool ReadParams(const Params& params) override;
    const ClassInfo& ModelClass() const override { return classes::Text2D; }
    bool Build(const CommandContext& context, IDrawObject2D3& model) override;
    void OnPlaced(const CommandContext& context, IDrawObject2D3& model) override;

    bool FillWrapper(ITextWrapper& wrapper, IText2D& text) const;

    TextBox box_;
    Phrases phrases_;
    double minHeight_ = 0;
    double margin_ = 0;
    double angle_ = 0;
    VARIANT_BOOL rounded_ = VARIANT_FALSE;
    bool widthLocked_ = false;
    bool isMarkup_ = false;
};

/// Moves, resizes and turns the box of a text. A size chosen this way is kept: the width is locked, and the height
/// becomes the minimum.
class CModifyTextCmd : public GeomCommandImpl
{
public:
    static constexpr const ClassInfo& kClass = classes::ModifyTextCmd;

    CModifyTextCmd() : GeomCommandImpl(Cmd_Param_Page) {}

private:
    struct State
    {
        TextBox box;
        double minHeight = 0;
        double angle = 0;
        Point rotationCentre;
        bool widthLocked = false;
    };

    bool ReadParams(const Params& params) override;
    bool Apply(const CommandContext& context) override;
    void Revert(const CommandContext& context) override;

    bool ReadPlace(const Params& params);
    State Changed(State state) const;
    static void Assign(const CommandContext& context, IText2D& text, const State& state);

    TextBox box_;
    Point centre_; ///< stays at the origin when the box is placed by its corner
    std::optional<double> angle_;
    bool keepsNewSize_ = true;
    State before_;
};

} // namespace vexal
