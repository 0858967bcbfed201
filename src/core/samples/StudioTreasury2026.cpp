/*
 * Gives the studio its 2026 treasury: share, bond and deposit holdings, their trades, prices for
 * the shares and the bond, a revaluation, and a bank payout imported twice with the copy voided.
 * The holding methods return an id when the books took the holding; the purchase, placement and
 * dividend methods take that id and do nothing without it, so a refused holding does not lead to
 * trades that point nowhere. Trades are built by mercuryTrade2026 and booked through trade().
 */
#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "core/books/EntryEditing.h"
#include "core/import/CSVTable.h"
#include "core/import/StatementColumns.h"
#include "core/import/StatementPosting.h"
#include "core/investments/Holdings.h"
#include "core/investments/Revaluation.h"
#include "core/records/InvestmentTrade.h"
#include "core/samples/StudioBuilder.h"

namespace kelvo {

namespace {

/// A treasury holding of 2026 in dollars, booked to the investment account of its type.
Holding treasuryHolding2026(std::string name, InvestmentType type, std::optional<std::string> symbol,
                            std::string heldAt) {
    return sampleHolding(std::move(name), type, std::move(symbol), std::nullopt, std::move(heldAt), CurrencyCode::usd(),
                         "Company treasury");
}

/// Prices of one holding: the day and the price as text.
using Prices2026 = std::span<const std::pair<LocalDate, std::string_view>>;

/// Stores `holding`; its id when the books took it.
std::optional<Uuid> saveHolding2026(StudioBuilder& builder, Holding holding) {
    const Uuid id = holding.id;
    if (!builder.attempt("save holding " + holding.name, [&](Workspace& books) { save(books, std::move(holding)); })) {
        return std::nullopt;
    }
    return id;
}

/// Sets each of `prices` on the holding `id`.
void setPrices2026(StudioBuilder& builder, const Uuid& id, Prices2026 prices) {
    for (const auto& [date, price] : prices) {
        // Each price is its own attempt, named by its date. The init-captures give the two
        // structured bindings names of their own, as lambdas could not capture such bindings
        // directly before C++20.
        builder.attempt("price " + date.toString(), [&, &day = date, &text = price](Workspace& books) {
            setPrice(books, sampleDecimal(text), id, day);
        });
    }
}

/// A trade of `holding` paid from or into Mercury at rate 1.
InvestmentTrade mercuryTrade2026(const StudioBuilder& builder, const Uuid& holding, TradeKind kind, LocalDate date,
                                 std::string_view quantity, std::string_view price) {
    // Fees, amount, income kind and withheld tax are left alone here; callers set the ones their
    // trade needs.
    InvestmentTrade trade;
    trade.id = Uuid::random();
    trade.holdingID = holding;
    trade.kind = kind;
    trade.date = date;
    trade.quantity = sampleDecimal(quantity);
    trade.price = sampleDecimal(price);
    trade.cashAccountID = builder.a.mercury.id;
    return trade;
}

} // namespace

std::optional<Uuid> StudioBuilder::appleHolding2026() {
    // Month-end prices on the calendar dates the broker quoted, a Saturday included.
    const std::array<std::pair<LocalDate, std::string_view>, 11> prices{{
        {LocalDate(2026, 2, 28), "241.80"},
        {LocalDate(2026, 3, 31), "222.15"},
        {LocalDate(2026, 4, 30), "212.50"},
        {LocalDate(2026, 5, 29), "201.70"},
        {LocalDate(2026, 6, 30), "205.20"},
        {LocalDate(2026, 7, 31), "214.05"},
        {LocalDate(2026, 8, 31), "232.10"},
        {LocalDate(2026, 9, 30), "254.60"},
        {LocalDate(2026, 10, 30), "268.80"},
        {LocalDate(2026, 11, 30), "276.40"},
        {LocalDate(2026, 12, 31), "281.40"},
    }};
    // The holding comes first since prices are set by its id; a refused holding gets none.
    const auto apple =
        saveHolding2026(*this, treasuryHolding2026("Apple", InvestmentType::stocks, "AAPL", "Interactive Brokers"));
    if (apple) setPrices2026(*this, *apple, prices);
    return apple;
}

std::optional<Uuid> StudioBuilder::bondHolding2026() {
    Holding bond =
        treasuryHolding2026("US Treasury 4.25% 2029", InvestmentType::bonds, std::nullopt, "Interactive Brokers");
    // In percent, 4.25 for 4.25%, unlike the withholding rate in payroll(), which is multiplied as
    // a fraction.
    bond.rate = sampleDecimal("4.25");
    bond.maturity = LocalDate(2029, 4, 30);
    // Two payments a year, which on a face value of 10,000 is 212.50 each.
    bond.paymentEveryMonths = 6;
    return saveHolding2026(*this, std::move(bond));
}

std::optional<Uuid> StudioBuilder::depositHolding2026() {
    Holding deposit =
        treasuryHolding2026("12-month deposit · 4.6%", InvestmentType::deposits, std::nullopt, "Mercury Treasury");
    // Also in percent. The deposit gets no price list: it is placed as 15,000 units at price 1, so
    // its quantity is the principal.
    deposit.rate = sampleDecimal("4.6");
    deposit.maturity = LocalDate(2027, 7, 27);
    return saveHolding2026(*this, std::move(deposit));
}

void StudioBuilder::applePurchase2026(const std::optional<Uuid>& apple, LocalDate date) {
    if (!apple) {
        return;
    }
    // 40 shares at 222.80 come to 8,912, or 8,913 with the fee set below.
    auto purchase = mercuryTrade2026(*this, *apple, TradeKind::buy, date, "40", "222.80");
    purchase.fees = Decimal(1);
    trade(std::move(purchase));
}

void StudioBuilder::bondPurchase2026(const std::optional<Uuid>& bond, LocalDate date) {
    if (!bond) {
        return;
    }
    // The quantity is face value, so 10,000 at 99.20 per 100 comes to 9,920.
    trade(mercuryTrade2026(*this, *bond, TradeKind::buy, date, "10000", "99.20"));
    // Quoted per 100 of face value.
    const std::array<std::pair<LocalDate, std::string_view>, 4> prices{{
        {day(2026, 4, 30), "99.35"},
        {day(2026, 6, 30), "99.80"},
        {day(2026, 9, 30), "100.15"},
        {day(2026, 11, 30), "100.40"},
    }};
    setPrices2026(*this, *bond, prices);
}

void StudioBuilder::depositPlacement2026(const std::optional<Uuid>& deposit, LocalDate date) {
    if (deposit) trade(mercuryTrade2026(*this, *deposit, TradeKind::buy, date, "15000", "1"));
}

void StudioBuilder::appleDividend2026(const std::optional<Uuid>& apple, LocalDate date) {
    if (!apple) {
        return;
    }
    // An income trade moves no units, so quantity and price are 0 and the money is in amount.
    // 10.40 equals 0.26 on each of the 40 shares bought above, and the 1.56 withheld is 15% of it.
    auto dividend = mercuryTrade2026(*this, *apple, TradeKind::income, date, "0", "0");
    dividend.amount = sampleDecimal("10.40");
    dividend.incomeKind = InvestmentIncomeKind::dividend;
    dividend.taxWithheld = sampleDecimal("1.56");
    trade(std::move(dividend));
}

// Works on the books as they stand, so trades and prices up to date belong in before this call.
void StudioBuilder::revalueTreasury2026(LocalDate date) {
    attempt("revalue holdings " + date.toString(),
            [&](Workspace& books) { (void)revalueHoldings(books, date, EntrySource::manual()); });
}

namespace {

// Names the first import and is used again to recognise its entry by source, so both places must
// share this one constant.
constexpr std::string_view septemberFile = "mercury-2026-09.csv";

/// The September payout as Mercury's statement lists it, booked to Templates & UI Kits.
std::array<ImportChoice, 1> septemberPayout(const StudioBuilder& builder, LocalDate date) {
    return {{{BankLine{1, date, "STRIPE PAYOUT ST-8K2P", Decimal(7'710), std::nullopt}, builder.a.templates.id,
              std::nullopt}}};
}

} // namespace

void StudioBuilder::importSeptemberPayout(LocalDate date) {
    // This text serves just to work out the column mapping. The line that gets posted comes from
    // septemberPayout with the caller's date, so a change of date or amount has to be made in
    // both.
    const std::string_view statement = "Date,Description,Amount,Balance\n2026-09-04,STRIPE PAYOUT ST-8K2P,7710.00,\n";
    const StatementMapping mapping = detect(CSVTable::parse(statement), false);
    const std::array<ImportRule, 3> rules{{
        {Uuid::random(), "STRIPE PAYOUT", a.templates.id, std::nullopt, 1},
        {Uuid::random(), "AWS", a.hosting.id, aws.id, 4},
        {Uuid::random(), "FIGMA", a.software.id, figma.id, 1},
    }};
    const std::string file(septemberFile);
    attempt("import " + file, [&](Workspace& books) {
        (void)importStatement(books, septemberPayout(*this, date), a.mercury.id, file, rules, mapping,
                              EntryStatus::posted);
    });
    importSeptemberPayoutAgain(date);
}

void StudioBuilder::importSeptemberPayoutAgain(LocalDate date) {
    // Only a true duplicate is voided: when the first import is not in the books, the copy
    // holds the only posted record of the payout and stays.
    const EntrySource first = EntrySource::imported(std::string(septemberFile));
    // Checked before the second import, and for posted entries: a first import that was voided
    // does not count as a record of the payout.
    const bool firstIsIn = std::any_of(w.entries.begin(), w.entries.end(), [&](const JournalEntry& entry) {
        return entry.status == EntryStatus::posted && entry.source == first;
    });
    const std::string copy = "Mercury statement September (1).csv";
    // Kept outside the attempt because the voiding below needs the new entry's id. It stays empty
    // when the import throws, and the method then ends before front() is used.
    std::vector<JournalEntry> again;
    attempt("import " + copy, [&](Workspace& books) {
        again = importStatement(books, septemberPayout(*this, date), a.mercury.id, copy, {}, std::nullopt,
                                EntryStatus::posted);
    });
    if (!firstIsIn || again.empty()) {
        return;
    }
    // A separate attempt, made once the copy is in the books. A single line was imported, so
    // front() is that copy.
    attempt("void duplicate import", [&](Workspace& books) {
        voidEntry(books, again.front().id,
                  "Imported twice: the same payout is already in from " + std::string(septemberFile) + ".");
    });
}

} // namespace kelvo
