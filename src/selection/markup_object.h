#pragma once

#include "platform/viewer/observable.h"

namespace vexal {

/// Whether one of the viewer's objects is a markup, judged by its properties: one of the category "Markup" settles
/// it, and so do five of the fields that a markup's record has.
bool IsMarkupObject(ObjectFramework::Observable* object);

} // namespace vexal
