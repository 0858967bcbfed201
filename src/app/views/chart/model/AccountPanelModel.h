#pragma once

#include <QString>

#include <optional>
#include <span>
#include <vector>

#include "app/views/kit/model/Colors.h"
#include "core/books/AccountRole.h"
#include "core/dates/LocalDate.h"
#include "core/records/Account.h"
#include "core/records/Journal.h"

namespace kelvo {

struct Workspace;

/// What the account panel says of one account on a date, as plain values.
namespace AccountPanelModel {

/// The account's posted entries up to the date, read in one pass over the books.
struct Activity {
    int posted = 0;                    ///< posted entries with a line on the account, any date
    int dated = 0;                     ///< of those, dated on or before the date
    std::optional<LocalDate> latest;   ///< the latest of the dated ones
    std::optional<LocalDate> latestAny; ///< the latest posted one, whatever its date
    int sinceYearStart = 0;            ///< dated ones from the fiscal year's start
    bool usedAtAll = false;            ///< some entry of any status names the account
};
/// From `entries`, the entries (any status, book order) with a line on the account.
[[nodiscard]] Activity activity(const Workspace& books, std::span<const JournalEntry* const> entries, LocalDate asOf);

/// "Bank account", "Cash account", "Card" or "Account", then " · " and the type's name.
[[nodiscard]] QString kindText(const Account& account);
/// The account's code and name ("1050 · Petty Cash") as one piece: in a right-to-left
/// interface in one first-strong isolate, so a sentence around it cannot swap the pair.
[[nodiscard]] QString codeAndName(const Account& account);
/// Code · section › group, in the reading direction: in a right-to-left interface each part in
/// its own isolate, so the parts run from the right, and the mark between section and group
/// points along them.
[[nodiscard]] QString breadcrumb(const Account& account);
/// The balance as shown: a card's magnitude with "owed" or "in credit".
[[nodiscard]] QString balanceText(const Account& account, const Decimal& balance, const CurrencyCode& currency);

/// The one-line status under the balance.
struct Status {
    QString text;
    QString symbol;
    ColorRole color = ColorRole::textSecondary;
    friend bool operator==(const Status&, const Status&) = default;
};
/// The status line; `gap` is the control check's difference when the account is a control
/// account whose ledger does not match its open documents.
[[nodiscard]] Status status(const Workspace& books, const Account& account, const Activity& activity, LocalDate asOf,
                            const std::optional<std::pair<Decimal, bool>>& gap);

/// The archived banner's text for an account with `posted` entries that hold `balance` (as
/// shown), naming where they still count: the group and the type's section, as a list.
[[nodiscard]] QString archivedNotice(const Account& account, int posted, const QString& balance);

/// The notice of an archived account, or of one nobody has used; none otherwise.
[[nodiscard]] std::optional<QString> notice(const Account& account, const Activity& activity, const Decimal& balance,
                                            const CurrencyCode& currency, bool hasRole);

} // namespace AccountPanelModel
} // namespace kelvo
