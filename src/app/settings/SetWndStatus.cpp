// The status line, the language list and the date of the last check.
#include <json/json.h>

#include "app/settings/SetWnd.h"
#include "app/settings/SetWndNames.h"
#include "app/settings/UpdateTimeFile.h"
#include "app/window/MainWndMessages.h"
#include "app/window/MainWndWindowNames.h"
#include "devices/DevicePaths.h"
#include "profile/JsonAccess.h"
#include "profile/JsonFileHelper.h"

using namespace DuiLib;

namespace {

constexpr char kLanguageTextKey[] = "Language_text";
constexpr int kLanguageItemHeight = 28;  // as tall as the combo, so each row can be picked

}  // namespace

// The order of the entries in the language file matters: an item's place in the combo is the index
// OnItemSelect sends to the owner.
void CSetWnd::FillLanguageCombo() {
    if (!m_languageCombo) return;
    const CDuiString folder = MakeDefaultDataFolder();
    if (folder.IsEmpty()) return;
    const Json::Value list = CJsonFileHelper().LoadJsonFile(folder + MainWndWindowNames::LanguageList);
    const Json::Value& entries = JsonMember(list, MainWndWindowNames::LanguageListKey);
    const Json::ArrayIndex count = JsonArraySize(list, MainWndWindowNames::LanguageListKey);
    for (Json::ArrayIndex i = 0; i < count; ++i) {
        auto* item = new CListLabelElementUI;
        item->SetFixedHeight(kLanguageItemHeight);
        item->SetResourceText(true);
        item->SetText(JsonDuiString(JsonElement(entries, i), kLanguageTextKey));
        // The combo owns an item once Add succeeds; a refused one is still ours to delete.
        if (!m_languageCombo->Add(item)) delete item;
    }
    // An index of -1, or one past the end, leaves the combo without a selection.
    if (m_languageIndex >= 0 && m_languageIndex < m_languageCombo->GetCount())
        m_languageCombo->SelectItem(m_languageIndex, true, false);
}

// When no date can be read, today's is shown and stored, so the next opening has one to find.
void CSetWnd::ReadLastCheckDate() {
    const CDuiString path = UpdateTimeFilePath();
    if (ReadCheckDate(path, m_lastCheckDate)) return;
    m_lastCheckDate = TodayCheckDate();
    WriteCheckDate(path, m_lastCheckDate);
}

// Uses a control of the layout as a translator: the key is set as a resource text and the
// resulting text read back. Each call overwrites that control's text. Without the control the key
// itself is returned.
CDuiString CSetWnd::Translate(const wchar_t* key) {
    CControlUI* probe = m_pm.FindControl(SetWndNames::TextTest);
    if (!probe) return key;
    probe->SetResourceText(true);
    probe->SetText(key);
    return probe->GetText();
}

void CSetWnd::SetUpdateStatus(int status) {
    // The range test also guards the index into StatusKeys below.
    if (status < SetWndNames::StatusChecking || status > SetWndNames::StatusUpToDate) return;
    m_updateStatus = status;
    const bool checking = status == SetWndNames::StatusChecking;
    if (CControlUI* ring = m_pm.FindControl(SetWndNames::StatusRing)) ring->SetVisible(checking);
    if (CControlUI* image = m_pm.FindControl(SetWndNames::StatusImage)) image->SetVisible(!checking);
    if (status == SetWndNames::StatusUpToDate) {
        ShowUpToDateText();
        if (m_owner) ::SendMessageW(m_owner, WM_UPDATE_IS_LAST_MSG, 0, 0);
        // Returning here keeps the composed line with its date; the code below would replace it
        // with the plain key's text.
        return;
    }
    if (CControlUI* text = m_pm.FindControl(SetWndNames::StatusText)) {
        // Switched on again each time, because ShowUpToDateText may have left it off.
        text->SetResourceText(true);
        text->SetText(SetWndNames::StatusKeys[status]);
    }
}

void CSetWnd::ShowUpToDateText() {
    CControlUI* text = m_pm.FindControl(SetWndNames::StatusText);
    if (!text) return;
    const CDuiString line = Translate(SetWndNames::StatusKeys[SetWndNames::StatusUpToDate]) + m_lastCheckDate;
    // A finished text: it must not be looked up in the language table again.
    text->SetResourceText(false);
    text->SetText(line);
}

// The up-to-date line is a finished text, translated when it was built, so it has to be built
// again in the new language. The other statuses are set as keys and need only the redraw.
void CSetWnd::OnLanguageChanged() {
    if (m_updateStatus == SetWndNames::StatusUpToDate) ShowUpToDateText();
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
    if (CControlUI* root = m_pm.GetRoot()) root->NeedUpdate();
    m_pm.NeedUpdate();
}
