#include "app/FontResource.h"

#include <vector>

#include "base/ProgramFolder.h"
#include "base/ScopedHandle.h"

namespace {

// Larger files are no font of ours; reading them whole would only tie up memory.
constexpr LONGLONG kMaxFontFileBytes = 64LL * 1024 * 1024;

bool ReadWholeFile(const std::wstring& path, std::vector<BYTE>& bytes, DWORD& read) {
    CScopedHandle file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsValid()) return false;
    LARGE_INTEGER size = {};
    if (!::GetFileSizeEx(file.Get(), &size) || size.QuadPart < 0 || size.QuadPart > kMaxFontFileBytes)
        return false;
    bytes.assign(static_cast<size_t>(size.QuadPart) + 1, 0);
    read = 0;
    if (!::ReadFile(file.Get(), bytes.data(), static_cast<DWORD>(size.QuadPart), &read, nullptr))
        return false;
    bytes[read] = 0;
    return true;
}

}  // namespace

FontResource::FontResource() : FontResource(GetProgramFolder().str()) {}

FontResource::FontResource(const std::wstring& folder) : m_folder(folder), m_path(folder) {}

FontResource::~FontResource() { Release(); }

// The path is formed afresh from the folder each time, so a second Load never names a file under the first.
bool FontResource::Load(const wchar_t* relativeName) {
    Release();
    m_path = m_folder;
    if (relativeName) m_path += relativeName;
    std::vector<BYTE> bytes;
    DWORD read = 0;
    if (!ReadWholeFile(m_path, bytes, read) || read == 0) return false;
    DWORD fontCount = 0;
    m_font = ::AddFontMemResourceEx(bytes.data(), read, nullptr, &fontCount);
    return m_font != nullptr;
}

void FontResource::Release() {
    if (m_font) ::RemoveFontMemResourceEx(m_font);
    m_font = nullptr;
}
