// Integrity of the static key tables at their boundaries.
#include <gtest/gtest.h>

#include <cwchar>
#include <set>
#include <string>

#include "profile/KeyTables.h"
#include "profile/ScanCodeTable.h"

namespace {

// Pins the static key tables by row number and value, mostly at the edges of each block, where an
// inserted or lost row shows up first. Rows of KeyTable, KeyNameTable and ScanCodeTable belong
// together by index alone, so a shift in one of them would give keys the wrong name or scan code.
// An Expect row pairs a table entry with its expected fields and CheckRow compares them; the loops
// check properties that hold across whole ranges, such as gapless usages and unique codes.
struct Expect {
    const char* what;
    const KeyInfo& row;
    uint16_t id;
    uint8_t type, p1, p2;
};

// Uses EXPECT throughout, so one wrong row reports all its differing fields. Reserved has no
// column in Expect because it must be 0 in each checked row.
void CheckRow(const Expect& e) {
    // The loops call this for many rows from one place; the trace tells which key failed.
    SCOPED_TRACE(e.what);
    EXPECT_EQ(e.row.Id, e.id);
    EXPECT_EQ(e.row.Type, e.type);
    EXPECT_EQ(e.row.Param1, e.p1);
    EXPECT_EQ(e.row.Param2, e.p2);
    EXPECT_EQ(e.row.Reserved, 0);
}

}  // namespace

TEST(KeyTables, RowCounts) {
    // Counts are written as numbers so that adding or removing a row fails here and leads the
    // maintainer to the tables and indexes that depend on it.
    EXPECT_EQ(MouseButtonKeyTableCount, 5);
    EXPECT_EQ(WheelKeyTableCount, 4);
    EXPECT_EQ(DpiKeyTableCount, 3);
    EXPECT_EQ(MediaKeyTableCount, 18);
    EXPECT_EQ(SystemKeyTableCount, 3);
    EXPECT_EQ(CtrlShortcutKeyTableCount, 11);
    EXPECT_EQ(EditShortcutKeyTableCount, 9);
    EXPECT_EQ(MouseFunctionKeyTableCount, 15);
    EXPECT_EQ(GunKeyNameTableCount, 4);
    // The key, key name and scan-code tables have their row counts checked where they are defined.
}

TEST(KeyTables, FirstAndLastRowOfEachKeyTableBlock) {
    // Modifiers are one bit in Param1 with Param2 at 0: row 7 is 1 << 7 = 0x80. Ordinary keys have
    // their usage in Param2: Z is row 33, 25 rows after A, so 0x04 + 25 = 0x1D. Media rows split a
    // 16-bit usage, low byte first. Ids from 0x0101 up lie beyond the one-byte virtual-key range,
    // which lets NumEnter differ from Enter, since Windows gives both the same virtual key.
    const Expect rows[] = {
        {"LCtrl", KeyTable[0], 0xA2, 0x20, 0x01, 0},
        {"RWin", KeyTable[7], 0x5C, 0x20, 0x80, 0},
        {"A", KeyTable[8], 'A', 0x20, 0, 0x04},
        {"Z", KeyTable[33], 'Z', 0x20, 0, 0x1D},
        {"1", KeyTable[34], '1', 0x20, 0, 0x1E},
        {"0", KeyTable[43], '0', 0x20, 0, 0x27},
        {"Enter", KeyTable[44], 0x0D, 0x20, 0, 0x28},
        {"backslash", KeyTable[53], 0xDC, 0x20, 0, 0x31},
        {";", KeyTable[54], 0xBA, 0x20, 0, 0x33},
        {"comma", KeyTable[57], 0xBC, 0x20, 0, 0x36},
        {"Caps", KeyTable[60], 0x14, 0x20, 0, 0x39},
        {"F1", KeyTable[61], 0x70, 0x20, 0, 0x3A},
        {"F12", KeyTable[72], 0x7B, 0x20, 0, 0x45},
        {"PrintScr", KeyTable[73], 0x2C, 0x20, 0, 0x46},
        {"Up", KeyTable[85], 0x26, 0x20, 0, 0x52},
        {"NumLock", KeyTable[86], 0x90, 0x20, 0, 0x53},
        {"NumEnter", KeyTable[91], 0x0101, 0x20, 0, 0x58},
        {"Decimal", KeyTable[102], 0x6E, 0x20, 0, 0x63},
        {"App", KeyTable[103], 0x5D, 0x20, 0, 0x65},
        {"K45", KeyTable[104], 0xE2, 0x20, 0, 0x64},
        {"K42", KeyTable[113], 0xFF, 0x20, 0, 0x32},
        {"App2", KeyTable[114], 0xB7, 0x30, 0x92, 0x01},
        {"MediaSel", KeyTable[131], 0xB5, 0x30, 0x83, 0x01},
        {"Power", KeyTable[132], 0x0103, 0x40, 0x01, 0},
        {"Wakeup", KeyTable[134], 0x0105, 0x40, 0x04, 0},
        {"M1", KeyTable[135], 0, 0xD0, 0xA2, 1},
        {"M5", KeyTable[139], 0, 0xD0, 0xA2, 5},
        {"FN", KeyTable[140], 0, 0xA0, 0x01, 0},
        {"GM", KeyTable[141], 0, 0xA0, 0x1B, 0},
    };
    for (const Expect& e : rows) CheckRow(e);
}

TEST(KeyTables, KeyNamesFollowTheRows) {
    // These strings are lookup names and have to match letter for letter, unusual spellings
    // included.
    EXPECT_STREQ(KeyNameTable[0], L"keyboard_key_LCtrl");
    EXPECT_STREQ(KeyNameTable[53], L"keyboard_key_xiegang");
    EXPECT_STREQ(KeyNameTable[57], L"keyboard_key_<");
    EXPECT_STREQ(KeyNameTable[115], L"keyboard_key_Browaer Home");
    EXPECT_STREQ(KeyNameTable[124], L"keyboard_key_Browser ForWard");
    EXPECT_STREQ(KeyNameTable[130], L"wed_stop");
    EXPECT_STREQ(KeyNameTable[141], L"keyboard_key_GM");
    // The name table reaches one index past GM, which is row 141 in both tables.
    EXPECT_STREQ(KeyNameTable[142], L"keyboard_key_COLOR");
    int prefixed = 0;
    std::set<std::wstring> unique;
    for (int i = 0; i < KeyNameTableCount; ++i) {
        // 13 is the length of the prefix, so only the start of each name is compared.
        if (wcsncmp(KeyNameTable[i], L"keyboard_key_", 13) == 0) ++prefixed;
        unique.insert(KeyNameTable[i]);
    }
    // The one name without the prefix is wed_stop at row 130.
    EXPECT_EQ(prefixed, KeyNameTableCount - 1);
    // A set drops duplicates, so a repeated name would make it smaller than the table.
    EXPECT_EQ(static_cast<int>(unique.size()), KeyNameTableCount);
}

TEST(KeyTables, ConsumerRowsMatchTheMediaUsages) {
    // Listed in KeyTable order: entry i belongs to row 114 + i.
    const uint16_t usages[] = {0x0192, 0x0223, 0x00CD, 0x0221, 0x018A, 0x00E9, 0x00E2, 0x00B7, 0x00EA,
                               0x022A, 0x0225, 0x0224, 0x00B6, 0x00B5, 0x0194, 0x0227, 0x0226, 0x0183};
    for (int i = 0; i < 18; ++i) {
        const KeyInfo& k = KeyTable[114 + i];
        EXPECT_EQ(k.Type, KeyTypeMedia) << i;
        // Param1 is the low byte and Param2 the high one: 0x92 | (0x01 << 8) gives 0x0192.
        EXPECT_EQ(k.Param1 | (k.Param2 << 8), usages[i]) << i;
    }
    // Every media key of the keyboard table is also a row of the media combo.
    for (int i = 114; i <= 131; ++i) {
        bool found = false;
        // The two tables are ordered differently, so the whole media table is searched. Usage
        // 0x0183, for instance, is row 131 of KeyTable but row 0 of MediaKeyTable.
        for (int m = 0; m < MediaKeyTableCount; ++m) found |= SameKeyValue(MediaKeyTable[m], KeyTable[i]);
        EXPECT_TRUE(found) << i;
    }
}

TEST(KeyTables, KeyboardUsagesRunWithoutGapsInsideBlocks) {
    // Two runs are needed because usage 0x32 is missing between rows 53 (0x31) and 54 (0x33); row
    // 113 carries it.
    const struct {
        int first, last, usage;
    } blocks[] = {
        {8, 53, 0x04},
        {54, 102, 0x33},
    };
    for (const auto& b : blocks) {
        // Expected usage is the block's first usage plus the distance from its first row: row 85
        // gives 0x33 + 31 = 0x52.
        for (int r = b.first; r <= b.last; ++r) EXPECT_EQ(KeyTable[r].Param2, b.usage + r - b.first) << r;
    }
}

TEST(KeyTables, ScanCodeRowsShareTheKeyTableOrder) {
    // A scan-code row number is used directly as a KeyTable row number, so ids must agree at each
    // index. The type check also keeps this table from running into the media rows, which start at
    // 114.
    for (int i = 0; i < ScanCodeTableCount; ++i) {
        EXPECT_EQ(ScanCodeTable[i].VirtualKey, KeyTable[i].Id) << i;
        EXPECT_EQ(KeyTable[i].Type, KeyTypeKeyboard) << i;
        EXPECT_LE(ScanCodeTable[i].Extended, 1) << i;
    }
    // The extended flag tells apart keys that share a scan code: 0x1C is Enter (row 44) without it
    // and NumEnter (row 91) with it. A pair that is not in the table, such as 0x5B without the
    // flag, gives -1.
    const struct {
        uint8_t scan, ext;
        int row;
    } lookups[] = {
        {0x1D, 0, 0},  {0x1D, 1, 4},  {0x1E, 0, 8},   {0x2C, 0, 33},  {0x2B, 0, 53},
        {0x33, 0, 57}, {0x57, 0, 71}, {0x37, 1, 73},  {0x1C, 1, 91},  {0x1C, 0, 44},
        {0x45, 1, 86}, {0x45, 0, 75}, {0x5D, 1, 103}, {0x72, 0, 112}, {0x5B, 0, -1},
    };
    // The cast makes the message show a number; a uint8_t would be streamed as a character.
    for (const auto& l : lookups) EXPECT_EQ(FindScanCodeRow(l.scan, l.ext), l.row) << int(l.scan);
    // No two recordable keys share a scan code.
    std::set<int> codes;
    for (int i = 0; i < ScanCodeTableCount; ++i) {
        // Scan code and flag are packed into one integer, so 0x1C and extended 0x1C count as two
        // codes, 0x01C and 0x11C.
        codes.insert(ScanCodeTable[i].ScanCode | (ScanCodeTable[i].Extended << 8));
    }
    EXPECT_EQ(static_cast<int>(codes.size()), ScanCodeTableCount);
}

TEST(KeyTables, SmallTablesAtTheirEnds) {
    // Ids equal the row number in most of these tables, but the edit shortcuts start at 0x21, so
    // row 8 has 0x29. Ctrl shortcuts use the same encoding as KeyTable: 0x01 is the left Ctrl bit
    // and 0x12 the usage of O.
    const Expect rows[] = {
        {"left", MouseButtonKeyTable[0], 0, 0x10, 0x01, 0},
        {"back", MouseButtonKeyTable[4], 4, 0x10, 0x08, 0},
        {"wheel up", WheelKeyTable[0], 0, 0x12, 0x2A, 0x01},
        {"tilt right", WheelKeyTable[3], 3, 0x11, 0x2A, 0x01},
        {"dpi add", DpiKeyTable[0], 0, 0x13, 0x01, 0},
        {"dpi loop", DpiKeyTable[2], 2, 0x13, 0x03, 0},
        {"media text", MediaKeyTable[0], 0, 0x30, 0x83, 0x01},
        {"mail", MediaKeyTable[17], 17, 0x30, 0x8A, 0x01},
        {"power", SystemKeyTable[0], 0, 0x40, 0x01, 0},
        {"wake", SystemKeyTable[2], 2, 0x40, 0x04, 0},
        {"ctrl O", CtrlShortcutKeyTable[0], 0, 0x20, 0x01, 0x12},
        {"ctrl =", CtrlShortcutKeyTable[10], 10, 0x20, 0x01, 0x2E},
        {"cut", EditShortcutKeyTable[0], 0x21, 0x22, 0, 0},
        {"open", EditShortcutKeyTable[8], 0x29, 0x22, 0, 8},
        {"fn left", MouseFunctionKeyTable[0], 0, 0x10, 0x01, 0},
        {"fire", MouseFunctionKeyTable[5], 5, 0x14, 0x50, 0x02},
        {"show", MouseFunctionKeyTable[14], 14, 0x23, 0, 0},
    };
    for (const Expect& e : rows) CheckRow(e);
    // Name tables run parallel to their key tables, so these probes catch a name that slipped to
    // another row.
    EXPECT_STREQ(MediaNameTable[10], L"wed_stop");
    EXPECT_STREQ(MouseFunctionNameTable[9], L"close_text");
    EXPECT_STREQ(HWheelNameTable[1], L"mouse_key_left_Swing");
    EXPECT_STREQ(VWheelNameTable[1], L"mouse_key_down_Swing");
    EXPECT_STREQ(EditShortcutNameTable[4], L"custem_select_all");
}
