// The skin set-up: plain files under the program folder's "skin\", the resource index, and the factory
// rows of the program's classes. A missing index fails cleanly (the program then runs with an empty window,
// which the process suite shows).
#include <gtest/gtest.h>

#include <memory>

#include "StartupTestSupport.h"
#include "app/Startup.h"
#include "app/StartupControls.h"
#include "app/StartupResource.h"
#include "common/TempDir.h"
#include "ui/UIControl.h"
#include "ui/UIManager.h"
#include "ui/UIResourceManager.h"

using namespace startup_test;

namespace {

class UiResourcesTest : public ::testing::Test {
protected:
    // The resource manager is shared by the whole process. Releasing it after each test keeps the
    // XML_MAIN entry read in one test from answering in another, where it must be absent.
    void TearDown() override { DuiLib::CResourceManager::Release(); }
    std::wstring Folder() const { return m_dir.Path() + L"\\"; }
    testsupport::TempDir m_dir;
};

TEST_F(UiResourcesTest, MissingIndexFailsCleanly) {
    // The folder is new and has no skin folder in it. The resource path is still expected to be
    // set, although the call reports failure.
    EXPECT_FALSE(InitUiResources(::GetModuleHandleW(nullptr), Folder()));
    EXPECT_EQ(std::wstring(DuiLib::CPaintManagerUI::GetResourcePath()), Folder() + L"skin\\");
    EXPECT_EQ(DuiLib::CPaintManagerUI::GetResourceType(), 1);
    EXPECT_EQ(DuiLib::CResourceManager::GetInstance()->GetXmlPath(L"XML_MAIN"), nullptr);
}

TEST_F(UiResourcesTest, ReadsTheIndexUnderSkin) {
    ::CreateDirectoryW((Folder() + L"skin").c_str(), nullptr);
    // Only the index is written, not main.xml: the lookup returns the path as the index spells it
    // and does not need the layout file.
    testsupport::WriteBytes(Folder() + L"skin\\res.xml",
                            "<Res><Xml id=\"XML_MAIN\" path=\"main.xml\"/></Res>");
    EXPECT_TRUE(InitUiResources(::GetModuleHandleW(nullptr), Folder()));
    LPCTSTR path = DuiLib::CResourceManager::GetInstance()->GetXmlPath(L"XML_MAIN");
    ASSERT_NE(path, nullptr);
    EXPECT_STREQ(path, L"main.xml");
}

TEST_F(UiResourcesTest, EveryFactoryRowCreatesItsClass) {
    // The folder has no index, so the result is not checked; the call is made for the factory
    // rows.
    InitUiResources(::GetModuleHandleW(nullptr), Folder());
    for (std::size_t i = 0; i < kStartupControlRowCount; ++i) {
        SCOPED_TRACE(i);
        std::unique_ptr<DuiLib::CControlUI> control(
            DuiLib::CControlFactory::GetInstance()->CreateControl(kStartupControlRows[i].className));
        ASSERT_NE(control, nullptr);
        std::unique_ptr<DuiLib::CControlUI> direct(kStartupControlRows[i].create());
        ASSERT_NE(direct, nullptr);
        // Compared with an object made by the row's own function, not with className, because a
        // class may report another name: CChartViewUI gives the same one as CControlUI.
        EXPECT_STREQ(control->GetClass(), direct->GetClass());
    }
}

// The device classes close the table, in its order: the base, the mouse pad, the headset.
TEST(StartupControlRows, TheDeviceClassesComeLastInTableOrder) {
    // Guards the subtraction below: the count is unsigned, so 2 - 3 would wrap to a huge index.
    ASSERT_GE(kStartupControlRowCount, 3u);
    const wchar_t* const want[] = {L"CTavrinUSBDevice", L"CTavrinMousePadDevice", L"CTavrinHS9170Device"};
    const std::size_t first = kStartupControlRowCount - 3;
    for (std::size_t i = 0; i < 3; ++i) EXPECT_STREQ(kStartupControlRows[first + i].className, want[i]) << i;
}

TEST(MainIconTest, TheProgramCarriesIcon107) {
    // Mapped as data, so none of the program's code runs, while its resources can still be read
    // through the handle.
    HMODULE exe = ::LoadLibraryExW((TestExeFolder() + L"RX7KADriver.exe").c_str(), nullptr,
                                   LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(exe, nullptr);
    HANDLE icon = ::LoadImageW(exe, MAKEINTRESOURCEW(IDI_MAIN_ICON), IMAGE_ICON, 32, 32, 0);
    EXPECT_NE(icon, nullptr);
    // Loaded without LR_SHARED, so the icon belongs to this test and has to be destroyed.
    if (icon) ::DestroyIcon(static_cast<HICON>(icon));
    ::FreeLibrary(exe);
}

}  // namespace
