#pragma once
// The names the update service and its deployment file are read and written by, in one place for the
// client, the simulated service and the tests.

namespace UpdateWireNames {
// Form body: "app_key=<key>&version=<version>".
inline constexpr wchar_t AppKeyField[] = L"app_key=";
inline constexpr wchar_t VersionField[] = L"&version=";
inline constexpr char AppKeyFieldText[] = "app_key=";
inline constexpr char VersionFieldText[] = "&version=";
// Appended to the base URL.
inline constexpr wchar_t QueryName[] = L"updates";
}  // namespace UpdateWireNames

namespace UpdateReplyKeys {
inline constexpr char Path[] = "path";
inline constexpr char Name[] = "name";
inline constexpr char VersionName[] = "version_name";
inline constexpr char Version[] = "version";
inline constexpr char DeviceId[] = "device_id";
}  // namespace UpdateReplyKeys

namespace UpdateServiceFile {
inline constexpr wchar_t FileName[] = L"UpdateService.config";
inline constexpr char BaseUrlKey[] = "BaseUrl";
}  // namespace UpdateServiceFile
