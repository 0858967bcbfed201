/*
 * Checks what the holding panel shows and what the investment actions do to the books. Most tests
 * add holdings and trades to Books, take a basis from it and build one holding's panel inputs; the
 * model and facts functions then turn these inputs into the kind, title, notice, term, menu and
 * activity. A new basis is taken whenever the books or the day have changed and the panel is
 * wanted again. Exact texts depend on the interface language, so a language scope opens just
 * before the checks that need it. The action tests load the books into an AppStore and read the
 * results back from it.
 */
#include <gtest/gtest.h>

#include <QUndoGroup>

#include "app/l10n/L10n.h"
#include "app/store/state/LedgerState.h"
#include "app/store/state/SettingsState.h"
#include "app/views/investments/model/HoldingPanelFacts.h"
#include "app/views/investments/model/HoldingPanelModel.h"
#include "app/views/investments/InvestmentActions.h"
#include "app/views/investments/model/InvestmentTexts.h"
#include "app/views/investments/model/InvestmentsPage.h"
#include "app/views/investments/model/SummaryBand.h"
#include "app/views/investments/model/TradeEditorForm.h"
#include "core/money/Format.h"
#include "support/BidiMarks.h"
#include "support/ScopedLanguage.h"
#include "tests/app/views/investments/InvestmentsTestBooks.h"

namespace kelvo::investments_test {
namespace {

// A function that returns a value cannot use ASSERT_TRUE, so a missing panel is recorded as a
// failure and empty inputs come back. The test then runs on instead of reading an empty optional.
HoldingPanelInputs panelOf(const InvestmentsBasis& basis, const Holding& holding) {
    std::optional<HoldingPanelInputs> in = HoldingPanelModel::inputs(basis, holding.id);
    EXPECT_TRUE(in);
    return in ? *in : HoldingPanelInputs{};
}

// Keeps the order of the facts, so comparing the result with a list checks the order of the labels
// as well as their presence.
std::vector<QString> labels(const std::vector<HoldingFact>& facts) {
    std::vector<QString> result;
    for (const HoldingFact& fact : facts) result.push_back(fact.label);
    return result;
}

TEST(HoldingPanelTest, KindFollowsTradesQuantityTypeValuationAndCurrency) {
    Books b;
    const Holding fresh = b.holding("Fresh");
    const Holding incomeOnly = b.holding("Income only");
    // Income adds no quantity. A holding with trades but no units counts as sold out, not as one
    // without trades, even though nothing was ever sold.
    InvestmentTrade dividend = b.trade(TradeKind::income, incomeOnly, "2026-02-01");
    dividend.amount = dec("5");
    b.put(dividend);
    const Holding later = b.holding("Later");
    // The buy is dated after the books' day, so it adds no units yet and this holding counts as
    // sold out too.
    b.put(TradeKind::buy, later, "2026-09-01", "1", "10");
    const Holding deposit = b.holding("Deposit", InvestmentType::deposits);
    b.put(TradeKind::buy, deposit, "2026-01-10", "1000", "1");
    // Market valuation is switched on for deposits to show that it makes no difference to their
    // kind: the holding stays a term deposit.
    b.books.investmentSettings.valuation["deposits"] = InvestmentValuation::market;
    const Holding euro = b.holding("Euro bond", InvestmentType::bonds, CurrencyCode("EUR"));
    b.put(TradeKind::buy, euro, "2026-01-10", "1000", "99");
    // Bonds are put at market too, so that the euro bond is told apart by its currency and not by
    // being valued at cost.
    b.books.investmentSettings.valuation["bonds"] = InvestmentValuation::market;
    const Holding land = b.holding("Land", InvestmentType::realEstate);
    b.put(TradeKind::buy, land, "2026-01-10", "1", "500");
    const Holding stock = b.holding("Stock");
    b.put(TradeKind::buy, stock, "2026-01-10", "1", "500");

    const InvestmentsBasis basis = b.basis();
    const struct {
        const Holding& holding;
        HoldingPanelKind kind;
    } cases[] = {
        {fresh, HoldingPanelKind::noTrades},        {incomeOnly, HoldingPanelKind::soldOut},
        {later, HoldingPanelKind::soldOut},         {deposit, HoldingPanelKind::termDeposit},
        {euro, HoldingPanelKind::foreignCurrency},  {land, HoldingPanelKind::atCost},
        {stock, HoldingPanelKind::market},
    };
    for (const auto& c : cases) EXPECT_EQ(panelOf(basis, c.holding).kind, c.kind) << c.holding.name;
}

// A price in riyals the books have no rate for is never shown as dollars: the row, the panel and
// the summary's note say the holding counts at cost for want of a rate.
TEST(HoldingPanelTest, APriceWithoutARateShowsTheHoldingAtCostAndSaysWhy) {
    Books b;
    const Holding riyal = b.holding("Aramco", InvestmentType::stocks, CurrencyCode("SAR"));
    // The trade carries its own rate, 3.75 riyals to the dollar, so its cost is known: 100 × 30 /
    // 3.75 = 800 dollars. The books themselves get no SAR rate, so the later price of 32 cannot be
    // converted and 800 stays the value.
    InvestmentTrade buy = b.trade(TradeKind::buy, riyal, "2026-01-10", "100", "30");
    buy.rate = dec("3.75");
    b.put(buy);
    setPrice(b.books, dec("32"), riyal.id, day("2026-06-29"));
    const InvestmentsBasis basis = b.basis();
    const InvestmentsPage::Data data = InvestmentsPage::data(basis, std::nullopt, InvestmentsPageState{});
    EXPECT_EQ(data.summary.value, dec("800"));
    ASSERT_EQ(data.groups.size(), 1U);
    ASSERT_EQ(data.groups[0].rows.size(), 1U);
    const HoldingRow& row = data.groups[0].rows[0];
    EXPECT_EQ(row.value, QStringLiteral("$800.00"));
    EXPECT_EQ(row.priceNote, QStringLiteral("\u26A0 no rate"));
    EXPECT_EQ(row.priceTone, HoldingRow::Tone::warning);
    // The value is the cost itself, so there is no gain to report: a dash takes its place and the
    // note says what the figure is.
    EXPECT_EQ(row.gain, QStringLiteral("\u2014"));
    EXPECT_EQ(row.gainNote, QStringLiteral("what you paid"));
    const HoldingTitle title = HoldingPanelModel::title(panelOf(basis, riyal));
    EXPECT_EQ(title.figure, QStringLiteral("$800.00"));
    EXPECT_EQ(title.line, QStringLiteral("SAR at cost · no Jun 30 rate"));
    // The warning is repeated in the summary, next to the count of holdings and the price date, so
    // that the total is not read as a pure market figure.
    const std::vector<InvestmentFigure> figures = SummaryBand::figures(data.summary, CurrencyCode::usd(), b.today);
    EXPECT_EQ(figures[0].note, QStringLiteral("1 holding · prices as of Jun 29 · SAR at cost · no Jun 30 rate"));
}

// In Arabic a holding's sentences and its rows hold one set of digits, the number style's: with
// a Latin style the title line ("+$x · +27.0% on $y cost"), the table row, the facts, the
// activity and a trade's preview write their amounts, prices, quantities, dates and
// percentages alike in Latin digits.
TEST(HoldingPanelTest, InArabicEachSentenceAndRowHoldsTheNumberStylesDigits) {
    Books b;
    const Holding h = b.holding("Stock");
    // The 50 sold leave 1200 units. At 11.60 they are worth 13,920 against a cost of 1200 × 9.1356
    // = 10,962.72, a gain of about 27.0%. Uneven figures like these give the texts decimals and
    // thousands to write.
    b.put(TradeKind::buy, h, "2026-01-10", "1250", "9.1356");
    b.put(TradeKind::sell, h, "2026-03-02", "50", "11");
    setPrice(b.books, dec("11.60"), h.id, day("2026-06-29"));
    // The euro bond is here for the balance card, which writes an amount in each currency and the
    // rate between them.
    b.rate(CurrencyCode("EUR"), "2026-01-01", "0.9215");
    const Holding euro = b.holding("Euro bond", InvestmentType::bonds, CurrencyCode("EUR"));
    b.put(TradeKind::buy, euro, "2026-01-10", "1000", "99.5");
    b.books.investmentSettings.valuation["bonds"] = InvestmentValuation::market;
    const test::ScopedLanguage inArabic(AppLanguage::ar);
    const InvestmentsBasis basis = b.basis();
    const HoldingPanelInputs in = panelOf(basis, h);
    // Pairs each text with a name, which SCOPED_TRACE later puts into the failure message so that
    // the faulty text can be found.
    std::vector<std::pair<std::string, QString>> shown;
    const HoldingBalance balance = HoldingPanelModel::balance(panelOf(basis, euro));
    for (const auto& [name, text] : {std::pair{"balance", balance.native}, std::pair{"balance", balance.reporting},
                                     std::pair{"balance rate", balance.rate}})
        shown.emplace_back(name, text);
    const HoldingTitle title = HoldingPanelModel::title(in);
    shown.emplace_back("title figure", title.figure);
    shown.emplace_back("title line", title.line);
    // An account's code ("1600") is a name the books gave it, not a figure: it stays as typed.
    for (const HoldingFact& fact : HoldingPanelFacts::facts(in))
        if (fact.label != QStringLiteral("Account")) shown.emplace_back("fact " + fact.label.toStdString(), fact.value);
    for (const HoldingActivityRow& row : HoldingPanelFacts::activity(in)) {
        shown.emplace_back("activity date", row.date);
        shown.emplace_back("activity", row.description);
        if (row.amount) shown.emplace_back("activity amount", *row.amount);
    }
    // The page data covers both holdings, so the bond's table row is checked along with the
    // stock's.
    const InvestmentsPage::Data data = InvestmentsPage::data(basis, std::nullopt, InvestmentsPageState{});
    for (const HoldingGroup& group : data.groups)
        for (const HoldingRow& row : group.rows)
            for (const auto& [name, text] : {std::pair{"quantity", row.quantity}, std::pair{"price", row.price},
                                             std::pair{"price note", row.priceNote}, std::pair{"value", row.value},
                                             std::pair{"gain", row.gain}, std::pair{"gain note", row.gainNote},
                                             std::pair{"quantity at price", row.quantityAtPrice}})
                shown.emplace_back(std::string("row ") + name, text);
    // The en_US locale is what reads the typed 12.5; the preview's labels and amounts are still
    // made while the interface is Arabic.
    TradeEditorForm trade = TradeEditorForm::open(std::nullopt, h.id, TradeKind::buy, b.books, b.today, Locale("en_US"));
    trade.quantity = "3";
    trade.price = "12.5";
    for (const TradePreviewLine& line : trade.preview(b.books, Locale("en_US"))) {
        shown.emplace_back("preview", line.label);
        shown.emplace_back("preview amount", line.amount);
    }
    // The chart's axis writes its amounts short.
    shown.emplace_back("axis", InvestmentTexts::compact(dec("8000"), CurrencyCode::usd()));
    // Without a lower bound, a change that left the lists empty would let the loop below pass with
    // nothing to check.
    ASSERT_GT(shown.size(), 15U);
    // Finding no Arabic digits is not enough, since texts without any digits would pass as well.
    // At least one text has to hold a Latin digit.
    bool latinDigits = false;
    for (const auto& [name, text] : shown) {
        SCOPED_TRACE(name);
        // U+0660 to U+0669 are the ten Arabic-Indic digits.
        EXPECT_FALSE(std::any_of(text.begin(), text.end(), [](QChar c) {
            return c >= QChar(0x0660) && c <= QChar(0x0669);
        })) << text.toStdString();
        latinDigits =
            latinDigits || std::any_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    }
    EXPECT_TRUE(latinDigits);
}

TEST(HoldingPanelTest, SteppingStopsAtTheEndsAndListTitleCounts) {
    const Uuid a = Uuid::random(), b = Uuid::random(), c = Uuid::random();
    const std::vector<Uuid> order{a, b, c};
    EXPECT_FALSE(HoldingPanelModel::stepping(order, a).previous);
    EXPECT_EQ(HoldingPanelModel::stepping(order, a).next, b);
    EXPECT_EQ(HoldingPanelModel::stepping(order, c).previous, b);
    EXPECT_FALSE(HoldingPanelModel::stepping(order, c).next);
    // An id that is not in the list has no neighbour on either side; it is not treated as if it
    // stood at the start or the end.
    const HoldingPanelModel::Stepping outside = HoldingPanelModel::stepping(order, Uuid::random());
    EXPECT_FALSE(outside.previous || outside.next);
    const HoldingPanelModel::Stepping alone = HoldingPanelModel::stepping({a}, a);
    EXPECT_FALSE(alone.previous || alone.next);
    // The singular is for exactly one holding, so zero takes the plural.
    EXPECT_EQ(HoldingPanelModel::listTitle(1), QStringLiteral("List · 1 holding"));
    EXPECT_EQ(HoldingPanelModel::listTitle(0), QStringLiteral("List · 0 holdings"));
}

TEST(HoldingPanelTest, TradesAreNewestFirstAndSameDayTradesKeepTheirOrder) {
    Books b;
    const Holding h = b.holding("Stock");
    // Turning the whole list round would give newest, second, first. The two trades of 1 March
    // have to stay in the order they were added, so ordering by date must not disturb equal dates.
    const InvestmentTrade first = b.put(TradeKind::buy, h, "2026-03-01", "1", "10");
    const InvestmentTrade second = b.put(TradeKind::buy, h, "2026-03-01", "2", "10");
    const InvestmentTrade newest = b.put(TradeKind::buy, h, "2026-04-01", "1", "10");
    const InvestmentsBasis basis = b.basis();
    const HoldingPanelInputs in = panelOf(basis, h);
    ASSERT_EQ(in.trades.size(), 3U);
    EXPECT_EQ(in.trades[0]->id, newest.id);
    EXPECT_EQ(in.trades[1]->id, first.id);
    EXPECT_EQ(in.trades[2]->id, second.id);
    // The link gives the count for three trades and leaves it out for a single one.
    EXPECT_EQ(HoldingPanelFacts::activityLink(3), QStringLiteral("All 3 in Transactions →"));
    EXPECT_EQ(HoldingPanelFacts::activityLink(1), QStringLiteral("In Transactions →"));
    // In Arabic the link reads from the right, and its arrow points on that way, to the left.
    const test::ScopedLanguage inArabic(AppLanguage::ar);
    for (const std::size_t count : {std::size_t{1}, std::size_t{3}}) {
        const QString link = HoldingPanelFacts::activityLink(count);
        EXPECT_TRUE(link.endsWith(QStringLiteral(" ←"))) << link.toStdString();
        EXPECT_FALSE(link.contains(QStringLiteral("→"))) << link.toStdString();
        // In the stored text the arrow comes last. rightToLeftVisual gives the order on screen,
        // where the same arrow stands at the left edge.
        EXPECT_TRUE(test::rightToLeftVisual(link).startsWith(QStringLiteral("← "))) << link.toStdString();
    }
}

TEST(HoldingPanelTest, SoldOutTitleTellsTheRealizedResultOnItsCost) {
    Books b;
    const Holding h = b.holding("Stock");
    b.put(TradeKind::buy, h, "2026-01-10", "10", "10");
    b.put(TradeKind::sell, h, "2026-02-10", "10", "12");
    const InvestmentsBasis basis = b.basis();
    const HoldingPanelInputs in = panelOf(basis, h);
    // Ten units bought at 10 cost 100 and were sold for 120, so the gain is 20 and the percentage
    // 20 / 100 = 20.0%. The cost has to come from the units sold, since none are left to carry
    // one.
    EXPECT_EQ(HoldingPanelModel::soldCost(in), dec("100"));
    const HoldingTitle title = HoldingPanelModel::title(in);
    EXPECT_EQ(title.caption, QStringLiteral("Realized gain"));
    EXPECT_EQ(title.figure, QStringLiteral("+$20.00"));
    EXPECT_EQ(title.line, QStringLiteral("+20.0% on $100.00 cost · sold out Feb 10"));
    EXPECT_FALSE(title.lineHidden);
    // The labels are compared as a full list, so a fact that is added, lost or moved fails here.
    EXPECT_EQ(labels(HoldingPanelFacts::facts(in)),
              (std::vector<QString>{"Quantity", "Bought", "Sold", "Cost method", "Held at"}));
    const std::optional<HoldingNotice> notice = HoldingPanelModel::notice(in);
    ASSERT_TRUE(notice);
    // Just the opening of the notice is compared; the words after it are left open.
    EXPECT_TRUE(notice->text.startsWith(QStringLiteral("Sold out on Feb 10.")));
}

TEST(HoldingPanelTest, MarketTitleAndStaleNoticeCountFromThirtyOneDays) {
    Books b;
    const Holding h = b.holding("Stock");
    b.put(TradeKind::buy, h, "2026-01-10", "10", "10");
    // From 31 May to the books' 30 June is 30 days, the oldest age that brings no notice. Moving
    // the day on to 1 July below makes it 31.
    setPrice(b.books, dec("12"), h.id, day("2026-05-31"));
    const InvestmentsBasis fresh = b.basis();
    const HoldingPanelInputs at30 = panelOf(fresh, h);
    EXPECT_FALSE(HoldingPanelModel::notice(at30)) << "a price 30 days old is not stale";
    EXPECT_EQ(HoldingPanelModel::title(at30).line, QStringLiteral("+$20.00 · +20.0% on $100.00 cost"));
    EXPECT_EQ(HoldingPanelModel::title(at30).lineColor, ColorRole::positive);
    {
        // Chinese names the cost it is measured against first: "较成本 … +20.0%".
        const test::ScopedLanguage inChinese(AppLanguage::zh);
        // The basis is reused, but the inputs and the title are made again inside the scope,
        // because the text follows the language in force when it is built.
        EXPECT_EQ(HoldingPanelModel::title(panelOf(fresh, h)).line,
                  QStringLiteral("较成本 $100.00 +$20.00 · +20.0%"));
    }
    // The new basis is taken after the day moves, so that the notice is worked out for 1 July.
    b.today = day("2026-07-01");
    const InvestmentsBasis later = b.basis();
    const std::optional<HoldingNotice> notice = HoldingPanelModel::notice(panelOf(later, h));
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text, QStringLiteral("The price is 31 days old (May 31). Month end revalues Stock with it, so "
                                           "update it first."));
    EXPECT_EQ(notice->link, QStringLiteral("Update price…"));

    // In Arabic the holding's Latin name, with its own figure, is one piece of the sentence.
    Holding named = b.holding("S&P 500 (ETF)");
    b.put(TradeKind::buy, named, "2026-01-10", "10", "10");
    // This price has the same date, 31 May, so on 1 July the second holding is stale as well and
    // has a notice to read in Arabic.
    setPrice(b.books, dec("12"), named.id, day("2026-05-31"));
    const InvestmentsBasis withName = b.basis();
    const QString isolated = isolatedName(QStringLiteral("S&P 500 (ETF)"));
    const test::ScopedLanguage inArabic(AppLanguage::ar);
    const std::optional<HoldingNotice> arabic = HoldingPanelModel::notice(panelOf(withName, named));
    ASSERT_TRUE(arabic);
    // Matching the words on both sides of the name shows that the marks enclose the name and
    // nothing more.
    EXPECT_TRUE(arabic->text.contains(QString::fromUtf8("تقييم ") + isolated + QString::fromUtf8(" به")))
        << arabic->text.toStdString();
}

TEST(HoldingPanelTest, TermBarCountsWholeMonthsWithinTheTerm) {
    struct Case {
        const char* bought;
        const char* maturity;
        const char* today;
        std::int64_t elapsed;
        std::int64_t total;
    };
    // From 31 January to 28 February counts as one month, as February has no 31st; on the 27th
    // that month is not yet complete, so the bar stands at 0 of 1. Past maturity the count stops
    // at 12 of 12, and a purchase still to come gives 0 rather than a negative number.
    const Case cases[] = {
        {"2026-01-31", "2026-02-28", "2026-02-27", 0, 1},
        {"2024-03-15", "2025-03-15", "2025-03-15", 12, 12},
        {"2024-03-15", "2025-03-15", "2026-06-30", 12, 12},
        {"2026-08-01", "2027-08-01", "2026-06-30", 0, 12},
    };
    for (const Case& c : cases) {
        Books b;
        b.today = day(c.today);
        // The terms are set on this local copy and reach the books through save. Without that call
        // the basis would see a deposit with no maturity.
        Holding deposit = b.holding("Deposit", InvestmentType::deposits);
        deposit.maturity = day(c.maturity);
        deposit.rate = dec("4");
        deposit.paymentEveryMonths = 3;
        save(b.books, deposit);
        b.put(TradeKind::buy, deposit, c.bought, "1000", "1");
        const InvestmentsBasis basis = b.basis();
        const std::optional<HoldingTerm> term = HoldingPanelModel::term(panelOf(basis, deposit));
        // A missing term ends the whole test, not just this case, because the next lines read it.
        ASSERT_TRUE(term) << c.bought;
        EXPECT_EQ(term->elapsed, c.elapsed) << c.bought << " " << c.today;
        EXPECT_EQ(term->total, c.total) << c.bought;
    }
    Books b;
    // A deposit with no maturity has no end to measure against, so it gets no term at all.
    Holding noMaturity = b.holding("Open deposit", InvestmentType::deposits);
    b.put(TradeKind::buy, noMaturity, "2026-01-10", "1000", "1");
    const InvestmentsBasis basis = b.basis();
    EXPECT_FALSE(HoldingPanelModel::term(panelOf(basis, noMaturity)));
}

TEST(HoldingPanelTest, QuarterlyDepositReturnsOneQuartersInterest) {
    Books b;
    Holding deposit = b.holding("Deposit", InvestmentType::deposits);
    deposit.maturity = day("2027-01-10");
    deposit.rate = dec("4");
    // Interest paid every three months leaves one quarter's worth to come back with the deposit:
    // 1000 × 4% × 3 / 12 = 10. Adding a full year's interest would give $1,040.00 instead.
    deposit.paymentEveryMonths = 3;
    save(b.books, deposit);
    b.put(TradeKind::buy, deposit, "2026-01-10", "1000", "1");
    const InvestmentsBasis basis = b.basis();
    const std::optional<HoldingTerm> term = HoldingPanelModel::term(panelOf(basis, deposit));
    ASSERT_TRUE(term);
    EXPECT_EQ(term->end, QStringLiteral("Matures Jan 10, 2027 · $1,010.00 back"));
}

TEST(HoldingPanelTest, SplitsAndCouponsReadAsWords) {
    struct Split {
        const char* ratio;
        const char* text;
    };
    // A ratio below 1 is turned over and read as a reverse split: 1 / 0.5 = 2 gives 1-for-2. With
    // 0.3 the division does not come out even, so the text stops at eight decimals, 3.33333333.
    for (const Split& s : {Split{"0.5", "1-for-2 reverse split"}, Split{"3", "3-for-1 split"},
                           Split{"1.5", "1.5-for-1 split"}, Split{"0.3", "1-for-3.33333333 reverse split"}})
        EXPECT_EQ(HoldingPanelFacts::splitText(dec(s.ratio)), QString::fromUtf8(s.text)) << s.ratio;
    // Zero cannot be turned over and a negative ratio has no reading as a split, so both give an
    // empty text.
    for (const char* none : {"0", "-2"}) EXPECT_TRUE(HoldingPanelFacts::splitText(dec(none)).isEmpty()) << none;
    // A ratio is a number inside words: the number style's digits.
    struct Worded {
        AppLanguage language;
        const char* format;
        const char* ratio;
        const char* text;
    };
    // The German case expects 1.5 with a point: the words follow the language, the figure the
    // number style.
    for (const Worded& w :
         {Worded{AppLanguage::ar, "ar", "3", "تجزئة 3 مقابل 1"}, Worded{AppLanguage::ar, "ar", "0.5", "دمج 1 مقابل 2"},
          Worded{AppLanguage::de, "de", "1.5", "Aktiensplit 1.5 zu 1"}}) {
        const QString text = [&] {
            const test::ScopedLanguage inLanguage(w.language, w.format);
            return HoldingPanelFacts::splitText(dec(w.ratio));
        }();
        // A right-to-left text may start with a direction mark, which is taken off so that the
        // words alone are compared.
        EXPECT_EQ(withoutOpeningMark(text), QString::fromUtf8(w.text)) << w.ratio;
    }

    // The bond is built by hand and is not added to any books, as couponText takes just the
    // holding and the rate.
    Holding bond;
    bond.type = InvestmentType::bonds;
    bond.maturity = day("2029-03-15");
    EXPECT_EQ(HoldingPanelFacts::couponText(bond, dec("4.25")), QStringLiteral("4.25% a year · paid at maturity"));
    bond.paymentEveryMonths = 12;
    EXPECT_EQ(HoldingPanelFacts::couponText(bond, dec("4.25")), QStringLiteral("4.25% a year · paid March"));
    // Payment months are counted from the month of maturity: March, and six months from it
    // September. A yearly coupon falls in March alone, and with no interval set the interest is
    // paid at maturity.
    bond.paymentEveryMonths = 6;
    EXPECT_EQ(HoldingPanelFacts::couponText(bond, dec("4.25")), QStringLiteral("4.25% a year · paid Mar and Sep"));
}

TEST(HoldingPanelTest, ActivityDescribesEachKindOfTrade) {
    Books b;
    const Holding coin = b.holding("Coin", InvestmentType::crypto);
    b.put(TradeKind::buy, coin, "2026-01-10", "2", "100");
    // Income on a crypto holding reads as a staking reward, so the words depend on the holding's
    // type as well as on the kind of trade.
    InvestmentTrade staking = b.trade(TradeKind::income, coin, "2026-02-01");
    staking.amount = dec("3");
    b.put(staking);
    InvestmentTrade fee = b.trade(TradeKind::fee, coin, "2026-03-01");
    fee.amount = dec("1");
    // The memo goes into the row's description, while the agent shows up at the end of its meta
    // text.
    fee.memo = "Custody";
    fee.agent = "Claude Code";
    b.put(fee);
    const InvestmentsBasis basis = b.basis();
    const HoldingPanelInputs in = panelOf(basis, coin);
    const std::vector<HoldingActivityRow> rows = HoldingPanelFacts::activity(in);
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].description, QStringLiteral("Fee · Custody"));
    EXPECT_TRUE(rows[0].meta.endsWith(QStringLiteral("made by Claude")));
    // The minus is U+2212 and not the keyboard hyphen, so a plain hyphen in the amount would fail.
    // A fee keeps the normal text colour, while the income row takes the positive one.
    EXPECT_EQ(rows[0].amount, QString::fromUtf8("\u2212$1.00"));
    EXPECT_EQ(rows[0].amountColor, ColorRole::textPrimary);
    EXPECT_EQ(rows[1].description, QStringLiteral("Staking reward"));
    EXPECT_EQ(rows[1].amount, QStringLiteral("+$3.00"));
    EXPECT_EQ(rows[1].amountColor, ColorRole::positive);
    EXPECT_EQ(rows[2].description, QStringLiteral("Bought 2 coins at $100.00"));

    const Holding deposit = b.holding("Deposit", InvestmentType::deposits);
    const InvestmentTrade placed = b.put(TradeKind::buy, deposit, "2026-01-10", "1000", "1");
    // The deposit was added after the first basis was taken, so a second one is taken before
    // asking for its panel.
    const InvestmentsBasis again = b.basis();
    // A deposit is booked as 1000 units at a price of 1. Those figures would tell the reader
    // little, so the text names the act and leaves them out.
    EXPECT_EQ(HoldingPanelFacts::describe(panelOf(again, deposit), placed, nullptr), QStringLiteral("Deposit placed"));
}

TEST(HoldingPanelTest, FooterMenuFollowsTheKind) {
    using A = HoldingMenuAction;
    Books b;
    const Holding fresh = b.holding("Fresh");
    const Holding deposit = b.holding("Deposit", InvestmentType::deposits);
    b.put(TradeKind::buy, deposit, "2026-01-10", "1000", "1");
    const Holding bond = b.holding("Bond", InvestmentType::bonds);
    b.put(TradeKind::buy, bond, "2026-01-10", "1000", "99");
    const Holding sold = b.holding("Sold");
    b.put(TradeKind::buy, sold, "2026-01-10", "1", "10");
    b.put(TradeKind::sell, sold, "2026-02-10", "1", "10");
    const InvestmentsBasis basis = b.basis();
    // The menus are compared in order. Updating the price is offered for the bond, though bonds
    // stand at cost by default, but not for the deposit. Neither of them offers a split; the
    // sold-out stock does, but it has no archive entry.
    EXPECT_EQ(HoldingPanelModel::menu(panelOf(basis, fresh)), (std::vector<A>{A::edit, A::opening}));
    EXPECT_EQ(HoldingPanelModel::menu(panelOf(basis, deposit)), (std::vector<A>{A::edit, A::opening, A::archive}));
    EXPECT_EQ(HoldingPanelModel::menu(panelOf(basis, bond)),
              (std::vector<A>{A::edit, A::updatePrice, A::opening, A::archive}));
    EXPECT_EQ(HoldingPanelModel::menu(panelOf(basis, sold)),
              (std::vector<A>{A::edit, A::updatePrice, A::opening, A::split}));
    // The titles are C strings, so EXPECT_STREQ compares their letters, where EXPECT_EQ would
    // compare their addresses.
    EXPECT_STREQ(HoldingPanelModel::primaryTitle(HoldingPanelKind::noTrades), "Record buy");
    EXPECT_STREQ(HoldingPanelModel::primaryTitle(HoldingPanelKind::soldOut), "Record trade");
}

TEST(HoldingPanelTest, ForeignBalanceShowsBothCurrenciesAndTheRate) {
    Books b;
    b.rate(CurrencyCode("EUR"), "2026-01-01", "0.5");
    const Holding bond = b.holding("Euro bond", InvestmentType::bonds, CurrencyCode("EUR"));
    // A bond's price is a percentage of its face amount: 200 at 98.5 comes to 200 × 98.5 / 100 =
    // 197 euros.
    InvestmentTrade buy = b.trade(TradeKind::buy, bond, "2026-01-10", "200", "98.5");
    buy.rate = dec("0.5");
    b.put(buy);
    b.books.investmentSettings.valuation["bonds"] = InvestmentValuation::market;
    setPrice(b.books, dec("98.5"), bond.id, day("2026-06-20"));
    const InvestmentsBasis basis = b.basis();
    const HoldingBalance card = HoldingPanelModel::balance(panelOf(basis, bond));
    EXPECT_EQ(card.native, QString::fromUtf8("€197.00"));
    EXPECT_EQ(card.currencies, QStringLiteral("in EUR · in USD"));
    // The note names the books' day, 30 June, and not 1 January, the date the rate was entered
    // for.
    EXPECT_EQ(card.rateNote, QStringLiteral("Jun 30 rate · Settings › Currencies"));
}

TEST(InvestmentActionsTest, ArchiveIsOneUndoableStepAndNameRemovalClearsEveryBearer) {
    Books b;
    const Holding one = b.placed("One", "Schwab");
    const Holding two = b.placed("Two", "Schwab");
    b.put(TradeKind::buy, one, "2026-01-10", "1", "10");
    StoreFixture fixture;
    AppStore& store = fixture.over(b.books, b.today);
    EXPECT_TRUE(InvestmentActions::archive(store, *holding(store.workspace(), one.id)));
    EXPECT_TRUE(holding(store.workspace(), one.id)->isArchived);
    // A single undo has to bring the flag back, which shows that archiving was recorded as one
    // step. The holding is looked up by id each time, since a change to the workspace may replace
    // the record.
    store.undoGroup()->undo();
    EXPECT_FALSE(holding(store.workspace(), one.id)->isArchived);

    // The 2 matches the number of holdings that bear the name. One of them has a trade and the
    // other has none, and the name must go from both.
    EXPECT_TRUE(InvestmentActions::removeName(store, {HoldingNameKind::heldAt, "Schwab", 2}));
    EXPECT_EQ(holding(store.workspace(), one.id)->heldAt, "");
    EXPECT_EQ(holding(store.workspace(), two.id)->heldAt, "");
}

TEST(InvestmentActionsTest, DeletingATradeAsksFirstAndTakesItsEntry) {
    Books b;
    const Holding h = b.holding("Stock");
    const InvestmentTrade buy = b.put(TradeKind::buy, h, "2026-01-10", "1", "10");
    StoreFixture fixture;
    AppStore& store = fixture.over(b.books, b.today);
    // Counted beforehand, so the test can tell that exactly one entry goes with the trade,
    // whatever else the books hold.
    const std::size_t entries = store.workspace().entries.size();
    // This call just places a question in the store; the trade is deleted when the confirmation's
    // action runs.
    InvestmentActions::confirmDeleteTrade(store, buy);
    ASSERT_TRUE(store.confirmation());
    EXPECT_EQ(store.confirmation()->title, QStringLiteral("Delete this trade?"));
    EXPECT_TRUE(store.confirmation()->destructive);
    EXPECT_EQ(store.workspace().trades.size(), 1U) << "nothing goes before the answer";
    store.confirmation()->action();
    EXPECT_TRUE(store.workspace().trades.empty());
    EXPECT_EQ(store.workspace().entries.size(), entries - 1);

    // Each jump has to set both the screen and the choice within it. Changing the screen alone
    // would leave it on whatever account or settings section was chosen before.
    InvestmentActions::openTransactions(store, h.accountID);
    EXPECT_EQ(store.screen(), Screen::transactions);
    EXPECT_EQ(store.state<LedgerState>().transactionsAccountID, h.accountID);
    InvestmentActions::openCurrencies(store);
    EXPECT_EQ(store.state<SettingsState>().settingsSection, SettingsSection::currencies);
    EXPECT_EQ(store.screen(), Screen::settings);
}

} // namespace
} // namespace kelvo::investments_test
