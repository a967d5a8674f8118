/*
 * Lists the component classes that can be asked for by CLSID, each paired with the function that
 * yields its factory. The table is a compile-time constant, so it is ready before any code runs
 * while the library is being loaded. DllGetClassObject searches it from the top and takes the
 * first match, so two entries must not share a CLSID. A new class needs its header here and an
 * Entry line in kClasses; without that line a request for it ends in CLASS_E_CLASSNOTAVAILABLE.
 * The grouping in the table is for readers, and the lookup does not depend on it.
 */
#include "module/class_table.h"

#include "platform/com/class_factory.h"

#include "callouts/callout.h"
#include "callouts/callout_view.h"
#include "callouts/control/callout_control.h"
#include "callouts/control/leader_control.h"
#include "callouts/create_callout_cmd.h"
#include "callouts/leader_commands.h"
#include "callouts/tag/tag.h"
#include "callouts/tag/tag_commands.h"
#include "callouts/tag/tag_control.h"
#include "callouts/tag/tag_view.h"
#include "callouts/view_markup_helper.h"
#include "framework/bounds.h"
#include "framework/commands/change_index_cmd.h"
#include "framework/commands/delete_draw_object_cmd.h"
#include "framework/commands/format_property_change_cmd.h"
#include "framework/commands/ignore_update_command.h"
#include "framework/commands/move_cmd.h"
#include "framework/commands/update_meta_data_cmd.h"
#include "framework/control/geom_handle.h"
#include "markups/ellipse/ellipse.h"
#include "markups/ellipse/ellipse_commands.h"
#include "markups/ellipse/ellipse_control.h"
#include "markups/ellipse/ellipse_view.h"
#include "markups/polyline/polyline.h"
#include "markups/polyline/polyline_commands.h"
#include "markups/polyline/polyline_control.h"
#include "markups/polyline/polyline_view.h"
#include "markups/rectangle/rectangle.h"
#include "markups/rectangle/rectangle_commands.h"
#include "markups/rectangle/rectangle_control.h"
#include "markups/rectangle/rectangle_view.h"
#include "markups/stamp/custom_stamp.h"
#include "markups/stamp/object_property.h"
#include "markups/stamp/stamp_commands.h"
#include "markups/stamp/stamp_control.h"
#include "markups/stamp/stamp_resource_manager.h"
#include "markups/stamp/stamp_view.h"
#include "measure/angle/angle.h"
#include "measure/angle/angle_commands.h"
#include "measure/angle/angle_control.h"
#include "measure/angle/angle_view.h"
#include "measure/area/area.h"
#include "measure/area/area_view.h"
#include "measure/length/length.h"
#include "measure/length/length_control.h"
#include "measure/length/length_view.h"
#include "measure/sum/sum.h"
#include "measure/sum/sum_view.h"
#include "selection/control_collection.h"
#include "selection/hit_tester.h"
#include "selection/leader_snapper.h"
#include "selection/point_snapper.h"
#include "selection/selection_id.h"
#include "selection/selection_set.h"
#include "text/chars_commands.h"
#include "text/phrase_save_proxy.h"
#include "text/text.h"
#include "text/text_commands.h"
#include "text/text_control.h"
#include "text/text_view.h"

namespace vexal {
namespace {

// Builds the table row for a component class T, which must have an accessible static kClass and
// work with ClassFactory. Where kClass is a reference, as in CSumLength2D, the address taken is
// that of the ClassInfo it refers to, so the row and the class share one description and the CLSID
// is not written twice.
template <class T>
constexpr ClassEntry Entry()
{
    // Instance is stored as a function pointer and not called here. A factory is thus first
    // reached when its class is requested, and building the table creates no objects.
    return {&T::kClass, &ClassFactory<T>::Instance};
}

// clang-format off
constexpr ClassEntry kClasses[] = {
    // framework
    Entry<CBounds2D>(),
    Entry<CChangeIndexCmd>(),
    Entry<CConHandle>(),
    Entry<CDeleteDrawObjectCmd>(),
    Entry<CFreeHandle>(),
    Entry<CMoveCmd>(),
    Entry<CUpdateMetaDataCmd>(),
    Entry<IgnoreUpdateCommand>(),
    Entry<CFormatPropertyChangeCmd>(),

    // markups
    Entry<CRectangle2D>(),
    Entry<CRectangle2DControl>(),
    Entry<CRectangle2DView>(),
    Entry<CCreateRectangleCmd>(),
    Entry<CModifyRectangleCmd>(),
    Entry<CPolyline2D>(),
    Entry<CPolyline2DControl>(),
    Entry<CPolyline2DView>(),
    Entry<CCreatePolyline2DCmd>(),
    Entry<CModifyPolylineCmd>(),
    Entry<CEllipse2D>(),
    Entry<CEllipse2DControl>(),
    Entry<CEllipse2DView>(),
    Entry<CCreateEllipse2DCmd>(),
    Entry<CModifyEllipse2DCmd>(),

    // custom stamps
    Entry<CCustomStamp>(),
    Entry<CCustomStampControl>(),
    Entry<CCustomStampView>(),
    Entry<CCreateCustomStampCmd>(),
    Entry<CModifyCustomStampCmd>(),
    Entry<CObjectProperty>(),
    Entry<CStampResourceManager>(),

    // selection
    Entry<CSelectionID>(),
    Entry<CControlCollection2>(),
    Entry<CGraphicalHitTester>(),
    Entry<CLeaderSnapper>(),
    Entry<CPointSnapper>(),
    Entry<CSelectionSet2>(),

    // measure
    Entry<CAngle2D>(),
    Entry<CAngle2DView>(),
    Entry<CArea2D>(),
    Entry<CArea2DView>(),
    Entry<CLength2D>(),
    Entry<CLength2DControl>(),
    Entry<CLength2DView>(),
    Entry<CMeasureAngle2DControl>(),
    Entry<CSumLength2D>(),
    Entry<CSumLength2DView>(),
    Entry<CreateMeasureAngleCmd2D>(),
    Entry<ModifyMeasureAngleCmd2D>(),

    // text
    Entry<CText2D>(),
    Entry<CText2DControl>(),
    Entry<CText2DView>(),
    Entry<CPhraseSaveProxy>(),
    Entry<CCreateTextCmd>(),
    Entry<CModifyTextCmd>(),
    Entry<CDeleteCharsCmd>(),
    Entry<CInsertCharsCmd>(),

    // callouts
    Entry<CTag>(),
    Entry<CTagControl>(),
    Entry<CTagView>(),
    Entry<CCreateTagCmd>(),
    Entry<CModifyTagCmd>(),
    Entry<CShape2D>(),
    Entry<CShape2DView>(),
    Entry<CCreateShapeCmd>(),
    Entry<CAddLeaderCmd>(),
    Entry<CRemoveLeaderCmd>(),
    Entry<ViewMarkupHelper>(),
    Entry<ViewMarkupHelperCmd>(),
    Entry<CShape2DControl>(),
    Entry<CLeaderControl>(),
};
// clang-format on

} // namespace

// The span views the constant array directly, so it stays valid for as long as the library is
// loaded, and the caller has nothing to free. Its length follows the array, so no separate count
// has to be kept when an entry is added or removed.
std::span<const ClassEntry> ClassTable()
{
    return kClasses;
}

} // namespace vexal
