/*
 * Prints a GUID by replacing each x of a template with the topmost hex digit, then shifting all
 * 128 bits left by four.
 */
#include "platform/com/guid.h"

namespace vexal {

String ToString(const GUID& guid)
{
    String text = u"{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}";
    GUID rest = guid;
    for (char16_t& place : text) {
        if (place != u'x')
            continue;
        place = u"0123456789ABCDEF"[rest.high >> 60];
        rest = {rest.high << 4 | rest.low >> 60, rest.low << 4};
    }
    return text;
}

} // namespace vexal
