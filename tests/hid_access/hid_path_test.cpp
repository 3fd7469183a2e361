#include <gtest/gtest.h>

#include "hid/HidPath.h"

namespace {

struct PathCase {
    const wchar_t* path;
    uint16_t vid, pid, interfaceNumber, collectionNumber;
};

const PathCase kPathCases[] = {
    {L"\\\\?\\hid#vid_248a&pid_5b50&mi_01&col04#7&1a2b3c4d&0&0003#{4d1e55b2-f16f-11cf-88cb-001111000030}",
     0x248A, 0x5B50, 1, 4},
    // Upper case markers and digits.
    {L"\\\\?\\HID#VID_248A&PID_5B50&MI_01&COL0A#7&0&0000#{X}", 0x248A, 0x5B50, 1, 10},
    // No interface and no collection part.
    {L"\\\\?\\hid#vid_046d&pid_c077#6&2&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030}", 0x046D, 0xC077, 0, 0},
    // Markers at the very end, nothing to scan.
    {L"\\\\?\\hid#vid_&pid_&mi_&col", 0, 0, 0, 0},
    // Non-hex right after the marker.
    {L"hid#vid_zz12&pid_g1&mi_x1&colq", 0, 0, 0, 0},
    // Scanning stops at the first non-hex digit.
    {L"hid#vid_12g4&pid_7#&mi_0a&col1z", 0x12, 0x7, 0xA, 0x1},
    // More than 16 bits: the low 16 bits.
    {L"hid#vid_12345&pid_fffff&mi_10001&col123456789", 0x2345, 0xFFFF, 0x0001, 0x6789},
    // No markers at all.
    {L"no markers here", 0, 0, 0, 0},
    {L"", 0, 0, 0, 0},
    // "mi_" and "col" only count with their ampersand.
    {L"hid#vid_1&pid_2#mi_05#col07", 1, 2, 0, 0},
};

TEST(HidPath, ParsesNumbersAfterMarkers) {
    for (const PathCase& c : kPathCases) {
        SCOPED_TRACE(testing::Message() << "path " << testing::PrintToString(std::wstring(c.path)));
        EXPECT_EQ(ParseVidFromPath(c.path), c.vid);
        EXPECT_EQ(ParsePidFromPath(c.path), c.pid);
        EXPECT_EQ(ParseInterfaceFromPath(c.path), c.interfaceNumber);
        EXPECT_EQ(ParseCollectionFromPath(c.path), c.collectionNumber);
    }
}

TEST(HidPath, NullPathGivesZero) {
    EXPECT_EQ(ParseVidFromPath(nullptr), 0);
    EXPECT_EQ(ParseCollectionFromPath(nullptr), 0);
}

}  // namespace
