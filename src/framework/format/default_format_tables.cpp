/*
 * Builds the default properties of a markup code from compact rows. kRowOfCode maps each code from
 * 0 to 44 to a row, RowOf copies that row and recolours a few codes, and GetDefaultFormatTable
 * spreads it over the sixteen kinds. The offered string, the values array and kFormatPropertyTypes
 * are matched by position alone, so their orders must agree. IsEnabledByDefault reads one flag of
 * the result.
 */
#include "framework/format/default_format_tables.h"

#include "framework/format/property_kinds.h"

#include <string_view>

namespace vexal {
namespace {

/// What differs from one table to the next. No table has a font style, a pattern or an arrowhead.
struct TableRow
{
    /// For each kind of property in order, "x" when it is offered.
    std::string_view offered;
    StringView fontface;
    LONG fontsize;
    LONG alignment;
    // The three colours are RGBA with red in the top byte: 0xFF0000FF is opaque red, and
    // 0xFFFF007F is yellow with an alpha of 127 out of 255.
    ULONG textColour;
    ULONG lineColour;
    ULONG fillColour;
    double lineWeight;
    bool noFill;
    bool noBorder;
    bool noTransparency;
};

// clang-format off
constexpr TableRow kRows[] = {
    {"................", u"Arial",        10, 0, 0xFF0000FF, 0xFF0000FF, 0xFFFFFF00, 0,    true,  false, true},
    {"xxxxxxxxxxxxxxxx", u"Arial",        10, 4, 0xFF0000FF, 0xFF0000FF, 0xFFFFFFFF, 1,    false, false, true},
    {"xxxxxxx.x...xxx.", u"Arial",        10, 0, 0xFF0000FF, 0xFF0000FF, 0xFFFFFFFF, 1,    false, true,  true},
    {".......x.xxx...x", u"Arial",        10, 0, 0xFF0000FF, 0xFF0000FF, 0xFFFFFFFF, 1,    true,  false, true},
    {".......xxxxxxxxx", u"Arial",        10, 0, 0xFF0000FF, 0xFF0000FF, 0xFFFFFF7F, 1,    false, false, true},
    {"........x.......", u"Arial",        10, 0, 0xFF0000FF, 0xFF0000FF, 0xFFFF007F, 1,    false, true,  true},
    {".......x.x......", u"Arial",        10, 0, 0xFF0000FF, 0xFFFF007F, 0xFFFFFFFF, 20,   true,  true,  true},
    {".......xxxx.xx..", u"Arial",        10, 0, 0xFF0000FF, 0xFF0000FF, 0xFFFFFFFF, 1,    true,  false, false},
    {".......x.x......", u"Arial",        10, 0, 0xFF0000FF, 0xFF0000FF, 0xFFFFFFFF, 1,    true,  false, true},
    {"xxxxxxxx.xxx...x", u"Arial",        10, 0, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0.25, true,  true,  true},
    {"xxxxxxxxxx..xx..", u"Arial",        10, 0, 0xFF0000FF, 0xFF0000FF, 0xFFFFFFFF, 0.25, true,  true,  true},
    {"xxxxxxx.x.....x.", u"Arial",        10, 0, 0xFF0000FF, 0xFF0000FF, 0xFF00007F, 0.25, false, true,  true},
    {"xxxxxxxxxx..xxx.", u"MS Shell Dlg", 36, 4, 0xFF0000FF, 0xFF0000FF, 0xFFFFFFFF, 10,   false, false, true},
    {"xxxxxxxxxx..xxx.", u"MS Shell Dlg", 36, 0, 0x003366FF, 0x003366FF, 0xF3F5F8FF, 10,   false, false, true},
    {"xxxxxxxxxx..xxx.", u"Arial",        10, 4, 0xFF0000FF, 0xFF0000FF, 0xFFFFFFFF, 1.5,  false, false, true},
    {"xxxxxxxxxxx.xxx.", u"Arial",        10, 0, 0xFF0000FF, 0xFF0000FF, 0xFFFFFFFF, 0,    true,  true,  true},
    {"xxxxxxxx.x...x..", u"Arial",        10, 0, 0xFF0000FF, 0xFF0000FF, 0xFFFFFFFF, 0.25, false, false, true},
};

// Indexed by code, with a row index as the value: code 9 gives 5, the row that offers only
// position 8, the fill colour. A new code needs an entry here, and each entry must stay below 17,
// the number of rows.
constexpr std::size_t kRowOfCode[] = {
     0,  2,  3,  3,  4,  7,  7,  8,  8,  5,
     6,  1,  1,  1,  1,  1,  1,  1,  1,  1,
     9,  9, 11, 10, 12, 12, 12, 12, 12, 12,
    12, 13, 13, 13, 13, 13, 13,  0, 14, 15,
    16, 16, 16, 16, 16,
};
// clang-format on

/// Six codes share one row but come in three colour schemes.
TableRow RowOf(ULONG code)
{
    // The code must be in range already; GetDefaultFormatTable checks it before calling.
    TableRow row = kRows[kRowOfCode[code]];
    // This changes the copy, not the shared row. Codes 31 and 32 get red on pale red and 36 gets
    // black on white, while 33 to 35 keep the row's own colours.
    if (code == 31 || code == 32 || code == 36) {
        row.textColour = row.lineColour = code == 36 ? 0x000000FF : 0xFF0000FF;
        row.fillColour = code == 36 ? 0xFFFFFFFF : 0xFFF3F3FF;
    }
    return row;
}

} // namespace

std::optional<DefaultFormatTable> GetDefaultFormatTable(ULONG code)
{
    // Code 44 is the last one; 45 and above are refused before they can index kRowOfCode.
    if (code >= std::size(kRowOfCode))
        return std::nullopt;
    const TableRow row = RowOf(code);
    const Variant off = Variant::Bool(false);
    // The constants false and 0 fill the places in which the rows do not differ.
    const Variant values[] = {row.fontface,
                              row.fontsize,
                              off,
                              off,
                              off,
                              row.alignment,
                              row.textColour,
                              row.lineColour,
                              row.fillColour,
                              row.lineWeight,
                              0,
                              0,
                              Variant::Bool(row.noFill),
                              Variant::Bool(row.noBorder),
                              Variant::Bool(row.noTransparency),
                              0};

    DefaultFormatTable table;
    // A kind that is not offered still gets its value and is merely marked as disabled: row 0
    // offers none, yet fills all sixteen entries.
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = {kFormatPropertyTypes[i], values[i], ToVariantBool(row.offered[i] == 'x')};
    return table;
}

bool IsEnabledByDefault(MarkupTypeCode code, FormatPropertyType type)
{
    const auto table = KindOf(type) ? GetDefaultFormatTable(static_cast<ULONG>(code)) : std::nullopt;
    // The distance from the first type serves as the index, which needs the types to be
    // consecutive. KindOf is asked first, so that an unknown type does not reach this subtraction.
    return table && (*table)[type - kFormatPropertyTypes.front()].enabled == VARIANT_TRUE;
}

} // namespace vexal
