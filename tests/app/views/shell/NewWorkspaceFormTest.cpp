/*
 * Checks the path from a filled-in form to finished books as plain function calls, with no window
 * made. A NewWorkspaceForm holds the text as typed, canCreate tells whether it may be submitted,
 * newWorkspaceChoice turns it into a NewWorkspace of parsed values, and newWorkspaceBooks builds
 * the Workspace from that. The tax rate is read through the Locale the caller hands in, while the
 * starter summary takes no locale and follows the interface language. The cases share no state, so
 * they can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "app/store/NewWorkspace.h"
#include "app/views/shell/model/NewWorkspaceForm.h"
#include "core/records/Account.h"
#include "support/ScopedLanguage.h"

namespace kelvo {
namespace {

// A known code is taken in either letter case and comes back in upper case. A missing code, an
// empty one and the unknown XQQ each fall back to USD, so the form starts with a currency in every
// one of these cases.
TEST(NewWorkspaceFormTest, TheCurrencyComesFromTheLocaleWhenKnown) {
    EXPECT_EQ(defaultCurrency("EUR"), "EUR");
    EXPECT_EQ(defaultCurrency("eur"), "EUR");
    EXPECT_EQ(defaultCurrency(std::nullopt), "USD");
    EXPECT_EQ(defaultCurrency("XQQ"), "USD");
    EXPECT_EQ(defaultCurrency(""), "USD");
}

TEST(NewWorkspaceFormTest, TheBooksStartOnTheFirstOfTheMonthWithOpeningBalancesTheDayBefore) {
    // Only the day is dropped: 15 March gives 1 March, and a first of the month stays where it is
    // instead of going back to February.
    EXPECT_EQ(defaultBooksStart(LocalDate(2026, 3, 15)), LocalDate(2026, 3, 1));
    EXPECT_EQ(defaultBooksStart(LocalDate(2026, 3, 1)), LocalDate(2026, 3, 1));
    // The picked day is the first the reports count; the opening balances are the day before's.
    NewWorkspaceForm form = newWorkspaceForm(LocalDate(2026, 1, 10), "EUR", AppLanguage::en);
    EXPECT_EQ(form.booksStart, LocalDate(2026, 1, 1));
    form.name = "Acme";
    // The day before 1 January crosses into the year before, so both the month and the year have
    // to change.
    EXPECT_EQ(newWorkspaceChoice(form, Locale("en_US")).openingDate, LocalDate(2025, 12, 31));
    form.booksStart = LocalDate(2026, 12, 1);
    // The opening date follows the day now in the form, not the default it was made with, and
    // lands on the 30th because November has no 31st.
    EXPECT_EQ(newWorkspaceChoice(form, Locale("en_US")).openingDate, LocalDate(2026, 11, 30));
}

// The locale is part of the question, because the same rate text can be a number in one style and
// not in another.
TEST(NewWorkspaceFormTest, CreatingNeedsANameAndWithTaxANumericRate) {
    const Locale english("en_US");
    const Locale german("de_DE");
    // The locale is held by pointer so that rows can share the two above, which live as long as
    // the table.
    struct Case {
        const char* name;
        std::string business;
        TaxStyle tax;
        std::string rate;
        const Locale* locale;
        bool enabled;
    };
    // With no tax the rate is not looked at, so "abc" still passes. With a tax it must be a plain
    // number in the row's locale: "8,25" is 8.25 in German, while "1,008.25" has the two marks the
    // wrong way round there. The minus sign and the exponent are refused although many number
    // parsers take them.
    const Case cases[] = {
        {"no name", "", TaxStyle::none, "", &english, false},
        {"blanks only", " \t ", TaxStyle::none, "", &english, false},
        {"a name, no tax", "Acme", TaxStyle::none, "abc", &english, true},
        {"tax without a rate", "Acme", TaxStyle::vat, "", &english, false},
        {"tax with text", "Acme", TaxStyle::salesTax, "eight", &english, false},
        {"tax with a rate", "Acme", TaxStyle::salesTax, "8.25", &english, true},
        {"a decimal comma", "Acme", TaxStyle::vat, "8,25", &german, true},
        // One reader: the field marks what the style does not write, and Create waits for it.
        {"the other style's both marks", "Acme", TaxStyle::vat, "1,008.25", &german, false},
        {"below zero", "Acme", TaxStyle::vat, "-8", &english, false},
        {"an exponent", "Acme", TaxStyle::salesTax, "1e1", &english, false},
    };
    for (const Case& c : cases) {
        // Every row fails at the same EXPECT, so the row's name is what tells a reader which one
        // it was.
        SCOPED_TRACE(c.name);
        NewWorkspaceForm form;
        form.name = c.business;
        form.tax = c.tax;
        form.taxRate = c.rate;
        EXPECT_EQ(canCreate(form, *c.locale), c.enabled);
    }
}

// The rate is typed as a percentage: "8,25" read in German is 8.25, and a hundredth of it is
// 0.0825. The name loses its outer blanks but keeps the one between its words.
TEST(NewWorkspaceFormTest, TheChoiceTrimsUpperCasesAndTakesTheRateAsAFraction) {
    NewWorkspaceForm form;
    form.name = "  Acme Studio ";
    form.currency = "eur";
    form.tax = TaxStyle::vat;
    form.taxRate = "8,25";
    const NewWorkspace choice = newWorkspaceChoice(form, Locale("de_DE"));
    EXPECT_EQ(choice.name, "Acme Studio");
    EXPECT_EQ(choice.reporting, CurrencyCode("EUR"));
    EXPECT_EQ(choice.taxRate, *Decimal::parse("0.0825"));
    // The form still holds "8,25" when the tax is switched off; the choice must leave it out, or
    // books without tax would carry a rate.
    form.tax = TaxStyle::none;
    EXPECT_EQ(newWorkspaceChoice(form, Locale("de_DE")).taxRate, Decimal());
}

// The texts are compared by their end or by a part, so the wording before the tax codes may change
// without breaking this. Sales tax starts with two codes and VAT with three, since it has VAT-IN
// as well.
TEST(NewWorkspaceFormTest, TheSummaryNamesTheStarterTaxCodes) {
    NewWorkspaceForm form;
    form.currency = "USD";
    form.tax = TaxStyle::none;
    EXPECT_TRUE(starterSummary(form).endsWith(QStringLiteral("no tax codes. Change any of them later in Chart of accounts.")));
    form.tax = TaxStyle::salesTax;
    EXPECT_TRUE(starterSummary(form).contains(QStringLiteral("the tax codes SALES, EXEMPT.")));
    form.tax = TaxStyle::vat;
    EXPECT_TRUE(starterSummary(form).contains(QStringLiteral("the tax codes VAT, VAT-IN, EXEMPT.")));
    // In Arabic the codes are parted by the Arabic comma, each its own piece, so they read from
    // the right in their order.
    const test::ScopedLanguage inArabic(AppLanguage::ar);
    // U+2068 opens and U+2069 closes each piece; both are invisible, so a missing one shows in a
    // failure only as a mismatch of texts that look alike.
    EXPECT_TRUE(starterSummary(form).contains(QString::fromUtf8("\u2068VAT\u2069، \u2068VAT-IN\u2069، \u2068EXEMPT\u2069")))
        << starterSummary(form).toStdString();
}

// The document language is stored only when the chosen language differs from the one passed
// second: en against en leaves it empty, de against en stores "de".
TEST(NewWorkspaceFormTest, NewBooksCarryTheProfileFiscalYearAndDocumentLanguage) {
    NewWorkspace choice;
    choice.name = "Acme";
    choice.reporting = CurrencyCode("EUR");
    choice.fiscalStart = 4;
    choice.openingDate = LocalDate(2026, 3, 31);
    choice.logoSymbol = "leaf";
    choice.language = AppLanguage::en;
    Workspace same = newWorkspaceBooks(choice, AppLanguage::en);
    EXPECT_EQ(same.name, "Acme");
    EXPECT_EQ(same.tax.fiscalYearStartMonth, 4);
    EXPECT_EQ(same.profile.openingDate, LocalDate(2026, 3, 31));
    EXPECT_EQ(same.profile.logoSymbol, "leaf");
    EXPECT_FALSE(same.profile.documentLanguage);
    choice.language = AppLanguage::de;
    const Workspace german = newWorkspaceBooks(choice, AppLanguage::en);
    EXPECT_EQ(german.profile.documentLanguage, "de");
    // The chart is kept in the books' language, groups included.
    const auto cash = std::find_if(german.accounts.begin(), german.accounts.end(),
                                   [](const Account& account) { return account.code == "1100"; });
    // The account is looked up by its code because the name is what the language changes. The
    // ASSERT ends the test here if it is not found, as the lines below would otherwise dereference
    // the end iterator.
    ASSERT_NE(cash, german.accounts.end());
    EXPECT_EQ(cash->name, "Kasse");
    EXPECT_EQ(cash->group, std::optional<std::string>("Umlaufvermögen"));
}

} // namespace
} // namespace kelvo
