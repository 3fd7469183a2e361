#pragma once
// The second try of a request whose direct send failed: through the user's own proxy configuration.
#include <windows.h>
#include <winhttp.h>

// True when the request went out through the configured script's or named proxy; failures are recorded as
// the client's last error.
bool SendThroughUserProxy(HINTERNET session, HINTERNET request, const wchar_t* url);
