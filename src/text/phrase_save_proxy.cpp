/*
 * Carries one text phrase to and from its XML element. FinalConstruct makes a phrase to fill,
 * SetAttribute puts loaded values into it one name at a time, and Serialize writes the phrase then
 * held, so the names in ReadAttribute and those in WriteAttributes have to agree. A name that
 * ReadAttribute does not know gives E_FAIL.
 */
#include "text/phrase_save_proxy.h"

#include "framework/format/value_text.h"
#include "platform/com/activation.h"
#include "platform/toolkit/xml_serializer.h"

namespace vexal {
namespace {

HRESULT ReadAttribute(ITextPhrase& phrase, StringView name, StringView value)
{
    if (name == u"String")
        phrase.put_String(value);
    else if (name == u"FontFace")
        phrase.put_Fontface(value);
    else if (name == u"FontHeight")
        phrase.put_Height(ParseIntText(value));
    else if (name == u"Bold")
        phrase.put_Bold(ParseBoolText(value));
    else if (name == u"Italic")
        phrase.put_Italic(ParseBoolText(value));
    else if (name == u"Underline")
        phrase.put_Underline(ParseBoolText(value));
    else if (name == u"Color")
        phrase.put_Color(static_cast<ULONG>(ParseIntText(value)));
    else
        return E_FAIL;
    return S_OK;
}

/// The colour is saved as a signed number, and the phrase's alignment not at all.
void WriteAttributes(ITextPhrase& phrase, QMXCore::XmlElement& element)
{
    element.Add(u"String", phrase.get_String());
    element.Add(u"FontFace", phrase.get_Fontface());
    element.Add(u"FontHeight", ToString(phrase.get_Height()));
    element.Add(u"Bold", BoolToText(ToVariantBool(phrase.get_Bold())));
    element.Add(u"Italic", BoolToText(ToVariantBool(phrase.get_Italic())));
    element.Add(u"Underline", BoolToText(ToVariantBool(phrase.get_Underline())));
    // A ULONG of 0xFF000000 is written as -16777216, which the cast in ReadAttribute turns back
    // into 0xFF000000.
    element.Add(u"Color", ToString(static_cast<LONG>(phrase.get_Color())));
}

} // namespace

HRESULT CPhraseSaveProxy::FinalConstruct()
{
    return CreateInstance(ITextPhrase::kProgId, phrase_);
}

HRESULT CPhraseSaveProxy::SetAttribute(BSTR name, BSTR value)
{
    // The null test comes first because ReadAttribute takes the phrase by reference.
    return phrase_ ? Guarded([&] { return ReadAttribute(*phrase_, TextOf(name), TextOf(value)); }) : E_POINTER;
}

HRESULT CPhraseSaveProxy::Serialize(VARIANT serializer, unsigned)
{
    // A variant without a serializer gives E_FAIL and a missing phrase E_POINTER, so a caller can
    // tell the two apart.
    auto* writer = PointerIn<QMXCore::QMXXMLSerializer>(serializer);
    if (!writer)
        return E_FAIL;
    if (!phrase_)
        return E_POINTER;
    return Guarded([&] {
        QMXCore::XmlElement element(*writer, kPhraseElement);
        element.Add(u"Guid", ToString(kClass.clsid));
        WriteAttributes(*phrase_, element);
        return S_OK;
    });
}

} // namespace vexal
