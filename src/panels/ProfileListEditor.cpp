/*
 * Carries out the profile bar's commands on two parallel lists, the combo's items and the store's
 * entries, which are matched by index alone. Commands that add or delete a profile let the store
 * act first and change the combo only if it answers with a non-negative number. SelectProfile
 * keeps the combo, the name edit, the stored selection and m_currentId in step. The count and path
 * queries use a copy of their own, m_countCache.
 */
#include "panels/ProfileListEditor.h"

#include "profile/JsonFileHelper.h"
#include "base/NameHelpers.h"
#include "base/TextConvert.h"

using DuiLib::CDuiString;

ProfileNames CProfileListEditor::ItemNames() const {
    ProfileNames names;
    const int count = m_controls.GetItemCount();
    for (int i = 0; i < count; ++i) names.push_back(m_controls.GetItemText(i));
    return names;
}

void CProfileListEditor::InitProfileList() {
    const CProfileListFile list = m_store.LoadOrCreateList();
    // The combo must be empty beforehand: nothing clears it here, and item i has to stand for
    // entry i.
    for (int i = 0; i < list.Count(); ++i) m_controls.AddItem(list.NameAt(i));
    SelectProfile(list.Selected(), false);
}

void CProfileListEditor::SelectProfile(int index, bool notify) {
    // A refused index changes nothing, so the current id stays that of the previous selection.
    if (!m_controls.HasCombo() || index < 0 || index >= m_controls.GetItemCount()) return;
    m_controls.SelectItem(index, notify);
    m_controls.SetNameText(m_controls.GetItemText(index));
    m_currentId = Utf8ToDuiString(m_store.StoreSelection(index));
}

int CProfileListEditor::GetProfileCount() {
    // The list is read afresh on each call. GetProfileFilePath answers from this copy, so ask for
    // the count again after adding or deleting a profile.
    m_countCache.Load(m_store.ListPath());
    return m_countCache.Count();
}

CDuiString CProfileListEditor::GetProfileFilePath(int index) const {
    if (index < 0 || index >= m_countCache.Count()) return CDuiString();
    return m_store.ProfilePath(m_countCache.IdAt(index));
}

void CProfileListEditor::NewProfile() {
    if (!m_controls.HasCombo() || m_controls.GetItemCount() >= MaxNewProfiles) return;
    const CDuiString name = MakeNewProfileName(ItemNames());
    if (m_store.CreateFromTemplate(name, true) >= 0) m_controls.AddItem(name);
}

void CProfileListEditor::CopyProfile() {
    const int selected = m_controls.GetSelection();
    if (!m_controls.HasCombo() || selected < 0) return;
    const CDuiString name = MakeCopyProfileName(ItemNames(), m_controls.GetItemText(selected));
    if (m_store.CopyProfile(selected, name) >= 0) m_controls.AddItem(name);
}

void CProfileListEditor::DeleteProfile() {
    const int selected = m_controls.GetSelection();
    // The last profile cannot be deleted, so that one is left to become current.
    if (!m_controls.HasCombo() || selected < 0 || m_controls.GetItemCount() < 2) return;
    const int neighbour = m_store.DeleteProfile(selected);
    if (neighbour < 0) return;
    // The item has to go before the selection, because neighbour is used as an index into the
    // shortened combo.
    m_controls.RemoveItem(selected);
    // The device must not go on saving under the deleted id: the neighbour becomes current at once, and the
    // combo's pick notification makes the owner load it.
    SelectProfile(neighbour, true);
}

void CProfileListEditor::ImportProfile(const CDuiString& path) {
    if (!m_controls.HasCombo()) return;
    const CDuiString title = CJsonFileHelper().GetFileTitle(path);
    const CDuiString name = MakeImportProfileName(ItemNames(), title);
    if (m_store.ImportProfile(path.str(), name) >= 0) m_controls.AddItem(name);
}

void CProfileListEditor::ExportProfile(const CDuiString& path) {
    const int selected = m_controls.GetSelection();
    if (selected < 0 || path.IsEmpty()) return;
    m_store.ExportProfile(selected, path.str());
}

void CProfileListEditor::ResetProfile() {
    const int selected = m_controls.GetSelection();
    if (selected < 0) return;
    m_store.ResetProfile(selected);
}

int CProfileListEditor::RenameProfile(const CDuiString& name) {
    if (!m_controls.HasCombo()) return RenameTaken;
    // Blank text is tested first and has its own result; RenameTaken also stands for a missing
    // combo or selection.
    if (IsBlankText(name)) return RenameBlank;
    const int selected = m_controls.GetSelection();
    if (FindProfileName(ItemNames(), name, selected) >= 0 || selected < 0) return RenameTaken;
    m_controls.SetItemText(selected, name);
    m_controls.SetNameText(name);
    m_store.RenameProfile(selected, name);
    return RenameDone;
}
