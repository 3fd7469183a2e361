#pragma once
// A small synchronous WinHTTP client with process-wide settings, reset before every query.
#include <array>
#include <cstdint>

// Replies are kept up to one byte less than this, so the buffer always stays zero-terminated.
inline constexpr int kHttpReplyBufferBytes = 102400;
using HttpReplyBuffer = std::array<char, kHttpReplyBufferBytes>;

struct HttpClientSettings {
    const wchar_t* userAgent;
    int32_t resolveTimeoutMs;
    int32_t connectTimeoutMs;
    int32_t sendTimeoutMs;
    int32_t receiveTimeoutMs;
    int32_t lastError;
};

// Resets the process-wide settings, last error included.
void InitHttpClient();
int32_t GetHttpLastError();
// A copy of the settings in force.
HttpClientSettings GetHttpClientSettings();

// Sends `body` (bodyLength bytes) with `method` ("GET" or "POST", any case) to `url` and keeps the reply
// body in `reply`, which the caller has zeroed. Returns the number of bytes kept, 0 when the request was
// not sent (the reply then reads "NO_LINK_SERVER") or no response came, -1 when it was not even prepared.
int HttpRequest(const wchar_t* method, const wchar_t* url, const char* body, int bodyLength,
                HttpReplyBuffer& reply);

// Records a failure in the settings; for the client's own parts.
void SetHttpLastError(int32_t error);
