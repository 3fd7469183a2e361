// The light thread steps every few milliseconds for as long as the program runs: no step may allocate.
#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "KeyboardLightSupport.h"

namespace {

// Switched on only around the measured calls, so allocations by the test framework and the fixture
// stay out of the count.
std::atomic<bool> g_counting{false};
std::atomic<int> g_allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    if (g_counting.load()) ++g_allocations;
    // malloc may return null for zero bytes, which would read as a failure here, so an empty
    // request asks for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace kblight;

namespace {

// Without this proof that the replaced operator new counts, the zero expected in the next test
// would mean nothing.
TEST(KeyboardLightAllocations, TheCountSeesAnAllocation) {
    g_allocations = 0;
    g_counting = true;
    std::vector<int>* list = new std::vector<int>(3);
    g_counting = false;
    delete list;
    EXPECT_GE(g_allocations.load(), 1);
}

TEST_F(KeyboardLightTest, NoStepAllocates) {
    for (int multi : {0, 1}) {
        for (int mode = 1; mode <= 28; ++mode) {
            if (mode == 19 || mode == 20) continue;
            Apply(mode, 4, multi);
            g_allocations = 0;
            g_counting = true;
            for (int n = 0; n < 400; ++n) {
                // Events at n = 0, 25, 50 and so on alternate press (1) and release (2).
                if (n % 25 == 0) light.DispatchKeyEffect(KeyOrderKey(n % 107), 1 + n / 25 % 2);
                light.RunStep(static_cast<uint8_t>(mode));
                light.PlanStep();
            }
            // Counting stops before the check, since a failure message may allocate.
            g_counting = false;
            EXPECT_EQ(g_allocations.load(), 0) << "mode " << mode << " multicolour " << multi;
        }
    }
}

}  // namespace
