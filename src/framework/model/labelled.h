#pragma once

#include "platform/com/bstr.h"

namespace vexal {

/// Adds a label and a parent instance id to a model whose changing side extends `IDrawObjectModify2D2`.
template <class Model>
class Labelled : public Model
{
public:
    HRESULT get_Label(BSTR* label) override { return ReturnUnlessEmpty(label_, label); }
    HRESULT put_Label(BSTR label) override { return Store(TextOf(label), label_); }
    HRESULT get_ParentInstanceId(BSTR* id) override { return ReturnUnlessEmpty(parentInstanceId_, id); }
    HRESULT put_ParentInstanceId(BSTR id) override { return Store(TextOf(id), parentInstanceId_); }

protected:
    using Model::Model;

    /// The whole body of a getter for which an empty text is a failure.
    static HRESULT ReturnUnlessEmpty(StringView text, BSTR* out)
    {
        return out && text.empty() ? E_FAIL : ReturnText(text, out);
    }

    String label_;

private:
    String parentInstanceId_;
};

} // namespace vexal
