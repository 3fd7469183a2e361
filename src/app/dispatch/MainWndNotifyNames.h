/*
 * Holds the strings and limits by which the main window's dispatch recognises a notification and
 * the control that sent it. The routing tables pair these names with CMainWnd handlers: a full
 * name is looked up as it stands, while a numbered name is first split into a prefix and a number
 * that the handler receives. Macro panel names are taken from MacroPanelNames rather than spelled
 * again, and two arrays collect the combos and edits that share the key assignment handler. The
 * handlers also use some constants directly, to find a partner control, set a label or clamp a DPI
 * value. The strings must match the layout's names letter for letter, unusual spellings included,
 * or the control is no longer routed.
 */
#pragma once
// The notification types and control names the main window's dispatch routes on, written once for the
// dispatch and its tests. Prefixes end in "_" and are followed by a number in the layout's names.

#include "macro/MacroControls.h"

namespace NotifyNames {

// Notification types (compared exactly).
inline constexpr wchar_t TypeWindowInit[] = L"windowinit";
inline constexpr wchar_t TypeWindowSize[] = L"windowsize";
inline constexpr wchar_t TypeColorChanged[] = L"colorchanged";
inline constexpr wchar_t TypeClick[] = L"click";
inline constexpr wchar_t TypeMouseLeave[] = L"msleave";
inline constexpr wchar_t TypeMouseEnter[] = L"msenter";
inline constexpr wchar_t TypeSelectChanged[] = L"selectchanged";
inline constexpr wchar_t TypeValueChanged[] = L"valuechanged";
// DuiLib sends this while a slider is being dragged, and "valuechanged" when its value has been
// set. The two types have tables of their own, so a slider can preview during the drag and apply
// at the end.
inline constexpr wchar_t TypeMoveValueChanged[] = L"movevaluechanged";
inline constexpr wchar_t TypeItemSelect[] = L"itemselect";
inline constexpr wchar_t TypeItemClick[] = L"itemclick";
inline constexpr wchar_t TypeTextChanged[] = L"textchanged";
inline constexpr wchar_t TypeWpRemove[] = L"click_wpremove";
inline constexpr wchar_t TypeWpAdd[] = L"click_wpadd";
inline constexpr wchar_t TypeWpEdit[] = L"click_wpedit";
inline constexpr wchar_t TypeWpSelect[] = L"click_wpselect";
// Edit boxes are read when they lose focus, not on each keystroke. Clamping during typing would
// turn the "6" of a "650" into 200 before the rest could be entered.
inline constexpr wchar_t TypeKillFocus[] = L"killfocus";
inline constexpr wchar_t TypeReturn[] = L"return";
inline constexpr wchar_t TypeSelectEnd[] = L"click_select_end";
inline constexpr wchar_t TypeSetFocus[] = L"setfocus";
inline constexpr wchar_t TypeItemActivate[] = L"itemactivate";
inline constexpr wchar_t TypeTimer[] = L"timer";

// The virtual window whose clicks, selections and item clicks end in its own empty handler.
inline constexpr wchar_t MainPage[] = L"mainpage";

// Title bar and the no-device panel.
inline constexpr wchar_t SkinBtn[] = L"skinbtn";
inline constexpr wchar_t SetBtn[] = L"setbtn";
inline constexpr wchar_t NoDeviceOkBtn[] = L"nodevice_ok_btn";
// A click flips the host light control flag and then rewrites this control's text to match, so the
// label shows the state after the click.
inline constexpr wchar_t LightControlStatus[] = L"control_light_status";
// The window buttons are DialogNames' (closebtn, maxbtn, restorebtn, minbtn); the device list's previous
// and next buttons are MainWndNames', the entry's option DeviceOptionNames::SelectOption.
// The texts of "control_light_status": the program drives the device lights, or leaves them alone.
inline constexpr wchar_t LightControlOnText[] = L"控制灯光";
// Shown once the flag has gone from 1 to 0; the other text is shown for 1.
inline constexpr wchar_t LightControlOffText[] = L"不控制灯光";

// Indexed click rows.
inline constexpr wchar_t KeyPrefix[] = L"key_";
// The number after the prefix is handed to the handler, so "color_option_3" calls
// OnLightPresetColor(3).
inline constexpr wchar_t ColorOptionPrefix[] = L"color_option_";
// The number goes through OnControlPanelLink to StartControlPanelThread unchanged, so renumbering
// these controls in the layout changes which link opens.
inline constexpr wchar_t WindowDeviceSetPrefix[] = L"windowdeviceset_";

// Full-name click rows.
inline constexpr wchar_t DefaultBtn[] = L"default_btn";
inline constexpr wchar_t ResetRepeatBtn[] = L"reset_repeat_btn";
inline constexpr wchar_t DeviceAddBtn[] = L"device_add_btn";
inline constexpr wchar_t DeviceSubBtn[] = L"device_sub_btn";
inline constexpr wchar_t DeviceExportBtn[] = L"device_export_btn";
inline constexpr wchar_t DeviceImportBtn[] = L"device_import_btn";
inline constexpr wchar_t DeviceCopyBtn[] = L"device_copy_btn";
inline constexpr wchar_t DeviceResetBtn[] = L"device_reset_btn";
inline constexpr wchar_t ProfileEditSaveBtn[] = L"device_profile_edit_save_btn";
// Begins with the same letters as the "key_" prefix but is a full name: its tail is not a number.
// Even "key_butt_5" would split into "key_butt_" and 5, which is not the "key_" row.
inline constexpr wchar_t KeySaveBtn[] = L"key_butt_keysave";
inline constexpr wchar_t KeyDefaultBtn[] = L"key_butt_keydefalut";
inline constexpr wchar_t KeyCancelBtn[] = L"key_butt_keycancel";
// Runs WriteKeysToDevice, whereas "key_butt_keysave" runs ApplyKeyAssignment, so the two save
// buttons must not be swapped.
inline constexpr wchar_t KeyProSaveBtn[] = L"key_butt_prosave";
// The macro names are pointers to the MacroPanelNames strings, not arrays, so sizeof gives the
// size of a pointer and not the length of the text. A rename belongs in MacroPanelNames, from
// where it reaches the routing too.
inline constexpr const wchar_t* MacroRecordStartBtn = MacroPanelNames::RecordButton;
inline constexpr const wchar_t* MacroRecordStopBtn = MacroPanelNames::StopButton;
inline constexpr const wchar_t* MacroNameAddBtn = MacroPanelNames::AddButton;
inline constexpr const wchar_t* MacroNameSubBtn = MacroPanelNames::DeleteButton;
inline constexpr const wchar_t* MacroNameEditBtn = MacroPanelNames::RenameButton;
inline constexpr const wchar_t* MacroSaveBtn = MacroPanelNames::SaveButton;
inline constexpr const wchar_t* MacroCancelBtn = MacroPanelNames::CancelButton;
inline constexpr const wchar_t* MacroExportBtn = MacroPanelNames::ExportButton;
inline constexpr const wchar_t* MacroImportBtn = MacroPanelNames::ImportButton;
inline constexpr const wchar_t* MacroUpBtn = MacroPanelNames::UpButton;
inline constexpr const wchar_t* MacroDownBtn = MacroPanelNames::DownButton;
inline constexpr const wchar_t* MacroUpTopBtn = MacroPanelNames::TopButton;
inline constexpr const wchar_t* MacroDownBottomBtn = MacroPanelNames::BottomButton;
inline constexpr const wchar_t* MacroDeleteBtn = MacroPanelNames::DeleteActionButton;
inline constexpr const wchar_t* MacroDeleteAllBtn = MacroPanelNames::ClearButton;
inline constexpr wchar_t ShootSaveBtn[] = L"shootdate_save_btn";
inline constexpr wchar_t ShootResetBtn[] = L"shootdate_reset_btn";
inline constexpr wchar_t ShootImportBtn[] = L"shootdate_import_btn";
inline constexpr wchar_t ShootExportBtn[] = L"shootdate_export_btn";
// Both step buttons run OnShootBulletStep; the row's fixed number tells them apart, 0 for this one
// and 1 for the next button.
inline constexpr wchar_t BulletPrevBtn[] = L"bullet_selected_prev";
inline constexpr wchar_t BulletNextBtn[] = L"bullet_selected_next";
// Shares OnCustomLightColorButton with the off color button, which passes 0 where this one passes
// 1.
inline constexpr wchar_t CustomBrightColorBtn[] = L"custom_bright_color_btn";
inline constexpr wchar_t CustomOffColorBtn[] = L"custom_off_color_btn";
inline constexpr wchar_t LightSameModeBtn[] = L"deng_same_mode";
inline constexpr wchar_t EqSaveBtn[] = L"hs_EQ_btn_save";
inline constexpr wchar_t EqDeleteBtn[] = L"hs_EQ_btn_delete";
inline constexpr wchar_t ProfileMenuToggleBtn[] = L"profile_fun_spread_btn";     // exact
// The four move buttons are matched with case, unlike the other macro buttons. Left and right
// share one handler and up and down another, with 1 for left or up and 0 for right or down.
inline constexpr const wchar_t* MacroMoveLeftBtn = MacroPanelNames::InsertMoveLeftButton;
inline constexpr const wchar_t* MacroMoveRightBtn = MacroPanelNames::InsertMoveRightButton;
inline constexpr const wchar_t* MacroMoveUpBtn = MacroPanelNames::InsertMoveUpButton;
inline constexpr const wchar_t* MacroMoveDownBtn = MacroPanelNames::InsertMoveDownButton;

// Indexed selection rows.
inline constexpr wchar_t DpiEnableCheckPrefix[] = L"DPI_enable_check_";
// One prefix serves two device kinds: its row runs the mouse handler and then the keyboard handler
// with the same number.
inline constexpr wchar_t PollingRateOptionPrefix[] = L"polling_rate_option_";
inline constexpr wchar_t RepeatDelayCheckPrefix[] = L"repeat_delay_check_";
inline constexpr wchar_t MouseSettingOptionPrefix[] = L"mouse_device_seting_option_";
inline constexpr wchar_t ShootGunOptionPrefix[] = L"shoot_gun_op_";
inline constexpr wchar_t BulletOptionPrefix[] = L"bullet_op_";
inline constexpr wchar_t MagicOptionPrefix[] = L"magic_option_";
// Digits at the start of a name do no harm, since only the part after the last "_" is read as the
// number: "9170_eq_option_2" gives 2.
inline constexpr wchar_t EqOptionPrefix[] = L"9170_eq_option_";
inline constexpr wchar_t KeyComboCheckPrefix[] = L"key_ComBox_check_";
inline constexpr wchar_t DpiModelPrefix[] = L"DPI_model_";

// Full-name selection rows.
inline constexpr wchar_t PointerPrecisionCheck[] = L"pointer_precision_check";
inline constexpr wchar_t ScrollsPageCheck[] = L"scrolls_page_check";
inline constexpr wchar_t WinLockFlagOption[] = L"winlockflag_option";
inline constexpr wchar_t WFlagOption[] = L"wflag_option";
// The leading digit is not an index; the tail "option" is no number, so this is looked up as a
// full name.
inline constexpr wchar_t Key6FlagOption[] = L"6flag_option";
// The eight tab names run OnOperationTab with the fixed numbers 1 to 8, in the order in which they
// stand here.
inline constexpr wchar_t LightTab[] = L"deng_Op_tab";
inline constexpr wchar_t KeyTab[] = L"key_Op_tab";
inline constexpr wchar_t MacroTab[] = L"macro_Op_tab";
inline constexpr wchar_t SystemTab[] = L"system_Op_tab";
inline constexpr wchar_t CursorTab[] = L"cursor_Op_tab";
inline constexpr wchar_t VoiceTab[] = L"9170_voice_Op_tab";
inline constexpr wchar_t MagicTab[] = L"magic_Op_tab";
inline constexpr wchar_t Virtual71Tab[] = L"Virtual7.1_Op_tab";
// Left and right share OnLightDirectionCheck, with 1 for left and 0 for right.
inline constexpr wchar_t LightLeftCheck[] = L"deng_FXL_check";
inline constexpr wchar_t LightRightCheck[] = L"deng_FXR_check";
inline constexpr wchar_t LightMultiColorCheck[] = L"deng_7color_check";
inline constexpr wchar_t BulletXCheck[] = L"bullet_x_check";
inline constexpr wchar_t BulletYCheck[] = L"bullet_y_check";
inline constexpr wchar_t MagicEnableOption[] = L"magic_enable_option";
inline constexpr wchar_t MicInOption[] = L"9170_MicIn_option";
inline constexpr wchar_t MicMonitorOption[] = L"9170_MicMoniter_option";

// Sliders.
inline constexpr wchar_t DpiSliderPrefix[] = L"DPI_slider_";
inline constexpr wchar_t EqBandSliderPrefix[] = L"9170_eq_hz_slider_";
// Paired by number with "nimra_DPI_edit_": dragging slider 2 writes its value into edit 2, and
// leaving edit 2 sets slider 2. Both controls of a pair therefore need the same number in the
// layout.
inline constexpr wchar_t NimraDpiSliderPrefix[] = L"nimra_DPI_slider_";
inline constexpr wchar_t PointerSpeedSlider[] = L"pointer_speed_slider";
inline constexpr wchar_t ScrollSpeedSlider[] = L"scroll_speed_slider";
inline constexpr wchar_t DoubleClickSlider[] = L"double_click_slider";
inline constexpr wchar_t RepeatRateSlider[] = L"repeat_rate_slider";
inline constexpr wchar_t LightBrightnessSlider[] = L"deng_light_slider";
inline constexpr wchar_t LightSpeedSlider[] = L"deng_speed_slider";
inline constexpr wchar_t MicInSlider[] = L"9170_MicIn_slider";
inline constexpr wchar_t MicMonitorSlider[] = L"9170_MicMoniter_slider";

// Combo boxes and lists.
inline constexpr wchar_t ProfileCombo[] = L"device_profile_combo";
inline constexpr wchar_t LightModeCombo[] = L"light_combo_modeSelect";
inline constexpr wchar_t CustomLightModeCombo[] = L"light_combo_custommodeSelect";
inline constexpr wchar_t KeyFunctionCombo[] = L"keyset_function_combo";
// Listed among the key assignment combos as well, like "keyset_function_combo", so a pick has a
// row of its own in one table and an ApplyKeyAssignment row in another.
inline constexpr wchar_t MacroPlayModeCombo[] = L"keyset_macro_over_combo";
inline constexpr const wchar_t* MacroNameList = MacroPanelNames::NameList;
inline constexpr wchar_t CustomEqCombo[] = L"custom_eq_name_combo";
inline constexpr wchar_t ZZCCModeCombo[] = L"light_combo_ZZCCmodeSelect";
// The combos whose pick is a key assignment.
inline constexpr const wchar_t* KeyAssignmentCombos[] = {
    L"keyset_function_combo",   L"keyset_mousekey_combo", L"keyset_mouseswing_combo",
    L"keyset_mousewheel_combo", L"keyset_mousedpi_combo", L"keyset_media_combo",
    L"keyset_system_combo",     L"keyset_macro_combo",    L"keyset_macro_over_combo",
    L"keyset_gunkey_combo",     L"keyset_combokey_combo"};

// Edit boxes.
inline constexpr wchar_t NimraDpiEditPrefix[] = L"nimra_DPI_edit_";
// Prefixes are compared whole, so "nimra_DPI_edit_2" does not fall into this row although it
// contains this text.
inline constexpr wchar_t DpiEditPrefix[] = L"DPI_edit_";
inline constexpr wchar_t LightRedEdit[] = L"deng_edit_R";
inline constexpr wchar_t LightGreenEdit[] = L"deng_edit_G";
inline constexpr wchar_t LightBlueEdit[] = L"deng_edit_B";
// Losing focus here runs OnKeyCaptureFocus(0), which sends the window the key hook switch message
// with 0.
inline constexpr wchar_t KeyCaptureEdit[] = L"keyset_keyboard_text_edit";
// The X, Y and delay edits share OnShootBulletEdited, which gets neither the sender nor a number
// and so is not told which of them changed.
inline constexpr wchar_t BulletXEdit[] = L"bullet_x_eidt";
inline constexpr wchar_t BulletYEdit[] = L"bullet_y_eidt";
inline constexpr wchar_t BulletDelayEdit[] = L"bullet_delay_eidt";
// Leaving this edit saves the current macro, with no button press needed.
inline constexpr const wchar_t* MacroDelayEdit = MacroPanelNames::DelayEdit;
// The edits whose new value is a key assignment.
inline constexpr const wchar_t* KeyAssignmentEdits[] = {
    L"keyset_mouseswing_num_edit",     L"keyset_mouseswing_delay_edit", L"keyset_mouseswing_speed_edit",
    L"keyset_mousewheel_num_edit",     L"keyset_mousewheel_delay_edit", L"keyset_mousewheel_speed_edit",
    L"keyset_mousefire_interval_edit", L"keyset_mousefire_num_edit",    L"keyset_macro_cycle_edit"};
// What "nimra_DPI_edit_" accepts.
inline constexpr int NimraDpiMin = 200;
// Both limits are themselves accepted. On leaving the edit, 7000 becomes 6500, and an empty text
// counts as 0 and becomes 200; the corrected number is written back to the edit and to its slider.
inline constexpr int NimraDpiMax = 6500;

// Lists, palettes, windows and pictures.
inline constexpr const wchar_t* MacroActionRow = MacroPanelNames::ActionRow;
// Names the layout that ShowMacroActionMenu loads, not a control to be matched.
inline constexpr const wchar_t* MacroActionMenu = MacroPanelNames::ActionMenuFile;
inline constexpr wchar_t LightPalette[] = L"deng_Color_Pallet";
inline constexpr wchar_t Root[] = L"root";
inline constexpr wchar_t KeyboardKeyLightPanel[] = L"device_key_light";
inline constexpr wchar_t MouseKeyLightPanel[] = L"mouse_device_key_light";
// "light_combo_modeSelect" begins with the same letters but does not split as a numbered name,
// because its tail is not digits.
inline constexpr wchar_t LightButtonPrefix[] = L"light_";

// Menu items of "menu.xml" and the macro action menu.
inline constexpr wchar_t MenuPreviousRecordTime[] = L"redio_previous_record_time";
// The "previous" and "later" items differ in the hook mode of the recording they start, and the
// three items of each group in its delay mode.
inline constexpr wchar_t MenuPreviousConstantTime[] = L"redio_previous_constant_time";
inline constexpr wchar_t MenuPreviousIgnoreTime[] = L"redio_previous_ignore_time";
inline constexpr wchar_t MenuLaterRecordTime[] = L"redio_later_record_time";
inline constexpr wchar_t MenuLaterConstantTime[] = L"redio_later_constant_time";
inline constexpr wchar_t MenuLaterIgnoreTime[] = L"redio_later_ignore_time";
inline constexpr wchar_t MenuLeftDown[] = L"left_down";
inline constexpr wchar_t MenuLeftUp[] = L"left_up";
// A click item inserts the down action, then the up action, and saves once after both.
inline constexpr wchar_t MenuLeftClick[] = L"left_click";
inline constexpr wchar_t MenuMiddleDown[] = L"middle_down";
inline constexpr wchar_t MenuMiddleUp[] = L"middle_up";
inline constexpr wchar_t MenuMiddleClick[] = L"middle_click";
inline constexpr wchar_t MenuRightDown[] = L"right_down";
inline constexpr wchar_t MenuRightUp[] = L"right_up";
inline constexpr wchar_t MenuRightClick[] = L"right_click";
inline constexpr wchar_t MenuForwardDown[] = L"forward_down";
inline constexpr wchar_t MenuForwardUp[] = L"forward_up";
inline constexpr wchar_t MenuForwardClick[] = L"forward_click";
inline constexpr wchar_t MenuBackDown[] = L"back_down";
inline constexpr wchar_t MenuBackUp[] = L"back_up";
inline constexpr wchar_t MenuBackClick[] = L"back_click";
inline constexpr wchar_t MenuAbout[] = L"about_menu";
inline constexpr wchar_t MenuSettings[] = L"setwnd_menu";
// Starts a recording too, with delays ignored and a hook mode of its own, so it stands in the
// recording rows and not among the menu commands.
inline constexpr wchar_t MenuMacroActionEdit[] = L"macro_action_edit";

}  // namespace NotifyNames
