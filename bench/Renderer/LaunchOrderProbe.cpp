/*
 * Keeps the distinct functions an instrumented program enters in a fixed hash table and writes
 * them out as text. The compiler-inserted entry hook fills the table, `forget` zeroes it and
 * `write` reads it, sharing it through atomics without a lock. Without VELTRO_ORDER_PROBE only two
 * empty functions remain.
 */
#include "bench/Renderer/LaunchOrderProbe.hpp"

#ifdef VELTRO_ORDER_PROBE

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>

// Nothing here may be instrumented, nor call what is: the hook would enter
// itself. The table is plain words changed with the compiler's atomics.
namespace {

constexpr std::uint64_t kEnteredSlots = std::uint64_t{1} << 17;  // far more than a launch's functions
// Zero marks a free slot; static storage starts zeroed, so the hook works before any constructor
// has run.
std::uint64_t entered[kEnteredSlots];

} // namespace

extern "C" __attribute__((no_instrument_function)) void __cyg_profile_func_enter(void* function, void*) {
    const auto address = reinterpret_cast<std::uint64_t>(function);
    // Keeps the product's top 17 bits (64 - 47), an index from 0 to 131071; the shift must change
    // with kEnteredSlots.
    std::uint64_t at = (address * 0x9E3779B97F4A7C15ull) >> 47;
    // The mask wraps 131071 to 0; after one full round without a free slot the address is dropped.
    for (std::uint64_t tries = 0; tries < kEnteredSlots; ++tries, at = (at + 1) & (kEnteredSlots - 1)) {
        std::uint64_t seen = __atomic_load_n(&entered[at], __ATOMIC_RELAXED);
        if (seen == address) return;
        if (seen == 0) {
            if (__atomic_compare_exchange_n(&entered[at], &seen, address, false, __ATOMIC_RELAXED, __ATOMIC_RELAXED)) return;
            // A failed exchange loads the winner's address into `seen`; if it is this function,
            // probing on would store it twice.
            if (seen == address) return;
        }
    }
}

extern "C" __attribute__((no_instrument_function)) void __cyg_profile_func_exit(void*, void*) {}

namespace launchorder {

__attribute__((no_instrument_function)) void forget() {
    for (auto& slot : entered) __atomic_store_n(&slot, 0, __ATOMIC_RELAXED);
}

__attribute__((no_instrument_function)) void write(const std::string& path) {
    const int out = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) return;
    char line[32];
    // Slot order comes from the hash, not from when functions ran.
    for (const auto& slot : entered) {
        if (const std::uint64_t address = __atomic_load_n(&slot, __ATOMIC_RELAXED)) {
            const int length = std::snprintf(line, sizeof line, "%llx\n", static_cast<unsigned long long>(address));
            [[maybe_unused]] auto written = ::write(out, line, static_cast<std::size_t>(length));
        }
    }
    [[maybe_unused]] auto marked = ::write(out, "MAPS\n", 5);
    const int maps = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    char buffer[16384];
    for (ssize_t got; maps >= 0 && (got = ::read(maps, buffer, sizeof buffer)) > 0;) {
        [[maybe_unused]] auto copied = ::write(out, buffer, static_cast<std::size_t>(got));
    }
    if (maps >= 0) ::close(maps);
    ::close(out);
}

} // namespace launchorder

#else

namespace launchorder {

void forget() {}
void write(const std::string&) {}

} // namespace launchorder

#endif
