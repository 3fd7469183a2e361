// The dispatch's tables. A row names its handlers once, so the routing and its trace cannot disagree.
#include "app/dispatch/MainWndNotifyRows.h"

#include "app/discovery/DeviceOptionNames.h"
#include "app/window/MainWnd.h"
#include "app/window/MainWndNames.h"
#include "app/dispatch/MainWndNotifyNames.h"
#include "base/NameHelpers.h"
#include "macro/MacroControlUI.h"

using namespace NotifyNames;

// The empty wide literal joins with the stringized handler name, which makes the whole text wide.
// Name and pointer come from one token, so the reported name follows a rename of the handler.
#define PLAIN(h) \
    NotifyAction { L"" #h, &CMainWnd::h }
// The fixed number is left at its default kFromName, which tells the dispatch to pass the number
// split from the control's name.
#define INDEXED(h) \
    NotifyAction { L"" #h, nullptr, &CMainWnd::h }
// Here n takes the place of the number from the name. It must not be -1, since that value is
// kFromName.
#define FIXED(h, n) \
    NotifyAction { L"" #h, nullptr, &CMainWnd::h, n }
// The values are given by position, so these macros depend on the order of NotifyAction's fields;
// moving a field means changing all the macros that reach past it.
#define SENDER(h) \
    NotifyAction { L"" #h, nullptr, nullptr, NotifyAction::kFromName, &CMainWnd::h }

namespace {

// The largest nine-digit number, 999999999, is below the int limit of 2147483647, while ten digits
// can go past it.
constexpr int kMaxIndexDigits = 9;  // keeps the number within int

// The row count is deduced from the array, so adding or removing a row needs no second edit. The
// table keeps a pointer to the rows, which is why they must have static storage.
template <std::size_t N>
constexpr NotifyTable Table(const NotifyRow (&rows)[N]) {
    return NotifyTable{rows, N};
}

// Rows here match the prefix including its final "_": "key_12" is split into "key_" and 12 and
// runs OnDeviceKeyClick(12).
const NotifyRow kClickIndexed[] = {
    {KeyPrefix, false, {INDEXED(OnDeviceKeyClick)}},
    {ColorOptionPrefix, false, {INDEXED(OnLightPresetColor)}},
    {WindowDeviceSetPrefix, false, {INDEXED(OnControlPanelLink)}},
};

// Rows marked true are matched with case, the others without. In the macro move rows the insert
// stands before SaveCurrentMacro, because actions run in order and the save has to include the new
// action.
const NotifyRow kClickNames[] = {
    {DefaultBtn, false, {PLAIN(OnRestoreDefaults)}},
    {ResetRepeatBtn, false, {PLAIN(OnResetRepeatTestBox)}},
    {DeviceAddBtn, false, {PLAIN(OnProfileNew)}},
    {DeviceSubBtn, false, {PLAIN(OnProfileDelete)}},
    {DeviceExportBtn, false, {PLAIN(OnProfileExport)}},
    {DeviceImportBtn, false, {PLAIN(OnProfileImport)}},
    {DeviceCopyBtn, false, {PLAIN(OnProfileCopy)}},
    {DeviceResetBtn, false, {PLAIN(OnProfileReset)}},
    {ProfileEditSaveBtn, false, {PLAIN(OnProfileRename)}},
    {KeySaveBtn, false, {PLAIN(ApplyKeyAssignment)}},
    {KeyDefaultBtn, false, {PLAIN(OnKeyDefault)}},
    {KeyCancelBtn, false, {PLAIN(OnKeyCancel)}},
    {KeyProSaveBtn, false, {PLAIN(WriteKeysToDevice)}},
    {MacroRecordStartBtn, false, {PLAIN(OnMacroRecordStart)}},
    {MacroRecordStopBtn, false, {PLAIN(StopMacroRecording)}},
    {MacroNameAddBtn, false, {PLAIN(OnMacroAdd)}},
    {MacroNameSubBtn, false, {PLAIN(OnMacroDelete)}},
    {MacroNameEditBtn, false, {PLAIN(OnMacroRename)}},
    {MacroSaveBtn, false, {PLAIN(SaveCurrentMacro)}},
    {MacroCancelBtn, false, {PLAIN(OnMacroCancel)}},
    {MacroExportBtn, false, {PLAIN(OnMacroExport)}},
    {MacroImportBtn, false, {PLAIN(OnMacroImport)}},
    {MacroUpBtn, false, {PLAIN(OnMacroActionUp)}},
    {MacroDownBtn, false, {PLAIN(OnMacroActionDown)}},
    {MacroUpTopBtn, false, {PLAIN(OnMacroActionToTop)}},
    {MacroDownBottomBtn, false, {PLAIN(OnMacroActionToBottom)}},
    {MacroDeleteBtn, false, {PLAIN(OnMacroActionDelete)}},
    {MacroDeleteAllBtn, false, {PLAIN(OnMacroActionsClear)}},
    {ShootSaveBtn, false, {PLAIN(OnShootSave)}},
    {ShootResetBtn, false, {PLAIN(OnShootReset)}},
    {ShootImportBtn, false, {PLAIN(OnShootImport)}},
    {ShootExportBtn, false, {PLAIN(OnShootExport)}},
    {BulletPrevBtn, false, {FIXED(OnShootBulletStep, 0)}},
    {BulletNextBtn, false, {FIXED(OnShootBulletStep, 1)}},
    {CustomBrightColorBtn, false, {FIXED(OnCustomLightColorButton, 1)}},
    {CustomOffColorBtn, false, {FIXED(OnCustomLightColorButton, 0)}},
    {LightSameModeBtn, false, {PLAIN(OnLightSyncAll)}},
    {EqSaveBtn, false, {PLAIN(OnCustomEqSave)}},
    {EqDeleteBtn, false, {PLAIN(OnCustomEqDelete)}},
    {ProfileMenuToggleBtn, true, {PLAIN(OnProfileMenuToggle)}},
    {MacroMoveLeftBtn, true, {FIXED(OnMacroInsertMoveX, 1), PLAIN(SaveCurrentMacro)}},
    {MacroMoveRightBtn, true, {FIXED(OnMacroInsertMoveX, 0), PLAIN(SaveCurrentMacro)}},
    {MacroMoveUpBtn, true, {FIXED(OnMacroInsertMoveY, 1), PLAIN(SaveCurrentMacro)}},
    {MacroMoveDownBtn, true, {FIXED(OnMacroInsertMoveY, 0), PLAIN(SaveCurrentMacro)}},
    {MainWndNames::PreviousDevice, false, {PLAIN(SelectPreviousDevice)}},
    {MainWndNames::NextDevice, false, {PLAIN(SelectNextDevice)}},
};

// The polling rate is the mouse's or the keyboard's: each handler acts only on its own kind.
const NotifyRow kSelectIndexed[] = {
    {DpiEnableCheckPrefix, false, {INDEXED(OnDpiEnableCheckChanged)}},
    {PollingRateOptionPrefix, false, {INDEXED(OnPollingRateOption), INDEXED(OnKeyboardPollingRateOption)}},
    {RepeatDelayCheckPrefix, false, {INDEXED(OnRepeatDelayOption)}},
    {MouseSettingOptionPrefix, false, {INDEXED(OnMouseSettingOption)}},
    {ShootGunOptionPrefix, false, {INDEXED(OnShootGunOption)}},
    {BulletOptionPrefix, false, {INDEXED(OnShootBulletOption)}},
    {MagicOptionPrefix, false, {INDEXED(OnMagicVoiceOption)}},
    {EqOptionPrefix, false, {INDEXED(OnEqPresetOption)}},
    {KeyComboCheckPrefix, false, {INDEXED(OnKeyModifierOption)}},
    {DpiModelPrefix, false, {INDEXED(OnDpiModelOption)}},
};

// The tabs and the direction checks use fixed numbers to share a handler. The device entry's
// option is routed with its sender, because OnDeviceSelectChanged passes the control on and
// ignores the number.
const NotifyRow kSelectNames[] = {
    {PointerPrecisionCheck, false, {PLAIN(OnPointerPrecisionCheck)}},
    {ScrollsPageCheck, false, {PLAIN(OnScrollsPageCheck)}},
    {WinLockFlagOption, false, {PLAIN(OnWinLockFlagOption)}},
    {WFlagOption, false, {PLAIN(OnWFlagOption)}},
    {Key6FlagOption, false, {PLAIN(OnKey6FlagOption)}},
    {DeviceOptionNames::SelectOption, false, {SENDER(OnDeviceSelectChanged)}},
    {LightTab, false, {FIXED(OnOperationTab, 1)}},
    {KeyTab, false, {FIXED(OnOperationTab, 2)}},
    {MacroTab, false, {FIXED(OnOperationTab, 3)}},
    {SystemTab, false, {FIXED(OnOperationTab, 4)}},
    {CursorTab, false, {FIXED(OnOperationTab, 5)}},
    {VoiceTab, false, {FIXED(OnOperationTab, 6)}},
    {MagicTab, false, {FIXED(OnOperationTab, 7)}},
    {Virtual71Tab, false, {FIXED(OnOperationTab, 8)}},
    {LightLeftCheck, false, {FIXED(OnLightDirectionCheck, 1)}},
    {LightRightCheck, false, {FIXED(OnLightDirectionCheck, 0)}},
    {LightMultiColorCheck, false, {PLAIN(OnLightMultiColorCheck)}},
    {BulletXCheck, false, {PLAIN(OnShootXDirectionCheck)}},
    {BulletYCheck, false, {PLAIN(OnShootYDirectionCheck)}},
    {MagicEnableOption, false, {PLAIN(OnMagicVoiceEnable)}},
    {MicInOption, false, {PLAIN(OnMicInOption)}},
    {MicMonitorOption, false, {PLAIN(OnMicMonitorOption)}},
};

// "nimra_DPI_slider_" has no row here; its sliders are handled in the move table.
const NotifyRow kValueIndexed[] = {
    {DpiSliderPrefix, false, {INDEXED(OnDpiSliderChanged)}},
    {EqBandSliderPrefix, false, {INDEXED(OnEqBandChanged)}},
};

const NotifyRow kValueNames[] = {
    {PointerSpeedSlider, false, {PLAIN(OnPointerSpeedChanged)}},
    {ScrollSpeedSlider, false, {PLAIN(OnScrollSpeedChanged)}},
    {DoubleClickSlider, false, {PLAIN(OnDoubleClickChanged)}},
    {RepeatRateSlider, false, {PLAIN(OnRepeatRateChanged)}},
    {LightBrightnessSlider, false, {PLAIN(OnLightBrightnessChanged)}},
    {LightSpeedSlider, false, {PLAIN(OnLightSpeedChanged)}},
    {MicInSlider, false, {PLAIN(OnMicInVolume)}},
    {MicMonitorSlider, false, {PLAIN(OnMicMonitorVolume)}},
};

// The nimra handler takes the sender because it reads the slider's value directly and uses the
// number to find the matching edit. The other DPI slider handler gets the number alone.
const NotifyRow kMoveIndexed[] = {
    {NimraDpiSliderPrefix, false, {SENDER(OnNimraDpiSliderMoving)}},
    {DpiSliderPrefix, false, {INDEXED(OnDpiSliderMoving)}},
};

// A pick in the profile combo does not apply the profile at once: OnProfileComboPick restarts a
// 400 ms timer, so stepping quickly through the list leads to one apply.
const NotifyRow kItemSelectNames[] = {
    {ProfileCombo, false, {PLAIN(OnProfileComboPick)}},
    {LightModeCombo, false, {PLAIN(OnLightModeSelect)}},
    {CustomLightModeCombo, false, {PLAIN(OnCustomLightModeSelect)}},
    {KeyFunctionCombo, false, {PLAIN(OnKeyFunctionSelect)}},
    {MacroPlayModeCombo, false, {PLAIN(OnMacroPlayModeSelect)}},
    {MacroNameList, false, {PLAIN(OnMacroSelect)}},
    {CustomEqCombo, false, {PLAIN(OnCustomEqSelect)}},
    {ZZCCModeCombo, false, {PLAIN(OnZZCCModeSelect)}},
};

// Kept apart from the table above because two combos, at indexes 0 and 8, are in both. A lookup
// stops at the first matching row, so within one table their second row would not be reached.
const NotifyRow kItemSelectKeyAssignment[] = {
    {KeyAssignmentCombos[0], false, {PLAIN(ApplyKeyAssignment)}},
    {KeyAssignmentCombos[1], false, {PLAIN(ApplyKeyAssignment)}},
    {KeyAssignmentCombos[2], false, {PLAIN(ApplyKeyAssignment)}},
    {KeyAssignmentCombos[3], false, {PLAIN(ApplyKeyAssignment)}},
    {KeyAssignmentCombos[4], false, {PLAIN(ApplyKeyAssignment)}},
    {KeyAssignmentCombos[5], false, {PLAIN(ApplyKeyAssignment)}},
    {KeyAssignmentCombos[6], false, {PLAIN(ApplyKeyAssignment)}},
    {KeyAssignmentCombos[7], false, {PLAIN(ApplyKeyAssignment)}},
    {KeyAssignmentCombos[8], false, {PLAIN(ApplyKeyAssignment)}},
    {KeyAssignmentCombos[9], false, {PLAIN(ApplyKeyAssignment)}},
    {KeyAssignmentCombos[10], false, {PLAIN(ApplyKeyAssignment)}},
};
// Adding a twelfth combo name stops the build until a row is added here. The check compares counts
// alone, so a repeated index would still pass it.
static_assert(sizeof(kItemSelectKeyAssignment) / sizeof(kItemSelectKeyAssignment[0]) ==
              sizeof(KeyAssignmentCombos) / sizeof(KeyAssignmentCombos[0]));

// The nimra handler needs the sender to read the typed text and write the clamped number back into
// the same edit.
const NotifyRow kKillFocusIndexed[] = {
    {NimraDpiEditPrefix, false, {SENDER(OnNimraDpiEditKillFocus)}},
    {DpiEditPrefix, false, {INDEXED(OnDpiEditKillFocus)}},
};

// The key capture edit passes 0 for focus lost. The macro delay edit has no handler of its own and
// goes straight to SaveCurrentMacro.
const NotifyRow kKillFocusNames[] = {
    {LightRedEdit, false, {PLAIN(OnLightRedEdited)}},
    {LightGreenEdit, false, {PLAIN(OnLightGreenEdited)}},
    {LightBlueEdit, false, {PLAIN(OnLightBlueEdited)}},
    {KeyCaptureEdit, false, {FIXED(OnKeyCaptureFocus, 0)}},
    {BulletXEdit, false, {PLAIN(OnShootBulletEdited)}},
    {BulletYEdit, false, {PLAIN(OnShootBulletEdited)}},
    {BulletDelayEdit, false, {PLAIN(OnShootBulletEdited)}},
    {MacroDelayEdit, false, {PLAIN(SaveCurrentMacro)}},
};

// The rows take their names by index from KeyAssignmentEdits, so reordering that array changes
// nothing here, as all nine run the same handler.
const NotifyRow kKillFocusKeyAssignment[] = {
    {KeyAssignmentEdits[0], false, {PLAIN(ApplyKeyAssignment)}},
    {KeyAssignmentEdits[1], false, {PLAIN(ApplyKeyAssignment)}},
    {KeyAssignmentEdits[2], false, {PLAIN(ApplyKeyAssignment)}},
    {KeyAssignmentEdits[3], false, {PLAIN(ApplyKeyAssignment)}},
    {KeyAssignmentEdits[4], false, {PLAIN(ApplyKeyAssignment)}},
    {KeyAssignmentEdits[5], false, {PLAIN(ApplyKeyAssignment)}},
    {KeyAssignmentEdits[6], false, {PLAIN(ApplyKeyAssignment)}},
    {KeyAssignmentEdits[7], false, {PLAIN(ApplyKeyAssignment)}},
    {KeyAssignmentEdits[8], false, {PLAIN(ApplyKeyAssignment)}},
};
// Nine names need nine rows; a name added to the array without a row fails here at build time.
static_assert(sizeof(kKillFocusKeyAssignment) / sizeof(kKillFocusKeyAssignment[0]) ==
              sizeof(KeyAssignmentEdits) / sizeof(KeyAssignmentEdits[0]));

// The save comes last in each inserting row, after the down and up actions. A click row already
// fills the three action slots of a NotifyRow, so a further step needs a larger kMaxActions.
const NotifyRow kMenuCommands[] = {
    {MenuLeftDown, false, {PLAIN(InsertMacroLeftDown), PLAIN(SaveCurrentMacro)}},
    {MenuLeftUp, false, {PLAIN(InsertMacroLeftUp), PLAIN(SaveCurrentMacro)}},
    {MenuLeftClick, false, {PLAIN(InsertMacroLeftDown), PLAIN(InsertMacroLeftUp), PLAIN(SaveCurrentMacro)}},
    {MenuMiddleDown, false, {PLAIN(InsertMacroMiddleDown), PLAIN(SaveCurrentMacro)}},
    {MenuMiddleUp, false, {PLAIN(InsertMacroMiddleUp), PLAIN(SaveCurrentMacro)}},
    {MenuMiddleClick,
     false,
     {PLAIN(InsertMacroMiddleDown), PLAIN(InsertMacroMiddleUp), PLAIN(SaveCurrentMacro)}},
    {MenuRightDown, false, {PLAIN(InsertMacroRightDown), PLAIN(SaveCurrentMacro)}},
    {MenuRightUp, false, {PLAIN(InsertMacroRightUp), PLAIN(SaveCurrentMacro)}},
    {MenuRightClick,
     false,
     {PLAIN(InsertMacroRightDown), PLAIN(InsertMacroRightUp), PLAIN(SaveCurrentMacro)}},
    {MenuForwardDown, false, {PLAIN(InsertMacroForwardDown), PLAIN(SaveCurrentMacro)}},
    {MenuForwardUp, false, {PLAIN(InsertMacroForwardUp), PLAIN(SaveCurrentMacro)}},
    {MenuForwardClick,
     false,
     {PLAIN(InsertMacroForwardDown), PLAIN(InsertMacroForwardUp), PLAIN(SaveCurrentMacro)}},
    {MenuBackDown, false, {PLAIN(InsertMacroBackDown), PLAIN(SaveCurrentMacro)}},
    {MenuBackUp, false, {PLAIN(InsertMacroBackUp), PLAIN(SaveCurrentMacro)}},
    {MenuBackClick, false, {PLAIN(InsertMacroBackDown), PLAIN(InsertMacroBackUp), PLAIN(SaveCurrentMacro)}},
    {MenuAbout, false, {PLAIN(ShowAboutWindow)}},
    {MenuSettings, false, {PLAIN(OnSettingsMenu)}},
};

// Checks the tail of a routed name before its number is used.
bool IsAllDigits(const DuiLib::CDuiString& text) {
    // An empty tail, as in "a_b_", would pass the loop below untested, so it is refused here along
    // with tails over nine digits.
    if (text.IsEmpty() || text.GetLength() > kMaxIndexDigits) return false;
    for (int i = 0; i < text.GetLength(); ++i) {
        // Accepts just the characters 0 to 9, so a sign, a space or a digit of another script
        // makes the whole name unnumbered.
        if (text[i] < L'0' || text[i] > L'9') return false;
    }
    return true;
}

}  // namespace

namespace NotifyTables {
// A const at namespace scope is private to its source file by default; the extern declarations in
// the header are what make these tables visible to the dispatch. Each must keep the same name and
// type there.
const NotifyTable ClickIndexed = Table(kClickIndexed);
const NotifyTable ClickNames = Table(kClickNames);
const NotifyTable SelectIndexed = Table(kSelectIndexed);
const NotifyTable SelectNames = Table(kSelectNames);
const NotifyTable ValueIndexed = Table(kValueIndexed);
const NotifyTable ValueNames = Table(kValueNames);
const NotifyTable MoveIndexed = Table(kMoveIndexed);
const NotifyTable ItemSelectNames = Table(kItemSelectNames);
// Holds the same handler for all its rows and is looked up apart from ItemSelectNames, so that a
// combo found in both can run its own handler and the assignment.
const NotifyTable ItemSelectKeyAssignment = Table(kItemSelectKeyAssignment);
const NotifyTable KillFocusIndexed = Table(kKillFocusIndexed);
const NotifyTable KillFocusNames = Table(kKillFocusNames);
const NotifyTable KillFocusKeyAssignment = Table(kKillFocusKeyAssignment);
// Covers the menu items that run handlers; the items that start a recording are in
// kMenuRecordingRows, which carries modes in place of actions.
const NotifyTable MenuCommands = Table(kMenuCommands);
}  // namespace NotifyTables

// The two "record time" items leave the delay mode open with kMeasured, for the device to decide:
// constant for a keyboard, or for a mouse with its fixed-delay check ticked, and recorded
// otherwise. The other items state their mode outright.
const MenuRecordingRow kMenuRecordingRows[] = {
    {MenuPreviousRecordTime, MenuRecordingRow::kMeasured, HOOK_KEY_KBMACROPREVIOUS},
    {MenuPreviousConstantTime, DELAY_CONSTANT_TIME, HOOK_KEY_KBMACROPREVIOUS},
    {MenuPreviousIgnoreTime, DELAY_IGNORE_TIME, HOOK_KEY_KBMACROPREVIOUS},
    {MenuLaterRecordTime, MenuRecordingRow::kMeasured, HOOK_KEY_KBMACROLATER},
    {MenuLaterConstantTime, DELAY_CONSTANT_TIME, HOOK_KEY_KBMACROLATER},
    {MenuLaterIgnoreTime, DELAY_IGNORE_TIME, HOOK_KEY_KBMACROLATER},
    {MenuMacroActionEdit, DELAY_IGNORE_TIME, HOOK_KEY_KBMACROSINGLE},
};
// The header declares the rows without a bound, so other files cannot use sizeof on them and need
// this count, which follows the array by itself.
const std::size_t kMenuRecordingRowCount = sizeof(kMenuRecordingRows) / sizeof(kMenuRecordingRows[0]);

// Decides by the row, not the caller, whether case counts: "DEFAULT_BTN" finds the "default_btn"
// row, but "Profile_Fun_Spread_Btn" does not find its exact row.
bool NameMatches(const NotifyRow& row, const DuiLib::CDuiString& name) {
    // A row left at its defaults has a null name; it matches nothing and is not passed to the
    // string comparison.
    if (!row.name) return false;
    return row.exact ? name.Compare(row.name) == 0 : name.CompareNoCase(row.name) == 0;
}

// The result points into the table itself, so it must not be freed, and it stays valid as long as
// the table's rows do.
const NotifyRow* FindNameRow(const NotifyTable& table, const DuiLib::CDuiString& name) {
    for (std::size_t i = 0; i < table.count; ++i) {
        // Stops at the first hit, so of two rows with the same name in one table the later one is
        // never returned.
        if (NameMatches(table.rows[i], name)) return &table.rows[i];
    }
    return nullptr;
}

// Gives "DPI_slider_" and 3 for "DPI_slider_3". On false, prefix and number keep the values they
// had, so the caller must test the result before using them.
bool SplitRoutedName(const DuiLib::CDuiString& name, DuiLib::CDuiString& prefix, int& number) {
    DuiLib::CDuiString head;
    int value = 0;
    // Works on local variables, so a name that splits here but fails the digit check below leaves
    // no half-set output.
    if (!SplitIndexedName(name, head, value)) return false;
    // The head includes the final "_", so cutting off its length leaves the tail alone. This check
    // is stricter than the split and holds the tail to 1 to 9 plain digits.
    if (!IsAllDigits(name.Mid(head.GetLength()))) return false;
    // Written after the last read of name, so the caller may pass the same string as name and
    // prefix.
    prefix = head;
    number = value;
    return true;
}
