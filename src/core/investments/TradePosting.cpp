#include "core/investments/TradePosting.h"

#include <algorithm>

#include "core/base/UnicodeText.h"
#include "core/books/EntryEditing.h"
#include "core/books/InvestmentError.h"
#include "core/books/TradeIndex.h"
#include "core/books/WorkspaceBooksView.h"
#include "core/books/WorkspaceEditing.h"
#include "core/chart/OpeningBalanceAccount.h"
#include "core/investments/HoldingFacts.h"
#include "core/investments/HoldingReplay.h"
#include "core/investments/InvestmentAccounts.h"
#include "core/ledger/ConvertedEntries.h"
#include "core/ledger/JournalIndex.h"
#include "core/records/LedgerError.h"

namespace kelvo {
namespace {

const Account* accountWithID(const Workspace& books, const std::optional<Uuid>& id) {
    if (!id) return nullptr;
    for (const Account& account : books.accounts) {
        if (account.id == *id) return &account;
    }
    return nullptr;
}

/// The lines and memo of one trade's entry, built against the books.
class EntryLines {
public:
    EntryLines(Workspace& books, const InvestmentTrade& trade, const Holding& holding)
        : books_(books),
          trade_(trade),
          holding_(holding),
          scale_(books.reporting.minorUnits()),
          nativeScale_(holding.currency.minorUnits()) {
        const Account* account = accountWithID(books, holding.accountID);
        investmentID_ = account ? account->id : investmentAccount(books, holding.type).id;
        if (const Account* cash = accountWithID(books, trade.cashAccountID)) {
            cashID_ = cash->id;
            cashCurrencies_ = cash->currencies;
        }
    }

    [[nodiscard]] Decimal native(const Decimal& amount) const {
        return amount.rounded(nativeScale_, RoundingMode::plain);
    }
    [[nodiscard]] Decimal price() const { return unitPrice(trade_, properties(holding_.type).pricedInPercent); }
    [[nodiscard]] const Uuid& cash() const {
        if (!cashID_) throw InvestmentError::noCashAccount();
        return *cashID_;
    }
    [[nodiscard]] bool hasCash() const { return cashID_.has_value(); }
    [[nodiscard]] const Uuid& investment() const { return investmentID_; }
    [[nodiscard]] Uuid result(InvestmentResult which) { return resultAccount(books_, which).id; }
    [[nodiscard]] Uuid balancing() { return openingBalanceAccount(books_).id; }
    [[nodiscard]] std::string quantityText() const {
        const std::string count = trade_.quantity.toString();
        return count + " " + unitLabel(holding_, count) + " \u00B7 " + holding_.name;
    }

    /// Adds a line in the holding's currency at the trade's rate; a negative amount goes to the
    /// other side.
    JournalLine& held(const Uuid& account, const Decimal& debit) {
        return add(account, debit, holding_.currency, trade_.rate);
    }
    /// Adds the line of the money moved on `account`. On the trade's bank or cash account when
    /// it does not hold the holding's currency, the line is in the reporting currency when the
    /// account holds it, else in the account's first currency at the books' rate of the trade's
    /// day: either way worth what the holding's line is worth at the trade's rate, so the entry
    /// balances as it would in the holding's currency. Else in the holding's currency.
    JournalLine& cashLine(const Uuid& account, const Decimal& debit) {
        const auto holds = [this](const CurrencyCode& currency) {
            return std::find(cashCurrencies_.begin(), cashCurrencies_.end(), currency) != cashCurrencies_.end();
        };
        if (account != cashID_ || cashCurrencies_.empty() || holds(holding_.currency)) return held(account, debit);
        const Decimal value = made(account, debit, holding_.currency, trade_.rate).reportingAmount(scale_);
        const CurrencyCode& own = holds(books_.reporting) ? books_.reporting : cashCurrencies_.front();
        const std::optional<Decimal> rate =
            own == books_.reporting ? std::nullopt : books_.rates.rate(own, trade_.date);
        if (!rate || !(*rate > Decimal(0)) || value.isZero()) return reporting(account, value);
        const Decimal amount = (value * *rate).rounded(own.minorUnits(), RoundingMode::plain);
        // The rate the rounded amount carries, so that the line is worth `value` exactly.
        const Decimal carried =
            made(account, amount, own, *rate).reportingAmount(scale_) == value ? *rate : amount / value;
        return add(account, amount, own, carried);
    }
    /// Adds a line in the reporting currency at rate 1.
    JournalLine& reporting(const Uuid& account, const Decimal& debit) {
        return add(account, debit, books_.reporting, Decimal(1));
    }
    /// Adds a line carrying only `value` in the reporting currency.
    JournalLine& value(const Uuid& account, const Decimal& adjustment, std::string memo) {
        JournalLine& line = add(account, Decimal(0), holding_.currency, Decimal(1));
        line.memo = std::move(memo);
        line.valueAdjustment = adjustment;
        return line;
    }
    [[nodiscard]] Decimal reportingAmount(const JournalLine& line) const { return line.reportingAmount(scale_); }
    [[nodiscard]] int scale() const { return scale_; }

    std::vector<JournalLine> lines;

private:
    // A line of `debit` (a negative amount on the credit side), not yet added.
    static JournalLine made(const Uuid& account, const Decimal& debit, const CurrencyCode& currency,
                            const Decimal& rate) {
        JournalLine line;
        line.id = Uuid::random();
        line.accountID = account;
        if (debit.isNegative()) {
            line.credit = -debit;
        } else {
            line.debit = debit;
        }
        line.currency = currency;
        line.rate = rate;
        return line;
    }
    JournalLine& add(const Uuid& account, const Decimal& debit, const CurrencyCode& currency, const Decimal& rate) {
        lines.push_back(made(account, debit, currency, rate));
        return lines.back();
    }

    Workspace& books_;
    const InvestmentTrade& trade_;
    const Holding& holding_;
    int scale_;
    int nativeScale_;
    Uuid investmentID_;
    std::optional<Uuid> cashID_;
    std::vector<CurrencyCode> cashCurrencies_;
};

std::string_view incomeLabel(const InvestmentTrade& trade, const Holding& holding) {
    const auto& kinds = properties(holding.type).incomeKinds;
    const std::optional<InvestmentIncomeKind> kind =
        trade.incomeKind ? trade.incomeKind
                         : (kinds.empty() ? std::nullopt : std::optional<InvestmentIncomeKind>(kinds.front()));
    return incomeKindTitle(kind.value_or(InvestmentIncomeKind::other));
}

SaleCost replaySale(const Workspace& books, const InvestmentTrade& trade, const Holding& holding) {
    HoldingLedger ledger = replay(books, holding, trade.date, trade.id);
    const Decimal held = ledger.quantity;
    const CostMethod method = trade.costMethod.value_or(books.investmentSettings.costMethod);
    return {held, ledger.remove(trade.quantity, method, books.reporting.minorUnits())};
}

} // namespace

EntryIdentity newEntryIdentity(const Workspace& books, LocalDate date, const std::optional<EntrySource>& source) {
    return {Uuid::random(), nextEntryNumber(books, date), source.value_or(EntrySource::manual())};
}

JournalEntry postTrade(Workspace& books, const InvestmentTrade& trade, const Holding& holding,
                       const std::optional<Uuid>& replacing, const std::optional<EntrySource>& source,
                       const std::optional<SaleCost>& sale) {
    std::optional<EntryIdentity> kept;
    if (replacing) {
        if (const auto at = JournalIndex::firstPosition(books.entries, *replacing)) {
            const JournalEntry& stored = books.entries[*at];
            kept = EntryIdentity{stored.id, stored.number, stored.source};
        }
    }
    const EntryIdentity identity = kept ? *kept : newEntryIdentity(books, trade.date, source);
    // The lines are built before the old entry goes: a refusal leaves the books as they were.
    JournalEntry entry = tradeEntry(books, trade, holding, identity, sale);
    if (kept) books.entries.eraseIf([&](const JournalEntry& stored) { return stored.id == identity.id; });
    if (const auto at = TradeIndex::position(books.trades, trade.id); at && books.trades[*at].entryID != entry.id) {
        InvestmentTrade named = books.trades[*at];
        named.entryID = entry.id;
        TradeIndex::replace(books.trades, *at, std::move(named));
    }
    recordTradeEntry(books, trade, entry);
    return entry;
}

JournalEntry tradeEntry(Workspace& books, const InvestmentTrade& trade, const Holding& holding,
                        const EntryIdentity& identity, const std::optional<SaleCost>& sale) {
    EntryLines e(books, trade, holding);
    std::string memo;
    bool income = false;
    switch (trade.kind) {
    case TradeKind::buy: {
        const Uuid& cash = e.cash();
        const Decimal amount = e.native(trade.quantity * e.price() + trade.fees);
        e.held(e.investment(), amount);
        e.cashLine(cash, -amount);
        memo = "Bought " + e.quantityText();
        break;
    }
    case TradeKind::sell: {
        const Uuid cash = e.cash();
        const SaleCost cost = sale ? *sale : replaySale(books, trade, holding);
        if (cost.heldBefore < trade.quantity) throw InvestmentError::sellingMoreThanHeld(cost.heldBefore);
        const Decimal proceeds = e.native(trade.quantity * e.price() - trade.fees);
        Decimal proceedsReporting;
        if (!proceeds.isZero()) proceedsReporting = e.reportingAmount(e.cashLine(cash, proceeds));
        const Decimal gain = proceedsReporting - cost.taken.cost;
        if (!cost.taken.cost.isZero()) e.reporting(e.investment(), -cost.taken.cost);
        if (!cost.taken.revaluation.isZero()) {
            e.value(e.investment(), -cost.taken.revaluation, "Revaluation of what was sold");
            e.reporting(e.result(InvestmentResult::unrealized), cost.taken.revaluation);
        }
        if (!gain.isZero()) e.reporting(e.result(InvestmentResult::realized), -gain);
        memo = "Sold " + e.quantityText();
        break;
    }
    case TradeKind::income: {
        const Decimal amount = e.native(trade.amount);
        const Decimal tax = e.native(trade.taxWithheld);
        const Uuid receiving = trade.reinvested || !e.hasCash() ? e.investment() : e.cash();
        e.cashLine(receiving, amount - tax);
        if (tax > Decimal(0)) e.held(e.result(InvestmentResult::tax), tax);
        e.held(e.result(InvestmentResult::income), -amount);
        income = true;
        memo = std::string(incomeLabel(trade, holding)) + (trade.reinvested ? " reinvested \u00B7 " : " \u00B7 ") +
               holding.name;
        break;
    }
    case TradeKind::fee: {
        const Uuid cash = e.cash();
        const Decimal fee = e.native(trade.amount);
        e.held(e.result(InvestmentResult::income), fee);
        e.cashLine(cash, -fee);
        memo = "Fee \u00B7 " + holding.name;
        break;
    }
    case TradeKind::opening: {
        const Decimal amount = e.native(trade.quantity * e.price());
        Decimal converted;
        if (amount > Decimal(0)) converted = e.reportingAmount(e.held(e.investment(), amount));
        const Decimal difference = trade.openingValue.value_or(converted) - converted;
        if (!difference.isZero()) e.value(e.investment(), difference, "Market value at the start");
        e.reporting(e.balancing(), -(converted + difference));
        memo = "Already held at the start: " + e.quantityText();
        break;
    }
    case TradeKind::split: break; // splits post nothing; recording never asks
    }

    if (trade.memo) {
        const std::string_view own = UnicodeText::trimmingBlanks(*trade.memo);
        if (!own.empty()) memo += " \u00B7 " + std::string(own);
    }
    JournalEntry entry;
    entry.id = identity.id;
    entry.number = identity.number;
    entry.date = trade.date;
    entry.memo = std::move(memo);
    entry.lines = std::move(e.lines);
    entry.status = EntryStatus::posted;
    entry.source = identity.source;
    // The rounding helper keeps its anchor fixed and tries the largest other line first: kept on
    // the receiving line, the difference lands on the income line, the largest of the three.
    if (income) entry = balancedForRounding(booksView(books), entry, entry.lines.front().id);
    return entry;
}

void replaceTradeEntry(Workspace& books, const InvestmentTrade& trade, std::size_t at, JournalEntry entry) {
    // Units already held on the day the books start may be entered once that day is closed.
    const bool opening = trade.kind == TradeKind::opening && books.closedThrough && trade.date <= *books.closedThrough;
    if (books.closedThrough && entry.date <= *books.closedThrough && !opening) {
        throw LedgerError::periodClosed(entry.date);
    }
    entry.validate(JournalIndex::accountIDs(books.accounts), books.reporting.minorUnits());
    JournalIndex::replace(books.entries, at, std::move(entry));
}

void recordTradeEntry(Workspace& books, const InvestmentTrade& trade, JournalEntry entry) {
    // Units already held on the day the books start may be entered once that day is closed.
    const std::optional<LocalDate> closed = books.closedThrough;
    const bool reopen = trade.kind == TradeKind::opening && closed && trade.date <= *closed;
    if (reopen) books.closedThrough = trade.date.addingDays(-1);
    try {
        record(books, std::move(entry));
    } catch (...) {
        books.closedThrough = closed;
        throw;
    }
    books.closedThrough = closed;
}

} // namespace kelvo
