/*
 * Holds the static tables that tie each kind of format property to its tool, its drop-down list
 * and the command ids and values in that list. KindOf turns a type into an index into kKinds, and
 * the rest of the format code finds tokens and items through it. The tables hold references to the
 * tokens, not copies.
 */
#include "framework/format/property_kinds.h"

namespace vexal {
namespace {

using namespace Notifications::Tokens;

// The ids jump from 10152 to 10162 between sizes 20 and 22, so a size cannot be worked out from an
// id and has to be looked up.
constexpr FormatListItem kFontSizes[] = {
    {10137, kFONTSIZE_ITEMS_0, 1},   {10138, kFONTSIZE_ITEMS_1, 2},   {10139, kFONTSIZE_ITEMS_2, 3},
    {10140, kFONTSIZE_ITEMS_3, 4},   {10141, kFONTSIZE_ITEMS_4, 5},   {10142, kFONTSIZE_ITEMS_5, 6},
    {10143, kFONTSIZE_ITEMS_6, 7},   {10144, kFONTSIZE_ITEMS_7, 8},   {10145, kFONTSIZE_ITEMS_8, 9},
    {10146, kFONTSIZE_ITEMS_9, 10},  {10147, kFONTSIZE_ITEMS_10, 11}, {10148, kFONTSIZE_ITEMS_11, 12},
    {10149, kFONTSIZE_ITEMS_12, 14}, {10150, kFONTSIZE_ITEMS_13, 15}, {10151, kFONTSIZE_ITEMS_14, 18},
    {10152, kFONTSIZE_ITEMS_15, 20}, {10162, kFONTSIZE_ITEMS_16, 22}, {10163, kFONTSIZE_ITEMS_17, 24},
    {10164, kFONTSIZE_ITEMS_18, 26}, {10165, kFONTSIZE_ITEMS_19, 28}, {10166, kFONTSIZE_ITEMS_20, 36},
    {10167, kFONTSIZE_ITEMS_21, 48}, {10168, kFONTSIZE_ITEMS_22, 72},
};

constexpr FormatListItem kLineWeights[] = {
    {10011, kLINEWEIGHT_ITEM_0_25, 0.25}, {10012, kLINEWEIGHT_ITEM_0_50, 0.5}, {10013, kLINEWEIGHT_ITEM_0_75, 0.75},
    {10014, kLINEWEIGHT_ITEM_1_00, 1},    {10015, kLINEWEIGHT_ITEM_1_50, 1.5}, {10016, kLINEWEIGHT_ITEM_2_25, 2.25},
    {10017, kLINEWEIGHT_ITEM_3_00, 3},    {10018, kLINEWEIGHT_ITEM_4_50, 4.5}, {10019, kLINEWEIGHT_ITEM_6_00, 6},
    {10020, kLINEWEIGHT_ITEM_10_00, 10},  {10021, kLINEWEIGHT_ITEM_20_00, 20},
};

constexpr FormatListItem kLinePatterns[] = {
    {21010, kLINEPATTERN_ITEM_SOLID, 1},
    {21011, kLINEPATTERN_ITEM_DASHED, 2},
    {21012, kLINEPATTERN_ITEM_DOTTED, 3},
    {21013, kLINEPATTERN_ITEM_DASH_DOT, 4},
};

// The values do not follow the order of the items, and 2 and 3 have no item; for those the
// fallback 21030 is ticked.
constexpr FormatListItem kStartArrows[] = {
    {21030, kARROW_START_NONE, 0},   {21031, kARROW_START_OPEN, 1},  {21032, kARROW_START_CLOSED, 7},
    {21033, kARROW_START_FILLED, 6}, {21034, kARROW_START_ROUND, 4}, {21035, kARROW_START_SQUARE, 5},
};

// Same values as for the start, but other ids, which is how a command tells the ends apart: 21033
// and 21053 both mean 6.
constexpr FormatListItem kEndArrows[] = {
    {21050, kARROW_END_NONE, 0},   {21051, kARROW_END_OPEN, 1},  {21052, kARROW_END_CLOSED, 7},
    {21053, kARROW_END_FILLED, 6}, {21054, kARROW_END_ROUND, 4}, {21055, kARROW_END_SQUARE, 5},
};

/// In the order of `FormatPropertyType`.
constexpr PropertyKind kKinds[] = {
    {kFONT},
    {kFONTSIZE, &kFONTSIZEITEMS, kFontSizes, 10146},
    {kBOLD},
    {kITALICS},
    {kUNDERLINE},
    {kTEXTALIGNMENT},
    {kTEXTCOLOR, &kTEXTCOLORITEMS},
    {kLINECOLOR, &kLINECOLORITEMS},
    {kFILLCOLOR, &kFILLCOLORITEMS},
    {kLINEWEIGHT, &kLINEWEIGHTITEMS, kLineWeights, 10020},
    {kLINEPATTERN, &kLINEPATTERNITEMS, kLinePatterns, 21010},
    {kARROW_START, &kARROW_START_ITEMS, kStartArrows, 21030},
    {kNOFILL},
    {kNOBORDER},
    {kNOTRANSPARENCY},
    {kARROW_END, &kARROW_END_ITEMS, kEndArrows, 21050},
};

} // namespace

const PropertyKind* KindOf(FormatPropertyType type)
{
    // The index is the distance from the first kind, so the range must be checked before it is
    // used. A new kind needs an entry at the matching place in kKinds and a larger array in
    // kFormatPropertyTypes.
    const bool isKnown = type >= kFormatPropertyTypes.front() && type <= kFormatPropertyTypes.back();
    return isKnown ? &kKinds[type - kFormatPropertyTypes.front()] : nullptr;
}

const CommandToken* TokenOf(FormatPropertyType type)
{
    const PropertyKind* kind = KindOf(type);
    // The token has static storage, so callers may keep the pointer, as a property does for its
    // name.
    return kind ? &kind->token : nullptr;
}

} // namespace vexal
