/*
 * Checks what the settings pages compute and say by calling their model functions directly with
 * fixed days and small hand-built books, with no widget involved. The day counted as today is
 * always passed in, so the expected month ends, warnings and previews do not depend on the clock.
 * Tests that need books fill a WorkspaceBooks first and then hand its books to the page functions.
 * Typed input comes back as an accepted value, as a problem text, or as neither when nothing
 * changed. Language and number format are switched through scoped objects, so texts must be built
 * while such an object is alive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/l10n/L10n.h"
#include "app/store/ShellLayout.h"
#include "app/views/kit/model/RateText.h"
#include "app/views/settings/model/CurrencyPage.h"
#include "app/views/settings/model/FiscalPage.h"
#include "app/views/settings/model/NumberingPage.h"
#include "app/views/settings/model/SettingsSections.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Format.h"
#include "support/ScopedFormatLanguage.h"
#include "support/ScopedLanguage.h"
#include "support/WorkspaceBooks.h"

namespace kelvo::settings_model_test {
namespace {

using namespace test;

// ---- The section column and the page frame ----

TEST(SettingsSectionsModel, RawValuesReadBackExactlyAndNothingElse) {
    EXPECT_EQ(enumFromName<SettingsSection>("invoiceDesign"), SettingsSection::invoiceDesign);
    // The match is on the whole name and its case: a capital first letter or an empty string gives
    // no section at all, not a default one.
    for (const char* other : {"InvoiceDesign", "", "settings"}) EXPECT_FALSE(enumFromName<SettingsSection>(other));
}

TEST(SettingsSectionsModel, FifteenSectionsInThreeGroupsInTheTableOrder) {
    const std::vector<SettingsSections::Group>& groups = SettingsSections::groups();
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_STREQ(groups[0].heading, "Workspace");
    EXPECT_STREQ(groups[1].heading, "Data & AI");
    EXPECT_STREQ(groups[2].heading, "App");
    EXPECT_EQ(groups[0].sections.size(), 8u);
    EXPECT_EQ(groups[1].sections.size(), 3u);
    EXPECT_EQ(groups[2].sections.size(), 4u);
    std::vector<SettingsSection> all;
    for (const auto& group : groups) all.insert(all.end(), group.sections.begin(), group.sections.end());
    // Reading the groups from first to last must give the enum values 0, 1, 2 and so on. This ties
    // the enumerator order to the table order, so a section that is moved, repeated or left out in
    // only one of the two fails here.
    for (std::size_t at = 0; at < all.size(); ++at) EXPECT_EQ(static_cast<std::size_t>(all[at]), at);
    EXPECT_STREQ(SettingsSections::title(SettingsSection::about), "About Kelvo");
    EXPECT_STREQ(SettingsSections::title(SettingsSection::fiscal), "Fiscal year & closing");
}

TEST(SettingsSectionsModel, PageWidthRoomIdentityAndVersionLine) {
    // The settings pages and the invoice design page share one width.
    EXPECT_EQ(KitLayout::settingsPageWidth(1200), 820);
    // At 810 the page gets 510, which is 300 less. By 1200 it has reached 820 and stays there at
    // 1440, so a wider window adds no more page width.
    EXPECT_EQ(KitLayout::settingsPageWidth(810), 510);
    EXPECT_EQ(KitLayout::settingsPageWidth(1440), 820);
    EXPECT_EQ(SettingsSections::room(SettingsSection::invoiceDesign).wants, 1124);
    EXPECT_EQ(SettingsSections::room(SettingsSection::invoiceDesign).minWidth, 810);
    EXPECT_EQ(SettingsSections::room(SettingsSection::numbering).wants, 810);
    // At the least window the bank import's rules table folds the sidebar to its rail; the
    // default window keeps it.
    EXPECT_EQ(SettingsSections::room(SettingsSection::bankImport).wants, 960);
    ShellState state;
    // The section's room reaches the layout through the shell state. The two calls below differ
    // only in window width, so the rail follows from the room the page asks for against what the
    // window has.
    state.pageRoom = SettingsSections::room(SettingsSection::bankImport);
    EXPECT_TRUE(shellLayout(1050, state).rail);
    EXPECT_FALSE(shellLayout(1440, state).rail);
    EXPECT_EQ(SettingsSections::pageIdentity(SettingsSection::help), "help");
    EXPECT_EQ(SettingsSections::pageIdentity(SettingsSection::business), "business");
    EXPECT_EQ(SettingsSections::versionLine("1.2", "45"), "Kelvo 1.2 (45)");
}

// ---- Currencies ----

TEST(CurrencyPageModel, TheReferenceMonthEndIsTodayOnAMonthEndElseTheLastOne) {
    struct Case {
        const char* today;
        const char* monthEnd;
    };
    // A day that ends its month counts for itself, while any other day goes back to the previous
    // month's end. The two March rows cover February with 29 days in 2028 and with 28 days in
    // 2026.
    for (const Case& c : std::vector<Case>{{"2026-01-31", "2026-01-31"},
                                           {"2026-02-15", "2026-01-31"},
                                           {"2028-03-01", "2028-02-29"},
                                           {"2026-03-01", "2026-02-28"}}) {
        SCOPED_TRACE(c.today);
        EXPECT_EQ(CurrencyPage::referenceMonthEnd(day(c.today)), day(c.monthEnd));
    }
}

TEST(CurrencyPageModel, TheTypingDirectionFollowsTheChoiceThenTheLatestRateThenTheDecimals) {
    const CurrencyCode eur = CurrencyCode::eur();
    const CurrencyCode usd = CurrencyCode::usd();
    const CurrencyCode gbp = CurrencyCode("GBP");
    const CurrencyCode jpy = CurrencyCode("JPY");
    // The value is the number of units of the code that one unit of the reporting currency buys,
    // so "160" for JPY means 160 yen to the euro.
    const auto rate = [](CurrencyCode code, const char* value) {
        return std::optional(ExchangeRate{code, day("2026-01-31"), dec(value)});
    };
    // With neither a choice nor a rate, the currencies' decimals decide. USD has as many as EUR,
    // so the rate is typed per 1 USD; JPY has none, so it is typed per 1 EUR.
    EXPECT_TRUE(CurrencyPage::perForeign(std::nullopt, std::nullopt, usd, eur));
    EXPECT_FALSE(CurrencyPage::perForeign(std::nullopt, std::nullopt, jpy, eur));
    // The stronger currency becomes the unit. At 0.85 pounds to the euro the pound is worth more,
    // so the rate reads per 1 GBP; at 160 yen to the euro it reads per 1 EUR.
    EXPECT_TRUE(CurrencyPage::perForeign(std::nullopt, rate(gbp, "0.85"), gbp, eur));
    EXPECT_FALSE(CurrencyPage::perForeign(std::nullopt, rate(jpy, "160"), jpy, eur));
    // A rate of zero or less decides nothing: the decimals do.
    EXPECT_TRUE(CurrencyPage::perForeign(std::nullopt, rate(usd, "0"), usd, eur));
    // The same GBP rate gave true above, so this false can only come from the explicit choice,
    // which outranks the rate.
    EXPECT_FALSE(CurrencyPage::perForeign(false, rate(gbp, "0.85"), gbp, eur));
    EXPECT_EQ(CurrencyPage::directionText(true, usd, eur), "EUR per 1 USD");
    EXPECT_EQ(CurrencyPage::directionText(false, jpy, eur), "JPY per 1 EUR");
}

// The side a typed rate is counted against is one left-to-right piece, so "1 USD" keeps its
// figure before its code in a right-to-left sentence.
TEST(CurrencyPageModel, TheDirectionKeepsItsUnitInOnePiece) {
    const CurrencyCode usd = CurrencyCode::usd();
    const CurrencyCode idr = CurrencyCode("IDR");
    struct Case {
        AppLanguage language;
        const char* code;
        const char* text;
    };
    // The Arabic text opens with a right-to-left mark, isolates IDR by its own direction (U+2068)
    // and forces "1 USD" left to right (U+2066). Japanese puts the unit first, so the word order
    // has to come from the translated sentence and not from joined pieces.
    const std::vector<Case> cases{
        {AppLanguage::en, "en", "IDR per 1 USD"},
        {AppLanguage::ar, "ar", "\u200F\u2068IDR\u2069 لكل \u20661 USD\u2069"},
        {AppLanguage::ja, "ja", "1 USD あたり IDR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The lambda limits the language to the building of the text: the scoped object is gone
        // before the comparison runs.
        const QString text = [&] {
            const test::ScopedLanguage inLanguage(c.language, c.code);
            return CurrencyPage::directionText(false, idr, usd);
        }();
        EXPECT_EQ(text, QString::fromUtf8(c.text));
    }
}

TEST(CurrencyPageModel, ATypedRateIsCheckedAndStoredPerReportingUnit) {
    const CurrencyCode eur = CurrencyCode::eur();
    const CurrencyCode usd = CurrencyCode::usd();
    const Locale english("en_US");
    const LocalDate date = day("2026-01-31");
    // Typed as 1.25 EUR per 1 USD, the rate is stored the other way round: 1 / 1.25 = 0.8 USD per
    // EUR. The blanks around the figure are ignored.
    const CurrencyPage::Addition perForeign = CurrencyPage::addition(eur, usd, date, " 1.25 ", true, english);
    ASSERT_TRUE(perForeign.rate);
    EXPECT_EQ(perForeign.rate->unitsPerReporting, dec("0.8"));
    // Typed per reporting unit, the figure already has the stored direction, so 160 is kept
    // without inverting it.
    const CurrencyPage::Addition perReporting =
        CurrencyPage::addition(eur, CurrencyCode("JPY"), date, "160", false, english);
    ASSERT_TRUE(perReporting.rate);
    EXPECT_EQ(perReporting.rate->unitsPerReporting, dec("160"));
    // A third keeps the full precision of the quotient.
    const CurrencyPage::Addition third = CurrencyPage::addition(eur, usd, date, "3", true, english);
    ASSERT_TRUE(third.rate);
    // The expected value is the Decimal quotient itself, not a written figure such as 0.3333, so
    // rounding before storing would fail here.
    EXPECT_EQ(third.rate->unitsPerReporting, Decimal(1) / dec("3"));

    // The rate typed here is a valid one, so the refusal is about the currency alone: the
    // reporting currency cannot have a rate against itself.
    EXPECT_EQ(CurrencyPage::addition(eur, eur, date, "1.1", true, english).problem,
              QString("Pick a currency other than EUR."));
    // Blank, zero, negative and non-numeric input share one message and give no rate. Zero must be
    // stopped before the inversion, as 1 / 0 has no value.
    for (const char* typed : {"", "   ", "0", "-2", "abc"}) {
        SCOPED_TRACE(typed);
        const CurrencyPage::Addition refused = CurrencyPage::addition(eur, usd, date, typed, true, english);
        EXPECT_FALSE(refused.rate);
        EXPECT_EQ(refused.problem, QString("Enter a rate above zero."));
    }
}

TEST(CurrencyPageModel, UsageCountsOneAsSingularAndAnyOtherAsPlural) {
    // The accounts come first, then the documents. Zero takes the plural form, so only exactly one
    // is singular.
    EXPECT_EQ(CurrencyPage::usage(0, 1), "0 accounts · 1 document");
    EXPECT_EQ(CurrencyPage::usage(1, 2), "1 account · 2 documents");
}

// A number that is a word of the page's sentences (the note's one, the counts of use, the days
// of the warnings) takes the number style's digits, as the rate in its own isolate does.
TEST(CurrencyPageModel, SentencesWriteTheirNumbersInTheNumberStylesDigits) {
    WorkspaceBooks b(CurrencyCode::usd());
    Account idrBank = b.account("1020", "IDR bank", AccountType::asset, true);
    Account sales = b.account("4000", "Sales", AccountType::income);
    const CurrencyCode idr = CurrencyCode("IDR");
    // The helper returned the account by value, so changing idrBank would leave the books as they
    // were. The currency is set on a copy that is then written back at the same index.
    for (std::size_t at = 0; at < b.books.accounts.size(); ++at) {
        Account account = b.books.accounts[at];
        if (account.id == idrBank.id) account.currencies = {idr};
        b.books.accounts.replace(at, account);
    }
    b.document(DocumentKind::invoice, std::nullopt, "10", sales, "2026-01-05", "2026-02-05", idr);
    b.document(DocumentKind::invoice, std::nullopt, "10", sales, "2026-01-06", "2026-02-06", idr);
    // Today is passed as Dec 31 below, which is its own month end. A latest rate from Dec 1 is
    // older than that, which raises the one warning the test reads.
    b.books.rates.set(ExchangeRate{idr, day("2026-12-01"), dec("16350")});

    struct Case {
        AppLanguage language;
        const char* code;
        const char* note;
    };
    const std::vector<Case> cases{
        {AppLanguage::en, "en",
         "Set when the books were created. Rates read as the weaker currency per 1 of the stronger."},
        {AppLanguage::ar, "ar", "حُددت عند إنشاء الدفاتر. تُقرأ الأسعار بالعملة الأضعف مقابل 1 من الأقوى."},
        {AppLanguage::fr, "fr",
         "Fixée à la création des comptes. Les taux se lisent en devise la plus faible pour 1 de la plus forte."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const test::ScopedLanguage inLanguage(c.language, c.code);
        const QString note = CurrencyPage::reportingNote();
        EXPECT_EQ(note.toStdString(), c.note);
        // The model's texts are built here, so this call has to stay inside the scope of the
        // language object.
        const CurrencyPage::Model shown = CurrencyPage::model(b.books, day("2026-12-31"));
        ASSERT_EQ(shown.rows.size(), 1u);
        ASSERT_EQ(shown.warnings.size(), 1u);
        const CurrencyPage::Row& row = shown.rows[0];
        const CurrencyPage::Warning& warning = shown.warnings[0];
        // The range U+0660 to U+0669 holds the Arabic-Indic digits. None of the page's texts may
        // contain one, even where the sentence around the number is Arabic.
        for (const QString& text : {note, row.usage, row.date, warning.title, warning.detail, warning.button}) {
            SCOPED_TRACE(text.toStdString());
            EXPECT_FALSE(std::any_of(text.begin(), text.end(),
                                     [](QChar d) { return d >= QChar(0x0660) && d <= QChar(0x0669); }));
        }
        // The rate inside the warning keeps its figures whatever the sentence's digits.
        EXPECT_TRUE(warning.detail.contains(QStringLiteral("16,350"))) << warning.detail.toStdString();
    }
}

TEST(CurrencyPageModel, RowsWarningsAndHistoriesOfTheCurrenciesInUse) {
    WorkspaceBooks b(CurrencyCode::eur());
    Account bank = b.account("1010", "Bank", AccountType::asset, true);
    Account usdBank = b.account("1020", "USD bank", AccountType::asset, true);
    Account gbpBank = b.account("1030", "GBP bank", AccountType::asset, true);
    Account sales = b.account("4000", "Sales", AccountType::income);
    const CurrencyCode usd = CurrencyCode::usd();
    const CurrencyCode gbp = CurrencyCode("GBP");
    const CurrencyCode chf = CurrencyCode("CHF");
    for (std::size_t at = 0; at < b.books.accounts.size(); ++at) {
        Account account = b.books.accounts[at];
        // USD is listed twice on purpose: the usage below must still say "1 account", so accounts
        // are counted and not their currency entries.
        if (account.id == usdBank.id) account.currencies = {usd, usd};
        if (account.id == gbpBank.id) account.currencies = {gbp};
        b.books.accounts.replace(at, account);
    }
    b.document(DocumentKind::invoice, std::nullopt, "10", sales, "2026-01-05", "2026-02-05", usd);
    b.document(DocumentKind::invoice, std::nullopt, "10", sales, "2026-01-05", "2026-02-05", chf);
    // Two USD rates give the row a history to put in order. The later one, of Jan 30, is expected
    // at its head and is also the one weighed against the month end.
    b.books.rates.set(ExchangeRate{usd, day("2026-01-30"), dec("1.1")});
    b.books.rates.set(ExchangeRate{usd, day("2025-12-31"), dec("1.05")});
    b.books.rates.set(ExchangeRate{gbp, day("2026-03-31"), dec("0.85")});
    (void)bank;

    const CurrencyPage::Model shown = CurrencyPage::model(b.books, day("2026-02-15"));
    EXPECT_EQ(shown.monthEnd, day("2026-01-31"));
    // CHF is used only by a document: neither listed nor warned about.
    ASSERT_EQ(shown.rows.size(), 2u);
    // USD stands before GBP, so the rows are not sorted by code. Here they follow the order of the
    // accounts that use them.
    EXPECT_EQ(shown.rows[0].code, usd);
    EXPECT_EQ(shown.rows[0].usage, "1 account · 1 document");
    ASSERT_EQ(shown.rows[0].history.size(), 2u);
    EXPECT_EQ(shown.rows[0].history[0].date, day("2026-01-30"));
    EXPECT_EQ(shown.rows[1].code, gbp);
    // An account alone is enough to list a currency, even when no document uses it.
    EXPECT_EQ(shown.rows[1].usage, "1 account · 0 documents");
    // USD's latest rate is the day before the month end; GBP's lies after today.
    ASSERT_EQ(shown.warnings.size(), 1u);
    EXPECT_EQ(shown.warnings[0].code, usd);
    // The warning names the missing month end, Jan 31, and not the day of the latest rate; the
    // button offers that same day.
    EXPECT_EQ(shown.warnings[0].title, "No USD rate for Jan 31 yet");
    EXPECT_EQ(shown.warnings[0].button, "Add Jan 31 rate");
}

// The page's rates keep their left-to-right order inside a right-to-left page.
TEST(CurrencyPageModel, RatesStayLeftToRightInArabic) {
    const QString english = RateText::rateText(dec("16350"), CurrencyCode("IDR"), CurrencyCode::usd());
    EXPECT_FALSE(english.startsWith(QChar(0x2066)));
    const QString arabic = [&] {
        const test::ScopedFormatLanguage formatsInArabic("ar");
        return RateText::rateText(dec("16350"), CurrencyCode("IDR"), CurrencyCode::usd());
    }();
    // The Arabic form is the English text, figures and separators unchanged, between a
    // left-to-right isolate (U+2066) and its closing mark (U+2069).
    EXPECT_EQ(arabic, QChar(0x2066) + english + QChar(0x2069));
}

TEST(CurrencyPageModel, BooksInTheReportingCurrencyAloneShowNoRows) {
    WorkspaceBooks b(CurrencyCode::eur());
    // This account gets no currency of its own, so nothing foreign is in use, and both lists come
    // back empty.
    b.account("1010", "Bank", AccountType::asset, true);
    const CurrencyPage::Model shown = CurrencyPage::model(b.books, day("2026-02-15"));
    EXPECT_TRUE(shown.rows.empty());
    EXPECT_TRUE(shown.warnings.empty());
}

// ---- Fiscal year and opening date ----

TEST(FiscalPageModel, TheOpeningDateLocksOnlyWhileTheBooksAreClosedPastIt) {
    struct Case {
        std::optional<const char*> opening;
        std::optional<const char*> closed;
        bool locked;
    };
    // Turns an absent text into an absent date, so day() only ever gets a real string.
    const auto maybe = [](std::optional<const char*> text) -> std::optional<LocalDate> {
        return text ? std::optional(day(*text)) : std::nullopt;
    };
    // The lock needs a closing date strictly after the opening date: closed on Dec 31 itself
    // leaves it open, closed on Jan 1 locks it. Without an opening date any closing locks it, and
    // without a closing nothing does.
    for (const Case& c : std::vector<Case>{{std::nullopt, std::nullopt, false},
                                           {"2025-12-31", "2025-12-31", false},
                                           {"2025-12-31", "2026-01-01", true},
                                           {std::nullopt, "2026-01-31", true},
                                           {"2025-12-31", std::nullopt, false}}) {
        EXPECT_EQ(FiscalPage::openingLocked(maybe(c.opening), maybe(c.closed)), c.locked)
            << c.opening.value_or("none") << " / " << c.closed.value_or("none");
    }
}

TEST(FiscalPageModel, TheShownDayAndTheNote) {
    // With no opening date set, the page suggests the last month end before today: Mar 10 gives
    // Feb 28. A date that is set is shown as it is, whatever today is.
    EXPECT_EQ(FiscalPage::shownOpening(std::nullopt, day("2026-03-10")), day("2026-02-28"));
    EXPECT_EQ(FiscalPage::shownOpening(day("2025-06-30"), day("2026-03-10")), day("2025-06-30"));
    EXPECT_EQ(FiscalPage::openingNote(std::nullopt),
              "Set the day your opening balances are dated. Reports show “—” for anything earlier.");
    // The note names the first day that has figures, the day after the opening date: Dec 31, 2025
    // gives Jan 1, 2026.
    EXPECT_TRUE(FiscalPage::openingNote(day("2025-12-31")).contains("Jan 1, 2026"));
    EXPECT_EQ(FiscalPage::monthName(1), "January");
}

// ---- Numbering ----

TEST(NumberingPageModel, ColumnsShrinkWithThePageBetweenTheirBounds) {
    struct Case {
        double width;
        NumberingPage::Columns columns;
    };
    // At 650 the columns reach their upper bounds (120 + 80 + 110 + 130 = 440, plus the 210 added
    // below), and at 474 they are at their lower ones. At 510 the digits column already sits at
    // its least, 62, while the other three are still above theirs.
    for (const Case& c : std::vector<Case>{{650, {120, 80, 110, 130}},
                                           {820, {120, 80, 110, 130}},
                                           {474, {72, 62, 66, 78}},
                                           {300, {72, 62, 66, 78}},
                                           {510, {79, 62, 72, 85}}}) {
        SCOPED_TRACE(c.width);
        const NumberingPage::Columns columns = NumberingPage::columns(c.width);
        EXPECT_EQ(columns, c.columns);
        // From the least page width up, the row fits the page.
        if (c.width >= 488) EXPECT_LE(columns.prefix + columns.digits + columns.next + columns.preview + 210, c.width);
    }
}

// Puts an issued invoice with the given number into the books. Number and status are set on a
// copy, which counts only once replaceDocument has written it back.
BusinessDocument issuedInvoice(WorkspaceBooks& b, const Account& sales, const char* number) {
    BusinessDocument invoice = b.document(DocumentKind::invoice, std::nullopt, "10", sales, "2026-03-01");
    invoice.number = number;
    invoice.status = DocumentStatus::issued;
    b.replaceDocument(invoice);
    return invoice;
}

TEST(NumberingPageModel, PreviewsAndLastNumbersOfTheThreeSeries) {
    WorkspaceBooks fresh;
    const std::vector<NumberingPage::Row> first = NumberingPage::rows(fresh.books, day("2026-06-15"));
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].preview, "INV-0001");
    EXPECT_EQ(first[1].preview, "BILL-0001");
    EXPECT_EQ(first[2].preview, "JE-0001");
    // An unused series has a preview but no last number.
    for (const NumberingPage::Row& row : first) EXPECT_FALSE(row.last);

    WorkspaceBooks b;
    Account sales = b.account("4000", "Sales", AccountType::income);
    issuedInvoice(b, sales, "INV-0007");
    // The setting lies below a number already in use. The preview takes the higher of the setting
    // and the last number plus one: 3 against 8 gives INV-0008, while 20 against 8 below gives
    // INV-0020.
    b.books.numbering.invoices.next = 3;
    std::vector<NumberingPage::Row> used = NumberingPage::rows(b.books, day("2026-06-15"));
    EXPECT_EQ(used[0].preview, "INV-0008");
    EXPECT_EQ(used[0].last, QString("INV-0007"));
    b.books.numbering.invoices.next = 20;
    EXPECT_EQ(NumberingPage::rows(b.books, day("2026-06-15"))[0].preview, "INV-0020");
}

TEST(NumberingPageModel, TypedPrefixesAreTrimmedAndMayNotClash) {
    WorkspaceBooks b;
    const Workspace& books = b.books;
    // Once trimmed, the text equals the prefix the series already has, so there is neither a value
    // to save nor a problem to show.
    EXPECT_FALSE(NumberingPage::commitPrefix(books, NumberSeries::invoices, "  INV- ").save);
    EXPECT_FALSE(NumberingPage::commitPrefix(books, NumberSeries::invoices, "  INV- ").problem);
    EXPECT_EQ(NumberingPage::commitPrefix(books, NumberSeries::invoices, " \t").problem,
              QString("Give it a prefix, like INV-."));
    // Clashes are found regardless of case, so "bill-" collides with BILL-. The prefixes "q-" and
    // "CN-" are taken too, although the page's three rows do not show them. The message repeats
    // the prefix as typed.
    for (const char* clash : {"bill-", "q-", "CN-"}) {
        SCOPED_TRACE(clash);
        EXPECT_EQ(NumberingPage::commitPrefix(books, NumberSeries::invoices, clash).problem,
                  QString("%1 is already used by another series. Pick another prefix so numbers never clash.")
                      .arg(clash));
    }
    // A series never clashes with itself.
    EXPECT_EQ(NumberingPage::commitPrefix(books, NumberSeries::invoices, "inv-").save, std::string("inv-"));
    EXPECT_EQ(NumberingPage::commitPrefix(books, NumberSeries::invoices, "FAC-").save, std::string("FAC-"));
}

TEST(NumberingPageModel, TypedNextNumbersOnlyMoveForward) {
    WorkspaceBooks b;
    Account sales = b.account("4000", "Sales", AccountType::income);
    // Five issued invoices put the lowest free number at 6, which the messages below quote.
    for (const char* number : {"INV-0001", "INV-0002", "INV-0003", "INV-0004", "INV-0005"})
        issuedInvoice(b, sales, number);
    b.books.numbering.invoices.next = 20;
    const LocalDate today = day("2026-06-15");
    EXPECT_EQ(NumberingPage::nextValue(b.books, NumberSeries::invoices, today), 20);
    EXPECT_FALSE(NumberingPage::commitNext(b.books, NumberSeries::invoices, today, "20").save);
    // Forward is measured from the numbers in use and not from the current setting, so 8 is
    // accepted although the setting is 20. A leading plus sign is accepted as well.
    EXPECT_EQ(NumberingPage::commitNext(b.books, NumberSeries::invoices, today, "8").save, 8);
    EXPECT_EQ(NumberingPage::commitNext(b.books, NumberSeries::invoices, today, "+9").save, 9);
    // A whole number that is already used gets its own message, unlike the input below, which does
    // not count as a whole number above zero.
    EXPECT_EQ(NumberingPage::commitNext(b.books, NumberSeries::invoices, today, "5").problem,
              QString("Numbers only move forward. The lowest it takes is 6."));
    for (const char* typed : {"0", "-3", "2.5", "word", ""}) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(NumberingPage::commitNext(b.books, NumberSeries::invoices, today, typed).problem,
                  QString("Enter a whole number, 6 or higher."));
    }
}

// The field shows the next number in the number style's digits and reads them back, as it
// reads Latin ones typed on another keyboard.
TEST(NumberingPageModel, NextNumbersShowAndReadInTheNumberStylesDigits) {
    WorkspaceBooks b;
    b.books.numbering.invoices.next = 20;
    const LocalDate today = day("2026-06-15");
    {
        const test::ScopedFormatLanguage formatsInArabic("ar");
        EXPECT_EQ(NumberingPage::nextText(20), QString::fromUtf8("20"));
        EXPECT_FALSE(NumberingPage::commitNext(b.books, NumberSeries::invoices, today, "20").save);
        EXPECT_EQ(NumberingPage::commitNext(b.books, NumberSeries::invoices, today, "35").save, 35);
        // The typed characters are the extended Arabic-Indic digits four and two, and they are
        // read as 42.
        EXPECT_EQ(NumberingPage::commitNext(b.books, NumberSeries::invoices, today, "۴۲").save, 42);
        EXPECT_EQ(NumberingPage::commitNext(b.books, NumberSeries::invoices, today, "36").save, 36);
        // Digits followed by a letter are refused as a whole; the leading 2 is not taken on its
        // own.
        EXPECT_TRUE(NumberingPage::commitNext(b.books, NumberSeries::invoices, today, "2x").problem.has_value());
    }
    EXPECT_EQ(NumberingPage::nextText(20), QString("20"));
}

TEST(NumberingPageModel, TheYearlyHintNamesTheComingYearUntilItStarts) {
    NumberingSettings numbering;
    // Yearly numbering is still off, so the example uses the year in which it would begin: in June
    // 2026 that is 2027.
    EXPECT_EQ(NumberingPage::yearlyHint(numbering, day("2026-06-15")),
              "Adds the year, e.g. INV-2027-0001, and restarts at 1 every year.");
    // Switching it on during 2026 sets the start to 2027, so the running year keeps its plain
    // numbers.
    numbering.setYearly(true, day("2026-06-15"));
    EXPECT_EQ(numbering.yearlyFrom, 2027);
    EXPECT_TRUE(NumberingPage::yearlyHint(numbering, day("2026-06-15")).startsWith("Starts on Jan 1, 2027."));
    // In February 2027 the start has passed, so the hint drops the start date. The example year is
    // still 2027, now because it is the current year.
    EXPECT_EQ(NumberingPage::yearlyHint(numbering, day("2027-02-01")),
              "Adds the year, e.g. INV-2027-0001, and restarts at 1 every year.");
}

} // namespace
} // namespace kelvo::settings_model_test
