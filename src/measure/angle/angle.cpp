#include "measure/angle/angle.h"

#include "framework/model/format_dependencies.h"
#include "interfaces/markup_types.h"
#include "measure/angle/angle_commands.h"
#include "measure/readout_font.h"
#include "platform/renderer/scene.h"

#include <array>

namespace vexal {
namespace {

constexpr ModelKind kKind{u"Angle2D", classes::Angle2D, classes::Angle2DView, classes::MeasureAngle2DControl};
constexpr StringView kAngleVersion = u"5.0.0.0";

/// In the order of the "Points" attribute, whose third pair is no point.
std::array<double*, 6> NumbersOf(AngleData& angle)
{
    return {&angle.vertex.x, &angle.vertex.y, &angle.label.x, &angle.label.y, &angle.startAngle, &angle.endAngle};
}

/// Unlike other point lists, every blank ends a number, so that two in a row give a 0, and a comma is no decimal point.
void ReadNumbers(StringView text, AngleData& angle)
{
    for (double* number : NumbersOf(angle)) {
        if (text.empty())
            return;
        const StringView word = text.substr(0, text.find(u' '));
        *number = ParseDoubleText(word.substr(0, word.find(u',')));
        text.remove_prefix(std::min(word.size() + 1, text.size()));
    }
}

} // namespace

CAngle2D::CAngle2D() : CCurve2DImpl(kKind)
{
    isMarkup_ = VARIANT_TRUE;
}

HRESULT CAngle2D::Move(double deltaX, double deltaY)
{
    if (!MovesReversibly({data_.vertex, data_.label}, {deltaX, deltaY}))
        return E_FAIL;
    data_.vertex += {deltaX, deltaY};
    data_.label += {deltaX, deltaY};
    return S_OK;
}

HRESULT CAngle2D::FormatPropertyChanged(VARIANT property, VARIANT_BOOL* handled)
{
    RETURN_IF_FAILED(Return(VARIANT_FALSE, handled));
    auto* changed = PointerIn<FormatProperty>(property);
    if (!changed)
        return E_FAIL;
    // NoBorder is about the label's box; the legs and the arc still need the line properties.
    FollowFormatChange(Format(), *changed, {});
    return Return(VARIANT_TRUE, handled);
}

HRESULT CAngle2D::get_FontName(BSTR* name)
{
    return ReturnText(kReadoutFace, name);
}

HRESULT CAngle2D::InitAfterLoad(BSTR pageDescriptor, VARIANT editor)
{
    // The element does not state its type, and the viewer may have no record yet that could.
    markupType_ = markup_type::kAngle;
    return CCurve2DImpl::InitAfterLoad(pageDescriptor, editor);
}

HRESULT CAngle2D::GetMarkupVersion(BSTR* version)
{
    return version ? ReturnText(kAngleVersion, version) : E_INVALIDARG;
}

ComPtr<IDataChangeCommand> CAngle2D::CreateCommandFor(const CloneTarget& target)
{
    return MakeAngleCmd(classes::CreateMeasureAngleCmd2D,
                        {data_, target.id, target.level, target.level == kMarkupOverlay ? target.page : String()});
}

HRESULT CAngle2D::ReadAttribute(StringView name, StringView value)
{
    if (name == u"Points") {
        ReadNumbers(value, data_);
        return S_OK;
    }
    // Files hold an empty one for an angle whose record was not found; none is worth waiting for.
    if (name == kInstanceIdAttribute && value.empty())
        return E_FAIL;
    return CCurve2DImpl::ReadAttribute(name, value);
}

void CAngle2D::WriteAttributes(QMXCore::XmlElement& element)
{
    String points;
    for (const double* number : NumbersOf(data_))
        points += DoubleToText(*number) + u" ";
    element.Add(u"Points", points);
    // An angle without a record writes no instance id rather than an empty one, which a loader would only look up.
    WriteInstanceId(element);
    // An angle is a markup unless it says otherwise, as one read from a file may; a reload would give it a record.
    if (isMarkup_ != VARIANT_TRUE)
        element.Add(u"IsMarkup", BoolToText(isMarkup_));
    element.Add(u"MarkupVersion", kAngleVersion);
    passThrough_.WriteTo(element);
}

} // namespace vexal
