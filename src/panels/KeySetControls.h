#pragma once
// The controls of the key assignment panel as its editing logic sees them. The panel answers from its skin
// controls; a missing control answers -1, 0, false or an empty text and ignores every change.
#include "base/DuiString.h"

enum class KeyCombo {
    Function,    // "keyset_function_combo"
    MouseKey,    // "keyset_mousekey_combo"
    MouseSwing,  // "keyset_mouseswing_combo"
    MouseWheel,  // "keyset_mousewheel_combo"
    MouseDpi,    // "keyset_mousedpi_combo"
    Media,       // "keyset_media_combo"
    System,      // "keyset_system_combo"
    Macro,       // "keyset_macro_combo"
    MacroOver,   // "keyset_macro_over_combo"
    GunKey,      // "keyset_gunkey_combo"
    ComboKey,    // "keyset_combokey_combo"
    Count
};

enum class KeyEdit {
    SwingDelay,    // "keyset_mouseswing_delay_edit"
    SwingSpeed,    // "keyset_mouseswing_speed_edit"
    SwingNum,      // "keyset_mouseswing_num_edit"
    FireInterval,  // "keyset_mousefire_interval_edit"
    FireNum,       // "keyset_mousefire_num_edit"
    KeyboardText,  // "keyset_keyboard_text_edit"
    MacroCycle,    // "keyset_macro_cycle_edit"
    Count
};

// The five modifier options "key_ComBox_check_0" to "key_ComBox_check_4".
constexpr int KeyModifierOptionCount = 5;

class IKeySetControls {
public:
    virtual ~IKeySetControls() = default;

    virtual int GetComboSelection(KeyCombo combo) const = 0;
    virtual int GetComboCount(KeyCombo combo) const = 0;
    // Selects without focus or notification; -1 leaves no item selected.
    virtual void SelectComboItem(KeyCombo combo, int index) = 0;
    // User data of an item of the function combo; empty for a missing item.
    virtual DuiLib::CDuiString GetFunctionUserData(int index) const = 0;
    virtual void SetFunctionItemVisible(int index, bool visible) = 0;

    virtual DuiLib::CDuiString GetEditText(KeyEdit edit) const = 0;
    virtual void SetEditText(KeyEdit edit, const DuiLib::CDuiString& text) = 0;

    virtual bool HasModifierOption(int n) const = 0;
    virtual bool IsModifierSelected(int n) const = 0;
    virtual void SetModifierSelected(int n, bool selected) = 0;

    virtual void ShowEditor(bool visible) = 0;       // "keyset_layout"
    virtual void ShowCycleLayout(bool visible) = 0;  // "keyset_macro_cycle_layout"
    virtual void SelectFunctionPage(int page) = 0;   // "function_switch_tablayout"
    // The language file's text for a key, read through the hidden label "text_test".
    virtual DuiLib::CDuiString Translate(const DuiLib::CDuiString& textKey) = 0;
};
