#pragma once
// CListExUI: the list that pages fill from code row by row (the macro list). It is a CListUI under its
// own class name ("ListEx" in layouts) with one addition: InitListCtrl, called before code adds a row.
#include "ui/UIList.h"

namespace DuiLib {

class CListExUI : public CListUI {
public:
    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;

    // Gives the rows added since the last layout their places now, so that a row added and selected next
    // is scrolled to from the right position even before the window lays itself out again.
    void InitListCtrl();
};

}  // namespace DuiLib
