/*
 * Joins three roles in one object: keeper of the box, owner of the wrapper that holds the phrases,
 * and the text edit to which that wrapper is linked. Setters change the stored state, and Stylize
 * later turns it into lines on the page. Calls that belong to editing in place go on to the edit
 * session, which is built on the same wrapper. FinalConstruct has to succeed before the text
 * methods can work, and Close ends their use.
 */
#pragma once

#include "interfaces/classes.h"
#include "markups/rectangle/rectangle_template.h"
#include "text/edit_session.h"

namespace vexal {

/// The model of a note, of a text stamp (which is rounded), or of the text of a callout. It keeps the box; the phrases
/// are in a wrapper of the viewer's text component, which lives until `Close`.
class CText2D : public CRectangle2DTempl<IText2D2, IText2DModify2>, public ITextEdit2
{
public:
    static constexpr const ClassInfo& kClass = classes::Text2D;
    using Interfaces = InterfaceList<IText2D2, IText2DModify2, IIdMapItem, IPersistable2, ITextEdit2, IFormatToolNeeds>;
    using ErrorInfoFor = IText2D;

    CText2D();
    HRESULT FinalConstruct();
    HRESULT Close() override;
    HRESULT put_Lock(int lock, VARIANT_BOOL update) override;
    // A label is refused whatever it is, whereas a parent id is accepted and dropped.
    HRESULT put_Label(BSTR) override { return E_POINTER; }
    HRESULT put_ParentInstanceId(BSTR) override { return S_OK; }

    // The box.
    HRESULT get_X(double* x) override { return Return(box_.x, x); }
    HRESULT put_X(double x) override { return Store(x, box_.x); }
    HRESULT get_Y(double* y) override { return Return(box_.y, y); }
    HRESULT put_Y(double y) override { return Store(y, box_.y); }
    HRESULT get_Width(double* width) override { return Return(box_.width, width); }
    HRESULT put_Width(double width) override;
    HRESULT get_Height(double* height) override { return Return(box_.height, height); }
    // Unlike the width and the minimum height, this is a plain store that tells the wrapper
    // nothing.
    HRESULT put_Height(double height) override { return Store(height, box_.height); }
    HRESULT get_MinHeight(double* height) override { return Return(minHeight_, height); }
    HRESULT put_MinHeight(double height) override;
    HRESULT get_Margin(double* margin) override { return Return(margin_, margin); }
    HRESULT put_Margin(double margin) override { return Store(margin, margin_); }
    HRESULT GetCenter(double* x, double* y) override { return ReturnPoint(box_.Centre(), x, y); }
    HRESULT put_Center(double x, double y) override;
    HRESULT Move(double deltaX, double deltaY) override;
    HRESULT BoundingBox(IUnknown* bounds) override;
    HRESULT IsBorder(double x, double y, LONG* isBorder) override;

    // The phrases and their layout.
    HRESULT get_TextWrapper(ITextWrapper** wrapper) override;
    // Reads the model's own wrapper, where get_TextWrapper asks the edit session for one.
    HRESULT get_String(BSTR* text) override { return wrapper_ ? ReturnText(wrapper_->get_String(), text) : E_POINTER; }
    // Measures the text in inches; get_Height gives the stored height of the box, which may
    // differ.
    HRESULT get_CalculatedTextHeight(double* height) override;
    // More than a redraw: font fallback may split phrases, so a phrase index taken before the call
    // may name another phrase after it.
    HRESULT Stylize() override;
    // The box itself is not changed: the new values go to the out pointers, none of which may be
    // null.
    HRESULT CalculateAutosizeValues(ITextWrapper* wrapper, double* x, double* y, double* width,
                                    double* height) override;
    HRESULT GetCharWidths(ITextPhrase& phrase, StringView text, std::span<double> widths) override;

    // The format, in text_format_changes.cpp.
    HRESULT get_FormatProperties(VARIANT* set) override;
    HRESULT put_FormatProperties(VARIANT set) override;
    HRESULT put_FormatProperties2(VARIANT set, LONG reserved) override;
    HRESULT FormatPropertyChanged(VARIANT property, VARIANT_BOOL* handled) override;
    HRESULT FormatPropertyChanging(VARIANT property, VARIANT_BOOL* handled) override;
    HRESULT IsFormatPropertyEnabled(FormatPropertyType type, VARIANT_BOOL* enabled) override;
    std::optional<std::vector<ToolNeed>> ToolNeedsOf(FormatPropertyType tool) override;
    // A null phrase arrives in the other overload as a list with one null in it, not as an empty
    // list.
    HRESULT UpdateFormatsUI(ITextPhrase* phrase) override { return UpdateFormatsUI(Phrases{phrase}); }
    HRESULT UpdateFormatsUI(const Phrases& phrases) override;

    // Loading, in text_persistence.cpp.
    HRESULT AddChild(BSTR name, IUnknown* child) override;
    HRESULT InitAfterLoad(BSTR pageDescriptor, VARIANT editor) override;

    // Editing in place, in text_editing.cpp.
    HRESULT Edit(ITextEdit* callback) override { return Edit2(callback, 0, 0); }
    HRESULT Edit2(ITextEdit* callback, double caretX, double caretY) override;
    HRESULT StopEdit() override;
    HRESULT IsEditing(LONG* editing) override { return Return(edit_.IsOpen(), editing); }
    // `handled` is tested first because the undo would otherwise have run by the time a null was
    // noticed.
    HRESULT UndoEdit(LONG* handled) override { return handled ? Return(edit_.Undo(), handled) : E_POINTER; }
    HRESULT RedoEdit(LONG* handled) override { return handled ? Return(edit_.Redo(), handled) : E_POINTER; }
    HRESULT SelectAllEdit(LONG* handled) override { return InWindow(&ITextWrapper::SelectAll, handled); }
    HRESULT DeleteEdit(LONG* handled) override { return InWindow(&ITextWrapper::DeleteSelection, handled); }
    // Without a group this succeeds and leaves `group` untouched, so a caller that sets it to null
    // beforehand can tell.
    HRESULT get_CmdGroup(IUnknown** group) override { return edit_.Group() ? edit_.Group().CopyTo(group) : S_OK; }
    HRESULT StartGroup() override { return edit_.StartGroup(); }
    HRESULT EndGroup() override { return edit_.EndGroup(); }
    HRESULT EndEdit() override { return edit_.EndEdit(); }
    HRESULT DeleteChars(TextPosition first, TextPosition last) override { return edit_.DeleteChars(first, last); }
    HRESULT InsertChars(TextPosition before, const Phrases& text) override { return edit_.InsertChars(before, text); }
    HRESULT UndoTextEdit() override;
    HRESULT RedoTextEdit() override;
    HRESULT Invalidate(int x, int y, int width, int height) override;
    HRESULT UpdateClipboardUI(const ClipboardUi& enabled) override;

private:
    MarkupTypeCode TypeCode() override { return typeCode_; }
    /// Takes the kind from the record where it names one; false where there is no record.
    bool FollowRecordKind();
    ComPtr<IDataChangeCommand> CreateCommandFor(const CloneTarget& target) override;
    PassThroughAttributes CloneAttributes() override;
    HRESULT ReadAttribute(StringView name, StringView value) override;
    void WriteAttributes(QMXCore::XmlElement& element) override;
    HRESULT WriteChildren(QMXCore::QMXXMLSerializer& serializer, unsigned flags) override;

    /// Null until the view has been given its level, and after `Close`.
    VexalOverlay* GetPageOverlay() const;
    // Goes by the rounded flag and not by the markup type, as CCreateTextCmd does when it chooses
    // the type of the record.
    bool IsStamp() const { return rounded_ != VARIANT_FALSE; }
    bool HasTextType() const;
    void RefitAfterChangeOf(FormatPropertyType type);
    HRESULT AddLoadedPhrase(IUnknown* proxy);
    // `action` is the wrapper method to run, and the one thing in which SelectAllEdit and
    // DeleteEdit differ.
    HRESULT InWindow(HRESULT (ITextWrapper::*action)(), LONG* handled);

    // In inches and before rotation, with the centre half a size from (x, y): x 1 and width 4 put
    // it at 3.
    TextBox box_;
    double minHeight_ = 0;
    double margin_ = 0;
    MarkupTypeCode typeCode_ = MarkupTypeCode::None;
    // Null before FinalConstruct and after Close, so methods test it before use.
    ComPtr<ITextWrapper> wrapper_;
    // Has to stay below `wrapper_`, from which it is built: members are destroyed in reverse
    // order, so the session goes before the wrapper.
    EditSession edit_{*this, *this, wrapper_};
};

} // namespace vexal
