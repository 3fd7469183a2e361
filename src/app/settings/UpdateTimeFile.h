#pragma once
// "updatetime.config": the date of the last update check, in the per-user product folder.
#include <windows.h>

#include "base/DuiString.h"

// "%d-%d-%d" of year, month and day: 7 March 2024 is "2024-3-7".
DuiLib::CDuiString FormatCheckDate(const SYSTEMTIME& day);
DuiLib::CDuiString TodayCheckDate();

// <local app data>\RX7KA Driver\updatetime.config, the product folder created when missing; empty when
// there is no such folder.
DuiLib::CDuiString UpdateTimeFilePath();

// The stored date; false when the file is missing or holds no date as text.
bool ReadCheckDate(const DuiLib::CDuiString& path, DuiLib::CDuiString& date);

// Stores `date` through a temporary file. A file that is there but holds no readable date is first kept
// beside it as "<path>.bak", so nothing the user had is lost.
bool WriteCheckDate(const DuiLib::CDuiString& path, const DuiLib::CDuiString& date);
