/*
 * Shows one bullet of one gun's shoot file in the panel's controls and writes the edited bullet
 * back. The folder setters come first, then BindControls, which finds the controls and puts the
 * gun files in place, then SelectGun and SelectBullet, whose indexes the calls for the current gun
 * and bullet work on. No document is kept between calls: a load reads the file, and a save reads
 * it again, changes one bullet and writes the whole back. A control that was not found is skipped.
 */
#include "panels/ShootControlUI.h"

#include <algorithm>
#include <climits>
#include <cwchar>

#include "profile/ProfileFile.h"

using namespace DuiLib;
using namespace ShootPanelNames;

namespace {

int Clamp(int value, int low, int high) { return value < low ? low : (value > high ? high : value); }

// The leading decimal number of an edit's text, with its sign: "15abc" is 15, "" is 0, "-5" is -5. A number
// beyond int stops at its bound, so the save's clamp still takes it to the nearest value a bullet holds.
int LeadingNumber(const wchar_t* text) {
    if (!text) return 0;
    bool negative = false;
    if (*text == L'-' || *text == L'+') negative = *text++ == L'-';
    // INT_MIN is widened before it is negated, because 2147483648 does not fit an int.
    const long long bound = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    long long value = 0;
    // The bound is applied at each digit, so a text of any length cannot overflow the long long:
    // "99999999999" stops at 2147483647 on its tenth digit and stays there.
    for (; *text >= L'0' && *text <= L'9'; ++text) value = std::min(value * 10 + (*text - L'0'), bound);
    return static_cast<int>(negative ? -value : value);
}

// A null or empty folder stays empty instead of becoming "\", since the path builders take empty
// as "no folder set". A closing "/" counts as a slash too.
std::wstring WithSlash(const wchar_t* folder) {
    std::wstring path = folder ? folder : L"";
    if (!path.empty() && path.back() != L'\\' && path.back() != L'/') path += L'\\';
    return path;
}

std::wstring GunFileName(int gun) { return GunFilePrefix + std::to_wstring(gun) + GunFileSuffix; }

}  // namespace

CShootControlUI::CShootControlUI() = default;

CShootControlUI::~CShootControlUI() = default;

CControlUI* CShootControlUI::CreateControl() { return new CShootControlUI; }

LPCTSTR CShootControlUI::GetClass() const { return Class; }

// The name is matched exactly, case included; other names go on to the base layout.
LPVOID CShootControlUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, Class) == 0) return this;
    return CHorizontalLayoutUI::GetInterface(pstrName);
}

void CShootControlUI::SetUserFolder(const wchar_t* folder) { m_userFolder = WithSlash(folder); }

void CShootControlUI::SetDefaultFolder(const wchar_t* folder) { m_defaultFolder = WithSlash(folder); }

// Empty while no user folder is set, which callers test before they touch the disk; gun 2 gives
// the folder plus "ShootData_2.Shoot".
std::wstring CShootControlUI::GunFilePath(int gun) const {
    return m_userFolder.empty() ? std::wstring() : m_userFolder + GunFileName(gun);
}

std::wstring CShootControlUI::DefaultGunFilePath(int gun) const {
    return m_defaultFolder.empty() ? std::wstring() : m_defaultFolder + GunFileName(gun);
}

void CShootControlUI::BindControls() {
    m_gunOption = GunOption(0);
    m_importButton = m_binder.Find<CButtonUI>(this, ImportButton, L"Button");
    m_exportButton = m_binder.Find<CButtonUI>(this, ExportButton, L"Button");
    m_saveButton = m_binder.Find<CButtonUI>(this, SaveButton, L"Button");
    m_resetButton = m_binder.Find<CButtonUI>(this, ResetButton, L"Button");
    m_imageSwitch = m_binder.Find<CTabLayoutUI>(this, ImageSwitch, L"TabLayout");
    m_bulletEditLayout = m_binder.Find(this, BulletEditLayout);
    m_bulletIndex = m_binder.Find<CLabelUI>(this, BulletIndexLabel, L"Label");
    m_prevButton = m_binder.Find<CButtonUI>(this, PrevBulletButton, L"Button");
    m_nextButton = m_binder.Find<CButtonUI>(this, NextBulletButton, L"Button");
    m_bulletOption = BulletOption(0);
    m_xCheck = Check(XCheck);
    m_yCheck = Check(YCheck);
    m_xEdit = m_binder.Find<CEditUI>(this, XEdit, L"Edit");
    m_yEdit = m_binder.Find<CEditUI>(this, YEdit, L"Edit");
    m_delayEdit = m_binder.Find<CEditUI>(this, DelayEdit, L"Edit");
    // Needs both folders: without the user folder no file is looked at, and without the default
    // folder a missing one stays missing.
    EnsureGunFiles();
}

// Looks the option up anew and leaves m_gunOption on it, so the member holds the last option asked
// for, or null when that one was not found.
COptionUI* CShootControlUI::GunOption(int gun) {
    m_gunOption = m_binder.Find<COptionUI>(this, IndexedControlName(GunOptionPrefix, gun), L"Option");
    return m_gunOption;
}

COptionUI* CShootControlUI::BulletOption(int bullet) {
    m_bulletOption =
        m_binder.Find<COptionUI>(this, IndexedControlName(BulletOptionPrefix, bullet), L"Option");
    return m_bulletOption;
}

COptionUI* CShootControlUI::Check(const wchar_t* name) {
    return m_binder.Find<COptionUI>(this, name, L"Option");
}

// ---- Gun files

void CShootControlUI::EnsureGunFiles() {
    for (int gun = 0; gun < GunCount; ++gun) EnsureGunFile(gun);
}

void CShootControlUI::EnsureGunFile(int gun) {
    const std::wstring path = GunFilePath(gun);
    if (path.empty()) return;
    Json::Value document;
    switch (LoadUserDocument(m_files, path.c_str(), IsShootDocument, document)) {
        case UserFileState::Usable:
            return;
        case UserFileState::Missing:
            RestoreDefaultGunFile(gun);
            return;
        case UserFileState::Unusable:
            // The user's own file is never lost: without its backup it stays as it is.
            if (KeepUserFileBackup(path.c_str())) RestoreDefaultGunFile(gun);
            return;
    }
}

// False, with nothing copied, when either folder is unset. It makes no backup itself;
// EnsureGunFile does that before calling it.
bool CShootControlUI::RestoreDefaultGunFile(int gun) {
    const std::wstring source = DefaultGunFilePath(gun);
    const std::wstring target = GunFilePath(gun);
    return !source.empty() && !target.empty() && CopyFileThroughTemp(source, target);
}

void CShootControlUI::ResetGun(int gun) {
    if (gun < 0 || gun >= GunCount) return;
    RestoreDefaultGunFile(gun);
    // Runs whether or not the copy succeeded, so the edits show what the file holds now. Before
    // any selection the index is -1, which SelectBullet turns into bullet 0.
    SelectBullet(m_currentBullet);
}

void CShootControlUI::ResetCurrentGun() { ResetGun(m_currentGun); }

bool CShootControlUI::ImportGunFile(const wchar_t* path) {
    if (!path || !*path) return false;
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) return false;
    Json::Value document;
    // The parsed document serves only as a check of the form; the bytes as read are what gets
    // written.
    if (!ParseJsonText(bytes, document) || !IsShootDocument(document)) return false;
    if (!WriteFileThroughTemp(GunFilePath(m_currentGun), bytes)) return false;
    SelectBullet(m_currentBullet);
    return true;
}

// Copies the file on disk, so edits not yet saved are not in the export.
bool CShootControlUI::ExportGunFile(const wchar_t* path) {
    if (!path || !*path) return false;
    return CopyFileThroughTemp(GunFilePath(m_currentGun), path);
}

// ---- Selection

void CShootControlUI::SelectGun(int gun) {
    for (int n = 0; n < GunCount; ++n) {
        // The second argument keeps the option from notifying, so the main window does not take
        // this for a user's click.
        if (COptionUI* option = GunOption(n)) option->Selected(false, false);
    }
    m_currentGun = Clamp(gun, 0, GunCount - 1);
    if (COptionUI* option = GunOption(m_currentGun)) option->Selected(true, false);
    if (m_imageSwitch) m_imageSwitch->SelectItem(m_currentGun);
}

// Clears all 30 options before it marks one, so a single option ends up selected. Loading the
// bullet replaces whatever stands unsaved in the edits, even when the same bullet is selected
// again.
void CShootControlUI::SelectBullet(int bullet) {
    for (int n = 0; n < BulletCount; ++n) {
        if (COptionUI* option = BulletOption(n)) option->Selected(false, false);
    }
    m_currentBullet = Clamp(bullet, 0, BulletCount - 1);
    if (COptionUI* option = BulletOption(m_currentBullet)) option->Selected(true, false);
    // Bullets count from 0 inside and from 1 on the label: bullet 29 shows as "30".
    if (m_bulletIndex) m_bulletIndex->SetText(std::to_wstring(m_currentBullet + 1).c_str());
    LoadCurrentBullet();
}

// Stops at the first bullet, as SelectNextBullet does at the last: from 0 it asks for -1, which is
// clamped back to 0.
void CShootControlUI::SelectPrevBullet() { SelectBullet(m_currentBullet - 1); }

void CShootControlUI::SelectNextBullet() { SelectBullet(m_currentBullet + 1); }

bool CShootControlUI::IsGunOptionSelected(int gun) {
    if (gun < 0 || gun >= GunCount) return false;
    COptionUI* option = GunOption(gun);
    return option && option->IsSelected();
}

bool CShootControlUI::IsBulletOptionSelected(int bullet) {
    if (bullet < 0 || bullet >= BulletCount) return false;
    COptionUI* option = BulletOption(bullet);
    return option && option->IsSelected();
}

// ---- One bullet

void CShootControlUI::LoadCurrentBullet() { LoadBullet(m_currentGun, m_currentBullet); }

void CShootControlUI::SaveCurrentBullet() { SaveBullet(m_currentGun, m_currentBullet); }

void CShootControlUI::LoadBullet(int gun, int bullet) {
    if (gun < 0 || gun >= GunCount) return;
    const std::wstring path = GunFilePath(gun);
    const Json::Value document = path.empty() ? Json::Value() : m_files.LoadJsonFile(path.c_str());
    ShowBullet(ReadShootBullet(document, bullet));
}

// Indexes out of range, such as the -1 before the first selection, and an unset folder return
// false at once and leave the edits alone.
bool CShootControlUI::SaveBullet(int gun, int bullet) {
    if (gun < 0 || gun >= GunCount || bullet < 0 || bullet >= BulletCount) return false;
    const std::wstring path = GunFilePath(gun);
    if (path.empty()) return false;
    if (WriteBullet(gun, bullet, path)) return true;
    // The edits never keep a value the file does not hold.
    LoadBullet(gun, bullet);
    return false;
}

bool CShootControlUI::WriteBullet(int gun, int bullet, const std::wstring& path) {
    // Repairs or restores the file first, so a gun whose file has gone missing takes its other 29
    // bullets from the default copy. The controls are not refreshed here, so the user's input is
    // still in them.
    EnsureGunFile(gun);
    Json::Value document;
    const UserFileState state = LoadUserDocument(m_files, path.c_str(), IsShootDocument, document);
    // Still unusable after that means it could not be replaced, and writing now would lose the
    // user's content.
    if (state == UserFileState::Unusable) return false;
    if (state == UserFileState::Missing) {
        // No default copy either: a gun of 30 still bullets, then this one.
        document = Json::Value(Json::objectValue);
        for (int n = 0; n < BulletCount; ++n) WriteShootBullet(document, n, ShootBullet());
    }
    const ShootBullet values = ClampShootBullet(BulletFromControls());
    WriteShootBullet(document, bullet, values);
    if (!m_files.SaveJsonFile(path.c_str(), document)) return false;
    // Shows the clamped values, so a number typed beyond the range changes to the one stored.
    ShowBullet(values);
    return true;
}

// A control that was not found reads as unchecked or 0.
ShootBullet CShootControlUI::BulletFromControls() {
    ShootBullet values;
    values.xLeft = m_xCheck && m_xCheck->IsSelected();
    values.yUp = m_yCheck && m_yCheck->IsSelected();
    values.xAmount = EditValue(XEdit);
    values.yAmount = EditValue(YEdit);
    values.delay = EditValue(DelayEdit);
    return values;
}

// Sets each check's state and text together, so the two agree: xLeft gives a selected check with
// the left text.
void CShootControlUI::ShowBullet(const ShootBullet& values) {
    SetCheck(XCheck, values.xLeft, values.xLeft ? MoveLeftText : MoveRightText);
    SetCheck(YCheck, values.yUp, values.yUp ? MoveUpText : MoveDownText);
    SetEditValue(XEdit, values.xAmount);
    SetEditValue(YEdit, values.yAmount);
    SetEditValue(DelayEdit, values.delay);
}

// Compares addresses, not characters, so the name must be the ShootPanelNames constant itself; an
// equal string from elsewhere would fall through to the delay edit.
CEditUI* CShootControlUI::Edit(const wchar_t* name) {
    if (name == XEdit) return m_xEdit;
    if (name == YEdit) return m_yEdit;
    return m_delayEdit;
}

int CShootControlUI::EditValue(const wchar_t* name) {
    CEditUI* edit = Edit(name);
    return edit ? LeadingNumber(edit->GetText()) : 0;
}

void CShootControlUI::SetEditValue(const wchar_t* name, int value) {
    if (CEditUI* edit = Edit(name)) edit->SetText(std::to_wstring(value).c_str());
}

void CShootControlUI::SetCheck(const wchar_t* name, bool selected, const wchar_t* text) {
    // Same address comparison: anything but XCheck means the Y check.
    COptionUI* check = name == XCheck ? m_xCheck : m_yCheck;
    if (!check) return;
    check->Selected(selected, false);
    check->SetText(text);
}

// ---- Direction texts: the direction itself is stored by the next save.

void CShootControlUI::UpdateXDirectionText() {
    // Called once the check has its new state, as the text follows IsSelected.
    if (m_xCheck) m_xCheck->SetText(m_xCheck->IsSelected() ? MoveLeftText : MoveRightText);
}

void CShootControlUI::UpdateYDirectionText() {
    if (m_yCheck) m_yCheck->SetText(m_yCheck->IsSelected() ? MoveUpText : MoveDownText);
}
