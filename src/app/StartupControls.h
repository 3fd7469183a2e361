#pragma once
// The control-factory rows of the program's own classes: the name a layout gives and the creator. Rows
// keep the factory's fixed order; a class joins its place in the table when it exists.
#include <cstddef>

#include "ui/UIControlFactory.h"

struct StartupControlRow {
    const wchar_t* className;
    DuiLib::CreateClass create;
};

extern const StartupControlRow kStartupControlRows[];
extern const std::size_t kStartupControlRowCount;

// One RegistControl per row, in table order.
void RegisterStartupControls();
