/*
 * Checks the texts, groups, figures and chart points behind the investments page, without drawing
 * anything. Most page tests follow one path: trades and prices go into a Books, basis() takes its
 * state, InvestmentsPage::data picks the listed holdings and their groups, and the group, row or
 * band texts are read from the result. The basis is taken after the trades it should count.
 * Language and number style are ambient, held by scoped objects, so a text has to be made while
 * the right one is alive. Dates are measured against the books' own today, 30 June 2026.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/l10n/AppLanguage.h"
#include "app/l10n/L10n.h"
#include "app/views/investments/model/HoldingGroups.h"
#include "app/views/investments/model/HoldingsTableLayout.h"
#include "app/views/investments/model/InvestmentTexts.h"
#include "app/views/investments/model/InvestmentsPage.h"
#include "app/views/investments/model/SummaryBand.h"
#include "app/views/investments/model/ValueVsCostPoints.h"
#include "app/views/kit/model/BidiText.h"
#include "core/money/Format.h"
#include "support/ScopedLanguage.h"
#include "support/ScopedNumberLocale.h"
#include "tests/app/views/investments/InvestmentsTestBooks.h"

namespace kelvo::investments_test {
namespace {

namespace T = InvestmentTexts;

// A fraction is padded to two decimals but not cut to them: 0.5 becomes 0.50, while 0.06125 keeps
// its five. A bond is counted by face amount, so its quantity is money and its price is a bare
// number, the reverse of a share.
TEST(InvestmentTextsTest, QuantitiesArePlainWhenWholeAndKeepTheirDecimalsOtherwise) {
    Books b;
    const Holding stock = b.holding("Acme");
    const Holding bond = b.holding("Note", InvestmentType::bonds);
    EXPECT_EQ(T::quantityText(stock, dec("12")), QStringLiteral("12 shares"));
    EXPECT_EQ(T::quantityText(stock, dec("0.5")), QStringLiteral("0.50 shares"));
    EXPECT_EQ(T::quantityText(stock, dec("0.06125")), QStringLiteral("0.06125 shares"));
    EXPECT_EQ(T::quantityText(bond, dec("500")), QStringLiteral("$500.00"));
    EXPECT_EQ(T::priceText(bond, dec("99")), QStringLiteral("99.00"));
    EXPECT_EQ(T::priceText(stock, dec("12.5")), QStringLiteral("$12.50"));
}

// A unit word of a type takes the plural form the language gives the count, and the count the
// number style's digits; a fraction takes the form of many; a unit the user typed stays as typed,
// unless it is the interface language's own word for the type's unit.
TEST(InvestmentTextsTest, QuantitiesTakeTheLanguagesPluralFormAndDigits) {
    Books b;
    const Holding stock = b.holding("Acme");
    const Holding gold = b.holding("Gold", InvestmentType::metals);
    Holding grams = b.holding("Silver", InvestmentType::metals);
    grams.unit = "g";
    // A unit typed in the interface language's own word for shares counts as that word.
    Holding typedShares = b.holding("Aramco");
    // The stored unit is Arabic text, yet it has to inflect like the built-in word: 40 and 3 below
    // take different forms although the same unit was typed.
    typedShares.unit = "سهم";
    Holding typedAktien = b.holding("Siemens");
    // This one tells the two rules apart. In German "Aktien" is the interface's own word, so a
    // count of 1 turns it into "Aktie"; in English it is just typed text and stays "Aktien".
    typedAktien.unit = "Aktien";
    struct Case {
        AppLanguage language;
        const char* format;
        const Holding* holding;
        const char* quantity;
        const char* text;
    };
    // The Arabic counts 1, 3, 12 and 100 are picked because they fall in different plural classes,
    // so a rule that knows just one and many fails here. 100.06 checks that a fraction is not
    // classed by its last digits.
    const std::vector<Case> cases{
        {AppLanguage::en, "en", &stock, "1", "1 share"},
        {AppLanguage::en, "en", &stock, "1500", "1,500 shares"},
        {AppLanguage::en, "en", &stock, "1.5", "1.50 shares"},
        {AppLanguage::en, "en", &gold, "2", "2 oz"},
        {AppLanguage::de, "de", &stock, "1", "1 Aktie"},
        {AppLanguage::de, "de", &stock, "20", "20 Aktien"},
        {AppLanguage::ar, "ar", &stock, "1", "1 سهم"},
        {AppLanguage::ar, "ar", &stock, "3", "3 أسهم"},
        {AppLanguage::ar, "ar", &stock, "12", "12 سهمًا"},
        {AppLanguage::ar, "ar", &stock, "100", "100 سهم"},
        {AppLanguage::ar, "ar", &stock, "100.06", "100.06 سهم"},
        {AppLanguage::ar, "ar", &gold, "5", "5 أونصات"},
        {AppLanguage::ar, "ar", &grams, "5", "5 g"},
        {AppLanguage::ar, "ar", &typedShares, "40", "40 سهمًا"},
        {AppLanguage::ar, "ar", &typedShares, "3", "3 أسهم"},
        {AppLanguage::de, "de", &typedAktien, "1", "1 Aktie"},
        {AppLanguage::en, "en", &typedAktien, "2", "2 Aktien"},
    };
    for (const Case& c : cases) {
        // The lambda bounds the life of the language object: the text is made inside it, and the
        // comparison runs after it has gone.
        const QString text = [&] {
            const test::ScopedLanguage inLanguage(c.language, c.format);
            return T::quantityText(*c.holding, dec(c.quantity));
        }();
        // A right-to-left text may open with its direction mark.
        EXPECT_EQ(withoutOpeningMark(text), QString::fromUtf8(c.text)) << c.format << " " << c.quantity;
    }
}

// A signed percentage is rounded to one decimal, so 5.24 gives +5.2%, and zero carries no sign.
// The minus is U+2212, not the keyboard hyphen. A coupon rate has at least two decimals and keeps
// a third, since 4.125 cut to 4.13 would state another rate.
TEST(InvestmentTextsTest, PercentagesAndRatesFollowTheirSignsAndDecimals) {
    EXPECT_EQ(T::signedPercent(dec("5.24")), QStringLiteral("+5.2%"));
    EXPECT_EQ(T::signedPercent(dec("-3")), QString::fromUtf8("\u22123.0%"));
    EXPECT_EQ(T::signedPercent(dec("0")), QStringLiteral("0.0%"));
    EXPECT_EQ(T::couponRate(dec("4.5")), QStringLiteral("4.50"));
    EXPECT_EQ(T::couponRate(dec("4.125")), QStringLiteral("4.125"));
}

TEST(InvestmentTextsTest, PercentagesInSentencesTakeTheNumberStylesDigits) {
    struct Case {
        AppLanguage language;
        const char* format;
        const char* percent;
        const char* sentencePercent;
        const char* rate;
        const char* sentenceRate;
    };
    const Case cases[] = {
        {AppLanguage::en, "en", "26.34", "+26.3%", "4.5", "4.50%"},
        {AppLanguage::en, "en", "27", "+27.0%", "4.125", "4.125%"},
        {AppLanguage::en, "en", "-3", "\u22123.0%", "4.125", "4.125%"},
        {AppLanguage::en, "en", "0", "0.0%", "5", "5.00%"},
        {AppLanguage::ar, "ar", "26.34", "+\u206626.3%\u2069", "4.5", "\u20664.50%\u2069"},
        // Marks follow the number style (here en_US), as in every interface text; the space
        // before the sign is the language's.
        {AppLanguage::fr, "fr", "26.34", "+26.3\u00A0%", "4.5", "4.50\u00A0%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.percent);
        const test::ScopedLanguage inLanguage(c.language, c.format);
        // Only the percentage is unwrapped, which takes off the outer isolate. The Arabic case
        // still expects an inner one around the digits and percent sign, with the plus outside it.
        // The rate is compared exactly as returned, isolates included.
        const QString percent = BidiText::unwrapped(T::sentencePercent(dec(c.percent)));
        const QString rate = T::sentenceRate(dec(c.rate));
        EXPECT_EQ(percent, QString::fromUtf8(c.sentencePercent));
        EXPECT_EQ(rate, QString::fromUtf8(c.sentenceRate));
    }
}

// The year start is the latest first-of-the-start-month on or before the day. With April as the
// start, 10 February 2025 falls back to 1 April 2024, while 1 April 2025 already opens its own
// year.
TEST(InvestmentsPageTest, FiscalYearStartsInTheMonthOfTheBooks) {
    EXPECT_EQ(InvestmentsPage::fiscalStart(day("2025-02-10"), 4), day("2024-04-01"));
    EXPECT_EQ(InvestmentsPage::fiscalStart(day("2025-04-01"), 4), day("2025-04-01"));
    EXPECT_EQ(InvestmentsPage::fiscalStart(day("2025-12-31"), 1), day("2025-01-01"));
}

// Each limit is tested on both sides, because the edge itself belongs to the wider layout: 960
// keeps the list beside the panel and 959 does not, 700 shows the title and 699 does not. With a
// false second argument even a width of 500 keeps the list.
TEST(InvestmentsPageTest, WidthRulesChangeAtTheirEdges) {
    EXPECT_FALSE(InvestmentsPage::panelReplacesList(960, true));
    EXPECT_TRUE(InvestmentsPage::panelReplacesList(959, true));
    EXPECT_FALSE(InvestmentsPage::panelReplacesList(500, false));
    EXPECT_TRUE(InvestmentsPage::showsTitle(700));
    EXPECT_FALSE(InvestmentsPage::showsTitle(699));
    EXPECT_TRUE(InvestmentsPage::compactPrices(999));
    EXPECT_FALSE(InvestmentsPage::compactPrices(1000));
    // With the flag set, just the second number grows, to the same 960 at which the panel stops
    // replacing the list; the two have to move together.
    EXPECT_EQ(InvestmentsPage::room(false), (PageRoom{560, 560}));
    EXPECT_EQ(InvestmentsPage::room(true), (PageRoom{560, 960}));
    // From 900 up the label has room for "Show"; below that it shortens. A count of zero is still
    // written out.
    EXPECT_EQ(InvestmentsPage::soldToggleLabel(900, 3), QStringLiteral("Show sold (3)"));
    EXPECT_EQ(InvestmentsPage::soldToggleLabel(899, 0), QStringLiteral("Sold (0)"));
}

TEST(InvestmentsPageTest, SoldOutNoteCountsSoldAndUntradedHoldings) {
    struct Case {
        const char* name;
        int sold;
        int untraded;
        const char* note;
    };
    const Case cases[] = {
        {"one untraded", 0, 1, "1 holding has no trades yet, so the list hides it."},
        {"two untraded", 0, 2, "2 holdings have no trades yet, so the list hides them."},
        {"mixed", 2, 1, "2 sold out and 1 with no trades yet, so the list hides them."},
        {"one sold", 1, 0, "1 holding is sold out, so the list hides it."},
        {"none", 0, 0, "0 holdings are sold out, so the list hides them."},
    };
    // Each case gets its own Books, so counts do not add up across cases. Buying 5 and selling 5
    // leaves a holding at nothing, and a holding with no trade at all is hidden as well; the note
    // has to tell the two reasons apart.
    for (const Case& c : cases) {
        Books b;
        for (int i = 0; i < c.sold; ++i) {
            const Holding h = b.holding("Sold");
            b.put(TradeKind::buy, h, "2026-01-10", "5", "10");
            b.put(TradeKind::sell, h, "2026-02-10", "5", "12");
        }
        for (int i = 0; i < c.untraded; ++i) b.holding("New");
        const InvestmentsBasis basis = b.basis();
        // The default page state leaves closed holdings out, so the list is empty and they are
        // found in data.closed, which the note then counts. With none in either group the note
        // falls back on the sold-out wording with a plural zero.
        const InvestmentsPage::Data data = InvestmentsPage::data(basis, std::nullopt, {});
        EXPECT_TRUE(data.listed.empty()) << c.name;
        EXPECT_EQ(InvestmentsPage::soldOutNote(basis, data.closed),
                  QString::fromUtf8(c.note) + QStringLiteral(" Their gains and income for 2026 stay in the totals above."))
            << c.name;
    }
}

TEST(InvestmentsPageTest, AccountFilterAndShowSoldDecideWhatIsListed) {
    Books b;
    const Holding open = b.holding("Open");
    b.put(TradeKind::buy, open, "2026-01-10", "5", "10");
    // With no trades this holding counts as closed, so it stays out of the list until showClosed
    // is set, even though nothing was ever sold.
    const Holding fresh = b.holding("Fresh", InvestmentType::crypto);
    const InvestmentsBasis basis = b.basis();

    InvestmentsPageState state;
    EXPECT_EQ(InvestmentsPage::data(basis, std::nullopt, state).listed.size(), 1U);
    state.showClosed = true;
    const InvestmentsPage::Data all = InvestmentsPage::data(basis, std::nullopt, state);
    EXPECT_EQ(all.listed.size(), 2U);
    EXPECT_EQ(all.order, (std::vector<Uuid>{open.id, fresh.id}));

    // The filter goes by account. Just the fresh holding is listed although showClosed would admit
    // both, so the two holdings must sit in different accounts.
    const InvestmentsPage::Data limited = InvestmentsPage::data(basis, fresh.accountID, state);
    // A failed ASSERT leaves the test here, before front() is called on a list that could be
    // empty.
    ASSERT_TRUE(limited.filter);
    ASSERT_EQ(limited.listed.size(), 1U);
    EXPECT_EQ(limited.listed.front().holding.id, fresh.id);
    EXPECT_FALSE(InvestmentsPage::data(basis, Uuid::random(), state).filter) << "an unknown account is no filter";
}

// The count picks the wording: 1 speaks of "Its holding", while 0 takes the plural like any larger
// number. The kind of name decides which field the sentence says is left empty.
TEST(InvestmentsPageTest, RemovalWordingFollowsTheCount) {
    EXPECT_EQ(InvestmentsPage::removalMessage({HoldingNameKind::heldAt, "Schwab", 1}),
              QStringLiteral("Its holding stays, with nothing in Held at. Nothing in the books changes, and you can undo "
                             "it in Activity."));
    EXPECT_EQ(InvestmentsPage::removalMessage({HoldingNameKind::group, "Reserve", 0}),
              QStringLiteral("Its 0 holdings stay, with nothing in Group. Nothing in the books changes, and you can "
                             "undo it in Activity."));
    Books b;
    b.placed("A", "Schwab");
    b.placed("B", "Schwab");
    // A removal is worked out from the books before anything is changed, and its count is what the
    // message above is worded from. A name that no holding uses gives 0, not a failure.
    EXPECT_EQ(InvestmentsPage::removal(b.books, HoldingNameKind::heldAt, "Schwab").count, 2);
    EXPECT_EQ(InvestmentsPage::removal(b.books, HoldingNameKind::heldAt, "Nobody").count, 0);
}

// A Latin name that ends in its own bracket sits in an Arabic sentence as one piece: without
// its isolate the bracket, the closing quotation mark and the question mark would run together
// to the name's side.
TEST(InvestmentsPageTest, NameSentencesHoldTheNameAsOnePiece) {
    const std::string name = "Interactive Brokers (US)";
    const QString named = QString::fromStdString(name);
    // Just the Arabic case expects the isolated form. The English and German sentences run the
    // same way as the name, so they hold it bare, and an isolate added there would fail the
    // comparison.
    const QString isolated = isolatedName(named);
    const HoldingNameRemoval removal{HoldingNameKind::heldAt, name, 2};
    struct Case {
        AppLanguage language;
        const char* format;
        QString removalTitle;
        QString renameEntry;
    };
    const std::vector<Case> cases{
        {AppLanguage::en, "en", QString::fromUtf8("Remove “") + named + QString::fromUtf8("”?"),
         QString::fromUtf8("Rename “") + named + QString::fromUtf8("”…")},
        {AppLanguage::de, "de", QString::fromUtf8("„") + named + QString::fromUtf8("“ entfernen?"),
         QString::fromUtf8("„") + named + QString::fromUtf8("“ umbenennen…")},
        {AppLanguage::ar, "ar", QString::fromUtf8("إزالة «") + isolated + QString::fromUtf8("»؟"),
         QString::fromUtf8("إعادة تسمية «") + isolated + QString::fromUtf8("»…")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        const test::ScopedLanguage inLanguage(c.language, c.format);
        EXPECT_EQ(withoutOpeningMark(InvestmentsPage::removalTitle(removal)), c.removalTitle);
        EXPECT_EQ(withoutOpeningMark(InvestmentsPage::renameEntryTitle(name)), c.renameEntry);
    }
}

// Names that differ in case stay separate places, as "schwab" and "Schwab" do here. The three
// holdings are worth 10 each, so size cannot settle the order, and the expected order is the
// reverse of the order they were made in: "Not set", then capital before small letter.
TEST(HoldingGroupsTest, PlacesGroupByExactTextWithTheUnsetPlaceAmongThem) {
    Books b;
    const Holding lower = b.placed("Lower", "schwab");
    const Holding upper = b.placed("Upper", "Schwab");
    const Holding none = b.placed("None", "");
    for (const Holding& h : {lower, upper, none}) b.put(TradeKind::buy, h, "2026-01-10", "1", "10");
    const InvestmentsBasis basis = b.basis();
    const InvestmentsPage::Data data = InvestmentsPage::data(basis, std::nullopt, {});
    const std::vector<HoldingGroup> groups = HoldingGroups::groups(basis, data.listed, data.summary.value, "Where held");
    ASSERT_EQ(groups.size(), 3U);
    EXPECT_EQ(groups[0].title, QStringLiteral("Not set"));
    EXPECT_FALSE(groups[0].name) << "the unset place stands for no stored name";
    EXPECT_EQ(groups[1].title, QStringLiteral("Schwab"));
    EXPECT_EQ(groups[2].title, QStringLiteral("schwab"));
    // The title is display text and the name is the stored value, so code that acts on the stored
    // name has to read the name and allow for it being absent.
    ASSERT_TRUE(groups[1].name);
    EXPECT_EQ(groups[1].name->value, "Schwab");
}

TEST(HoldingGroupsTest, GroupsTotalOpenPositionsAndListClosedOnesLast) {
    Books b;
    const Holding small = b.holding("Small");
    const Holding big = b.holding("Big");
    const Holding sold = b.holding("Sold");
    b.put(TradeKind::buy, small, "2026-01-10", "1", "10");
    b.put(TradeKind::buy, big, "2026-01-10", "1", "100");
    b.put(TradeKind::buy, sold, "2026-01-10", "1", "500");
    b.put(TradeKind::sell, sold, "2026-02-10", "1", "600");
    const InvestmentsBasis basis = b.basis();
    InvestmentsPageState state;
    state.showClosed = true;
    const InvestmentsPage::Data data = InvestmentsPage::data(basis, std::nullopt, state);
    // The default state groups by type, and the three holdings are stocks, so one group holds them
    // together.
    ASSERT_EQ(data.groups.size(), 1U);
    const HoldingGroup& group = data.groups.front();
    ASSERT_EQ(group.rows.size(), 3U);
    EXPECT_EQ(group.rows[0].id(), big.id);
    EXPECT_EQ(group.rows[1].id(), small.id);
    // The sold holding comes last although its trades were the largest, since open rows go first
    // and then by value: 100 before 10.
    EXPECT_EQ(group.rows[2].id(), sold.id);
    // No prices are set, so open positions count at cost: 100 + 10 = 110 for value and cost alike.
    // The 500 paid for the sold holding is in neither, and the share is 110 / 110 = 1.
    EXPECT_EQ(group.value, dec("110"));
    EXPECT_EQ(group.cost, dec("110"));
    EXPECT_DOUBLE_EQ(group.share, 1.0);
    EXPECT_TRUE(HoldingGroups::gainText(group).isEmpty()) << "no gain, no percentage";
    // A total of zero gives a share of 0 instead of dividing by it.
    EXPECT_TRUE(HoldingGroups::groups(basis, data.listed, Decimal(0), "Type").front().share == 0);
    // An unknown grouping name falls back on grouping by type, so a stored choice that no longer
    // fits still yields groups.
    EXPECT_EQ(HoldingGroups::groups(basis, data.listed, data.summary.value, "Nonsense").front().id, "stocks");
}

TEST(HoldingGroupsTest, CurrenciesStartWithTheReportingOneAndTellTheRate) {
    Books b;
    // Rates exist for the euro but not for the yen, and the holdings are made in the order yen,
    // euro, dollar, so the expected order cannot come from creation: reporting currency first, the
    // one without a rate last.
    b.rate(CurrencyCode("EUR"), "2026-01-01", "0.9");
    const Holding yen = b.holding("Yen", InvestmentType::stocks, CurrencyCode("JPY"));
    const Holding euro = b.holding("Euro", InvestmentType::stocks, CurrencyCode("EUR"));
    const Holding dollar = b.holding("Dollar");
    for (const Holding& h : {yen, euro, dollar}) {
        InvestmentTrade t = b.trade(TradeKind::buy, h, "2026-01-10", "1", "10");
        b.put(t);
    }
    const InvestmentsBasis basis = b.basis();
    const InvestmentsPage::Data data = InvestmentsPage::data(basis, std::nullopt, {});
    const std::vector<HoldingGroup> groups = HoldingGroups::groups(basis, data.listed, data.summary.value, "Currency");
    ASSERT_EQ(groups.size(), 3U);
    EXPECT_EQ(groups[0].id, "USD");
    EXPECT_EQ(groups[0].note, QStringLiteral("Reporting currency"));
    EXPECT_EQ(groups[1].id, "EUR");
    // The rate was recorded on 1 January, yet the note ends in 30 June, the books' today.
    EXPECT_TRUE(groups[1].note->endsWith(QStringLiteral(" · Jun 30")));
    EXPECT_EQ(groups[2].id, "JPY");
    EXPECT_EQ(groups[2].note, QStringLiteral("No rate"));
}

TEST(HoldingRowsTest, RowsTellTradesPricesAndGains) {
    Books b;
    const Holding fresh = b.holding("Fresh");
    const Holding stale = b.holding("Stale");
    b.put(TradeKind::buy, stale, "2026-01-10", "10", "10");
    // 30 May to the books' today, 30 June, is 31 days, which is the age the row's warning and the
    // narrow badge both state.
    setPrice(b.books, dec("12"), stale.id, day("2026-05-30"));
    const Holding land = b.holding("Land", InvestmentType::realEstate);
    b.put(TradeKind::buy, land, "2026-01-10", "1", "1000");
    const InvestmentsBasis basis = b.basis();
    InvestmentsPageState state;
    // Needed for the untraded holding, which would otherwise be left out of the groups and not be
    // found by rowOf.
    state.showClosed = true;
    const InvestmentsPage::Data data = InvestmentsPage::data(basis, std::nullopt, state);
    // Rows are spread over groups by type, so the lookup walks them all and returns a copy. A
    // missing id is recorded as a failure and gives an empty row, so the checks that follow still
    // run on a valid object.
    const auto rowOf = [&](const Uuid& id) {
        for (const HoldingGroup& group : data.groups)
            for (const HoldingRow& row : group.rows)
                if (row.id() == id) return row;
        ADD_FAILURE();
        return HoldingRow{};
    };
    // With no trades there is nothing to value: the quantity shows a dash, while price and gain
    // stay empty rather than reading as zero.
    const HoldingRow untraded = rowOf(fresh.id);
    EXPECT_EQ(untraded.quantity, QStringLiteral("\u2014"));
    EXPECT_EQ(untraded.notes.back(), QStringLiteral("no trades yet"));
    EXPECT_TRUE(untraded.price.isEmpty());
    EXPECT_TRUE(untraded.gain.isEmpty());

    const HoldingRow old = rowOf(stale.id);
    EXPECT_EQ(old.priceTone, HoldingRow::Tone::warning);
    EXPECT_EQ(old.priceNote, QStringLiteral("\u26A0 31 days old"));
    // Ten units bought at 10 and priced at 12 are worth 120 against 100 paid, so the gain is 20 of
    // 100.
    EXPECT_EQ(old.gain, QStringLiteral("+20.0%"));
    EXPECT_EQ(old.gainNote, QStringLiteral("+$20.00"));
    EXPECT_EQ(old.quantityAtPrice, QStringLiteral("10 shares at $12.00"));

    // Real estate without a price is carried at what was paid. The badge and the gain's note say
    // so, which keeps the row from looking like a holding that has simply not moved.
    const HoldingRow atCost = rowOf(land.id);
    EXPECT_EQ(atCost.badges, (std::vector<HoldingMark>{{HoldingMark::Kind::text, QStringLiteral("At cost")}}));
    EXPECT_EQ(atCost.price, QStringLiteral("\u2014"));
    EXPECT_EQ(atCost.gainNote, QStringLiteral("what you paid"));

    // At this fit the table keeps just value and gain, so what the other columns would tell moves
    // into the row: the units at their price join the notes, and the age of the price becomes a
    // warning badge.
    const HoldingsTableLayout::RowExtras narrow =
        HoldingsTableLayout::extras(old, HoldingsTableFit::valueAndGainOnly, false, b.today);
    EXPECT_EQ(narrow.notes.back(), QStringLiteral("10 shares at $12.00"));
    EXPECT_EQ(narrow.badges.back(), (HoldingMark{HoldingMark::Kind::warning, QStringLiteral("Price 31 days old")}));
}

// A row's units at their price are a price, which Chinese names apart from the rate an amount in
// another currency is converted at (单价, not 汇率), though English writes "at" for both.
TEST(HoldingRowsTest, UnitsAtAPriceReadAsAPriceNotARate) {
    Books b;
    const Holding stock = b.holding("Stale");
    b.put(TradeKind::buy, stock, "2026-01-10", "10", "10");
    setPrice(b.books, dec("12"), stock.id, day("2026-05-30"));
    // The row's texts are made inside data() and kept as strings, so the language has to be set
    // before that call; switching it afterwards would leave them as they were.
    const test::ScopedLanguage inChinese(AppLanguage::zh);
    const InvestmentsPage::Data data = InvestmentsPage::data(b.basis(), std::nullopt, {});
    ASSERT_FALSE(data.groups.empty());
    ASSERT_FALSE(data.groups.front().rows.empty());
    const QString shown = data.groups.front().rows.front().quantityAtPrice;
    EXPECT_TRUE(shown.contains(QString::fromUtf8("单价"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QString::fromUtf8("汇率"))) << shown.toStdString();
}

// "shows" holds the digits that must appear and "never" the same number in Arabic-Indic digits.
// Checking both catches a text that carries each form once, which a single contains() would pass.
TEST(SummaryBandTest, YearsAndCountsTakeTheNumberStylesDigitsRightToLeft) {
    InvestmentSummary summary;
    summary.openCount = 3;
    const test::ScopedLanguage inArabic(AppLanguage::ar);
    // The figures are read by position here and below: 0 is the value with the count of holdings
    // in its note, 2 the gain, 3 the realized gain and 4 the income of the year. A card put in
    // between would shift these.
    const std::vector<InvestmentFigure> figures = SummaryBand::figures(summary, CurrencyCode::usd(), day("2026-06-30"));
    const QString wide = InvestmentsPage::soldToggleLabel(900, 12);
    const QString narrow = InvestmentsPage::soldToggleLabel(899, 3);
    struct Case {
        const char* what;
        QString text;
        QString shows;
        QString never;
    };
    const Case cases[] = {
        {"realized year", figures[3].label, QStringLiteral("2026"), QString::fromUtf8("٢٠٢٦")},
        {"income year", figures[4].label, QStringLiteral("2026"), QString::fromUtf8("٢٠٢٦")},
        {"holdings count", figures[0].note, QStringLiteral("3"), QString::fromUtf8("٣")},
        {"sold count", wide, QStringLiteral("(12)"), QString::fromUtf8("١٢")},
        {"sold count, narrow", narrow, QStringLiteral("(3)"), QString::fromUtf8("٣")},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.text.contains(c.shows)) << c.what << ": " << c.text.toStdString();
        EXPECT_FALSE(c.text.contains(c.never)) << c.what << ": " << c.text.toStdString();
    }
}

TEST(SummaryBandTest, FiguresAndAllocationFollowTheSummary) {
    InvestmentSummary summary;
    summary.value = dec("1100");
    summary.cost = dec("1000");
    summary.openCount = 1;
    const std::vector<InvestmentFigure> figures = SummaryBand::figures(summary, CurrencyCode::usd(), day("2026-06-30"));
    ASSERT_EQ(figures.size(), 5U);
    EXPECT_EQ(figures[0].note, QStringLiteral("1 holding"));
    // The gain is 1100 - 1000 = 100, and the percentage is taken on cost, not on value: 100 / 1000
    // = 10.0%. The realized gain was left at zero, so its figure takes the muted colour.
    EXPECT_EQ(figures[2].full, QStringLiteral("+$100.00"));
    EXPECT_EQ(figures[2].note, QStringLiteral("+10.0% on cost"));
    EXPECT_EQ(figures[3].label, QStringLiteral("Realized · 2026"));
    EXPECT_EQ(figures[3].color, ColorRole::textTertiary);

    const std::vector<AllocationShare> shares{{InvestmentType::stocks, 0.999}, {InvestmentType::crypto, 0.001}};
    // Two segments have one gap of 2 between them, so 202 leaves 200 to share out. The large one
    // gets 0.999 of that, 199.8; the small one would get 0.2 and is raised to 2 so that it stays
    // visible.
    const std::vector<double> widths = SummaryBand::segmentWidths(shares, 202);
    EXPECT_DOUBLE_EQ(widths[0], 0.999 * 200);
    EXPECT_DOUBLE_EQ(widths[1], 2) << "a tiny share keeps 2 points";
    EXPECT_TRUE(SummaryBand::allocation({}, Decimal(0)).empty());
}

// The gain's note, the legend's shares and a group heading's share are words beside words: the
// number style's digits and percent sign, where the amounts above them and the heading's gain in
// its figure column keep the number style.
TEST(SummaryBandTest, NoteAndLegendPercentagesTakeTheNumberStylesDigits) {
    InvestmentSummary summary;
    summary.value = dec("1188");
    summary.cost = dec("1000");
    summary.openCount = 2;
    const AllocationShare share{InvestmentType::stocks, 0.44};
    // The group copies the band's value and cost, so both reach 188 / 1000 = 18.8% and differ just
    // in how they write it.
    HoldingGroup group;
    group.value = summary.value;
    group.cost = summary.cost;
    group.share = share.share;
    struct Case {
        AppLanguage language;
        const char* format;
        const char* note;
        const char* share;
        const char* gain;
        const char* value;
    };
    // In Arabic every figure takes the number style's digits, the amount too: one set of digits in
    // a row.
    const Case cases[] = {
        {AppLanguage::en, "en", "+18.8% on cost", "44%", "+18.8%", "+$188.00"},
        {AppLanguage::de, "de", "+18.8\u00A0% auf die Anschaffungskosten", "44\u00A0%", "+18.8\u00A0%", "+$188.00"},
        {AppLanguage::ar, "ar", "\u2068+\u206618.8%\u2069\u2069 على التكلفة", "\u206644%\u2069", "+18.8%", "+$188.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        const test::ScopedLanguage inLanguage(c.language, c.format);
        const std::vector<InvestmentFigure> figures =
            SummaryBand::figures(summary, CurrencyCode::usd(), day("2026-06-30"));
        ASSERT_EQ(figures.size(), 5U);
        // The note is compared with its isolates in place, because their position is what keeps
        // the sign beside the digits in the Arabic sentence. The gain and the amount below are
        // unwrapped first, so just their visible characters count.
        EXPECT_EQ(withoutOpeningMark(figures[2].note), QString::fromUtf8(c.note));
        EXPECT_EQ(SummaryBand::shareText(share), QString::fromUtf8(c.share));
        EXPECT_EQ(HoldingGroups::shareText(group), QString::fromUtf8(c.share));
        EXPECT_EQ(BidiText::unwrapped(HoldingGroups::gainText(group)), QString::fromUtf8(c.gain));
        EXPECT_EQ(BidiText::unwrapped(figures[2].full), QString::fromUtf8(c.value));
    }
}

// Read right to left, a signed amount written in Arabic script gives its sign first, against its
// digits, and the currency's sign after them: "+١٠٤٫٠٠ ر.س.". Set in a left-to-right piece, the sign
// stood beyond the currency's sign instead, apart from the figure it signs ("+ر.س. ١٠٤٫٠٠"). So it
// reads on the band's cards and in each holding's gain line, with the Arabic-Indic digits and with
// Latin ones beside Arabic words (the short amounts of a fixed Latin style).
TEST(SummaryBandTest, AnArabicSignedAmountReadsWithItsSignBesideItsDigits) {
    // The numbers are chosen to give both signs in both places. The gaining holding makes 10 ×
    // 20.4 - 100 = 104, like the band's 1104 - 1000, while the losing one stands at -50 and the
    // realized gain at -250.
    const CurrencyCode riyal("SAR");
    Books b(riyal);
    const Holding gaining = b.holding("Aramco");
    b.put(TradeKind::buy, gaining, "2026-01-10", "10", "10");
    setPrice(b.books, dec("20.4"), gaining.id, day("2026-06-29"));
    const Holding losing = b.holding("Maaden");
    b.put(TradeKind::buy, losing, "2026-01-10", "10", "10");
    setPrice(b.books, dec("5"), losing.id, day("2026-06-29"));
    InvestmentSummary summary;
    summary.value = dec("1104");
    summary.cost = dec("1000");
    summary.realized = dec("-250");
    summary.openCount = 2;
    const test::ScopedLanguage inArabic(AppLanguage::ar);
    for (const char* numbers : {"ar_SA", "en_US"}) {
        SCOPED_TRACE(numbers);
        const test::ScopedNumberLocale style{Locale(numbers), true};
        const std::vector<InvestmentFigure> figures = SummaryBand::figures(summary, riyal, b.today);
        ASSERT_EQ(figures.size(), 5U);
        std::vector<QString> amounts{figures[2].full, figures[2].compact, figures[3].full, figures[3].compact};
        for (const HoldingGroup& group : InvestmentsPage::data(b.basis(), std::nullopt, {}).groups)
            for (const HoldingRow& row : group.rows) amounts.push_back(row.gainNote);
        // The letter test matters: Arabic-Indic digits must not count as part of the currency's
        // sign, or the loop at the end would reject the figure itself.
        const auto isArabicLetter = [](QChar c) { return c.isLetter() && c.script() == QChar::Script_Arabic; };
        // A Latin style writes the full amounts in Latin ("SAR +104.00"), left to right.
        std::erase_if(amounts, [&](const QString& amount) { return std::none_of(amount.begin(), amount.end(), isArabicLetter); });
        // The filter above may drop amounts written in Latin. If it dropped them all, the loop
        // below would check nothing and still pass.
        ASSERT_FALSE(amounts.empty());
        for (const QString& amount : amounts) {
            SCOPED_TRACE(amount.toStdString());
            // As the eye meets it from the left: the currency's sign, the digits, then the sign,
            // which a right-to-left reader meets first.
            const QString shown = test::rightToLeftVisual(amount).trimmed();
            ASSERT_FALSE(shown.isEmpty());
            EXPECT_TRUE(shown.back() == u'+' || shown.back() == QChar(0x2212)) << shown.toStdString();
            const qsizetype firstDigit = std::find_if(shown.begin(), shown.end(), [](QChar c) { return c.isDigit(); }) - shown.begin();
            // Guards the size() - 2 index on the next line, which needs at least two characters.
            ASSERT_GT(shown.size(), 1);
            EXPECT_TRUE(shown[shown.size() - 2].isDigit()) << shown.toStdString();
            // Starting at the first digit leaves the currency on the left out of the scan, so an
            // Arabic letter found from there on means it has slipped between or after the digits.
            for (qsizetype at = firstDigit; at < shown.size(); ++at)
                EXPECT_FALSE(isArabicLetter(shown[at])) << "the currency reads after the digits: " << shown.toStdString();
        }
    }
}

TEST(ValueVsCostTest, VerticalRangePadsAndNeverGoesBelowZero) {
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> points;
        double lo;
        double hi;
    };
    // The padding is 15% of the spread: 80 to 120 spans 40, so 6 goes on each side. In "low", 3 to
    // 100 spans 97 and pads 14.55, which would reach below zero, so the floor is 0. A flat line at
    // 100 has no spread and gets 2 on each side, and no points or just zeros give 0 to 1, so the
    // range has height in each case.
    const Case cases[] = {
        {"nothing", {}, 0, 1},
        {"zeros", {{0, 0}}, 0, 1},
        {"flat", {{100, 100}, {100, 100}}, 98, 102},
        {"spread", {{80, 100}, {120, 100}}, 74, 126},
        {"low", {{3, 50}, {100, 50}}, 0, 114.55},
    };
    for (const Case& c : cases) {
        std::vector<ValueCostPoint> points;
        for (const auto& [value, cost] : c.points) points.push_back({day("2026-01-01"), value, cost});
        const auto [lo, hi] = ValueVsCost::yDomain(points);
        EXPECT_NEAR(lo, c.lo, 1e-9) << c.name;
        EXPECT_NEAR(hi, c.hi, 1e-9) << c.name;
    }
}

TEST(ValueVsCostTest, PointsStartAtTheFirstTradeAndLabelsEveryThirdMonth) {
    Books b;
    const Holding h = b.holding("Old");
    b.put(TradeKind::buy, h, "2023-03-15", "1", "10");
    setPrice(b.books, dec("11"), h.id, day("2026-06-10"));
    // This price lies after the books' today and must add no point; the count and the last date
    // below would both change if it did.
    setPrice(b.books, dec("12"), h.id, day("2026-07-10"));
    const std::vector<ValueCostPoint> points = ValueVsCost::points(b.books, *holding(b.books, h.id), b.today);
    ASSERT_FALSE(points.empty());
    EXPECT_EQ(points.front().date, day("2023-03-15"));
    EXPECT_EQ(points[1].date, day("2025-07-31"));
    EXPECT_EQ(points.back().date, b.today);
    // The month ends run from 31 July 2025 to 30 June 2026, and the last of them is today itself,
    // so today adds no point of its own. The price of 10 June adds the fourteenth.
    EXPECT_EQ(points.size(), 1U + 12U + 1U) << "the first trade, twelve month ends and the June price";
    const std::vector<LocalDate> labels = ValueVsCost::monthStarts(points);
    // Labels sit on the first of a month inside the range. The first point is 15 March, so they
    // start on 1 April and go on in steps of three months.
    EXPECT_EQ(labels.front(), day("2023-04-01"));
    EXPECT_EQ(labels[1], day("2023-07-01"));

    // 12 to 30 June holds no first of a month, so the first point's own date serves as the single
    // label and the axis is not left bare.
    const std::vector<ValueCostPoint> recent{{day("2026-06-12"), 1, 1}, {day("2026-06-30"), 1, 1}};
    EXPECT_EQ(ValueVsCost::monthStarts(recent), std::vector<LocalDate>{day("2026-06-12")});
}

} // namespace
} // namespace kelvo::investments_test
