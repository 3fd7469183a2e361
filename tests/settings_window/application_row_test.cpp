// The application's own entry: listed beside the mouse when an installer left its version, asked about with
// that version, and shown at the version text of the program's row until the service answers.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "SettingsWindow.h"

namespace {

using namespace settings_tests;

// Relative to HKEY_CURRENT_USER, so once SetUp has overridden that root this path resolves inside
// the scratch key.
constexpr wchar_t kUninstallKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\RX7KA Driver";
constexpr wchar_t kScratchParent[] = L"Software\\RX7KA Driver tests";

// The user's hive, in this process only, is a scratch key holding what an installer writes.
class InstalledApplication : public SettingsWindow {
protected:
    // The order matters: the scratch key is created in the real hive, then the override is set,
    // and the uninstall key created after it lands inside the scratch key. A failed ASSERT here
    // skips the test body, but TearDown still runs.
    void SetUp() override {
        // The process id keeps two runs at the same time out of each other's keys.
        scratchPath =
            std::wstring(kScratchParent) + L"\\settings_window_" + std::to_wstring(::GetCurrentProcessId());
        ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, scratchPath.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                    nullptr, &scratch, nullptr),
                  ERROR_SUCCESS);
        ASSERT_EQ(::RegOverridePredefKey(HKEY_CURRENT_USER, scratch), ERROR_SUCCESS);
        HKEY key = nullptr;
        ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, kUninstallKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                    &key, nullptr),
                  ERROR_SUCCESS);
        const std::wstring version = L"1.2.3";
        ::RegSetValueExW(key, L"DisplayVersion", 0, REG_SZ, reinterpret_cast<const BYTE*>(version.c_str()),
                         static_cast<DWORD>((version.size() + 1) * sizeof(wchar_t)));
        ::RegCloseKey(key);
    }
    // The override is lifted first because scratchPath is relative to the real hive; with the
    // override in force the delete would look for it inside the scratch key. RegDeleteKeyW refuses
    // a key that has subkeys, so the shared parent stays while another run still has its key
    // there.
    void TearDown() override {
        ::RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        if (scratch) ::RegCloseKey(scratch);
        ::RegDeleteTreeW(HKEY_CURRENT_USER, scratchPath.c_str());
        ::RegDeleteKeyW(HKEY_CURRENT_USER, kScratchParent);
    }

    std::wstring scratchPath;
    HKEY scratch = nullptr;
};

TEST_F(InstalledApplication, WithOnlyAMouseBothUnreachableRowsKeepTheirOwnVersions) {
    ASSERT_TRUE(StartWithWiredMouse());
    int rows = -1;
    std::wstring names[2];
    int states[2] = {-1, -1};
    std::wstring oldVersions[2];
    int status = -1;
    const bool ran = WhileOpen([&](HWND, CSetWnd& window, DuiLib::CPaintManagerUI&) {
        ASSERT_TRUE(WaitForResult(window));
        rows = window.GetRowCount();
        for (int i = 0; i < 2 && i < rows; ++i) {
            states[i] = window.GetRow(i)->GetState();
            names[i] = window.GetUpdateInfos()[i].name.str();
            oldVersions[i] = window.GetUpdateInfos()[i].currentVersionText.str();
        }
        status = window.GetUpdateStatus();
        ::SendMessageW(window.GetHWND(), WM_SYSCOMMAND, SC_CLOSE, 0);
    });
    ASSERT_TRUE(ran);
    ASSERT_EQ(rows, 2);
    EXPECT_EQ(states[0], RowUpdateOk);
    EXPECT_EQ(states[1], RowUpdateOk);
    EXPECT_EQ(oldVersions[0], L"V0100");
    // The program's row is expected to show the name and version text of the last ProductTable
    // entry, not the registry's 1.2.3.
    EXPECT_EQ(names[1], ProductTable[ProductTableCount - 1].displayName.str());
    EXPECT_EQ(oldVersions[1], ProductTable[ProductTableCount - 1].versionText.str());
    EXPECT_EQ(status, SetWndNames::StatusNoServer);

    const std::vector<ProductInfo> asked = service.Asked();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].kind, 0);
    // The DisplayVersion 1.2.3 reaches the service as the number 123, without its dots.
    EXPECT_EQ(asked[1].version, 123);
}

}  // namespace
