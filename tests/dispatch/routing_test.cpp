// The dispatch's routing without a window: which named handlers a notification of a type and a control
// name reaches, in order, and the split of indexed names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingMainWnd.h"
#include "app/dispatch/MainWndNotifyNames.h"
#include "app/dispatch/MainWndNotifyRows.h"

namespace {

using dispatch::RecordingMainWnd;
using Trace = std::vector<std::wstring>;

// Feeds notifications and menu item names to a RecordingMainWnd and compares the handler calls it
// recorded, as text with their arguments, with hand-written lists. Notifications go through
// dispatch::Send with a sender control that carries the name, menu items go straight to
// OnMenuCommand, and wnd.routed is read as soon as the calls return. The table tests share one
// window between their rows, so the recording is cleared before a row is sent. The last test calls
// SplitRoutedName directly and needs no window.
struct Case {
    const wchar_t* type;
    const wchar_t* name;
    // The calls in the order they must happen, arguments in parentheses. The whole list is
    // compared, so a missing, extra or swapped call fails, and an empty list means that nothing
    // may be routed.
    Trace expected;
    // Rows may leave this out, but it must not be null, since Describe reads its first character.
    // The one row that sets it repeats the setfocus that otherwise gives OnKeyCaptureFocus(1) and
    // expects no call.
    const wchar_t* virtualWnd = L"";
};

// Labels a row in failure messages, such as "click key_12". The first operand is turned into a
// std::wstring because two wchar_t pointers cannot be added, and the conditional needs its
// parentheses because + binds tighter than ?:.
std::wstring Describe(const Case& c) {
    return std::wstring(c.type) + L" " + c.name + (c.virtualWnd[0] ? L" in " : L"") + c.virtualWnd;
}

TEST(DispatchRouting, ByTypeAndName) {
    // Many rows are near misses of a neighbour. key_12 reaches the indexed handler with 12, while
    // key_12x has no numeric tail and reaches nothing. key_butt_keysave has no numeric tail
    // either, yet is found by its full name. key_99999999999 has eleven digits, more than the nine
    // SplitRoutedName is shown to take.
    const Case cases[] = {
        // Clicks: stage 3 by full name, ignoring case unless the row is exact.
        {L"click", L"device_add_btn", {L"OnProfileNew"}},
        {L"click", L"MACRO_BTN_SAVE", {L"SaveCurrentMacro"}},
        {L"click", L"profile_fun_spread_btn", {L"OnProfileMenuToggle"}},
        {L"click", L"Profile_Fun_Spread_Btn", {}},
        {L"click", L"macro_inset_moveleftkey_btn", {L"OnMacroInsertMoveX(1)", L"SaveCurrentMacro"}},
        {L"click", L"macro_inset_movedownkey_btn", {L"OnMacroInsertMoveY(0)", L"SaveCurrentMacro"}},
        {L"click", L"Macro_Inset_MoveUpKey_Btn", {}},
        {L"click", L"bullet_selected_next", {L"OnShootBulletStep(1)"}},
        {L"click", L"custom_off_color_btn", {L"OnCustomLightColorButton(0)"}},
        {L"click", L"custom_bright_color_btn", {L"OnCustomLightColorButton(1)"}},
        {L"click", L"reset_repeat_btn", {L"OnResetRepeatTestBox"}},
        {L"click", L"hs_eq_btn_save", {L"OnCustomEqSave"}},
        // Clicks: stage 2 by prefix and number; a tail that is not all digits takes no indexed row.
        {L"click", L"key_12", {L"OnDeviceKeyClick(12)"}},
        {L"click", L"KEY_3", {L"OnDeviceKeyClick(3)"}},
        {L"click", L"key_12x", {}},
        {L"click", L"key_", {}},
        {L"click", L"key_-1", {}},
        {L"click", L"key_99999999999", {}},
        {L"click", L"key_butt_keysave", {L"ApplyKeyAssignment"}},
        {L"click", L"color_option_4", {L"OnLightPresetColor(4)"}},
        // Selections.
        {L"selectchanged", L"DPI_enable_check_2", {L"OnDpiEnableCheckChanged(2)"}},
        {L"selectchanged",
         L"polling_rate_option_3",
         {L"OnPollingRateOption(3)", L"OnKeyboardPollingRateOption(3)"}},
        {L"selectchanged", L"repeat_delay_check_1", {L"OnRepeatDelayOption(1)"}},
        {L"selectchanged", L"DPI_model_4", {L"OnDpiModelOption(4)"}},
        {L"selectchanged", L"dpi_model_x", {}},
        {L"selectchanged", L"9170_eq_option_5", {L"OnEqPresetOption(5)"}},
        {L"selectchanged", L"key_ComBox_check_2", {L"OnKeyModifierOption(2)"}},
        {L"selectchanged", L"pointer_precision_check", {L"OnPointerPrecisionCheck"}},
        {L"selectchanged", L"scrolls_page_check", {L"OnScrollsPageCheck"}},
        {L"selectchanged", L"6flag_option", {L"OnKey6FlagOption"}},
        {L"selectchanged", L"macro_Op_tab", {L"OnOperationTab(3)"}},
        {L"selectchanged", L"Virtual7.1_Op_tab", {L"OnOperationTab(8)"}},
        {L"selectchanged", L"deng_FXL_check", {L"OnLightDirectionCheck(1)"}},
        {L"selectchanged", L"deng_FXR_check", {L"OnLightDirectionCheck(0)"}},
        {L"selectchanged", L"9170_MicMoniter_option", {L"OnMicMonitorOption"}},
        {L"selectchanged", L"device_select", {L"OnDeviceSelectChanged(0)"}},
        {L"selectchanged", L"synchro_device_select", {}},
        // Sliders.
        {L"valuechanged", L"DPI_slider_4", {L"OnDpiSliderChanged(4)"}},
        {L"valuechanged", L"9170_eq_hz_slider_7", {L"OnEqBandChanged(7)"}},
        {L"valuechanged", L"scroll_speed_slider", {L"OnScrollSpeedChanged"}},
        {L"valuechanged", L"double_click_slider", {L"OnDoubleClickChanged"}},
        {L"valuechanged", L"repeat_rate_slider", {L"OnRepeatRateChanged"}},
        {L"valuechanged", L"deng_speed_slider", {L"OnLightSpeedChanged"}},
        {L"movevaluechanged", L"DPI_slider_1", {L"OnDpiSliderMoving(1)"}},
        {L"movevaluechanged", L"nimra_DPI_slider_2", {L"OnNimraDpiSliderMoving(2)"}},
        {L"movevaluechanged", L"pointer_speed_slider", {}},
        // Combo boxes: two passes.
        {L"itemselect", L"device_profile_combo", {L"OnProfileComboPick"}},
        {L"itemselect", L"keyset_function_combo", {L"OnKeyFunctionSelect", L"ApplyKeyAssignment"}},
        {L"itemselect", L"keyset_macro_over_combo", {L"OnMacroPlayModeSelect", L"ApplyKeyAssignment"}},
        {L"itemselect", L"keyset_combokey_combo", {L"ApplyKeyAssignment"}},
        {L"itemselect", L"light_combo_ZZCCmodeSelect", {L"OnZZCCModeSelect"}},
        {L"itemselect", L"macro_name_list", {L"OnMacroSelect"}},
        // Edits: three stages.
        {L"killfocus", L"DPI_edit_2", {L"OnDpiEditKillFocus(2)"}},
        {L"killfocus", L"nimra_DPI_edit_1", {L"OnNimraDpiEditKillFocus(1)"}},
        {L"killfocus", L"deng_edit_G", {L"OnLightGreenEdited"}},
        {L"killfocus", L"bullet_delay_eidt", {L"OnShootBulletEdited"}},
        {L"killfocus", L"macro_delay", {L"SaveCurrentMacro"}},
        {L"killfocus", L"keyset_macro_cycle_edit", {L"ApplyKeyAssignment"}},
        {L"killfocus", L"keyset_keyboard_text_edit", {L"OnKeyCaptureFocus(0)"}},
        // Return applies a box as leaving it does; the key-capture box keeps the keyboard and its hook.
        {L"return", L"DPI_edit_2", {L"OnDpiEditKillFocus(2)"}},
        {L"return", L"nimra_DPI_edit_1", {L"OnNimraDpiEditKillFocus(1)"}},
        {L"return", L"deng_edit_G", {L"OnLightGreenEdited"}},
        {L"return", L"keyset_macro_cycle_edit", {L"ApplyKeyAssignment"}},
        {L"return", L"keyset_keyboard_text_edit", {}},
        // The notify map, and the virtual window that keeps its controls' notifications.
        {L"setfocus", L"keyset_keyboard_text_edit", {L"OnKeyCaptureFocus(1)"}},
        {L"setfocus", L"keyset_keyboard_text_edit", {}, NotifyNames::MainPage},
        {L"itemactivate", L"macro_action", {L"ShowMacroActionMenu"}},
        {L"itemactivate", L"macro_name_list", {}},
        // The small types.
        {L"colorchanged", L"deng_Color_Pallet", {L"OnLightPaletteColor"}},
        {L"windowsize", L"root", {L"PlaceAfterDisplayChange"}},
        {L"windowsize", L"device_switch", {}},
        {L"click_select_end", L"device_key_light", {L"OnKeyboardKeyLightSelectEnd"}},
        {L"click_select_end", L"mouse_device_key_light", {L"OnMouseKeyLightSelectEnd"}},
        // Types are compared exactly; the wallpaper types and the quiet ones route nowhere.
        {L"Click", L"device_add_btn", {}},
        {L"click_wpremove", L"device_add_btn", {}},
        {L"click_wpadd", L"device_add_btn", {}},
        {L"itemclick", L"device_add_btn", {}},
        {L"textchanged", L"macro_delay", {}},
        {L"msenter", L"device_add_btn", {}},
        {L"timer", L"device_add_btn", {}},
        {L"selectchanged", L"device_add_btn", {}},
    };
    RecordingMainWnd wnd;
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe(c));
        // A plain button stands in for sliders, combo boxes and edits too, so these rows depend on
        // the type and the name and not on the control's class.
        DuiLib::CButtonUI sender;
        sender.SetName(c.name);
        // Without this the calls of earlier rows would stay in the list and the comparison would
        // fail from the second routed row on.
        wnd.routed.clear();
        dispatch::Send(wnd, &sender, c.type, c.virtualWnd);
        // Read with no message pumping after Send, so a handler that was merely posted for later
        // would count as missing. A mismatch does not stop the remaining rows.
        EXPECT_EQ(wnd.routed, c.expected);
    }
}

// A null sender has no name to match, so types that have rows in the table above must pass through
// without a call and without touching the pointer.
TEST(DispatchRouting, NotificationWithoutSenderRoutesNothing) {
    RecordingMainWnd wnd;
    for (const wchar_t* type : {L"click", L"selectchanged", L"valuechanged", L"itemselect", L"killfocus",
                                L"setfocus", L"click_select_end"}) {
        SCOPED_TRACE(type);
        dispatch::Send(wnd, nullptr, type);
    }
    // One check after the loop is enough: the window is new and nothing clears the list, so a call
    // routed by any of the types would still be there.
    EXPECT_TRUE(wnd.routed.empty());
}

// A click item becomes a down, an up and a single save, while an item for one half inserts that
// half and saves. In StartMacroRecording the first argument follows the delay choice (1 record, 2
// constant, 3 ignore) and the second the place (8 previous, 16 later), so the later constant item
// gives (2,16). The upper-case row shows that case is ignored, and left_click_ that a longer name
// does not match.
TEST(DispatchRouting, MenuCommands) {
    const struct {
        const wchar_t* item;
        Trace expected;
    } cases[] = {
        {L"left_click", {L"InsertMacroLeftDown", L"InsertMacroLeftUp", L"SaveCurrentMacro"}},
        {L"middle_up", {L"InsertMacroMiddleUp", L"SaveCurrentMacro"}},
        {L"back_click", {L"InsertMacroBackDown", L"InsertMacroBackUp", L"SaveCurrentMacro"}},
        {L"forward_down", {L"InsertMacroForwardDown", L"SaveCurrentMacro"}},
        // Without a current device the measured delay stays measured.
        {L"redio_previous_record_time", {L"StartMacroRecording(1,8)"}},
        {L"redio_previous_constant_time", {L"StartMacroRecording(2,8)"}},
        {L"redio_previous_ignore_time", {L"StartMacroRecording(3,8)"}},
        {L"redio_later_record_time", {L"StartMacroRecording(1,16)"}},
        {L"redio_later_constant_time", {L"StartMacroRecording(2,16)"}},
        {L"REDIO_LATER_IGNORE_TIME", {L"StartMacroRecording(3,16)"}},
        {L"macro_action_edit", {L"StartMacroRecording(3,32)"}},
        {L"setwnd_menu", {L"OnSettingsMenu"}},
        {L"exit", {}},
        {L"", {}},
        {L"left_click_", {}},
    };
    RecordingMainWnd wnd;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        wnd.routed.clear();
        wnd.OnMenuCommand(c.item);
        EXPECT_EQ(wnd.routed, c.expected);
    }
}

// The number is the run of digits at the very end and the prefix keeps its underscore, so
// light_0_12 gives light_0_ and 12. The limit is on digits, not on value: 1234567890 would fit a
// 32-bit int but has ten digits and is refused, while nine digits cannot overflow. A space or a
// plus sign is refused as well, though the C number parsers would accept both.
TEST(DispatchRouting, SplitRoutedName) {
    const struct {
        const wchar_t* name;
        bool splits;
        const wchar_t* prefix;
        int number;
    } cases[] = {
        {L"DPI_slider_3", true, L"DPI_slider_", 3},
        {L"light_0_12", true, L"light_0_", 12},
        {L"key_007", true, L"key_", 7},
        {L"key_123456789", true, L"key_", 123456789},
        {L"key_1234567890", false, L"", 0},
        {L"key_12x", false, L"", 0},
        {L"key_ 1", false, L"", 0},
        {L"key_+1", false, L"", 0},
        {L"key_", false, L"", 0},
        {L"closebtn", false, L"", 0},
        {L"", false, L"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DuiLib::CDuiString prefix;
        // No row expects -1, so a split that reports success without setting the number is caught.
        int number = -1;
        // Stops the whole test on a mismatch, because the prefix and number compared below have a
        // meaning only if the split went as the row says.
        ASSERT_EQ(SplitRoutedName(c.name, prefix, number), c.splits);
        // What a refused name leaves in prefix and number is not checked, so the blank values in
        // those rows are mere fillers.
        if (!c.splits) continue;
        EXPECT_EQ(prefix, c.prefix);
        EXPECT_EQ(number, c.number);
    }
}

}  // namespace
