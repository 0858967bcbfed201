/*
 * Checks when holdings with a maturity pay and how much. The tests save holdings in the books,
 * record purchases with put, then read the result in two ways. investmentCashEvents covers a date
 * range and depends on what the books hold, so purchases must be recorded first. nextPayment,
 * payment, paymentMonths and monthsBetween are given no books and answer from their arguments.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/investments/PaymentSchedule.h"
#include "support/InvestmentBooks.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;

class PaymentScheduleTest : public ::testing::Test, public test::InvestmentBooks {
protected:
    // Returns the holding as the books give it back, not the local copy. A null rate leaves the
    // rate unset, which is a different case from "0". An empty interval means no regular payments,
    // and an empty currency falls back to the reporting currency.
    Holding bond(const char* name, InvestmentType type, const char* rate, const char* maturity,
                 std::optional<std::int64_t> every, std::optional<CurrencyCode> currency = std::nullopt) {
        Holding h;
        h.id = Uuid::random();
        h.name = name;
        h.type = type;
        h.currency = currency.value_or(books.reporting);
        if (rate) h.rate = dec(rate);
        h.maturity = day(maturity);
        h.paymentEveryMonths = every;
        save(books, h);
        return *kelvo::holding(books, h.id);
    }
    // Writes each event as one text in the order received, so a comparison checks order, kind,
    // date and amount at once.
    std::vector<std::string> events(const char* from, const char* through) {
        std::vector<std::string> texts;
        for (const InvestmentCashEvent& e : investmentCashEvents(books, day(from), day(through))) {
            texts.push_back(e.holding.name + (e.kind == InvestmentCashEvent::Kind::income ? " income " : " maturity ") +
                            e.date.toString() + " " + e.amount.toString());
        }
        return texts;
    }
};

TEST_F(PaymentScheduleTest, ABondPaysOnAChainSteppedBackFromItsMaturity) {
    // 5% a year on 10000, paid every 6 months, is 10000 × 0.05 × 6/12 = 250.
    const Holding b = bond("Bond", InvestmentType::bonds, "5", "2030-08-31", 6);
    (void)put(TradeKind::buy, b, "2028-06-01", "10000", "100");
    // Each step back starts from the date last reached: 2030-08-31 less six months is cut to
    // 2030-02-28, and from there the day stays 28, so the next is 2029-08-28 and not 2029-08-31.
    EXPECT_EQ(events("2029-01-01", "2030-12-31"),
              (std::vector<std::string>{"Bond income 2029-02-28 250", "Bond income 2029-08-28 250",
                                        "Bond income 2030-02-28 250", "Bond income 2030-08-31 250",
                                        "Bond maturity 2030-08-31 10000"}));
    // The next payment is strictly after the given day: asked on a payment day it is the following
    // one, asked on the maturity day there is none.
    EXPECT_EQ(nextPayment(b, day("2030-02-27")), day("2030-02-28"));
    EXPECT_EQ(nextPayment(b, day("2030-02-28")), day("2030-08-31"));
    EXPECT_EQ(nextPayment(b, day("2030-08-31")), std::nullopt);
    EXPECT_EQ(paymentMonths(b), (std::vector<int>{2, 8}));
    // A range before the maturity: the chain dates inside it, no repayment.
    EXPECT_EQ(events("2029-03-01", "2029-12-31"), (std::vector<std::string>{"Bond income 2029-08-28 250"}));
    // Bought inside the range: nothing held on its first day, no events.
    EXPECT_TRUE(events("2028-01-01", "2028-12-31").empty());
    // A range that opens on the purchase day itself counts the purchase as held.
    EXPECT_EQ(events("2028-06-01", "2028-12-31"), (std::vector<std::string>{"Bond income 2028-08-28 250"}));
}

TEST_F(PaymentScheduleTest, ADepositPaysItsInterestAtMaturityFromItsPurchase) {
    const Holding d = bond("Deposit", InvestmentType::deposits, "3", "2026-01-15", std::nullopt);
    (void)put(TradeKind::buy, d, "2025-01-15", "20000", "1");
    // With no interval the interest falls due once: 3% of 20000 over the year from 2025-01-15 is
    // 600.
    EXPECT_EQ(events("2025-12-01", "2026-01-31"),
              (std::vector<std::string>{"Deposit income 2026-01-15 600", "Deposit maturity 2026-01-15 20000"}));
    EXPECT_EQ(payment(d, dec("20000"), day("2025-01-15")), dec("600"));
    // Without a start date there is no period to reckon interest over, so the result is empty, not
    // zero.
    EXPECT_EQ(payment(d, dec("20000"), std::nullopt), std::nullopt);
    EXPECT_EQ(nextPayment(d, day("2025-06-01")), day("2026-01-15"));
    EXPECT_TRUE(paymentMonths(d).empty());
}

TEST_F(PaymentScheduleTest, RatesMissingOrZeroAndWhatProducesNothing) {
    const Holding none = bond("No rate", InvestmentType::bonds, nullptr, "2025-06-30", 6);
    const Holding zero = bond("Zero", InvestmentType::bonds, "0", "2025-06-30", 6);
    const Holding foreign = bond("Foreign", InvestmentType::bonds, "4", "2025-06-30", 3, CurrencyCode::eur());
    Holding archived = bond("Archived", InvestmentType::bonds, "4", "2025-06-30", 3);
    const Holding shares = holding("Shares");
    for (const Holding& h : {none, zero, foreign, archived}) (void)put(TradeKind::buy, h, "2025-01-02", "1000", "100");
    (void)put(TradeKind::buy, shares, "2025-01-02", "10", "10");
    archived.isArchived = true;
    save(books, archived);
    // 4% on 1000 every 3 months is 10. A rate that is unset or zero gives no income but still
    // repays at maturity, while the archived bond and the shares give nothing. On a shared day,
    // income comes before maturities.
    EXPECT_EQ(events("2025-02-01", "2025-06-30"),
              (std::vector<std::string>{"Foreign income 2025-03-30 10", "Foreign income 2025-06-30 10",
                                        "No rate maturity 2025-06-30 1000", "Zero maturity 2025-06-30 1000",
                                        "Foreign maturity 2025-06-30 1000"}));
    EXPECT_TRUE(events("2025-06-30", "2025-01-01").empty());

    // Riyals the books keep no rate for are never taken as dollars: the money converts as the
    // purchase was booked (3.75 riyals a dollar), and at the books' rate once there is one.
    const Holding riyal = bond("Sukuk", InvestmentType::bonds, "4", "2025-06-30", 3, CurrencyCode("SAR"));
    InvestmentTrade bought = trade(TradeKind::buy, riyal, "2025-01-02", "1000", "100");
    bought.rate = dec("3.75");
    (void)put(bought);
    // The bonds above still pay in this range, so only the events of the new holding are kept.
    const auto riyalEvents = [&] {
        std::vector<std::string> shown;
        for (const std::string& e : events("2025-02-01", "2025-06-30"))
            if (e.starts_with("Sukuk")) shown.push_back(e);
        return shown;
    };
    // Rates count riyals per dollar, so amounts are divided: 10 / 3.75 = 2.67 and 1000 / 3.75 =
    // 266.67.
    EXPECT_EQ(riyalEvents(), (std::vector<std::string>{"Sukuk income 2025-03-30 2.67", "Sukuk income 2025-06-30 2.67",
                                                       "Sukuk maturity 2025-06-30 266.67"}));
    rate(CurrencyCode("SAR"), "2025-01-31", "4");
    // The books' own rate now replaces the purchase's: 10 / 4 = 2.5 and 1000 / 4 = 250.
    EXPECT_EQ(riyalEvents(), (std::vector<std::string>{"Sukuk income 2025-03-30 2.5", "Sukuk income 2025-06-30 2.5",
                                                       "Sukuk maturity 2025-06-30 250"}));

    // These copies are changed but not saved, which is enough because paymentMonths reads just the
    // holding it is given.
    Holding yearly = foreign;
    yearly.paymentEveryMonths = 12;
    EXPECT_TRUE(paymentMonths(yearly).empty());
    Holding november = foreign;
    november.maturity = day("2030-11-15");
    // The months come in rising order, not in the order of the chain from November.
    EXPECT_EQ(paymentMonths(november), (std::vector<int>{2, 5, 8, 11}));
    november.paymentEveryMonths = 5;
    november.maturity = day("2030-08-15");
    EXPECT_EQ(paymentMonths(november), (std::vector<int>{1, 6, 8}));
    EXPECT_EQ(monthsBetween(day("2025-01-15"), day("2025-07-15")), 6);
    // Only full months count: one day short of the sixth gives 5.
    EXPECT_EQ(monthsBetween(day("2025-01-15"), day("2025-07-14")), 5);
}

} // namespace
} // namespace kelvo
