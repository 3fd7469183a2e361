#pragma once
// The header block a form request carries, as one text handed to WinHTTP.
#include <string>

// Content length and type of a form body of bodyLength bytes, then the service's media type. The empty
// line before "Accept" and the missing blank after its colon are what the service has always received, so
// they stay.
std::wstring BuildFormHeaders(int bodyLength);
