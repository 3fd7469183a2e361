#pragma once
// A scratch key that stands in for HKEY_CURRENT_USER in this process only, so suites running beside this
// one never see what a test writes there; removed with everything in it at the end.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

class ScratchUserHive {
public:
    explicit ScratchUserHive(const wchar_t* name)
        : path_(std::wstring(kParent) + L"\\" + name + L"_" + std::to_wstring(::GetCurrentProcessId())) {
        EXPECT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, path_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                    &scratch_, nullptr),
                  ERROR_SUCCESS);
        overridden_ = scratch_ && ::RegOverridePredefKey(HKEY_CURRENT_USER, scratch_) == ERROR_SUCCESS;
        EXPECT_TRUE(overridden_);
    }
    ~ScratchUserHive() {
        if (overridden_) ::RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        if (scratch_) ::RegCloseKey(scratch_);
        ::RegDeleteTreeW(HKEY_CURRENT_USER, path_.c_str());
        // The parent goes only when no other run still has its scratch key there.
        ::RegDeleteKeyW(HKEY_CURRENT_USER, kParent);
    }
    ScratchUserHive(const ScratchUserHive&) = delete;
    ScratchUserHive& operator=(const ScratchUserHive&) = delete;

    bool Ready() const { return overridden_; }

private:
    static constexpr const wchar_t* kParent = L"Software\\RX7KA Driver tests";
    std::wstring path_;
    HKEY scratch_ = nullptr;
    bool overridden_ = false;
};
