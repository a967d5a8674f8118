/*
 * Holds one phrase while it passes between the viewer's text and a saved file. For saving,
 * put_TextPhrase stores a phrase before Serialize is called; for loading, the attributes fill the
 * phrase made in FinalConstruct, and get_TextPhrase then hands it out.
 */
#pragma once

#include "framework/model/persistable_impl.h"
#include "interfaces/classes.h"
#include "interfaces/text.h"
#include "platform/com/com_object.h"
#include "platform/viewer/text_phrase.h"

namespace vexal {

inline constexpr StringView kPhraseElement = u"TextPhrase";

/// Writes and reads the element of one phrase, which as the viewer's object cannot do so itself.
class CPhraseSaveProxy : public IPhraseSaveProxy, public CPersistableImpl
{
public:
    static constexpr const ClassInfo& kClass = classes::PhraseSaveProxy;
    using Interfaces = InterfaceList<IPhraseSaveProxy, IPersistable2>;
    using ErrorInfoFor = IPhraseSaveProxy;

    HRESULT FinalConstruct();

    HRESULT put_TextPhrase(ITextPhrase* phrase) override { return Store(phrase, phrase_); }
    // Without an out pointer this succeeds and returns nothing.
    HRESULT get_TextPhrase(ITextPhrase** phrase) override { return phrase ? phrase_.CopyTo(phrase) : S_OK; }

    HRESULT InitAfterLoad(BSTR, VARIANT) override { return S_OK; }
    HRESULT SetAttribute(BSTR name, BSTR value) override;
    // The phrase is held in attributes alone, so a child is accepted and ignored.
    HRESULT AddChild(BSTR, IUnknown*) override { return S_OK; }
    HRESULT Serialize(VARIANT serializer, unsigned flags) override;
    HRESULT SerializeAsType(BSTR, VARIANT, unsigned) override { return S_OK; }
    HRESULT GetMarkupVersion(BSTR*) override { return E_NOTIMPL; }

private:
    ComPtr<ITextPhrase> phrase_;
};

} // namespace vexal
