#pragma once
// What a colour edit's text stands for: the number it starts with, held within a colour byte.
#include <cstdint>

struct ColorEditValue {
    uint8_t value;
    bool exact;  // the text is that number as the edit would show it
};

// Leading blanks and one sign are allowed; "12abc" reads 12, "" and "abc" read 0, a negative number reads
// 0 and anything above 255 reads 255.
ColorEditValue ReadColorEdit(const wchar_t* text);
