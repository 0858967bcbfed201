#pragma once

#include <QString>

#include <optional>
#include <span>
#include <vector>

#include "app/store/EditorSheet.h"
#include "app/store/ShellLayout.h"
#include "app/views/banking/model/BankHoldings.h"
#include "app/views/kit/model/Colors.h"

namespace kelvo {

/// What the Banking page shows around its rows, as plain values: which accounts it lists and
/// in what order, the widths at which its parts change form, the room it asks of the window,
/// the two group headers and what "New transaction" opens.
namespace BankingPage {

/// Width of the detail panel beside the list, and the narrowest list beside it.
inline constexpr double panelWidth = 400;
inline constexpr double minListWidth = 560;

/// The money accounts the page lists: bank flag set, not archived, by code compared as text
/// (stably), bank and cash accounts (asset) apart from cards (liability).
struct Accounts {
    std::vector<const Account*> banks;
    std::vector<const Account*> cards;
    /// The banks' ids, then the cards': the list's order, which the panel steps through.
    std::vector<Uuid> order;
    [[nodiscard]] bool empty() const { return banks.empty() && cards.empty(); }
    /// The listed account with the id; none when the list does not hold it.
    [[nodiscard]] const Account* find(const Uuid& id) const;
};
/// The accounts of the books, pointers into `books` valid while the books are.
[[nodiscard]] Accounts accounts(const Workspace& books);

/// The forms of the page at a page width, with or without an account selected.
struct Widths {
    /// The panel stands in place of the list (narrower than 960 with a selection).
    bool panelReplacesList = false;
    /// The list's width: the page's, less the panel's while it stands beside the list.
    double listWidth = 0;
    /// The header's title shows (700 and wider).
    bool showsTitle = true;
    /// The header shows "New transaction" and "Add account" (780 and wider), else the "New" menu.
    bool twoButtons = true;
    /// Foreign-currency rows shown before "Show all": 4 from a list of 700, else 2.
    int foreignLimit = 4;
    friend bool operator==(const Widths&, const Widths&) = default;
};
[[nodiscard]] Widths widths(double pageWidth, bool selected);
/// The room the page asks of the window: 560 by 560 without a selection, 560 by 960 with one.
[[nodiscard]] PageRoom room(bool selected);

/// A group header of the list.
struct GroupHeader {
    QString title;
    QString symbol;
    int count = 0;
    QString total;
    ColorRole totalColor = ColorRole::textTertiary;
    friend bool operator==(const GroupHeader&, const GroupHeader&) = default;
};
/// "Bank and cash": the count, the total of the converted values and, after " + ", the amounts
/// left unconverted, in the warning colour while there are any.
[[nodiscard]] GroupHeader bankGroup(const BankingBooks& figures, std::span<const Account* const> banks);
/// "Cards": the magnitude of the cards' total followed by "owed", or "in credit" below zero.
[[nodiscard]] GroupHeader cardGroup(const BankingBooks& figures, std::span<const Account* const> cards);

/// The sheet "New transaction" opens: the entry editor on a new entry; with an account
/// selected, a new entry of the last kind used (a journal entry becomes money out) for it.
[[nodiscard]] EditorSheet newTransaction(const std::optional<Uuid>& selected, TransactionKind last);

} // namespace BankingPage

} // namespace kelvo
