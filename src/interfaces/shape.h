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

} // namespace vexal
