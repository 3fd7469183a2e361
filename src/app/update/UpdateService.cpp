#include "app/update/UpdateService.h"

DuiLib::CDuiString GetUpdateServiceBaseUrl() { return L""; }
void SetUpdateServiceBaseUrl(const DuiLib::CDuiString& baseUrl) {}
void ClearUpdateServiceBaseUrl() {}
bool IsUsableServiceBaseUrl(const DuiLib::CDuiString& baseUrl) { return false; }
DuiLib::CDuiString UpdateQueryUrl() { return L""; }
