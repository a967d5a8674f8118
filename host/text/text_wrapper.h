#pragma once

#include "host/text/text_editor.h"

namespace vexal::host {

/// The text component: phrases, their layout and, between `EditAt` and `StopEdit`, an editor for them.
class TextWrapper : public ITextWrapper2
{
public:
    static constexpr ClassInfo kClass{u"TextWrapper", Guid(u"{2C9D57B1-E04A-4F36-B1C8-7A53D6E9082F}"), kProgId};
    using Interfaces = InterfaceList<ITextWrapper2>;

    /// Where the keyboard's input goes; null outside an edit.
    TextEditor* Editing() { return editor_ ? &*editor_ : nullptr; }

    int GetPhraseCount() override { return static_cast<int>(phrases_.size()); }
    ComPtr<ITextPhrase> GetPhrase(int index) override { return Has(index) ? phrases_[index] : nullptr; }
    void AddPhrase(ITextPhrase& phrase) override { phrases_.emplace_back(&phrase); }
    void InsertPhrase(int before, ITextPhrase& phrase) override;
    void RemovePhrase(int index) override;
    void RemoveAllPhrases() override { phrases_.clear(); }
    String get_String() override;
    String GetParamString() override;
    bool SetFromParamString(StringView state) override;

    void put_X(double left) override { settings_.window.topLeft.x = left; }
    void put_Y(double top) override { settings_.window.topLeft.y = top; }
    void put_Width(double width) override { settings_.window.width = width; }
    void put_Height(double height) override { settings_.window.height = height; }
    void put_MinHeight(double height) override { settings_.window.minHeight = height; }
    void put_ObjectWidth(double width) override { settings_.objectWidth = width; }
    void put_BorderThickness(double thickness) override { settings_.window.border = thickness; }
    bool get_WidthLocked() override { return settings_.widthLocked; }
    void put_WidthLocked(bool locked) override { settings_.widthLocked = locked; }
    void put_Zoom(double zoom) override { settings_.zoom = zoom; }
    void put_ScreenScale(double scale) override { settings_.screenScale = scale; }
    double get_ScreenScale() override { return settings_.screenScale; }

    void Wrap() override;
    int GetLineCount() override { return static_cast<int>(layout_.Lines().size()); }
    const ITextLine& GetLine(int index) override { return layout_.Lines().at(index); }
    double GetLongestWidth() override { return layout_.Width(); }
    double GetTextHeight() override { return layout_.Height(); }

    HRESULT SetFontFace(StringView face) override { return Format(&ITextPhrase::put_Fontface, face); }
    HRESULT SetFontSize(int points) override { return Format(&ITextPhrase::put_Height, points); }
    HRESULT SetBold(bool bold) override { return Format(&ITextPhrase::put_Bold, bold); }
    HRESULT SetItalic(bool italic) override { return Format(&ITextPhrase::put_Italic, italic); }
    HRESULT SetUnderline(bool underline) override { return Format(&ITextPhrase::put_Underline, underline); }
    HRESULT SetTextColor(ULONG rgba) override { return Format(&ITextPhrase::put_Color, rgba); }
    HRESULT SetAlignment(TextAlignment alignment) override { return Restyle(settings_.window.alignment, alignment); }
    HRESULT SetFillColor(ULONG rgba) override { return Restyle(settings_.window.fill, rgba); }
    HRESULT SetNoFill(bool noFill) override { return Restyle(settings_.window.noFill, noFill); }

    void SetTextEdit(ITextEdit* owner) override { settings_.owner = owner; }
    ComPtr<ITextWrapper> Clone() override;
    HRESULT EditAt(IVexalDisplayCanvasCOM* canvas, DevicePoint caret) override;
    HRESULT StopEdit() override;
    HRESULT Copy() override { return editor_ && editor_->Copy() ? S_OK : E_FAIL; }
    HRESULT Cut() override { return editor_ && editor_->Cut() ? S_OK : E_FAIL; }
    HRESULT Paste() override { return editor_ && editor_->Paste() ? S_OK : E_FAIL; }
    HRESULT SelectAll() override { return InEditor(&TextEditor::SelectAll); }
    HRESULT DeleteSelection() override { return InEditor(&TextEditor::DeleteSelection); }
    HRESULT ClearEditSelection() override { return InEditor(&TextEditor::FollowChange); }
    HRESULT SetEditorFocus() override { return InEditor(&TextEditor::Refresh); }

private:
    struct Settings
    {
        WindowStyle window;
        ITextEdit* owner = nullptr;
        double objectWidth = 0;
        double zoom = 1;
        double screenScale = kNoScreenScale;
        bool widthLocked = false;
    };

    bool Has(int index) const { return index >= 0 && index < std::ssize(phrases_); }
    HRESULT InEditor(void (TextEditor::*action)());
    HRESULT ChangeFormat(const FormatChange& change);

    template <class Value>
    HRESULT Format(void (ITextPhrase::*put)(Value), Value value)
    {
        return ChangeFormat([&](ITextPhrase& phrase) { (phrase.*put)(value); });
    }

    template <class Value>
    HRESULT Restyle(Value& setting, Value value)
    {
        setting = value;
        InEditor(&TextEditor::Refresh);
        return S_OK;
    }

    Phrases phrases_;
    Settings settings_;
    TextLayout layout_;
    std::optional<TextEditor> editor_;
};

} // namespace vexal::host
