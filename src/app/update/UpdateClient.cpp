#include "app/update/UpdateClient.h"

#include <cstdio>
#include <cwchar>
#include <memory>
#include <string>

#include "app/update/HttpClient.h"
#include "app/update/UpdateReply.h"
#include "app/update/UpdateService.h"
#include "app/update/UpdateWireNames.h"
#include "base/TextConvert.h"

namespace {

constexpr wchar_t kPostMethod[] = L"POST";

DuiLib::CDuiString Formatted(const wchar_t* format, int32_t value) {
    wchar_t text[32] = {};
    std::swprintf(text, sizeof(text) / sizeof(text[0]), format, value);
    return text;
}

// The key goes out as it is: the service reads it unencoded.
std::string QueryBody(const DuiLib::CDuiString& appKey, int32_t version, int32_t kind) {
    const DuiLib::CDuiString text = DuiLib::CDuiString(UpdateWireNames::AppKeyField) + appKey +
                                    UpdateWireNames::VersionField +
                                    Formatted(kind == 0 ? L"%d" : L"%x", version);
    return WideToUtf8(text);
}

}  // namespace

DuiLib::CDuiString BuildAppKey(const ProductInfo& row) {
    if (row.version == 0) return L"NULL";
    return row.company + Formatted(L"_%d", row.kind) + L"_" + row.productCode + L"_" + row.modelName +
           Formatted(L"_%d", row.apiLevel);
}

UpdateInfo QueryUpdateInfo(const DuiLib::CDuiString& appKey, int32_t version, int32_t kind) {
    UpdateInfo info;
    InitHttpClient();
    const DuiLib::CDuiString url = UpdateQueryUrl();
    // A base URL not of the service's form is never contacted: the check reads as an unreachable service.
    if (url.IsEmpty()) {
        info.name = kNoLinkServer;
        return info;
    }
    const std::string body = QueryBody(appKey, version, kind);
    // On the heap: the check runs on worker threads whose stacks are not ours to size.
    const auto reply = std::make_unique<HttpReplyBuffer>();
    reply->fill(0);
    // The terminating zero goes out with the text and is counted in its length.
    const int kept = HttpRequest(kPostMethod, url, body.c_str(), static_cast<int>(body.size()) + 1, *reply);
    if (kept == 0) info.name = Utf8ToDuiString(reply->data());
    ApplyUpdateReply(std::string(reply->data()), version, kind, info);
    return info;
}
