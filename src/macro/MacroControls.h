/*
 * Holds the strings that tie the panel's code to its layout, menu and skin, first one by one and
 * then gathered in arrays. The panel passes a control name to its lookup on every use, and a name
 * that finds nothing gives null, which the panel skips without a message. A misspelt or renamed
 * entry therefore shows up as a control that does not react, not as an error. Being inline, the
 * constants can be included in several source files and still be one object each.
 */
#pragma once
// The names of the macro panel's layout: the panel finds its controls by them, the main window routes the
// clicks by them, and the tests check the layout against them.
namespace MacroPanelNames {
inline constexpr wchar_t LayoutFile[] = L"XML\\CustomControlXML\\MacroControl.xml";
// GetClass returns this and GetInterface compares with it, so both keep giving the same answer
// when it changes.
inline constexpr wchar_t Class[] = L"MacroControl";
// This is Class with C in front and UI behind; keep the two in step.
inline constexpr wchar_t FactoryClass[] = L"CMacroControlUI";  // the control factory's name
inline constexpr wchar_t Instance[] = L"MacroControlItem";     // on the keyboard and mouse pages
inline constexpr wchar_t ActionMenuFile[] = L"XML\\Menus\\macro_action_menu.xml";

// This and ActionList must name list controls, since NamedList gives null for other kinds.
inline constexpr wchar_t NameList[] = L"macro_name_list";
inline constexpr wchar_t ActionList[] = L"macro_action_list";
inline constexpr wchar_t RenameEdit[] = L"macro_edit_macroname";
// EnableMacroControls leaves this and ImportButton alone, unlike the delete, rename and export
// buttons.
inline constexpr wchar_t AddButton[] = L"macro_btn_name_add";
inline constexpr wchar_t DeleteButton[] = L"macro_btn_name_sub";
inline constexpr wchar_t RenameButton[] = L"macro_btn_name_edit";
inline constexpr wchar_t ImportButton[] = L"macro_btn_import";
inline constexpr wchar_t ExportButton[] = L"macro_btn_export";
// EnableMacroControls switches this and MoveLayout both ways; ShowMacroEditable can only switch
// them off.
inline constexpr wchar_t ActionLayout[] = L"macro_action_layout";
inline constexpr wchar_t MoveLayout[] = L"mouse_move_layout";
inline constexpr wchar_t MoveLeftEdit[] = L"mouse_x_left_edit";
inline constexpr wchar_t MoveRightEdit[] = L"mouse_x_right_edit";
inline constexpr wchar_t MoveUpEdit[] = L"mouse_y_up_edit";
inline constexpr wchar_t MoveDownEdit[] = L"mouse_y_down_edit";
inline constexpr wchar_t NameTab[] = L"macro_name_tab";
inline constexpr wchar_t ActionEditTab[] = L"macro_tab_macroaction_edit";
inline constexpr wchar_t DelayEditTab[] = L"macro_tab_macrodelay_edit";
// Two states meet on this button: EnableEditing shows or hides it, while ShowMacroEditable enables
// or disables it together with save and cancel.
inline constexpr wchar_t RecordButton[] = L"macro_btn_starredio";
inline constexpr wchar_t StopButton[] = L"macro_btn_stopredio";
// Must be an option control, or IsFixedDelayChecked reports false.
inline constexpr wchar_t FixedDelayCheck[] = L"macro_check_time";
// ReadFixedDelay may replace what was typed here with the number it read from it.
inline constexpr wchar_t FixedDelayEdit[] = L"macro_fixed_time_edit";
inline constexpr wchar_t SaveButton[] = L"macro_btn_save";
inline constexpr wchar_t CancelButton[] = L"macro_btn_cancel";
inline constexpr wchar_t UpButton[] = L"macro_btn_up";
inline constexpr wchar_t DownButton[] = L"macro_btn_down";
inline constexpr wchar_t TopButton[] = L"macro_btn_uptop";
inline constexpr wchar_t BottomButton[] = L"macro_btn_downbottom";
inline constexpr wchar_t DeleteActionButton[] = L"macro_btn_delete";
inline constexpr wchar_t ClearButton[] = L"macro_btn_deleteall";
inline constexpr wchar_t InsertMoveLeftButton[] = L"macro_inset_moveleftkey_btn";
inline constexpr wchar_t InsertMoveRightButton[] = L"macro_inset_moverightkey_btn";
inline constexpr wchar_t InsertMoveUpButton[] = L"macro_inset_moveupkey_btn";
inline constexpr wchar_t InsertMoveDownButton[] = L"macro_inset_movedownkey_btn";

// An action row and its delay edit, built by the panel.
inline constexpr wchar_t ActionRow[] = L"macro_action";
// Rows do not exist in the layout file, so neither this name nor ActionRow belongs in
// LayoutControls.
inline constexpr wchar_t DelayEdit[] = L"macro_delay";

// The skin's styles of the action rows.
inline constexpr wchar_t KeyboardStyle[] = L"macro_label_keyboard_style";
inline constexpr wchar_t MouseStyle[] = L"macro_label_mouse_style";
inline constexpr wchar_t DownStyle[] = L"macro_label_down_style";
inline constexpr wchar_t UpStyle[] = L"macro_label_up_style";
inline constexpr wchar_t TextStyle[] = L"macro_label_text_style";

// Every named control of the layout, for the layout's own test.
inline constexpr const wchar_t* LayoutControls[] = {
    NameList,
    ActionList,
    RenameEdit,
    AddButton,
    DeleteButton,
    RenameButton,
    ImportButton,
    ExportButton,
    ActionLayout,
    MoveLayout,
    MoveLeftEdit,
    MoveRightEdit,
    MoveUpEdit,
    MoveDownEdit,
    NameTab,
    ActionEditTab,
    DelayEditTab,
    RecordButton,
    StopButton,
    FixedDelayCheck,
    FixedDelayEdit,
    SaveButton,
    CancelButton,
    UpButton,
    DownButton,
    TopButton,
    BottomButton,
    DeleteActionButton,
    ClearButton,
    InsertMoveLeftButton,
    InsertMoveRightButton,
    InsertMoveUpButton,
    InsertMoveDownButton,
};
// A style added above has to be added here as well, or code that walks this array misses it. The
// same holds for a new control name and LayoutControls.
inline constexpr const wchar_t* RowStyles[] = {KeyboardStyle, MouseStyle, DownStyle, UpStyle, TextStyle};

// The items of the action menu, in the menu's order.
inline constexpr const wchar_t* ActionMenuItems[] = {
    L"redio_previous_record_time",
    L"redio_previous_constant_time",
    L"redio_previous_ignore_time",
    L"redio_later_record_time",
    L"redio_later_constant_time",
    L"redio_later_ignore_time",
    L"macro_action_edit",
    L"left_down",
    L"left_up",
    L"left_click",
    L"right_down",
    L"right_up",
    L"right_click",
    L"middle_down",
    L"middle_up",
    L"middle_click",
    L"forward_down",
    L"forward_up",
    L"forward_click",
    L"back_down",
    L"back_up",
    L"back_click",
};
}  // namespace MacroPanelNames
