#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "app/views/kit/model/Colors.h"
#include "core/banking/ReconciliationStatus.h"
#include "core/books/WorkspaceCore.h"
#include "core/dates/LocalDate.h"
#include "core/records/Account.h"
#include "core/records/Reconciliation.h"

namespace kelvo {

/// The summary panel beside the statement list as plain values: its top strip and title, the
/// difference in figures and words, the meter, the balance card, the footer, and the two texts
/// other parts share (why Finish waits, and the statement balance as the field shows it).
namespace SummaryModel {

using Block = std::optional<ReconciliationStatus::FinishBlock>;

/// "1010 · Bank · USD": the account's code, its kind word and the currency.
[[nodiscard]] QString topStrip(const Account& account, const Reconciliation& reconciliation);
/// "Prepared by %@" for a reconciliation an agent prepared.
[[nodiscard]] std::optional<QString> preparedBadge(const Reconciliation& reconciliation);
/// The line under the account's name: "First statement · %@" or "Statement %@", then the file.
[[nodiscard]] QString statementLine(const Workspace& books, const Reconciliation& reconciliation);

/// The difference block.
struct Difference {
    QString figure;
    ColorRole color = ColorRole::textPrimary;
    /// The reconciliation can be finished: the check mark shows beside the figure.
    bool ready = false;
    QString sentence;
    friend bool operator==(const Difference&, const Difference&) = default;
};
[[nodiscard]] Difference difference(const ReconciliationStatus& status, const Block& block, bool confirmed, bool card,
                                    const CurrencyCode& currency);

/// The meter; none while the statement has no lines.
struct Meter {
    double fraction = 0;
    ColorRole tint = ColorRole::chartLine;
    QString ticked;
    QString left;
    friend bool operator==(const Meter&, const Meter&) = default;
};
[[nodiscard]] std::optional<Meter> meter(const ReconciliationStatus& status, bool ready);

/// One row of the balance card.
struct BalanceRow {
    QString mark;
    QString label;
    QString amount;
    bool bold = false;
    friend bool operator==(const BalanceRow&, const BalanceRow&) = default;
};
/// The balance card.
struct Balance {
    QString statementLabel; ///< English key
    std::optional<QString> cardHint; ///< English key
    std::vector<BalanceRow> rows;
    /// "Worth %@ at today’s rate (%@)" for a foreign currency with a rate.
    std::optional<QString> worth;
    friend bool operator==(const Balance&, const Balance&) = default;
};
[[nodiscard]] Balance balance(const Workspace& books, const Reconciliation& reconciliation,
                              const ReconciliationStatus& status, const Account& account, LocalDate today);

/// The footer.
struct Footer {
    /// The empty-statement confirmation, while nothing is ticked and the difference is zero.
    std::optional<QString> confirmation;
    bool confirmed = false;
    QString explanation;
    bool ready = false;
    friend bool operator==(const Footer&, const Footer&) = default;
};
[[nodiscard]] Footer footer(const ReconciliationStatus& status, const Block& block, bool confirmed,
                            const CurrencyCode& currency);

/// Why Finish is not available yet, or what finishing locks.
[[nodiscard]] QString reason(const ReconciliationStatus& status, const Block& block, const CurrencyCode& currency);

/// The statement balance as its field shows it: the number locale's grouping and the
/// currency's decimals.
[[nodiscard]] QString balanceText(const Reconciliation& reconciliation);
/// The balance a submit of `text` saves: the number read in the number locale, when it is one
/// and differs from the stored balance; none otherwise.
[[nodiscard]] std::optional<Decimal> committed(const std::string& text, const Reconciliation& reconciliation);

} // namespace SummaryModel
} // namespace kelvo
