/*
 * Declares a panel that is a DuiLib layout to the outside and, privately, the set of controls its
 * editor works on. Calls about whole assignments are forwarded inline to m_editor, which comes
 * back through the IKeySetControls overrides to read or change single controls. Calls about the
 * macro list, the buttons and the layout's visibility go to the bound controls directly.
 */
#pragma once
// CKeySetControlUI: the key assignment panel of the keyboard and mouse pages. It shows one key's value in
// its combos, edits and options and builds a new value from them; it never talks to a device or a file.
#include <vector>

#include "panels/ControlBinder.h"
#include "panels/KeyAssignmentEditor.h"
#include "panels/KeySetControls.h"
#include "ui/UILib.h"

// The interface is inherited privately, so other code can't convert a panel to IKeySetControls by
// itself and has to go through Controls().
class CKeySetControlUI : public DuiLib::CHorizontalLayoutUI, private IKeySetControls {
public:
    CKeySetControlUI();
    ~CKeySetControlUI() override;
    static DuiLib::CControlUI* CreateControl();

    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;

    // Set-up by the device page, in this order.
    void BindControls();
    void SetDeviceKind(int kind);
    void ShowKeySetLayout(bool visible);
    void SetMainWindow(HWND owner) { m_owner = owner; }
    void FillMacroCombo(const std::vector<DuiLib::CDuiString>& names);
    void ShowMacroFunction(bool visible);

    void SetKeyAssignment(const KeyAssignment& pair) { m_editor.SetKeyAssignment(pair); }
    int GetSelectedFunctionIndex() const { return m_editor.GetSelectedFunctionIndex(); }
    int GetFunctionIdAt(int index) const { return m_editor.GetFunctionIdAt(index); }
    // Public although it belongs to the interface, so that outside callers and the editor share
    // one way to turn the page.
    void SelectFunctionPage(int page) override;
    void SelectModifier(int option) { m_editor.SelectModifier(option); }
    int GetSelectedModifier() const { return m_editor.GetSelectedModifier(); }
    void SetKeyNameText(const DuiLib::CDuiString& textKey) { m_editor.SetKeyNameText(textKey); }
    int GetMacroPlayModeIndex() const { return m_editor.GetMacroPlayModeIndex(); }
    // Public entry to ShowCycleLayout, which is private in this class.
    void ShowMacroCycleLayout(bool visible) { ShowCycleLayout(visible); }
    KeyAssignment BuildKeyAssignment() { return m_editor.BuildKeyAssignment(); }
    void ShowDefaultAssignment() { m_editor.ShowDefaultAssignment(); }
    void ShowCurrentAssignment() { m_editor.ShowCurrentAssignment(); }
    void SetCurrentAssignment(const KeyInfo& value) { m_editor.SetCurrentAssignment(value); }
    void ShowAssignment(const KeyInfo& value) { m_editor.ShowAssignment(value); }
    void EnableEditButtons(bool enabled);
    void AddMacroItem(const DuiLib::CDuiString& name);
    void RemoveMacroItem(int index);
    void RenameMacroItem(int index, const DuiLib::CDuiString& name);
    // Turns a function id into a row of the function combo, the kind of index that
    // SetFunctionItemVisible takes; GetFunctionIdAt goes the other way.
    int FindFunctionItem(int id) const { return m_editor.FindFunctionItem(id); }
    void SelectFunctionItem(int index) { m_editor.SelectFunctionItem(index); }

    // The logic's view of the bound controls, for tests that drive the panel as the user would.
    IKeySetControls& Controls() { return *this; }

private:
    // IKeySetControls
    int GetComboSelection(KeyCombo combo) const override;
    int GetComboCount(KeyCombo combo) const override;
    void SelectComboItem(KeyCombo combo, int index) override;
    DuiLib::CDuiString GetFunctionUserData(int index) const override;
    void SetFunctionItemVisible(int index, bool visible) override;
    DuiLib::CDuiString GetEditText(KeyEdit edit) const override;
    void SetEditText(KeyEdit edit, const DuiLib::CDuiString& text) override;
    bool HasModifierOption(int n) const override;
    bool IsModifierSelected(int n) const override;
    void SetModifierSelected(int n, bool selected) override;
    void ShowEditor(bool visible) override;
    void ShowCycleLayout(bool visible) override;
    DuiLib::CDuiString Translate(const DuiLib::CDuiString& textKey) override;

    // May return null, so callers test the result. KeyCombo::Count is no valid argument, as it
    // would index one past the end.
    DuiLib::CComboUI* Combo(KeyCombo combo) const { return m_combos[static_cast<int>(combo)]; }

    // Indexed by KeyCombo. This pointer and those below are borrowed from the skin: the panel
    // never deletes them, and they hold only while the bound controls exist.
    DuiLib::CComboUI* m_combos[static_cast<int>(KeyCombo::Count)] = {};
    // Indexed by KeyEdit, in the order of the name table Edits.
    DuiLib::CEditUI* m_edits[static_cast<int>(KeyEdit::Count)] = {};
    DuiLib::COptionUI* m_modifiers[KeyModifierOptionCount] = {};
    DuiLib::CControlUI* m_layout = nullptr;
    DuiLib::CControlUI* m_cycleLayout = nullptr;
    DuiLib::CTabLayoutUI* m_pages = nullptr;
    // EnableEditButtons switches this button and the next two together; the default button is not
    // bound here and keeps its state.
    DuiLib::CControlUI* m_saveButton = nullptr;
    DuiLib::CControlUI* m_cancelButton = nullptr;
    DuiLib::CControlUI* m_writeButton = nullptr;
    // Working space of Translate, which tests it for null and then returns the key unchanged.
    DuiLib::CLabelUI* m_textTest = nullptr;
    int m_kind = 0;
    HWND m_owner = nullptr;
    // Keep this below the pointers: members are built in order of declaration, and the editor is
    // handed the panel in its constructor.
    CKeyAssignmentEditor m_editor;
    CControlBinder m_binder{KeySetPanelNames::LayoutFile};
};
