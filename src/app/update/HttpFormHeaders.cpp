/*
 * Puts the body length into fixed header text; 5 gives "Content-Length: 5" first.
 */
#include "app/update/HttpFormHeaders.h"

std::wstring BuildFormHeaders(int bodyLength) {
    return L"Content-Length: " + std::to_wstring(bodyLength) +
           L"\r\nContent-Type: application/x-www-form-urlencoded\r\n"
           L"\r\nAccept:application/prs.Nimra.v1+json\r\n";
}
