#include "app/FontResource.h"

#include "base/ProgramFolder.h"

namespace {

// Added from its file rather than from a copy in memory: the system reads the parts of a font it draws
// with, where a memory font keeps the whole file (megabytes for a CJK face) in the process for the whole
// run. Private and not enumerated, as a memory font is.
constexpr DWORD kPrivateFont = FR_PRIVATE | FR_NOT_ENUM;

}  // namespace

FontResource::FontResource() : FontResource(GetProgramFolder().str()) {}

FontResource::FontResource(const std::wstring& folder) : m_folder(folder), m_path(folder) {}

FontResource::~FontResource() { Release(); }

// The path is formed afresh from the folder each time, so a second Load never names a file under the first.
bool FontResource::Load(const wchar_t* relativeName) {
    Release();
    m_path = m_folder;
    if (relativeName) m_path += relativeName;
    if (::AddFontResourceExW(m_path.c_str(), kPrivateFont, nullptr) <= 0) return false;
    m_addedPath = m_path;
    return true;
}

// Removal names the file and flags the font was added with.
void FontResource::Release() {
    if (!m_addedPath.empty()) ::RemoveFontResourceExW(m_addedPath.c_str(), kPrivateFont, nullptr);
    m_addedPath.clear();
}
