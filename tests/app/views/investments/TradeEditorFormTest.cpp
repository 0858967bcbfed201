/*
 * Checks the model of the sheet that records or edits a trade. Opening it fills the fields from a
 * stored trade or from defaults; tests then type into those fields as text, and the draft turns
 * them into a trade by the rules of the chosen kind. The preview, the posting line, the cost
 * method remark and the check for recording are asked for with the books and a locale, so they
 * follow later changes to either the form or the books. Recording is tried on a copy of the books.
 */
#include <gtest/gtest.h>

#include "app/l10n/L10n.h"
#include "app/views/investments/model/TradeEditorForm.h"
#include "core/money/Format.h"
#include "support/BidiMarks.h"
#include "support/ScopedLanguage.h"
#include "tests/app/views/investments/InvestmentsTestBooks.h"

namespace kelvo::investments_test {
namespace {

const Locale tradeLocale{"en_US"};

// Opens the form with no stored trade, so it starts from defaults on the fixture's day. Leaving
// out the holding makes the form choose one itself.
TradeEditorForm newTrade(const Books& b, std::optional<Uuid> holding, TradeKind kind) {
    return TradeEditorForm::open(std::nullopt, holding, kind, b.books, b.today, tradeLocale);
}

TEST(TradeEditorFormTest, NewTradeStartsOnTheFirstUnarchivedHoldingAndItsBank) {
    Books b;
    Holding archived = b.holding("Old");
    archived.isArchived = true;
    // The flag was set on a local copy; without this save the books would still hold "Old" as
    // unarchived and it would be the one chosen.
    save(b.books, archived);
    const Holding live = b.holding("Live", InvestmentType::crypto);
    const TradeEditorForm form = newTrade(b, std::nullopt, TradeKind::income);
    EXPECT_EQ(form.holdingID, live.id);
    EXPECT_EQ(form.cashID, b.bank.id);
    EXPECT_EQ(form.date, b.today);
    // The starting income kind follows the type of the holding: staking for crypto here, while a
    // stock starts on dividend in the draft test below.
    EXPECT_EQ(form.incomeKind, InvestmentIncomeKind::staking);
    // Whole vectors are compared, so the order of the choices is checked along with their content.
    EXPECT_EQ(TradeEditorForm::incomeChoices(InvestmentType::realEstate),
              (std::vector<InvestmentIncomeKind>{InvestmentIncomeKind::other, InvestmentIncomeKind::rent}));
    EXPECT_EQ(TradeEditorForm::incomeChoices(InvestmentType::stocks),
              (std::vector<InvestmentIncomeKind>{InvestmentIncomeKind::dividend, InvestmentIncomeKind::interest,
                                                 InvestmentIncomeKind::other}));

    // With no holding to choose, the form still opens, but it has no draft and cannot be recorded.
    // Callers must therefore test the draft before reading it.
    Books empty;
    const TradeEditorForm none = newTrade(empty, std::nullopt, TradeKind::buy);
    EXPECT_FALSE(none.holdingID);
    EXPECT_FALSE(none.draft(empty.books, tradeLocale));
    EXPECT_FALSE(none.canRecord(empty.books, tradeLocale));
}

// The holding list heads each type once: holdings of one type stand together, the types in the
// order they first appear and each in stored order.
TEST(TradeEditorFormTest, HoldingChoicesKeepEachTypeTogether) {
    Books b;
    const Holding first = b.holding("First stock");
    // The coin is stored between the two stocks, so plain stored order would split the stocks. The
    // expected list moves the second stock up and puts the coin last.
    const Holding coin = b.holding("Coin", InvestmentType::crypto);
    const Holding second = b.holding("Second stock");
    const std::vector<const Holding*> choices = newTrade(b, std::nullopt, TradeKind::buy).holdingChoices(b.books);
    std::vector<Uuid> ids;
    for (const Holding* holding : choices) ids.push_back(holding->id);
    EXPECT_EQ(ids, (std::vector<Uuid>{first.id, second.id, coin.id}));
}

// The primary button waits for the figures the kind asks for, as the books would refuse the
// trade without them.
TEST(TradeEditorFormTest, ATradeCanBeRecordedOnlyWithTheFiguresItsKindAsksFor) {
    Books b;
    const Holding stock = b.holding("Stock");
    const Holding deposit = b.holding("Savings", InvestmentType::deposits);
    // Ten units are held before the cases run, so the sale of four is judged on its figures and
    // not stopped for selling too much.
    b.put(TradeKind::buy, stock, "2026-01-10", "10", "10");
    const struct {
        const char* name;
        TradeKind kind;
        bool onDeposit;
        // These are the texts as typed, and an empty one stands for a field left blank. A blank
        // price stops a buy but not an opening, which may have no cost, nor a deposit's buy. A
        // ratio of 1 is a valid number yet changes no units, so it is refused.
        const char* quantity;
        const char* price;
        const char* amount;
        const char* ratio;
        bool can;
    } cases[] = {
        {"a buy with nothing typed", TradeKind::buy, false, "", "", "", "", false},
        {"a buy without a price", TradeKind::buy, false, "10", "", "", "", false},
        {"a buy without a quantity", TradeKind::buy, false, "", "25", "", "", false},
        {"a buy at a price of zero", TradeKind::buy, false, "10", "0", "", "", false},
        {"a buy with both", TradeKind::buy, false, "10", "25", "", "", true},
        {"a sale with both", TradeKind::sell, false, "4", "25", "", "", true},
        {"a deposit's buy needs no price", TradeKind::buy, true, "500", "", "", "", true},
        {"what was held, without a quantity", TradeKind::opening, false, "", "10", "", "", false},
        {"what was held, at no cost", TradeKind::opening, false, "3", "", "", "", true},
        {"income without an amount", TradeKind::income, false, "", "", "", "", false},
        {"income with an amount", TradeKind::income, false, "", "", "8", "", true},
        {"a fee with an amount", TradeKind::fee, false, "", "", "2", "", true},
        {"a split of one for one", TradeKind::split, false, "", "", "", "1", false},
        {"a split of two for one", TradeKind::split, false, "", "", "", "2", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new form for each case keeps figures typed for one kind from leaking into the next.
        TradeEditorForm form = newTrade(b, c.onDeposit ? deposit.id : stock.id, c.kind);
        form.quantity = c.quantity;
        form.price = c.price;
        form.amount = c.amount;
        form.ratio = c.ratio;
        EXPECT_EQ(form.canRecord(b.books, tradeLocale), c.can);
    }
}

TEST(TradeEditorFormTest, DraftKeepsOnlyTheFiguresOfItsKind) {
    Books b;
    const Holding stock = b.holding("Stock");
    TradeEditorForm form = newTrade(b, stock.id, TradeKind::buy);
    form.quantity = "10";
    form.price = "12.5";
    form.fees = "1";
    form.memo = "kept";
    std::optional<InvestmentTrade> draft = form.draft(b.books, tradeLocale);
    ASSERT_TRUE(draft);
    EXPECT_EQ(draft->quantity, dec("10"));
    EXPECT_EQ(draft->fees, dec("1"));
    // No rate was typed: a holding in the books' own currency is drafted at a rate of 1.
    EXPECT_EQ(draft->rate, dec("1"));

    // Only the kind changes; the quantity, price and fees typed for the buy stay in the form. The
    // draft has to leave them out, or income would carry units and fees that do not belong to it.
    form.kind = TradeKind::income;
    form.amount = "8";
    draft = form.draft(b.books, tradeLocale);
    EXPECT_EQ(draft->quantity, dec("0")) << "income not reinvested buys nothing";
    EXPECT_EQ(draft->price, dec("0"));
    EXPECT_EQ(draft->fees, dec("0")) << "fees typed for the buy stay typed but do not count";
    EXPECT_EQ(draft->incomeKind, InvestmentIncomeKind::dividend);
    // Reinvested income does buy units, so the "10" still in the quantity field counts again.
    form.reinvested = true;
    EXPECT_EQ(form.draft(b.books, tradeLocale)->quantity, dec("10"));

    form.kind = TradeKind::split;
    // Text that cannot be read leaves the ratio unset, but there is still a draft. Having a draft
    // is thus not the same as being ready to record.
    form.ratio = "not a number";
    EXPECT_FALSE(form.draft(b.books, tradeLocale)->splitRatio);

    const Holding deposit = b.holding("Deposit", InvestmentType::deposits);
    TradeEditorForm placed = newTrade(b, deposit.id, TradeKind::buy);
    placed.price = "99";
    EXPECT_EQ(placed.draft(b.books, tradeLocale)->price, dec("1")) << "a deposit's price is always 1";
}

// A split's preview shows the units before and after it, its arrow pointing from one to the
// other along the reading direction: in Arabic, read from the right, it points left.
TEST(TradeEditorFormTest, ASplitsUnitsRunFromBeforeToAfterInTheReadingDirection) {
    for (const AppLanguage language : {AppLanguage::en, AppLanguage::ar}) {
        SCOPED_TRACE(std::string(enumName(language)));
        Books b;
        const Holding stock = b.holding("Stock");
        b.put(TradeKind::buy, stock, "2026-01-10", "10", "10");
        const test::ScopedLanguage inLanguage(language);
        TradeEditorForm form = newTrade(b, stock.id, TradeKind::split);
        // Three for one on the 10 units held gives 30, so the two figures are easy to tell apart
        // in the text.
        form.ratio = "3";
        const std::vector<TradePreviewLine> lines = form.preview(b.books, tradeLocale);
        ASSERT_FALSE(lines.empty());
        const QString units = lines.front().amount;
        // The string is stored in reading order, which for Arabic is not the order on screen. It
        // is rearranged to the visual order first, so that a smaller index means further left in
        // both languages.
        const QString shown = language == AppLanguage::ar ? test::rightToLeftVisual(units) : units;
        // From the left as the eye meets it: in English 10 then 30, in Arabic 30, the arrow, then 10.
        const qsizetype ten = shown.indexOf(QStringLiteral("10"));
        const qsizetype thirty = shown.indexOf(QStringLiteral("30"));
        const qsizetype arrow = shown.indexOf(language == AppLanguage::ar ? u'\u2190' : u'\u2192');
        // A text that is not found has index -1, which would pass as "furthest left" in the
        // comparisons below; all three must be present before their order means anything.
        ASSERT_TRUE(ten >= 0 && thirty >= 0 && arrow >= 0) << units.toStdString();
        if (language == AppLanguage::ar) {
            EXPECT_TRUE(thirty < arrow && arrow < ten) << shown.toStdString();
        } else {
            EXPECT_TRUE(ten < arrow && arrow < thirty) << shown.toStdString();
        }
    }
}

TEST(TradeEditorFormTest, EditedTradeStartsFromWhatIsStored) {
    Books b;
    const Holding stock = b.holding("Stock");
    InvestmentTrade buy = b.trade(TradeKind::buy, stock, "2026-03-01", "10", "150.5");
    const InvestmentTrade stored = b.put(buy);
    // The kind passed here is deliberately another one: a stored trade's own kind wins over it.
    const TradeEditorForm form = TradeEditorForm::open(stored, std::nullopt, TradeKind::fee, b.books, b.today, tradeLocale);
    EXPECT_EQ(form.kind, TradeKind::buy);
    // Stored figures come back formatted to two decimals, so 150.5 reads "150.50", while fees of
    // zero leave the field empty.
    EXPECT_EQ(form.quantity, "10.00");
    EXPECT_EQ(form.price, "150.50");
    EXPECT_EQ(form.fees, "");
    EXPECT_STREQ(form.title(), "Edit trade");
    EXPECT_STREQ(form.primaryTitle(), "Save");
    // The draft keeps the stored id, which ties the edit to the trade already in the books.
    EXPECT_EQ(form.draft(b.books, tradeLocale)->id, stored.id);
}

TEST(TradeEditorFormTest, SaleOfMoreThanHeldIsStoppedWithTheQuantityHeld) {
    Books b;
    const Holding stock = b.holding("Stock");
    b.put(TradeKind::buy, stock, "2026-01-10", "10", "10");
    TradeEditorForm form = newTrade(b, stock.id, TradeKind::sell);
    form.quantity = "12";
    form.price = "11";
    // The value returned is the quantity held, 10, and not the 2 units too many. While it is set,
    // recording is refused and the second preview line shows a dash in place of an amount.
    EXPECT_EQ(form.oversold(b.books, tradeLocale), dec("10"));
    EXPECT_FALSE(form.canRecord(b.books, tradeLocale));
    EXPECT_EQ(form.preview(b.books, tradeLocale).at(1).amount, QStringLiteral("\u2014"));
    // Selling exactly what is held is allowed. At a price of 11 the gain is 10 × 11 − 10 × 10 =
    // 10.
    form.quantity = "10";
    EXPECT_TRUE(form.canRecord(b.books, tradeLocale));
    EXPECT_STREQ(form.failureTitle(), "Couldn’t record the sale");
    const std::vector<TradePreviewLine> lines = form.preview(b.books, tradeLocale);
    ASSERT_GE(lines.size(), 3U);
    EXPECT_EQ(lines[2].label, QStringLiteral("Realized gain"));
    EXPECT_EQ(lines[2].amount, QStringLiteral("+$10.00"));
}

TEST(TradeEditorFormTest, SaleNamesWhatTheOtherCostMethodWouldGiveWhenItDiffers) {
    Books b;
    const Holding stock = b.holding("Stock");
    b.put(TradeKind::buy, stock, "2026-01-10", "10", "10");
    TradeEditorForm form = newTrade(b, stock.id, TradeKind::sell);
    form.quantity = "10";
    form.price = "25";
    // All units from one lot: both methods cost the same, so nothing is said.
    b.books.investmentSettings.costMethod = CostMethod::average;
    EXPECT_FALSE(form.otherMethod(b.books, tradeLocale));

    // A second lot at another price makes the methods differ. Selling 10 of the 20 units costs 10
    // × 10 = 100 by oldest first, and 10 × 15 = 150 by average, as 300 is spread over 20 units.
    // Proceeds of 250 then give gains of 150 and 100.
    b.put(TradeKind::buy, stock, "2026-02-10", "10", "20");
    b.books.investmentSettings.costMethod = CostMethod::fifo;
    EXPECT_EQ(form.otherMethod(b.books, tradeLocale),
              QStringLiteral("Cost method: Oldest first, from Investment settings. Average would give a cost of "
                             "$150.00 and a gain of +$100.00."));
    // The remark describes the method that is not in use, so switching the setting swaps both the
    // names and the figures.
    b.books.investmentSettings.costMethod = CostMethod::average;
    EXPECT_EQ(form.otherMethod(b.books, tradeLocale),
              QStringLiteral("Cost method: Average, from Investment settings. Oldest first would give a cost of "
                             "$100.00 and a gain of +$150.00."));
    // At 11 the proceeds are 110, which lies between the two costs: oldest first gains 10 while
    // average loses 40. That covers the sign of a loss, still worded as a gain.
    form.price = "11";
    EXPECT_EQ(form.otherMethod(b.books, tradeLocale),
              QStringLiteral("Cost method: Average, from Investment settings. Oldest first would give a cost of "
                             "$100.00 and a gain of +$10.00."));
    b.books.investmentSettings.costMethod = CostMethod::fifo;
    EXPECT_EQ(form.otherMethod(b.books, tradeLocale),
              QStringLiteral("Cost method: Oldest first, from Investment settings. Average would give a cost of "
                             "$150.00 and a gain of −$40.00."));

    form.kind = TradeKind::buy;
    EXPECT_FALSE(form.otherMethod(b.books, tradeLocale)) << "only a sale has a cost method";
}

TEST(TradeEditorFormTest, BuyPreviewWritesTheQuantityAsTypedAndTheAverageAfter) {
    Books b;
    const Holding stock = b.holding("Stock");
    b.put(TradeKind::buy, stock, "2026-01-10", "10", "10");
    TradeEditorForm form = newTrade(b, stock.id, TradeKind::buy);
    // The buy costs 1.5 × 10 = 15, or 16 with the fee. The fee belongs to the cost, so the average
    // after it is (100 + 16) / 11.5 = 10.09. The first label keeps "1.5" as typed, while the last
    // one formats the units held as 11.50.
    form.quantity = "1.5";
    form.price = "10";
    form.fees = "1";
    const std::vector<TradePreviewLine> lines = form.preview(b.books, tradeLocale);
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_EQ(lines[0].label, QStringLiteral("1.5 shares × $10.00"));
    EXPECT_EQ(lines[0].amount, QStringLiteral("$15.00"));
    EXPECT_EQ(lines[2].amount, QStringLiteral("$16.00"));
    EXPECT_EQ(lines[3].label, QStringLiteral("After: 11.50 shares · average $10.09"));

    // In Arabic the quantity is a count: the number style's digits and the unit's plural form.
    form.quantity = "3";
    // The lambda limits the Arabic scope to this one preview and returns the label by value, so
    // the text outlives both the scope and the list it came from.
    const QString arabic = [&] {
        const test::ScopedLanguage inArabic(AppLanguage::ar);
        return form.preview(b.books, tradeLocale)[0].label;
    }();
    EXPECT_TRUE(arabic.startsWith(QString::fromUtf8("3 أسهم × "))) << arabic.toStdString();
}

// A stored trade being changed counts once in what is held after it, buys and sales alike.
TEST(TradeEditorFormTest, AStoredTradeCountsOnceInWhatIsHeldAfterIt) {
    Books b;
    const Holding stock = b.holding("Stock");
    const InvestmentTrade buy = b.put(TradeKind::buy, stock, "2026-01-10", "10", "10");
    const InvestmentTrade sale = b.put(TradeKind::sell, stock, "2026-02-10", "4", "12");
    struct Row {
        InvestmentTrade trade;
        std::string after;
    };
    // Counted twice, the buy would leave 20 units and the sale 10 − 4 − 4 = 2. The buy's line also
    // reads 10 although 4 were sold later: it does not take off the later sale. A sale leaves the
    // average cost as it was, which its wording says.
    for (const Row& row : {Row{buy, "After: 10 shares · average $10.00"},
                           Row{sale, "After: 6 shares · average stays $10.00"}}) {
        SCOPED_TRACE(row.after);
        const TradeEditorForm form = TradeEditorForm::open(row.trade, std::nullopt, row.trade.kind, b.books, b.today, tradeLocale);
        const std::vector<TradePreviewLine> lines = form.preview(b.books, tradeLocale);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().label.toStdString(), row.after);
    }
}

TEST(TradeEditorFormTest, PostingLineNamesTheAccountsOfEachKind) {
    Books b;
    const Holding stock = b.holding("Stock");
    b.put(TradeKind::buy, stock, "2026-01-10", "10", "10");
    TradeEditorForm form = newTrade(b, stock.id, TradeKind::buy);
    // A buy debits the holding's account and credits the cash account; a sale turns the two
    // around, and its credits go on after the comma. Only the start and end are compared, which
    // leaves the rest of the wording free.
    EXPECT_TRUE(form.posting(b.books, tradeLocale)->startsWith(QStringLiteral("Dr 1610 · ")));
    EXPECT_TRUE(form.posting(b.books, tradeLocale)->endsWith(QStringLiteral("Cr 1000 · Bank")));
    form.kind = TradeKind::sell;
    EXPECT_TRUE(form.posting(b.books, tradeLocale)->startsWith(QStringLiteral("Dr 1000 · Cr 1610, ")));
    form.kind = TradeKind::split;
    // A split moves no money, so the line says there is no entry instead of being absent. It is
    // absent when the kind needs a cash account and none is chosen.
    EXPECT_EQ(form.posting(b.books, tradeLocale), QStringLiteral("No entry: units change, cost stays"));
    form.kind = TradeKind::fee;
    form.cashID.reset();
    EXPECT_FALSE(form.posting(b.books, tradeLocale)) << "no cash account, no line";
}

TEST(TradeEditorFormTest, PostingLineIsWrittenInArabicWithEachAccountIsolated) {
    Books b;
    const Holding stock = b.holding("Stock");
    b.put(TradeKind::buy, stock, "2026-01-10", "10", "10");
    TradeEditorForm form = newTrade(b, stock.id, TradeKind::buy);
    // The form is opened before the language changes; the posting lines are made after it, so they
    // come out in Arabic.
    const test::ScopedLanguage inArabic(AppLanguage::ar, test::ScopedLanguage::textsOnly);
    const std::optional<QString> buy = form.posting(b.books, tradeLocale);
    form.kind = TradeKind::sell;
    const std::optional<QString> sell = form.posting(b.books, tradeLocale);
    ASSERT_TRUE(buy && sell);
    for (const QString& line : {*buy, *sell}) {
        SCOPED_TRACE(line.toStdString());
        EXPECT_FALSE(line.contains(QStringLiteral("Dr ")));
        EXPECT_FALSE(line.contains(QStringLiteral("Cr ")));
    }
    // U+2068 and U+2069 open and close an isolated run, which keeps the code and name in their own
    // order inside right-to-left text. The buy's cash account is one piece with its name, while
    // the sale isolates the bare code 1610.
    EXPECT_TRUE(buy->contains(QString::fromUtf8("\u2068"
                                                "1000 · Bank"
                                                "\u2069")));
    EXPECT_TRUE(sell->contains(QString::fromUtf8("\u2068"
                                                 "1610"
                                                 "\u2069")));
}

TEST(TradeEditorFormTest, ForeignHoldingFillsTheRateOfItsDateAndRecordsThroughTheEngine) {
    Books b;
    b.rate(CurrencyCode("EUR"), "2026-01-01", "0.9");
    b.rate(CurrencyCode("EUR"), "2026-06-01", "0.8");
    const Holding euro = b.holding("Euro stock", InvestmentType::stocks, CurrencyCode("EUR"));
    TradeEditorForm form = newTrade(b, euro.id, TradeKind::buy);
    // The rate used is the latest one on or before the trade's date: the form's day falls after
    // June 1, so 0.8. Moving the date to February 1 goes back to January's 0.9, so choosing a date
    // must refill the rate as well.
    EXPECT_EQ(form.rate, "0.8");
    form.chooseDate(b.books, day("2026-02-01"), tradeLocale);
    EXPECT_EQ(form.rate, "0.9");
    EXPECT_TRUE(form.hint(b.books, euro, tradeLocale).endsWith(QStringLiteral("priced in EUR")));
    form.quantity = "2";
    form.price = "9";
    Workspace books = b.books;
    // The form records into the copy passed to it. The stored trade has to carry the rate of the
    // chosen date and a link to its entry.
    form.record(books, tradeLocale);
    ASSERT_EQ(books.trades.size(), 1U);
    EXPECT_EQ(books.trades[0].rate, dec("0.9"));
    EXPECT_TRUE(books.trades[0].entryID);
}

// The preview's line of the amount in the books' currency.
TradePreviewLine inReporting(const std::vector<TradePreviewLine>& lines) {
    // Matching on the start of the label finds the line both with and without a rate after it. If
    // there is none, the failure is noted and an empty line returned, so the caller's own checks
    // still run.
    for (const TradePreviewLine& line : lines)
        if (line.label.startsWith(QStringLiteral("In USD"))) return line;
    ADD_FAILURE() << "no line in USD";
    return {};
}

// Without a rate of its date a trade in another currency waits for one: it is never booked one
// for one, and its preview converts nothing ("In USD" with no amount, not "at 1.0000").
TEST(TradeEditorFormTest, AForeignTradeNeedsAPositiveRateToBeRecorded) {
    Books b;
    const Holding yen = b.holding("Toyota", InvestmentType::stocks, CurrencyCode("JPY"));
    // No JPY rate was added to these books, so the form has none to offer and the typed text
    // decides alone.
    TradeEditorForm form = newTrade(b, yen.id, TradeKind::buy);
    form.quantity = "100";
    form.price = "3050";
    // Blank, zero and negative rates are treated alike: recording is refused, and the preview
    // keeps its USD line but with a dash and the quiet style.
    for (const char* typed : {"", "0", "-1"}) {
        SCOPED_TRACE(typed);
        form.rate = typed;
        EXPECT_FALSE(form.canRecord(b.books, tradeLocale));
        const TradePreviewLine converted = inReporting(form.preview(b.books, tradeLocale));
        EXPECT_EQ(converted.label, QStringLiteral("In USD"));
        EXPECT_EQ(converted.amount, QStringLiteral("\u2014"));
        EXPECT_TRUE(converted.quiet);
    }
    // The rate counts units of the foreign currency for one dollar, so the amount is divided by
    // it: 100 × 3050 = 305,000 yen, and 305,000 / 150 = 2,033.33.
    form.rate = "150";
    EXPECT_TRUE(form.canRecord(b.books, tradeLocale));
    const TradePreviewLine converted = inReporting(form.preview(b.books, tradeLocale));
    EXPECT_TRUE(converted.label.startsWith(QStringLiteral("In USD at "))) << converted.label.toStdString();
    EXPECT_EQ(converted.amount, QStringLiteral("$2,033.33"));
}

} // namespace
} // namespace kelvo::investments_test
