#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/base/EnumCases.h"
#include "core/records/ChangeSet.h"

namespace kelvo {

/// The record-kind filter of the activity log, in the order of its options.
enum class ActivityKind : std::uint8_t { all, transactions, documents, contacts, investments, accounts, settings };

/// The case names, which are the kinds' raw values.
constexpr auto enumCases(ActivityKind) {
    using K = ActivityKind;
    return std::to_array<EnumCase<K>>({{K::all, "all"},
                                       {K::transactions, "transactions"},
                                       {K::documents, "documents"},
                                       {K::contacts, "contacts"},
                                       {K::investments, "investments"},
                                       {K::accounts, "accounts"},
                                       {K::settings, "settings"}});
}

namespace ActivityKinds {

/// The English label of the kind's option.
[[nodiscard]] const char* label(ActivityKind kind) noexcept;
/// The symbol the kind filter shows while the kind is chosen.
[[nodiscard]] const char* symbol(ActivityKind kind) noexcept;
/// The history collections the kind selects; empty for `all`, which selects every one.
[[nodiscard]] std::span<const std::string_view> collections(ActivityKind kind) noexcept;
/// Whether `set` shows under `kind`: always for `all`, else when one of its record changes
/// lies in a collection of the kind.
[[nodiscard]] bool includes(ActivityKind kind, const ChangeSet& set);

} // namespace ActivityKinds

} // namespace kelvo
