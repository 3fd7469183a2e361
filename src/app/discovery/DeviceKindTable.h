#pragma once
// One row per device kind: everything discovery needs to know of a kind. Adding a kind is its class (with
// its element in the window's builder table) and one row here.
#include <windows.h>

#include <cstddef>

struct DeviceKindRow {
    int kind;          // the wired kind, the one its page and list entry show
    int receiverKind;  // the kind of its receiver's slots; 0: reached by its cable only (one way)
    // The report-collection kinds whose event listeners the class opens; 0 for none.
    int listenerKinds[2];
    const wchar_t* builderName;  // the element a page layout names the class by
    // The light output's period by cable and through the receiver, ms (the receiver's pace holds for every kind
    // reached that way).
    UINT lightPeriodWired;
    UINT lightPeriodReceiver;
    // Log lines of arrival, of removal, and of a command collection lost (null: none).
    const wchar_t* arrivedLine;
    const wchar_t* removedLine;
    const wchar_t* lostLine;
    // A kind with no report collection: its one listener opens on the command collection's path when that
    // arrives, and closes when it goes.
    bool listensOnCommandCollection = false;
};

extern const DeviceKindRow DeviceKindTable[];
extern const std::size_t DeviceKindTableCount;

// The row of a slot kind, wired or receiver; null for a kind with no row.
const DeviceKindRow* FindDeviceKindRow(int kind);
// Its position in the table, -1 for none.
int DeviceKindRowIndex(int kind);
bool IsTwoWay(const DeviceKindRow& row);
bool ListensOn(const DeviceKindRow& row, int kind);
