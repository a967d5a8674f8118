#pragma once

#include "platform/com/com_ptr.h"
#include "platform/system/fonts.h"

#include <algorithm>

namespace vexal {

/// The alignment of a phrase or a line that has none of its own.
inline constexpr int kNoOwnAlignment = -1;

/// The largest size that text is set in, in points.
inline constexpr int kLargestFontSize = 16384;

/// The face of a phrase that names none.
inline constexpr StringView kDefaultFontFace = u"MS Shell Dlg";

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

    /// 0 centres and 1 right-aligns the lines that the phrase is on; -1 leaves them to the text as a whole.
    virtual void SetHorizontalAlignment(int alignment) = 0;
    virtual int GetHorizontalAlignment() = 0;
    /// Takes the other's text and format.
    virtual void CopyPhrase(ITextPhrase& other) = 0;
    virtual bool PhraseFormatSame(ITextPhrase& other) = 0;
};

/// Answered by a phrase whose face may be exchanged for one that has its characters.
struct ITextPhraseFont : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{DF1FAE84-11FB-4F40-B8B8-508CD8A05AB6}");

    virtual Font GetLogFont() = 0;
};

/// The font that a phrase is measured and drawn in. The phrase itself keeps whatever size a file gave it.
inline Font FontOf(ITextPhrase& phrase)
{
    const String face = phrase.get_Fontface();
    return {face.empty() ? String(kDefaultFontFace) : face, 1.0 * std::clamp(phrase.get_Height(), 1, kLargestFontSize),
            (phrase.get_Bold() ? FontStyle_Bold : 0) | (phrase.get_Italic() ? FontStyle_Italic : 0)
                | (phrase.get_Underline() ? FontStyle_Underline : 0)};
}

} // namespace vexal
