#pragma once
// Numbers carried in a HID device path, e.g.
// \\?\hid#vid_248a&pid_5b50&mi_01&col04#7&1a2b3c4d&0&0003#{4d1e55b2-f16f-11cf-88cb-001111000030}
// Each parser finds its marker ignoring case and reads the hexadecimal digits right after it; the low
// 16 bits are returned, 0 when the marker is absent or no digit follows it.
#include <cstdint>

uint16_t ParseVidFromPath(const wchar_t* path);         // after "vid_"
uint16_t ParsePidFromPath(const wchar_t* path);         // after "pid_"
uint16_t ParseInterfaceFromPath(const wchar_t* path);   // after "&mi_"
uint16_t ParseCollectionFromPath(const wchar_t* path);  // after "&col"
