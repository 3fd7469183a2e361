// Every layout of our skin uses only names the library and our controls understand: a misspelt element,
// attribute or style would otherwise do nothing without a word. Layouts are built as the program builds
// them: the program's classes through the control factory's table and its own elements through the main
// window's builder callback.
#include <gtest/gtest.h>
#include <windows.h>

#include <cwctype>
#include <string>
#include <vector>

#include "app/StartupControls.h"
#include "base/ProgramFolder.h"
#include "common/DetachedTree.h"
#include "common/MainElementCallback.h"
#include "ui/UILib.h"
#include "ui/UIMenu.h"
#include "ui/UISkinLog.h"

using namespace DuiLib;

namespace {

std::wstring Lower(std::wstring text) {
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
    return text;
}

// The skin's resource index and its language tables are XML files that hold no layout.
bool IsLayoutFile(const std::wstring& name) {
    const std::wstring lower = Lower(name);
    return lower != L"res.xml" && lower.compare(0, 4, L"lan_") != 0;
}

// The layouts under folder (relative to the skin folder, ending in a backslash or empty), sub-folders too.
void CollectLayouts(const std::wstring& folder, std::vector<std::wstring>& files) {
    const std::wstring skin = GetProgramFolder().str() + L"skin\\";
    WIN32_FIND_DATAW found = {};
    HANDLE find = ::FindFirstFileW((skin + folder + L"*").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) return;
    do {
        const std::wstring name = found.cFileName;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            if (name != L"." && name != L"..") CollectLayouts(folder + name + L"\\", files);
        } else if (name.size() > 4 && Lower(name.substr(name.size() - 4)) == L".xml" && IsLayoutFile(name)) {
            files.push_back(folder + name);
        }
    } while (::FindNextFileW(find, &found));
    ::FindClose(find);
}

// Menu layouts are built by the menu window, whose callback knows the menu's own two elements.
bool IsMenuLayout(const std::wstring& file) {
    const std::wstring lower = Lower(file);
    return lower == L"menu.xml" || lower.compare(0, 10, L"xml\\menus\\") == 0;
}

class MenuElements : public IDialogBuilderCallback {
public:
    CControlUI* CreateControl(LPCTSTR pstrClass) override {
        if (_wcsicmp(pstrClass, L"Menu") == 0) return new CMenuUI;
        if (_wcsicmp(pstrClass, L"MenuElement") == 0) return new CMenuElementUI;
        return nullptr;
    }
};

std::size_t CountUnder(const std::vector<std::wstring>& files, const std::wstring& folder) {
    std::size_t n = 0;
    for (const std::wstring& file : files) n += file.compare(0, folder.size(), folder) == 0;
    return n;
}

TEST(LayoutNames, EveryLayoutOfTheSkinUsesKnownNamesOnly) {
    CPaintManagerUI::SetResourcePath(GetProgramFolder() + L"skin\\");
    RegisterStartupControls();
    std::vector<std::wstring> files;
    CollectLayouts(L"", files);
    EXPECT_GE(CountUnder(files, L"XML\\CustomControlXML\\"), 4u);
    for (const wchar_t* window : {L"MainWnd.xml", L"MsgWnd.xml", L"AboutWnd.xml", L"menu.xml"})
        EXPECT_EQ(CountUnder(files, window), 1u) << std::string(window, window + wcslen(window));
    for (const std::wstring& file : files) {
        SCOPED_TRACE(testing::Message() << std::string(file.begin(), file.end()));
        ForgetReportedSkinNames();
        testsupport::DetachedTree tree;
        testsupport::MainElementCallback mainElements(&tree.pm);
        MenuElements menuElements;
        IDialogBuilderCallback* callback =
            IsMenuLayout(file) ? static_cast<IDialogBuilderCallback*>(&menuElements) : &mainElements;
        tree.Build(file.c_str(), 1000, 640, callback);
        EXPECT_NE(tree.root, nullptr);
        for (const std::wstring& line : ReportedSkinNames())
            ADD_FAILURE() << std::string(line.begin(), line.end());
    }
    ForgetReportedSkinNames();
}

}  // namespace
