#pragma once

#include "platform/com/strings.h"

namespace vexal::Notifications::Tokens {

/// Names one of the viewer's menu or toolbar items. Each exists once in the process, so its address names it too.
class CommandToken
{
public:
    constexpr explicit CommandToken(StringView text) : text_(text) {}
    CommandToken(const CommandToken&) = delete;
    CommandToken& operator=(const CommandToken&) = delete;

    /// The constant's name without its "k". Saved format properties carry it, so it must never change.
    constexpr StringView Text() const { return text_; }

    constexpr bool operator==(const CommandToken& other) const { return this == &other; }

private:
    StringView text_;
};

struct TokenMap
{
    /// The token with exactly this text; null when there is none.
    static const CommandToken* findCommandToken(StringView text);
};

// clang-format off
#define VEXAL_FOR_EACH_COMMAND_TOKEN(X)                                                                                \
    /* the edit menu and the view */                                                                                   \
    X(kCOPYSELECTED) X(kCOPYTOCLIPBOARD) X(kCUT) X(kDELETE) X(kLOCK) X(kPASTE) X(kREDO) X(kSELECTALL)                  \
    X(kSHAPETOOLS_ADD_LEADER) X(kSHAPETOOLS_REMOVE_LEADER) X(kUNDO) X(kVIEW)                                           \
    /* the format tools as a whole, and one for each format property */                                                \
    X(kFORMATTOOLS) X(kFONT) X(kFONTSIZE) X(kBOLD) X(kITALICS) X(kUNDERLINE) X(kTEXTALIGNMENT) X(kTEXTCOLOR)           \
    X(kLINECOLOR) X(kFILLCOLOR) X(kLINEWEIGHT) X(kLINEPATTERN) X(kARROW_START) X(kARROW_END) X(kNOFILL) X(kNOBORDER)   \
    X(kNOTRANSPARENCY)                                                                                                 \
    /* the lists that drop down from them */                                                                           \
    X(kFONTSIZEITEMS) X(kTEXTCOLORITEMS) X(kLINECOLORITEMS) X(kFILLCOLORITEMS) X(kLINEWEIGHTITEMS)                     \
    X(kLINEPATTERNITEMS) X(kARROW_START_ITEMS) X(kARROW_END_ITEMS)                                                     \
    /* the items of those lists */                                                                                     \
    X(kFONTSIZE_ITEMS_0) X(kFONTSIZE_ITEMS_1) X(kFONTSIZE_ITEMS_2) X(kFONTSIZE_ITEMS_3) X(kFONTSIZE_ITEMS_4)           \
    X(kFONTSIZE_ITEMS_5) X(kFONTSIZE_ITEMS_6) X(kFONTSIZE_ITEMS_7) X(kFONTSIZE_ITEMS_8) X(kFONTSIZE_ITEMS_9)           \
    X(kFONTSIZE_ITEMS_10) X(kFONTSIZE_ITEMS_11) X(kFONTSIZE_ITEMS_12) X(kFONTSIZE_ITEMS_13) X(kFONTSIZE_ITEMS_14)      \
    X(kFONTSIZE_ITEMS_15) X(kFONTSIZE_ITEMS_16) X(kFONTSIZE_ITEMS_17) X(kFONTSIZE_ITEMS_18) X(kFONTSIZE_ITEMS_19)      \
    X(kFONTSIZE_ITEMS_20) X(kFONTSIZE_ITEMS_21) X(kFONTSIZE_ITEMS_22)                                                  \
    X(kLINEWEIGHT_ITEM_0_25) X(kLINEWEIGHT_ITEM_0_50) X(kLINEWEIGHT_ITEM_0_75) X(kLINEWEIGHT_ITEM_1_00)                \
    X(kLINEWEIGHT_ITEM_1_50) X(kLINEWEIGHT_ITEM_2_25) X(kLINEWEIGHT_ITEM_3_00) X(kLINEWEIGHT_ITEM_4_50)                \
    X(kLINEWEIGHT_ITEM_6_00) X(kLINEWEIGHT_ITEM_10_00) X(kLINEWEIGHT_ITEM_20_00)                                       \
    X(kLINEPATTERN_ITEM_SOLID) X(kLINEPATTERN_ITEM_DASHED) X(kLINEPATTERN_ITEM_DOTTED) X(kLINEPATTERN_ITEM_DASH_DOT)   \
    X(kARROW_START_NONE) X(kARROW_START_OPEN) X(kARROW_START_CLOSED) X(kARROW_START_FILLED) X(kARROW_START_ROUND)      \
    X(kARROW_START_SQUARE)                                                                                             \
    X(kARROW_END_NONE) X(kARROW_END_OPEN) X(kARROW_END_CLOSED) X(kARROW_END_FILLED) X(kARROW_END_ROUND)                \
    X(kARROW_END_SQUARE)
// clang-format on

#define VEXAL_DECLARE_TOKEN(name) extern const CommandToken name;
VEXAL_FOR_EACH_COMMAND_TOKEN(VEXAL_DECLARE_TOKEN)
#undef VEXAL_DECLARE_TOKEN

} // namespace vexal::Notifications::Tokens
