/*
 * Routes a notification to one handler. NotifyPump picks the map, a registered virtual window's or
 * its own, and LoopDispatch picks the entry in it.
 */
#include "ui/UINotifyPump.h"

#include "ui/UIControl.h"

namespace DuiLib {

bool CNotifyPump::AddVirtualWnd(CDuiString strName, CNotifyPump* pObject) {
    if (strName.IsEmpty() || !pObject) return false;
    // A name already taken keeps its first pump and gives false. The pointer is not owned, so it
    // must be removed before its pump dies.
    return m_virtualWnds.emplace(strName.str(), pObject).second;
}

bool CNotifyPump::RemoveVirtualWnd(CDuiString strName) { return m_virtualWnds.erase(strName.str()) > 0; }

void CNotifyPump::NotifyPump(TNotifyUI& msg) {
    if (!msg.sVirtualWnd.IsEmpty()) {
        auto it = m_virtualWnds.find(msg.sVirtualWnd.str());
        if (it != m_virtualWnds.end()) {
            // The virtual window's answer is final: when its map has no handler, this pump's own
            // map is not tried.
            it->second->LoopDispatch(msg);
            return;
        }
    }
    LoopDispatch(msg);
}

void CNotifyPump::BindNotify(LPCTSTR type, NotifyHandler handler, LPCTSTR controlName) {
    if (!type || !handler) return;
    m_entries.push_back(Entry{type, controlName ? controlName : L"", std::move(handler)});
}

bool CNotifyPump::LoopDispatch(TNotifyUI& msg) {
    const std::wstring name = msg.pSender ? msg.pSender->GetName().str() : std::wstring();
    const Entry* any = nullptr;
    for (const Entry& e : m_entries) {
        if (e.type != msg.sType.str()) continue;
        if (e.control.empty()) {
            // The first entry without a control name is only remembered, as a later one may still
            // name the sender.
            if (!any) any = &e;
        } else if (e.control == name) {
            NotifyHandler handler = e.handler;  // a copy: the handler may change the map
            handler(msg);
            return true;
        }
    }
    if (!any) return false;
    NotifyHandler handler = any->handler;
    handler(msg);
    return true;
}

}  // namespace DuiLib
