#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "RoutedWindow.h"
#include "UiTestSupport.h"
#include "common/MessagePump.h"

using namespace DuiLib;
using uitest::DetachedUi;
using uitest::RoutedWindow;

namespace {

const DWORD kLive = 0x11FE11FE;
const DWORD kPoison = 0xDEADDEAD;

// A control that marks its memory on the way out, so a closure run on a deleted one would see it.
class CProbeUI : public CControlUI {
public:
    ~CProbeUI() override { marker = kPoison; }
    DWORD marker = kLive;
};

// What a closure for a probe records: that it ran, on which thread, and whether it met a dead probe.
struct Runs {
    std::atomic<int> count{0};
    std::atomic<DWORD> thread{0};
    std::atomic<bool> poisoned{false};
    std::function<void()> On(CProbeUI* probe) {
        return [this, probe] {
            ++count;
            thread = ::GetCurrentThreadId();
            if (probe->marker != kLive) poisoned = true;
        };
    }
};

const wchar_t* kTree = L"<VerticalLayout name='root'><HorizontalLayout name='row'/></VerticalLayout>";

CProbeUI* AddProbe(CContainerUI* parent) {
    auto* probe = new CProbeUI;
    parent->Add(probe);
    return probe;
}

void PostFromWorker(const CPaintManagerUI::TPostTarget& target, std::function<void()> task, bool* posted) {
    std::thread worker([&] { *posted = CPaintManagerUI::Post(target, std::move(task)); });
    worker.join();
}

TEST(Post, RunsOnTheUiThreadForALiveControlOnlyWhenTheQueueRuns) {
    DetachedUi ui(kTree);
    CProbeUI* probe = AddProbe(ui.Find<CContainerUI>(L"row"));
    const CPaintManagerUI::TPostTarget target = ui.pm.GetPostTarget(probe);
    EXPECT_NE(target.control, 0u);
    Runs runs;
    bool posted = false;
    PostFromWorker(target, runs.On(probe), &posted);
    EXPECT_TRUE(posted);
    EXPECT_EQ(runs.count, 0);  // detached: nothing wakes the UI thread
    ui.pm.RunPosted();
    EXPECT_EQ(runs.count, 1);
    EXPECT_EQ(runs.thread, ::GetCurrentThreadId());
    ui.pm.RunPosted();
    EXPECT_EQ(runs.count, 1);  // run once
    // The same control keeps its id while it stays.
    EXPECT_EQ(ui.pm.GetPostTarget(probe).control, target.control);
}

TEST(Post, ClosureForAControlThatLeftIsDroppedUnrun) {
    struct Case {
        const char* name;
        std::function<void(DetachedUi&, CProbeUI*)> leave;
    } cases[] = {
        {"removed and deleted",
         [](DetachedUi& ui, CProbeUI* p) { ui.Find<CContainerUI>(L"row")->Remove(p); }},
        {"deleted with its parent",
         [](DetachedUi& ui, CProbeUI*) { ui.Find<CContainerUI>(L"root")->Remove(ui.Find(L"row")); }},
        {"removed and kept",
         [](DetachedUi& ui, CProbeUI* p) {
             ui.Find<CContainerUI>(L"row")->Remove(p, true);
             delete p;
         }},
        {"the whole tree replaced",
         [](DetachedUi& ui, CProbeUI*) {
             CDialogBuilder builder;
             ui.pm.AttachDialog(builder.Create(L"<VerticalLayout/>", nullptr, nullptr, &ui.pm));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DetachedUi ui(kTree);
        CProbeUI* probe = AddProbe(ui.Find<CContainerUI>(L"row"));
        const CPaintManagerUI::TPostTarget target = ui.pm.GetPostTarget(probe);
        Runs runs;
        bool posted = false;
        PostFromWorker(target, runs.On(probe), &posted);
        EXPECT_TRUE(posted);
        c.leave(ui, probe);
        ui.pm.RunPosted();
        EXPECT_EQ(runs.count, 0);
        EXPECT_FALSE(runs.poisoned);
        // Posting to it afterwards fails at once.
        PostFromWorker(target, runs.On(probe), &posted);
        EXPECT_FALSE(posted);
    }
}

TEST(Post, ControlMovedToAnotherManagerIsNotFoundThroughItsOldId) {
    DetachedUi first(kTree);
    DetachedUi second(kTree);
    CProbeUI* probe = AddProbe(first.Find<CContainerUI>(L"row"));
    const CPaintManagerUI::TPostTarget old = first.pm.GetPostTarget(probe);
    Runs runs;
    ASSERT_TRUE(CPaintManagerUI::Post(old, runs.On(probe)));
    first.Find<CContainerUI>(L"row")->Remove(probe, true);
    second.Find<CContainerUI>(L"row")->Add(probe);
    first.pm.RunPosted();
    second.pm.RunPosted();
    EXPECT_EQ(runs.count, 0);
    EXPECT_FALSE(CPaintManagerUI::Post(old, runs.On(probe)));
    const CPaintManagerUI::TPostTarget now = second.pm.GetPostTarget(probe);
    EXPECT_NE(now.control, old.control);
    ASSERT_TRUE(CPaintManagerUI::Post(now, runs.On(probe)));
    second.pm.RunPosted();
    EXPECT_EQ(runs.count, 1);
}

TEST(Post, StrangersAndEmptyClosuresGetNoTarget) {
    DetachedUi ui(kTree);
    CProbeUI loose;
    EXPECT_EQ(ui.pm.GetPostTarget(&loose).manager, 0u);
    EXPECT_FALSE(CPaintManagerUI::Post(ui.pm.GetPostTarget(&loose), [] {}));
    EXPECT_FALSE(CPaintManagerUI::Post(ui.pm.GetPostTarget(), nullptr));
    EXPECT_FALSE(CPaintManagerUI::Post(CPaintManagerUI::TPostTarget{}, [] {}));
}

TEST(Post, ManagerGoneDropsItsQueueWithoutRunningIt) {
    auto held = std::make_shared<int>(0);
    auto pm = std::make_unique<CPaintManagerUI>();
    pm->Init(nullptr);
    const CPaintManagerUI::TPostTarget target = pm->GetPostTarget();
    int runs = 0;
    bool posted = false;
    PostFromWorker(
        target, [held, &runs] { ++runs; }, &posted);
    EXPECT_TRUE(posted);
    EXPECT_EQ(held.use_count(), 2);
    pm.reset();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(held.use_count(), 1);  // the closure is gone with its queue
    PostFromWorker(
        target, [&runs] { ++runs; }, &posted);
    EXPECT_FALSE(posted);
}

TEST(Post, ClosuresThatEndTheirTargetsLetTheRestBeDropped) {
    // One closure deletes the control the next one is for.
    DetachedUi ui(kTree);
    CProbeUI* probe = AddProbe(ui.Find<CContainerUI>(L"row"));
    Runs runs;
    ASSERT_TRUE(
        CPaintManagerUI::Post(ui.pm.GetPostTarget(), [&] { ui.Find<CContainerUI>(L"row")->Remove(probe); }));
    ASSERT_TRUE(CPaintManagerUI::Post(ui.pm.GetPostTarget(probe), runs.On(probe)));
    ui.pm.RunPosted();
    EXPECT_EQ(runs.count, 0);
    EXPECT_FALSE(runs.poisoned);

    // One closure ends the manager itself.
    auto* pm = new CPaintManagerUI;
    pm->Init(nullptr);
    int after = 0;
    ASSERT_TRUE(CPaintManagerUI::Post(pm->GetPostTarget(), [pm] { delete pm; }));
    ASSERT_TRUE(CPaintManagerUI::Post(pm->GetPostTarget(), [&after] { ++after; }));
    pm->RunPosted();
    EXPECT_EQ(after, 0);
}

TEST(Post, ClosurePostedByAClosureWaitsForTheNextRun) {
    DetachedUi ui(kTree);
    std::vector<int> order;
    const CPaintManagerUI::TPostTarget target = ui.pm.GetPostTarget();
    ASSERT_TRUE(CPaintManagerUI::Post(target, [&] {
        order.push_back(1);
        CPaintManagerUI::Post(target, [&] { order.push_back(3); });
    }));
    ASSERT_TRUE(CPaintManagerUI::Post(target, [&] { order.push_back(2); }));
    ui.pm.RunPosted();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    ui.pm.RunPosted();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(Post, AttachedWindowIsWokenAndRunsPostsFromSeveralThreadsInOrderPerTarget) {
    RoutedWindow window;
    CProbeUI* probes[2] = {AddProbe(window.Row()), AddProbe(window.Row())};
    const CPaintManagerUI::TPostTarget targets[2] = {window.pm.GetPostTarget(probes[0]),
                                                     window.pm.GetPostTarget(probes[1])};
    const int kThreads = 4;
    const int kEach = 150;
    // Arrivals per (thread, target), written on the UI thread only.
    std::map<std::pair<int, int>, std::vector<int>> arrived;
    std::atomic<int> offThread{0};
    const DWORD uiThread = ::GetCurrentThreadId();
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                const int which = (i + t) % 2;
                CPaintManagerUI::Post(targets[which], [&, t, which, i] {
                    if (::GetCurrentThreadId() != uiThread) ++offThread;
                    arrived[{t, which}].push_back(i);
                });
            }
        });
    }
    for (auto& w : workers) w.join();
    size_t total = 0;
    testsupport::PumpUntil([&] {
        total = 0;
        for (const auto& entry : arrived) total += entry.second.size();
        return total == static_cast<size_t>(kThreads * kEach);
    });
    EXPECT_EQ(total, static_cast<size_t>(kThreads * kEach));
    EXPECT_EQ(offThread, 0);
    for (const auto& entry : arrived) {
        SCOPED_TRACE(testing::Message()
                     << "thread " << entry.first.first << ", target " << entry.first.second);
        std::vector<int> expected;
        for (int i = 0; i < kEach; ++i) {
            if ((i + entry.first.first) % 2 == entry.first.second) expected.push_back(i);
        }
        EXPECT_EQ(entry.second, expected);
    }
}

TEST(Post, WindowDestroyedDropsWhatWasPostedForIt) {
    RoutedWindow window;
    CProbeUI* probe = AddProbe(window.Row());
    const CPaintManagerUI::TPostTarget toWindow = window.pm.GetPostTarget();
    const CPaintManagerUI::TPostTarget toControl = window.pm.GetPostTarget(probe);
    EXPECT_EQ(toWindow.window, window.hWnd);
    Runs runs;
    bool posted = false;
    PostFromWorker(toWindow, runs.On(probe), &posted);
    EXPECT_TRUE(posted);
    PostFromWorker(toControl, runs.On(probe), &posted);
    EXPECT_TRUE(posted);
    ::DestroyWindow(window.hWnd);  // its wake-ups go with it
    testsupport::PumpPending();
    window.pm.RunPosted();  // even run by hand, nothing is left for a window that is gone
    EXPECT_EQ(runs.count, 0);
    PostFromWorker(toWindow, runs.On(probe), &posted);
    EXPECT_FALSE(posted);
}

TEST(Post, ControlTimerArmedFromAnotherThreadFollowsItsControl) {
    // The timer request travels as a post for the control: gone with the control, applied otherwise.
    RoutedWindow window;
    CProbeUI* staying = AddProbe(window.Row());
    CProbeUI* leaving = AddProbe(window.Row());
    std::thread worker([&] {
        EXPECT_TRUE(window.pm.SetTimer(staying, 7, 1000));
        EXPECT_TRUE(window.pm.SetTimer(leaving, 7, 1000));
    });
    worker.join();
    window.Row()->Remove(leaving);
    testsupport::PumpPending();
    EXPECT_TRUE(window.pm.IsTimerArmed(staying, 7));
    EXPECT_FALSE(window.pm.IsTimerArmed(leaving, 7));
    std::thread killer([&] { EXPECT_TRUE(window.pm.KillTimer(staying, 7)); });
    killer.join();
    testsupport::PumpPending();
    EXPECT_FALSE(window.pm.IsTimerArmed(staying, 7));
}

}  // namespace
