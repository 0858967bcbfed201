/*
 * Checks the form behind the new and edit holding sheets, from opening it to storing a holding.
 * Opening copies a holding, or starting values for a new one, into editable fields; these become a
 * record for the chosen type, and saving applies that record to the books. Saving is also given
 * the form as it was opened, so that edits can be told apart from values that were merely shown.
 * The other texts tested, such as the title, the hint and the account name, are worked out from
 * the form's present state, some of them with the books. Each test makes its own books, so no
 * records pass between them.
 */
#include <gtest/gtest.h>

#include "app/l10n/L10n.h"
#include "app/views/investments/model/HoldingEditorForm.h"
#include "app/views/kit/model/RecordGone.h"
#include "core/investments/Holdings.h"
#include "core/money/Format.h"
#include "support/ScopedLanguage.h"
#include "tests/app/views/investments/InvestmentsTestBooks.h"

namespace kelvo::investments_test {
namespace {

const Locale usLocale{"en_US"};

// The first empty optional makes this a new holding rather than an edit, and the last leaves the
// group without a starting value.
HoldingEditorForm fresh(const Books& b, LocalDate today) {
    return HoldingEditorForm::open(std::nullopt, b.books.reporting, today, std::nullopt, std::nullopt, usLocale);
}

// An edit saves into the holding as it is now: what an agent changed meanwhile (the place, the
// archived flag) stays; a holding removed meanwhile is not made again; a type or currency change
// is refused once trades name the holding.
TEST(HoldingEditorFormTest, SavingAppliesTheEditsToTheHoldingAsItIsNow) {
    Books b;
    const Holding stored = b.holding("Apple", InvestmentType::stocks, std::nullopt, "AAPL");
    const HoldingEditorForm opened =
        HoldingEditorForm::open(stored, b.books.reporting, b.today, std::nullopt, std::nullopt, usLocale);
    // The opened form is kept unedited as the baseline handed to save; the edits go into a copy.
    HoldingEditorForm form = opened;
    form.name = "Apple Inc";
    // This change lands in the books between opening and saving. The form still holds the old
    // heldAt, so writing its whole record back would wipe out Agent Bank.
    Holding meanwhile = *holding(b.books, stored.id);
    meanwhile.heldAt = "Agent Bank";
    meanwhile.isArchived = true;
    save(b.books, meanwhile);
    form.save(b.books, opened, form.record(b.books, usLocale), usLocale);
    const Holding& saved = *holding(b.books, stored.id);
    EXPECT_EQ(saved.name, "Apple Inc");
    EXPECT_EQ(saved.heldAt, "Agent Bank");
    EXPECT_TRUE(saved.isArchived);
    HoldingEditorForm::setArchived(b.books, stored.id, false);
    EXPECT_FALSE(holding(b.books, stored.id)->isArchived);

    // `saved` went with the change of the archived flag: the trade names the holding by its copy.
    b.put(TradeKind::buy, stored, "2026-01-10", "2", "10");
    // Starts again from the opened form, so the currency is the one difference. With a buy now on
    // the holding, the save must throw and leave the stored currency alone.
    HoldingEditorForm other = opened;
    other.currency = CurrencyCode("EUR");
    EXPECT_THROW(other.save(b.books, opened, other.record(b.books, usLocale), usLocale), Error);
    EXPECT_EQ(holding(b.books, stored.id)->currency, stored.currency);

    const std::size_t count = b.books.holdings.size();
    // Erased straight from the collection, although a trade still names it, to play the part of a
    // removal made elsewhere. The count afterwards shows that neither failed call put the holding
    // back.
    b.books.holdings.eraseIf([&](const Holding& h) { return h.id == stored.id; });
    EXPECT_THROW(form.save(b.books, opened, form.record(b.books, usLocale), usLocale), RecordGone);
    EXPECT_THROW(HoldingEditorForm::setArchived(b.books, stored.id, true), RecordGone);
    EXPECT_EQ(b.books.holdings.size(), count - 1);
}

TEST(HoldingEditorFormTest, NewHoldingStartsAYearAheadAndSavesOnlyWhatItsTypeKeeps) {
    Books b;
    // 29 February 2024 has no counterpart in 2025, so a year ahead falls back to 28 February.
    HoldingEditorForm form = fresh(b, day("2024-02-29"));
    EXPECT_EQ(form.maturity, day("2025-02-28"));
    EXPECT_FALSE(form.canSave());
    // Fields of several types are filled at once. The record trims the name and symbol, puts the
    // symbol in upper case and drops the terms a stock does not have. The form itself keeps them,
    // which is why the bond below gets its maturity and payment interval without their being set
    // again.
    form.name = "  Apple\t";
    form.symbol = " aapl ";
    form.rate = "4";
    form.hasMaturity = true;
    form.every = 3;
    EXPECT_TRUE(form.canSave());
    const Holding stock = form.record(b.books, usLocale);
    EXPECT_EQ(stock.name, "Apple");
    EXPECT_EQ(stock.symbol, "AAPL");
    EXPECT_FALSE(stock.rate || stock.maturity || stock.paymentEveryMonths) << "a stock keeps no terms";
    EXPECT_FALSE(stock.valuation);

    form.type = InvestmentType::bonds;
    form.unit = "lots";
    form.rate = "7.125";
    const Holding bond = form.record(b.books, usLocale);
    EXPECT_FALSE(bond.unit) << "bonds count money, not units";
    EXPECT_EQ(bond.rate, dec("7.125"));
    EXPECT_EQ(bond.maturity, day("2025-02-28"));
    EXPECT_EQ(bond.paymentEveryMonths, 3);
    // Values out of range are left out of the record rather than stored or refused: a rate of -1
    // and a payment every 0 months both come back empty.
    form.rate = "-1";
    form.every = 0;
    EXPECT_FALSE(form.record(b.books, usLocale).rate);
    EXPECT_FALSE(form.record(b.books, usLocale).paymentEveryMonths);
}

TEST(HoldingEditorFormTest, ValuationIsStoredOnlyWhenItDiffersFromTheTypeDefault) {
    Books b;
    HoldingEditorForm form = fresh(b, b.today);
    form.name = "Stock";
    struct Case {
        InvestmentType type;
        const char* chosen;
        std::optional<InvestmentValuation> stored;
    };
    // Stocks default to market and bonds to cost, so market for a stock and cost for a bond are
    // stored as empty. Left empty, the holding stays tied to its type's default.
    const Case cases[] = {
        {InvestmentType::stocks, "default", std::nullopt},
        {InvestmentType::stocks, "cost", InvestmentValuation::cost},
        {InvestmentType::stocks, "market", std::nullopt},
        {InvestmentType::bonds, "market", InvestmentValuation::market},
        {InvestmentType::bonds, "cost", std::nullopt},
    };
    for (const Case& c : cases) {
        form.type = c.type;
        form.valuation = c.chosen;
        EXPECT_EQ(form.record(b.books, usLocale).valuation, c.stored) << c.chosen;
    }
    // The placeholder takes the symbol in upper case, and the account text gives a code and a name
    // though this test has added no crypto holding.
    form.type = InvestmentType::crypto;
    form.symbol = "btc";
    EXPECT_EQ(form.unitPlaceholder(), QStringLiteral("BTC"));
    EXPECT_EQ(form.accountText(b.books), QStringLiteral("1650 · Crypto"));
}

// The hint names the type's default with its title as the subject, the verb agreeing with it.
TEST(HoldingEditorFormTest, TheValuationHintAgreesWithTheTypesTitle) {
    Books b;
    HoldingEditorForm form = fresh(b, b.today);
    const QString cost = QStringLiteral(" cost by default, set in Investment settings. Cost stays at what you paid until "
                                        "it’s sold.");
    const QString market = QStringLiteral(" market value by default, set in Investment settings. Market value is "
                                          "revalued at each month end.");
    // Plural titles take "use" and singular ones "uses". The sentence that follows depends on the
    // type's default alone, so metals get the market text and real estate the cost text.
    const std::pair<InvestmentType, QString> cases[] = {
        {InvestmentType::stocks, QStringLiteral("Stocks & ETFs use") + market},
        {InvestmentType::bonds, QStringLiteral("Bonds & notes use") + cost},
        {InvestmentType::metals, QStringLiteral("Gold & metals use") + market},
        {InvestmentType::crypto, QStringLiteral("Crypto uses") + market},
        {InvestmentType::realEstate, QStringLiteral("Real estate uses") + cost},
        {InvestmentType::other, QStringLiteral("Other uses") + cost},
    };
    for (const auto& [type, hint] : cases) {
        form.type = type;
        form.valuation = "market"; // the hint follows the default, not the choice
        EXPECT_EQ(form.valuationHint(b.books), hint);
    }
}

TEST(HoldingEditorFormTest, EditedHoldingKeepsItsRecordAndTakesANewAccountWhenItsTypeChanges) {
    Books b;
    const Holding stock = b.holding("Stock");
    HoldingEditorForm form = HoldingEditorForm::open(stock, b.books.reporting, b.today, std::nullopt, std::nullopt, usLocale);
    EXPECT_EQ(form.title(), QStringLiteral("Edit holding · Stock"));
    EXPECT_EQ(form.tradeCount(b.books), 0);
    form.name = "Renamed";
    EXPECT_EQ(form.title(), QStringLiteral("Edit holding · Stock")) << "the title keeps the stored name";
    EXPECT_EQ(form.record(b.books, usLocale).accountID, stock.accountID);
    // The account goes with the type, so a new type needs another one. The id must stay the same,
    // because trades name the holding by it.
    form.type = InvestmentType::funds;
    const Holding moved = form.record(b.books, usLocale);
    EXPECT_EQ(moved.id, stock.id);
    EXPECT_NE(moved.accountID, stock.accountID);

    b.put(TradeKind::buy, stock, "2026-01-10", "1", "10");
    // The count is read from the books passed in, so the form opened before the buy now gives 1
    // instead of 0.
    EXPECT_EQ(form.tradeCount(b.books), 1);
    // The starting group must land in the group field and leave heldAt empty, so the two names are
    // not mixed up.
    const HoldingEditorForm grouped =
        HoldingEditorForm::open(std::nullopt, b.books.reporting, b.today, std::nullopt, std::string("Reserve"), usLocale);
    EXPECT_EQ(grouped.group, "Reserve");
    EXPECT_EQ(grouped.heldAt, "");
}

// A name with its own dot and figure ("12-month deposit · 4.6%") is one piece of the title: in
// Arabic its dot must not read as the title's own separator.
TEST(HoldingEditorFormTest, TheTitleHoldsTheHoldingsNameAsOnePiece) {
    Books b;
    const Holding deposit = b.holding("12-month deposit · 4.6%", InvestmentType::deposits);
    const HoldingEditorForm form =
        HoldingEditorForm::open(deposit, b.books.reporting, b.today, std::nullopt, std::nullopt, usLocale);
    const QString name = QString::fromUtf8("12-month deposit · 4.6%");
    struct Case {
        AppLanguage language;
        const char* format;
        QString title;
    };
    // English and German take the name as it is; in Arabic it is expected with the isolating marks
    // that isolatedName adds.
    const std::vector<Case> cases{
        {AppLanguage::en, "en", QStringLiteral("Edit holding · ") + name},
        {AppLanguage::de, "de", QStringLiteral("Position bearbeiten · ") + name},
        {AppLanguage::ar, "ar", QString::fromUtf8("تعديل الحيازة · ") + isolatedName(name)},
    };
    for (const Case& c : cases) {
        // The title is made inside the lambda so that the language scope ends before the
        // comparison and before the next case begins.
        const QString title = [&] {
            const test::ScopedLanguage inLanguage(c.language, c.format);
            return form.title();
        }();
        // A right-to-left title may open with its direction mark.
        EXPECT_EQ(withoutOpeningMark(title), c.title) << c.format;
    }
}

// Both sheets name the account as the chart holds it, in any interface language: the new sheet
// the account saving will book to, the edit sheet the holding's own (its new type's, once the
// type changes).
TEST(HoldingEditorFormTest, BothSheetsNameTheAccountAsTheChartHoldsIt) {
    Books b;
    // Both holdings are made before the switch to Arabic. The account text must still hold "Stocks
    // & ETFs" and "Funds", the names in the chart, and not a translation of them.
    const Holding stock = b.holding("Stock");
    (void)b.holding("Fund", InvestmentType::funds);
    const test::ScopedLanguage arabic(AppLanguage::ar, "ar");
    HoldingEditorForm edited =
        HoldingEditorForm::open(stock, b.books.reporting, b.today, std::nullopt, std::nullopt, usLocale);
    const HoldingEditorForm added = fresh(b, b.today);
    EXPECT_EQ(added.accountText(b.books), edited.accountText(b.books));
    EXPECT_TRUE(added.accountText(b.books).contains(QStringLiteral("Stocks & ETFs"))) << added.accountText(b.books).toStdString();
    edited.type = InvestmentType::funds;
    EXPECT_TRUE(edited.accountText(b.books).contains(QStringLiteral("Funds"))) << edited.accountText(b.books).toStdString();
}

} // namespace
} // namespace kelvo::investments_test
