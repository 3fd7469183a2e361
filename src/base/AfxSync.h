/*
 * Wraps a recursive mutex and a scope guard for it: a thread may lock the section again while
 * holding it, and must unlock it as many times before another thread gets in.
 */
#pragma once
// CCriticalSection: a recursive lock with the class library's Lock/Unlock names.
#include <mutex>

class CCriticalSection {
public:
    bool Lock() {
        m_mutex.lock();
        return true;
    }
    bool Unlock() {
        m_mutex.unlock();
        return true;
    }
    // BasicLockable, so std::lock_guard and std::unique_lock work on it.
    void lock() { m_mutex.lock(); }
    void unlock() { m_mutex.unlock(); }
    bool try_lock() { return m_mutex.try_lock(); }

private:
    std::recursive_mutex m_mutex;
};

class CSingleLock {
public:
    explicit CSingleLock(CCriticalSection* section, bool initialLock = false) : m_section(section) {
        if (initialLock) Lock();
    }
    ~CSingleLock() { Unlock(); }
    CSingleLock(const CSingleLock&) = delete;
    CSingleLock& operator=(const CSingleLock&) = delete;

    void Lock() {
        // A second Lock on the same guard does nothing, so a guard holds at most one level and its
        // destructor releases just that.
        if (m_section && !m_locked) m_locked = m_section->Lock();
    }
    void Unlock() {
        if (m_section && m_locked) {
            m_section->Unlock();
            m_locked = false;
        }
    }

private:
    CCriticalSection* m_section;
    bool m_locked = false;
};
