#pragma once

#include "interfaces/classes.h"
#include "markups/polyline/polyline_template.h"

namespace vexal {

/// The model of a line, polyline, freehand stroke or highlighter, or polygon cloud; also a callout's leader or target.
class CPolyline2D : public CPolyline2DTemplate, public IPolyline2DRole
{
public:
    static constexpr const ClassInfo& kClass = classes::Polyline2D;
    using Interfaces =
        InterfaceList<IPolyline2D, IPolyline2DModify, IIdMapItem, IPersistable2, IPolyline2DRole, IFormatToolNeeds>;

    CPolyline2D();

    /// Unlike those of the other kinds, these two release what their out pointer held.
    HRESULT get_View(IUnknown** view) override;
    HRESULT get_Control(IUnknown** control) override;

    HRESULT put_Polyline2DRole(Polyline2DRole role) override { return Store(role, role_); }
    HRESULT get_Polyline2DRole(Polyline2DRole* role) override { return Return(role_, role); }
    HRESULT IsFormatPropertyEnabled(FormatPropertyType type, VARIANT_BOOL* enabled) override;
    HRESULT InitAfterLoad(BSTR pageDescriptor, VARIANT editor) override;
    HRESULT GetMarkupVersion(BSTR* version) override { return ReturnText(kMarkupVersion, version); }

private:
    const ClassInfo& ControlClass() override;
    MarkupTypeCode TypeCode() override;
    ComPtr<IDataChangeCommand> CreateCommandFor(const CloneTarget& target) override;
    void OnFormatChanged(FormatProperty& changed) override;
    HRESULT ReadAttribute(StringView name, StringView value) override;
    void WriteAttributes(QMXCore::XmlElement& element) override;

    /// A "Polyline" offers arrowheads while it is open and a fill once it is closed. None where that does not decide.
    std::optional<bool> IsEnabledByShape(FormatPropertyType type);
    std::optional<std::vector<ToolNeed>> ToolNeedsOf(FormatPropertyType tool) override;

    Polyline2DRole role_ = Polyline2DRole_None;
    MarkupTypeCode typeCode_ = MarkupTypeCode::Polyline; ///< of the last markup type that has one
};

} // namespace vexal
