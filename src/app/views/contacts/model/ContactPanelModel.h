#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/analytics/ContactSummaries.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/BusinessDocument.h"
#include "core/records/Contact.h"

namespace kelvo {

/// What the detail panel of one contact shows, as plain values worked out from the books each
/// time the panel is built: the kind line, the since line, the stats, the details, the recent
/// activity, the archive question and which footer fits.
namespace ContactPanelModel {

/// One row of the recent activity.
struct Activity {
    /// The text of the id of the document, payment or entry the row stands for.
    std::string id;
    LocalDate date;
    QString symbol;
    /// Translated.
    QString title;
    QString amount;
    /// Money coming in, shown in the positive colour.
    bool positive = false;
    /// What a click shows: the document (`isDocument`, of `kind`) or the journal entry `target`.
    bool isDocument = false;
    DocumentKind kind = DocumentKind::invoice;
    Uuid target;
    friend bool operator==(const Activity&, const Activity&) = default;
};

/// The effect of an entry on cash (bank accounts of type asset), none when it touches none.
using CashEffect = std::function<std::optional<Decimal>(const JournalEntry&)>;

/// The contact's six newest activities: its documents that are not drafts (each followed by its
/// payments), then its posted entries that posted none of them, newest first (rows of one day
/// in that order). `rightToLeft` keeps a payment's sign in front of its amount in Arabic.
[[nodiscard]] std::vector<Activity> activity(const Workspace& books, const Contact& contact, const CashEffect& cash,
                                             bool rightToLeft);
/// The earliest issue date of the contact's documents (drafts too) and date of the entries that
/// name it themselves (not on a line; any status); none without either.
[[nodiscard]] std::optional<LocalDate> since(const Workspace& books, const Contact& contact);
/// The account most lines of the contact's documents (any kind and status) go to; of several
/// with as many, the one whose lines come first in the books' order. None without lines.
[[nodiscard]] std::optional<Uuid> usualAccount(const Workspace& books, const Contact& contact);

/// "Customer", "Vendor" or "Customer and vendor", translated.
[[nodiscard]] QString kindText(Contact::Kind kind);
/// "Vendor since %@" or "Customer since %@" with the month and year.
[[nodiscard]] QString sinceText(Contact::Kind kind, LocalDate date);

/// One figure of the stats box: an English title (empty for the empty cell) and its value.
struct Stat {
    const char* title = "";
    QString value;
    friend bool operator==(const Stat&, const Stat&) = default;
};
/// The rows of the stats box for the contact's side (`ContactSummary::direction`): one row, or
/// two for a contact on both sides.
[[nodiscard]] std::vector<std::vector<Stat>> stats(const ContactSummary& summary, Contact::Kind kind,
                                                   const CurrencyCode& reporting);
/// The average days to pay as a whole number, or "—".
[[nodiscard]] QString daysToPay(const std::optional<Decimal>& days);

/// One line of the details: an English label and its value; an email line is a link.
struct Fact {
    const char* label = "";
    QString value;
    bool isEmail = false;
    friend bool operator==(const Fact&, const Fact&) = default;
};
/// The details in their order, each only when set; "Terms" always. `usualAccount` is the
/// display name of the usual account when the books still hold it.
[[nodiscard]] std::vector<Fact> facts(const Contact& contact, const std::optional<QString>& usualAccount);

/// The archive question: its title and message.
struct ArchiveQuestion {
    QString title;
    QString message;
};
[[nodiscard]] ArchiveQuestion archiveQuestion(const Contact& contact, const ContactSummary& summary,
                                              const CurrencyCode& reporting);

/// The footer's forms, tried in this order until one fits: both buttons full, "Edit" compact,
/// "Edit" and "New bill" compact.
struct FooterForm {
    bool compactEdit = false;
    bool compactBill = false;
    friend bool operator==(const FooterForm&, const FooterForm&) = default;
};
inline constexpr FooterForm footerForms[] = {{false, false}, {true, false}, {true, true}};
/// The first form whose width (`widthOf`) fits `available`; the last when none does.
[[nodiscard]] FooterForm fittingFooter(double available, const std::function<double(FooterForm)>& widthOf);

} // namespace ContactPanelModel

} // namespace kelvo
