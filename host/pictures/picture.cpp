/*
 * Draws a sheet onto a cairo surface whose kind follows from the file's extension, and gathers the
 * encoded bytes in a string. One scale, in surface units per inch, sets both the size of the
 * surface and the drawing on it. The target is replaced only after cairo has reported success, so
 * a failed drawing leaves the file there as it was.
 */
#include "host/pictures/picture.h"

#include "host/error.h"
#include "host/files/files.h"
#include "host/pictures/painter.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

namespace vexal::host {
namespace {

// In units of the surface: pixels for a PNG, points for SVG and PDF.
constexpr double kLongestSide = 8192;
constexpr double kPointsPerInch = 72;

// Cairo hands over its output in pieces, so each call adds to the string behind `file`.
cairo_status_t Append(void* file, const unsigned char* bytes, unsigned length)
{
    static_cast<std::string*>(file)->append(reinterpret_cast<const char*>(bytes), length);
    return CAIRO_STATUS_SUCCESS;
}

/// The extension of `path` in lower case: ".PNG" is a PNG.
std::string ExtensionOf(const std::string& path)
{
    // Looking for either character stops at the last folder: "a.b/c" finds the slash and has no
    // extension.
    const std::size_t dot = path.find_last_of("./");
    std::string extension = dot == std::string::npos || path[dot] != '.' ? "" : path.substr(dot);
    for (char& c : extension)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return extension;
}

cairo_surface_t* SurfaceFor(std::string_view extension, Point size, std::string& file)
{
    // A bitmap needs whole pixels and at least one a side, so 0.3 becomes 1; the other two kinds
    // take fractions.
    if (extension == ".png")
        return cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(std::max(1.0, std::round(size.x))),
                                          static_cast<int>(std::max(1.0, std::round(size.y))));
    if (extension == ".svg")
        return cairo_svg_surface_create_for_stream(Append, &file, size.x, size.y);
    if (extension == ".pdf")
        return cairo_pdf_surface_create_for_stream(Append, &file, size.x, size.y);
    throw Error("a picture's name must end in .png, .svg or .pdf");
}

} // namespace

void Render(Sheet& sheet, const std::string& path)
{
    const std::string extension = ExtensionOf(path);
    const bool isBitmap = extension == ".png";
    // A sheet 200 inches long at 96 pixels per inch would need 19200, so the scale drops to 8192 /
    // 200 = 40.96.
    const double unitsPerInch = std::min(isBitmap ? sheet.Scene().viewport.pixelsPerInch : kPointsPerInch,
                                         kLongestSide / std::max(sheet.Size().x, sheet.Size().y));
    // Declared before the surface, and so destroyed after it, because the surface may write here
    // until it is finished.
    std::string file;
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        SurfaceFor(extension, sheet.Size() * unitsPerInch, file), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), cairo_destroy);
    Paint(canvas.get(), sheet.Scene(), sheet.Size(), unitsPerInch);

    // Cairo keeps the first error of a context, so one look after painting covers every call
    // before it.
    cairo_status_t status = cairo_status(canvas.get());
    // The pixels must be read before the surface is finished.
    if (isBitmap && status == CAIRO_STATUS_SUCCESS)
        status = cairo_surface_write_to_png_stream(surface.get(), Append, &file);
    // A picture of paths is drawn only as it is finished, and says only then that it could not be.
    cairo_surface_finish(surface.get());
    // Asked only if nothing failed earlier, which keeps the first cause for the message.
    if (status == CAIRO_STATUS_SUCCESS)
        status = cairo_surface_status(surface.get());
    if (status != CAIRO_STATUS_SUCCESS)
        throw Error("cannot draw " + Quoted(path) + ": " + cairo_status_to_string(status));
    ReplaceFile(path, file);
}

} // namespace vexal::host
