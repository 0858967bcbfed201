// The investments check on books made only by the engine: whatever mix of trades, edits,
// deletions and revaluations built them, the accounts holdings book to carry exactly the
// holdings' book value, and a holding sold out leaves nothing on its account.
#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <vector>

#include "core/base/Error.h"
#include "core/investments/HoldingPositions.h"
#include "core/investments/Revaluation.h"
#include "support/InvestmentBooks.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;

class HoldingsCheckPropertyTest : public ::testing::Test, public test::InvestmentBooks {
protected:
    /// What each holding's account carries in the reporting currency on every date.
    Decimal accountBalance(const Holding& h) const {
        Decimal total;
        for (const JournalEntry& entry : books.entries) {
            for (const JournalLine& line : entry.lines) {
                if (line.accountID == h.accountID) total += line.reportingAmount(2);
            }
        }
        return total;
    }
};

TEST_F(HoldingsCheckPropertyTest, TwoForeignPurchasesRoundedApartLeaveNothingOnceSold) {
    const Holding fund = holding("Euro fund", InvestmentType::funds, CurrencyCode::eur());
    for (const char* date : {"2025-01-02", "2025-01-03"}) {
        InvestmentTrade buy = trade(TradeKind::buy, fund, date, "1", "1.005");
        buy.rate = dec("0.5");
        put(buy);
    }
    InvestmentTrade sale = trade(TradeKind::sell, fund, "2025-02-01", "2", "1.2");
    sale.rate = dec("0.5");
    put(sale);
    EXPECT_EQ(accountBalance(fund), dec("0"));
    EXPECT_EQ(investmentCheck(books, day("2025-12-31"))->difference(), dec("0"));
}

TEST_F(HoldingsCheckPropertyTest, EngineMadeBooksAlwaysPassTheCheck) {
    // Each holding of its own type, so each has an investment account of its own.
    std::mt19937 random(61);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    // Prices and amounts with up to three places, so that native amounts need rounding.
    const auto amount = [&](int low, int high) {
        return Decimal::fromParts(false, static_cast<unsigned __int128>(pick(low * 1000, high * 1000)), -3);
    };
    int sales = 0;
    int revaluations = 0;
    int changes = 0;
    for (int round = 0; round < 80; ++round) {
        books = WorkspaceBooks(CurrencyCode::usd()).books;
        bank = account("1000", "Bank", AccountType::asset, true);
        books.rates.reporting = CurrencyCode::usd();
        books.investmentSettings.costMethod = pick(0, 1) == 0 ? CostMethod::average : CostMethod::fifo;
        std::vector<Holding> holdings = {holding("Home", InvestmentType::stocks),
                                         holding("Euro", InvestmentType::funds, CurrencyCode::eur()),
                                         holding("Yen bond", InvestmentType::bonds, CurrencyCode("JPY"))};
        const auto dayOf = [](int n) { return LocalDate(2025, 1, 1).addingDays(n); };
        std::vector<Uuid> saved;
        for (int step = 0; step < 30; ++step) {
            const Holding& h = holdings[static_cast<std::size_t>(pick(0, 2))];
            const LocalDate date = dayOf(pick(0, 360));
            const int kind = pick(0, 9);
            try {
                if (kind == 9) {
                    setPrice(books, amount(1, 200), h.id, date);
                    books.rates.set(ExchangeRate{CurrencyCode::eur(), date, amount(1, 2)});
                    if (revalueHoldings(books, date, EntrySource::manual())) ++revaluations;
                    continue;
                }
                if (kind == 8 && !saved.empty()) {
                    const auto at = static_cast<std::ptrdiff_t>(pick(0, static_cast<int>(saved.size()) - 1));
                    const Uuid id = saved[static_cast<std::size_t>(at)];
                    if (pick(0, 1) == 0) {
                        deleteTrade(books, id);
                        saved.erase(saved.begin() + at);
                    } else {
                        InvestmentTrade edited = stored(id);
                        edited.date = date;
                        edited.price = amount(1, 200);
                        put(edited);
                    }
                    ++changes;
                    continue;
                }
                static constexpr TradeKind kinds[] = {TradeKind::buy,     TradeKind::buy,    TradeKind::sell,
                                                      TradeKind::sell,    TradeKind::income, TradeKind::fee,
                                                      TradeKind::opening, TradeKind::split};
                // An edit with no saved trade yet (8) records a buy instead.
                InvestmentTrade t = trade(kinds[static_cast<std::size_t>(kind) % std::size(kinds)], h, "2025-01-01");
                t.date = date;
                t.quantity = amount(1, 20);
                t.price = amount(1, 200);
                t.fees = pick(0, 1) == 0 ? Decimal() : amount(0, 3);
                t.rate = amount(1, 2);
                t.amount = amount(1, 50);
                t.taxWithheld = pick(0, 1) == 0 ? Decimal() : amount(0, 0) + dec("0.125");
                t.reinvested = t.kind == TradeKind::income && pick(0, 1) == 0;
                if (t.kind == TradeKind::opening && pick(0, 1) == 0) t.openingValue = amount(1, 3000);
                if (t.kind == TradeKind::split) t.splitRatio = Decimal(pick(2, 3));
                if (t.kind == TradeKind::sell) {
                    // Sell what is held at the date, or all of it.
                    const Decimal held = position(books, h, t.date).quantity;
                    if (!(held > Decimal(0))) continue;
                    t.quantity = pick(0, 1) == 0 ? held : (held * dec("0.37")).rounded(3, RoundingMode::plain);
                    if (t.quantity.isZero()) continue;
                }
                saved.push_back(put(t).id);
                if (t.kind == TradeKind::sell) ++sales;
            } catch (const Error&) {
                // A refusal (selling more than a later sale leaves, an amount that rounds to
                // nothing in yen): the books are as they were.
            }
            const auto check = investmentCheck(books, dayOf(800));
            ASSERT_EQ(check->difference(), dec("0")) << "round " << round << ", step " << step;
        }
        for (const Holding& h : holdings) {
            if (position(books, h, dayOf(800)).quantity.isZero() &&
                position(books, h, dayOf(800)).revaluation.isZero()) {
                EXPECT_EQ(accountBalance(h), dec("0")) << "round " << round << ", " << h.name;
            }
        }
    }
    // The mix reached every path: sales, revaluations before them, edits and deletions.
    EXPECT_GT(sales, 100) << sales;
    EXPECT_GT(revaluations, 50) << revaluations;
    EXPECT_GT(changes, 50) << changes;
}

} // namespace
} // namespace kelvo
