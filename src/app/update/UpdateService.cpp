/*
 * Decides which base URL applies, checks its form and builds the query URL from it. An override,
 * held in one process-wide state behind a mutex, wins over the deployment file, which is read
 * afresh on each lookup made without an override. UpdateQueryUrl puts either source through the
 * same check.
 */
#include "app/update/UpdateService.h"

#include <mutex>
#include <string>

#include "app/update/UpdateWireNames.h"
#include "base/TextConvert.h"
#include "devices/DevicePaths.h"
#include "profile/JsonAccess.h"
#include "profile/JsonFileHelper.h"

namespace {

constexpr wchar_t kApiTail[] = L"/api/";
// WinHTTP splits a host of up to 260 and a path of up to 1300 characters; a longer address is no service.
constexpr int kMaxBaseUrlLength = 1200;

struct BaseUrlOverride {
    std::mutex lock;
    // Kept apart from the text, so that an empty override still hides the file's value.
    bool set = false;
    DuiLib::CDuiString url;
};

BaseUrlOverride& Override() {
    static BaseUrlOverride state;
    return state;
}

DuiLib::CDuiString ReadDeploymentBaseUrl() {
    const DuiLib::CDuiString path = MakeDefaultDataFolder() + UpdateServiceFile::FileName;
    const Json::Value root = CJsonFileHelper().LoadJsonFile(path);
    return Utf8ToDuiString(JsonString(root, UpdateServiceFile::BaseUrlKey));
}

bool StartsWithNoCase(const std::wstring& text, const wchar_t* prefix) {
    const size_t length = wcslen(prefix);
    return text.size() >= length && _wcsnicmp(text.c_str(), prefix, length) == 0;
}

}  // namespace

DuiLib::CDuiString GetUpdateServiceBaseUrl() {
    {
        // The URL is copied out while the lock is held; the inner block releases it before the
        // slower file read.
        BaseUrlOverride& state = Override();
        std::lock_guard<std::mutex> hold(state.lock);
        if (state.set) return state.url;
    }
    return ReadDeploymentBaseUrl();
}

void SetUpdateServiceBaseUrl(const DuiLib::CDuiString& baseUrl) {
    BaseUrlOverride& state = Override();
    std::lock_guard<std::mutex> hold(state.lock);
    state.set = true;
    state.url = baseUrl;
}

void ClearUpdateServiceBaseUrl() {
    BaseUrlOverride& state = Override();
    std::lock_guard<std::mutex> hold(state.lock);
    state.set = false;
    state.url.Empty();
}

bool IsUsableServiceBaseUrl(const DuiLib::CDuiString& baseUrl) {
    const std::wstring& url = baseUrl.str();
    if (url.size() > static_cast<size_t>(kMaxBaseUrlLength)) return false;
    for (wchar_t c : url) {
        if (c <= L' ' || c > L'~') return false;
    }
    size_t hostStart = 0;
    if (StartsWithNoCase(url, L"http://")) {
        hostStart = 7;
    } else if (StartsWithNoCase(url, L"https://")) {
        hostStart = 8;
    } else {
        return false;
    }
    const size_t pathStart = url.find(L'/', hostStart);
    if (pathStart == std::wstring::npos || pathStart == hostStart) return false;
    // A query or fragment would put "updates" somewhere other than the path.
    if (url.find_first_of(L"?#", hostStart) != std::wstring::npos) return false;
    const size_t tail = wcslen(kApiTail);
    return url.size() >= pathStart + tail && url.compare(url.size() - tail, tail, kApiTail) == 0;
}

DuiLib::CDuiString UpdateQueryUrl() {
    const DuiLib::CDuiString base = GetUpdateServiceBaseUrl();
    return IsUsableServiceBaseUrl(base) ? base + UpdateWireNames::QueryName : DuiLib::CDuiString();
}
