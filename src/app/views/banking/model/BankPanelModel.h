#pragma once

#include <QString>

#include <optional>
#include <span>
#include <vector>

#include "app/views/banking/model/BankHoldings.h"
#include "app/views/banking/model/BankingStripModel.h"
#include "app/views/kit/model/Colors.h"
#include "core/records/ChangeSet.h"

namespace kelvo {

/// What the detail panel of one money account shows: its header and title block, the balance
/// by currency or, for a card, what is owed and spent, the notice about missing rates, the
/// month's currency revaluation, the statement facts and the actions of its more menu. A card
/// is a liability account; that test, not the account's kind, picks the sections.
namespace BankPanelModel {

/// The top bar.
struct Header {
    /// "1020 · Bank".
    QString codeAndKind;
    std::optional<Uuid> previous;
    std::optional<Uuid> next;
    friend bool operator==(const Header&, const Header&) = default;
};
[[nodiscard]] Header header(const Account& account, std::span<const Uuid> order);

/// An icon with a text after it, both in one colour.
struct Status {
    QString symbol;
    QString text;
    ColorRole color = ColorRole::textSecondary;
    friend bool operator==(const Status&, const Status&) = default;
};

/// The name, the total and the status line.
struct TitleBlock {
    QString name;
    QString total;
    /// The word after a card's total ("owed", "in credit"), set in the text face beside the
    /// figure; empty for none.
    QString totalWord;
    ColorRole totalColor = ColorRole::textPrimary;
    Status status;
    friend bool operator==(const TitleBlock&, const TitleBlock&) = default;
};
[[nodiscard]] TitleBlock titleBlock(const BankingBooks& figures, const Account& account);

/// One currency's line of the balances.
struct BalanceRow {
    CurrencyCode currency;
    ColorRole color = ColorRole::chartLine;
    QString native;
    /// "not counted", or the share and, for a foreign currency, " · " and its value.
    QString trailing;
    ColorRole trailingColor = ColorRole::textTertiary;
    /// The second line of a foreign currency: none, "No rate for …" with "Set rate…", or the
    /// rate with its date.
    enum class Second : std::uint8_t { none, noRate, rate };
    Second second = Second::none;
    QString secondText;
    friend bool operator==(const BalanceRow&, const BalanceRow&) = default;
};
/// The balances of an account that is no card, with two holdings or more.
struct Balances {
    std::vector<BankingStripModel::SharePart> parts;
    std::vector<BalanceRow> rows;
    friend bool operator==(const Balances&, const Balances&) = default;
};
[[nodiscard]] std::optional<Balances> balances(const BankingBooks& figures, const Account& account);

/// The date of the stored rate of the currency in use today: the latest on or before today
/// that is above zero (a rate of zero or less is never used, so it never dates a rate line).
[[nodiscard]] std::optional<LocalDate> rateDate(const Workspace& books, const CurrencyCode& currency, LocalDate today);

/// The warning about currencies without a rate, for an account that is no card.
struct MissingNotice {
    QString text;
    QString link;
    friend bool operator==(const MissingNotice&, const MissingNotice&) = default;
};
[[nodiscard]] std::optional<MissingNotice> missingNotice(const BankingBooks& figures, const Account& account);

/// One labelled figure of the card box.
struct FactRow {
    QString label;
    QString subtitle;
    QString amount;
    ColorRole color = ColorRole::textPrimary;
    friend bool operator==(const FactRow&, const FactRow&) = default;
};
/// A card's balance: what is owed or in credit, what was spent since the last payment, and the
/// notice that cards stay apart from cash.
struct CardBalance {
    std::vector<FactRow> rows;
    QString notice;
    friend bool operator==(const CardBalance&, const CardBalance&) = default;
};
[[nodiscard]] CardBalance cardBalance(const BankingBooks& figures, const Account& account);

/// One row of a revaluation card.
struct RevaluationRow {
    QString title;
    QString detail;
    QString amount;
    ColorRole color = ColorRole::textSecondary;
    friend bool operator==(const RevaluationRow&, const RevaluationRow&) = default;
};
/// The month's revaluation: the open card while a currency's value moved from what is booked,
/// else the card of the revaluation booked this month, else nothing.
struct Revaluation {
    enum class Kind : std::uint8_t { none, open, booked };
    Kind kind = Kind::none;
    /// "December revaluation".
    QString heading;
    /// The open card's note ("at Dec 31 rates", "EUR only").
    QString note;
    std::vector<RevaluationRow> rows;
    /// The open card's summary and its button's title; they stack past 80 characters together.
    QString summary;
    QString button;
    bool stacks = false;
    /// The booked card: the entry, its badge and its footer sentence.
    std::optional<JournalEntry> booked;
    QString badge;
    QString footer;
    friend bool operator==(const Revaluation&, const Revaluation&) = default;
};
[[nodiscard]] Revaluation revaluation(const BankingBooks& figures, const Account& account);
/// The toast after booking `entry` for the account: "Booked the December revaluation · …".
[[nodiscard]] QString bookedToast(const BankingBooks& figures, const Account& account, const JournalEntry& entry);
/// The newest change set that touches the record and is not undone; none when there is none.
[[nodiscard]] std::optional<Uuid> lastChangeOf(const RecordList<ChangeSet>& history, const Uuid& recordID);

/// The statements box: how far the account is reconciled and what its last import brought.
struct Statements {
    QString reconciled;
    QString lastImport;
    friend bool operator==(const Statements&, const Statements&) = default;
};
[[nodiscard]] Statements statements(const BankingBooks& figures, const Account& account);

/// Which of the more menu's items show besides "View ledger": "Archive" for an account without
/// a control role, "Delete…" also only when no entry uses it.
struct MoreItems {
    bool archive = false;
    bool remove = false;
    friend bool operator==(const MoreItems&, const MoreItems&) = default;
};
[[nodiscard]] MoreItems moreItems(const BankingBooks& figures, const Account& account);

} // namespace BankPanelModel

} // namespace kelvo
