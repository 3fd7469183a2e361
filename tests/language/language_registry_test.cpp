// The stored language id: only a 4-byte REG_DWORD in the installer's key counts, and storing never creates
// the key.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/window/LanguageList.h"
#include "common/UserRegistry.h"

namespace {

using testsupport::UserRegistry;

// Checks how the language id is read from the registry and stored there, with a new UserRegistry
// for each test or case. A successful read fills the caller's id; a failed one returns false and
// leaves the id as it was, which the tests see by setting a number beforehand. The product key
// exists only after InstallProductKey, so that call comes before setting or storing a value.
TEST(LanguageRegistry, NoKeyReadsNothingAndStoringCreatesNoKey) {
    UserRegistry registry;
    ASSERT_TRUE(registry.IsActive());
    DWORD id = 5;
    EXPECT_FALSE(ReadStoredLanguageId(id));
    EXPECT_EQ(id, 5u);
    EXPECT_FALSE(StoreLanguageId(1033));
    EXPECT_FALSE(registry.ProductKeyExists());
}

struct StoredCase {
    const char* what;
    DWORD type;
    std::vector<BYTE> bytes;
    bool counts;
    // Compared only when the value counts; otherwise the id must keep its starting number.
    DWORD id;
};

TEST(LanguageRegistry, OnlyAFourByteDwordCounts) {
    // The bytes are in little-endian order: 0x04, 0x08 is 0x0804 = 2052, and 0x09, 0x04 is 0x0409
    // = 1033. Several refused values would give 1033 if the type or size were ignored, so a wrong
    // acceptance shows in the id too.
    const StoredCase cases[] = {
        {"a dword", REG_DWORD, {0x04, 0x08, 0, 0}, true, 2052},
        {"a dword of 0", REG_DWORD, {0, 0, 0, 0}, true, 0},
        {"text", REG_SZ, {'1', 0, '0', 0, '3', 0, '3', 0, 0, 0}, false, 0},
        {"four bytes of binary", REG_BINARY, {0x09, 0x04, 0, 0}, false, 0},
        {"a qword", REG_QWORD, {0x09, 0x04, 0, 0, 0, 0, 0, 0}, false, 0},
        {"a big-endian dword", REG_DWORD_BIG_ENDIAN, {0, 0, 0x04, 0x09}, false, 0},
        {"a short dword", REG_DWORD, {0x09, 0x04}, false, 0},
        {"an empty dword", REG_DWORD, {}, false, 0},
    };
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Made inside the loop so that no value is left over from the case before.
        UserRegistry registry;
        ASSERT_TRUE(registry.InstallProductKey());
        ASSERT_TRUE(registry.SetValue(LanguageNames::RegistryValue, c.type, c.bytes.data(),
                                      static_cast<DWORD>(c.bytes.size())));
        // None of the cases stores 77, so finding it afterwards proves that the read did not touch
        // the id.
        DWORD id = 77;
        EXPECT_EQ(ReadStoredLanguageId(id), c.counts);
        EXPECT_EQ(id, c.counts ? c.id : 77u);
    }
}

TEST(LanguageRegistry, NoValueInTheKeyReadsNothing) {
    UserRegistry registry;
    ASSERT_TRUE(registry.InstallProductKey());
    DWORD id = 77;
    EXPECT_FALSE(ReadStoredLanguageId(id));
}

TEST(LanguageRegistry, StoringWritesAFourByteDwordOverAnyOldValue) {
    UserRegistry registry;
    ASSERT_TRUE(registry.InstallProductKey());
    const wchar_t old[] = L"2052";
    // sizeof counts the terminator: five characters of two bytes make 10 bytes of text. Storing
    // must replace the type and the length as well as the content.
    ASSERT_TRUE(registry.SetValue(LanguageNames::RegistryValue, REG_SZ, old, sizeof(old)));
    ASSERT_TRUE(StoreLanguageId(1033));
    DWORD type = 0;
    std::vector<BYTE> bytes;
    ASSERT_TRUE(registry.ReadValue(LanguageNames::RegistryValue, type, bytes));
    EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
    // Asserted before the memcpy, which reads exactly four bytes.
    ASSERT_EQ(bytes.size(), 4u);
    DWORD value = 0;
    std::memcpy(&value, bytes.data(), 4);
    EXPECT_EQ(value, 1033u);
    DWORD id = 0;
    EXPECT_TRUE(ReadStoredLanguageId(id));
    EXPECT_EQ(id, 1033u);
}

// What a test stores stays in its own stand-in: the next one starts from no key at all.
TEST(LanguageRegistry, EachStandInStartsEmpty) {
    {
        // The inner block ends this registry, with the id stored in it, before the second one is
        // made.
        UserRegistry first;
        ASSERT_TRUE(first.InstallProductKey());
        ASSERT_TRUE(StoreLanguageId(1033));
    }
    UserRegistry second;
    EXPECT_FALSE(second.ProductKeyExists());
    DWORD id = 0;
    EXPECT_FALSE(ReadStoredLanguageId(id));
}

}  // namespace
