#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/Error.h"
#include "core/base/Uuid.h"
#include "core/books/WorkspaceCore.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"
#include "core/records/Holding.h"
#include "core/records/InvestmentType.h"
#include "core/records/Journal.h"
#include "core/tradefiles/TradeRows.h"

namespace kelvo {

/// The choices of one trade import.
struct TradeImportOptions {
    /// Where new holdings are held.
    std::string heldAt;
    /// The money account the trades' cash moves through.
    Uuid cashAccountID;
    /// The type new holdings get.
    InvestmentType newType = InvestmentType::stocks;

    bool operator==(const TradeImportOptions&) const = default;
};

/// The plan for one row read from a file.
struct TradeImportItem {
    /// Joins the existing holding `holdingID`.
    struct Matched {
        Uuid holdingID;
        bool operator==(const Matched&) const = default;
    };
    /// Makes (or joins) a new holding under `key`: the row's symbol, else its name, lower-cased.
    struct NewHolding {
        std::string key;
        bool operator==(const NewHolding&) const = default;
    };
    /// The books hold this trade already; the number of its entry when there is one.
    struct Duplicate {
        std::optional<std::string> entryNumber;
        bool operator==(const Duplicate&) const = default;
    };
    /// The row's date is on or before the end of the closed period.
    struct ClosedPeriod {
        LocalDate date;
        bool operator==(const ClosedPeriod&) const = default;
    };
    /// The row's currency differs from that of the holding it matched.
    struct OtherCurrency {
        CurrencyCode row;
        std::string holding;
        CurrencyCode holdingCurrency;
        bool operator==(const OtherCurrency&) const = default;
    };
    /// The books have no rate of `currency` on or before `date`.
    struct NoRate {
        CurrencyCode currency;
        LocalDate date;
        bool operator==(const NoRate&) const = default;
    };
    /// The sale is larger than the quantity `held` on its date.
    struct SellsMoreThanHeld {
        Decimal held;
        bool operator==(const SellsMoreThanHeld&) const = default;
    };
    using Problem = std::variant<ClosedPeriod, OtherCurrency, NoRate, SellsMoreThanHeld>;
    using Status = std::variant<Matched, NewHolding, Duplicate, Problem>;

    TradeRow row;
    Status status;
    /// The money through the cash account in the reporting currency (unconverted without a
    /// rate); negative when money goes out.
    Decimal cash;

    bool operator==(const TradeImportItem&) const = default;
    [[nodiscard]] int id() const { return row.row; }
    /// Matched or making a new holding.
    [[nodiscard]] bool isImportable() const {
        return std::holds_alternative<Matched>(status) || std::holds_alternative<NewHolding>(status);
    }
};

/// Why a trade import was refused; `what()` is the user's sentence.
class TradeImportError : public WrittenError {
public:
    enum class Case : std::uint8_t {
        nothingToImport, ///< no importable item was passed
    };
    /// "Nothing is ticked to import."
    [[nodiscard]] static TradeImportError nothingToImport();
    [[nodiscard]] Case errorCase() const noexcept { return case_; }
    friend bool operator==(const TradeImportError& a, const TradeImportError& b) { return a.case_ == b.case_; }

private:
    TradeImportError(Case errorCase, const std::string& sentence) : WrittenError(sentence), case_(errorCase) {}
    Case case_;
};

/// The cash of a row in its own currency, as the file gives it: out (negative) for buys and
/// fees, in for sales and income net of tax withheld; zero for openings and splits.
[[nodiscard]] Decimal nativeCash(const TradeRow& row);

/// The holding a row belongs to, among those not archived in stored order: the first whose
/// symbol equals the row's symbol, else whose name equals the row's name, else whose name
/// equals the row's symbol, letter case ignored; none otherwise. Points into `books`.
[[nodiscard]] const Holding* matchHolding(const Workspace& books, const TradeRow& row);

/// The plan of `rows`, one item per row in date order (equal dates keep their order): each
/// matched or new, or a duplicate of a stored trade, or a problem (closed period, another
/// currency than its holding's, no rate, a sale of more than held counting the file's earlier
/// rows). Changes nothing.
[[nodiscard]] std::vector<TradeImportItem> planTradeImport(const Workspace& books, const std::vector<TradeRow>& rows,
                                                           const TradeImportOptions& options);

/// Records the importable items of `items` by date, then row number: new holdings made once
/// per key, each row a trade with its own entry from `source`. Returns how many were recorded.
/// Throws `TradeImportError::nothingToImport`, or the first refusal of a trade; all or nothing:
/// after a refusal the books are as they were.
std::int64_t importTrades(Workspace& books, const std::vector<TradeImportItem>& items,
                          const TradeImportOptions& options, const EntrySource& source);

} // namespace kelvo
