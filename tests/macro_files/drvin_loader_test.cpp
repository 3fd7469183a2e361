#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "common/TempDir.h"
#include "macro/DrvInDll.h"

namespace {

using testsupport::TempDir;

// A null module means the running program. The + 1 keeps the trailing separator, so a file name
// can be appended directly; with no separator found, npos + 1 is 0 and the result is empty.
std::wstring ProgramFolder() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    return folder.substr(0, folder.find_last_of(L"\\/") + 1);
}

bool CopyStandIn(const wchar_t* name, const TempDir& to, const wchar_t* as = nullptr) {
    return CopyFileW((ProgramFolder() + name).c_str(), to.File(as ? as : name).c_str(), FALSE) != 0;
}

// The stand-in's "Init" answers what its side file says.
bool SetInitResult(const TempDir& dir, int result) {
    // The load reads this during Init, so it has to be written before Load. Tests that write no
    // side file still get an answer above zero, as the full load shows.
    return WritePrivateProfileStringW(L"Init", L"Result", std::to_wstring(result).c_str(),
                                      dir.File(L"DrvInDll.standin.ini").c_str()) != 0;
}

int InitCalls(HMODULE library) {
    using CountProc = int(WINAPI*)();
    auto count =
        reinterpret_cast<CountProc>(reinterpret_cast<void*>(GetProcAddress(library, "StandInInitCalls")));
    // -1 sets a missing counter apart from 0, which means that Init was never called.
    return count ? count() : -1;
}

// The loader keeps its libraries for the life of the process; the tests hand them back so that their
// temporary folders can go.
void Release(const CDrvInDll& loader) {
    // The companion was loaded last and goes first. The loader's handles are stale after this, so
    // it comes last in a test.
    if (loader.CommFuncHandle()) FreeLibrary(loader.CommFuncHandle());
    if (loader.LibraryHandle()) FreeLibrary(loader.LibraryHandle());
}

// True only when all handles are null; its negation says just that at least one event exists.
bool NoEvents(const CDrvInDll& loader) {
    for (int i = 0; i < CDrvInDll::kEventCount; ++i) {
        if (loader.EventHandle(i)) return false;
    }
    return true;
}

TEST(DrvInDll, EventNamesCountFromOneWithTwoDigits) {
    EXPECT_EQ(CDrvInDll::EventName(0), L"MouCustom_Event_Tertiary_01");
    EXPECT_EQ(CDrvInDll::EventName(9), L"MouCustom_Event_Tertiary_10");
    EXPECT_EQ(CDrvInDll::EventName(10), L"MouCustom_Event_Main_01");
    EXPECT_EQ(CDrvInDll::EventName(11), L"MouCustom_Event_Main_02");
    EXPECT_EQ(CDrvInDll::EventName(13), L"MouCustom_Event_Main_04");
    EXPECT_EQ(CDrvInDll::EventName(14), L"MouCustom_Event_Second_01");
    EXPECT_EQ(CDrvInDll::EventName(15), L"MouCustom_Event_Second_02");
    // Index 16 is past the last name and gives an empty string.
    EXPECT_EQ(CDrvInDll::EventName(16), L"");
    EXPECT_STREQ(CDrvInDll::EntryName(36), "BackInKbClearStatus");
}

TEST(DrvInDll, AbsentLibraryLeavesEverythingOff) {
    TempDir empty;
    CDrvInDll loader;
    loader.Load(empty.Path());
    EXPECT_EQ(loader.LibraryHandle(), nullptr);
    EXPECT_EQ(loader.CommFuncHandle(), nullptr);
    EXPECT_TRUE(NoEvents(loader));
    CDrvInDll noFolder;
    noFolder.Load(L"");
    EXPECT_EQ(noFolder.LibraryHandle(), nullptr);
}

TEST(DrvInDll, MissingCompanionStopsAfterInitWithoutEvents) {
    TempDir dir;
    ASSERT_TRUE(CopyStandIn(L"DrvInDll.dll", dir));
    CDrvInDll loader;
    loader.Load(dir.Path());
    ASSERT_NE(loader.LibraryHandle(), nullptr);
    EXPECT_EQ(InitCalls(loader.LibraryHandle()), 1);
    EXPECT_EQ(loader.CommFuncHandle(), nullptr);
    EXPECT_TRUE(NoEvents(loader));
    Release(loader);
}

TEST(DrvInDll, InitAnsweringZeroOrLessStopsTheLoad) {
    struct Case {
        int initResult;
        bool loads;
    } cases[] = {{0, false}, {-1, false}, {1, true}, {2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.initResult);
        // A folder and a loader for each case, with the library released at the end, so the Init
        // count starts from zero each time.
        TempDir dir;
        ASSERT_TRUE(CopyStandIn(L"DrvInDll.dll", dir));
        ASSERT_TRUE(CopyStandIn(L"CommFunc.dll", dir));
        ASSERT_TRUE(SetInitResult(dir, c.initResult));
        CDrvInDll loader;
        loader.Load(dir.Path());
        ASSERT_NE(loader.LibraryHandle(), nullptr);
        EXPECT_EQ(InitCalls(loader.LibraryHandle()), 1);
        EXPECT_EQ(loader.CommFuncHandle() != nullptr, c.loads);
        EXPECT_EQ(!NoEvents(loader), c.loads);
        Release(loader);
    }
}

TEST(DrvInDll, AMissingExportStopsTheLoadBeforeInit) {
    // The stand-in built without its last export, "BackInKbClearStatus", under the library's name.
    TempDir dir;
    ASSERT_TRUE(CopyStandIn(L"DrvInDllMissingExport.dll", dir, L"DrvInDll.dll"));
    ASSERT_TRUE(CopyStandIn(L"CommFunc.dll", dir));
    CDrvInDll loader;
    loader.Load(dir.Path());
    ASSERT_NE(loader.LibraryHandle(), nullptr);
    // Confirms the premise, that the export is really absent, before anything is concluded from
    // the stopped load.
    ASSERT_EQ(GetProcAddress(loader.LibraryHandle(), CDrvInDll::EntryName(CDrvInDll::kEntryCount - 1)),
              nullptr);
    // The exports are looked up before Init is called, so a library lacking even the last one is
    // never initialised.
    EXPECT_EQ(InitCalls(loader.LibraryHandle()), 0);
    EXPECT_EQ(loader.CommFuncHandle(), nullptr);
    EXPECT_TRUE(NoEvents(loader));
    Release(loader);
}

TEST(DrvInDll, LibraryIsNotFoundByBareNameElsewhere) {
    // The stand-ins sit beside the test program; a load from another folder must not fall back on them.
    TempDir dir;
    // Only the companion is here, so the library is the one thing missing.
    ASSERT_TRUE(CopyStandIn(L"CommFunc.dll", dir));
    CDrvInDll loader;
    loader.Load(dir.Path());
    EXPECT_EQ(loader.LibraryHandle(), nullptr);
    EXPECT_TRUE(NoEvents(loader));
}

TEST(DrvInDll, FullLoadInitialisesOnceAndCreatesTheNamedEvents) {
    TempDir dir;
    ASSERT_TRUE(CopyStandIn(L"DrvInDll.dll", dir));
    ASSERT_TRUE(CopyStandIn(L"CommFunc.dll", dir));
    CDrvInDll loader;
    // The folder is given with a trailing separator here and without one in the other tests; both
    // have to work.
    loader.Load(dir.Path() + L"\\");
    ASSERT_NE(loader.LibraryHandle(), nullptr);
    ASSERT_NE(loader.CommFuncHandle(), nullptr);
    EXPECT_EQ(InitCalls(loader.LibraryHandle()), 1);
    for (int i = 0; i < CDrvInDll::kEventCount; ++i) {
        ASSERT_NE(loader.EventHandle(i), nullptr) << i;
        // OpenEventW never creates an event, so success proves that one exists under this exact
        // name.
        HANDLE opened = OpenEventW(EVENT_MODIFY_STATE, FALSE, CDrvInDll::EventName(i).c_str());
        EXPECT_NE(opened, nullptr) << i;
        if (opened) CloseHandle(opened);
    }
    // Auto-reset and not signalled.
    EXPECT_EQ(WaitForSingleObject(loader.EventHandle(0), 0), static_cast<DWORD>(WAIT_TIMEOUT));
    SetEvent(loader.EventHandle(0));
    // The first wait takes the signal and resets the event, so the second one times out.
    EXPECT_EQ(WaitForSingleObject(loader.EventHandle(0), 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(loader.EventHandle(0), 0), static_cast<DWORD>(WAIT_TIMEOUT));
    Release(loader);
}

// Nothing is released here: the library comes from the program's own folder, and there is no
// temporary folder to remove.
TEST(DrvInDll, DefaultLoadUsesTheProgramFolder) {
    CDrvInDll loader;
    loader.Load();
    ASSERT_NE(loader.LibraryHandle(), nullptr);
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(loader.LibraryHandle(), path, MAX_PATH);
    // TRUE ignores case, as Windows paths may differ in it and still name the same file; -1 means
    // the strings end at their null.
    EXPECT_EQ(CompareStringOrdinal(path, -1, (ProgramFolder() + L"DrvInDll.dll").c_str(), -1, TRUE),
              CSTR_EQUAL);
}

}  // namespace
