#include "platform/system/fonts.h"

#include "platform/system/services.h"

#include <numeric>

namespace vexal {

std::vector<double> FontService::Advances(const Font& font, StringView text)
{
    std::vector<double> advances(text.size());
    for (StringView rest = text; !rest.empty();) {
        const std::size_t at = text.size() - rest.size();
        advances[at] = Advance(font, TakeCodePoint(rest));
    }
    return advances;
}

double FontService::Width(const Font& font, StringView text)
{
    const auto advances = Advances(font, text);
    return std::accumulate(advances.begin(), advances.end(), 0.0);
}

FontService& Fonts()
{
    static FontService plain;
    return Services().fonts ? *Services().fonts : plain;
}

} // namespace vexal
