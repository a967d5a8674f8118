#include "interfaces/bounds.h"
#include "interfaces/classes.h"
#include "interfaces/draw_object.h"
#include "interfaces/rectangle.h"
#include "platform/com/activation.h"
#include "platform/system/modules.h"

#include <iostream>

using namespace vexal;

int main()
{
    const Module library = Module::Load(VEXAL_LIBRARY);
    if (!library || Failed(library.Find<HRESULT()>("DllRegisterServer")()))
        return 1;

    const auto rectangle = Create<IRectangle2DModify2>(classes::Rectangle2D);
    rectangle->put_Width(2);
    rectangle->put_Height(1);
    rectangle->put_Center(5, 5);
    rectangle->put_RotationAround(90, 5, 5);

    const auto bounds = Create<IBounds2D>(classes::Bounds2D);
    Query<IRectangle2D>(rectangle)->BoundingBox(bounds.Get());
    std::cout << "top at " << GetValue(*bounds, &IBounds2D::get_MaxY) << '\n'; // top at 6

    // A model and its view and control hold each other: Close lets go, or the model would leak.
    Query<IDrawObject2D>(rectangle)->Close();
}
