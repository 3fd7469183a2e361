/*
 * Ties the states of an update row to their looks and names the child controls that show them. A
 * value of UpdateRowState is the index into UpdateRowLooks, and the entry found there says which
 * status key, marks and colours the row gets.
 */
#pragma once
// The names one row of the update list shares with its layout, the language table and the tests.

namespace UpdateRowNames {

inline constexpr wchar_t FactoryClass[] = L"CUpdateInfoListItemUI";
inline constexpr wchar_t Class[] = L"UpdateInfoListItemUI";
inline constexpr wchar_t Layout[] = L"XML\\CustomControlXML\\device_Update_list_item.xml";
inline constexpr int Height = 50;

// These must match the control names in the layout, letter for letter; a row looks its children up
// by them.
inline constexpr wchar_t Check[] = L"check_name_select";
inline constexpr wchar_t NewVersion[] = L"updateRev";
inline constexpr wchar_t OldVersion[] = L"OldRev";
inline constexpr wchar_t StatusText[] = L"update_status_text";
inline constexpr wchar_t Done[] = L"update_status_ok";
inline constexpr wchar_t ProgressMark[] = L"update_status_ing";
inline constexpr wchar_t ProgressValue[] = L"update_progress_value";

}  // namespace UpdateRowNames

// The values run from 0 without gaps because they serve as array indexes; a new state needs a
// higher count and its own entry in the table.
enum UpdateRowState {
    RowLessUpdate = 0,
    RowNeedUpdate = 1,
    RowNeedUpdate2 = 2,
    RowDownloadWait = 3,
    RowDownloading = 4,
    RowDownloadOk = 5,
    RowUpdating = 6,
    RowUpdateOk = 7,
    RowUpdateFail = 8,
};
inline constexpr int UpdateRowStateCount = 9;

// How a row shows one state.
struct UpdateRowLook {
    const wchar_t* statusKey;
    bool progress;
    bool done;
    // True for the two states that need an update and for a failed one, so the user can tick the
    // row to try again.
    bool checkEnabled;
    unsigned textColor;  // the check's text and selected text
    unsigned disabledTextColor;
};
// The order is that of the enum: RowDownloading is 4, so the fifth entry applies, with progress
// shown and the check disabled.
inline constexpr UpdateRowLook UpdateRowLooks[UpdateRowStateCount] = {
    {L"LessUpdateText", false, false, false, 0xFFFFFFFF, 0xFF666666},
    {L"NeedUpdateText", false, false, true, 0xFF0099FF, 0xFF0078C8},
    {L"NeedUpdateText", false, false, true, 0xFF0099FF, 0xFF0078C8},
    {L"DownloadWaitText", false, false, false, 0xFF0099FF, 0xFF0078C8},
    {L"DownloadIngText", true, false, false, 0xFF0099FF, 0xFF0078C8},
    {L"DownloadOkText", false, true, false, 0xFF0099FF, 0xFF0078C8},
    {L"UpdateIngText", true, false, false, 0xFF0099FF, 0xFF0078C8},
    {L"UpdateOkText", false, false, false, 0xFFFFFFFF, 0xFF666666},
    {L"UpdateFailText", false, false, true, 0xFF0099FF, 0xFF0078C8},
};
