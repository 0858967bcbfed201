#pragma once

#include <unordered_map>

#include <QString>

#include <optional>
#include <set>
#include <vector>

#include "app/views/kit/model/Colors.h"
#include "core/banking/ReconciliationStatus.h"
#include "core/books/WorkspaceCore.h"
#include "core/dates/LocalDate.h"
#include "core/records/Account.h"
#include "core/records/ChangeSet.h"
#include "core/records/Reconciliation.h"

namespace kelvo {

/// The statement list as plain values: what every row needs from the whole statement, each
/// row's texts and tags, the column header's tick box, the group headers, the list's empty
/// states and the agent banner over it.
namespace StatementRows {

/// What the list works out once per render and hands to every row.
struct Context {
    bool card = false;
    /// The lines of the first group of unticked items that explains the difference.
    std::set<Uuid> suggested;
    /// Dates show their year: the items' dates and today fall in more than one year.
    bool showYear = false;
    /// 96 with years, else 56.
    double dateWidth = 56;
    friend bool operator==(const Context&, const Context&) = default;
};
[[nodiscard]] Context context(const ReconciliationStatus& status, const Account& account, LocalDate today);

/// A small tag of a row.
struct Tag {
    QString text;
    QString symbol;
    bool accent = false;
    friend bool operator==(const Tag&, const Tag&) = default;
};

/// One row.
struct Row {
    Uuid lineID;
    bool ticked = false;
    QString date;
    QString memo;
    /// "Charge"/"Payment" on a card, the entry's number, the contact and the category.
    QString details;
    std::vector<Tag> tags;
    QString amount;
    ColorRole amountColor = ColorRole::textPrimary;
    friend bool operator==(const Row&, const Row&) = default;
};
[[nodiscard]] Row row(const Workspace& books, const ReconciliationStatus::Item& item, const CurrencyCode& currency,
                      const Context& context, bool carried, const std::set<Uuid>& added);
/// What a screen reader says for the row: all it draws, its date, memo, details, tags ("Matches
/// the difference", "From October", "Added by you") and amount, joined by ", ".
[[nodiscard]] QString spokenText(const Row& row);

/// The other side of an entry: a transfer from or to another money account, the one other
/// account's name, or "Split · %ld accounts"; none without another account or when the one
/// other account is gone.
[[nodiscard]] std::optional<QString> category(const Workspace& books, const ReconciliationStatus::Item& item, bool card);

/// The column header's tick box: all ticked, some, or none.
struct HeaderBox {
    QString symbol;
    ColorRole color = ColorRole::textTertiary;
    QString help;
    /// A click unticks everything when all are ticked, else ticks everything.
    bool untick = false;
    friend bool operator==(const HeaderBox&, const HeaderBox&) = default;
};
[[nodiscard]] HeaderBox headerBox(const ReconciliationStatus& status);
/// The line of every item, in item order: what the header box ticks or unticks, also the lines
/// the tab or the search hides.
[[nodiscard]] std::vector<Uuid> allLines(const ReconciliationStatus& status);

/// The title of this statement's group: its month and year when it starts and ends in one
/// month, else "This statement".
[[nodiscard]] QString periodTitle(const Workspace& books, const Reconciliation& reconciliation);

/// Which empty state the list shows.
enum class Empty {
    none,       ///< rows show
    noEntries,  ///< the statement has no lines at all (no column header)
    noResults,  ///< the search found nothing
    allTicked,  ///< "Not ticked" while everything is
    nothingHere ///< "In" or "Out" keeps nothing
};
[[nodiscard]] Empty empty(const ReconciliationStatus& status, std::size_t shown, const QString& query,
                          const QString& tab);
/// The no-entries state's message.
[[nodiscard]] QString noEntriesMessage(const Account& account, const Reconciliation& reconciliation);
/// The everything-ticked state's message.
[[nodiscard]] QString allTickedMessage(const ReconciliationStatus& status);

/// The agent banner over the list of a reconciliation an agent prepared.
struct Banner {
    QString title;
    QString message;
    friend bool operator==(const Banner&, const Banner&) = default;
};
/// The agent is credited with the ticks it made and those of unknown hand (ticked before the
/// history begins); the user's own ticks, by `tickAuthors`, are counted apart.
[[nodiscard]] Banner banner(const Reconciliation& reconciliation, const ReconciliationStatus& status,
                            const std::string& agent, LocalDate today,
                            const std::unordered_map<Uuid, ChangeAuthor>& tickAuthors);
/// A banner date: with its year only when it is not today's.
[[nodiscard]] QString bannerDate(LocalDate date, LocalDate today);

} // namespace StatementRows
} // namespace kelvo
