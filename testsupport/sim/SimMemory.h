#pragma once
// One memory of a simulated device (settings, key table, macro area, ...): a fixed number of bytes that
// frames read and write by offset. Access past the end is refused as a whole, never partly done.
#include <cstdint>
#include <mutex>
#include <vector>

namespace sim {

class SimMemory {
public:
    explicit SimMemory(size_t size = 0) : m_bytes(size, 0) {}

    size_t Size() const;
    bool Read(uint32_t offset, uint8_t* out, uint32_t length) const;
    bool Write(uint32_t offset, const uint8_t* data, uint32_t length);
    std::vector<uint8_t> Bytes(uint32_t offset, uint32_t length) const;  // empty when out of range
    std::vector<uint8_t> All() const;
    void Fill(uint8_t value);
    bool Set(uint32_t offset, const std::vector<uint8_t>& data) {
        return Write(offset, data.data(), static_cast<uint32_t>(data.size()));
    }

private:
    bool InRange(uint32_t offset, uint32_t length) const;

    mutable std::mutex m_lock;
    std::vector<uint8_t> m_bytes;
};

}  // namespace sim
