#pragma once
// The elements of the skin layouts that the main window's builder callback creates: a control of the
// program's own, or the root of a sub-layout file. Rows keep their fixed order; a class joins its row when
// it exists (until then the row has neither a creator nor a layout).
#include <cstddef>

#include "ui/UIControl.h"

struct MainWndElementRow {
    const wchar_t* element;
    DuiLib::CControlUI* (*create)();
    const wchar_t* layout;  // relative to the skin folder
};

extern const MainWndElementRow kMainWndElementRows[];
extern const std::size_t kMainWndElementRowCount;

// The first row whose element equals `element` ignoring case; null for none.
const MainWndElementRow* FindMainWndElement(LPCTSTR element);
