/*
 * Turns rows read from a trade file into trades in the books, in two steps. planTradeImport only
 * reads: it takes the rows by date, finds each one's holding and gives it a status, so that a
 * caller can show what would happen. importTrades then takes such items, keeps the matched and new
 * ones, and records them in a copy of the books that replaces the original at the end. The two are
 * linked by the item's status, which carries either the id of an existing holding or the key under
 * which rows share a new one. The status is not worked out again on import, so a plan belongs to
 * the books it was made from.
 */
#include "core/tradefiles/TradeImport.h"

#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>

#include "core/base/UnicodeText.h"
#include "core/investments/HoldingReplay.h"
#include "core/investments/Holdings.h"
#include "core/investments/TradeRecording.h"
#include "core/ledger/JournalIndex.h"

namespace kelvo {
namespace {

/// The key of a new holding: the symbol, else the name, lower-cased; empty without either.
std::string newKey(const TradeRow& row) {
    if (row.symbol) return UnicodeText::lowercased(*row.symbol);
    if (row.name) return UnicodeText::lowercased(*row.name);
    // Rows with neither symbol nor name all share this empty key, and so one new holding.
    return {};
}

bool sameTrade(const InvestmentTrade& stored, const TradeRow& row) {
    if (stored.date != row.date || stored.kind != row.kind) return false;
    if (row.kind == TradeKind::buy || row.kind == TradeKind::sell) return stored.quantity == row.quantity;
    return stored.amount == row.amount;
}

} // namespace

// Fees make a buy dearer and a sale smaller: 10 at 5 with fees of 1 gives -51 when bought and 49
// when sold. Income of 20 with 3 withheld gives 17.
Decimal nativeCash(const TradeRow& row) {
    switch (row.kind) {
    case TradeKind::buy: return -(row.quantity * row.price + row.fees);
    case TradeKind::sell: return row.quantity * row.price - row.fees;
    case TradeKind::income: return row.amount - row.taxWithheld;
    case TradeKind::fee: return -row.amount;
    case TradeKind::opening:
    case TradeKind::split: break;
    }
    return Decimal(0);
}

TradeImportError TradeImportError::nothingToImport() {
    return TradeImportError(Case::nothingToImport, "Nothing is ticked to import.");
}

const Holding* matchHolding(const Workspace& books, const TradeRow& row) {
    // One pass over the holdings, comparing the text with either their symbols or their names. A
    // row without that text matches nothing, and a holding without a symbol is passed over when
    // symbols are compared.
    const auto first = [&](const std::optional<std::string>& text, bool bySymbol) -> const Holding* {
        if (!text) return nullptr;
        for (const Holding& holding : books.holdings) {
            if (holding.isArchived) continue;
            // The conditional makes a temporary optional; binding it to a const reference keeps it
            // alive to the end of the loop body.
            const std::optional<std::string>& own =
                bySymbol ? holding.symbol : std::optional<std::string>(holding.name);
            if (own && UnicodeText::equalIgnoringCase(*own, *text)) return &holding;
        }
        return nullptr;
    };
    // Each pass ends before the next begins, so a symbol match late in the list beats a name match
    // early in it.
    if (const Holding* found = first(row.symbol, true)) return found;
    if (const Holding* found = first(row.name, false)) return found;
    return first(row.symbol, false);
}

std::vector<TradeImportItem> planTradeImport(const Workspace& books, const std::vector<TradeRow>& rows,
                                             const TradeImportOptions&) {
    std::vector<TradeRow> ordered = rows;
    // Date order is what the running quantities below rest on: a sale may count only what earlier
    // rows bought, and each holding's replay is asked for dates that never go back.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const TradeRow& a, const TradeRow& b) { return a.date < b.date; });
    // Without a closed period the limit is 1 January 1900, so rows dated on or before that day are
    // still reported as closed.
    const LocalDate closedLimit = books.closedThrough.value_or(LocalDate(1900, 1, 1));
    const int scale = books.reporting.minorUnits();

    // The stored trades of each holding, for the duplicate test.
    std::unordered_map<Uuid, std::vector<const InvestmentTrade*>> tradesOf;
    for (const InvestmentTrade& trade : books.trades) tradesOf[trade.holdingID].push_back(&trade);
    std::map<std::string, Decimal> extra; // quantity bought less sold by the file's earlier rows, per key
    // What each holding holds on a row's date: its history replayed once, as the rows go by in
    // date order.
    const InvestmentIndex index(books);
    // The terms are kept beside the replay made from them. Elements of an unordered_map stay where
    // they are when it grows, so their addresses remain valid.
    std::unordered_map<Uuid, std::pair<ReplayTerms, std::unique_ptr<HeldQuantities>>> heldBy;
    const auto heldOn = [&](const Holding& holding, LocalDate date) {
        auto [found, added] = heldBy.try_emplace(holding.id);
        // The replay is built only when a holding is first asked for, which happens only for
        // sales.
        if (added) {
            found->second.first = ReplayTerms::of(books, holding);
            found->second.second = std::make_unique<HeldQuantities>(found->second.first, index.history(holding.id));
        }
        return found->second.second->through(date);
    };

    std::vector<TradeImportItem> plan;
    plan.reserve(ordered.size());
    for (const TradeRow& row : ordered) {
        TradeImportItem item;
        item.row = row;
        const Holding* holding = matchHolding(books, row);
        const CurrencyCode currency = holding ? holding->currency : row.currency.value_or(books.reporting);
        // An amount already in the reporting currency has rate 1; for another currency this
        // becomes empty when no rate is found.
        std::optional<Decimal> rate(Decimal(1));
        if (currency != books.reporting) rate = books.rates.rate(currency, row.date);
        item.cash = nativeCash(row);
        // The rate counts units of the currency per unit of the reporting currency, hence the
        // division: -51 at a rate of 1.5 gives -34. The test also keeps a zero rate from becoming
        // a divisor.
        if (rate && *rate > Decimal(0)) item.cash = (item.cash / *rate).rounded(scale, RoundingMode::plain);
        // The prefix keeps a new holding's symbol or name from being mistaken for the id of an
        // existing one.
        const std::string key = holding ? holding->id.toString() : "new:" + newKey(row);

        // Searches the stored trades only, not the file's other rows. A match is not used up, so
        // two equal rows can both be duplicates of one stored trade.
        const auto duplicate = [&]() -> const InvestmentTrade* {
            if (!holding) return nullptr;
            const auto found = tradesOf.find(holding->id);
            if (found == tradesOf.end()) return nullptr;
            for (const InvestmentTrade* trade : found->second) {
                if (sameTrade(*trade, row)) return trade;
            }
            return nullptr;
        };
        // Stored quantity on the row's date plus the net of the file's accepted earlier rows. With
        // 10 held, a sale of 6 leaves 4, so a following sale of 5 is refused with 4 as the
        // quantity held.
        const auto held = [&] {
            Decimal quantity = holding ? heldOn(*holding, row.date) : Decimal(0);
            if (const auto more = extra.find(key); more != extra.end()) quantity += more->second;
            return quantity;
        };
        // The first test that applies decides the status, so a row in the closed period is
        // reported as that even if it is also a duplicate.
        if (!(closedLimit < row.date)) {
            item.status = TradeImportItem::Problem(TradeImportItem::ClosedPeriod{row.date});
        } else if (row.currency && holding && *row.currency != holding->currency) {
            item.status = TradeImportItem::Problem(
                TradeImportItem::OtherCurrency{*row.currency, holding->name, holding->currency});
        } else if (!rate || !(*rate > Decimal(0))) {
            // A stored rate of zero or less is no rate: it would be a divisor.
            item.status = TradeImportItem::Problem(TradeImportItem::NoRate{currency, row.date});
        } else if (const InvestmentTrade* stored = duplicate()) {
            // Stays empty when the stored trade has no entry or its entry is not found.
            std::optional<std::string> number;
            if (stored->entryID) {
                if (const auto at = JournalIndex::firstPosition(books.entries, *stored->entryID)) {
                    number = books.entries[*at].number;
                }
            }
            item.status = TradeImportItem::Duplicate{number};
        } else if (const Decimal before = row.kind == TradeKind::sell ? held() : Decimal(0);
                   row.kind == TradeKind::sell && before < row.quantity) {
            item.status = TradeImportItem::Problem(TradeImportItem::SellsMoreThanHeld{before});
        } else {
            // Only rows that passed every test count here. Duplicates must stay out, since the
            // replay of the stored trades already includes them.
            if (row.kind == TradeKind::sell) extra[key] -= row.quantity;
            if (row.kind == TradeKind::buy) extra[key] += row.quantity;
            if (holding) {
                item.status = TradeImportItem::Matched{holding->id};
            } else {
                item.status = TradeImportItem::NewHolding{newKey(row)};
            }
        }
        plan.push_back(std::move(item));
    }
    return plan;
}

std::int64_t importTrades(Workspace& books, const std::vector<TradeImportItem>& items,
                          const TradeImportOptions& options, const EntrySource& source) {
    // Points into `items`, which must stay unchanged until the loop below is done.
    std::vector<const TradeImportItem*> chosen;
    for (const TradeImportItem& item : items) {
        if (item.isImportable()) chosen.push_back(&item);
    }
    if (chosen.empty()) throw TradeImportError::nothingToImport();
    // Items may arrive in any order. Sorting puts a buy ahead of a later sale that depends on it,
    // and the row number settles equal dates.
    std::stable_sort(chosen.begin(), chosen.end(), [](const TradeImportItem* a, const TradeImportItem* b) {
        return a->row.date != b->row.date ? a->row.date < b->row.date : a->row.row < b->row.row;
    });

    // All or nothing: the books take the copy only once every trade is recorded.
    Workspace copy = books;
    std::map<std::string, Uuid> made; // new holding key -> its id
    std::int64_t recorded = 0;
    for (const TradeImportItem* item : chosen) {
        const TradeRow& row = item->row;
        Uuid holdingID;
        if (const auto* matched = std::get_if<TradeImportItem::Matched>(&item->status)) {
            holdingID = matched->holdingID;
        } else {
            // std::get cannot throw here: isImportable let through only matched and new items, and
            // matched ones took the other branch.
            const std::string& key = std::get<TradeImportItem::NewHolding>(item->status).key;
            if (const auto found = made.find(key); found != made.end()) {
                holdingID = found->second;
            } else {
                Holding holding;
                holding.id = Uuid::random();
                holding.name = row.name ? *row.name : (row.symbol ? *row.symbol : "Holding");
                holding.type = options.newType;
                holding.symbol = row.symbol;
                holding.heldAt = options.heldAt;
                // The first row of a key settles the new holding's name, symbol and currency;
                // later rows with that key just join it.
                holding.currency = row.currency.value_or(copy.reporting);
                holding.accountID = Uuid::random(); // names no account: saving books it to its type's
                save(copy, holding);
                made.emplace(key, holding.id);
                holdingID = holding.id;
            }
        }
        // Looked up in the copy, where holdings made in this loop exist too. The qualifier is
        // needed because the variable being declared hides the function of the same name.
        const Holding* holding = kelvo::holding(copy, holdingID);
        const CurrencyCode currency = holding ? holding->currency : copy.reporting;
        Decimal rate(1);
        if (currency != copy.reporting) {
            const std::optional<Decimal> stored = copy.rates.rate(currency, row.date);
            if (stored && *stored > Decimal(0)) rate = *stored;
        }
        InvestmentTrade trade;
        trade.id = Uuid::random();
        trade.holdingID = holdingID;
        trade.kind = row.kind;
        trade.date = row.date;
        if (row.kind == TradeKind::buy || row.kind == TradeKind::sell) {
            trade.quantity = row.quantity;
            trade.price = row.price;
            trade.fees = row.fees;
        } else if (row.kind == TradeKind::income || row.kind == TradeKind::fee) {
            trade.amount = row.amount;
            if (row.kind == TradeKind::income) trade.taxWithheld = row.taxWithheld;
        }
        trade.incomeKind = row.incomeKind;
        trade.cashAccountID = options.cashAccountID;
        trade.rate = rate;
        (void)record(copy, trade, source);
        ++recorded;
    }
    // Pointers into the old books, such as those from matchHolding, must not be used after this.
    books = std::move(copy);
    return recorded;
}

} // namespace kelvo
