/*
 * Works out how far each holding's booked value lies from its target on a day, and books the
 * differences as one posted entry. `revaluationChanges` only calculates; `revalueHoldings` takes
 * its result and does all its writing on a copy of the books, which replaces the original as the
 * last step, so an exception on the way leaves the caller's books as they were. The entry's id is
 * also stored in the revaluation record, and `investmentRecord` follows that link back from an
 * entry.
 */
#include "core/investments/Revaluation.h"

#include "core/books/EntryEditing.h"
#include "core/books/InvestmentError.h"
#include "core/books/WorkspaceEditing.h"
#include "core/investments/HoldingPositions.h"
#include "core/investments/InvestmentAccounts.h"
#include "core/investments/TradeRecording.h"
#include "core/records/InvestmentRevaluation.h"

namespace kelvo {

std::map<Uuid, Decimal> revaluationChanges(const Workspace& books, LocalDate asOf) {
    std::map<Uuid, Decimal> changes;
    const InvestmentIndex index(books);
    const int scale = books.reporting.minorUnits();
    for (const Holding& holding : books.holdings) {
        const HoldingPosition p = position(books, holding, index.history(holding.id), asOf, std::nullopt);
        // A holding that is sold out but still carries a revaluation goes on, so that the
        // remainder can be taken back.
        if (!p.isOpen() && p.revaluation.isZero()) continue;
        Decimal target;
        if (p.valuation == InvestmentValuation::cost || holding.type == InvestmentType::deposits) {
            target = p.cost;
            if (holding.currency != books.reporting) {
                const std::optional<Decimal> rate = books.rates.rate(holding.currency, asOf);
                // A native cost of 1,100 at a rate of 1.1 gives a target of 1,000; with 1,050
                // booked, the change is -50. Without a usable rate the target stays the cost in
                // the reporting currency.
                if (rate && *rate > Decimal(0)) target = (p.costNative / *rate).rounded(scale, RoundingMode::plain);
            }
        } else {
            // Without a price, or one the books cannot convert, there is nothing to move to.
            if (!p.price || p.lacksRate) continue;
            target = p.value;
        }
        const Decimal change = target - p.booked();
        if (!change.isZero()) changes.emplace(holding.id, change);
    }
    return changes;
}

std::optional<JournalEntry> revalueHoldings(Workspace& books, LocalDate asOf, const EntrySource& source) {
    // The last closed day itself counts as closed, and the test comes before any work is done.
    if (books.closedThrough && asOf <= *books.closedThrough) throw InvestmentError::closedPeriod(asOf);
    const std::map<Uuid, Decimal> changes = revaluationChanges(books, asOf);
    // Returning before the copy also means that no result account is created when there is nothing
    // to book.
    if (changes.empty()) return std::nullopt;

    Workspace copy = books;
    // This may add an account to the chart and store its id in the settings, so it has to run on
    // the copy.
    const Account unrealized = resultAccount(copy, InvestmentResult::unrealized);
    JournalEntry entry;
    entry.id = Uuid::random();
    Decimal total;
    // Walking the holdings and not the map puts the lines in the books' order; the map is ordered
    // by id.
    for (const Holding& holding : copy.holdings) {
        const auto change = changes.find(holding.id);
        if (change == changes.end()) continue;
        JournalLine line;
        line.id = Uuid::random();
        line.accountID = holding.accountID;
        line.currency = holding.currency;
        line.rate = Decimal(1);
        line.memo = "Revaluation \u00B7 " + (holding.symbol ? *holding.symbol : holding.name);
        // The signed change goes in as a value adjustment and the line gets no debit or credit, so
        // no amount of the holding's own currency is booked.
        line.valueAdjustment = change->second;
        entry.lines.push_back(std::move(line));
        total += change->second;
    }
    // Changes of +120 and -50 leave 70 to credit, and the reverse signs leave 70 to debit. When
    // gains and losses cancel out, the holding lines already balance and no result line is added.
    if (!total.isZero()) {
        JournalLine line;
        line.id = Uuid::random();
        line.accountID = unrealized.id;
        line.currency = copy.reporting;
        line.rate = Decimal(1);
        if (total > Decimal(0)) {
            line.credit = total;
        } else {
            line.debit = -total;
        }
        entry.lines.push_back(std::move(line));
    }
    entry.number = nextEntryNumber(copy, asOf);
    entry.date = asOf;
    entry.memo = "Investments revalued at " + asOf.toString() + " prices";
    entry.status = EntryStatus::posted;
    entry.source = source;
    // The record has to be in the copy before the later sales are booked again, since their share
    // is taken from it.
    copy.revaluations.append(InvestmentRevaluation{Uuid::random(), asOf, changes, entry.id});
    record(copy, entry);
    // Sales after the day take out a share of the revaluation: booked before it, they are
    // booked again (a revaluation on a sale's own day comes after that sale).
    for (const auto& [holdingID, change] : changes) repostSalesAfter(copy, holdingID, asOf);
    books = std::move(copy);
    return entry;
}

std::pair<std::optional<InvestmentTrade>, std::optional<InvestmentRevaluation>> investmentRecord(const Workspace& books,
                                                                                                 const Uuid& entryID) {
    for (const InvestmentTrade& trade : books.trades) {
        // An empty `entryID` equals no id, so trades without an entry are never matched.
        if (trade.entryID == entryID) return {trade, std::nullopt};
    }
    for (const InvestmentRevaluation& revaluation : books.revaluations) {
        if (revaluation.entryID == entryID) return {std::nullopt, revaluation};
    }
    return {};
}

} // namespace kelvo
