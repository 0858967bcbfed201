#include "core/investments/TradeRecording.h"

#include <algorithm>
#include <limits>
#include <unordered_set>
#include <utility>

#include "core/books/InvestmentError.h"
#include "core/books/TradeIndex.h"
#include "core/investments/BooksRollback.h"
#include "core/investments/HoldingReplay.h"
#include "core/investments/Holdings.h"
#include "core/investments/TradePosting.h"
#include "core/ledger/JournalIndex.h"

namespace kelvo {
namespace {

std::optional<std::size_t> tradePosition(const Workspace& books, const Uuid& tradeID) {
    return TradeIndex::position(books.trades, tradeID);
}

bool isAccount(const Workspace& books, const std::optional<Uuid>& id) {
    return id && std::any_of(books.accounts.begin(), books.accounts.end(),
                             [&](const Account& account) { return account.id == *id; });
}

/// The checks of recording by kind, on the adjusted trade.
void checkTrade(const Workspace& books, InvestmentTrade& trade) {
    const Decimal zero(0);
    const auto needCash = [&] {
        if (!isAccount(books, trade.cashAccountID)) throw InvestmentError::noCashAccount();
    };
    const auto needAmount = [&] {
        if (!(trade.amount > zero) || trade.taxWithheld < zero || !(trade.taxWithheld < trade.amount)) {
            throw InvestmentError::noAmount();
        }
    };
    switch (trade.kind) {
    case TradeKind::buy:
    case TradeKind::sell:
        if (!(trade.quantity > zero) || !(trade.price > zero)) throw InvestmentError::noQuantity();
        needCash();
        break;
    case TradeKind::income:
        needAmount();
        if (trade.reinvested) {
            if (trade.quantity < zero) throw InvestmentError::noQuantity();
        } else {
            needCash();
        }
        break;
    case TradeKind::fee:
        needAmount();
        needCash();
        break;
    case TradeKind::opening:
        if (!(trade.quantity > zero) || trade.price < zero) throw InvestmentError::noQuantity();
        trade.cashAccountID.reset();
        break;
    case TradeKind::split:
        if (!trade.splitRatio || !(*trade.splitRatio > zero) || *trade.splitRatio == Decimal(1)) {
            throw InvestmentError::noSplitRatio();
        }
        trade.cashAccountID.reset();
        break;
    }
}

void removeEntry(Workspace& books, BooksRollback& rollback, const std::optional<Uuid>& entryID) {
    if (!entryID) return;
    const auto at = JournalIndex::firstPosition(books.entries, *entryID);
    if (!at) return;
    rollback.keepJournal();
    JournalIndex::removeAll(books.entries, *at);
}

/// Books `entry`, the entry of `trade`: in place of the stored entry with its id when the
/// journal holds one (found through its index; the entry keeps its place, so the index stays
/// valid and no walk of the journal follows), else last.
void bookTradeEntry(Workspace& books, BooksRollback& rollback, const InvestmentTrade& trade, JournalEntry entry) {
    if (const auto at = JournalIndex::firstPosition(books.entries, entry.id)) {
        rollback.keepJournal();
        replaceTradeEntry(books, trade, *at, std::move(entry));
    } else {
        recordTradeEntry(books, trade, std::move(entry));
    }
}

/// A place in a holding's replay order: a date, and a position in the books' trade list among
/// that date's trades. A trade's change moves the cost of the sales after its place only: a
/// sale before it, same-day sales stored earlier included, replays as it did.
struct ReplayPlace {
    LocalDate date;
    std::ptrdiff_t stored = 0;

    /// The place of the trade stored at `at` on `date`.
    static ReplayPlace of(LocalDate date, std::size_t at) { return {date, static_cast<std::ptrdiff_t>(at)}; }
    /// The place after every trade of `date`.
    static ReplayPlace endOf(LocalDate date) { return {date, std::numeric_limits<std::ptrdiff_t>::max()}; }
    /// The earlier of two places.
    [[nodiscard]] ReplayPlace earlier(const ReplayPlace& other) const {
        if (date != other.date) return date < other.date ? *this : other;
        return stored < other.stored ? *this : other;
    }
};

/// Books again, in replay order, every sale of the holding `holdingID` after `place` except
/// `except`, each keeping its entry's id, number and source. Replays the holding once, each
/// sale taking its cost in turn. An unknown holding does nothing. The first failure (a sale of
/// more than is then held) is thrown, `rollback` putting the books back.
void repostLaterSales(Workspace& books, BooksRollback& rollback, const Uuid& holdingID, const ReplayPlace& place,
                      const std::optional<Uuid>& except) {
    const Holding* found = holding(books, holdingID);
    if (found == nullptr) return;
    const Holding owner = *found;
    const HoldingHistory history = holdingHistory(books, holdingID);
    // The sales to book again, known before any is: booking one replaces its stored trade.
    std::unordered_set<Uuid> reposted;
    for (const auto& t : history.trades) {
        if (t->kind != TradeKind::sell || t->date < place.date || (except && t->id == *except)) continue;
        if (t->date == place.date) {
            const auto at = tradePosition(books, t->id);
            if (!at || !(static_cast<std::ptrdiff_t>(*at) > place.stored)) continue;
        }
        reposted.insert(t->id);
    }
    if (reposted.empty()) return;
    // Each entry is booked again in its place under its id, number and source; a sale whose
    // entry is gone, or whose entry an earlier sale of the run took, gets a new one.
    std::unordered_set<Uuid> taken;
    const LocalDate last = history.trades.back()->date;
    (void)replay(ReplayTerms::of(books, owner), history, last, std::nullopt, std::nullopt,
                 [&](const InvestmentTrade& sale, const Decimal& heldBefore, const RemovedCost& removed) {
                     if (!reposted.contains(sale.id)) return;
                     std::optional<EntryIdentity> identity;
                     if (sale.entryID && taken.insert(*sale.entryID).second) {
                         if (const auto at = JournalIndex::firstPosition(books.entries, *sale.entryID)) {
                             const JournalEntry& stored = books.entries[*at];
                             identity = EntryIdentity{stored.id, stored.number, stored.source};
                         }
                     }
                     if (!identity) identity = newEntryIdentity(books, sale.date, std::nullopt);
                     JournalEntry entry = tradeEntry(books, sale, owner, *identity, SaleCost{heldBefore, removed});
                     if (sale.entryID != entry.id) {
                         if (const auto at = tradePosition(books, sale.id)) {
                             InvestmentTrade named = books.trades[*at];
                             named.entryID = entry.id;
                             rollback.keepTrade(*at);
                             TradeIndex::replace(books.trades, *at, std::move(named));
                         }
                     }
                     bookTradeEntry(books, rollback, sale, std::move(entry));
                 });
}

} // namespace

bool inClosedPeriod(const Workspace& books, const InvestmentTrade& trade) {
    if (!books.closedThrough || *books.closedThrough < trade.date) return false;
    const bool openingDay = trade.kind == TradeKind::opening && books.profile.openingDate &&
                            *books.profile.openingDate == trade.date && *books.closedThrough == trade.date;
    return !openingDay;
}

void checkOpen(const Workspace& books, const InvestmentTrade& trade) {
    if (inClosedPeriod(books, trade)) throw InvestmentError::closedPeriod(trade.date);
}

std::optional<JournalEntry> record(Workspace& books, InvestmentTrade trade, const EntrySource& source) {
    const Holding* found = holding(books, trade.holdingID);
    if (found == nullptr) throw InvestmentError::unknownHolding();
    const Holding owner = *found;
    checkOpen(books, trade);
    // A trade in another currency moves money at its rate, a divisor: without one above zero it
    // would be booked one for one. A split moves no money.
    if (owner.currency != books.reporting && trade.kind != TradeKind::split && !(trade.rate > Decimal(0)))
        throw InvestmentError::noRate();
    if (!(trade.rate > Decimal(0)) || owner.currency == books.reporting) trade.rate = Decimal(1);
    if (trade.kind == TradeKind::sell && !trade.costMethod) trade.costMethod = books.investmentSettings.costMethod;
    // A value at the start is booked in the reporting currency: kept to its minor units, so the
    // entry and every replay carry the same figure.
    if (trade.openingValue) {
        trade.openingValue = trade.openingValue->rounded(books.reporting.minorUnits(), RoundingMode::plain);
    }
    checkTrade(books, trade);

    const std::optional<std::size_t> at = tradePosition(books, trade.id);
    std::optional<InvestmentTrade> before;
    // Replacing a trade changes its entry too, so the stored trade must be open as well.
    if (at) before = books.trades[*at];
    if (before) checkOpen(books, *before);

    BooksRollback rollback(books);
    // The entry keeps the identity of the stored trade's entry while the books hold it.
    std::optional<EntryIdentity> identity;
    if (before && before->entryID) {
        if (const auto stored = JournalIndex::firstPosition(books.entries, *before->entryID)) {
            const JournalEntry& entry = books.entries[*stored];
            identity = EntryIdentity{entry.id, entry.number, entry.source};
        }
    }
    // A split posts nothing: the entry of the trade it replaces goes, as deleting it would.
    // Any other kind books its entry in the place of the stored one.
    if (before && trade.kind == TradeKind::split) removeEntry(books, rollback, before->entryID);
    if (trade.kind == TradeKind::split) {
        identity.reset();
        trade.entryID.reset();
    } else {
        if (!identity) identity = newEntryIdentity(books, trade.date, source);
        trade.entryID = identity->id;
    }
    if (at) {
        rollback.keepTrade(*at);
        TradeIndex::replace(books.trades, *at, trade);
    } else {
        TradeIndex::append(books.trades, trade);
    }
    std::optional<JournalEntry> entry;
    if (identity) {
        entry = tradeEntry(books, trade, owner, *identity, std::nullopt);
        bookTradeEntry(books, rollback, trade, *entry);
    }
    // The sales after the trade's place, or after its old place when that came first.
    const std::size_t stored = at ? *at : books.trades.size() - 1;
    ReplayPlace from = ReplayPlace::of(trade.date, stored);
    if (before && before->holdingID == trade.holdingID) from = from.earlier(ReplayPlace::of(before->date, stored));
    repostLaterSales(books, rollback, trade.holdingID, from, trade.id);
    if (before && before->holdingID != trade.holdingID) {
        repostLaterSales(books, rollback, before->holdingID, ReplayPlace::of(before->date, stored), trade.id);
    }
    rollback.commit();
    return entry;
}

void deleteTrade(Workspace& books, const Uuid& tradeID) {
    const auto at = tradePosition(books, tradeID);
    if (!at) return;
    const InvestmentTrade trade = books.trades[*at];
    checkOpen(books, trade);
    BooksRollback rollback(books);
    rollback.keepTrades();
    books.trades.eraseIf([&](const InvestmentTrade& t) { return t.id == tradeID; });
    removeEntry(books, rollback, trade.entryID);
    // The trades stored after it moved up one place.
    repostLaterSales(books, rollback, trade.holdingID, {trade.date, static_cast<std::ptrdiff_t>(*at) - 1}, tradeID);
    rollback.commit();
}

void repostSalesAfter(Workspace& books, const Uuid& holdingID, LocalDate day) {
    BooksRollback rollback(books);
    repostLaterSales(books, rollback, holdingID, ReplayPlace::endOf(day), std::nullopt);
    rollback.commit();
}

std::optional<SalePreview> previewSale(const Workspace& books, const InvestmentTrade& sale) {
    const Holding* found = holding(books, sale.holdingID);
    if (found == nullptr) return std::nullopt;
    const std::optional<Uuid> stop = tradePosition(books, sale.id) ? std::optional<Uuid>(sale.id) : std::nullopt;
    HoldingLedger ledger = replay(books, *found, sale.date, stop);
    const int scale = books.reporting.minorUnits();
    SalePreview preview;
    preview.held = ledger.quantity;
    const Decimal taken = sale.quantity < preview.held ? sale.quantity : preview.held;
    preview.cost = ledger.remove(taken, sale.costMethod.value_or(books.investmentSettings.costMethod), scale).cost;
    const Decimal rate = found->currency == books.reporting || !(sale.rate > Decimal(0)) ? Decimal(1) : sale.rate;
    const Decimal native = sale.quantity * unitPrice(sale, properties(found->type).pricedInPercent) - sale.fees;
    preview.proceeds = (native / rate).rounded(scale, RoundingMode::plain);
    preview.gain = preview.proceeds - preview.cost;
    return preview;
}

} // namespace kelvo
