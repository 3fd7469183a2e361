/*
 * Gives the device page one control through which it works the profile bar. Profile commands
 * forward inline to m_editor, while calls about the combo, the name edit, the menu and the tabs
 * are carried out by the class. The control pointers are found lazily, which is why const getters
 * write to mutable members.
 */
#pragma once
// CDeviceProfileUI: the profile bar of every device page: the profile combo, the name edit, the fold-out
// menu of profile commands and the operation tabs. It owns "ProfileList.ini" and the profile files' names
// and life cycle; the device page loads the files itself.
#include "panels/ControlBinder.h"
#include "panels/ProfileControls.h"
#include "panels/ProfileListEditor.h"
#include "ui/UILib.h"

// The private base lets the constructor hand *this to the editor as IProfileControls, while
// outside code cannot make that conversion.
class CDeviceProfileUI : public DuiLib::CHorizontalLayoutUI, private IProfileControls {
public:
    CDeviceProfileUI();
    ~CDeviceProfileUI() override;
    static DuiLib::CControlUI* CreateControl();

    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;

    void SetDeviceKind(int kind);
    void SetProfilePaths(const DuiLib::CDuiString& profileFolder, const DuiLib::CDuiString& templatePath);
    void InitProfileList();
    void SelectProfile(int index, bool flag) { m_editor.SelectProfile(index, flag); }
    // -1 when the combo is missing or has no row selected.
    int GetSelectedProfileIndex() const;
    DuiLib::CDuiString GetProfileNameText() const;
    // Writes the name edit alone; the combo row keeps its text.
    void SetProfileNameText(const DuiLib::CDuiString& text) { SetNameText(text); }
    void ShowProfileMenu(bool show);
    bool IsProfileMenuVisible() const;
    int GetProfileCount() { return m_editor.GetProfileCount(); }
    DuiLib::CDuiString GetProfileFilePath(int index) const { return m_editor.GetProfileFilePath(index); }
    DuiLib::CDuiString GetCurrentProfileUUID() const { return m_editor.GetCurrentProfileUUID(); }

    void NewProfile() { m_editor.NewProfile(); }
    void CopyProfile() { m_editor.CopyProfile(); }
    void DeleteProfile() { m_editor.DeleteProfile(); }
    void ImportProfile(const DuiLib::CDuiString& path) { m_editor.ImportProfile(path); }
    void ExportProfile(const DuiLib::CDuiString& path) { m_editor.ExportProfile(path); }
    void ResetProfile() { m_editor.ResetProfile(); }
    int RenameProfile(const DuiLib::CDuiString& name) { return m_editor.RenameProfile(name); }
    void SelectOperationTab(int tab);

private:
    // IProfileControls
    bool HasCombo() const override { return ProfileCombo() != nullptr; }
    int GetItemCount() const override;
    DuiLib::CDuiString GetItemText(int index) const override;
    void AddItem(const DuiLib::CDuiString& name) override;
    void RemoveItem(int index) override;
    void SetItemText(int index, const DuiLib::CDuiString& name) override;
    int GetSelection() const override { return GetSelectedProfileIndex(); }
    void SelectItem(int index, bool notify) override;
    void SetNameText(const DuiLib::CDuiString& text) override;

    // These three getters can return null, so a result has to be tested before it is used.
    DuiLib::CComboUI* ProfileCombo() const;
    DuiLib::CEditUI* NameEdit() const;
    DuiLib::COptionUI* Tab(int tab) const;
    // The lookups are cached from const getters.
    DuiLib::CControlUI* Self() const { return const_cast<CDeviceProfileUI*>(this); }
    void ApplyTabVisibility();

    // Read only when InitProfileList applies the tab rules; a later change of kind leaves the tabs
    // alone until that runs again.
    int m_kind = 0;
    // The cached pointers are borrowed from the control tree and never reset, so the named
    // controls must not be replaced while the panel lives.
    mutable DuiLib::CComboUI* m_combo = nullptr;
    mutable DuiLib::CEditUI* m_nameEdit = nullptr;
    mutable DuiLib::COptionUI* m_tabs[OpTabCount] = {};
    mutable DuiLib::CControlUI* m_menu = nullptr;
    // Built before m_binder, which is declared after it, so the editor's constructor must not
    // cause a control lookup.
    CProfileListEditor m_editor;
    mutable CControlBinder m_binder{ProfilePanelNames::LayoutFile};
};
