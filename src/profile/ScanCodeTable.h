#pragma once
// The scan codes of the recordable keys: row i is the key of KeyTable row i.
#include <cstdint>

#pragma pack(push, 1)
struct ScanCodeInfo {
    uint16_t VirtualKey;  // the KeyTable row's Id
    uint8_t ScanCode;
    uint8_t Extended;  // 0 or 1, as the system reports the key
};
#pragma pack(pop)

static_assert(sizeof(ScanCodeInfo) == 4, "ScanCodeInfo is four bytes");

extern const ScanCodeInfo ScanCodeTable[];
extern const int ScanCodeTableCount;

// The first row with this scan code and extended flag; -1 when the key cannot be recorded.
int FindScanCodeRow(uint8_t scanCode, uint8_t extended);
