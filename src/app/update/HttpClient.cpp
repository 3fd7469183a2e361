/*
 * Performs one blocking HTTP exchange per call, with a session, connection and request of its own.
 * HttpRequest checks its arguments, copies the shared settings, opens the handles and sends the
 * headers, trying the user's proxy if the direct send fails. Exchange then writes the body and
 * reads the reply. Settings and last error are shared by the whole process and guarded by one
 * lock, so the error read afterwards may come from another thread's request.
 */
#include "app/update/HttpClient.h"

#include <windows.h>
#include <winhttp.h>

#include <cstring>
#include <cwchar>
#include <string>
#include <mutex>

#include "app/update/HttpFormHeaders.h"
#include "app/update/HttpProxyFallback.h"
#include "app/update/HttpReplyReader.h"

namespace {

constexpr wchar_t kUserAgent[] = L"WinHTTP Client/1.0";
constexpr char kNotSentReply[] = "NO_LINK_SERVER";
constexpr int kHostChars = 260;
constexpr int kPathChars = 1300;

// In order: agent, then resolve, connect, send and receive timeouts in milliseconds, then the last
// error. A resolve timeout of 0 means no limit, while connecting may take 60 seconds and sending
// and receiving 30 each.
HttpClientSettings DefaultSettings() { return {kUserAgent, 0, 60000, 30000, 30000, 0}; }

struct SharedSettings {
    std::mutex lock;
    HttpClientSettings values = DefaultSettings();
};

SharedSettings& Settings() {
    // Built on first use; the language makes this initialisation happen once even when several
    // threads arrive together.
    static SharedSettings settings;
    return settings;
}

// Closes its handle on every way out of a function. Copying is barred because two owners would
// close the same handle twice.
struct WinHttpHandle {
    HINTERNET handle = nullptr;
    WinHttpHandle() = default;
    WinHttpHandle(const WinHttpHandle&) = delete;
    WinHttpHandle& operator=(const WinHttpHandle&) = delete;
    ~WinHttpHandle() {
        if (handle) ::WinHttpCloseHandle(handle);
    }
};

bool IsKnownMethod(const wchar_t* method) {
    return method && (_wcsicmp(method, L"GET") == 0 || _wcsicmp(method, L"POST") == 0);
}

// Connection and request for the URL; false when any part of it cannot be made.
bool OpenRequest(HINTERNET session, const wchar_t* method, const wchar_t* url, WinHttpHandle& connection,
                 WinHttpHandle& request) {
    wchar_t host[kHostChars] = {};
    wchar_t path[kPathChars] = {};
    URL_COMPONENTS parts = {};
    parts.dwStructSize = sizeof(parts);
    // Host and path are copied into these fixed buffers. A part that does not fit makes the URL
    // parsing fail, so an overlong address is refused and not cut short.
    parts.lpszHostName = host;
    parts.dwHostNameLength = kHostChars;
    parts.lpszUrlPath = path;
    parts.dwUrlPathLength = kPathChars;
    if (!::WinHttpCrackUrl(url, 0, 0, &parts)) return false;
    connection.handle = ::WinHttpConnect(session, host, parts.nPort, 0);
    if (!connection.handle) return false;
    // The scheme alone switches on TLS; a port number in the URL does not.
    const DWORD flags = parts.nScheme == INTERNET_SCHEME_HTTPS ? WINHTTP_FLAG_SECURE : 0;
    request.handle = ::WinHttpOpenRequest(connection.handle, method, path, nullptr, WINHTTP_NO_REFERER,
                                          WINHTTP_DEFAULT_ACCEPT_TYPES, flags);
    return request.handle != nullptr;
}

void AddFormHeaders(HINTERNET request, int bodyLength) {
    const std::wstring headers = BuildFormHeaders(bodyLength);
    // The length of -1 has WinHTTP measure the zero-terminated text itself. A failure here is
    // recorded, but the request is still sent.
    if (!::WinHttpAddRequestHeaders(request, headers.c_str(), static_cast<DWORD>(-1L),
                                    WINHTTP_ADDREQ_FLAG_COALESCE_WITH_SEMICOLON)) {
        SetHttpLastError(static_cast<int32_t>(::GetLastError()));
    }
}

// A failed send is recorded before the proxy fallback, so a refused connection stays visible when the
// fallback has nothing to try.
bool SendOnce(HINTERNET request) {
    // Only the headers leave here; the body follows in Exchange, once this send or the proxy
    // fallback has succeeded.
    if (::WinHttpSendRequest(request, WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0, 0, 0))
        return true;
    SetHttpLastError(static_cast<int32_t>(::GetLastError()));
    return false;
}

// Writes the body and reads the reply of a sent request; the number of bytes kept.
int Exchange(HINTERNET request, const char* body, int bodyLength, HttpReplyBuffer& reply) {
    // A failed write is recorded and the reply is still awaited, since the service may have
    // answered anyway.
    if (body && bodyLength > 0) {
        DWORD written = 0;
        if (!::WinHttpWriteData(request, body, static_cast<DWORD>(bodyLength), &written))
            SetHttpLastError(static_cast<int32_t>(::GetLastError()));
    }
    if (!::WinHttpReceiveResponse(request, nullptr)) {
        SetHttpLastError(static_cast<int32_t>(::GetLastError()));
        return 0;
    }
    DWORD status = 0;
    DWORD size = sizeof(status);
    // The service's error pages carry JSON too, so the status decides nothing.
    ::WinHttpQueryHeaders(request, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                          WINHTTP_HEADER_NAME_BY_INDEX, &status, &size, WINHTTP_NO_HEADER_INDEX);
    return ReadReplyBody(request, reply);
}

void MarkNotSent(HttpReplyBuffer& reply) {
    reply.fill(0);
    static_assert(sizeof(kNotSentReply) <= kHttpReplyBufferBytes, "reply buffer holds the marker");
    // The copy includes the terminating zero: 14 characters, 15 bytes.
    std::memcpy(reply.data(), kNotSentReply, sizeof(kNotSentReply));
}

}  // namespace

void SetHttpLastError(int32_t error) {
    SharedSettings& settings = Settings();
    std::lock_guard<std::mutex> hold(settings.lock);
    settings.values.lastError = error;
}

void InitHttpClient() {
    SharedSettings& settings = Settings();
    std::lock_guard<std::mutex> hold(settings.lock);
    settings.values = DefaultSettings();
}

int32_t GetHttpLastError() { return GetHttpClientSettings().lastError; }

HttpClientSettings GetHttpClientSettings() {
    SharedSettings& settings = Settings();
    std::lock_guard<std::mutex> hold(settings.lock);
    // Returned by value, so the caller works on a snapshot after the lock is released.
    return settings.values;
}

int HttpRequest(const wchar_t* method, const wchar_t* url, const char* body, int bodyLength,
                HttpReplyBuffer& reply) {
    if (!url || !*url) {
        SetHttpLastError(ERROR_PATH_NOT_FOUND);
        return -1;
    }
    if (!IsKnownMethod(method)) {
        SetHttpLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    const HttpClientSettings settings = GetHttpClientSettings();
    // The handles are declared from session to request, so they are closed in reverse: request,
    // connection, session.
    WinHttpHandle session;
    session.handle = ::WinHttpOpen(settings.userAgent, WINHTTP_ACCESS_TYPE_DEFAULT_PROXY,
                                   WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0);
    if (!session.handle) {
        SetHttpLastError(static_cast<int32_t>(::GetLastError()));
        return -1;
    }
    ::WinHttpSetTimeouts(session.handle, settings.resolveTimeoutMs, settings.connectTimeoutMs,
                         settings.sendTimeoutMs, settings.receiveTimeoutMs);
    // A negative length counts as an empty body, which keeps a negative number out of the
    // Content-Length header.
    if (bodyLength < 0) bodyLength = 0;
    WinHttpHandle connection;
    WinHttpHandle request;
    bool sent = false;
    if (OpenRequest(session.handle, method, url, connection, request)) {
        AddFormHeaders(request.handle, bodyLength);
        // The fallback runs only when the direct send failed, and it reuses the same request with
        // its headers already added.
        sent = SendOnce(request.handle) || SendThroughUserProxy(session.handle, request.handle, url);
    }
    // A URL that could not be opened ends here as well. The marker sets this 0 apart from the 0 of
    // a request that was sent but got no response.
    if (!sent) {
        MarkNotSent(reply);
        return 0;
    }
    return Exchange(request.handle, body, bodyLength, reply);
}
