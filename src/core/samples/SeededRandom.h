#pragma once

#include <cassert>
#include <cstdint>
#include <vector>

namespace kelvo {

/// The deterministic source of every chance in the stress books: a 64-bit linear
/// congruential generator whose results are the top 31 bits of the state. Ranges and chances
/// are taken from results by remainder, never by scaling, so one seed always gives the same
/// books. Has nothing to do with the system's random facilities.
struct SeededRandom {
    /// The generator's whole state.
    std::uint64_t state = 0;

    /// One step: the state moves on (wrapping) and its top 31 bits come back, 0 to 2^31 − 1.
    [[nodiscard]] std::uint32_t next() noexcept {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(state >> 33);
    }

    /// One element of the non-empty `list`, chosen by exactly one step.
    template <typename T>
    [[nodiscard]] const T& pick(const std::vector<T>& list) {
        assert(!list.empty());
        return list[next() % list.size()];
    }
};

} // namespace kelvo
