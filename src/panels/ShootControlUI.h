#pragma once
// CShootControlUI: the mouse page's editor of the four guns' shoot sequences, one bullet at a time. The
// gun files live in the mouse's user folder; a default copy of each comes from the default data folder.
// The main window drives the panel from its controls' notifications; nothing here notifies.
#include <string>

#include "panels/ControlBinder.h"
#include "panels/ShootControls.h"
#include "panels/ShootGunFile.h"
#include "profile/JsonFileHelper.h"
#include "ui/UILib.h"

class CShootControlUI : public DuiLib::CHorizontalLayoutUI {
public:
    CShootControlUI();
    ~CShootControlUI() override;
    static DuiLib::CControlUI* CreateControl();

    LPCTSTR GetClass() const override;

    // Found by the mouse through this interface; the class name stays the layout's.
    LPVOID GetInterface(LPCTSTR pstrName) override;

    // Both end with "\"; set before BindControls.
    void SetUserFolder(const wchar_t* folder);
    void SetDefaultFolder(const wchar_t* folder);
    // Finds the controls and makes sure every gun has a file of the right form.
    void BindControls();
    // A missing gun file gets its default copy; one not of a gun file's form is first copied to
    // "<file>.bak" and then replaced by the default copy (when the backup cannot be made it stays as it is).
    void EnsureGunFiles();

    void SelectGun(int gun);
    int GetCurrentGun() const { return m_currentGun; }
    void SelectBullet(int bullet);
    int GetCurrentBullet() const { return m_currentBullet; }
    void SelectPrevBullet();
    void SelectNextBullet();
    // Whether the numbered option is the one selected now: the library notifies an option that lost its
    // selection as well as the one that gained it.
    bool IsGunOptionSelected(int gun);
    bool IsBulletOptionSelected(int bullet);

    void LoadCurrentBullet();
    void SaveCurrentBullet();
    void LoadBullet(int gun, int bullet);
    // False when nothing was written (the file is unusable and could not be set aside, or the save failed);
    // the edits then show the bullet as the file still holds it.
    bool SaveBullet(int gun, int bullet);

    void UpdateXDirectionText();
    void UpdateYDirectionText();

    // Import accepts only a file of a gun file's form; all three copy bytes exactly and change nothing
    // when the source cannot be read.
    bool ImportGunFile(const wchar_t* path);
    bool ExportGunFile(const wchar_t* path);
    void ResetCurrentGun();
    void ResetGun(int gun);

    std::wstring GunFilePath(int gun) const;
    std::wstring DefaultGunFilePath(int gun) const;

private:
    DuiLib::COptionUI* GunOption(int gun);
    DuiLib::COptionUI* BulletOption(int bullet);
    DuiLib::COptionUI* Check(const wchar_t* name);
    void EnsureGunFile(int gun);
    bool WriteBullet(int gun, int bullet, const std::wstring& path);
    bool RestoreDefaultGunFile(int gun);
    void ShowBullet(const ShootBullet& values);
    ShootBullet BulletFromControls();
    DuiLib::CEditUI* Edit(const wchar_t* name);
    int EditValue(const wchar_t* name);
    void SetEditValue(const wchar_t* name, int value);
    void SetCheck(const wchar_t* name, bool selected, const wchar_t* text);

    // Found by BindControls; the two options are re-pointed at the one last looked up.
    DuiLib::COptionUI* m_gunOption = nullptr;
    DuiLib::CButtonUI* m_importButton = nullptr;
    DuiLib::CButtonUI* m_exportButton = nullptr;
    DuiLib::CButtonUI* m_saveButton = nullptr;
    DuiLib::CButtonUI* m_resetButton = nullptr;
    DuiLib::CTabLayoutUI* m_imageSwitch = nullptr;
    DuiLib::CControlUI* m_bulletEditLayout = nullptr;
    DuiLib::CLabelUI* m_bulletIndex = nullptr;
    DuiLib::CButtonUI* m_prevButton = nullptr;
    DuiLib::CButtonUI* m_nextButton = nullptr;
    DuiLib::COptionUI* m_bulletOption = nullptr;
    DuiLib::COptionUI* m_xCheck = nullptr;
    DuiLib::COptionUI* m_yCheck = nullptr;
    DuiLib::CEditUI* m_xEdit = nullptr;
    DuiLib::CEditUI* m_yEdit = nullptr;
    DuiLib::CEditUI* m_delayEdit = nullptr;

    int m_currentGun = 0;
    int m_currentBullet = -1;  // none until the first selection
    std::wstring m_userFolder;
    std::wstring m_defaultFolder;
    CJsonFileHelper m_files;
    CControlBinder m_binder{ShootPanelNames::LayoutFile};
};
