#pragma once

#include <cstddef>
#include <functional>
#include <optional>

namespace kelvo {

/// Folds `value` into `seed` (the boost recipe), for hashes of records that feed their fields
/// in order.
inline void hashCombine(std::size_t& seed, std::size_t value) noexcept {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

/// Folds an optional into `seed`: a presence flag, then the value when there is one, so an
/// absent value and a present one never hash alike by accident.
template <typename T>
void hashOptional(std::size_t& seed, const std::optional<T>& value) {
    hashCombine(seed, value.has_value() ? 1 : 0);
    if (value) hashCombine(seed, std::hash<T>{}(*value));
}

} // namespace kelvo
