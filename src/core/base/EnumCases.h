#pragma once

#include <optional>
#include <string_view>
#include <type_traits>

namespace kelvo {

/// One case of an enumeration and the text that names it (in the books file, in tools).
template <typename E>
struct EnumCase {
    E value;
    std::string_view name;
};

/// An enumeration whose cases have names. It opts in with a function found next to it by
/// argument-dependent lookup that lists every case once:
///
///     enum class EntryStatus { draft, posted, voided };
///     constexpr auto enumCases(EntryStatus) {
///         return std::to_array<EnumCase<EntryStatus>>(
///             {{EntryStatus::draft, "draft"}, {EntryStatus::posted, "posted"}, {EntryStatus::voided, "void"}});
///     }
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
    enumCases(E{});
};

/// The name of `value`; empty when the value is none of the listed cases.
template <NamedEnum E>
[[nodiscard]] constexpr std::string_view enumName(E value) noexcept {
    for (const auto& c : enumCases(E{})) {
        if (c.value == value) {
            return c.name;
        }
    }
    return {};
}

/// The case named `name` (exact, case-sensitive); none when no case has that name.
template <NamedEnum E>
[[nodiscard]] constexpr std::optional<E> enumFromName(std::string_view name) noexcept {
    for (const auto& c : enumCases(E{})) {
        if (c.name == name) {
            return c.value;
        }
    }
    return std::nullopt;
}

} // namespace kelvo
