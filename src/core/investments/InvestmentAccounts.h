#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "core/base/TextKey.h"
#include "core/base/Uuid.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/Account.h"
#include "core/records/InvestmentType.h"

namespace kelvo {

// The accounts investments post to: one asset account per investment type that holdings book
// to, four result accounts remembered in the investment settings, and the opening-balance
// equity account that openings balance against. Each is found in the chart or made there on
// demand; once made they are ordinary accounts of the chart.

/// The group holding accounts are filed under, stored in the books' language as the accounts'
/// names are, by its accounting term, which the tables keep apart from the Investments screen's
/// name; the interface shows the English name in its language (`accountGroupText`), as it does
/// the money accounts' groups (`defaultGroupName` in core/banking).
inline constexpr ContextKey investmentGroupKey = contextKey("Investments", "account group");
inline constexpr std::string_view investmentGroupName{investmentGroupKey.key.view()};

/// The four result accounts of the investment settings.
enum class InvestmentResult : std::uint8_t {
    income,     ///< "Investment income" (4800): income received, fees paid.
    realized,   ///< "Realized gains and losses" (7100): the gain or loss of a sale.
    unrealized, ///< "Unrealized gains and losses" (7200): revaluations and their reversal.
    tax,        ///< "Tax withheld on investment income" (7150, an expense account).
};

/// The ids of the accounts holdings book to (archived holdings included).
[[nodiscard]] std::unordered_set<Uuid> investmentAccountIDs(const Workspace& books);

/// The ids of the result accounts the settings name; empty when none is set.
[[nodiscard]] std::unordered_set<Uuid> investmentResultAccountIDs(const Workspace& books);

/// The asset account holdings of `type` book to: the first non-archived asset account with the
/// type's code, else a new one with the first free code from it, the type's account name, under
/// the asset group matching `investmentGroupKey` (or that name), both in the books' language,
/// the chart then sorted by code. A group made by an earlier version under the Investments
/// screen's name in the books' language, or in English, is the group matched when the chart has
/// none of the term's.
[[nodiscard]] Account investmentAccount(Workspace& books, InvestmentType type);

/// The account `investmentAccount` finds for `type` without making one: none when it would
/// make one.
[[nodiscard]] const Account* existingInvestmentAccount(const Workspace& books, InvestmentType type);

/// The account holdings of `type` book to as a sheet names it before saving: the one
/// `investmentAccount` finds, else the code and name it would make one with (a nil id).
[[nodiscard]] Account plannedInvestmentAccount(const Workspace& books, InvestmentType type);

/// The result account `which`: the one the settings name while the chart has it; else the first
/// non-archived account of its type with its preferred code; else a new one made like an
/// investment account, under the group of its type matching `otherIncomeGroupKey` or
/// `otherExpensesGroupKey` in the books' language, else the group an earlier version made under
/// the plain words' translation or in English. Its id is stored in the settings.
[[nodiscard]] Account resultAccount(Workspace& books, InvestmentResult which);

/// The first code, counting up from `preferred` read as a whole number (1690 when it is not
/// one), that no account of the chart carries, archived ones included.
[[nodiscard]] std::string freeCode(const Workspace& books, std::string_view preferred);

} // namespace kelvo
