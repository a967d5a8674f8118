#pragma once

#include "interfaces/command_params.h"
#include "interfaces/draw_object.h"

namespace vexal {

/// A placed symbol, drawn from a stamp resource.
struct ICustomStamp2 : Extends<ICurve2D2>
{
    static constexpr IID kIid = Guid(u"{6858837B-5741-4BB5-AC6A-F1024D561200}");

    /// The factor on the symbol's own size.
    virtual HRESULT get_Scale(double* scale) = 0;
    /// The point that the symbol is centred on.
    virtual HRESULT getTranslation(double* x, double* y) = 0;
    /// Inches for one unit of the symbol's stream.
    virtual HRESULT get_paperConversion(double* factor) = 0;
    /// The key of the symbol among the page's stamp resources.
    virtual HRESULT get_stampID(BSTR* id) = 0;
    /// The name that the stamp's labels start with.
    virtual HRESULT get_stampName(BSTR* name) = 0;
};

struct ICustomStamp3 : Extends<ICustomStamp2>
{
    static constexpr IID kIid = Guid(u"{7BBDEF60-1BC4-4CC2-A8A9-37431F297C1B}");

    /// Whether the symbol is in the scene's own coordinates. The next draw turns it into an ordinary stamp.
    virtual HRESULT get_isCompareStamp(VARIANT_BOOL* isCompareStamp) = 0;
    /// The symbol's fonts as a VT_SAFEARRAY of strings, empty for none; S_FALSE until the symbol has been drawn.
    virtual HRESULT get_fontNameList(VARIANT* names) = 0;
};

struct ICustomStamp4 : Extends<ICustomStamp3>
{
    static constexpr IID kIid = Guid(u"{7BBDEF64-1BC4-4CC4-A8A4-37431F297C14}");

    /// The turn that the symbol had when it was made. Unlike the stamp's rotation, it does not turn the grips.
    virtual HRESULT get_OriginalAngle(double* angle) = 0;
    virtual HRESULT put_OriginalAngle(double angle) = 0;
};

struct ICustomStampModify2 : Extends<IDrawObjectModify2D>
{
    static constexpr IID kIid = Guid(u"{A3FCB40B-45CC-4C98-A3A1-8F6E429C3CA5}");

    /// The setters of `ICustomStamp2`.
    virtual HRESULT put_Scale(double scale) = 0;
    virtual HRESULT putTranslation(double x, double y) = 0;
    virtual HRESULT put_paperConversion(double factor) = 0;
    virtual HRESULT put_stampID(BSTR id) = 0;
    /// Two opposite corners of the symbol at scale 1, from the translation point. The view sets them as it draws.
    virtual HRESULT SetOriginalBoundingBox(double lowerX, double lowerY, double upperX, double upperY) = 0;
    virtual HRESULT GetOriginalBoundingBox(double* lowerX, double* lowerY, double* upperX, double* upperY) = 0;
    /// The middle of that box.
    virtual HRESULT GetOriginalCenter(double* x, double* y) = 0;
    /// Scales and translates a point, without turning it.
    virtual HRESULT transform(double x, double y, double* placedX, double* placedY) = 0;
    /// The setter of `get_stampName`.
    virtual HRESULT put_stampName(BSTR name) = 0;
};

struct ICustomStampModify3 : Extends<ICustomStampModify2>
{
    static constexpr IID kIid = Guid(u"{9F2852F0-1AC0-4B68-9B99-F33B35A7A2A1}");

    /// The setter of `get_isCompareStamp`.
    virtual HRESULT put_isCompareStamp(VARIANT_BOOL isCompareStamp) = 0;
};

/// A named value that describes what a stamp stands for. A loader makes one for each "ObjectProperty" element, whose
/// "Guid" is the id of this interface, and gives it to the stamp. The viewer writes them, from the stamp's record.
struct IObjectProperty : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{A716D352-E2FC-4594-897A-0118F8E393C8}");

    /// Five texts, to none of which the library attaches a meaning.
    virtual HRESULT get_Name(BSTR* name) = 0;
    virtual HRESULT put_Name(BSTR name) = 0;
    virtual HRESULT get_Value(BSTR* value) = 0;
    virtual HRESULT put_Value(BSTR value) = 0;
    virtual HRESULT get_Type(BSTR* type) = 0;
    virtual HRESULT put_Type(BSTR type) = 0;
    virtual HRESULT get_Category(BSTR* category) = 0;
    virtual HRESULT put_Category(BSTR category) = 0;
    virtual HRESULT get_Units(BSTR* units) = 0;
    virtual HRESULT put_Units(BSTR units) = 0;
};

/// Of the create command, beside `Cmd_Param_InstanceID`. The modify command takes id, page, translation, scale and
/// rotation, and resets those of the last three that it is not given.
enum CustomStampCmd_Params : ParamId
{
    CustomStampCmd_Param_ID = 21,           ///< required; VT_I4 for the modify command
    CustomStampCmd_Param_OverlayLevel = 22, ///< VT_I4, required
    CustomStampCmd_Param_Page = 23,         ///< VT_BSTR, required to create
    CustomStampCmd_Param_View = 24,         ///< VT_BSTR view text for the new record
    CustomStampCmd_Param_TranslationX = 25, ///< VT_R8, as are the next three
    CustomStampCmd_Param_TranslationY = 26,
    CustomStampCmd_Param_Scale = 27,
    CustomStampCmd_Param_RotationAngle = 28,
    CustomStampCmd_Param_StampResourceID = 29, ///< VT_BSTR, required
    CustomStampCmd_Param_PaperConversion = 30, ///< VT_R8
    /// VT_SAFEARRAY of strings: name, value, category, type and units of each property in turn.
    CustomStampCmd_Param_ObjectProperties = 31,
    CustomStampCmd_Param_StampName = 32,             ///< VT_BSTR
    CustomStampCmd_Param_IsCompareStamp = 33,        ///< VT_I2, -1 for yes
    CustomStampCmd_Param_OriginalRotationAngle = 34, ///< VT_R8; counts only above 0
};

} // namespace vexal
