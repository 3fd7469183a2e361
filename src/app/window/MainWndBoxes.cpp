// The main window's messages: a language key shown as it stands, or translated and given its number.
#include "app/DialogNames.h"
#include "app/MsgWnd.h"
#include "app/window/MainWnd.h"
#include "app/window/NumberedMessage.h"

namespace {

DuiLib::CDuiString MessageKey(int messageId) {
    DuiLib::CDuiString key;
    key.Format(L"%s%d", DialogNames::MessageKeyPrefix, messageId);
    return key;
}

}  // namespace

int CMainWnd::ShowKeyMessage(int messageId, HWND owner, int mode) {
    return ShowMessageBox(owner, DuiLib::CDuiString(), MessageKey(messageId), m_pm.GetDPIObj()->GetDPI(), 1,
                          mode);
}

void CMainWnd::ShowNumberedMessage(int messageId, int number) {
    const DuiLib::CDuiString text =
        BuildNumberedMessage(m_pm.FindControl(DialogNames::StrTest), MessageKey(messageId), number);
    ShowMessageBox(m_hWnd, DuiLib::CDuiString(), text, m_pm.GetDPIObj()->GetDPI(), 0, CMsgWnd::kConfirmOnly);
}
