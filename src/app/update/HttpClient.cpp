#include "app/update/HttpClient.h"

void InitHttpClient() {}
int32_t GetHttpLastError() { return 0; }
HttpClientSettings GetHttpClientSettings() { return {L"WinHTTP Client/1.0", 0, 60000, 30000, 30000, 0}; }
int HttpRequest(const wchar_t* method, const wchar_t* url, const char* body, int bodyLength,
                HttpReplyBuffer& reply)
{
    return -1;
}
