#pragma once

#include "interfaces/text.h"

namespace vexal {

/// A callout: a markup whose parts are models of their own. The getter of a part it lacks answers E_FAIL.
struct IShape2D : Extends<IDrawObject2D3>
{
    static constexpr IID kIid = Guid(u"{5E83C2D7-41F9-4A6B-9C05-A7D1E8346FB0}");

    /// The cloud around what is pointed at.
    virtual HRESULT get_Target(ICurve2D2** target) = 0;
    /// The main leader: from the body over its knee to its tip.
    virtual HRESULT get_Leader(ICurve2D2** leader) = 0;
    /// The body: a rectangle or a tag.
    virtual HRESULT get_Tag(ICurve2D2** tag) = 0;
    /// The text inside the body.
    virtual HRESULT get_Text(IText2D** text) = 0;
};

struct IShape2D2 : Extends<IShape2D>
{
    static constexpr IID kIid = Guid(u"{A2679FE1-8C03-4DB5-B4E2-13F58A9D7C06}");

    /// The leaders beside the main one, counted from 0.
    virtual HRESULT GetLeaderAt(int index, ICurve2D2** leader) = 0;
    virtual HRESULT GetAdditionalLeadersCount(int* count) = 0;
    /// Whether `curve` is one of those.
    virtual HRESULT IsLeader(ICurve2D2* curve, VARIANT_BOOL* isLeader) = 0;
};

struct IShape2DModify2 : Extends<IDrawObjectModify2D>
{
    static constexpr IID kIid = Guid(u"{E81B54A3-6F97-40C2-8D7E-B42C09F6A1D5}");

    /// Attach a part and become its parent; null clears the place.
    virtual HRESULT put_Target(ICurve2D2* target) = 0;
    virtual HRESULT put_Leader(ICurve2D2* leader) = 0;
    virtual HRESULT put_Tag(ICurve2D2* tag) = 0;
    virtual HRESULT put_Text(IText2D* text) = 0;
};

struct IShape2DModify3 : Extends<IShape2DModify2>
{
    static constexpr IID kIid = Guid(u"{19D4A870-E25C-4B3F-A1C8-7E96F0B352D4}");

    /// Appends an additional leader, which takes the callout's lock.
    virtual HRESULT AddLeader(ICurve2D2* leader) = 0;
    /// Takes out the main leader or an additional one; E_FAIL for any other curve.
    virtual HRESULT RemoveLeader(ICurve2D2* leader) = 0;
};

/// The control of a callout's leader.
struct ILeaderControl : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{7C31E5B8-92D4-4A07-B6F3-58E0A1C47D29}");

    /// The callout's control; another name for `ControlFeedBack`.
    virtual HRESULT get_ParentControl(IUnknown** control) = 0;
    virtual HRESULT put_ParentControl(IUnknown* control) = 0;
};

/// Assembles a callout from parts that already stand on its page; any of them may be left out.
/// It also takes `Cmd_Param_InstanceID`.
enum CreateShapeCmd_Params : ParamId
{
    CreateShapeCmd_Param_ID = 21,
    CreateShapeCmd_Param_OverlayLevel = 22, ///< VT_I4
    CreateShapeCmd_Param_Page = 23,         ///< VT_BSTR
    CreateShapeCmd_Param_TargetID = 24,
    CreateShapeCmd_Param_TagID = 25,
    CreateShapeCmd_Param_LeaderID = 26,
    CreateShapeCmd_Param_TextID = 27,
    CreateShapeCmd_Param_View = 28,     ///< VT_BSTR view text for the record
    CreateShapeCmd_Param_IsMarkup = 29, ///< VT_BOOL; false makes no record
    /// VT_I2: 0, 1 or 2 for a rectangle, circle or triangle, plus 3 with a rectangle cloud or 6 with a polygon cloud.
    CreateShapeCmd_Param_MarkupType = 30,
    CreateShapeCmd_Param_Label = Cmd_Param_Label, ///< VT_BSTR; a text part's string goes before it
};

/// Of the commands that add and remove a leader. Removing takes the same description, to undo itself by.
enum LeaderCmd_Params : ParamId
{
    LeaderCmd_Param_ID = 21,           ///< VT_I4, the leader
    LeaderCmd_Param_OverlayLevel = 22, ///< VT_I4
    LeaderCmd_Param_Page = 23,         ///< VT_BSTR
    LeaderCmd_Param_ShapeID = 24,      ///< VT_I4, the callout
    LeaderCmd_Param_Cloud = 25,        ///< VT_I4
    LeaderCmd_Param_PointArray = 26,   ///< VT_SAFEARRAY of doubles, x and y in turn
    LeaderCmd_Param_Rotation = 27,     ///< VT_R8
    LeaderCmd_Param_IsSketch = 30,     ///< VT_BOOL
    LeaderCmd_Param_Kind = 31,         ///< VT_I4 `PolylineKind` of a removed leader
};

} // namespace vexal
