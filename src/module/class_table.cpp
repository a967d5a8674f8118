#include "module/class_table.h"

#include "platform/com/class_factory.h"

#include "framework/bounds.h"

#include "selection/selection_id.h"

namespace vexal {
namespace {

template <class T>
constexpr ClassEntry Entry()
{
    return {&T::kClass, &ClassFactory<T>::Instance};
}

// clang-format off
constexpr ClassEntry kClasses[] = {
    // framework
    Entry<CBounds2D>(),

    // markups

    // selection
    Entry<CSelectionID>(),

    // measure

    // text

    // callouts
};
// clang-format on

} // namespace

std::span<const ClassEntry> ClassTable()
{
    return kClasses;
}

} // namespace vexal
