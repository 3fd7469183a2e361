// The skin observer and its receivers, the chooser's record of the last picture in "main.ini", and the
// custom picture dialog's filter.
#include <gtest/gtest.h>
#include <windows.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/skin/SkinChoiceFile.h"
#include "app/skin/SkinNames.h"
#include "app/skin/SkinObserver.h"
#include "app/window/FileDialogs.h"
#include "common/TempDir.h"

namespace {

// Writes "<name>:<what>" for every call it gets, in the order it gets them.
class RecordingReceiver : public SkinReceiver {
public:
    RecordingReceiver(std::string name, std::vector<std::string>& log)
        : m_name(std::move(name)), m_log(log) {}

    bool Receive(SkinChangedParam param) override {
        m_log.push_back(m_name + ":" + (param.isColour ? "colour" : "picture"));
        return true;
    }
    bool Respond(SkinChangedParam, ObserverImplBase<int, SkinChangedParam>* observer) override {
        m_log.push_back(m_name + ":respond" + (observer ? "" : "-without-observer"));
        return true;
    }

private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

std::string Joined(const std::vector<std::string>& log) {
    std::string text;
    for (const auto& line : log) text += (text.empty() ? "" : " ") + line;
    return text;
}

// Steps, split at spaces: "+A" adds receiver A, "-A" removes it, "xA" detaches A from every observer,
// "b" broadcasts a picture, "n" notifies every receiver.
struct ObserverCase {
    const char* steps;
    const char* calls;  // what the receivers were told, in order
    int counter;        // the observer's next key
    size_t registered;  // registrations left
};

const ObserverCase kObserverCases[] = {
    {"+A +B b", "A:picture B:picture", 2, 2},
    {"+B +A b", "B:picture A:picture", 2, 2},
    {"+A +B n", "A:respond B:respond", 2, 2},
    {"+A +B +A b", "A:picture B:picture A:picture", 3, 3},
    {"+A +B +A -A b", "B:picture A:picture", 3, 2},  // the first registration goes
    {"+A -A -A b", "", 1, 0},
    {"+A +B xA b", "B:picture", 2, 1},
    {"+A -B b", "A:picture", 1, 1},  // removing one never added changes nothing
    {"+A -A +A b", "A:picture", 2, 1},
    {"b n", "", 0, 0},
};

TEST(SkinObserver, AddRemoveAndBroadcastInKeyOrder) {
    for (const ObserverCase& c : kObserverCases) {
        SCOPED_TRACE(c.steps);
        std::vector<std::string> log;
        SkinObserver observer;
        std::map<char, std::unique_ptr<RecordingReceiver>> receivers;
        auto receiver = [&](char name) {
            auto& r = receivers[name];
            if (!r) r = std::make_unique<RecordingReceiver>(std::string(1, name), log);
            return r.get();
        };
        std::istringstream steps(c.steps);
        std::string step;
        while (steps >> step) {
            if (step[0] == '+') observer.AddReceiver(receiver(step[1]));
            if (step[0] == '-') observer.RemoveReceiver(receiver(step[1]));
            if (step[0] == 'x') receiver(step[1])->DetachObservers();
            if (step[0] == 'b') {
                EXPECT_FALSE(observer.Broadcast(SkinChangedParam()));
            }
            if (step[0] == 'n') {
                EXPECT_FALSE(observer.NotifyReceivers(SkinChangedParam()));
            }
        }
        EXPECT_EQ(Joined(log), c.calls);
        EXPECT_EQ(observer.Count(), c.counter);
        EXPECT_EQ(observer.ReceiverCount(), c.registered);
    }
}

TEST(SkinObserver, NullReceiversAreIgnored) {
    SkinObserver observer;
    observer.AddReceiver(nullptr);
    observer.RemoveReceiver(nullptr);
    EXPECT_EQ(observer.Count(), 0);
    EXPECT_EQ(observer.ReceiverCount(), 0u);
    EXPECT_FALSE(observer.Broadcast(SkinChangedParam()));
}

// The receiver's own counter: each observer that adds it gets the next key, and the call gives the count.
TEST(SkinObserver, AddObserverReturnsTheNewCounter) {
    std::vector<std::string> log;
    SkinObserver first;  // before the receiver, which leaves them when it goes
    SkinObserver second;
    RecordingReceiver receiver("A", log);
    EXPECT_EQ(receiver.AddObserver(&first), 1);
    EXPECT_EQ(receiver.AddObserver(&second), 2);
    EXPECT_EQ(receiver.AddObserver(&first), 3);
}

TEST(SkinObserver, BaseReceiverAnswersFalse) {
    SkinReceiver receiver;
    SkinObserver observer;
    EXPECT_FALSE(receiver.Receive(SkinChangedParam()));
    EXPECT_FALSE(receiver.Respond(SkinChangedParam(), &observer));
}

// A receiver registered with two observers leaves both when it goes, so neither calls it afterwards.
TEST(SkinObserver, ReceiverThatGoesLeavesEveryObserver) {
    std::vector<std::string> log;
    SkinObserver first;
    SkinObserver second;
    RecordingReceiver stays("S", log);
    {
        RecordingReceiver goes("G", log);
        first.AddReceiver(&goes);
        second.AddReceiver(&goes);
        first.AddReceiver(&stays);
    }
    EXPECT_EQ(first.ReceiverCount(), 1u);
    EXPECT_EQ(second.ReceiverCount(), 0u);
    first.Broadcast(SkinChangedParam());
    second.Broadcast(SkinChangedParam());
    EXPECT_EQ(Joined(log), "S:picture");
}

// A receiver that leaves while it is told does not stop the others from being told.
TEST(SkinObserver, ReceiverLeavingDuringBroadcast) {
    std::vector<std::string> log;
    SkinObserver observer;
    class Leaver : public SkinReceiver {
    public:
        explicit Leaver(std::vector<std::string>& log) : m_log(log) {}
        bool Receive(SkinChangedParam) override {
            m_log.push_back("L");
            DetachObservers();
            return true;
        }

    private:
        std::vector<std::string>& m_log;
    } leaver(log);
    RecordingReceiver after("A", log);
    observer.AddReceiver(&leaver);
    observer.AddReceiver(&after);
    observer.Broadcast(SkinChangedParam());
    observer.Broadcast(SkinChangedParam());
    EXPECT_EQ(Joined(log), "L A:picture A:picture");
}

TEST(SkinObserver, OneObserverForTheProcess) { EXPECT_EQ(&GetSkinObserver(), &GetSkinObserver()); }

std::wstring IniValue(const std::wstring& path, const wchar_t* key) {
    wchar_t value[256] = {};
    ::GetPrivateProfileStringW(SkinNames::Section, key, L"<none>", value, 256, path.c_str());
    return value;
}

TEST(SkinChoiceFile, WritesBothKeysAndKeepsOtherSections) {
    testsupport::TempDir dir;
    const std::wstring folder = dir.Path() + L"\\";
    const std::wstring ini = folder + SkinNames::ChoiceFile;
    testsupport::WriteBytes(ini, "[OTHER]\r\nKEY=kept\r\n[SKINIMAGE]\r\nFLAGS=7\r\n");
    ASSERT_TRUE(WriteSkinChoice(folder.c_str(), SkinNames::FlagsSetPicture, L"skin/bg_2.png"));
    EXPECT_EQ(IniValue(ini, SkinNames::FlagsKey), L"1");
    EXPECT_EQ(IniValue(ini, SkinNames::ImageKey), L"skin/bg_2.png");
    wchar_t other[32] = {};
    ::GetPrivateProfileStringW(L"OTHER", L"KEY", L"", other, 32, ini.c_str());
    EXPECT_STREQ(other, L"kept");
    EXPECT_EQ(::GetFileAttributesW((ini + L".tmp").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(SkinChoiceFile, EmptyImageIsWrittenEmpty) {
    testsupport::TempDir dir;
    const std::wstring folder = dir.Path() + L"\\";
    ASSERT_TRUE(WriteSkinChoice(folder.c_str(), SkinNames::FlagsSetPicture, L""));
    EXPECT_EQ(IniValue(folder + SkinNames::ChoiceFile, SkinNames::ImageKey), L"");
}

// A file some other program holds without sharing cannot be read: it is left as it is.
TEST(SkinChoiceFile, UnreadableFileIsKept) {
    testsupport::TempDir dir;
    const std::wstring folder = dir.Path() + L"\\";
    const std::wstring ini = folder + SkinNames::ChoiceFile;
    const std::string before = "[SKINIMAGE]\r\nFLAGS=1\r\nIMAGE=skin/bg_1.png\r\n";
    testsupport::WriteBytes(ini, before);
    HANDLE held = ::CreateFileW(ini.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(WriteSkinChoice(folder.c_str(), SkinNames::FlagsReset, SkinNames::DefaultImage));
    ::CloseHandle(held);
    EXPECT_EQ(testsupport::ReadBytes(ini), before);
    EXPECT_EQ(::GetFileAttributesW((ini + L".tmp").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(SkinChoiceFile, NoFolderWritesNothing) {
    EXPECT_FALSE(WriteSkinChoice(L"", SkinNames::FlagsReset, SkinNames::DefaultImage));
    testsupport::TempDir dir;
    EXPECT_FALSE(WriteSkinChoice((dir.Path() + L"\\missing\\").c_str(), SkinNames::FlagsReset,
                                 SkinNames::DefaultImage));
}

TEST(CustomPictureDialog, BarredFilterBecomesZeroSeparatedPairs) {
    const struct {
        const wchar_t* barred;
        std::wstring pairs;
    } cases[] = {
        {SkinNames::CustomFilter, std::wstring(L"(*.png) \0 *.png \0(*.*)\0*.*\0\0", 28)},
        {L"a|b||", std::wstring(L"a\0b\0\0", 5)},
        {L"a|b", std::wstring(L"a\0b\0\0", 5)},
        {L"", std::wstring(L"\0\0", 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.barred)));
        EXPECT_EQ(FileDialogFilterFromBars(c.barred), c.pairs);
    }
}

}  // namespace
