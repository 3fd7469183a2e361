#pragma once
// CNotifyPump: a notify map (notification type, optionally a control name, to a handler) and the
// virtual windows: pumps that take the notifications of controls marked with their name.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/UIDefine.h"

namespace DuiLib {

class CNotifyPump {
public:
    virtual ~CNotifyPump() = default;
    bool AddVirtualWnd(CDuiString strName, CNotifyPump* pObject);
    bool RemoveVirtualWnd(CDuiString strName);
    void NotifyPump(TNotifyUI& msg);    // the virtual window's map, or this one's
    bool LoopDispatch(TNotifyUI& msg);  // true when a handler of this map took it

protected:
    typedef std::function<void(TNotifyUI&)> NotifyHandler;
    // A handler for one type; with a control name, only for that control (such entries win).
    void BindNotify(LPCTSTR type, NotifyHandler handler, LPCTSTR controlName = nullptr);
    template <class T>
    void BindNotify(LPCTSTR type, void (T::*handler)(TNotifyUI&), LPCTSTR controlName = nullptr) {
        T* self = static_cast<T*>(this);
        BindNotify(type, NotifyHandler([self, handler](TNotifyUI& msg) { (self->*handler)(msg); }),
                   controlName);
    }

private:
    struct Entry {
        std::wstring type;
        std::wstring control;  // empty: any control
        NotifyHandler handler;
    };
    std::vector<Entry> m_entries;
    std::map<std::wstring, CNotifyPump*> m_virtualWnds;
};

}  // namespace DuiLib
