#pragma once

#include "framework/commands/command_impl.h"

namespace vexal {

/// Gives the markup that answers `Model` a new `State`, and on Undo the one that it had before.
template <class Model, class State>
class ModifyCommandImpl : public GeomCommandImpl
{
protected:
    ModifyCommandImpl(ParamId pageParam, HiddenView::Then afterUndo) : GeomCommandImpl(pageParam), afterUndo_(afterUndo)
    {}

    virtual State StateOf(Model& model) const = 0;
    virtual void Assign(Model& model, const State& state) const = 0;

    /// For `ReadParams` to fill.
    State wanted_{};
    HiddenView::Then afterChange_ = HiddenView::Then::ShowIt;

private:
    bool Apply(const CommandContext& context) final
    {
        const auto model = this->template FindAddressed<Model>(context);
        if (!model)
            return false;
        before_ = StateOf(*model);
        const HiddenView hidden(context, *model, afterChange_);
        Assign(*model, wanted_);
        return true;
    }

    void Revert(const CommandContext& context) final
    {
        if (const auto model = context.FindMarkup<Model>(address_)) {
            const HiddenView hidden(context, *model, afterUndo_);
            Assign(*model, before_);
        }
    }

    State before_{};
    HiddenView::Then afterUndo_;
};

} // namespace vexal
