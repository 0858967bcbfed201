/*
 * Opens the books with one balanced entry dated 31 December 2024, then builds the treasury's
 * investments: holdings, purchases, month-end prices and a revaluation. The order matters, since
 * trades and prices refer to holdings by id and so need them saved first, and the revaluation
 * follows the prices. Purchases are paid from mandiri and wise, which the opening entry debits.
 * Trades and the revaluation run through attempt, while prices are set directly on w under their
 * own catch.
 */
#include <array>

#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceEditing.h"
#include "core/investments/Holdings.h"
#include "core/investments/Revaluation.h"
#include "core/investments/TradeRecording.h"
#include "core/samples/SampleData.h"
#include "core/samples/StressBuilder.h"

namespace kelvo {

void StressBuilder::opening() {
    const StressStage stage(*this, "opening");
    const LocalDate date(2024, 12, 31);
    const auto idrCode = CurrencyCode::idr();
    const Decimal one(1);
    auto entry = sampleEntry(nextEntryNumber(w, date), date, "Opening balances", {});
    // Foreign rates are units of the foreign currency per rupiah, so the usual quote is turned
    // over: 16,100 rupiah per dollar becomes 1 / 16100, and 155 yen per dollar becomes 155 /
    // 16100. At that rate 2,500,000 USD stands for 40,250,000,000 rupiah.
    entry.lines = {
        JournalLine::makeDebit(mandiri, Decimal(840'000'000'000LL), idrCode, one),
        JournalLine::makeDebit(wise, Decimal(120'000'000'000LL), idrCode, one),
        JournalLine::makeDebit(wise, Decimal(2'500'000), CurrencyCode::usd(), Decimal(1) / Decimal(16100)),
        JournalLine::makeDebit(wise, Decimal(150'000'000), CurrencyCode("JPY"), Decimal(155) / Decimal(16100)),
        JournalLine::makeDebit(equipment, Decimal(14'400'000'000LL), idrCode, one),
        JournalLine::makeCredit(accumDepreciation, Decimal(2'400'000'000LL), idrCode, one),
        JournalLine::makeCredit(card, Decimal(640'000'000), idrCode, one),
        JournalLine::makeCredit(salesTax, Decimal(1'180'000'000), idrCode, one),
        JournalLine::makeCredit(withholding, Decimal(1'350'000'000), idrCode, one),
        JournalLine::makeCredit(commonStock, Decimal(1'000'000'000'000LL), idrCode, one),
    };
    // Retained earnings takes whatever is left, so editing a line above needs no matching edit
    // here. The debits come to about 1,030.23 billion rupiah and the credits to 1,005.57 billion,
    // which leaves about 24.66 billion. The difference has to be taken before the retained line is
    // added, and would turn negative if the listed credits were the larger side.
    const Decimal balancing = entry.totalDebits(2) - entry.totalCredits(2);
    entry.lines.push_back(JournalLine::makeCredit(retained, balancing, idrCode, one));
    recordEntry(std::move(entry), "opening");
    w.profile.openingDate = date;
}

void StressBuilder::treasury() {
    const StressStage stage(*this, "treasury");
    const auto idrCode = CurrencyCode::idr();
    const std::string treasuryGroup = "Kas perusahaan · Company treasury";
    const auto holdingOf = [&](std::string name, InvestmentType type, std::optional<std::string> symbol,
                               std::optional<std::string> unit, std::string heldAt, CurrencyCode currency) {
        return sampleHolding(std::move(name), type, std::move(symbol), std::move(unit), std::move(heldAt),
                             std::move(currency), treasuryGroup);
    };
    auto bond = holdingOf("Obligasi Negara Republik Indonesia Seri FR0098 · Kupon 7,125% Jatuh Tempo 2038",
                          InvestmentType::bonds, std::nullopt, std::nullopt, "Sekuritas Mandala Jaya", idrCode);
    // In percent, 7.125 for the 7,125% in the name, not a fraction like the tax rates in
    // StudioBuilder. bond is not const because these fields are filled in after it is made.
    bond.rate = sampleDecimal("7.125");
    bond.maturity = LocalDate(2038, 6, 15);
    bond.paymentEveryMonths = 6;
    const auto share = holdingOf("Bank Rakyat Sinar Tbk. (BRSI)", InvestmentType::stocks, "BRSI", std::nullopt,
                                 "Sekuritas Nusa Prima 1", idrCode);
    const auto fund = holdingOf("Global Tech & Co ETF", InvestmentType::stocks, "GTC", std::nullopt,
                                "Harbour Brokers Ltd", CurrencyCode::usd());
    const auto gold =
        holdingOf("Emas Batangan Aurum · 999,9", InvestmentType::metals, std::nullopt, "gram", "Brankas bank", idrCode);
    const auto moneyMarket = holdingOf("Reksa Dana Pasar Uang tanpa transaksi", InvestmentType::funds, std::nullopt,
                                       std::nullopt, "Danarum", idrCode);
    // The list type is spelled out because bond is not const while the others are: a bare braced
    // list would mix two pointer types and its element type could not be deduced. moneyMarket is
    // saved here but has no row in the tables below, so it gets neither a trade nor a price from
    // this method.
    for (const Holding* holding : std::initializer_list<const Holding*>{&bond, &share, &fund, &gold, &moneyMarket}) {
        save(w, *holding);
    }

    // Rows point at the local holdings instead of copying them, and the rate below is chosen by
    // comparing addresses; a copy of fund would no longer match.
    struct Purchase {
        const Holding* holding;
        LocalDate date;
        Decimal quantity;
        Decimal price;
        const Account* paidFrom;
    };
    const std::array<Purchase, 5> purchases{{
        {&bond, day(2025, 2, 10), Decimal(5'000'000'000LL), sampleDecimal("98.40"), &mandiri},
        {&share, day(2025, 3, 12), Decimal(400'000), Decimal(9450), &mandiri},
        {&fund, day(2025, 6, 11), Decimal(1800), Decimal(566), &wise},
        {&gold, day(2025, 9, 10), Decimal(5000), Decimal(1'980'000), &mandiri},
        {&share, day(2026, 4, 14), Decimal(150'000), Decimal(9900), &mandiri},
    }};
    for (const auto& purchase : purchases) {
        InvestmentTrade trade;
        trade.id = Uuid::random();
        trade.holdingID = purchase.holding->id;
        trade.kind = TradeKind::buy;
        trade.date = purchase.date;
        trade.quantity = purchase.quantity;
        trade.price = purchase.price;
        trade.cashAccountID = purchase.paidFrom->id;
        // fund is the one purchase in a foreign currency: 1,800 units at 566 come to 1,018,800 USD
        // and take the purchase day's rate. The others are in rupiah, hence 1. Another foreign
        // holding would need its own case here, or it would get a rate of 1.
        trade.rate = purchase.holding == &fund ? rateOn(fund.currency, purchase.date) : Decimal(1);
        attempt("trade", [&](Workspace& books) { (void)record(books, trade, EntrySource::manual()); });
    }

    struct Series {
        const Holding* holding;
        Decimal first;
        Decimal step;
    };
    const std::array<Series, 4> series{{
        {&bond, sampleDecimal("98.40"), sampleDecimal("0.07")},
        {&share, Decimal(9450), Decimal(35)},
        {&fund, Decimal(566), Decimal(6)},
        {&gold, Decimal(1'980'000), Decimal(14'000)},
    }};
    int kept = 0;
    for (int month = 0; month < 24; ++month) {
        const LocalDate monthEnd = LocalDate(2025, 1, 1).addingMonths(month).endOfMonth();
        if (monthEnd > SampleData::demoToday()) {
            continue;
        }
        for (const auto& one : series) {
            try {
                // The price climbs in a straight line, one step per kept month: at kept = 11 the
                // share stands at 9,450 + 11 * 35 = 9,835.
                setPrice(w, one.first + Decimal(kept) * one.step, one.holding->id, monthEnd);
            } catch (const std::exception&) {
                // A refused price is left out; the series goes on.
            }
        }
        // Counted once per month, outside the inner loop, so the four series stay on the same step
        // and a refused price leaves a gap without shifting later ones.
        ++kept;
    }
    // 30 June 2026 is a month end that the loop above reaches at month 17, provided the demo date
    // is not earlier, so prices for that day are tried before this runs.
    attempt("revalue",
            [&](Workspace& books) { (void)revalueHoldings(books, LocalDate(2026, 6, 30), EntrySource::manual()); });
}

} // namespace kelvo
