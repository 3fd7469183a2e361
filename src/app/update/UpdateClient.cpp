#include "app/update/UpdateClient.h"

DuiLib::CDuiString BuildAppKey(const ProductInfo& row) { return L"NULL"; }

UpdateInfo QueryUpdateInfo(const DuiLib::CDuiString& appKey, int32_t version, int32_t kind)
{
    UpdateInfo info;
    info.name = kNoLinkServer;
    return info;
}
