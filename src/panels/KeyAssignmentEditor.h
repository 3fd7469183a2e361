#pragma once
// The key editor's logic: shows one key value in the panel's controls and builds a value back from them.
#include "base/KeyInfo.h"
#include "panels/KeySetControls.h"

// The text read as a decimal integer: 0 for empty or non-numeric text; digits after a sign, up to the first
// other character; saturated at the int range.
int DecimalValue(const DuiLib::CDuiString& text);

class CKeyAssignmentEditor {
public:
    explicit CKeyAssignmentEditor(IKeySetControls& controls) : m_controls(controls) {}

    void SetKeyAssignment(const KeyAssignment& pair);
    KeyAssignment BuildKeyAssignment();
    void ShowAssignment(const KeyInfo& value);
    void ShowDefaultAssignment() { ShowAssignment(m_default); }
    void ShowCurrentAssignment() { ShowAssignment(m_current); }
    void SetCurrentAssignment(const KeyInfo& value) { m_current = value; }
    const KeyInfo& Current() const { return m_current; }
    const KeyInfo& Default() const { return m_default; }

    int GetSelectedFunctionIndex() const;
    int GetFunctionIdAt(int index) const;
    int FindFunctionItem(int id) const;
    void SelectFunctionItem(int index);
    void SelectFunctionPage(int page);
    void SelectModifier(int option);
    int GetSelectedModifier() const;
    void SetKeyNameText(const DuiLib::CDuiString& textKey);
    int GetMacroPlayModeIndex() const;

private:
    // Fills the controls of the value's function; the function id, or -1 when no function shows it.
    int FillFunctionControls(const KeyInfo& value, int type);
    int FillKeyboardControls(const KeyInfo& value);
    void FillMacroControls(const KeyInfo& value);
    // Selects the first row of the table whose parameters equal the value's; no match keeps the selection.
    void SelectMatchingRow(KeyCombo combo, const KeyInfo* table, int count, const KeyInfo& value,
                           bool param1Only);
    bool BuildFromFunction(int id, KeyInfo& v);
    bool TakeTableRow(KeyCombo combo, const KeyInfo* table, int count, KeyInfo& v) const;
    bool BuildMacro(KeyInfo& v) const;

    IKeySetControls& m_controls;
    KeyInfo m_current = {};
    KeyInfo m_default = {};
};
