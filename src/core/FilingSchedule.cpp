/*
 * Turns a filing interval into its word and back, and hashes a schedule; reading and hashing both
 * go through rawValue, so a changed word alters both.
 */
#include "core/FilingSchedule.h"

#include <string_view>

#include "core/HashCombine.h"

namespace kelvo {

std::string_view FilingSchedule::rawValue(Every every) noexcept {
    switch (every) {
    case Every::monthly: return "monthly";
    case Every::quarterly: return "quarterly";
    case Every::yearly: return "yearly";
    }
    // Reached only by a value outside the three enumerators, such as one cast from an integer.
    return "monthly";
}

std::optional<FilingSchedule::Every> FilingSchedule::everyFromRawValue(std::string_view text) noexcept {
    // The match is exact: "Monthly" yields none.
    for (Every every : allEvery()) {
        if (rawValue(every) == text) return every;
    }
    return std::nullopt;
}

} // namespace kelvo

std::size_t std::hash<kelvo::FilingSchedule>::operator()(const kelvo::FilingSchedule& schedule) const noexcept {
    std::size_t seed = std::hash<std::string_view>{}(kelvo::FilingSchedule::rawValue(schedule.every));
    kelvo::hashCombine(seed, std::hash<int>{}(schedule.day));
    kelvo::hashCombine(seed, std::hash<int>{}(schedule.month));
    return seed;
}
