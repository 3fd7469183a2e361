/*
 * Reads Linux process data from inside Wine by opening /proc through the Z: drive. FindWineServer
 * walks the numeric directories and picks the process whose name and WINEPREFIX fit this program's
 * own; ReadLinuxCpuTime then turns that process's tick counters into the 100 ns units used for
 * Windows thread times. Both go through ReadProcFile, where a file that can't be opened reads as
 * empty text, so a process that ends during the search simply doesn't match.
 */
#include "ServerCpu.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr wchar_t kProcRoot[] = L"Z:\\proc\\";
// "wineserver64" on a 64-bit installation.
constexpr char kServerName[] = "wineserver";
constexpr uint64_t kLinuxTicksPerSecond = 100;  // USER_HZ of every x86 Linux
constexpr uint64_t k100nsPerSecond = 10000000;
constexpr size_t kMaxProcFile = 1 << 20;
// Fields of /proc/<pid>/stat after the command name's closing parenthesis: the state is the first.
constexpr int kUserTimeField = 11;
constexpr int kSystemTimeField = 12;

// /proc files report no size: read until the end, bounded.
std::string ReadProcFile(DWORD pid, const wchar_t* leaf) {
    const std::wstring path = kProcRoot + std::to_wstring(pid) + L"\\" + leaf;
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::string();
    std::string text;
    char chunk[4096];
    DWORD got = 0;
    // The bound is checked before each read, so the text can pass it by less than one chunk.
    while (text.size() < kMaxProcFile && ::ReadFile(file, chunk, sizeof(chunk), &got, nullptr) && got > 0) {
        text.append(chunk, got);
    }
    ::CloseHandle(file);
    return text;
}

std::vector<DWORD> LinuxPids() {
    std::vector<DWORD> pids;
    WIN32_FIND_DATAW entry{};
    HANDLE find = ::FindFirstFileW((std::wstring(kProcRoot) + L"*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE) return pids;
    do {
        wchar_t* end = nullptr;
        const unsigned long pid = std::wcstoul(entry.cFileName, &end, 10);
        // The whole name must be a number: "self" stops at its first character and "12a" at the
        // letter, so both are skipped.
        if (end != entry.cFileName && *end == 0 && pid > 0) pids.push_back(static_cast<DWORD>(pid));
    } while (::FindNextFileW(find, &entry));
    ::FindClose(find);
    return pids;
}

std::string OwnPrefixEntry() {
    char value[MAX_PATH * 4] = {};
    const DWORD length = ::GetEnvironmentVariableA("WINEPREFIX", value, sizeof(value));
    // A value too long for the buffer returns the needed size and is treated like an unset
    // variable: no prefix is compared then.
    return length > 0 && length < sizeof(value) ? "WINEPREFIX=" + std::string(value) : std::string();
}

bool HasEnvironmentEntry(const std::string& environment, const std::string& entry) {
    std::istringstream stream(environment);
    std::string line;
    // Entries in environ are separated by null characters. Comparing whole entries keeps a prefix
    // of /a from matching /a/b.
    while (std::getline(stream, line, '\0')) {
        if (line == entry) return true;
    }
    return false;
}

bool IsServerOf(DWORD pid, const std::string& prefixEntry) {
    std::string name = ReadProcFile(pid, L"comm");
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
    if (name.compare(0, sizeof(kServerName) - 1, kServerName) != 0) return false;
    return prefixEntry.empty() || HasEnvironmentEntry(ReadProcFile(pid, L"environ"), prefixEntry);
}

}  // namespace

DWORD FindWineServer() {
    const std::string prefixEntry = OwnPrefixEntry();
    DWORD found = 0;
    for (DWORD pid : LinuxPids()) {
        if (!IsServerOf(pid, prefixEntry)) continue;
        // Two matches are ambiguous, so the answer is 0, as for none, rather than a guess.
        if (found) return 0;
        found = pid;
    }
    return found;
}

bool ReadLinuxCpuTime(DWORD linuxPid, uint64_t& cpu100ns) {
    const std::string stat = ReadProcFile(linuxPid, L"stat");
    // The command name may itself hold spaces and parentheses, so fields are counted from the last
    // closing one.
    const size_t close = stat.rfind(')');
    if (close == std::string::npos) return false;
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    uint64_t user = 0, system = 0;
    for (int i = 0; i <= kSystemTimeField && fields >> field; ++i) {
        if (i == kUserTimeField) user = std::strtoull(field.c_str(), nullptr, 10);
        if (i == kSystemTimeField) system = std::strtoull(field.c_str(), nullptr, 10);
    }
    // The stream has failed if the text ended before the system time field.
    if (!fields) return false;
    // One tick is 100,000 units: 150 user and 50 system ticks give 20,000,000, or 2 s.
    cpu100ns = (user + system) * (k100nsPerSecond / kLinuxTicksPerSecond);
    return true;
}
