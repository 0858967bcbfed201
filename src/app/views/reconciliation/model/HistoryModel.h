#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "core/books/WorkspaceCore.h"
#include "core/dates/DateRange.h"
#include "core/dates/LocalDate.h"
#include "core/records/Account.h"
#include "core/records/Reconciliation.h"

namespace kelvo {

/// The success card of a reconciliation finished a moment ago and the history of finished
/// statements, as plain values.
namespace HistoryModel {

/// The date through which the books may be offered to close after a statement: the statement
/// date when it is not after today and the books are closed through an earlier day (or never);
/// none otherwise.
[[nodiscard]] std::optional<LocalDate> closeOffer(const Workspace& books, LocalDate statementDate, LocalDate today);

/// What the success card shows.
struct Success {
    QString headline;
    QString second;
    /// "Close the books through %@…", when the books may be closed through the statement date.
    std::optional<QString> closeTitle;
    friend bool operator==(const Success&, const Success&) = default;
};
[[nodiscard]] Success success(const Workspace& books, const Reconciliation& reconciliation, LocalDate today);

/// The days "View ledger" shows: from the statement's first day (or day 1 of its month)
/// through the statement date.
[[nodiscard]] DateRange ledgerRange(const Workspace& books, const Reconciliation& reconciliation);

/// The history's header: "History · %@" and "1 statement" or "%ld statements".
struct Header {
    QString title;
    QString count;
    friend bool operator==(const Header&, const Header&) = default;
};
[[nodiscard]] Header header(const Account& account, std::size_t count);

/// One finished statement of the history.
struct Row {
    Uuid id;
    QString title;
    QString details;
    QString amount;
    QString caption;
    /// The row carries "Reopen": the latest statement, while none is in progress.
    bool reopen = false;
    friend bool operator==(const Row&, const Row&) = default;
};
[[nodiscard]] std::vector<Row> rows(const Workspace& books, const std::vector<Reconciliation>& finished,
                                    const Account& account, const std::optional<Reconciliation>& newest,
                                    const std::optional<Reconciliation>& open);

} // namespace HistoryModel
} // namespace kelvo
