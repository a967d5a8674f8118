#pragma once

#include "platform/viewer/commands.h"

namespace vexal {

// The parameters of the commands that serve every kind of markup; a kind's own stand beside its interfaces.
// A parameter of another VARIANT type than the one named counts as absent. Create and format commands also take
// change texts, as VT_BSTR under the ids of `FormatPropertyType`.

/// Ids that mean the same to every command that takes them.
enum Cmd_Params : ParamId
{
    Cmd_Param_ID = 1,           ///< VT_I4 markup id
    Cmd_Param_Page = 2,         ///< VT_BSTR; empty names the current page
    Cmd_Param_OverlayLevel = 3, ///< VT_I4
    Cmd_Param_X1 = 4,           ///< VT_R8; this and the next four give a box by two corners and its rotation
    Cmd_Param_Y1 = 5,
    Cmd_Param_X2 = 6,
    Cmd_Param_Y2 = 7,
    Cmd_Param_Rotation = 8,
    Cmd_Param_Visible = 9,      ///< VT_BOOL
    Cmd_Param_InstanceID = 14,  ///< VT_BSTR; the page makes one when it is absent
    Cmd_Param_IsMarkup = 32,    ///< VT_BOOL
    Cmd_Param_View = 33,        ///< VT_BSTR view text for the new record
    Cmd_Param_Label = 110,      ///< VT_BSTR; the next default label when it is absent
    Cmd_Param_MarkupType = 122, ///< VT_BSTR
    /// VT_SAFEARRAY of strings, name and value in turn: attributes that a loaded model kept for writing back.
    Cmd_Param_PassThroughAttributes = 200,
};

enum MoveCmd_Params : ParamId
{
    MoveCmd_Param_ID = 1,     ///< VT_I4
    MoveCmd_Param_DeltaX = 2, ///< VT_R8
    MoveCmd_Param_DeltaY = 3, ///< VT_R8
    MoveCmd_Param_Page = 4,   ///< VT_BSTR
};

enum ChangeIndexCmd_Params : ParamId
{
    ChangeIndexCmd_Param_ID = 1,           ///< VT_I4
    ChangeIndexCmd_Param_NewIndex = 2,     ///< VT_I4 place in the markup collection, from 1
    ChangeIndexCmd_Param_SegmentIndex = 3, ///< VT_I4 place in the drawing order; on top when absent
    ChangeIndexCmd_Param_Page = 4,         ///< VT_BSTR
};

/// With `Cmd_Param_ID` and a non-empty `Cmd_Param_Page`.
enum UpdateMetaDataCmd_Params : ParamId
{
    /// VT_BSTR: "Author", "Label", "Modified", "Name", "Notes", "Status", "_Version" or "_view".
    UpdateMetaDataCmd_Param_Field = 100,
    UpdateMetaDataCmd_Param_Value = 101, ///< VT_BSTR; "Modified" takes none
    /// VT_BOOL, the library's own: the name is the readout that a measurement draws, which its views may renew. Any
    /// other name or label that the command gives a measurement is the reviewer's.
    UpdateMetaDataCmd_Param_IsReadoutName = 102,
};

} // namespace vexal
