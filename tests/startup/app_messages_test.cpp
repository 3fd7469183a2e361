// The process-wide registered messages: one number per name, the same number every registration of the
// name gets, and the activation number logged when it is registered.
#include <gtest/gtest.h>

#include <cwctype>
#include <set>
#include <string>
#include <vector>

#include "app/window/AppMessages.h"
#include "app/window/MainWndMessages.h"
#include "base/DebugOutput.h"
#include "devices/DevicePaths.h"

namespace {

// 38 characters are 32 hex digits, 4 dashes and 2 braces; the loop skips the braces, already
// checked here.
bool IsGuidName(const std::wstring& name) {
    if (name.size() != 38 || name.front() != L'{' || name.back() != L'}') return false;
    for (std::size_t i = 1; i + 1 < name.size(); ++i) {
        // Groups of 8, 4, 4, 4 and 12 digits after the opening brace put the dashes at 9, 14, 19
        // and 24.
        const bool dash = i == 9 || i == 14 || i == 19 || i == 24;
        if (dash ? name[i] != L'-' : !std::iswxdigit(name[i])) return false;
    }
    return true;
}

TEST(AppMessagesTest, EachNameGetsItsOwnRegisteredNumber) {
    // An assertion, because the last loop indexes the four-entry expected array by this count.
    ASSERT_EQ(kAppMessageRowCount, 4u);
    RegisterAppMessages();
    std::set<UINT> numbers;
    std::set<std::wstring> names;
    for (std::size_t i = 0; i < kAppMessageRowCount; ++i) {
        const AppMessageRow& row = kAppMessageRows[i];
        SCOPED_TRACE(i);
        EXPECT_TRUE(IsGuidName(row.name));
        // Windows hands out registered messages from 0xC000 to 0xFFFF and returns 0 on failure, so
        // the lower bound also catches a failed registration.
        EXPECT_GE(*row.number, 0xC000u);
        EXPECT_LE(*row.number, 0xFFFFu);
        EXPECT_EQ(*row.number, ::RegisterWindowMessageW(row.name));
        numbers.insert(*row.number);
        names.insert(row.name);
    }
    EXPECT_EQ(numbers.size(), kAppMessageRowCount);
    EXPECT_EQ(names.size(), kAppMessageRowCount);
    const UINT* expected[] = {&WM_UPDATE_PROGRESS_MSG, &WM_LIGHT_CONTROL_NOTIFY_MSG,
                              &WM_LIGHT_CONTROL_SET_MSG, &WM_STATUS_QUERY_MSG};
    // Compares addresses, not numbers: each row must write to its own variable, in this order.
    for (std::size_t i = 0; i < kAppMessageRowCount; ++i) EXPECT_EQ(kAppMessageRows[i].number, expected[i]);
}

// The context is the vector given to SetDebugOutputSink together with this function.
void CollectLine(const wchar_t* text, void* context) {
    static_cast<std::vector<std::wstring>*>(context)->push_back(text);
}

TEST(AppMessagesTest, TheActivationMessageIsTheProductNameAndIsLogged) {
    std::vector<std::wstring> lines;
    SetDebugOutputSink(&CollectLine, &lines);
    const UINT number = RegisterInstanceMessage();
    // The sink is removed before anything can return early, since it points at the local vector.
    SetDebugOutputSink(nullptr, nullptr);
    ASSERT_NE(number, 0u);
    EXPECT_EQ(number, WM_INSTANCE_ACTIVATE_MSG);
    EXPECT_EQ(number, ::RegisterWindowMessageW(kProductName));
    EXPECT_EQ(number, InstanceActivateMessage());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], L"软件标示：" + std::to_wstring(number));
    RegisterAppMessages();
    // The activation number must differ from each table row's number, or one message would be
    // taken for the other.
    for (std::size_t i = 0; i < kAppMessageRowCount; ++i) EXPECT_NE(*kAppMessageRows[i].number, number);
}

}  // namespace
