#include "support/review.h"

#include <fstream>
#include <sstream>

namespace vexal {
namespace {

/// A line that runs `points` times between (2, 2.0025) and (4, 2.0025): half a pixel off the pixel grid at the
/// default zoom, so that its edges are shaded and any pixel covered twice shows.
std::string BackAndForth(int points, std::string_view properties)
{
    std::string numbers;
    for (int index = 0; index < points; ++index)
        numbers += (index % 2 ? "4 2.0025 " : "2 2.0025 ");
    return R"(do CreatePolyline2DCmd 21=1 22=0 23="A1" 24=[)" + numbers + "] " + std::string(properties) + "\n";
}

std::string Contents(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class LongLines : public Review
{
protected:
    std::string Picture(int points, std::string_view properties)
    {
        Run("load \"empty.xml\"\n" + BackAndForth(points, properties) + "render \"line.png\"");
        return Contents("line.png");
    }
};

/// However many points a line has, a pixel that it covers is inked as by one stroke: the caps at its corners and
/// its runs over itself add nothing, also where a line is long enough to be drawn in parts, and also where it is
/// translucent or wide.
TEST_F(LongLines, LookAsOneStrokeOfThemWould)
{
    Run("save \"empty.xml\"");
    for (const std::string_view properties :
         {"LineWeight=0.5", "LineWeight=0.5 LineColor=0x2040c080", "LineWeight=3.0"}) {
        SCOPED_TRACE(properties);
        const std::string short_ = Picture(256, properties);
        ASSERT_GT(short_.size(), 100u);
        // Pictures are compared whole; printing them would say nothing.
        EXPECT_TRUE(Picture(257, properties) == short_) << "257 points";
        // 6,001 points of 200 pixels each are more than one part of the line.
        EXPECT_TRUE(Picture(6001, properties) == short_) << "6,001 points";
    }
}

} // namespace
} // namespace vexal
