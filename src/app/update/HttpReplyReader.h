#pragma once
// Reads the body of a received response into the reply buffer.
#include <windows.h>
#include <winhttp.h>

#include "app/update/HttpClient.h"

// Appends while data is available and the queries succeed; keeps at most one byte less than the buffer
// (the rest is read and dropped) and returns the number of bytes kept.
int ReadReplyBody(HINTERNET request, HttpReplyBuffer& reply);
