// Every layout of our skin uses only names the library and our controls understand: a misspelt element,
// attribute or style would otherwise do nothing without a word.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "base/ProgramFolder.h"
#include "common/DetachedTree.h"
#include "app/discovery/DeviceOptionUI.h"
#include "controls/DeviceControls.h"
#include "controls/RedioMacroButtonUI.h"
#include "controls/UpdateInfoListItemUI.h"
#include "macro/MacroControlUI.h"
#include "macro/MacroControls.h"
#include "panels/PanelControls.h"
#include "ui/UILib.h"
#include "ui/UISkinLog.h"

using namespace DuiLib;

namespace {

// Lists the layout files of a skin folder, builds each one into a detached control tree and turns
// every name reported as unknown into a test failure. The custom controls must be registered and
// the resource path set before the first build. The report list is shared between builds, so it is
// emptied around each use.
std::vector<std::wstring> LayoutFiles(const std::wstring& folder) {
    std::vector<std::wstring> files;
    WIN32_FIND_DATAW found = {};
    HANDLE find =
        ::FindFirstFileW((GetProgramFolder().str() + L"skin\\" + folder + L"*.xml").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) return files;
    do {
        // The folder stays in front of the file name because the builder resolves paths against
        // the skin folder, not the layout folder.
        files.push_back(folder + found.cFileName);
    } while (::FindNextFileW(find, &found));
    ::FindClose(find);
    return files;
}

TEST(LayoutNames, EveryPanelLayoutUsesKnownNamesOnly) {
    CPaintManagerUI::SetResourcePath(GetProgramFolder() + L"skin\\");
    RegisterPanelControls();
    RegisterDeviceControls();
    RegisterDeviceOptionControl();
    CControlFactory::GetInstance()->RegistControl(MacroPanelNames::FactoryClass,
                                                  &CMacroControlUI::CreateControl);
    // The record button's element, which the main window's builder callback makes in the program.
    CControlFactory::GetInstance()->RegistControl(kRedioMacroButtonClass, &CRedioMacroButtonUI::CreateControl);
    CControlFactory::GetInstance()->RegistControl(UpdateRowNames::FactoryClass, &CUpdateInfoListItemUI::CreateControl);
    const std::vector<std::wstring> files = LayoutFiles(L"XML\\CustomControlXML\\");
    // A wrong folder gives an empty list, and the loop would then pass without building anything.
    EXPECT_GE(files.size(), 4u);
    for (const std::wstring& file : files) {
        SCOPED_TRACE(testing::Message() << std::string(file.begin(), file.end()));
        // Names reported by an earlier layout would otherwise be blamed on this one.
        ForgetReportedSkinNames();
        testsupport::DetachedTree tree;
        tree.Build(file.c_str(), 1000, 640);
        EXPECT_NE(tree.root, nullptr);
        for (const std::wstring& line : ReportedSkinNames())
            ADD_FAILURE() << std::string(line.begin(), line.end());
    }
    // Leaves no reports behind for tests that run later in the same process.
    ForgetReportedSkinNames();
}

}  // namespace
