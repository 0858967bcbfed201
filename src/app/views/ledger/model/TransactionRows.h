#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/views/kit/model/Colors.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"
#include "core/records/Journal.h"

namespace kelvo {

class AccountIndex;
class LedgerNames;

/// What one row of the transactions list shows of an entry: date and number, direction,
/// memo with its badges, contact and accounts, and the amounts. Pure; made for the rows painted.
namespace TransactionRows {

/// What the rows read beyond the entry. The index and the names are shared with the page that
/// built them from one state of the books, so rows painted after a change of the books still
/// read the state they were listed from until the page hands over new inputs. The functions
/// answer from the store's indexes.
struct Inputs {
    std::shared_ptr<const AccountIndex> accounts;
    std::shared_ptr<const LedgerNames> names;
    CurrencyCode reporting = CurrencyCode::usd();
    std::optional<LocalDate> closedThrough;
    std::optional<Uuid> selectedID;
    /// Whether a change in force edited the entry after it was recorded.
    std::function<bool(const Uuid&)> wasEdited;
    /// The name of the agent whose change last touched the entry; none when the user's was.
    std::function<std::optional<std::string>(const Uuid&)> agentMark;
};

/// The status badge of a row: its English text and colours.
struct StatusBadge {
    const char* text = "";
    ColorRole foreground = ColorRole::textSecondary;
    ColorRole background = ColorRole::bgActive;
    std::optional<QString> symbol;
    friend bool operator==(const StatusBadge&, const StatusBadge&) = default;
};

struct RowView {
    QString date;
    QString number;
    bool voided = false;
    bool selected = false;
    QString symbol;
    ColorRole symbolRole = ColorRole::textTertiary;
    QString memo;
    /// The badges go on the detail line (narrow row or long memo), always with a compact agent badge.
    bool badgesBelow = false;
    /// The agent badge on the title line is compact (row under 640).
    bool compactAgent = false;
    std::optional<StatusBadge> status;
    std::optional<QString> agent;
    bool closedMark = false;
    std::optional<QString> contact;
    std::optional<QString> accounts;
    QString amount;
    ColorRole amountRole = ColorRole::textPrimary;
    std::optional<QString> foreign;
    [[nodiscard]] bool hasBadges() const { return status || agent || closedMark; }
    friend bool operator==(const RowView&, const RowView&) = default;
};

/// The row of `entry` on a list `width` wide; `journals` on the Journals tab.
[[nodiscard]] RowView rowView(const JournalEntry& entry, bool journals, double width, const Inputs& inputs);

/// What a screen reader says for `row`: its date, number, memo, badges, contact, accounts and
/// amounts, each shown text once, joined by ", ".
[[nodiscard]] QString spokenText(const RowView& row);

/// The accounts text of the detail line; none when there is nothing to name.
[[nodiscard]] std::optional<QString> accountsLine(const JournalEntry& entry, bool journals,
                                                  const std::optional<Decimal>& cashEffect, const AccountIndex& accounts);

/// The number of user-perceived characters of `text`.
[[nodiscard]] int characters(const QString& text);

/// The row's amount: the signed cash effect, or the total debits without one.
[[nodiscard]] QString amountText(const JournalEntry& entry, const std::optional<Decimal>& cashEffect,
                                 const CurrencyCode& reporting);

/// The help text of the closed mark.
[[nodiscard]] QString closedHelp();

} // namespace TransactionRows

} // namespace kelvo
