/*
 * Translates between a key value, made of a type and two parameters, and the controls of the key
 * panel. ShowAssignment finds the function for a value, fills that function's controls and then
 * shows its page; BuildKeyAssignment reads the selected function's controls back into m_current.
 * m_default stands beside it, both to recognise an unchanged key and to restore one. Building
 * starts from m_current, so what the controls cannot give back, such as the Param2 of a keyboard
 * key, must already be stored there.
 */
#include "panels/KeyAssignmentEditor.h"

#include <climits>

#include "profile/KeyTables.h"

using DuiLib::CDuiString;

namespace {

// Keeps the low 8 bits and does not saturate: 300 becomes 44 and -1 becomes 255.
uint8_t LowByte(int value) { return static_cast<uint8_t>(value & 0xFF); }

CDuiString NumberText(int value) {
    CDuiString text;
    text.Format(L"%d", value);
    return text;
}

// The page of "function_switch_tablayout" that shows a function.
int PageOfFunction(int function) { return function == FuncSwing ? FuncWheel : function; }

void CopyParams(const KeyInfo& row, KeyInfo& v) {
    v.Type = row.Type;
    v.Param1 = row.Param1;
    v.Param2 = row.Param2;
}

}  // namespace

int DecimalValue(const CDuiString& text) {
    const wchar_t* p = text.GetData();
    bool negative = false;
    if (*p == L'-' || *p == L'+') {
        negative = *p == L'-';
        ++p;
    }
    long long value = 0;
    for (; *p >= L'0' && *p <= L'9'; ++p) {
        value = value * 10 + (*p - L'0');
        // Capping at every digit keeps a long text from overflowing. The cap is one above INT_MAX
        // so that -2147483648 comes out exactly; a positive 2147483648 is lowered to 2147483647
        // after the sign is applied.
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) value = INT_MAX;
    return static_cast<int>(value);
}

void CKeyAssignmentEditor::SetKeyAssignment(const KeyAssignment& pair) {
    m_current = pair.Current;
    m_default = pair.Default;
    // Both values must be stored by now, since ShowAssignment compares the shown value with
    // m_default.
    ShowAssignment(m_current);
}

int CKeyAssignmentEditor::GetSelectedFunctionIndex() const {
    return m_controls.GetComboSelection(KeyCombo::Function);
}

int CKeyAssignmentEditor::GetFunctionIdAt(int index) const {
    const CDuiString data = m_controls.GetFunctionUserData(index);
    // A row without user data gives -1, because DecimalValue would turn the empty text into id 0.
    return data.IsEmpty() ? -1 : DecimalValue(data);
}

int CKeyAssignmentEditor::FindFunctionItem(int id) const {
    const int count = m_controls.GetComboCount(KeyCombo::Function);
    for (int i = 0; i < count; ++i) {
        const CDuiString data = m_controls.GetFunctionUserData(i);
        if (!data.IsEmpty() && DecimalValue(data) == id) return i;
    }
    return -1;
}

void CKeyAssignmentEditor::SelectFunctionItem(int index) {
    m_controls.SelectComboItem(KeyCombo::Function, index);
}

void CKeyAssignmentEditor::SelectFunctionPage(int page) { m_controls.SelectFunctionPage(page); }

void CKeyAssignmentEditor::SelectModifier(int option) {
    for (int n = 0; n < KeyModifierOptionCount; ++n) {
        if (m_controls.HasModifierOption(n)) m_controls.SetModifierSelected(n, false);
    }
    // All options are off by this point, so -1 or a missing option leaves none selected.
    if (option >= 0 && option < KeyModifierOptionCount && m_controls.HasModifierOption(option)) {
        m_controls.SetModifierSelected(option, true);
    }
}

int CKeyAssignmentEditor::GetSelectedModifier() const {
    for (int n = 0; n < KeyModifierOptionCount; ++n) {
        if (m_controls.HasModifierOption(n) && m_controls.IsModifierSelected(n)) return n;
    }
    return -1;
}

void CKeyAssignmentEditor::SetKeyNameText(const CDuiString& textKey) {
    // An empty key clears the edit without a translation; BuildFromFunction later takes the empty
    // edit to mean no key.
    m_controls.SetEditText(KeyEdit::KeyboardText,
                           textKey.IsEmpty() ? CDuiString() : m_controls.Translate(textKey));
}

int CKeyAssignmentEditor::GetMacroPlayModeIndex() const {
    return m_controls.GetComboSelection(KeyCombo::MacroOver);
}

void CKeyAssignmentEditor::ShowAssignment(const KeyInfo& value) {
    // A value equal to the default is shown as FuncDefault whatever its own type: a mouse button
    // still at its default does not appear under FuncMouseButton.
    const int type = SameKeyValue(value, m_default) ? static_cast<int>(KeyTypeNone) : value.Type;
    const int function = FillFunctionControls(value, type);
    const int index = function < 0 ? -1 : FindFunctionItem(function);
    // Also reached when the function is known but the combo has no row for it; its controls have
    // been filled by then, but the editor is hidden.
    if (index < 0) {
        m_controls.ShowEditor(false);
        return;
    }
    m_controls.ShowEditor(true);
    SelectFunctionItem(index);
    SelectFunctionPage(PageOfFunction(function));
}

void CKeyAssignmentEditor::SelectMatchingRow(KeyCombo combo, const KeyInfo* table, int count,
                                             const KeyInfo& value, bool param1Only) {
    for (int row = 0; row < count; ++row) {
        // Type is not compared, as the caller has already chosen the table; param1Only leaves
        // Param2 out too, for mouse buttons and DPI.
        const bool match =
            table[row].Param1 == value.Param1 && (param1Only || table[row].Param2 == value.Param2);
        if (match) {
            m_controls.SelectComboItem(combo, row);
            return;
        }
    }
}

int CKeyAssignmentEditor::FillFunctionControls(const KeyInfo& value, int type) {
    // Bit 7 of Param2 chooses between the two rows of a wheel: a horizontal value with 0x81
    // selects row 2 and with 0x01 row 3, a vertical one row 1 and row 0.
    const bool bit7 = (value.Param2 & 0x80) != 0;
    switch (type) {
        case KeyTypeNone:
            return FuncDefault;
        case KeyTypeMouseButton:
            SelectMatchingRow(KeyCombo::MouseKey, MouseButtonKeyTable, MouseButtonKeyTableCount, value, true);
            return FuncMouseButton;
        case KeyTypeHWheel:
            m_controls.SelectComboItem(KeyCombo::MouseWheel, bit7 ? 2 : 3);
            return FuncWheel;
        case KeyTypeVWheel:
            m_controls.SelectComboItem(KeyCombo::MouseWheel, bit7 ? 1 : 0);
            return FuncWheel;
        case KeyTypeDpi:
            SelectMatchingRow(KeyCombo::MouseDpi, DpiKeyTable, DpiKeyTableCount, value, true);
            return FuncDpi;
        case KeyTypeFire:
            m_controls.SetEditText(KeyEdit::FireInterval, NumberText(value.Param1));
            m_controls.SetEditText(KeyEdit::FireNum, NumberText(value.Param2));
            return FuncFire;
        case KeyTypeKeyboard:
            return FillKeyboardControls(value);
        case KeyTypeMedia:
            SelectMatchingRow(KeyCombo::Media, MediaKeyTable, MediaKeyTableCount, value, false);
            return FuncMedia;
        case KeyTypeSystem:
            SelectMatchingRow(KeyCombo::System, SystemKeyTable, SystemKeyTableCount, value, false);
            return FuncSystem;
        case KeyTypeMacro:
        case KeyTypeMacroCycle:
            FillMacroControls(value);
            return FuncMacro;
        case KeyTypeGunKey:
            // A number beyond the combo's rows leaves its selection as it was, yet the function is
            // still shown.
            if (value.Param1 < m_controls.GetComboCount(KeyCombo::GunKey)) {
                m_controls.SelectComboItem(KeyCombo::GunKey, value.Param1);
            }
            return FuncGunKey;
        case KeyTypeComboKey:
            return FuncComboKey;
        default:
            return -1;
    }
}

// Param1 decides between three cases: 0 is a plain key, 1 to 0x80 a modifier with or without a
// key, and anything higher is looked up among the Ctrl shortcuts and shown under FuncComboKey.
int CKeyAssignmentEditor::FillKeyboardControls(const KeyInfo& value) {
    if (value.Param1 == 0) {
        for (int row = 0; row < KeyTableCount; ++row) {
            if (KeyTable[row].Param1 == 0 && KeyTable[row].Param2 == value.Param2) {
                SelectModifier(0);
                // KeyNameTable is read with the KeyTable row, so the two tables must keep the same
                // order.
                SetKeyNameText(KeyNameTable[row]);
                return FuncKeyboard;
            }
        }
        // A usage no key has: the editor starts over from an empty key.
        SelectModifier(-1);
        SetKeyNameText(CDuiString());
        // Showing a value alters m_current in this branch alone: it takes the value with both
        // parameters set to 0.
        m_current = value;
        m_current.Param1 = 0;
        m_current.Param2 = 0;
        return FuncKeyboard;
    }
    if (value.Param1 <= 0x80) {
        int option = 0;  // several modifier bits have no option of their own
        for (int row = 0; row < KeyTableModifierRows; ++row) {
            const KeyInfo& k = KeyTable[row];
            if (k.Type == KeyTypeKeyboard && k.Param1 == value.Param1 && k.Param2 == 0) {
                // Folds two groups of four rows onto options 1 to 4: row 0 gives 1 + 0 = 1 and row
                // 3 gives 4 + 0 = 4, then row 4 gives 0 + 1 = 1 and row 7 gives 3 + 1 = 4.
                option = ((row + 1) % 5) + (row + 1) / 5;
                break;
            }
        }
        SelectModifier(option);
        CDuiString textKey;
        // The key is sought past the modifier rows; when none fits, textKey stays empty and the
        // edit is cleared.
        for (int row = KeyTableModifierRows; row < KeyTableCount; ++row) {
            const KeyInfo& k = KeyTable[row];
            if (k.Type == KeyTypeKeyboard && k.Param1 == 0 && k.Param2 == value.Param2) {
                textKey = KeyNameTable[row];
                break;
            }
        }
        SetKeyNameText(textKey);
        return FuncKeyboard;
    }
    SelectMatchingRow(KeyCombo::ComboKey, CtrlShortcutKeyTable, CtrlShortcutKeyTableCount, value, false);
    return FuncComboKey;
}

void CKeyAssignmentEditor::FillMacroControls(const KeyInfo& value) {
    // Param1 is the macro's row in the combo: 5 with only three macros listed is unknown and
    // clears the selection.
    const bool known = value.Param1 < m_controls.GetComboCount(KeyCombo::Macro);
    m_controls.SelectComboItem(KeyCombo::Macro, known ? value.Param1 : -1);
    if (value.Type == KeyTypeMacro) {
        // The play mode is shown only along with a known macro, so a missing macro clears both
        // combos.
        const bool modeKnown = known && value.Param2 < m_controls.GetComboCount(KeyCombo::MacroOver);
        m_controls.SelectComboItem(KeyCombo::MacroOver, modeKnown ? value.Param2 : -1);
        m_controls.ShowCycleLayout(false);
        return;
    }
    m_controls.ShowCycleLayout(known);
    m_controls.SetEditText(KeyEdit::MacroCycle, NumberText(value.Param2));
    // Row 4 is the cycle mode, the same 4 that BuildMacro turns into KeyTypeMacroCycle, so the two
    // must change together.
    m_controls.SelectComboItem(KeyCombo::MacroOver, 4);
}

KeyAssignment CKeyAssignmentEditor::BuildKeyAssignment() {
    const int index = GetSelectedFunctionIndex();
    if (index >= 0) {
        // The work is done on a copy that replaces m_current only on success; with no function or
        // no table row selected, the current value is returned unchanged.
        KeyInfo v = m_current;
        if (BuildFromFunction(GetFunctionIdAt(index), v)) m_current = v;
    }
    return KeyAssignment{m_current, m_default};
}

bool CKeyAssignmentEditor::TakeTableRow(KeyCombo combo, const KeyInfo* table, int count, KeyInfo& v) const {
    const int row = m_controls.GetComboSelection(combo);
    // The combo row is used directly as the table index, so the combo must list its rows in table
    // order; a row past the table's end is refused.
    if (row < 0 || row >= count) return false;
    CopyParams(table[row], v);
    return true;
}

bool CKeyAssignmentEditor::BuildFromFunction(int id, KeyInfo& v) {
    switch (id) {
        case FuncMouseButton:
            return TakeTableRow(KeyCombo::MouseKey, MouseButtonKeyTable, MouseButtonKeyTableCount, v);
        case FuncSwing: {
            const int delay = DecimalValue(m_controls.GetEditText(KeyEdit::SwingDelay));
            const int speed = DecimalValue(m_controls.GetEditText(KeyEdit::SwingSpeed));
            const int count = DecimalValue(m_controls.GetEditText(KeyEdit::SwingNum));
            v.Type = KeyTypeHWheel;
            // Delay takes the high four bits and speed the low four: 3 and 5 give 0x35. Larger
            // numbers lose their upper bits, so a delay of 18 is stored as 2.
            v.Param1 = static_cast<uint8_t>(((delay & 0x0F) << 4) | (speed & 0x0F));
            const int direction = m_controls.GetComboSelection(KeyCombo::MouseSwing);
            // Direction 1 sets bit 7 and direction 0 clears it, so a count of 3 becomes 0x83 or
            // 0x03. With neither selected Param2 keeps its earlier value.
            if (direction == 1) v.Param2 = static_cast<uint8_t>(LowByte(count) | 0x80);
            if (direction == 0) v.Param2 = static_cast<uint8_t>(count & 0x7F);
            return true;
        }
        case FuncWheel:
            return TakeTableRow(KeyCombo::MouseWheel, WheelKeyTable, WheelKeyTableCount, v);
        case FuncDpi:
            return TakeTableRow(KeyCombo::MouseDpi, DpiKeyTable, DpiKeyTableCount, v);
        case FuncFire:
            v.Type = KeyTypeFire;
            v.Param1 = LowByte(DecimalValue(m_controls.GetEditText(KeyEdit::FireInterval)));
            v.Param2 = LowByte(DecimalValue(m_controls.GetEditText(KeyEdit::FireNum)));
            return true;
        case FuncKeyboard: {
            const int option = GetSelectedModifier();
            v.Type = KeyTypeKeyboard;
            // Each option stands for one bit: option 1 gives 0x01 and option 3 gives 0x04, while 0
            // and -1 mean no modifier.
            v.Param1 = option <= 0 ? 0 : static_cast<uint8_t>(1 << (option - 1));
            // The edit holds a translated name, from which no key is read back; while it has text,
            // the Param2 copied from m_current stays.
            if (m_controls.GetEditText(KeyEdit::KeyboardText).IsEmpty()) v.Param2 = 0;
            return true;
        }
        case FuncMedia:
            return TakeTableRow(KeyCombo::Media, MediaKeyTable, MediaKeyTableCount, v);
        case FuncSystem:
            return TakeTableRow(KeyCombo::System, SystemKeyTable, SystemKeyTableCount, v);
        case FuncMacro:
            return BuildMacro(v);
        case FuncGunKey: {
            const int gun = m_controls.GetComboSelection(KeyCombo::GunKey);
            if (gun < 0 || gun >= GunKeyNameTableCount) return false;
            v.Type = KeyTypeGunKey;
            v.Param1 = LowByte(gun);
            v.Param2 = 0;
            return true;
        }
        case FuncComboKey:
            return TakeTableRow(KeyCombo::ComboKey, CtrlShortcutKeyTable, CtrlShortcutKeyTableCount, v);
        default:  // FuncDefault and any unknown id
            // A row without user data arrives here as id -1 and restores the default too.
            v = m_default;
            return true;
    }
}

bool CKeyAssignmentEditor::BuildMacro(KeyInfo& v) const {
    const int macro = m_controls.GetComboSelection(KeyCombo::Macro);
    const int count = m_controls.GetComboCount(KeyCombo::Macro);
    if (count <= 0 || macro < 0 || macro >= count) return false;
    v.Param1 = LowByte(macro);
    const int mode = GetMacroPlayModeIndex();
    if (mode == 4) {
        v.Type = KeyTypeMacroCycle;
        v.Param2 = LowByte(DecimalValue(m_controls.GetEditText(KeyEdit::MacroCycle)));
    } else {
        v.Type = KeyTypeMacro;
        // With no mode selected -1 is stored as 255, which FillMacroControls shows as no selection
        // while the combo has no more than 255 rows.
        v.Param2 = LowByte(mode);
    }
    return true;
}
