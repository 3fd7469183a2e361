// The pieces under the settings window: the date file, what a row shows for each answer, the check's
// hand-overs, giving up on a check that does not end, one row's states, and the window's DPI.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "ScriptedUpdateService.h"
#include "app/settings/SetWnd.h"
#include "app/settings/SetWndNames.h"
#include "app/settings/UpdateCheck.h"
#include "app/settings/UpdateTimeFile.h"
#include "common/DebugLogCapture.h"
#include "controls/UpdateInfoListItemUI.h"
#include "e2e/AppHarness.h"

namespace {

using settings_tests::NewerVersion;

// The process id in the name keeps two test runs at the same time from touching each other's
// files. GetTempPathW ends the folder with a backslash, so none is added here.
std::wstring TempPath(const wchar_t* name) {
    wchar_t folder[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, folder);
    return std::wstring(folder) + L"rx7ka_setwnd_" + std::to_wstring(::GetCurrentProcessId()) + L"_" + name;
}

// Binary mode writes the bytes exactly as given, so line ends stay untouched. A failed ASSERT
// leaves only this helper; the calling test goes on.
void WriteBytes(const std::wstring& path, const std::string& bytes) {
    FILE* out = _wfopen(path.c_str(), L"wb");
    ASSERT_NE(out, nullptr);
    fwrite(bytes.data(), 1, bytes.size(), out);
    fclose(out);
}

// A file that cannot be opened gives "(missing)", so a comparison can tell it from an empty file,
// which gives an empty string.
std::string ReadBytes(const std::wstring& path) {
    FILE* in = _wfopen(path.c_str(), L"rb");
    if (!in) return "(missing)";
    std::string bytes;
    char buffer[512];
    size_t got = 0;
    while ((got = fread(buffer, 1, sizeof(buffer), in)) > 0) bytes.append(buffer, got);
    fclose(in);
    return bytes;
}

// Asks for the attributes without opening the file, so a folder of that name would count too.
bool Exists(const std::wstring& path) {
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

TEST(CheckDate, IsYearMonthDayWithoutLeadingZeros) {
    struct Case {
        WORD year, month, day;
        const wchar_t* text;
    } cases[] = {{2024, 3, 7, L"2024-3-7"}, {2024, 12, 31, L"2024-12-31"}, {1999, 1, 10, L"1999-1-10"}};
    for (const Case& c : cases) {
        SYSTEMTIME day = {};
        day.wYear = c.year;
        day.wMonth = c.month;
        day.wDay = c.day;
        EXPECT_EQ(FormatCheckDate(day).str(), c.text);
    }
}

// What a date file holds decides what is read, and whether it is kept as ".bak" before a new date goes in.
TEST(CheckDate, AFileWithoutAReadableDateIsKeptBesideTheNewOne) {
    // readable is what ReadCheckDate should answer before anything is written; backedUp is whether
    // the following write must leave a ".bak". The missing file is neither: there is no date to
    // read and nothing to keep. The empty file does exist, so it is kept, as an empty backup.
    struct Case {
        const char* name;
        bool present;
        std::string bytes;
        bool readable;
        bool backedUp;
    } cases[] = {
        {"missing", false, "", false, false},
        {"stored date", true, "{\"updatelasttime\": {\"value\": \"2023-5-6\"}}", true, false},
        {"not JSON", true, "{ this is not", false, true},
        {"empty", true, "", false, true},
        {"number as value", true, "{\"updatelasttime\": {\"value\": 20230506}}", false, true},
        {"value missing", true, "{\"updatelasttime\": {}}", false, true},
        {"array root", true, "[1, 2]", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case uses the same two paths, so both are deleted first; a ".bak" left by the case
        // before would otherwise pass for one made here.
        const std::wstring path = TempPath(L"updatetime.config");
        const std::wstring backup = path + L".bak";
        ::DeleteFileW(path.c_str());
        ::DeleteFileW(backup.c_str());
        if (c.present) WriteBytes(path, c.bytes);

        DuiLib::CDuiString date;
        EXPECT_EQ(ReadCheckDate(path.c_str(), date), c.readable);
        if (c.readable) {
            EXPECT_EQ(date.str(), L"2023-5-6");
        }

        // The write comes after the first read because it replaces the content that read has to
        // judge.
        ASSERT_TRUE(WriteCheckDate(path.c_str(), L"2024-3-7"));
        EXPECT_EQ(Exists(backup), c.backedUp);
        if (c.backedUp) {
            EXPECT_EQ(ReadBytes(backup), c.bytes);
        }
        // date may still hold 2023-5-6 from the first read, so finding 2024-3-7 in it shows that
        // the new file was really read.
        ASSERT_TRUE(ReadCheckDate(path.c_str(), date));
        EXPECT_EQ(date.str(), L"2024-3-7");
        // No ".tmp" file may stay beside the date file once the write has succeeded.
        EXPECT_FALSE(Exists(path + L".tmp"));
        ::DeleteFileW(path.c_str());
        ::DeleteFileW(backup.c_str());
    }
}

// The version is a number whose hex digits make up the shown text: 0x0105 becomes V0105.
ProductInfo DeviceEntry() { return ProductInfo{2, 1, 0x0105, L"NIMRA", L"CODE", L"M1", L"Mouse One", L""}; }
// Here the shown version is the text V0100 at the end; the number 123 does not appear in the row.
ProductInfo ApplicationEntry() { return ProductInfo{0, 1, 123, L"NIMRA", L"ALL", L"APP", L"AP", L"V0100"}; }

TEST(UpdateRowInfo, BeforeAnyAnswerARowShowsItsOwnVersionAndNothingNewer) {
    const UpdateInfo device = PreliminaryUpdateInfo(DeviceEntry());
    EXPECT_EQ(device.status, kUpdateUpToDate);
    EXPECT_EQ(device.name.str(), L"Mouse One");
    EXPECT_EQ(device.currentVersionText.str(), L"V0105");
    EXPECT_TRUE(device.serverVersionText.IsEmpty());
    const UpdateInfo application = PreliminaryUpdateInfo(ApplicationEntry());
    EXPECT_EQ(application.name.str(), SetWndNames::ApplicationRowName);
    EXPECT_EQ(application.currentVersionText.str(), L"V0100");
}

TEST(UpdateRowInfo, AnAnswerWithoutANameStandsForNoAnswer) {
    // The marker name counts in either case of letters and sets unreachable. An empty name drops
    // the answer as well, but without calling the server unreachable. With a real name even the
    // status 7 is passed on unchanged.
    struct Case {
        const wchar_t* name;
        int status;
        bool unreachable;
        bool kept;  // the answer's versions are shown
    } cases[] = {
        {L"NO_LINK_SERVER", 0, true, false}, {L"no_link_server", 0, true, false}, {L"", 1, false, false},
        {L"firmware", 1, false, true},       {L"firmware", 7, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << e2e::AppHarness::Utf8(c.name) << " " << c.status);
        UpdateInfo answer = NewerVersion(L"V0105", L"V0106");
        answer.name = c.name;
        answer.status = c.status;
        // Reset for each case, so a true from the case before cannot carry over.
        bool unreachable = false;
        const UpdateInfo shown = AnsweredUpdateInfo(DeviceEntry(), answer, unreachable);
        EXPECT_EQ(unreachable, c.unreachable);
        // The row keeps the name from its own entry, even when the answer brings "firmware".
        EXPECT_EQ(shown.name.str(), L"Mouse One");
        EXPECT_EQ(shown.status, c.kept ? c.status : kUpdateUpToDate);
        EXPECT_EQ(shown.serverVersionText.str(), c.kept ? L"V0106" : L"");
        // Entry and answer both say V0105, so this holds whether or not the answer is kept.
        EXPECT_EQ(shown.currentVersionText.str(), L"V0105");
    }
}

TEST(UpdateCheckRun, HandsOverRowsThenAnswersThenTheEnd) {
    settings_tests::ScriptedUpdateService service;
    // Only CODE gets an offer. The application's entry, ALL, has none, and that is the one counted
    // as unreachable in the last step.
    service.Offer(L"CODE", NewerVersion(L"V0105", L"V0106"));
    UpdateCheckContext context(nullptr, SetWndNames::CheckStepMessage, 7, {DeviceEntry(), ApplicationEntry()},
                               CurrentUpdateQuery());
    // Run is called directly on the test's thread, so every step is already waiting when Take
    // collects them.
    context.Run();
    const std::vector<UpdateCheckStep> steps = context.Take();
    // Two entries give two added rows, two updated rows and one finish, five in all. The ASSERT
    // also guards the indexing below.
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[0].kind, UpdateCheckStep::AddRow);
    EXPECT_EQ(steps[1].kind, UpdateCheckStep::AddRow);
    EXPECT_EQ(steps[1].info.name.str(), L"AP");
    EXPECT_EQ(steps[2].kind, UpdateCheckStep::UpdateRow);
    // The index is the entry's place in the list given to the context: 0 for the device, 1 for the
    // application.
    EXPECT_EQ(steps[2].index, 0);
    EXPECT_EQ(steps[2].info.status, kUpdateOffered);
    EXPECT_EQ(steps[3].index, 1);
    EXPECT_EQ(steps[3].info.status, kUpdateUpToDate);
    EXPECT_EQ(steps[4].kind, UpdateCheckStep::Finish);
    EXPECT_EQ(steps[4].unreachable, 1);
    EXPECT_EQ(steps[4].entries, 2);
    EXPECT_TRUE(context.Take().empty()) << "each step is handed over once";
}

TEST(UpdateCheckRun, ACancelledCheckHandsOverNothing) {
    settings_tests::ScriptedUpdateService service;
    UpdateCheckContext context(nullptr, SetWndNames::CheckStepMessage, 1, {DeviceEntry()},
                               CurrentUpdateQuery());
    context.Cancel();
    // A timeout of zero only looks at the event, so this passes only if Cancel has already
    // signalled it.
    EXPECT_EQ(::WaitForSingleObject(context.StopEvent(), 0), static_cast<DWORD>(WAIT_OBJECT_0));
    context.Run();
    EXPECT_TRUE(context.Take().empty());
    EXPECT_TRUE(service.Asked().empty());
}

TEST(UpdateCheckRun, AThreadThatDoesNotEndIsLeftBehindNotKilled) {
    testsupport::DebugLogCapture log;
    settings_tests::ScriptedUpdateService service;
    // Must come before Start; otherwise the request could be answered and the thread be gone
    // before Stop is tried.
    service.Hold();
    UpdateCheckThread check;
    ASSERT_TRUE(check.Start(nullptr, SetWndNames::CheckStepMessage, {DeviceEntry()}));
    // Waits up to about two seconds (400 times 5 ms) for the request to begin, so that Stop meets
    // a thread that is really stuck in it.
    for (int i = 0; i < 400 && service.InFlight() == 0; ++i) ::Sleep(5);
    ASSERT_EQ(service.InFlight(), 1);
    EXPECT_FALSE(check.Stop());
    // Once abandoned, the thread no longer counts as running, although its request is still in
    // flight.
    EXPECT_FALSE(check.Running());
    EXPECT_EQ(log.Count(SetWndNames::ThreadAbandoned), 1);
    // Still alive: it finishes its request when the service answers.
    EXPECT_EQ(service.InFlight(), 1);
    service.Open();
    // The request has to finish before the test returns, because the service it is using is a
    // local of this test.
    for (int i = 0; i < 400 && service.InFlight() == 1; ++i) ::Sleep(5);
    EXPECT_EQ(service.InFlight(), 0);
    // The late answer is not handed over after the check was given up.
    EXPECT_TRUE(check.Take(1).empty());
}

TEST(UpdateCheckRun, AThreadThatEndsInTimeIsJoined) {
    testsupport::DebugLogCapture log;
    settings_tests::ScriptedUpdateService service;
    UpdateCheckThread check;
    // With no entries there is nothing to ask the service, so the thread can end by itself.
    ASSERT_TRUE(check.Start(nullptr, SetWndNames::CheckStepMessage, {}));
    EXPECT_TRUE(check.Stop());
    EXPECT_EQ(log.Count(SetWndNames::ThreadAbandoned), 0);
    EXPECT_TRUE(check.Stop()) << "stopping again has nothing to stop";
}

// One row, built from its layout, in each of its states.
class UpdateRow : public ::testing::Test {
protected:
    // Needs the skin and control factory that the app member sets up beforehand. If the layout's
    // root is not the expected class, the cast gives null and the ASSERT keeps the test body from
    // running.
    void SetUp() override {
        DuiLib::CDialogBuilder builder;
        built = builder.Create(UpdateRowNames::Layout, nullptr, nullptr, nullptr);
        row = dynamic_cast<CUpdateInfoListItemUI*>(built);
        ASSERT_NE(row, nullptr);
    }
    // Runs even after a failed SetUp, where built may be null and delete does nothing. row points
    // to the same object and must not be deleted as well.
    void TearDown() override { delete built; }
    // Returns null for an unknown name, and the tests use the result unchecked, so a renamed
    // control in the layout would crash them.
    DuiLib::CControlUI* Sub(const wchar_t* name) {
        DuiLib::CControlUI* found = nullptr;
        struct Finder {
            // Returning the control ends the search; returning null moves on to the next one.
            static DuiLib::CControlUI* CALLBACK Match(DuiLib::CControlUI* c, LPVOID data) {
                return c->GetName() == static_cast<const wchar_t*>(data) ? c : nullptr;
            }
        };
        // UIFIND_ALL also finds hidden controls, which the visibility checks depend on. The
        // const_cast only fits the callback's untyped parameter; Match does not write to the name.
        found = built->FindControl(&Finder::Match, const_cast<wchar_t*>(name), DuiLib::UIFIND_ALL);
        return found;
    }

    e2e::AppHarness app;  // the skin and the control factory, no window
    DuiLib::CControlUI* built = nullptr;
    CUpdateInfoListItemUI* row = nullptr;
};

TEST_F(UpdateRow, EachStateShowsItsTextMarksCheckAndColours) {
    for (int state = 0; state < UpdateRowStateCount; ++state) {
        SCOPED_TRACE(state);
        row->SetState(state);
        const UpdateRowLook& look = UpdateRowLooks[state];
        // GetInterface returns an untyped pointer, so the cast relies on the "Option" name to
        // deliver a COptionUI.
        auto* check = static_cast<DuiLib::COptionUI*>(Sub(UpdateRowNames::Check)->GetInterface(L"Option"));
        EXPECT_EQ(row->GetState(), state);
        EXPECT_EQ(Sub(UpdateRowNames::StatusText)->GetText(),
                  DuiLib::CDuiString(DuiLib::CResourceManager::GetInstance()->GetText(look.statusKey)));
        EXPECT_EQ(Sub(UpdateRowNames::ProgressMark)->IsVisible(), look.progress);
        EXPECT_EQ(Sub(UpdateRowNames::ProgressValue)->IsVisible(), look.progress);
        EXPECT_EQ(Sub(UpdateRowNames::Done)->IsVisible(), look.done);
        EXPECT_EQ(check->IsEnabled(), look.checkEnabled);
        EXPECT_EQ(check->GetTextColor(), look.textColor);
        EXPECT_EQ(check->GetDisabledTextColor(), look.disabledTextColor);
    }
}

TEST_F(UpdateRow, TheShownStateAgainChangesNothing) {
    row->SetState(RowNeedUpdate);
    // The hand-made text is a marker: it survives only if setting the same state again does not
    // touch the controls.
    Sub(UpdateRowNames::StatusText)->SetText(L"changed by hand");
    row->SetState(RowNeedUpdate);
    EXPECT_EQ(Sub(UpdateRowNames::StatusText)->GetText(), L"changed by hand");
    row->SetState(RowNeedUpdate2);
    EXPECT_NE(Sub(UpdateRowNames::StatusText)->GetText(), L"changed by hand");
    // The valid states run from 0 to UpdateRowStateCount - 1, so these two calls try the first
    // value past each end.
    row->SetState(UpdateRowStateCount);
    row->SetState(-1);
    EXPECT_EQ(row->GetState(), RowNeedUpdate2) << "a state outside the table is refused";
}

TEST_F(UpdateRow, VersionsProgressAndCheck) {
    row->SetItemName(L"Mouse One");
    row->SetOldVersion(L"V0105");
    row->SetNewVersion(L"V0106");
    EXPECT_EQ(Sub(UpdateRowNames::Check)->GetText(), L"Mouse One");
    EXPECT_EQ(Sub(UpdateRowNames::OldVersion)->GetText(), L"V0105");
    EXPECT_EQ(row->GetNewVersion(), L"V0106");
    EXPECT_TRUE(Sub(UpdateRowNames::NewVersion)->IsVisible());
    // An empty version hides its label instead of showing a blank one.
    row->SetNewVersion(L"");
    EXPECT_FALSE(Sub(UpdateRowNames::NewVersion)->IsVisible());
    row->SetProgress(42);
    EXPECT_EQ(row->GetProgress(), 42);
    EXPECT_EQ(Sub(UpdateRowNames::ProgressValue)->GetText(), L"42%");
    row->EnableCheck(true);
    row->SetChecked(true);
    EXPECT_TRUE(row->IsChecked());
    row->SetChecked(false);
    EXPECT_FALSE(row->IsChecked());
}

TEST(UpdateRowWithoutLayout, EveryOperationDoesNothing) {
    // Made directly, not by the builder, so the row has no sub-controls to write to.
    CUpdateInfoListItemUI row;
    row.SetItemName(L"x");
    row.SetNewVersion(L"V1");
    row.SetState(RowDownloading);
    row.SetProgress(5);
    row.SetChecked(true);
    // The version and the tick are lost without their controls, while the state number is still
    // remembered.
    EXPECT_TRUE(row.GetNewVersion().IsEmpty());
    EXPECT_FALSE(row.IsChecked());
    EXPECT_EQ(row.GetState(), RowDownloading);
    EXPECT_STREQ(row.GetClass(), L"UpdateInfoListItemUI");
}

TEST(SettingsWindowDpi, OnlyTheUsualDpisAreTaken) {
    e2e::AppHarness app;  // the skin
    // A DPI that is not accepted falls back to 96 and logs one error: 100 and 0 both end at 96,
    // while 48, 144 and 192 are taken silently.
    struct Case {
        int asked, taken, errors;
    } cases[] = {{144, 144, 0}, {100, 96, 1}, {48, 48, 0}, {192, 192, 0}, {0, 96, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        // A new window for each case keeps the DPI taken by one case from influencing the next.
        auto* window = new CSetWnd;
        HWND hwnd = window->Create(nullptr, SetWndNames::WndTitle, WS_POPUP, WS_EX_TOOLWINDOW, 0, 0,
                                   SetWndNames::Width, SetWndNames::Height);
        ASSERT_NE(hwnd, nullptr);
        // Cleared after Create, so that only messages from SetDpi are counted.
        app.log.Clear();
        window->SetDpi(c.asked);
        EXPECT_EQ(window->GetDpi(), c.taken);
        // The paint manager keeps a DPI of its own, which must follow the window's.
        EXPECT_EQ(window->GetPaintManager()->GetDPIObj()->GetDPI(), c.taken);
        EXPECT_EQ(app.log.Count(SetWndNames::DpiError), c.errors);
        ::DestroyWindow(hwnd);  // the window deletes itself
    }
}

}  // namespace
