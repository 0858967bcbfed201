/*
 * Puts the starting position into the books: a balanced opening entry at the end of 2024, three
 * treasury holdings with their opening trades and prices, and a recurring retainer. Holdings are
 * stored before the trades and prices, which refer to them by id. The entry, trades and prices go
 * through attempt, while the holdings and the retainer are saved straight into w. The retainer
 * keeps the id acmeItemID, which planning() later uses to point a scenario at it.
 */
#include <array>

#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceEditing.h"
#include "core/investments/Holdings.h"
#include "core/investments/TradeRecording.h"
#include "core/recurring/DueRecurring.h"
#include "core/samples/SampleData.h"
#include "core/samples/StudioBuilder.h"

namespace kelvo {

void StudioBuilder::opening() {
    // The label a refused step is logged under; it goes back to "skeleton" at the end.
    stage_ = "opening";
    const LocalDate yearEnd(2024, 12, 31);
    const auto usd = CurrencyCode::usd();
    const Decimal one(1);

    auto entry =
        sampleEntry(nextEntryNumber(w, yearEnd), yearEnd, "Opening balances",
                    {JournalLine::makeDebit(a.mercury, Decimal(64'000), usd, one),
                     JournalLine::makeDebit(a.wise, Decimal(6'000), usd, one),
                     JournalLine::makeDebit(a.wise, Decimal(120'000'000), CurrencyCode::idr(), Decimal(16'100)),
                     JournalLine::makeDebit(a.equipment, Decimal(14'400), usd, one),
                     JournalLine::makeCredit(a.accumDepreciation, Decimal(2'400), usd, one),
                     JournalLine::makeCredit(a.amex, Decimal(640), usd, one),
                     JournalLine::makeCredit(a.salesTax, Decimal(1'180), usd, one),
                     JournalLine::makeCredit(a.withholding, Decimal(1'350), usd, one),
                     JournalLine::makeCredit(a.commonStock, Decimal(25'000), usd, one)});
    // Retained earnings takes whatever the other lines leave over, so the entry still balances
    // when a figure above changes. The debits come to about 91,853.42, with 120,000,000 rupiah at
    // 16,100 counting as 7,453.42, and the credits to 30,570, which leaves about 61,283.42. This
    // line has to come last, before the entry is moved into record.
    entry.lines.push_back(JournalLine::makeCredit(a.retained, entry.totalDebits(2) - entry.totalCredits(2), usd, one));
    attempt("opening", [&](Workspace& books) { record(books, std::move(entry)); });
    w.profile.openingDate = yearEnd;

    // price and openingValue are separate figures: the gold went in at 1850 an ounce, but its
    // opening value of 5248 is 2 × 2624, the year-end price.
    struct Treasury {
        const char* name;
        InvestmentType type;
        std::optional<std::string> symbol;
        std::optional<std::string> unit;
        const char* heldAt;
        std::optional<std::string> notes;
        std::string_view quantity;
        std::string_view price;
        std::string_view openingValue;
        std::string_view yearEndPrice;
    };
    const std::array<Treasury, 3> treasury{{
        {"Vanguard S&P 500 ETF", InvestmentType::stocks, "VOO", std::nullopt, "Interactive Brokers", std::nullopt, "20",
         "410", "10776", "538.81"},
        {"Gold bar · 999.9", InvestmentType::metals, std::nullopt, "oz", "Safe deposit box", std::nullopt, "2", "1850",
         "5248", "2624"},
        {"Bitcoin", InvestmentType::crypto, "BTC", std::nullopt, "Ledger wallet", "Cold storage, two signers", "0.25",
         "38000", "23357.50", "93430"},
    }};
    // Filled in the order of treasury, so index i means the same holding in the loops below and in
    // the columns of the price table.
    std::array<Uuid, 3> holdings{};
    for (std::size_t i = 0; i < treasury.size(); ++i) {
        const auto& made = treasury[i];
        Holding holding =
            sampleHolding(made.name, made.type, made.symbol, made.unit, made.heldAt, usd, "Company treasury");
        holding.notes = made.notes;
        save(w, holding);
        holdings[i] = holding.id;
    }
    for (std::size_t i = 0; i < treasury.size(); ++i) {
        InvestmentTrade trade;
        trade.id = Uuid::random();
        trade.holdingID = holdings[i];
        trade.kind = TradeKind::opening;
        trade.date = yearEnd;
        trade.quantity = sampleDecimal(treasury[i].quantity);
        trade.price = sampleDecimal(treasury[i].price);
        trade.openingValue = sampleDecimal(treasury[i].openingValue);
        attempt("opening trade", [&](Workspace& books) { (void)record(books, trade, EntrySource::manual()); });
    }

    // One row per month in the order of monthStarts(), one column per holding in the order of
    // treasury. monthStarts() may hold at most 24 months, and a reordered treasury needs its
    // columns reordered too.
    constexpr std::array<std::array<int, 3>, 24> monthEndPrices{{
        {552, 2790, 102000}, {545, 2850, 84400},  {512, 3120, 82500},  {503, 3290, 94200},  {538, 3280, 104600},
        {566, 3300, 107100}, {577, 3340, 115700}, {589, 3430, 108200}, {601, 3820, 114000}, {618, 3990, 109500},
        {625, 4060, 91000},  {631, 4120, 87600},  {640, 4180, 94300},  {628, 4090, 98800},  {611, 4210, 91200},
        {634, 4260, 96500},  {652, 4190, 103800}, {667, 4240, 99400},  {681, 4310, 108900}, {674, 4280, 112300},
        {690, 4350, 106700}, {702, 4410, 101200}, {711, 4380, 97800},  {719, 4420, 98600},
    }};
    const auto price = [&](const Decimal& value, std::size_t holding, LocalDate day) {
        attempt("price", [&](Workspace& books) { setPrice(books, value, holdings[holding], day); });
    };
    for (std::size_t i = 0; i < treasury.size(); ++i) {
        price(sampleDecimal(treasury[i].yearEndPrice), i, yearEnd);
    }
    for (std::size_t month = 0; month < monthStarts().size(); ++month) {
        const LocalDate monthEnd = monthStarts()[month].endOfMonth();
        // A month ending exactly on the demo's today still gets its prices; later ones are
        // skipped.
        if (monthEnd > SampleData::demoToday()) continue;
        for (std::size_t i = 0; i < treasury.size(); ++i) {
            price(Decimal(monthEndPrices[month][i]), i, monthEnd);
        }
    }

    RecurringItem retainer = sampleRecurringItem("Acme Robotics · Retainer", frequency::Quarterly{2, 3},
                                                 LocalDate(2025, 2, 3), usd, DueAction::record, yearEnd);
    retainer.id = acmeItemID;
    retainer.shift = ShiftRule::nextBusinessDay;
    const auto line =
        sampleDocumentLine("Design & product retainer · quarterly", one, Decimal(21'000), a.services, &exempt);
    const auto invoice = RepeatingInvoice::make(std::nullopt, acme.id, {line}, 60,
                                                "Retainer for the quarter. Thank you!", std::nullopt, std::nullopt);
    // When applying throws, the assignment never happens: the refusal is logged and the retainer
    // is still saved as built above. That is why the invoice is checked before its reference is
    // set.
    try {
        retainer = applying(w, invoice, usd, retainer);
    } catch (const std::exception& error) {
        log_->refused(stage_, "Acme retainer", error.what());
    }
    if (retainer.invoice) {
        retainer.invoice->reference = "PO 3318-2025";
    }
    save(w, std::move(retainer));
    stage_ = "skeleton";
}

} // namespace kelvo
