#include "core/investments/TradeRecording.h"

#include <algorithm>
#include <unordered_map>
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
    rollback.keepJournal();
    books.entries.eraseIf([&](const JournalEntry& entry) { return entry.id == *entryID; });
}

/// Books again, in replay order, every sale of the holding `holdingID` dated on or after
/// `after` except `except`, each keeping its entry's id, number and source. Replays the holding
/// once, each sale taking its cost in turn. An unknown holding does nothing. The first failure
/// (a sale of more than is then held) is thrown, `rollback` putting the books back.
void repostLaterSales(Workspace& books, BooksRollback& rollback, const Uuid& holdingID, LocalDate after,
                      const std::optional<Uuid>& except) {
    const Holding* found = holding(books, holdingID);
    if (found == nullptr) return;
    const Holding owner = *found;
    const HoldingHistory history = holdingHistory(books, holdingID);
    const auto reposted = [&](const InvestmentTrade& t) {
        return t.kind == TradeKind::sell && !(t.date < after) && !(except && t.id == *except);
    };
    if (std::none_of(history.trades.begin(), history.trades.end(), [&](const auto& t) { return reposted(*t); })) {
        return;
    }
    // Their entries leave the journal in one pass; each comes back last, in replay order, under
    // its id, number and source, as if taken out and booked again one after another.
    std::unordered_map<Uuid, std::optional<EntryIdentity>> kept;
    for (const auto& t : history.trades) {
        if (reposted(*t) && t->entryID) kept.try_emplace(*t->entryID);
    }
    if (!kept.empty()) {
        rollback.keepJournal();
        books.entries.eraseIf([&](const JournalEntry& entry) {
            const auto named = kept.find(entry.id);
            if (named == kept.end()) return false;
            if (!named->second) named->second = EntryIdentity{entry.id, entry.number, entry.source};
            return true;
        });
    }
    const LocalDate last = history.trades.back()->date;
    (void)replay(ReplayTerms::of(books, owner), history, last, std::nullopt, std::nullopt,
                 [&](const InvestmentTrade& sale, const Decimal& heldBefore, const RemovedCost& taken) {
                     if (!reposted(sale)) return;
                     std::optional<EntryIdentity> identity;
                     if (sale.entryID) {
                         // A second sale naming the same entry finds it gone, as a re-post would.
                         auto& slot = kept[*sale.entryID];
                         identity = std::exchange(slot, std::nullopt);
                     }
                     if (!identity) identity = newEntryIdentity(books, sale.date, std::nullopt);
                     const JournalEntry entry = tradeEntry(books, sale, owner, *identity, SaleCost{heldBefore, taken});
                     if (sale.entryID != entry.id) {
                         if (const auto at = tradePosition(books, sale.id)) {
                             InvestmentTrade named = books.trades[*at];
                             named.entryID = entry.id;
                             rollback.keepTrade(*at);
                             TradeIndex::replace(books.trades, *at, std::move(named));
                         }
                     }
                     recordTradeEntry(books, sale, entry);
                 });
}

} // namespace

void checkOpen(const Workspace& books, const InvestmentTrade& trade) {
    if (!books.closedThrough || *books.closedThrough < trade.date) return;
    const bool openingDay = trade.kind == TradeKind::opening && books.profile.openingDate &&
                            *books.profile.openingDate == trade.date && *books.closedThrough == trade.date;
    if (!openingDay) throw InvestmentError::closedPeriod(trade.date);
}

std::optional<JournalEntry> record(Workspace& books, InvestmentTrade trade, const EntrySource& source) {
    const Holding* found = holding(books, trade.holdingID);
    if (found == nullptr) throw InvestmentError::unknownHolding();
    const Holding owner = *found;
    checkOpen(books, trade);
    if (!(trade.rate > Decimal(0)) || owner.currency == books.reporting) trade.rate = Decimal(1);
    if (trade.kind == TradeKind::sell && !trade.costMethod) trade.costMethod = books.investmentSettings.costMethod;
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
    if (before && (identity || trade.kind == TradeKind::split)) removeEntry(books, rollback, before->entryID);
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
        recordTradeEntry(books, trade, *entry);
    }
    LocalDate from = trade.date;
    if (before && before->holdingID == trade.holdingID && before->date < from) from = before->date;
    repostLaterSales(books, rollback, trade.holdingID, from, trade.id);
    if (before && before->holdingID != trade.holdingID) {
        repostLaterSales(books, rollback, before->holdingID, before->date, trade.id);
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
    repostLaterSales(books, rollback, trade.holdingID, trade.date, tradeID);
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
