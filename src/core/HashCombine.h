#pragma once

#include <cstddef>

namespace kelvo {

/// Folds `value` into `seed` (the boost recipe), for hashes of records that feed their fields
/// in order.
inline void hashCombine(std::size_t& seed, std::size_t value) noexcept {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

} // namespace kelvo
