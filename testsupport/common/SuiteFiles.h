#pragma once
// The suite's own fixture files, as Wine sees the source folder (RX7KA_TEST_DIR, set per suite).
#include <cstring>
#include <string>

namespace testsupport {

// Plain ASCII only: paths and names in tests.
inline std::wstring Widen(const char* ascii) { return std::wstring(ascii, ascii + std::strlen(ascii)); }

#ifdef RX7KA_TEST_DIR
// A file or folder under the suite's folder; "skin/" gives the suite's skin folder.
inline std::wstring SuiteFile(const char* relative) { return Widen(RX7KA_TEST_DIR "/") + Widen(relative); }
#endif

}  // namespace testsupport
