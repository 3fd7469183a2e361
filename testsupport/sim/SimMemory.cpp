/*
 * Holds a byte array behind one mutex. Each public method here takes the lock for its whole run,
 * and those given a range check it before touching a byte. Results are copies, so a caller never
 * keeps a pointer into the array.
 */
#include "sim/SimMemory.h"

#include <algorithm>
#include <cstring>

namespace sim {

bool SimMemory::InRange(uint32_t offset, uint32_t length) const {
    // The sum is made in 64 bits so it cannot wrap: offset 0xFFFFFFFF with length 2 stays above
    // the size instead of becoming 1. It takes no lock, so the caller must hold m_lock.
    return static_cast<uint64_t>(offset) + length <= m_bytes.size();
}

size_t SimMemory::Size() const {
    std::lock_guard<std::mutex> hold(m_lock);
    return m_bytes.size();
}

bool SimMemory::Read(uint32_t offset, uint8_t* out, uint32_t length) const {
    std::lock_guard<std::mutex> hold(m_lock);
    if (!InRange(offset, length)) return false;
    if (length) std::memcpy(out, m_bytes.data() + offset, length);
    return true;
}

bool SimMemory::Write(uint32_t offset, const uint8_t* data, uint32_t length) {
    std::lock_guard<std::mutex> hold(m_lock);
    if (!InRange(offset, length)) return false;
    if (length) std::memcpy(m_bytes.data() + offset, data, length);
    return true;
}

std::vector<uint8_t> SimMemory::Bytes(uint32_t offset, uint32_t length) const {
    std::lock_guard<std::mutex> hold(m_lock);
    if (!InRange(offset, length)) return {};
    return std::vector<uint8_t>(m_bytes.begin() + offset, m_bytes.begin() + offset + length);
}

std::vector<uint8_t> SimMemory::All() const {
    std::lock_guard<std::mutex> hold(m_lock);
    return m_bytes;
}

void SimMemory::Fill(uint8_t value) {
    std::lock_guard<std::mutex> hold(m_lock);
    std::fill(m_bytes.begin(), m_bytes.end(), value);
}

}  // namespace sim
