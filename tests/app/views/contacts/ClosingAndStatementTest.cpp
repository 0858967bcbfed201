/*
 * Checks the rules for closing the books and follows a customer statement from the books to the
 * printed PDF. A statement is asked of customerStatement for one contact and date range, turned by
 * StatementPage::of into finished strings, and then either compared as text or given to
 * StatementPaper, which measures it or writes the file. The closing tests change dates, drafts and
 * prices in the books and ask ClosingModel again after each change, because a result taken earlier
 * does not follow the books. Where a closing rule depends on today, the test passes that date in,
 * so the answer does not depend on the day of the run.
 */
#include <QPdfDocument>
#include <gtest/gtest.h>


#include <filesystem>
#include <string>

#include "app/views/contacts/StatementPaper.h"
#include "app/views/contacts/model/ClosingModel.h"
#include "app/views/contacts/model/StatementModel.h"
#include "app/views/kit/model/FileName.h"
#include "core/agent/AgentTool.h"
#include "core/investments/Holdings.h"
#include "support/InvestmentBooks.h"
#include "support/TempFolder.h"
#include "views/contacts/ContactsTestBooks.h"

namespace kelvo::closing_statement_test {
namespace {

using namespace test;

// March 31 is itself the last day of its month and comes back unchanged. March 30 is not, so the
// proposal falls back to February 28. The leap year gives February 29, and a day in January
// crosses into the year before.
TEST(ClosingDate, ProposesTodayAtAMonthsEndElseTheEndOfTheMonthBefore) {
    EXPECT_EQ(ClosingModel::proposedDate(day("2025-03-31")), day("2025-03-31"));
    EXPECT_EQ(ClosingModel::proposedDate(day("2025-03-30")), day("2025-02-28"));
    EXPECT_EQ(ClosingModel::proposedDate(day("2024-03-15")), day("2024-02-29"));
    EXPECT_EQ(ClosingModel::proposedDate(day("2025-01-10")), day("2024-12-31"));
}

// The status is read from two dates in the books, openingDate and closedThrough. The test walks
// the same books through three stages in order: neither date set, both on the same day, and
// closedThrough later than the opening. Only the last one counts as a close that can be reopened.
TEST(ClosingStatus, OpenOpeningOnlyOrClosedWithReopen) {
    ContactsShop shop;
    Workspace& books = shop.books;
    const LocalDate today = day("2025-03-10");
    ClosingModel::Status status = ClosingModel::status(books);
    EXPECT_EQ(status.text, QStringLiteral("Open: nothing is locked."));
    EXPECT_FALSE(status.reopens);
    // With nothing locked there is no lower limit, so even a date years back can be closed. The
    // upper limit is today itself: March 10 is accepted and March 11 refused.
    EXPECT_TRUE(ClosingModel::canClose(books, day("2020-01-01"), today));
    EXPECT_TRUE(ClosingModel::canClose(books, today, today));
    EXPECT_FALSE(ClosingModel::canClose(books, day("2025-03-11"), today));

    // Equal dates mean that just the opening balances are locked, so the books still read as open.
    // The locked day is a limit all the same: a close has to come after it, which refuses December
    // 31 and accepts January 1.
    books.profile.openingDate = day("2024-12-31");
    books.closedThrough = day("2024-12-31");
    status = ClosingModel::status(books);
    EXPECT_EQ(status.symbol, QStringLiteral("lock.open"));
    EXPECT_EQ(status.text, QStringLiteral("Open: only the opening balances on Dec 31, 2024 are locked."));
    EXPECT_FALSE(status.reopens);
    EXPECT_FALSE(ClosingModel::canClose(books, day("2024-12-31"), today));
    EXPECT_TRUE(ClosingModel::canClose(books, day("2025-01-01"), today));

    // One month past the opening date the text and symbol change and reopening is offered. Closing
    // refuses the day already closed, and so does revaluing: January 31 fails and February 1 is
    // the first day that passes.
    books.closedThrough = day("2025-01-31");
    status = ClosingModel::status(books);
    EXPECT_EQ(status.symbol, QStringLiteral("lock.fill"));
    EXPECT_EQ(status.text, QStringLiteral("Closed through Jan 31, 2025."));
    EXPECT_TRUE(status.reopens);
    EXPECT_FALSE(ClosingModel::canClose(books, day("2025-01-31"), today));
    EXPECT_FALSE(ClosingModel::canRevalue(books, day("2025-01-31"), today));
    EXPECT_TRUE(ClosingModel::canRevalue(books, day("2025-02-01"), today));
    // A revaluation is dated today or earlier: a close date to come posts none.
    EXPECT_TRUE(ClosingModel::canRevalue(books, today, today));
    EXPECT_FALSE(ClosingModel::canRevalue(books, today.addingDays(1), today));
    EXPECT_EQ(ClosingModel::closeQuestion(day("2025-02-28")).title, QStringLiteral("Close the books through Feb 28, 2025?"));
}

// The chosen date is included in the count, and the sentence changes both its noun and its pronoun
// between one draft and several.
TEST(ClosingDrafts, CountsTheDraftsOnOrBeforeTheDateWithTheEarliest) {
    ContactsShop shop;
    EXPECT_EQ(ClosingModel::drafts(shop.books, day("2025-01-31")).count, 0);
    shop.entry(shop.customer.id, "2025-01-20", "Software", "Sales", "1", false, EntryStatus::draft);
    ClosingModel::Drafts drafts = ClosingModel::drafts(shop.books, day("2025-01-31"));
    EXPECT_EQ(drafts.text, QStringLiteral("1 draft is dated on or before then. It can’t be posted after closing."));
    // This draft is added after the one of January 20 but dated before it, so the earliest date
    // has to come from comparing dates, not from the order of entry. The February draft lies past
    // January 31 and must stay out, which leaves 2 of the 3.
    shop.entry(shop.customer.id, "2025-01-05", "Software", "Sales", "1", false, EntryStatus::draft);
    shop.entry(shop.customer.id, "2025-02-05", "Software", "Sales", "1", false, EntryStatus::draft);
    drafts = ClosingModel::drafts(shop.books, day("2025-01-31"));
    EXPECT_EQ(drafts.count, 2);
    EXPECT_EQ(drafts.earliest, day("2025-01-05"));
    EXPECT_EQ(drafts.text,
              QStringLiteral("2 drafts are dated on or before then. They can’t be posted after closing."));
}

// The result is optional: books without holdings give no revaluation step at all, which differs
// from a step that is already up to date.
TEST(ClosingRevalue, OnlyWithHoldingsNamingStalePricesAndTheSignedChange) {
    ContactsShop shop;
    EXPECT_FALSE(ClosingModel::revalue(shop.books, day("2026-01-31")));
    InvestmentBooks invested;
    const Holding stock = invested.holding("Stock");
    // Ten units bought at 10 cost 100, and a price of 10 values them at 100 too. Nothing has to
    // change as of January 5, so the step exists and says it is up to date.
    invested.put(TradeKind::buy, stock, "2026-01-05", "10", "10");
    setPrice(invested.books, dec("10"), stock.id, day("2026-01-05"));
    std::optional<ClosingModel::Revalue> step = ClosingModel::revalue(invested.books, day("2026-01-05"));
    ASSERT_TRUE(step);
    EXPECT_TRUE(step->upToDate);
    EXPECT_EQ(step->line, QStringLiteral("Holdings at market are at their Jan 5 prices."));
    // At 12 the ten units are worth 120 against the 100 in the books, hence +$20.00. The latest
    // price is from January 20, so a revaluation as of January 31 counts it as stale.
    setPrice(invested.books, dec("12"), stock.id, day("2026-01-20"));
    step = ClosingModel::revalue(invested.books, day("2026-01-31"));
    ASSERT_TRUE(step);
    EXPECT_FALSE(step->upToDate);
    EXPECT_EQ(step->stale, 1);
    EXPECT_EQ(step->line, QStringLiteral("1 price is older than Jan 31 · change to book +$20.00"));
    // Asked for the price's own day, the same change of 20 remains but no price is stale, and the
    // line drops its first part together with the dot.
    step = ClosingModel::revalue(invested.books, day("2026-01-20"));
    EXPECT_EQ(step->line, QStringLiteral("change to book +$20.00"));
}

// Each of the characters replaced here becomes one hyphen, while the spaces at both ends and the
// newline are trimmed away instead of turning into hyphens.
TEST(StatementFile, NamesAreMadeSafeForTheFileManager) {
    EXPECT_EQ(safeFileName("  A/B:C\\D?E%F*G|H\"I<J>K \n"), "A-B-C-D-E-F-G-H-I-J-K");
    CustomerStatement statement;
    // The slash in the contact's name would otherwise read as a folder separator. The ampersand
    // and the spaces stay as they are, and the date in the name is the end of the statement's
    // period.
    statement.contact = Contact(id(1), "Marlow & Finch / Studio", Contact::Kind::both);
    statement.to = day("2026-12-31");
    EXPECT_EQ(StatementSheetModel::fileName(statement), "Statement Marlow & Finch - Studio 2026-12-31.pdf");
}

// Passing no currency leaves the choice to the model, and passing one asks for that currency. The
// sheet is built anew after each change to the shop.
TEST(StatementSheetValues, CurrenciesTitleAndAMissingContact) {
    ContactsShop shop;
    const DateRange quarter{day("2026-01-01"), day("2026-03-31")};
    // A contact without documents has no currencies to list, yet a statement in US dollars is
    // still made, so an empty list does not mean that the statement is missing.
    StatementSheetModel::Sheet sheet = StatementSheetModel::sheet(shop.books, shop.customer.id, quarter, std::nullopt);
    EXPECT_EQ(sheet.title, QStringLiteral("Statement for Acme"));
    EXPECT_TRUE(sheet.currencies.empty());
    EXPECT_FALSE(sheet.offersCurrency());
    ASSERT_TRUE(sheet.statement);
    EXPECT_EQ(sheet.statement->currency, CurrencyCode::usd());

    const Uuid usd = shop.document(shop.customer.id, "100", "2026-02-01");
    (void)usd;
    // A euro invoice beside the dollar one gives two currencies, and that turns the choice on.
    // Without a request the sheet stays in dollars. The euro statement closes at 50, the invoice's
    // own amount, neither converted at 0.9 nor mixed with the 100 dollars.
    BusinessDocument euro = shop.draft({{"Work", "1", "50"}}, "2026-02-02", DocumentKind::invoice, CurrencyCode::eur(), "0.9");
    saveDocument(shop.books, euro);
    issue(shop.books, euro.id);
    sheet = StatementSheetModel::sheet(shop.books, shop.customer.id, quarter, std::nullopt);
    EXPECT_TRUE(sheet.offersCurrency());
    EXPECT_EQ(sheet.currency, CurrencyCode::usd());
    sheet = StatementSheetModel::sheet(shop.books, shop.customer.id, quarter, CurrencyCode::eur());
    EXPECT_EQ(sheet.statement->closing, dec("50"));

    // No contact has this id. The sheet still comes back with a title whose name is blank, but its
    // statement is empty and must be tested before use.
    sheet = StatementSheetModel::sheet(shop.books, id(77), quarter, std::nullopt);
    EXPECT_EQ(sheet.title, QStringLiteral("Statement for "));
    EXPECT_FALSE(sheet.statement);
}

// GoogleTest makes a new fixture for each test, so each one starts with its own shop and cannot
// see documents or languages set by another.
class StatementPageTest : public ::testing::Test {
protected:
    // Builds the page for March 2026 without naming a currency. Just the contact's id is taken
    // from the argument; the e-mail address and the language come from the books. A contact
    // changed by a test must therefore be stored before this is called.
    StatementPage pageOf(const Contact& contact) {
        const std::optional<CustomerStatement> statement =
            customerStatement(shop.books, contact.id, std::nullopt, day("2026-03-01"), day("2026-03-31"));
        EXPECT_TRUE(statement);
        return StatementPage::of(shop.books, *statement);
    }
    ContactsShop shop;
};

TEST_F(StatementPageTest, AnEmptyStatementHasTheHeaderAndOpeningRowAndAPlusBeforeItsZeroChange) {
    const StatementPage page = pageOf(shop.customer);
    // Without any activity the opening balance is still a row, dated the first day of the period.
    // The header is kept apart from the rows and does not count among them.
    ASSERT_EQ(page.rows.size(), 1u);
    EXPECT_EQ(page.header.label, "Date · document");
    EXPECT_EQ(page.rows[0].label, "Opening balance · Mar 1, 2026");
    EXPECT_EQ(page.rows[0].balance, "0.00");
    ASSERT_EQ(page.meta.size(), 4u);
    EXPECT_EQ(page.meta[0].values, (std::vector<std::string>{"Acme"}));
    EXPECT_EQ(page.meta[2].values, (std::vector<std::string>{"+$0.00"}));
    EXPECT_EQ(page.meta[3].values, (std::vector<std::string>{"$0.00"})) << "the balance itself has no sign";
    EXPECT_TRUE(page.meta[3].strong);
    EXPECT_TRUE(page.aging.empty());
    EXPECT_TRUE(page.stillOpen.empty());
    EXPECT_TRUE(page.payTo.empty());
    EXPECT_EQ(page.name, "Shop");
}

// The same invoice and payment are shown in English, German, Arabic and then under an unknown
// language code, so differences between the pages come from the language alone.
TEST_F(StatementPageTest, LinesAgingAndOpenItemsAreWrittenInThePagesLanguage) {
    Contact& customer = shop.added(shop.customer.id);
    customer.email = "pay@acme.example";
    shop.store(customer);
    const Uuid invoice = shop.document(customer.id, "100", "2026-03-02");
    // 100 invoiced less 40 paid leaves 60, and that figure has to agree in the running balance,
    // the period's change, the aging and the open item. The payment's row carries the amount as
    // negative.
    shop.pay(invoice, "40", "2026-03-05");
    const StatementPage page = pageOf(shop.added(shop.customer.id));
    const std::string number = shop.document(invoice).number;
    ASSERT_EQ(page.rows.size(), 3u);
    EXPECT_EQ(page.rows[1].label, "Mar 2, 2026 · " + number + " · Work");
    EXPECT_EQ(page.rows[2].label, "Mar 5, 2026 · Payment received · " + number);
    EXPECT_EQ(page.rows[2].amount, "-40.00");
    EXPECT_EQ(page.rows[2].balance, "60.00");
    EXPECT_EQ(page.meta[0].values, (std::vector<std::string>{"Acme", "pay@acme.example"}));
    EXPECT_EQ(page.meta[2].values, (std::vector<std::string>{"+$60.00"}));
    ASSERT_EQ(page.aging.size(), 1u);
    EXPECT_EQ(page.aging[0], (std::pair<std::string, std::string>{"Current", "60.00"}));
    // An invoice of March 2 is due 30 days later, on April 1. That is after the period's last day,
    // March 31, which is why the aging above puts the 60 under "Current".
    EXPECT_EQ(page.stillOpen, number + " · $60.00 · due Apr 1, 2026");

    // A copy of the contact is edited and stored again before each page, since pageOf reads the
    // contact from the books. The same copy is used for the Arabic page and the unknown code
    // further down.
    Contact german = shop.added(shop.customer.id);
    german.documentLanguage = "de";
    shop.store(german);
    const StatementPage paged = pageOf(german);
    EXPECT_EQ(paged.language, AppLanguage::de);
    EXPECT_NE(paged.title, "Statement");
    german.documentLanguage = "ar";
    shop.store(german);
    const StatementPage arabic = pageOf(german);
    EXPECT_TRUE(arabic.rightToLeft);
    // On a right-to-left page what the books wrote keeps its own order: each name, address,
    // and number in a first-strong isolate, each amount left to right with its sign in front
    // (an isolate without a strong letter lays out left to right).
    const auto isolated = [](const std::string& text) { return "\u2068" + text + "\u2069"; };
    EXPECT_EQ(arabic.name, isolated("Shop"));
    EXPECT_EQ(arabic.meta[0].values, (std::vector<std::string>{isolated("Acme"), isolated("pay@acme.example")}));
    // Two isolates are nested here: the outer first-strong one holds the sign and the amount
    // together, and the inner left-to-right one starts after the plus and holds the amount alone.
    EXPECT_TRUE(arabic.meta[2].values.front().starts_with("\u2068+\u2066")) << arabic.meta[2].values.front();
    EXPECT_TRUE(arabic.meta[2].values.front().ends_with("\u2069"));
    EXPECT_TRUE(arabic.stillOpen.starts_with(isolated(number) + " · \u2066")) << arabic.stillOpen;
    // The date and document are set apart with en spaces, so the dot cannot read as a zero.
    const std::string apart = "\u2002\u00B7\u2002";
    EXPECT_NE(arabic.rows[1].label.find(apart + isolated(number) + apart + isolated("Work")), std::string::npos)
        << arabic.rows[1].label;
    EXPECT_TRUE(arabic.rows[0].label.find(apart) != std::string::npos) << arabic.rows[0].label;
    // The wide separator belongs to the right-to-left page. The German page, built from the same
    // books, must not pick it up in its opening row.
    EXPECT_EQ(paged.rows[0].label.find("\u2002"), std::string::npos) << paged.rows[0].label;
    // A code that matches no supported language falls back to English instead of failing the page.
    german.documentLanguage = "xx";
    shop.store(german);
    EXPECT_EQ(pageOf(german).language, AppLanguage::en);
}

TEST_F(StatementPageTest, AnArabicPageKeepsNamesAndFiguresInTheirOwnDirectionAndNamesTheBankCode) {
    PaymentDetails bank;
    bank.id = Uuid::random();
    bank.bank = "Mercury";
    bank.accountNumber = "8420 1937";
    // The code is one string of an English word and digits. The Arabic page must leave out the
    // word "Routing" and print the digits in a left-to-right isolate, so the two parts have to be
    // told apart.
    bank.code = "Routing 104009876";
    shop.books.profile.paymentDetails = std::vector<PaymentDetails>{bank};
    // Once a legal name is set it takes the place of "Shop", the name the other pages print.
    shop.books.profile.legalName = "Shop, Inc.";
    Contact customer = shop.added(shop.customer.id);
    customer.documentLanguage = "ar";
    shop.store(customer);
    const Uuid invoice = shop.document(customer.id, "100", "2026-03-02");
    const StatementPage page = pageOf(customer);
    // The first mark opens an isolate whose direction follows its first strong letter, and the
    // second closes the innermost isolate still open. That is why the signed amount below ends
    // with two closing marks.
    const std::string fsi = "\u2068", pdi = "\u2069";
    EXPECT_EQ(page.name, fsi + "Shop, Inc." + pdi);
    EXPECT_EQ(page.meta[0].values.front(), fsi + "Acme" + pdi);
    // The sign stays in front of the amount, and the amount reads as one left-to-right piece.
    EXPECT_EQ(page.meta[2].values.front(), fsi + "+\u2066$100.00\u2069" + pdi);
    ASSERT_EQ(page.rows.size(), 2u);
    EXPECT_NE(page.rows[1].label.find(fsi + shop.document(invoice).number + pdi), std::string::npos)
        << page.rows[1].label;
    EXPECT_EQ(page.payTo.find("Routing"), std::string::npos) << page.payTo;
    EXPECT_NE(page.payTo.find(fsi + "Mercury" + pdi), std::string::npos) << page.payTo;
    EXPECT_NE(page.payTo.find("\u2066104009876\u2069"), std::string::npos) << page.payTo;
}

// The third value of a line is the number it is listed under and the fourth a related document. A
// credit names both, while an invoice shows its number alone and a refund puts its wording in
// front of the number.
TEST(StatementLines, EachKindHasItsLabel) {
    using Line = CustomerStatement::Line;
    using Kind = CustomerStatement::Kind;
    EXPECT_EQ(StatementPage::label(Line{day("2026-01-01"), Kind::invoice, "INV-1", "", {}, {}}, AppLanguage::en), "INV-1");
    EXPECT_EQ(StatementPage::label(Line{day("2026-01-01"), Kind::credit, "CN-2", "INV-1", {}, {}}, AppLanguage::en),
              "CN-2 · credit on INV-1");
    EXPECT_EQ(StatementPage::label(Line{day("2026-01-01"), Kind::refund, "INV-1", "", {}, {}}, AppLanguage::en),
              "Refund paid · INV-1");
}

TEST(StatementPDF, ALongDocumentLabelWrapsRatherThanBeingCut) {
    ContactsShop shop;
    shop.document(shop.customer.id, "10", "2026-03-02");
    const std::optional<CustomerStatement> statement =
        customerStatement(shop.books, shop.customer.id, std::nullopt, day("2026-03-01"), day("2026-03-31"));
    ASSERT_TRUE(statement);
    StatementPage page = StatementPage::of(shop.books, *statement);
    ASSERT_EQ(page.rows.size(), 2u);
    // No painter is passed, so paint serves here for the height it returns. The first height is
    // taken before the label grows and is the measure for the second.
    const double natural = StatementPaper::paint(nullptr, page, false, StatementPaper::printWidth);
    // The spaces between the three runs of 30 letters give the label places to break, so it can
    // take more lines without splitting a word.
    page.rows[1].label += " · " + std::string(30, 'x') + " " + std::string(30, 'y') + " " + std::string(30, 'z');
    const double wrapped = StatementPaper::paint(nullptr, page, false, StatementPaper::printWidth);
    EXPECT_GT(wrapped, natural + 10) << "the row takes the lines its label needs";
}

// A customer's e-mail address too wide for its column prints whole on the PDF, going on after
// its "@" on the next line: it was cut to "finance@halcyonlabs.exa…". One that fits stays on its
// line.
TEST(StatementPDF, AnEmailTooWideForItsColumnPrintsWhole) {
    // Two addresses are too wide for the column and one fits, so both the broken and the unbroken
    // form are covered. The trace names the address in any failure.
    for (const std::string email : {"finance@halcyonlabs.example", "accounts.payable.department@halcyonlabs.example",
                                    "ap@acme.example"}) {
        SCOPED_TRACE(email);
        ContactsShop shop;
        for (std::size_t at = 0; at < shop.books.contacts.size(); ++at) {
            if (shop.books.contacts[at].id != shop.customer.id) continue;
            // The address is set on a copy that then replaces the contact in the books, because
            // the statement below is built from the books.
            Contact customer = shop.books.contacts[at];
            customer.email = email;
            shop.books.contacts.replace(at, customer);
        }
        const std::optional<CustomerStatement> statement =
            customerStatement(shop.books, shop.customer.id, std::nullopt, day("2026-03-01"), day("2026-03-31"));
        ASSERT_TRUE(statement);
        TempFolder folder;
        const std::filesystem::path file = folder.path() / "statement.pdf";
        StatementPaper::writePDF(shop.books, *statement, file);
        QPdfDocument pdf;
        ASSERT_EQ(pdf.load(QString::fromStdString(file.string())), QPdfDocument::Error::None);
        const QString printed = pdf.getAllText(0).text();
        // U+2026 is the single ellipsis character; finding it in the page's text would mean that
        // something was shortened to fit.
        EXPECT_FALSE(printed.contains(QChar(0x2026))) << printed.toStdString();
        // A wrapped address comes back with a line break inside it and may hold invisible format
        // characters, such as direction marks or zero-width spaces. Both are dropped so that the
        // address can be looked for as one run.
        QString joined;
        for (const QChar c : printed)
            if (!c.isSpace() && c.category() != QChar::Other_Format) joined += c;
        EXPECT_TRUE(joined.contains(QString::fromStdString(email))) << printed.toStdString();
        if (email.size() < 20)
            EXPECT_TRUE(printed.contains(QString::fromStdString(email))) << "on one line: " << printed.toStdString();
    }
}

TEST(StatementPDF, OnePageAtLeastALetterHighAndASentenceWhenItCannotBeWritten) {
    ContactsShop shop;
    // Forty invoices need more rows than the minimum height can hold, so the painted height has to
    // grow past it.
    for (int i = 0; i < 40; ++i) shop.document(shop.customer.id, "10", "2026-03-02");
    const std::optional<CustomerStatement> statement =
        customerStatement(shop.books, shop.customer.id, std::nullopt, day("2026-03-01"), day("2026-03-31"));
    ASSERT_TRUE(statement);
    const StatementPage page = StatementPage::of(shop.books, *statement);
    EXPECT_GT(StatementPaper::paint(nullptr, page, true, StatementPaper::printWidth), StatementPaper::printMinimumHeight);
    // The March invoices are not among the lines of a January 2027 statement, and its height comes
    // back as exactly the minimum, never less.
    const StatementPage shortPage = StatementPage::of(
        shop.books, *customerStatement(shop.books, shop.customer.id, std::nullopt, day("2027-01-01"), day("2027-01-31")));
    EXPECT_EQ(StatementPaper::paint(nullptr, shortPage, true, StatementPaper::printWidth), StatementPaper::printMinimumHeight);

    TempFolder folder;
    const std::filesystem::path file = folder.path() / "statement.pdf";
    StatementPaper::writePDF(shop.books, *statement, file);
    // The file is read back to show that a long statement stretches its one page instead of
    // starting a second. The width keeps to the print width within half a point, and the height
    // goes past the minimum.
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(QString::fromStdString(file.string())), QPdfDocument::Error::None);
    EXPECT_EQ(pdf.pageCount(), 1);
    const QSizeF size = pdf.pagePointSize(0);
    EXPECT_NEAR(size.width(), StatementPaper::printWidth, 0.5);
    EXPECT_GT(size.height(), StatementPaper::printMinimumHeight);
    // The folder "missing" is never created, so the file cannot be opened for writing. A write
    // that returns normally is reported as a failure, as the error is the expected outcome.
    const std::filesystem::path unwritable = folder.path() / "missing" / "statement.pdf";
    try {
        StatementPaper::writePDF(shop.books, *statement, unwritable);
        ADD_FAILURE() << "written";
    } catch (const ToolError& error) {
        // The file and the system's reason for it, so the user knows what to change.
        EXPECT_EQ(std::string(error.what()),
                  "Couldn’t write the PDF to " + unwritable.string() + ": No such file or directory.");
    }
}

} // namespace
} // namespace kelvo::closing_statement_test
