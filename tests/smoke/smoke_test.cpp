/*
 * Shows that the test program runs and can call the Windows API.
 */
#include <gtest/gtest.h>
#include <windows.h>

TEST(Smoke, RunsUnderWindowsApi) {
    wchar_t path[MAX_PATH] = {};
    EXPECT_GT(GetModuleFileNameW(nullptr, path, MAX_PATH), 0u);
}
