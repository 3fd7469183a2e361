#pragma once
// The drop-down window of a combo box: a popup with its own paint manager that borrows the combo's
// rows while it is open and gives them back when it goes. It deletes itself after its window is gone.
#include "ui/UIManager.h"
#include "ui/UIWindow.h"

namespace DuiLib {

class CComboUI;
class CScrollLayoutUI;

class CComboWnd : public CWindowWnd {
public:
    explicit CComboWnd(CComboUI* pOwner) : m_pOwner(pOwner) {}
    bool Open();
    void ScrollBy(TEventUI& event);
    CPaintManagerUI* GetPaintManager() { return &m_pm; }

protected:
    LPCTSTR GetWndClassName() const override { return L"ComboWnd"; }
    UINT GetClassStyle() const override { return CS_DBLCLKS | CS_DROPSHADOW; }
    LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnFinalMessage(HWND hWnd) override;

private:
    RECT DropRect() const;
    void BorrowRows();
    void ReturnRows();
    void SelectNeighbour(bool bForward);

    CComboUI* m_pOwner;
    CPaintManagerUI m_pm;
    CScrollLayoutUI* m_pLayout = nullptr;
};

}  // namespace DuiLib
