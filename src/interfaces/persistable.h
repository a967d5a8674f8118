#pragma once

#include "platform/com/variant.h"

namespace vexal {

/// An object that is saved as one XML element. A loader gives it its attributes, then its children, and then
/// calls `InitAfterLoad`.
struct IPersistable2 : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{4A0D62B7-C8F1-4395-B74E-83E25F9A0C61}");

    /// Brings what an older file held up to date, and registers a model with its page. `editor` is VT_BYREF.
    virtual HRESULT InitAfterLoad(BSTR pageDescriptor, VARIANT editor) = 0;
    /// Takes one attribute. A model keeps those it does not know and writes them back.
    virtual HRESULT SetAttribute(BSTR name, BSTR value) = 0;
    /// Takes the object that was made from a child element.
    virtual HRESULT AddChild(BSTR name, IUnknown* child) = 0;
    /// Writes the element to a `QMXXMLSerializer` (VT_BYREF).
    virtual HRESULT Serialize(VARIANT serializer, unsigned flags) = 0;
    /// Writes it under another name, which stays for later saves.
    virtual HRESULT SerializeAsType(BSTR elementName, VARIANT serializer, unsigned flags) = 0;
    /// The version of the element that the object writes.
    virtual HRESULT GetMarkupVersion(BSTR* version) = 0;
    virtual HRESULT GetMarkupMajorVersion(int* version) = 0;
    virtual HRESULT GetMarkupMinorVersion(int* version) = 0;
    virtual HRESULT GetMarkupExtraVersion(int* version) = 0;
    /// The version of the element that was read.
    virtual HRESULT SetMarkupVersion(BSTR version) = 0;
    /// Non-zero makes `Serialize` write "MarkupVersion".
    virtual HRESULT SetSaveMarkupVersion(LONG save) = 0;
    /// The version of the document that was read.
    virtual HRESULT SetLoadedMajorVersion(int version) = 0;
    virtual HRESULT SetLoadedMinorVersion(int version) = 0;
    virtual HRESULT SetLoadedExtraVersion(int version) = 0;
};

/// What a loader makes of a "FormatProperties" element, to hand it to `AddChild`.
struct IFormatPropertiesHolder : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{62298E93-9622-4998-BA0F-8490D37E1EE2}");

    /// Gives the `ObjectFormatProperties` away as VT_BYREF: the caller owns it from then on.
    virtual HRESULT GetFormatProperties(VARIANT* set) = 0;
};

} // namespace vexal
