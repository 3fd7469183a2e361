#pragma once
// The Windows and HID headers in the one order that links: the HID user-mode API has C linkage.
#include <windows.h>
#include <setupapi.h>
extern "C" {
#include <hidsdi.h>
}
