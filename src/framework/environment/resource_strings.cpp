/*
 * Looks up the library's texts through one shared module pointer, which is borrowed and may be
 * null.
 */
#include "framework/environment/resource_strings.h"

namespace vexal {
namespace {

const ResourceModule* chosen = nullptr;

} // namespace

void SpeakThrough(const ResourceModule* resources)
{
    chosen = resources;
}

String LoadResourceString(int id)
{
    return chosen ? String(chosen->FindString(id)) : String();
}

} // namespace vexal
