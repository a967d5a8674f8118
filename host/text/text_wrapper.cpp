#include "host/text/text_wrapper.h"

#include "host/text/state_string.h"
#include "platform/viewer/canvas.h"

#include <limits>

namespace vexal::host {

void TextWrapper::InsertPhrase(int before, ITextPhrase& phrase)
{
    phrases_.emplace(phrases_.begin() + std::clamp(before, 0, GetPhraseCount()), &phrase);
}

void TextWrapper::RemovePhrase(int index)
{
    if (Has(index))
        phrases_.erase(phrases_.begin() + index);
}

String TextWrapper::get_String()
{
    String text;
    for (const auto& phrase : phrases_)
        text += phrase->get_String();
    return text;
}

String TextWrapper::GetParamString()
{
    return ToStateString(phrases_);
}

bool TextWrapper::SetFromParamString(StringView state)
{
    auto phrases = FromStateString(state);
    if (phrases)
        phrases_ = std::move(*phrases);
    return phrases.has_value();
}

void TextWrapper::Wrap()
{
    const double limit = settings_.widthLocked ? settings_.objectWidth - 2 * settings_.window.border
                                               : std::numeric_limits<double>::infinity();
    layout_.Update(phrases_, settings_.owner, settings_.zoom, limit);
}

HRESULT TextWrapper::ChangeFormat(const FormatChange& change)
{
    if (editor_)
        editor_->ChangeFormat(change);
    else
        for (const auto& phrase : phrases_)
            change(*phrase);
    return S_OK;
}

ComPtr<ITextWrapper> TextWrapper::Clone()
{
    auto copy = MakeObject<TextWrapper>();
    copy->settings_ = settings_;
    copy->SetFromParamString(GetParamString());
    return copy;
}

HRESULT TextWrapper::EditAt(IVexalDisplayCanvasCOM* canvas, DevicePoint caret)
{
    VexalScene* scene = canvas ? canvas->GetScene() : nullptr;
    if (!scene || !settings_.owner || phrases_.empty() || editor_)
        return E_FAIL;
    Wrap();
    editor_.emplace(*this, *settings_.owner, layout_, settings_.window, *scene, caret).Refresh();
    return S_OK;
}

HRESULT TextWrapper::StopEdit()
{
    if (!editor_)
        return S_FALSE;
    editor_.reset();
    return settings_.owner ? settings_.owner->EndEdit() : S_FALSE;
}

HRESULT TextWrapper::InEditor(void (TextEditor::*action)())
{
    if (!editor_)
        return E_FAIL;
    (*editor_.*action)();
    return S_OK;
}

} // namespace vexal::host
