/*
 * Looks up the current user's proxy settings and sends an existing request again through them. A
 * configuration script takes precedence: when one is set, its outcome is final and the named proxy
 * is not tried. Either path first stores the proxy on the request handle and then sends on that
 * same handle.
 */
#include "app/update/HttpProxyFallback.h"

#include <cwchar>

#include "app/update/HttpClient.h"

namespace {

constexpr int kProxyListChars = 260;

// The configuration's texts belong to the caller, who frees them with GlobalFree.
struct UserProxyConfig {
    // Zeroed, so the destructor finds null pointers and frees nothing when the query failed.
    WINHTTP_CURRENT_USER_IE_PROXY_CONFIG config = {};
    UserProxyConfig() = default;
    // A copy would hold the same pointers and free them twice.
    UserProxyConfig(const UserProxyConfig&) = delete;
    UserProxyConfig& operator=(const UserProxyConfig&) = delete;
    ~UserProxyConfig() {
        if (config.lpszAutoConfigUrl) ::GlobalFree(config.lpszAutoConfigUrl);
        if (config.lpszProxy) ::GlobalFree(config.lpszProxy);
        if (config.lpszProxyBypass) ::GlobalFree(config.lpszProxyBypass);
    }
};

// Must come straight after the failed call: another API call may overwrite the thread's error
// code.
void RecordLastError() { SetHttpLastError(static_cast<int32_t>(::GetLastError())); }

bool SendAgain(HINTERNET request) {
    return ::WinHttpSendRequest(request, WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0, 0,
                                0) != FALSE;
}

bool SendThroughScript(HINTERNET session, HINTERNET request, const wchar_t* url, const wchar_t* scriptUrl) {
    WINHTTP_AUTOPROXY_OPTIONS options = {};
    options.dwFlags = WINHTTP_AUTOPROXY_AUTO_DETECT | WINHTTP_AUTOPROXY_CONFIG_URL;
    options.dwAutoDetectFlags = WINHTTP_AUTO_DETECT_TYPE_DHCP;
    options.lpszAutoConfigUrl = scriptUrl;
    options.fAutoLogonIfChallenged = TRUE;
    WINHTTP_PROXY_INFO answer = {};
    if (!::WinHttpGetProxyForUrl(session, url, &options, &answer)) {
        RecordLastError();
        return false;
    }
    // The option comes first because the send uses the proxy stored on the handle; if it is
    // refused, nothing is sent. The answer's texts are freed only after both calls.
    const bool sent =
        ::WinHttpSetOption(request, WINHTTP_OPTION_PROXY, &answer, sizeof(answer)) && SendAgain(request);
    if (answer.lpszProxy) ::GlobalFree(answer.lpszProxy);
    if (answer.lpszProxyBypass) ::GlobalFree(answer.lpszProxyBypass);
    return sent;
}

bool SendThroughNamedProxy(HINTERNET request, const wchar_t* proxy, const wchar_t* bypass) {
    wchar_t proxyList[kProxyListChars] = {};
    wchar_t bypassList[kProxyListChars] = {};
    // wcsncpy adds no zero when the text fills the count; stopping at 259 characters leaves the
    // zero in slot 259 untouched.
    wcsncpy(proxyList, proxy, kProxyListChars - 1);
    WINHTTP_PROXY_INFO info = {};
    info.dwAccessType = WINHTTP_ACCESS_TYPE_NAMED_PROXY;
    info.lpszProxy = proxyList;
    if (bypass) {
        wcsncpy(bypassList, bypass, kProxyListChars - 1);
        info.lpszProxyBypass = bypassList;
    }
    if (!::WinHttpSetOption(request, WINHTTP_OPTION_PROXY, &info, sizeof(info))) {
        RecordLastError();
        return false;
    }
    return SendAgain(request);
}

}  // namespace

bool SendThroughUserProxy(HINTERNET session, HINTERNET request, const wchar_t* url) {
    UserProxyConfig user;
    if (!::WinHttpGetIEProxyConfigForCurrentUser(&user.config)) {
        RecordLastError();
        return false;
    }
    if (user.config.lpszAutoConfigUrl)
        return SendThroughScript(session, request, url, user.config.lpszAutoConfigUrl);
    if (user.config.lpszProxy)
        return SendThroughNamedProxy(request, user.config.lpszProxy, user.config.lpszProxyBypass);
    // Automatic detection alone names no proxy to try.
    return false;
}
