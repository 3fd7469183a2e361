#pragma once
// The channel's hex dump of a frame: a title line, then bytes 0-31 and 32-63 on two lines.
#include <cstdint>
#include <string>

// One line of 32 bytes in groups of four: three spaces after the first three groups, two after the next.
std::wstring FormatFrameLogLine(const uint8_t* bytes32);
// Logs the title and the frame (length bytes, zero-padded or cut to 64) through DebugOutput, when a
// debugger listens.
void LogFrame(const wchar_t* title, const uint8_t* frame, uint32_t length);
