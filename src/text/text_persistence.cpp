/*
 * Saves a text as attributes for its measures and flags and as child elements for its phrases, and
 * reads both back; what it does not know goes to the base class. The phrases and the width lock
 * live in the wrapper, so reading or writing phrases fails without one. Each phrase passes through
 * an IPhraseSaveProxy in both directions. InitAfterLoad comes after the attributes and settles the
 * markup type from what they gave.
 */
#include "text/text.h"

#include "framework/model/format_dependencies.h"
#include "framework/model/old_record.h"
#include "interfaces/markup_types.h"
#include "text/phrase_save_proxy.h"
#include "text/phrases.h"

namespace vexal {
namespace {

/// A stamp is a title, a line and a signature, which stands to the right.
constexpr int kStampSignaturePhrase = 2;
constexpr int kRightAligned = 1;

} // namespace

void CText2D::WriteAttributes(QMXCore::XmlElement& element)
{
    element.Add(u"X", DoubleToText(box_.x));
    element.Add(u"Y", DoubleToText(box_.y));
    element.Add(u"Width", DoubleToText(box_.width));
    element.Add(u"Height", DoubleToText(box_.height));
    element.Add(u"MinHeight", DoubleToText(minHeight_));
    element.Add(u"Margin", DoubleToText(margin_));
    element.Add(u"Rounded", BoolToText(rounded_));
    element.Add(u"IsMarkup", BoolToText(isMarkup_));
    element.Add(u"Rotation", DoubleToText(angle_));
    // Whatever has a record names it, or a reload would lose it; a callout's text has none.
    WriteInstanceId(element);
    WriteVersionAndPassThrough(element);
    // The lock is the wrapper's, not a field of the text; without a wrapper it is saved as off.
    // "-1" is VARIANT_TRUE as a number.
    element.Add(u"WidthLocked", wrapper_ && wrapper_->get_WidthLocked() ? u"-1" : u"0");
    // A text of its own keeps whatever type it has; a callout's text writes only its own kinds.
    if (HasTextType() || (!parent_ && !markupType_.empty()))
        element.Add(u"Type", markupType_);
}

HRESULT CText2D::WriteChildren(QMXCore::QMXXMLSerializer& serializer, unsigned flags)
{
    if (!wrapper_)
        return E_POINTER;
    const auto proxy = Create<IPhraseSaveProxy>(classes::PhraseSaveProxy);
    const auto writer = Query<IPersistable2>(proxy);
    if (!writer)
        return E_FAIL;
    // One proxy serves the phrases in turn, each written before the next takes its place. They
    // must be written in the wrapper's order, since AddLoadedPhrase tells a stamp's signature by
    // its position.
    for (const auto& phrase : PhrasesOf(*wrapper_)) {
        proxy->put_TextPhrase(phrase.Get());
        RETURN_IF_FAILED(writer->Serialize(Variant::ByRef<QMXCore::QMXXMLSerializer>(&serializer), flags));
    }
    return CRectangle2DTempl::WriteChildren(serializer, flags);
}

HRESULT CText2D::ReadAttribute(StringView name, StringView value)
{
    // Each entry refers to the member itself, so a match is stored straight into it.
    const std::pair<StringView, double&> numbers[] = {{u"X", box_.x},
                                                      {u"Y", box_.y},
                                                      {u"Width", box_.width},
                                                      {u"Height", box_.height},
                                                      {u"MinHeight", minHeight_},
                                                      {u"Margin", margin_}};
    for (const auto& [known, field] : numbers)
        if (name == known)
            return Store(ParseDoubleText(value), field);

    if (name == u"WidthLocked") {
        if (!wrapper_)
            return E_POINTER;
        wrapper_->put_WidthLocked(ParseBoolText(value));
        return S_OK;
    }
    if (name == u"Rounded")
        return Store(ToVariantBool(ParseBoolText(value)), rounded_);
    if (name == u"Type")
        return Store(value, markupType_);
    if (name == kInstanceIdAttribute)
        return RegisterByInstanceId(editor_, value, *this, OnCancelledLoad::KeepWaiting);
    // IsMarkup and Rotation, which WriteAttributes writes too, are among the names that end up
    // here.
    return CRectangle2DTempl::ReadAttribute(name, value);
}

HRESULT CText2D::AddChild(BSTR name, IUnknown* child)
{
    if (TextOf(name) != kPhraseElement)
        return CRectangle2DTempl::AddChild(name, child);
    return wrapper_ ? Guarded([&] { return AddLoadedPhrase(child); }) : E_POINTER;
}

HRESULT CText2D::AddLoadedPhrase(IUnknown* proxy)
{
    const auto carrier = Query<IPhraseSaveProxy>(proxy);
    const auto loaded = carrier ? GetObject<ITextPhrase>(*carrier, &IPhraseSaveProxy::get_TextPhrase) : nullptr;
    // The wrapper gets a copy, not the phrase that the proxy holds. A child that is no proxy, a
    // proxy without a phrase and a failed copy all end in E_FAIL, with nothing added.
    const auto phrase = loaded ? CopyOf(*loaded, loaded->get_String()) : nullptr;
    if (!phrase)
        return E_FAIL;
    // The count before the phrase is added is the index that it will have: with title and line in
    // place it is 2, so this one is the signature. Phrases after it keep their own alignment.
    if (IsStamp() && wrapper_->GetPhraseCount() == kStampSignaturePhrase)
        phrase->SetHorizontalAlignment(kRightAligned);
    wrapper_->AddPhrase(*phrase);
    return S_OK;
}

HRESULT CText2D::InitAfterLoad(BSTR pageDescriptor, VARIANT editor)
{
    if (FormatProperty* noFill = WasSavedBefore() ? FindProperty(Format(), FormatProperty_NoFill) : nullptr)
        FollowFormatChange(Format(), *noFill);
    RETURN_IF_FAILED(CRectangle2DTempl::InitAfterLoad(pageDescriptor, editor));
    // A callout's text stops here: it has no record to complete and is given no type.
    if (parent_)
        return S_OK;

    const StringView type = IsStamp() ? markup_type::kStamp : markup_type::kText;
    // With a record, the type is left to CompleteOldRecord. Without one, only a markup that has no
    // type yet gets it, so a type read from the file stays.
    if (const auto record = FindRecord(PointerIn<Editor>(editor), TextOf(pageDescriptor), id_))
        CompleteOldRecord(*record, type);
    else if (markupType_.empty() && isMarkup_ == VARIANT_TRUE)
        markupType_ = type;
    return S_OK;
}

} // namespace vexal
