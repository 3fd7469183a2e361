// The macro list: row i is entry i of the folder's "macro.config". Every change writes the list file first
// and shows only what was written, so the list on screen and the one the device downloads never differ.
#include <string>

#include "base/NameHelpers.h"
#include "base/TextConvert.h"
#include "macro/MacroControlUI.h"
#include "macro/MacroControls.h"
#include "macro/MacroFileHead.h"
#include "ui/UIListEx.h"

using namespace DuiLib;

namespace {

constexpr int kMacroRowHeight = 30;
const wchar_t kBlankNameAnswer[] = L"IsEmpty";

}  // namespace

void CMacroControlUI::AppendMacroRow(const MacroListEntry& entry) {
    CListUI* list = MacroList();
    if (!list) return;
    auto* row = new CListTextElementUI;
    row->SetFixedHeight(kMacroRowHeight);
    // A macro name is the user's own text, never a language key.
    row->SetResourceText(false);
    row->SetText(entry.name.c_str());
    row->SetUserData(entry.guid.c_str());
    list->Add(row);
}

std::vector<MacroListEntry> CMacroControlUI::ShownEntries() const {
    std::vector<MacroListEntry> entries;
    CListUI* list = MacroList();
    for (int i = 0; list && i < list->GetCount(); ++i) {
        CControlUI* row = list->GetItemAt(i);
        entries.push_back({row->GetText().GetData(), row->GetUserData().GetData()});
    }
    return entries;
}

// index -1 with an entry appends it; a valid index renames (entry) or removes that element.
bool CMacroControlUI::ChangeListFile(int index, const MacroListEntry* entry, bool remove) {
    const CMacroFolder folder = Folder();
    std::vector<MacroListEntry> list;
    if (!folder.LoadListForChange(list)) return false;
    const bool inList = index >= 0 && static_cast<size_t>(index) < list.size();
    // A row the file does not have means the file changed under the panel: better to change nothing.
    if (!inList && (remove || index >= 0)) return false;
    if (remove) {
        if (inList) list.erase(list.begin() + index);
    } else if (index < 0 && entry) {
        list.push_back(*entry);
    } else if (inList && entry) {
        list[static_cast<size_t>(index)].name = entry->name;
    }
    return folder.SaveList(list);
}

void CMacroControlUI::LoadMacroList() {
    m_names.clear();
    CListUI* list = MacroList();
    if (list) list->RemoveAll();
    if (m_folder.empty() || !list) return;
    std::vector<MacroListEntry> entries;
    Folder().LoadList(entries);
    for (const MacroListEntry& entry : entries) {
        AppendMacroRow(entry);
        m_names.push_back(entry.name.c_str());
    }
}

std::vector<CDuiString> CMacroControlUI::GetMacroNames() const { return m_names; }

int CMacroControlUI::GetSelectedMacroIndex() {
    CListUI* list = MacroList();
    return list && list->GetCount() > 0 ? list->GetCurSel() : -1;
}

CDuiString CMacroControlUI::AddMacro() {
    CListUI* list = MacroList();
    if (!list || list->GetCount() >= MAX_MACRO_COUNT) return CDuiString();
    if (auto* listEx = static_cast<CListExUI*>(list->GetInterface(L"ListEx"))) listEx->InitListCtrl();
    std::vector<MacroListEntry> known = ShownEntries();
    const MacroListEntry entry{NextMacroName(known), L""};
    std::vector<MacroListEntry> inFile;
    Folder().LoadList(inFile);
    known.insert(known.end(), inFile.begin(), inFile.end());
    const MacroListEntry added{entry.name, Folder().MakeUnusedGuid(known)};
    if (!ChangeListFile(-1, &added, false)) return CDuiString();
    AppendMacroRow(added);
    list->SelectItem(list->GetCount() - 1, false, false);
    LoadSelectedMacro();
    return added.name.c_str();
}

// After the row is gone the first macro is shown, or, with none left, the controls that need one are off.
bool CMacroControlUI::RemoveMacroRow(int index) {
    CListUI* list = MacroList();
    if (!list || !list->RemoveAt(index)) return false;
    RemoveActionRows();
    list->SelectItem(0, false, false);
    if (list->GetCount() == 0) {
        EnableMacroControls(false);
    } else {
        LoadSelectedMacro();
    }
    return true;
}

int CMacroControlUI::DeleteSelectedMacro() {
    const int s = GetSelectedMacroIndex();
    CListUI* list = MacroList();
    CControlUI* row = list ? list->GetItemAt(s) : nullptr;
    if (!row) return -1;
    const std::wstring path = Folder().MacroFilePath(row->GetUserData().GetData());
    // The file goes only once the list no longer names it.
    if (!ChangeListFile(s, nullptr, true)) return -1;
    if (!path.empty()) DeleteFileW(path.c_str());
    RemoveMacroRow(s);
    return s;
}

CDuiString CMacroControlUI::RenameSelectedMacro(int& index) {
    index = -1;
    const int s = GetSelectedMacroIndex();
    CListUI* list = MacroList();
    CControlUI* row = list ? list->GetItemAt(s) : nullptr;
    CControlUI* edit = Named(MacroPanelNames::RenameEdit);
    if (!row) return CDuiString();
    const CDuiString name = edit ? edit->GetText() : CDuiString();
    if (IsBlankText(name)) return kBlankNameAnswer;
    if (IsMacroNameTaken(ShownEntries(), name.GetData())) {
        index = s;
        return CDuiString();
    }
    const MacroListEntry renamed{name.GetData(), row->GetUserData().GetData()};
    if (!ChangeListFile(s, &renamed, false)) return CDuiString();
    row->SetText(name);
    edit->SetText(L"");
    index = s;
    return name;
}

void CMacroControlUI::LoadSelectedMacro() {
    CListUI* list = MacroList();
    CControlUI* row = list ? list->GetItemAt(list->GetCurSel()) : nullptr;
    if (!row) {
        RemoveActionRows();
        return;
    }
    const CDuiString guid = row->GetUserData();
    if (guid.IsEmpty()) return;
    EnableMacroControls(true);
    LoadMacroFile(Folder().MacroFilePath(guid.GetData()).c_str());
}

// ---- files from and to elsewhere

CDuiString CMacroControlUI::ImportMacroFile(const CDuiString& path) {
    std::string bytes;
    if (!ReadImportableMacro(path.GetData(), static_cast<Json::ArrayIndex>(MAX_MACRO_ROWS), bytes))
        return CDuiString();
    const CDuiString name = AddMacro();
    if (name.IsEmpty()) return name;
    CListUI* list = MacroList();
    const int added = list->GetCount() - 1;
    // A row that cannot be selected (the list hidden) leaves no selection or an older one: the bytes must
    // go to the new macro only, never into another macro's file.
    CControlUI* row = list->GetCurSel() == added ? list->GetItemAt(added) : nullptr;
    if (!row) {
        if (ChangeListFile(added, nullptr, true)) list->RemoveAt(added);
        return CDuiString();
    }
    if (!Folder().WriteMacroFileBytes(row->GetUserData().GetData(), bytes)) {
        if (ChangeListFile(added, nullptr, true)) RemoveMacroRow(added);
        return CDuiString();
    }
    LoadSelectedMacro();
    return name;
}

void CMacroControlUI::ExportSelectedMacro(const CDuiString& path) {
    CListUI* list = MacroList();
    CControlUI* row = list ? list->GetItemAt(GetSelectedMacroIndex()) : nullptr;
    if (path.IsEmpty() || !row) return;
    const std::wstring guid = row->GetUserData().GetData();
    if (Folder().HasMacroFile(guid)) {
        Folder().CopyMacroFileTo(guid, path.GetData());
    } else {
        WriteSelectedMacro(path.GetData());
    }
}
