#pragma once

#include <array>
#include <string_view>

#include "core/base/TextKey.h"

/// The groups the sample books file their accounts under. They are the program's own names,
/// stored in English as every group name is, and shown in the interface language like the
/// suggested groups (a group the user names is shown as typed).
namespace kelvo::SampleGroups {

inline constexpr const char* revenue = textKey("Revenue");
inline constexpr const char* costOfRevenue = textKey("Cost of revenue");
inline constexpr const char* people = textKey("People");
inline constexpr const char* operations = textKey("Operations");
inline constexpr const char* growth = textKey("Growth");
inline constexpr const char* taxes = textKey("Taxes");

/// Every group above, for the texts that name a stored group.
inline constexpr std::array<std::string_view, 6> all{revenue, costOfRevenue, people, operations, growth, taxes};

} // namespace kelvo::SampleGroups
