/*
 * Holds one process-wide root key in an atomic, where null stands for HKEY_CURRENT_USER.
 */
#include "base/UserRegistryRoot.h"

#include <atomic>

namespace {
std::atomic<HKEY> g_root{nullptr};
}  // namespace

HKEY UserRegistryRoot() {
    const HKEY root = g_root.load();
    return root ? root : HKEY_CURRENT_USER;
}

void SetUserRegistryRoot(HKEY root) { g_root.store(root); }
