/*
 * Ties each component class to its name, its class id and its versioned ProgID, as constants that
 * other code passes when it creates an object, as the view base does with SelectionID. The
 * constants are inline, so every source file that includes them shares one object per class.
 * Entries stand in alphabetical order of the constant. The three names of an entry do not always
 * agree, so search by the class id when tracing one from a registry or a file.
 */
#pragma once

#include "platform/com/unknown.h"

/// The library's component classes. Models write their class id into their element, so the ids are part of the
/// saved-file format. Each ProgID is also registered without its ".1".
namespace vexal::classes {

// clang-format off
inline constexpr ClassInfo AddLeaderCmd{u"CAddLeaderCmd",
    Guid(u"{80B66C9B-27F4-46F3-98AA-7602F8EA33FA}"), u"VexalGeometry.AddLeaderCmd.1"};
// The ProgID says MeasureAngle2D where the constant says Angle2D, so a search for one does not
// find the other. As a model, its class id must stay as it is for saved files to load.
inline constexpr ClassInfo Angle2D{u"CAngle2D",
    Guid(u"{67935A37-45C8-4DB2-B4EA-3697EA31507F}"), u"VexalGeometry.MeasureAngle2D.1"};
// The ProgID ends in View2D, whereas the other views of 2D kinds end in 2DView. Callers that look
// the class up by ProgID need this exact order.
inline constexpr ClassInfo Angle2DView{u"CAngle2DView",
    Guid(u"{3E7AB228-14E4-46C0-9A6A-8E1EF40AAC6F}"), u"VexalGeometry.MeasureAngleView2D.1"};
// Area2D has a model and a view entry but no control entry of its own, as is also the case for
// SumLength2D.
inline constexpr ClassInfo Area2D{u"CArea2D",
    Guid(u"{4CC35502-D569-4670-BA14-933CD45FDDF1}"), u"VexalGeometry.Area2D.1"};
inline constexpr ClassInfo Area2DView{u"CArea2DView",
    Guid(u"{D508BACE-0F9B-4F94-9782-3206D52C60CF}"), u"VexalGeometry.Area2DView.1"};
inline constexpr ClassInfo Bounds2D{u"CBounds2D",
    Guid(u"{79816419-EDA8-4D17-AA56-0CB1F66B5256}"), u"VexalGeometry.Bounds2D.1"};
// ChangeIndexCmd_Params numbers its parameters apart from the shared Cmd_Params: id 2 is the new
// index there, counted from 1, and the page is id 4 instead of 2.
inline constexpr ClassInfo ChangeIndexCmd{u"CChangeIndexCmd",
    Guid(u"{735581DA-570E-40E0-B7FC-734BF5BE1E12}"), u"VexalGeometry.ChangeIndexCmd.1"};
inline constexpr ClassInfo ConHandle{u"CConHandle",
    Guid(u"{428B64BF-B38C-434D-B675-3EF0E266E383}"), u"VexalGeometry.ConHandle.1"};
// The 2 belongs to the class name and is no version; the version is the ending after the last dot.
inline constexpr ClassInfo ControlCollection2{u"CControlCollection2",
    Guid(u"{800B57F6-64A7-48D8-87D9-0AD0868EA123}"), u"VexalGeometry.ControlCollection2.1"};
inline constexpr ClassInfo CreateCustomStampCmd{u"CCreateCustomStampCmd",
    Guid(u"{344C87B5-F53B-4526-8A5F-EBEB01D19DB0}"), u"VexalGeometry.CreateCustomStampCmd.1"};
inline constexpr ClassInfo CreateEllipse2DCmd{u"CCreateEllipse2DCmd",
    Guid(u"{7C5D6817-8A2E-46DA-A592-134998BF1AE8}"), u"VexalGeometry.CreateEllipse2DCmd.1"};
// Neither this name nor that of its modify counterpart has the leading C that most entries carry,
// and 2D comes after Cmd. The angle's geometry reaches both through IMeasureAngleOperator2D, not
// through a numbered parameter.
inline constexpr ClassInfo CreateMeasureAngleCmd2D{u"CreateMeasureAngleCmd2D",
    Guid(u"{7B3BC6C7-6269-44F4-B002-B76A1314CBA6}"), u"VexalGeometry.CreateMeasureAngleCmd2D.1"};
// The create command has 2D in its name and ModifyPolylineCmd does not, so one cannot be derived
// from the other by swapping the verb.
inline constexpr ClassInfo CreatePolyline2DCmd{u"CCreatePolyline2DCmd",
    Guid(u"{984694E8-F645-48C4-9AB4-E7A61DF8B95C}"), u"VexalGeometry.CreatePolyline2DCmd.1"};
// Both rectangle commands leave out the 2D that the model, view and control have.
inline constexpr ClassInfo CreateRectangleCmd{u"CCreateRectangleCmd",
    Guid(u"{8AAB65B1-7D7C-491E-B45C-822F91FB9548}"), u"VexalGeometry.CreateRectangleCmd.1"};
inline constexpr ClassInfo CreateShapeCmd{u"CCreateShapeCmd",
    Guid(u"{6A58F16E-0E59-4F49-9A1D-7580B37D4B1E}"), u"VexalGeometry.CreateShapeCmd.1"};
inline constexpr ClassInfo CreateTagCmd{u"CCreateTagCmd",
    Guid(u"{A943AA87-4C4A-4CDA-8875-81E987CCCA5C}"), u"VexalGeometry.CreateTagCmd.1"};
inline constexpr ClassInfo CreateTextCmd{u"CCreateTextCmd",
    Guid(u"{9C13EE85-C7EF-4E12-908D-6CBC546049AF}"), u"VexalGeometry.CreateTextCmd.1"};
// The custom stamp's model, control and view carry no 2D, and neither do its two commands.
inline constexpr ClassInfo CustomStamp{u"CCustomStamp",
    Guid(u"{2A5B11D1-BCC1-4D27-B8D9-20C20112D88A}"), u"VexalGeometry.CustomStamp.1"};
inline constexpr ClassInfo CustomStampControl{u"CCustomStampControl",
    Guid(u"{1484E143-5EB4-4FCC-98B1-60AC1F68BDB0}"), u"VexalGeometry.CustomStampControl.1"};
inline constexpr ClassInfo CustomStampView{u"CCustomStampView",
    Guid(u"{5953080E-0A40-4480-B713-FC01997149F0}"), u"VexalGeometry.CustomStampView.1"};
inline constexpr ClassInfo DeleteCharsCmd{u"CDeleteCharsCmd",
    Guid(u"{54F56F36-D6AA-4A59-9500-B27269DAC5C4}"), u"VexalGeometry.DeleteCharsCmd.1"};
// Deletes whole drawing objects by its name, whereas DeleteCharsCmd is the counterpart of
// InsertCharsCmd.
inline constexpr ClassInfo DeleteDrawObjectCmd{u"CDeleteDrawObjectCmd",
    Guid(u"{68856F60-E303-4E65-B1FB-4CD3956000D4}"), u"VexalGeometry.DeleteDrawObjectCmd.1"};
inline constexpr ClassInfo Ellipse2D{u"CEllipse2D",
    Guid(u"{FECEC211-F531-43BF-8030-86B0EC7144DB}"), u"VexalGeometry.Ellipse2D.1"};
inline constexpr ClassInfo Ellipse2DControl{u"CEllipse2DControl",
    Guid(u"{FFE7B42A-1857-43EE-B652-4F835AF75466}"), u"VexalGeometry.Ellipse2DControl.1"};
inline constexpr ClassInfo Ellipse2DView{u"CEllipse2DView",
    Guid(u"{AA5086CC-9CB9-43E5-ABED-E597AB74D06C}"), u"VexalGeometry.Ellipse2DView.1"};
inline constexpr ClassInfo FormatPropertyChangeCmd{u"CFormatPropertyChangeCmd",
    Guid(u"{F013E9F6-864A-4912-98B1-30853AEADD83}"), u"VexalGeometry.FormatPropertyChangeCmd.1"};
inline constexpr ClassInfo FreeHandle{u"CFreeHandle",
    Guid(u"{E1C0F871-6BAB-46F6-BC71-09B303F60847}"), u"VexalGeometry.FreeHandle.1"};
// The ProgID starts with VexalEditor, not VexalGeometry. LeaderSnapper shares this prefix, so code
// that builds a ProgID from a fixed prefix would miss both.
inline constexpr ClassInfo GraphicalHitTester{u"CGraphicalHitTester",
    Guid(u"{8B606E78-442E-4687-818C-80997B424611}"), u"VexalEditor.GraphicalHitTester.1"};
// Command is spelled out here and there is no leading C, in the class name as well as in the
// ProgID.
inline constexpr ClassInfo IgnoreUpdateCommand{u"IgnoreUpdateCommand",
    Guid(u"{EB0C1B6E-733F-4206-8A8C-283C86852FF7}"), u"VexalGeometry.IgnoreUpdateCommand.1"};
inline constexpr ClassInfo InsertCharsCmd{u"CInsertCharsCmd",
    Guid(u"{1DF97E35-9775-4268-85C7-D81B9C2A21D8}"), u"VexalGeometry.InsertCharsCmd.1"};
inline constexpr ClassInfo LeaderControl{u"CLeaderControl",
    Guid(u"{077D92DA-5DF3-4F84-9D45-FF811047331F}"), u"VexalGeometry.LeaderControl.1"};
// Registered under VexalEditor, although PointSnapper is under VexalGeometry.
inline constexpr ClassInfo LeaderSnapper{u"CLeaderSnapper",
    Guid(u"{16F6A224-9106-43E5-B999-67D8EDB9625D}"), u"VexalEditor.LeaderSnapper.1"};
inline constexpr ClassInfo Length2D{u"CLength2D",
    Guid(u"{E022D85E-911D-4D46-8C9D-C0F36ED99226}"), u"VexalGeometry.Length2D.1"};
inline constexpr ClassInfo Length2DControl{u"CLength2DControl",
    Guid(u"{675F3FF5-DCF4-48EC-9634-3451CDD0D4E2}"), u"VexalGeometry.Length2DControl.1"};
inline constexpr ClassInfo Length2DView{u"CLength2DView",
    Guid(u"{798A18EC-8888-402F-BEDC-3DD41B5D3214}"), u"VexalGeometry.Length2DView.1"};
// The control of the angle whose model is Angle2D and whose view is Angle2DView; the longer
// constant puts it away from them in the alphabet. The ProgID turns the ending round to Control2D.
inline constexpr ClassInfo MeasureAngle2DControl{u"CMeasureAngle2DControl",
    Guid(u"{F90BEB6C-9CB0-4820-8AA6-2398669BC81E}"), u"VexalGeometry.MeasureAngleControl2D.1"};
inline constexpr ClassInfo ModifyCustomStampCmd{u"CModifyCustomStampCmd",
    Guid(u"{5A6EB56E-276F-492E-ACB0-7299288B7B96}"), u"VexalGeometry.ModifyCustomStampCmd.1"};
inline constexpr ClassInfo ModifyEllipse2DCmd{u"CModifyEllipse2DCmd",
    Guid(u"{3F5990D5-A979-4585-BDCD-C508E8F88DE3}"), u"VexalGeometry.ModifyEllipse2DCmd.1"};
inline constexpr ClassInfo ModifyMeasureAngleCmd2D{u"ModifyMeasureAngleCmd2D",
    Guid(u"{837D0005-3B72-4BED-BFEE-A9D49E0EAE5F}"), u"VexalGeometry.ModifyMeasureAngleCmd2D.1"};
// Its ProgID lacks 2D as well, so constant, class name and ProgID agree with each other here,
// though not with the create command.
inline constexpr ClassInfo ModifyPolylineCmd{u"CModifyPolylineCmd",
    Guid(u"{C4AA3435-C705-4790-9C07-50BC73EEA5C7}"), u"VexalGeometry.ModifyPolylineCmd.1"};
inline constexpr ClassInfo ModifyRectangleCmd{u"CModifyRectangleCmd",
    Guid(u"{638388B9-6EDB-4228-8B42-3D2ACBFA7D26}"), u"VexalGeometry.ModifyRectangleCmd.1"};
inline constexpr ClassInfo ModifyTagCmd{u"CModifyTagCmd",
    Guid(u"{0CBA4C23-9715-4E3E-9FBF-4A29F4584174}"), u"VexalGeometry.ModifyTagCmd.1"};
inline constexpr ClassInfo ModifyTextCmd{u"CModifyTextCmd",
    Guid(u"{62223736-D5DB-4A72-B3E8-4CDB77842F6F}"), u"VexalGeometry.ModifyTextCmd.1"};
// MoveCmd_Params has its own numbering: ids 2 and 3 are the two distances and id 4 is the page,
// while id 2 is the page in Cmd_Params. Passing the shared page id would put text where a VT_R8 is
// expected, and a parameter of the wrong type counts as absent.
inline constexpr ClassInfo MoveCmd{u"CMoveCmd",
    Guid(u"{DED71469-C905-47FD-81F6-92348EF510DF}"), u"VexalGeometry.MoveCmd.1"};
inline constexpr ClassInfo ObjectProperty{u"CObjectProperty",
    Guid(u"{93C61B7D-1B7E-4536-806B-301564B71473}"), u"VexalGeometry.ObjectProperty.1"};
inline constexpr ClassInfo PhraseSaveProxy{u"CPhraseSaveProxy",
    Guid(u"{61A7B64C-E3E0-4569-A65F-C18AA07E0FFE}"), u"VexalGeometry.PhraseSaveProxy.1"};
inline constexpr ClassInfo PointSnapper{u"CPointSnapper",
    Guid(u"{60710FE7-09BF-4A30-BF67-184E8BA8AC07}"), u"VexalGeometry.PointSnapper.1"};
inline constexpr ClassInfo Polyline2D{u"CPolyline2D",
    Guid(u"{0340BD7C-A607-4F2A-9B0F-9A28D0A1C697}"), u"VexalGeometry.Polyline2D.1"};
inline constexpr ClassInfo Polyline2DControl{u"CPolyline2DControl",
    Guid(u"{91BC160A-CED0-4E65-AF87-351D6F2F0477}"), u"VexalGeometry.Polyline2DControl.1"};
inline constexpr ClassInfo Polyline2DView{u"CPolyline2DView",
    Guid(u"{45948888-FB65-490D-A6D9-57466A3E66D0}"), u"VexalGeometry.Polyline2DView.1"};
inline constexpr ClassInfo Rectangle2D{u"CRectangle2D",
    Guid(u"{00C499D4-64A0-4BA3-902A-B2D92EAC81F6}"), u"VexalGeometry.Rectangle2D.1"};
inline constexpr ClassInfo Rectangle2DControl{u"CRectangle2DControl",
    Guid(u"{3CF31B7A-F7BB-4A6C-83B0-1E9DD706B001}"), u"VexalGeometry.Rectangle2DControl.1"};
inline constexpr ClassInfo Rectangle2DView{u"CRectangle2DView",
    Guid(u"{F01D6609-6532-4D74-A7B7-03BBB19FA074}"), u"VexalGeometry.Rectangle2DView.1"};
inline constexpr ClassInfo RemoveLeaderCmd{u"CRemoveLeaderCmd",
    Guid(u"{4C2C6426-D399-4275-96DE-F8A9115A7A50}"), u"VexalGeometry.RemoveLeaderCmd.1"};
// The ProgID keeps the leading C of the class name, which the other entries drop. SetSegmentCookie
// creates this class for each segment it marks, to say which object a pick of that segment
// answers.
inline constexpr ClassInfo SelectionID{u"CSelectionID",
    Guid(u"{802F1135-515C-4E7F-80E2-136CCC99BCAE}"), u"VexalGeometry.CSelectionID.1"};
// Without its version ending the ProgID is VexalGeometry.SelectionSet2: the 2 stays, since only
// the final .1 is dropped.
inline constexpr ClassInfo SelectionSet2{u"CSelectionSet2",
    Guid(u"{4509D937-EA0F-4370-BD5C-881CAB7532E7}"), u"VexalGeometry.SelectionSet2.1"};
inline constexpr ClassInfo Shape2D{u"CShape2D",
    Guid(u"{D463872A-DD06-44E7-AC20-81B44F3D25EC}"), u"VexalGeometry.Shape2D.1"};
inline constexpr ClassInfo Shape2DControl{u"CShape2DControl",
    Guid(u"{9CF046DC-79B6-4703-BA83-64E12A4F7125}"), u"VexalGeometry.Shape2DControl.1"};
inline constexpr ClassInfo Shape2DView{u"CShape2DView",
    Guid(u"{34C95155-4FCA-409B-87A4-600D81CF903D}"), u"VexalGeometry.Shape2DView.1"};
inline constexpr ClassInfo StampResourceManager{u"CStampResourceManager",
    Guid(u"{170B6320-F358-4405-A3BD-8445C329E384}"), u"VexalGeometry.StampResourceManager.1"};
// A class apart from Length2D, with its own id, so a file that names one does not load as the
// other.
inline constexpr ClassInfo SumLength2D{u"CSumLength2D",
    Guid(u"{505BED97-EE51-4796-83BF-FFC5B6F47AF5}"), u"VexalGeometry.SumLength2D.1"};
inline constexpr ClassInfo SumLength2DView{u"CSumLength2DView",
    Guid(u"{8238C9C4-4BBA-4993-B3C7-7416898EF84A}"), u"VexalGeometry.SumLength2DView.1"};
inline constexpr ClassInfo Tag{u"CTag",
    Guid(u"{CC4E0475-B9F7-4372-8D53-AB161C6AA8D8}"), u"VexalGeometry.Tag.1"};
inline constexpr ClassInfo TagControl{u"CTagControl",
    Guid(u"{FDC8BC29-6E02-4A29-A097-A5FADDC51983}"), u"VexalGeometry.TagControl.1"};
inline constexpr ClassInfo TagView{u"CTagView",
    Guid(u"{786BC1EC-F1CD-4F9C-9310-C8D17E13ED43}"), u"VexalGeometry.TagView.1"};
inline constexpr ClassInfo Text2D{u"CText2D",
    Guid(u"{6B8E5DE4-888D-49F6-9329-85DEB1054719}"), u"VexalGeometry.Text2D.1"};
// The one ProgID here that starts with Text; the model and view of the same kind are under
// VexalGeometry.
inline constexpr ClassInfo Text2DControl{u"CText2DControl",
    Guid(u"{B0E6F239-B89E-422E-AA8F-FBD56FBBDD69}"), u"Text.Text2DControl.1"};
inline constexpr ClassInfo Text2DView{u"CText2DView",
    Guid(u"{1E216434-4203-4304-A85D-741D10ADDE01}"), u"VexalGeometry.Text2DView.1"};
// Takes the shared markup id and a non-empty page from Cmd_Params, and adds its field, value and
// readout flag under ids 100 to 102.
inline constexpr ClassInfo UpdateMetaDataCmd{u"CUpdateMetaDataCmd",
    Guid(u"{F64F4AEB-7EAA-495D-A221-A716EA6D7968}"), u"VexalGeometry.UpdateMetaDataCmd.1"};
inline constexpr ClassInfo ViewMarkupHelper{u"ViewMarkupHelper",
    Guid(u"{6FB0C08A-6C92-4CAB-9E55-EEA22BEF8434}"), u"VexalGeometry.ViewMarkupHelper.1"};
// A separate class from ViewMarkupHelper, whose name it extends by Cmd. The two ids are unrelated,
// so neither can stand in for the other.
inline constexpr ClassInfo ViewMarkupHelperCmd{u"ViewMarkupHelperCmd",
    Guid(u"{849F5D5D-DFE7-4E00-BB51-4F1EF4EDDBF1}"), u"VexalGeometry.ViewMarkupHelperCmd.1"};
// clang-format on

} // namespace vexal::classes
