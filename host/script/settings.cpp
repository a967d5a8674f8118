#include "interfaces/settings.h"
#include "host/document/models.h"
#include "host/error.h"
#include "host/script/statements.h"
#include "platform/system/registry.h"
#include "platform/system/services.h"

namespace vexal::host {
namespace {

/// A setting that markups read when they are drawn.
Action Redrawing(Action change)
{
    return [change = std::move(change)](Host& host) {
        host.selector.Settle();
        change(host);
        for (const auto& sheet : host.workspace.Open().sheets) {
            const Workspace::Visit visit(host.workspace, sheet.get());
            for (const auto& markup : sheet->Markups())
                if (const auto view = ViewOf(*markup); GetValue(*view, &IDrawObjectView2D::get_SegmentIndex) > 0)
                    view->Stylize();
        }
        host.selector.Refresh();
    };
}

Action ReadShift(Words& words)
{
    return [down = words.Switch()](Host&) { Services().shiftDown = down; };
}

Action ReadSnap(Words& words)
{
    return [snaps = words.Switch()](Host& host) { host.workspace.snaps = snaps; };
}

Action ReadViewMarkups(Words& words)
{
    return [on = words.Switch()](Host& host) { host.workspace.SetViewMarkups(on); };
}

Action ReadZoom(Words& words)
{
    return Redrawing([zoom = words.Number()](Host& host) { host.workspace.SetZoom(zoom); });
}

Action ReadDecimalSeparator(Words& words)
{
    const String separator = words.Text();
    if (separator.empty() || separator.find_first_of(u"0123456789|-+E") != String::npos)
        throw Error(Quoted(separator) + " cannot be a decimal separator");
    return Redrawing([=](Host&) { Services().userLocale.decimalSeparator = separator; });
}

Action ReadRegistry(Words& words)
{
    const String name = words.Text();
    const auto value = static_cast<std::uint32_t>(words.Integer(INT32_MIN, UINT32_MAX));
    return Redrawing(
        [=](Host&) { RegistryKey::CurrentUser().Create(settings::kUserInterfaceKey).SetDword(name, value); });
}

Action ReadScale(Words& words)
{
    const double paper = words.Number();
    const double drawing = words.Number();
    return Redrawing([=](Host& host) {
        SheetUnits& units = host.workspace.Current().Measures().units;
        units.paperLength = paper;
        units.drawingLength = drawing;
    });
}

template <int SheetUnits::*setting>
Action ReadUnitCode(Words& words)
{
    const auto code = static_cast<int>(words.Integer());
    return Redrawing([=](Host& host) { host.workspace.Current().Measures().units.*setting = code; });
}

constexpr Keyword kSettings[] = {
    {"shift", ReadShift},
    {"snap", ReadSnap},
    {"zoom", ReadZoom},
    {"decimal-separator", ReadDecimalSeparator},
    {"registry", ReadRegistry},
    {"scale", ReadScale},
    {"drawing-unit", ReadUnitCode<&SheetUnits::drawingUnit>},
    {"display-unit", ReadUnitCode<&SheetUnits::displayUnit>},
    {"angle-unit", ReadUnitCode<&SheetUnits::angleUnit>},
    {"decimal-precision", ReadUnitCode<&SheetUnits::decimalPrecision>},
    {"fraction-precision", ReadUnitCode<&SheetUnits::fractionPrecision>},
    {"view-markups", ReadViewMarkups},
};

} // namespace

Action ReadSetting(Words& words)
{
    const std::string settings = NamesIn(kSettings, &Keyword::name);
    if (words.AtEnd())
        throw Error("the line ends too early: set takes " + settings);
    const std::string_view name = words.Word();
    const auto* setting = std::ranges::find(kSettings, name, &Keyword::name);
    if (setting == std::end(kSettings))
        throw Error("there is no setting " + Quoted(name) + ": set takes " + settings);
    return setting->read(words);
}

} // namespace vexal::host
