#pragma once
// The record the hook library sends with each mouse button event of a recording. Only the point (screen
// coordinates) and the X-button number in the high 16 bits of `data` are read; the layout is fixed because
// the library is built apart from the program.
#include <cstddef>
#include <cstdint>

struct MouseHookRecord {
    int32_t x;
    int32_t y;
    uint32_t reserved[3];
    uint32_t data;  // high 16 bits: 1 = X1 (back), 2 = X2 (forward)
    uint32_t time;
};

static_assert(offsetof(MouseHookRecord, x) == 0, "x at byte 0");
static_assert(offsetof(MouseHookRecord, y) == 4, "y at byte 4");
static_assert(offsetof(MouseHookRecord, data) == 20, "the X-button number sits at byte 20");
static_assert(sizeof(MouseHookRecord) == 28, "the library and the program agree on the record size");

inline int MouseHookXButton(const MouseHookRecord& record) { return static_cast<int>(record.data >> 16); }
