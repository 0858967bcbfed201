/*
 * Builds the books behind the investments pictures, together with a map from short keys to holding
 * ids, so that the shots can ask for "voo" or "bond" without knowing ids. investmentsFixture
 * starts from the demo books, keys holdings found there, then adds more holdings, trades and
 * prices through the core's own save, record and setPrice. A key whose holding wasn't found stays
 * out of the map, and each later step that needs it is skipped. The stress variant adds nothing to
 * the books and just keys what they already hold.
 */
#include <algorithm>
#include <sstream>

#include "app/snapshot/Snapshot.h"
#include "app/snapshot/investments/InvestmentsStates.h"
#include "core/investments/HoldingPositions.h"
#include "core/investments/Holdings.h"
#include "core/investments/TradeRecording.h"
#include "core/records/Account.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

// The trades and prices added here fall in 2026, the year the report at the end looks back on from
// 31 December.
LocalDate day(int month, int dayOfMonth) { return LocalDate(2026, month, dayOfMonth); }

// The first unarchived bank asset whose name holds `part`, else the first one.
const Account* bankNamed(const Workspace& books, std::string_view part) {
    // Remembered as the fallback, so null comes back only when the books have no open bank asset
    // at all. A caller that needs the name itself has to check it again.
    const Account* first = nullptr;
    for (const Account& account : books.accounts) {
        if (!account.isBank || account.type != AccountType::asset || account.isArchived) continue;
        if (!first) first = &account;
        if (account.name.find(part) != std::string::npos) return &account;
    }
    return first;
}

// Holdings whose symbol is exactly `text`; the match minds case.
auto withSymbol(const char* text) {
    // The lambda keeps the pointer, not a copy of the text, so `text` must outlive it; the callers
    // pass literals. A holding without a symbol never matches.
    return [text](const Holding& holding) { return holding.symbol && *holding.symbol == text; };
}

auto ofType(InvestmentType type) {
    return [type](const Holding& holding) { return holding.type == type; };
}

// Keys `key` to the first holding of the books, in their order, that `matches`; nothing when
// none does.
template <typename Matches>
void keyFirst(InvestmentsFixture& fixture, const char* key, Matches matches) {
    // Stops at the first match: with two bonds in the books, the key goes to the one listed
    // earlier.
    for (const Holding& holding : fixture.w.holdings)
        if (matches(holding)) {
            fixture.h[key] = holding.id;
            return;
        }
}

// One row of the trade script, filled by position. Numbers are written as text and parsed as
// decimals, so 718.40 stays exact. Those from `quantity` to `rate` are dereferenced right after
// parsing and must therefore be valid numbers, with "0" or "1" where a kind has no use for the
// field.
struct TradeSpec {
    const char* label;
    const char* key;
    TradeKind kind;
    LocalDate date;
    const char* quantity;
    const char* price;
    const char* fees;
    const char* amount;
    std::optional<InvestmentIncomeKind> income;
    bool reinvested;
    bool transfer;
    const char* rate;
    std::optional<std::string> memo;
    std::optional<std::string> agent;
    std::optional<const char*> split;
};

} // namespace

// Returns a copy, so the caller can edit it or keep it without touching the books. An unknown key
// and an id no longer in the books both give none.
std::optional<Holding> InvestmentsFixture::holding(const std::string& key) const {
    const auto id = h.find(key);
    if (id == h.end()) return std::nullopt;
    const Holding* found = kelvo::holding(w, id->second);
    return found ? std::optional<Holding>(*found) : std::nullopt;
}

std::optional<InvestmentTrade> InvestmentsFixture::trade(const std::string& key, TradeKind kind) const {
    const auto id = h.find(key);
    if (id == h.end()) return std::nullopt;
    // Takes the first trade of that kind in the order of the books, which need not be the earliest
    // by date.
    for (const InvestmentTrade& candidate : w.trades)
        if (candidate.holdingID == id->second && candidate.kind == kind) return candidate;
    return std::nullopt;
}

InvestmentsFixture investmentsFixture() {
    InvestmentsFixture fixture{SampleData::demo(), {}};
    Workspace& w = fixture.w;
    const Account* bank = bankNamed(w, "Mercury");
    if (!bank) {
        // Without a bank account there is nothing to pay the trades from, so the demo books are
        // returned with an empty key map.
        say("no bank account");
        return fixture;
    }
    // The id is copied out here because saving holdings and recording trades changes the books the
    // pointer looks into.
    const Uuid bankID = bank->id;
    const Account* transfer = bankNamed(w, "Wise");
    // bankNamed falls back to another bank when no name fits, so the name is checked again. If it
    // doesn't fit, transfers use the main bank too.
    const Uuid transferID = transfer && transfer->name.find("Wise") != std::string::npos ? transfer->id : bankID;

    keyFirst(fixture, "voo", withSymbol("VOO"));
    keyFirst(fixture, "aapl", withSymbol("AAPL"));
    keyFirst(fixture, "btc", withSymbol("BTC"));
    keyFirst(fixture, "gold", ofType(InvestmentType::metals));
    keyFirst(fixture, "bond", ofType(InvestmentType::bonds));
    keyFirst(fixture, "deposit", ofType(InvestmentType::deposits));

    // Saves a new holding with fresh random ids and then keys it, so the trades that follow can
    // refer to it by `key`.
    const auto add = [&](const std::string& key, const char* name, InvestmentType type, std::optional<std::string> sym,
                         const char* heldAt, const char* currency, std::optional<std::string> group) {
        Holding holding;
        holding.id = Uuid::random();
        holding.name = name;
        holding.type = type;
        holding.symbol = std::move(sym);
        holding.heldAt = heldAt;
        holding.currency = CurrencyCode(currency);
        holding.accountID = Uuid::random();
        holding.group = std::move(group);
        if (key == "silver") holding.unit = "oz";
        save(w, holding);
        fixture.h[key] = holding.id;
    };
    const auto rec = [&](const TradeSpec& spec) {
        const auto id = fixture.h.find(spec.key);
        // Demo holdings may be missing from the map; their trades are then skipped quietly.
        if (id == fixture.h.end()) return;
        InvestmentTrade trade;
        trade.id = Uuid::random();
        trade.holdingID = id->second;
        trade.kind = spec.kind;
        trade.date = spec.date;
        trade.quantity = *Decimal::parse(spec.quantity);
        trade.price = *Decimal::parse(spec.price);
        trade.fees = *Decimal::parse(spec.fees);
        trade.amount = *Decimal::parse(spec.amount);
        trade.incomeKind = spec.income;
        trade.reinvested = spec.reinvested;
        // A split moves no cash, so it names no cash account. The other kinds take theirs from the
        // flag.
        if (spec.kind != TradeKind::split) trade.cashAccountID = spec.transfer ? transferID : bankID;
        trade.rate = *Decimal::parse(spec.rate);
        trade.memo = spec.memo;
        trade.agent = spec.agent;
        if (spec.split) trade.splitRatio = Decimal::parse(*spec.split);
        // A refused trade is reported with its label and the rest of the script still runs.
        try {
            (void)record(w, trade, EntrySource::manual());
        } catch (const std::exception& error) {
            say(std::string("trade ") + spec.label + " failed: " + error.what());
        }
    };
    const auto price = [&](const std::string& key, std::initializer_list<std::tuple<int, int, const char*>> points) {
        const auto id = fixture.h.find(key);
        if (id == fixture.h.end()) return;
        for (const auto& [month, dayOfMonth, text] : points) {
            try {
                setPrice(w, *Decimal::parse(text), id->second, day(month, dayOfMonth));
            } catch (const std::exception&) {
                // A refused price is left out.
            }
        }
    };
    using K = TradeKind;
    // The fund costs 800 × 10.20 = 8,160, and its later price of 10.31 brings it to 8,248.
    add("fund", "Global Bond Fund", InvestmentType::funds, std::nullopt, "Schwab", "USD", "Reserve");
    rec({"fund", "fund", K::buy, day(11, 4), "800", "10.20", "0", "0", std::nullopt, false, false, "1", {}, {}, {}});
    price("fund", {{11, 4, "10.20"}, {12, 30, "10.31"}});
    // Twelve are bought and twelve sold, so nothing is left: this is the sold-out holding that
    // lists show only with closed holdings included.
    add("tsla", "Tesla", InvestmentType::stocks, "TSLA", "Interactive Brokers", "USD", "Company treasury");
    rec({"tsla buy", "tsla", K::buy, day(11, 5), "12", "410", "1", "0", std::nullopt, false, false, "1", {}, {}, {}});
    rec({"tsla sell", "tsla", K::sell, day(11, 20), "12", "438", "1", "0", std::nullopt, false, false, "1", {}, {}, {}});
    price("tsla", {{11, 5, "410"}, {11, 20, "438"}});
    add("nvda", "NVIDIA", InvestmentType::stocks, "NVDA", "Interactive Brokers", "USD", "Reserve");
    // Ten shares at 1,200 cost 12,000 before fees. The split by 10 makes them 100 at 120, which is
    // why the next price is 121.40, and the reinvested dividend of 8 adds 0.06 for 100.06 in the
    // end.
    rec({"nvda buy", "nvda", K::buy, day(11, 3), "10", "1200", "2", "0", std::nullopt, false, false, "1", {},
         std::string("Claude Code"), {}});
    rec({"nvda split", "nvda", K::split, day(11, 12), "0", "0", "0", "0", std::nullopt, false, false, "1", {}, {}, "10"});
    rec({"nvda reinvest", "nvda", K::income, day(12, 10), "0.06", "0", "0", "8", InvestmentIncomeKind::dividend, true,
         false, "1", {}, {}, {}});
    rec({"nvda fee", "nvda", K::fee, day(12, 12), "0", "0", "0", "4", std::nullopt, false, false, "1",
         std::string("Custody fee · December"), {}, {}});
    price("nvda", {{11, 3, "1200"}, {11, 12, "121.40"}, {12, 30, "134.60"}});
    // The yen rate is dated a week before the purchase that uses it. There 100 × 3,050 is 305,000
    // yen, about 2,007 dollars at 152.
    w.rates.set({CurrencyCode("JPY"), day(11, 2), Decimal(152)});
    add("toyota", "Toyota Motor", InvestmentType::stocks, "7203", "Rakuten Securities", "JPY", std::nullopt);
    rec({"toyota", "toyota", K::buy, day(11, 9), "100", "3050", "0", "0", std::nullopt, false, true, "152", {}, {}, {}});
    price("toyota", {{11, 9, "3050"}, {11, 20, "3120"}});
    // No place is given for the land, and no later price is set after its purchase.
    add("land", "Bali land lot · Canggu", InvestmentType::realEstate, std::nullopt, "", "USD", std::nullopt);
    rec({"land", "land", K::buy, day(11, 6), "1", "85000", "0", "0", std::nullopt, false, false, "1", {}, {}, {}});
    // Saved without a trade or a price, which gives the pages a holding that was never traded.
    add("silver", "Silver coins · Maple Leaf", InvestmentType::metals, std::nullopt, "Safe deposit box", "USD", "Reserve");
    // The deposit comes from the demo books, so this income is recorded only if they have one.
    rec({"deposit interest", "deposit", K::income, day(12, 20), "0", "0", "0", "62", InvestmentIncomeKind::interest, false,
         false, "1", {}, {}, {}});

    // Prints one line per key, with the position at the end of the year, so a trade that went
    // wrong shows in the numbers. A holding without a position is printed with quantity and value
    // 0.
    for (const auto& [key, id] : fixture.h) {
        const std::vector<HoldingPosition> all = positions(w, day(12, 31), std::nullopt, true);
        const auto found = std::find_if(all.begin(), all.end(),
                                        [&](const HoldingPosition& position) { return position.holding.id == id; });
        const std::optional<Holding> holding = fixture.holding(key);
        std::ostringstream line;
        line << "  " << key << ": " << (holding ? holding->name : std::string("?")) << " qty "
             << (found == all.end() ? std::string("0") : found->quantity.toString()) << " value "
             << (found == all.end() ? std::string("0") : found->value.toString()) << " stale "
             << (found != all.end() && found->isStale ? "true" : "false");
        say(line.str());
    }
    return fixture;
}

// The books are taken by value and moved in, so a caller can hand over a temporary without a
// second copy.
InvestmentsFixture investmentsStressFixture(Workspace books, bool emptyFund) {
    InvestmentsFixture fixture{std::move(books), {}};
    keyFirst(fixture, "bond", ofType(InvestmentType::bonds));
    // The keys are roles, not symbols: shots ask for "bbca" and "voo", and here those lead to the
    // holdings with the symbols BRSI and GTC.
    keyFirst(fixture, "bbca", withSymbol("BRSI"));
    keyFirst(fixture, "voo", withSymbol("GTC"));
    keyFirst(fixture, "gold", ofType(InvestmentType::metals));
    if (emptyFund) keyFirst(fixture, "empty", ofType(InvestmentType::funds));
    return fixture;
}

} // namespace kelvo::Snapshot
