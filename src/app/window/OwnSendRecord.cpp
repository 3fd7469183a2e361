/*
 * Keeps a locked list of the pairs senders have armed, from which the handler takes one match per
 * message.
 */
#include "app/window/OwnSendRecord.h"

#include <algorithm>

void OwnSendRecord::Arm(UINT message, WPARAM wParam) {
    std::lock_guard<std::mutex> hold(m_lock);
    // Duplicates stay: two equal sends under way need two arms, and a Take erases one.
    m_armed.emplace_back(message, wParam);
}

bool OwnSendRecord::Take(UINT message, WPARAM wParam) {
    std::lock_guard<std::mutex> hold(m_lock);
    auto it = std::find(m_armed.begin(), m_armed.end(), std::make_pair(message, wParam));
    if (it == m_armed.end()) return false;
    m_armed.erase(it);
    return true;
}

void OwnSendRecord::Disarm(UINT message, WPARAM wParam) { Take(message, wParam); }

OwnSendRecord& OwnSends() {
    static OwnSendRecord record;
    return record;
}

LRESULT SendOwnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, OwnSendRecord& record) {
    record.Arm(message, wParam);
    // The lock is free during the send, because the handler's Take needs it.
    const LRESULT answer = ::SendMessageW(window, message, wParam, lParam);
    record.Disarm(message, wParam);
    return answer;
}
