#pragma once
// The update service as the settings window's check meets it, without a network: answers scripted per
// product code (anything unscripted is unreachable), every entry asked recorded, and a gate that holds each
// query until the test opens it, as a slow server would.
#include <windows.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "app/settings/UpdateCheck.h"

namespace settings_tests {

class ScriptedUpdateService {
public:
    ScriptedUpdateService() : m_gate(::CreateEventW(nullptr, TRUE, TRUE, nullptr)) {
        SetUpdateQuery([this](const ProductInfo& entry) { return Answer(entry); });
    }
    ~ScriptedUpdateService() {
        SetUpdateQuery(nullptr);
        Open();
        // A check the window abandoned still runs this object's code: it must end before the object goes.
        for (int i = 0; i < 500 && m_inFlight.load() > 0; ++i) ::Sleep(10);
        ::CloseHandle(m_gate);
    }
    ScriptedUpdateService(const ScriptedUpdateService&) = delete;
    ScriptedUpdateService& operator=(const ScriptedUpdateService&) = delete;

    void Offer(const std::wstring& productCode, const UpdateInfo& answer) {
        std::lock_guard<std::mutex> guard(m_lock);
        m_answers[productCode] = answer;
    }
    // The answer for every product without one of its own.
    void OfferToAll(const UpdateInfo& answer) {
        std::lock_guard<std::mutex> guard(m_lock);
        m_default = answer;
        m_hasDefault = true;
    }
    // From now on each query waits until Open.
    void Hold() { ::ResetEvent(m_gate); }
    void Open() { ::SetEvent(m_gate); }

    std::vector<ProductInfo> Asked() const {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_asked;
    }
    int InFlight() const { return m_inFlight.load(); }

private:
    UpdateInfo Answer(const ProductInfo& entry) {
        ++m_inFlight;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            m_asked.push_back(entry);
        }
        ::WaitForSingleObject(m_gate, 10000);
        UpdateInfo answer;
        answer.name = kNoLinkServer;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            auto found = m_answers.find(entry.productCode.GetData());
            if (found != m_answers.end()) {
                answer = found->second;
            } else if (m_hasDefault) {
                answer = m_default;
            }
        }
        --m_inFlight;
        return answer;
    }

    HANDLE m_gate;
    mutable std::mutex m_lock;
    std::map<std::wstring, UpdateInfo> m_answers;
    UpdateInfo m_default;
    bool m_hasDefault = false;
    std::vector<ProductInfo> m_asked;
    std::atomic<int> m_inFlight{0};
};

// An offer of a newer version, as the client turns the service's reply into one.
inline UpdateInfo NewerVersion(const wchar_t* current, const wchar_t* offered) {
    UpdateInfo info;
    info.status = kUpdateOffered;
    info.name = L"firmware";
    info.currentVersionText = current;
    info.serverVersionText = offered;
    info.versionName = offered;
    info.downloadPath = L"https://updates.invalid/firmware.bin";
    return info;
}

inline UpdateInfo NothingNewer(const wchar_t* current) {
    UpdateInfo info;
    info.status = kUpdateUpToDate;
    info.name = L"firmware";
    info.currentVersionText = current;
    info.serverVersionText = current;
    return info;
}

}  // namespace settings_tests
