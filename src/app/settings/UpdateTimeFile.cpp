/*
 * Keeps the day of the last update check as one text value in a small JSON file. The folder is
 * created while the path is built, and an empty path means that failed. Writing first reads what
 * is already there, because the outcome decides whether the old file must be copied aside.
 */
#include "app/settings/UpdateTimeFile.h"

#include <json/json.h>

#include "app/settings/SetWndNames.h"
#include "base/TextConvert.h"
#include "devices/DevicePaths.h"
#include "profile/JsonAccess.h"
#include "profile/JsonFileHelper.h"

// Nothing is padded with zeros, so a comparison as text does not follow the calendar: "2024-10-1"
// sorts before "2024-9-30".
DuiLib::CDuiString FormatCheckDate(const SYSTEMTIME& day) {
    DuiLib::CDuiString text;
    text.Format(L"%d-%d-%d", day.wYear, day.wMonth, day.wDay);
    return text;
}

DuiLib::CDuiString TodayCheckDate() {
    SYSTEMTIME now = {};
    ::GetLocalTime(&now);
    return FormatCheckDate(now);
}

DuiLib::CDuiString UpdateTimeFilePath() {
    const DuiLib::CDuiString root = GetLocalAppDataRoot();
    if (root.IsEmpty()) return DuiLib::CDuiString();
    const DuiLib::CDuiString product = root + L"\\" + kProductName;
    if (!::CreateDirectoryW(product, nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS)
        return DuiLib::CDuiString();
    return product + L"\\" + SetWndNames::UpdateTimeFile;
}

bool ReadCheckDate(const DuiLib::CDuiString& path, DuiLib::CDuiString& date) {
    const Json::Value root = CJsonFileHelper().LoadJsonFile(path);
    std::string text;
    if (!JsonGetString(JsonMember(JsonMember(root, SetWndNames::UpdateTimeKey), SetWndNames::UpdateTimeValue),
                       text)) {
        // `date` is assigned on success alone; after a failure the caller still has its old value.
        return false;
    }
    date = Utf8ToDuiString(text);
    return true;
}

bool WriteCheckDate(const DuiLib::CDuiString& path, const DuiLib::CDuiString& date) {
    if (path.IsEmpty()) return false;
    DuiLib::CDuiString stored;
    if (::GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES && !ReadCheckDate(path, stored)) {
        const DuiLib::CDuiString backup = path + L".bak";
        // FALSE lets the copy replace an earlier backup. When the copy fails the write is given
        // up, which leaves the unreadable file as it was.
        if (!::CopyFileW(path, backup, FALSE)) return false;
    }
    Json::Value root(Json::objectValue);
    root[SetWndNames::UpdateTimeKey][SetWndNames::UpdateTimeValue] = WideToUtf8(date);
    return CJsonFileHelper().SaveJsonFile(path, root);
}
