#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/Account.h"

namespace kelvo {

/// The income and the expense group for what lies outside operations, where the program also
/// files the results of investments. Their English words name two starter accounts too (4100
/// and 6900), so the tables name the groups apart, in each country's statement terms.
inline constexpr ContextKey otherIncomeGroupKey = contextKey("Other income", "account group");
inline constexpr ContextKey otherExpensesGroupKey = contextKey("Other expenses", "account group");

/// The suggested group names of `type` (English source texts), in the order offered: none for
/// equity. Apart from the groups in use: `accountGroups` never adds them. The table is built at
/// compile time and lives for the whole program.
[[nodiscard]] std::span<const std::string_view> suggestedGroups(AccountType type) noexcept;

/// `name` with every run of Unicode white space made one ordinary space and none at either end;
/// letter case and every other character stay. Only white space gives the empty text.
[[nodiscard]] std::string cleanGroupName(std::string_view name);

/// The groups that accounts of `type` carry (archived ones too), each once, compared exactly:
/// ordered by their smallest account code as text, then by name as text.
[[nodiscard]] std::vector<std::string> accountGroups(const Workspace& books, AccountType type);

/// The stored name of the first group of `type` (in `accountGroups` order) equal to the cleaned
/// `typed` name when letter case and diacritics are ignored; nullopt when none is.
[[nodiscard]] std::optional<std::string> existingGroup(const Workspace& books, std::string_view typed,
                                                       AccountType type);

/// Moves every account of `type` in group `current` (exact) to `newName` cleaned, or into the
/// existing group it matches under that group's stored name. A name that cleans to the empty
/// text changes nothing. Accounts of other types are not touched.
void renameGroup(Workspace& books, std::string_view current, std::string_view newName, AccountType type);

/// Leaves every account of `type` in group `name` (exact, not cleaned) without a group.
void removeGroup(Workspace& books, std::string_view name, AccountType type);

} // namespace kelvo
