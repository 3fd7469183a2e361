/*
 * Dumps a frame to the debug output as a title and two hex lines, formatted from a zero-filled
 * local copy so that a short or null frame is not read past its end.
 */
#include "hid/HidFrameLog.h"

#include <cstring>
#include <cwchar>

#include <windows.h>

#include "hid/HidReportFrame.h"
#include "base/DebugOutput.h"

std::wstring FormatFrameLogLine(const uint8_t* b) {
    // 64 hex digits, 24 spaces inside the groups and 17 between them make 105 characters, which
    // fits with the terminator.
    wchar_t line[160];
    std::swprintf(line, sizeof(line) / sizeof(line[0]),
                  L"%02x %02x %02x %02x   %02x %02x %02x %02x   %02x %02x %02x %02x   %02x %02x %02x %02x  "
                  L"%02x %02x %02x %02x  %02x %02x %02x %02x  %02x %02x %02x %02x  %02x %02x %02x %02x",
                  b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13],
                  b[14], b[15], b[16], b[17], b[18], b[19], b[20], b[21], b[22], b[23], b[24], b[25], b[26],
                  b[27], b[28], b[29], b[30], b[31]);
    return line;
}

void LogFrame(const wchar_t* title, const uint8_t* frame, uint32_t length) {
    // Formatting and sending three lines costs more than a frame's own transfer when nobody reads them.
    if (!IsDebuggerPresent()) return;
    uint8_t padded[HID_FRAME_SIZE] = {};
    if (frame) std::memcpy(padded, frame, length < HID_FRAME_SIZE ? length : HID_FRAME_SIZE);
    DebugOutput(title);
    DebugOutput(FormatFrameLogLine(padded).c_str());
    // The formatter reads 32 bytes without checking, which is exactly what remains from here.
    DebugOutput(FormatFrameLogLine(padded + 32).c_str());
}
