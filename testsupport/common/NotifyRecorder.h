#pragma once
// A listener that records every notification in order, for tests of controls, panels and windows.
#include <windows.h>

#include <string>
#include <vector>

#include "ui/UILib.h"

namespace testsupport {

struct Note {
    std::wstring type;
    std::wstring sender;
    WPARAM wParam;
    LPARAM lParam;
};

class NotifyRecorder : public DuiLib::INotifyUI {
public:
    void Notify(DuiLib::TNotifyUI& msg) override {
        notes.push_back(
            Note{msg.sType.str(), msg.pSender ? msg.pSender->GetName().str() : L"", msg.wParam, msg.lParam});
    }
    // Types in order.
    std::vector<std::wstring> Types() const {
        std::vector<std::wstring> out;
        for (const auto& n : notes) out.push_back(n.type);
        return out;
    }
    // Types sent by one control, in order.
    std::vector<std::wstring> Of(const std::wstring& sender) const {
        std::vector<std::wstring> out;
        for (const auto& n : notes) {
            if (n.sender == sender) out.push_back(n.type);
        }
        return out;
    }
    // "sender:type" for each note, in order.
    std::vector<std::wstring> Tagged() const {
        std::vector<std::wstring> out;
        for (const auto& n : notes) out.push_back(n.sender + L":" + n.type);
        return out;
    }
    bool empty() const { return notes.empty(); }
    void clear() { notes.clear(); }

    std::vector<Note> notes;
};

}  // namespace testsupport
