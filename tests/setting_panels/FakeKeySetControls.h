#pragma once
// The key panel's controls as plain values, laid out like the skin's KeySetControl.xml.
#include <array>
#include <string>

#include "panels/KeySetControls.h"

class FakeKeySetControls : public IKeySetControls {
public:
    FakeKeySetControls() {
        counts = {12, 5, 2, 4, 3, 18, 3, 0, 5, 4, 11};
        selection.fill(-1);
        for (int i = 0; i < 12; ++i) functionData[i] = std::to_wstring(i);
        functionVisible.fill(true);
    }

    int GetComboSelection(KeyCombo c) const override { return selection[Idx(c)]; }
    int GetComboCount(KeyCombo c) const override { return counts[Idx(c)]; }
    // As the real combo does: code selects any row there is, a hidden one too; hiding only keeps a row
    // out of the drop-down (Offered), so it never changes what is selected.
    void SelectComboItem(KeyCombo c, int index) override {
        selection[Idx(c)] = index >= 0 && index < counts[Idx(c)] ? index : -1;
    }
    // The rows the drop-down lists for the user: only the function combo's rows can be hidden.
    bool Offered(KeyCombo c, int index) const {
        if (index < 0 || index >= counts[Idx(c)]) return false;
        return c != KeyCombo::Function || index >= 16 || functionVisible[index];
    }
    // A pick in the drop-down: only an offered row can be picked.
    bool UserPick(KeyCombo c, int index) {
        if (!Offered(c, index)) return false;
        selection[Idx(c)] = index;
        return true;
    }
    DuiLib::CDuiString GetFunctionUserData(int index) const override {
        if (index < 0 || index >= counts[0] || index >= 16) return DuiLib::CDuiString();
        return functionData[index].c_str();
    }
    void SetFunctionItemVisible(int index, bool visible) override {
        if (index >= 0 && index < 16) functionVisible[index] = visible;
    }
    DuiLib::CDuiString GetEditText(KeyEdit e) const override { return edits[static_cast<int>(e)].c_str(); }
    void SetEditText(KeyEdit e, const DuiLib::CDuiString& text) override {
        edits[static_cast<int>(e)] = text.str();
    }
    bool HasModifierOption(int n) const override { return n >= 0 && n < 5 && modifierExists[n]; }
    bool IsModifierSelected(int n) const override { return HasModifierOption(n) && modifier[n]; }
    void SetModifierSelected(int n, bool s) override {
        if (HasModifierOption(n)) modifier[n] = s;
    }
    void ShowEditor(bool visible) override { editorVisible = visible; }
    void ShowCycleLayout(bool visible) override { cycleVisible = visible; }
    void SelectFunctionPage(int p) override { page = p; }
    DuiLib::CDuiString Translate(const DuiLib::CDuiString& key) override { return L"T:" + key; }

    static int Idx(KeyCombo c) { return static_cast<int>(c); }
    int Sel(KeyCombo c) const { return selection[Idx(c)]; }
    std::wstring& Edit(KeyEdit e) { return edits[static_cast<int>(e)]; }
    int SelectedModifier() const {
        for (int n = 0; n < 5; ++n)
            if (modifier[n]) return n;
        return -1;
    }

    std::array<int, static_cast<int>(KeyCombo::Count)> counts{};
    std::array<int, static_cast<int>(KeyCombo::Count)> selection{};
    std::array<std::wstring, 16> functionData;
    std::array<bool, 16> functionVisible{};
    std::array<std::wstring, static_cast<int>(KeyEdit::Count)> edits;
    std::array<bool, 5> modifierExists{{true, true, true, true, true}};
    std::array<bool, 5> modifier{};
    bool editorVisible = false;
    bool cycleVisible = false;
    int page = -1;
};
