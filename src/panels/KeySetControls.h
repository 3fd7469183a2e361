#pragma once
// The controls of the key assignment panel as its editing logic sees them. The panel answers from its skin
// controls; a missing control answers -1, 0, false or an empty text and ignores every change.
#include "base/DuiString.h"
#include "panels/ControlBinder.h"

enum class KeyCombo {
    Function,
    MouseKey,
    MouseSwing,
    MouseWheel,
    MouseDpi,
    Media,
    System,
    Macro,
    MacroOver,
    GunKey,
    ComboKey,
    Count
};

enum class KeyEdit {
    SwingDelay,
    SwingSpeed,
    SwingNum,
    FireInterval,
    FireNum,
    KeyboardText,
    MacroCycle,
    Count
};

// The five modifier options, named KeySetPanelNames::ModifierPrefix and 0 to 4.
constexpr int KeyModifierOptionCount = 5;

// The names of the panel's layout: the panel binds by them, the main window finds the panel and handles
// the clicks by them, and the tests check the layout against them.
namespace KeySetPanelNames {
inline constexpr wchar_t LayoutFile[] = L"XML\\CustomControlXML\\KeySetControl.xml";
inline constexpr wchar_t Class[] = L"KeySetControl";
inline constexpr wchar_t FactoryClass[] = L"CKeySetControlUI";  // the control factory's name
inline constexpr wchar_t Instance[] = L"KeySetControlItem";     // on the keyboard and mouse pages

inline constexpr wchar_t Editor[] = L"keyset_layout";
inline constexpr wchar_t CycleLayout[] = L"keyset_macro_cycle_layout";
inline constexpr wchar_t FunctionPages[] = L"function_switch_tablayout";
inline constexpr wchar_t SaveButton[] = L"key_butt_keysave";
inline constexpr wchar_t CancelButton[] = L"key_butt_keycancel";
inline constexpr wchar_t WriteButton[] = L"key_butt_prosave";
inline constexpr wchar_t DefaultButton[] = L"key_butt_keydefalut";  // only the main window handles it
inline constexpr const wchar_t* TextTest = kTextTestLabel;
inline constexpr wchar_t ModifierPrefix[] = L"key_ComBox_check_";

// By KeyCombo.
inline constexpr const wchar_t* Combos[] = {
    L"keyset_function_combo",   L"keyset_mousekey_combo", L"keyset_mouseswing_combo",
    L"keyset_mousewheel_combo", L"keyset_mousedpi_combo", L"keyset_media_combo",
    L"keyset_system_combo",     L"keyset_macro_combo",    L"keyset_macro_over_combo",
    L"keyset_gunkey_combo",     L"keyset_combokey_combo",
};
static_assert(sizeof(Combos) / sizeof(Combos[0]) == static_cast<int>(KeyCombo::Count), "a name per combo");

// By KeyEdit.
inline constexpr const wchar_t* Edits[] = {
    L"keyset_mouseswing_delay_edit",   L"keyset_mouseswing_speed_edit", L"keyset_mouseswing_num_edit",
    L"keyset_mousefire_interval_edit", L"keyset_mousefire_num_edit",    L"keyset_keyboard_text_edit",
    L"keyset_macro_cycle_edit",
};
static_assert(sizeof(Edits) / sizeof(Edits[0]) == static_cast<int>(KeyEdit::Count), "a name per edit");

// Every other control the layout must hold.
inline constexpr const wchar_t* Singles[] = {Editor,       CycleLayout, FunctionPages, SaveButton,
                                             CancelButton, WriteButton, DefaultButton, TextTest};

constexpr const wchar_t* Of(KeyCombo combo) { return Combos[static_cast<int>(combo)]; }
constexpr const wchar_t* Of(KeyEdit edit) { return Edits[static_cast<int>(edit)]; }
}  // namespace KeySetPanelNames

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

    virtual void ShowEditor(bool visible) = 0;
    virtual void ShowCycleLayout(bool visible) = 0;
    virtual void SelectFunctionPage(int page) = 0;
    // The language file's text for a key, read through the hidden label.
    virtual DuiLib::CDuiString Translate(const DuiLib::CDuiString& textKey) = 0;
};
