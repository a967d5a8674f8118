#pragma once

#include "platform/com/com_ptr.h"

namespace vexal {

/// A run of characters in one format, as the viewer's text component keeps it.
struct ITextPhrase : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{3C7E19A4-D6B0-4F25-8E93-A15F62C08D7B}");
    static constexpr StringView kProgId = u"TextEdit.TextPhrase.1";

    virtual String get_String() = 0;
    virtual void put_String(StringView text) = 0;
    virtual String get_Fontface() = 0;
    virtual void put_Fontface(StringView face) = 0;
    /// In points.
    virtual int get_Height() = 0;
    virtual void put_Height(int points) = 0;
    virtual bool get_Bold() = 0;
    virtual void put_Bold(bool bold) = 0;
    virtual bool get_Italic() = 0;
    virtual void put_Italic(bool italic) = 0;
    virtual bool get_Underline() = 0;
    virtual void put_Underline(bool underline) = 0;
    /// 0xRRGGBBAA.
    virtual ULONG get_Color() = 0;
    virtual void put_Color(ULONG colour) = 0;

    /// Screen units a point.
    virtual void put_Zoom(double zoom) = 0;
    /// 0 centres and 1 right-aligns the lines that the phrase is on; -1 leaves them to the text as a whole.
    virtual void SetHorizontalAlignment(int alignment) = 0;
    /// Takes the other's text and format.
    virtual void CopyPhrase(ITextPhrase& other) = 0;
    virtual bool PhraseFormatSame(ITextPhrase& other) = 0;
};

} // namespace vexal
