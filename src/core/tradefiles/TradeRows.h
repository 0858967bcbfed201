#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base/Decimal.h"
#include "core/dates/LocalDate.h"
#include "core/import/CSVTable.h"
#include "core/import/SkippedRow.h"
#include "core/money/CurrencyCode.h"
#include "core/records/InvestmentType.h"
#include "core/records/TradeMapping.h"

namespace kelvo {

/// One trade, income payment or fee read from a broker's file; the numbers without sign.
struct TradeRow {
    /// The row's number in the file, from 1, a header row counting.
    int row = 0;
    LocalDate date;
    /// The symbol cell, upper-cased.
    std::optional<std::string> symbol;
    /// The name cell as it stands.
    std::optional<std::string> name;
    /// Buy, sell, income or fee.
    TradeKind kind = TradeKind::buy;
    /// For income read from a kind cell.
    std::optional<InvestmentIncomeKind> incomeKind;
    Decimal quantity;
    Decimal price;
    Decimal fees;
    /// Income: the gross amount; fees: the fee.
    Decimal amount;
    /// Income: tax withheld from it, read from a tax row of the same date and security.
    Decimal taxWithheld;
    /// The currency cell, upper-cased; none without one.
    std::optional<CurrencyCode> currency;

    bool operator==(const TradeRow&) const = default;

    /// The name and the symbol, those present, joined with " · ".
    [[nodiscard]] std::string label() const;
};

/// The rows of a file read with a mapping, and the rows left out with why, in file order.
struct TradeRows {
    std::vector<TradeRow> rows;
    std::vector<SkippedRow> skipped;

    bool operator==(const TradeRows&) const = default;

    /// What the reading did, in one English sentence (`readSummary`).
    [[nodiscard]] std::string summary() const;
};

/// What a kind cell names: a trade kind, tax withheld from income, or money moved in or out of
/// the account (a deposit, a withdrawal, a transfer), which is no trade.
struct KindWord {
    enum class Category : std::uint8_t { trade, taxWithheld, transfer };
    Category category = Category::trade;
    TradeKind kind = TradeKind::buy;
    std::optional<InvestmentIncomeKind> incomeKind;
    bool operator==(const KindWord&) const = default;
};

/// What a kind cell names, by the words of the languages the readers know, tax and transfers
/// first, then buy, sell, the income kinds (a capital gain distribution is other income) and
/// fees. A kind word counts as a whole word of the cell, as the start of one ("Dividends",
/// "Purchased", "Commissions": a word of four characters or more, unless a longer kind word
/// starts it too, so "Rentes" is interest, never rent), or as the end of a compound
/// ("transactiekosten" is a fee); words of scripts written without blanks count anywhere; "b"
/// and "s" only as the whole text. None for a text that names none.
[[nodiscard]] std::optional<KindWord> kindWord(std::string_view text);

/// The kind words `kindWord` knows, with what they name, in the order it tries them.
struct KindWords {
    KindWord word;
    std::vector<std::string_view> words;
};
[[nodiscard]] const std::vector<KindWords>& kindWordTable();

/// The trade kind a kind cell names (`kindWord` of a trade); none for a text that names none,
/// tax withheld or a transfer.
[[nodiscard]] std::optional<std::pair<TradeKind, std::optional<InvestmentIncomeKind>>> tradeKind(std::string_view text);

/// The rows of `table` read with `mapping`, from its `firstRow`. Each row needs a date, a
/// security (its symbol when the file has a symbol column, else its symbol or name) and a kind:
/// from the kind cell; with the cell empty or without a kind column, from the sign of a signed
/// quantity column, else of a signed amount column (money out is a buy), else a buy. A kind cell
/// naming no known kind drops the row rather than guess. Buys and sales need a quantity and a
/// price (worked out from the amount and fees when missing); income and fees an amount (or
/// quantity × price). Negative income (a reversal) is dropped, as is income whose amount the file
/// gives in another currency than its price ("Currency (Total)" beside "Total"). Tax withheld
/// rows add to the income of the same date and security. Balance and total lines, transfers
/// and notes are skipped. The file's numbers decide their decimal mark together (`NumberMarks`):
/// a column's own cells first, then the other number columns ("1.125" shares beside a price of
/// "101.25"). A quantity whose mark neither decides ("1.125" with no other number to tell) is
/// dropped as `unclearQuantity`, never read as thousands.
[[nodiscard]] TradeRows readTradeRows(const TradeMapping& mapping, const CSVTable& table);

} // namespace kelvo
