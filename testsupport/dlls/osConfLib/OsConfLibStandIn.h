#pragma once
// The test exports of the audio library's stand-in (osConfLib.cpp beside this file), reached through one
// loaded copy of it: the endpoints, answers and failures it plays, and its store and call log.
#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

using Identity = std::array<int32_t, 4>;

// The exports of one loaded copy of the stand-in.
class StandIn {
public:
    explicit StandIn(HMODULE module = nullptr) : m_module(module) {}
    HMODULE Module() const { return m_module; }

    void Reset() { Call<void(WINAPI*)()>("StandInReset"); }
    void SetEndpoints(int flow, const std::vector<Identity>& ids) {
        std::vector<int32_t> words;
        for (const Identity& id : ids) words.insert(words.end(), id.begin(), id.end());
        Call<void(WINAPI*)(int, const int32_t*, int)>("StandInSetEndpoints", flow, words.data(),
                                                      static_cast<int>(ids.size()));
    }
    // What "GetDeviceCount" answers for the flow, whatever endpoints it holds; negative: their number.
    void SetReportedCount(int flow, int64_t count) {
        Call<void(WINAPI*)(int, int64_t)>("StandInSetReportedCount", flow, count);
    }
    void SetInitResult(int result) { Call<void(WINAPI*)(int)>("StandInSetInitResult", result); }
    // A null text removes the answer, so the get fails.
    void SetValue(const Identity& id, const wchar_t* name, int channel, const wchar_t* text) {
        Call<void(WINAPI*)(const int32_t*, const wchar_t*, int, const wchar_t*)>("StandInSetValue", id.data(),
                                                                                 name, channel, text);
    }
    // "(none)" when nothing is stored.
    std::wstring Value(const Identity& id, const wchar_t* name, int channel) const {
        using Proc = int(WINAPI*)(const int32_t*, const wchar_t*, int, wchar_t*, int);
        wchar_t text[1100] = {};
        auto proc = Proc(Entry("StandInGetValue"));
        if (!proc || !proc(id.data(), name, channel, text, 1100)) return L"(none)";
        return text;
    }
    void SetFailure(const wchar_t* name, bool set, bool fail) {
        Call<void(WINAPI*)(const wchar_t*, int, int)>("StandInSetFailure", name, set ? 1 : 0, fail ? 1 : 0);
    }
    void SetAnswerFill(wchar_t fill) { Call<void(WINAPI*)(wchar_t)>("StandInSetAnswerFill", fill); }
    std::vector<std::wstring> Calls() const {
        std::vector<std::wstring> calls;
        auto count = reinterpret_cast<int(WINAPI*)()>(Entry("StandInCallCount"));
        auto at = reinterpret_cast<int(WINAPI*)(int, wchar_t*, int)>(Entry("StandInCallAt"));
        if (!count || !at) return calls;
        for (int i = 0; i < count(); ++i) {
            wchar_t line[512] = {};
            at(i, line, 512);
            calls.push_back(line);
        }
        return calls;
    }

private:
    void* Entry(const char* name) const {
        return m_module ? reinterpret_cast<void*>(GetProcAddress(m_module, name)) : nullptr;
    }
    template <class Proc, class... Args>
    void Call(const char* name, Args... args) {
        auto proc = reinterpret_cast<Proc>(Entry(name));
        ASSERT_NE(proc, nullptr) << name;
        proc(args...);
    }

    HMODULE m_module;
};

}  // namespace testsupport
