// Test stand-in for the headset's audio configuration library: the 11 entry points the program resolves,
// over a store of property values per (endpoint, property name, channel), plus exports a test uses to set
// the endpoints, the answers and the failures and to read the store and the call log.
//
// - A get answers the stored text as wide decimal text in the caller's value buffer and returns 0; a
//   property with nothing stored fails (returns 1).
// - A set stores the first four bytes of the value buffer: as a float for the volume properties, as an
//   int32 for every other one, and returns 0.
// - The channel is the first int32 of the parameter block; a call without a block uses channel 0. The call
//   log names every word of the block.
// - A flow's reported device count can be set apart from its endpoints, as a library that miscounts would.
// - StandInReset puts back the default machine: one output endpoint {0x10, 1, 0, 1}, one capture endpoint
//   {0x20, 2, 0, 0}, "ConfLibInit" answering 0, and a few values so a program shows something.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct EndpointId {
    int32_t word[4];
};
static_assert(sizeof(EndpointId) == 16, "the library's endpoint identity is 16 bytes");

using Key = std::tuple<std::vector<int32_t>, std::wstring, int>;

constexpr size_t kBufferBytes = 1024;
constexpr int kFailed = 1;

struct State {
    std::vector<EndpointId> endpoints[2];
    int64_t reportedCount[2] = {-1, -1};  // -1: the number of endpoints
    int initResult = 0;
    std::map<Key, std::wstring> store;
    std::set<std::pair<std::wstring, int>> failures;  // (name, 0 get / 1 set)
    wchar_t answerFill = 0;
    std::vector<std::wstring> calls;
};

State& The() {
    static State state;
    return state;
}

std::vector<int32_t> Words(const EndpointId& id) { return {id.word[0], id.word[1], id.word[2], id.word[3]}; }

std::vector<int32_t> Words(const int32_t* id) { return {id[0], id[1], id[2], id[3]}; }

bool IsVolume(const std::wstring& name) {
    return name == L"VolumeControl" || name == L"VolumeScalarControl" || name == L"AAVolumeControl" ||
           name == L"AAVolumeScalarControl";
}

std::wstring IdText(const EndpointId& id) {
    wchar_t text[64] = {};
    swprintf(text, 64, L"%d,%d,%d,%d", id.word[0], id.word[1], id.word[2], id.word[3]);
    return text;
}

std::wstring ValueText(const std::wstring& name, const void* buffer) {
    wchar_t text[64] = {};
    if (IsVolume(name)) {
        float value = 0;
        memcpy(&value, buffer, sizeof value);
        swprintf(text, 64, L"%g", static_cast<double>(value));
    } else {
        int32_t value = 0;
        memcpy(&value, buffer, sizeof value);
        swprintf(text, 64, L"%d", value);
    }
    return text;
}

// A parameter block comes in a cleared buffer of 1024 bytes: its words up to the last non-zero one among
// the first eight, which cover the largest block the library knows (three words) and a stray word after it.
// A channel block reads "-1", the surround selector {4, -1, 0} "4,-1".
std::wstring BlockText(const int32_t* words) {
    constexpr int kWordsLooked = 8;
    int count = 1;
    for (int i = 1; i < kWordsLooked; ++i)
        if (words[i] != 0) count = i + 1;
    std::wstring text = std::to_wstring(words[0]);
    for (int i = 1; i < count; ++i) text += L"," + std::to_wstring(words[i]);
    return text;
}

void Log(const std::wstring& line) { The().calls.push_back(line); }

void Seed(const EndpointId& capture) {
    State& s = The();
    const std::vector<int32_t> c = Words(capture);
    for (const wchar_t* name : {L"GetMaxVol", L"GetAAMaxVol"}) s.store[Key{c, name, 0}] = L"100";
    for (const wchar_t* name : {L"GetMinVol", L"GetAAMinVol"}) s.store[Key{c, name, 0}] = L"0";
    for (const wchar_t* name : {L"GetVolStep", L"GetAAVolStep"}) s.store[Key{c, name, 0}] = L"1";
    s.store[Key{c, L"GetSupportFeature", 0}] = L"131072,0,0,0,0,0,0";
    s.store[Key{c, L"MuteControl", 0}] = L"0";
    s.store[Key{c, L"VolumeScalarControl", -1}] = L"0.57";
    s.store[Key{c, L"AAMuteControl", 0}] = L"1";
    s.store[Key{c, L"AAVolumeScalarControl", 0}] = L"0.3";
}

void Reset() {
    State& s = The();
    s = State{};
    const EndpointId output{{0x10, 1, 0, 1}};
    const EndpointId capture{{0x20, 2, 0, 0}};
    s.endpoints[0].push_back(output);
    s.endpoints[1].push_back(capture);
    s.store[Key{Words(output), L"GetSupportFeature", 0}] = L"0,0,0,0,0,0,0";
    Seed(capture);
}

struct ResetAtLoad {
    ResetAtLoad() { Reset(); }
} g_resetAtLoad;

void WriteAnswer(void* buffer, const std::wstring& text) {
    wchar_t* out = static_cast<wchar_t*>(buffer);
    const size_t capacity = kBufferBytes / sizeof(wchar_t);
    const wchar_t fill = The().answerFill;
    size_t i = 0;
    for (; i < text.size() && i < capacity; ++i) out[i] = text[i];
    if (fill == 0) {
        if (i < capacity) out[i] = 0;
        return;
    }
    for (; i < capacity; ++i) out[i] = fill;  // no terminator anywhere in the buffer
}

int Get(const EndpointId& id, const std::wstring& name, int channel, void* value) {
    State& s = The();
    if (s.failures.count({name, 0})) return kFailed;
    const auto found = s.store.find(Key{Words(id), name, channel});
    if (found == s.store.end()) return kFailed;
    WriteAnswer(value, found->second);
    return 0;
}

int Set(const EndpointId& id, const std::wstring& name, int channel, const void* value) {
    State& s = The();
    if (s.failures.count({name, 1})) return kFailed;
    s.store[Key{Words(id), name, channel}] = ValueText(name, value);
    return 0;
}

}  // namespace

extern "C" {

int WINAPI ConfLibInit() {
    Log(L"ConfLibInit");
    return The().initResult;
}

int WINAPI CreateDeviceList() {
    Log(L"CreateDeviceList");
    return 0;
}

int WINAPI GetDeviceCount(int flow, uint32_t* count) {
    Log(L"GetDeviceCount " + std::to_wstring(flow));
    if (!count) return 0;
    *count = 0;
    if (flow != 0 && flow != 1) return 0;
    const int64_t reported = The().reportedCount[flow];
    *count =
        reported >= 0 ? static_cast<uint32_t>(reported) : static_cast<uint32_t>(The().endpoints[flow].size());
    return 0;
}

int WINAPI GetDeviceById(int flow, uint32_t index, EndpointId* id) {
    Log(L"GetDeviceById " + std::to_wstring(flow) + L" " + std::to_wstring(index));
    if (!id || (flow != 0 && flow != 1) || index >= The().endpoints[flow].size()) return kFailed;
    *id = The().endpoints[flow][index];
    return 0;
}

int WINAPI PropertyControl(EndpointId id, const wchar_t* name, void** value, void** block, int set) {
    const std::wstring property = name ? name : L"";
    const int32_t* parameters = block && *block ? static_cast<const int32_t*>(*block) : nullptr;
    const int channel = parameters ? parameters[0] : 0;
    std::wstring line = std::wstring(set ? L"set " : L"get ") + IdText(id) + L" " + property + L" " +
                        (parameters ? BlockText(parameters) : std::wstring(L"-"));
    if (set && value && *value) line += L" " + ValueText(property, *value);
    Log(line);
    if (!value || !*value) return kFailed;
    return set ? Set(id, property, channel, *value) : Get(id, property, channel, *value);
}

int WINAPI RegisterCallbackFunction() { return 0; }
int WINAPI ConfLibUnInit() { return 0; }
int WINAPI ShowAsioPanel() { return 0; }
int WINAPI PlayTestSound() { return 0; }
int WINAPI StopTestSound() { return 0; }
int WINAPI CloseTestSound() { return 0; }

// The default machine again, with an empty call log.
void WINAPI StandInReset() { Reset(); }

// The endpoints of a flow (0 output, 1 capture): `count` identities of four int32 each.
void WINAPI StandInSetEndpoints(int flow, const int32_t* identities, int count) {
    if (flow != 0 && flow != 1) return;
    The().endpoints[flow].clear();
    for (int i = 0; identities && i < count; ++i) {
        const int32_t* w = identities + 4 * i;
        The().endpoints[flow].push_back(EndpointId{{w[0], w[1], w[2], w[3]}});
    }
}

// The count "GetDeviceCount" reports for a flow, whatever endpoints it holds (ids past them are refused);
// a negative count goes back to the number of endpoints.
void WINAPI StandInSetReportedCount(int flow, int64_t count) {
    if (flow == 0 || flow == 1) The().reportedCount[flow] = count < 0 ? -1 : count;
}

void WINAPI StandInSetInitResult(int result) { The().initResult = result; }

// Stores an answer; a null text removes it, so the property's get fails.
void WINAPI StandInSetValue(const int32_t* identity, const wchar_t* name, int channel, const wchar_t* text) {
    const Key key{Words(identity), name ? name : L"", channel};
    if (text) {
        The().store[key] = text;
    } else {
        The().store.erase(key);
    }
}

// Copies the stored text into `out` (capacity in wide characters); 1 when something is stored.
int WINAPI StandInGetValue(const int32_t* identity, const wchar_t* name, int channel, wchar_t* out,
                           int capacity) {
    const auto found = The().store.find(Key{Words(identity), name ? name : L"", channel});
    if (found == The().store.end() || !out || capacity <= 0) return 0;
    lstrcpynW(out, found->second.c_str(), capacity);
    return 1;
}

// Makes every get (set 0) or set (set 1) of a property fail while `fail` is non-zero.
void WINAPI StandInSetFailure(const wchar_t* name, int set, int fail) {
    const std::pair<std::wstring, int> key{name ? name : L"", set ? 1 : 0};
    if (fail) {
        The().failures.insert(key);
    } else {
        The().failures.erase(key);
    }
}

// Non-zero: every answer fills the rest of the 1024-byte buffer with this character, without a terminator.
void WINAPI StandInSetAnswerFill(wchar_t fill) { The().answerFill = fill; }

int WINAPI StandInCallCount() { return static_cast<int>(The().calls.size()); }

// One call of the log: "ConfLibInit", "GetDeviceCount 0", "GetDeviceById 1 0",
// "get 32,2,0,0 MuteControl -", "set 32,2,0,0 VolumeScalarControl -1 0.5",
// "get 16,1,0,1 VirtualSurroundEffectControl 4,-1".
int WINAPI StandInCallAt(int index, wchar_t* out, int capacity) {
    if (index < 0 || index >= StandInCallCount() || !out || capacity <= 0) return 0;
    lstrcpynW(out, The().calls[index].c_str(), capacity);
    return 1;
}

}  // extern "C"
