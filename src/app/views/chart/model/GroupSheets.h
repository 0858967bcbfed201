#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "core/chart/ChartOfAccounts.h"

namespace kelvo {

struct Workspace;

/// What the rename and merge sheets of an account group show, as plain values. A group's
/// accounts are those of its type whose group is exactly its name, archived ones included.
namespace GroupSheets {

/// "Office · 3 accounts in Expenses".
[[nodiscard]] QString subtitle(const std::string& name, int count, AccountType type);

/// A group's size and the sum of its accounts' balances.
struct GroupFigures {
    int count = 0;
    Decimal total;
};
[[nodiscard]] GroupFigures figures(const Workspace& books, const ChartBalances& balances, AccountType type,
                                   const std::string& name);

/// The name the rename sheet opens with: the group's name as the interface shows it.
[[nodiscard]] std::string shownName(const std::string& name);

/// The rename sheet for `typed`: the cleaned name to store, the other group it would merge
/// into (none for a new name or a change of the group's own case or accents) and whether it can
/// be confirmed. The group's shown name left as it is keeps its stored name (so a built-in
/// group's translation is never saved as its owner's name), and a name matching another
/// group's stored or shown name merges into that group.
struct Rename {
    std::string cleaned;
    std::optional<std::string> existing;
    bool canConfirm = false;
};
[[nodiscard]] Rename rename(const Workspace& books, AccountType type, const std::string& name, const std::string& typed);
/// "Renames it on its account." or "Renames it on all %ld accounts.", then "Nothing in the books changes."
[[nodiscard]] QString renameNote(int count);

/// The groups `name` can merge into: the type's other groups in the books' group order.
[[nodiscard]] std::vector<std::string> targets(const Workspace& books, AccountType type, const std::string& name);

/// The preview's second line: "Rent (2) + Office (3) → Office (5)", shown names, counts in the
/// number style's digits, the arrow pointing the way the line reads.
[[nodiscard]] QString previewLine(const std::string& from, int fromCount, const std::string& into, int intoCount);

} // namespace GroupSheets
} // namespace kelvo
