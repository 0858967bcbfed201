/*
 * Checks what the document panel shows and offers for a document in each state of its life. The
 * tests put documents into the shop's books, move them on by issuing, paying, crediting or
 * voiding, and then ask the PanelModel functions again, because a footer or title block is a value
 * worked out at the call and does not follow the books. Inputs carry the books and a fixed day, so
 * lateness and closed periods come out the same on each run. Texts are compared as the user reads
 * them, in the language of the ScopedLanguage alive at the call.
 */
#include <gtest/gtest.h>

#include "app/l10n/AppLanguage.h"
#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/views/documents/model/DocumentRows.h"
#include "app/views/documents/model/PanelModel.h"
#include "core/documents/DocumentVoiding.h"
#include "core/documents/QuotesAndCredits.h"
#include "core/money/Format.h"
#include "core/records/Contact.h"
#include "support/ScopedLanguage.h"
#include "views/documents/DocumentsTestSupport.h"

namespace kelvo::panel_model_test {
namespace {

using namespace test;

// Keeps the menu's order, so the comparisons below check the sequence of the entries as well as
// their presence.
std::vector<QString> menuTitles(const PanelModel::Footer& footer) {
    std::vector<QString> titles;
    for (const PanelModel::MenuItem& item : footer.menu) titles.push_back(item.title);
    return titles;
}

// A shop with a fixed day and shortcuts that build the panel's inputs anew at each call, so that a
// test can change the books and simply ask again.
struct PanelShop : DocumentsShop {
    LocalDate today = day("2026-03-20");
    // The date is written a second time because a base class is constructed before the members, so
    // `today` cannot be passed on here. The two should be changed together.
    PanelShop() : DocumentsShop("2026-03-20") {}
    // Holds the address of the books, not a copy: later changes to the books are seen through it,
    // and it must not outlive the shop.
    [[nodiscard]] PanelInputs inputs() const { return PanelInputs{&books, today, {}}; }
    [[nodiscard]] PanelModel::Footer footer(const Uuid& id) const { return PanelModel::footer(document(id), inputs()); }
    // Replaces the contact at index 0 of the books, which relies on the customer being the first
    // one there. The shop's own `customer` member keeps its address; only the books' contact loses
    // it.
    void withoutEmail() {
        Contact quiet = customer;
        quiet.email.reset();
        books.contacts.replace(0, quiet);
    }
};

// For a draft, issuing is the main action and Edit stands beside it in the footer, so it is
// missing from the menu. Only the start of the title is compared, as the number after it depends
// on the books.
TEST(PanelModelTest, ADraftIsIssuedFromTheFooter) {
    PanelShop shop;
    const Uuid draft = shop.stored({{"Design", "1", "100"}});
    const PanelModel::Footer footer = shop.footer(draft);
    EXPECT_EQ(footer.editPlace, PanelModel::EditPlace::inFooter);
    ASSERT_TRUE(footer.main);
    EXPECT_EQ(footer.main->action, PanelAction::issue);
    EXPECT_TRUE(footer.main->title.startsWith("Issue as ")) << footer.main->title.toStdString();
    EXPECT_EQ(menuTitles(footer), (std::vector<QString>{"Duplicate", "Delete draft…"}));
}

// A quote turned into an invoice names the invoice by its number once issued; until then the
// invoice is a draft with no number, and the status says so rather than end on nothing.
TEST(PanelModelTest, AnAcceptedQuoteNamesTheInvoiceItBecame) {
    PanelShop shop;
    BusinessDocument quote = shop.draft({{"Design", "1", "100"}}, "2026-03-01");
    quote.quoteStatus = QuoteStatus::open;
    // The quote is put into the books by hand, as acceptQuote finds it there by its id.
    shop.books.documents.append(quote);
    const BusinessDocument invoice = acceptQuote(shop.books, quote.id, shop.today);
    EXPECT_EQ(PanelModel::titleBlock(shop.document(quote.id), shop.inputs()).status,
              QStringLiteral("Accepted · became a draft invoice"));
    // `invoice` is a copy from before issuing, so its number would still be empty. The number is
    // read from the books, and the quote's status is asked a second time to see it.
    issue(shop.books, invoice.id);
    const std::string number = shop.document(invoice.id).number;
    ASSERT_FALSE(number.empty());
    EXPECT_EQ(PanelModel::titleBlock(shop.document(quote.id), shop.inputs()).status,
              QStringLiteral("Accepted · became ") + QString::fromStdString(number));
}

// The reminder and Edit share one place in the footer: with an address the reminder takes it and
// Edit goes to the menu; without one Edit comes back to the footer and leaves the menu.
TEST(PanelModelTest, AnOpenInvoiceOffersTheReminderOnlyWithAnAddress) {
    PanelShop shop;
    const Uuid open = shop.issued({{"Design", "1", "100"}});
    const PanelModel::Footer mailed = shop.footer(open);
    ASSERT_TRUE(mailed.secondary);
    EXPECT_EQ(mailed.secondary->title, "Email reminder");
    EXPECT_EQ(mailed.editPlace, PanelModel::EditPlace::inMenu);
    ASSERT_TRUE(mailed.main);
    EXPECT_EQ(mailed.main->title, "Record payment");
    EXPECT_EQ(menuTitles(mailed),
              (std::vector<QString>{"Edit", "Duplicate", "Repeat this invoice…", "Credit note…", "Void…"}));

    // The invoice itself is untouched; the contact alone makes the difference, since the footer
    // looks it up in the books.
    shop.withoutEmail();
    const PanelModel::Footer quiet = shop.footer(open);
    EXPECT_FALSE(quiet.secondary);
    EXPECT_EQ(quiet.editPlace, PanelModel::EditPlace::inFooter);
    EXPECT_EQ(menuTitles(quiet), (std::vector<QString>{"Duplicate", "Repeat this invoice…", "Credit note…", "Void…"}));
}

TEST(PanelModelTest, PaidPartPaidAndVoidDocumentsOfferWhatTheBooksAllow) {
    PanelShop shop;
    // Without an address there is no reminder to compete for the footer, so the differences below
    // come from the payments and the voiding alone.
    shop.withoutEmail();
    const Uuid partPaid = shop.issued({{"Design", "1", "100"}});
    shop.pay(partPaid, "40");
    const PanelModel::Footer part = shop.footer(partPaid);
    EXPECT_EQ(part.editTitle, "Edit details");
    EXPECT_EQ(menuTitles(part), (std::vector<QString>{"Duplicate", "Repeat this invoice…", "Credit note…"}))
        << "a document with payments is not voided";

    const Uuid paid = shop.issued({{"Design", "1", "100"}});
    shop.pay(paid, "100");
    // With nothing left to pay there is no payment to record, so editing the details moves up to
    // the main button, but without the look of a primary action.
    const PanelModel::Footer settled = shop.footer(paid);
    EXPECT_EQ(settled.editPlace, PanelModel::EditPlace::asMain);
    ASSERT_TRUE(settled.main);
    EXPECT_EQ(settled.main->title, "Edit details");
    EXPECT_FALSE(settled.main->primary);

    const Uuid voided = shop.issued({{"Design", "1", "100"}});
    voidDocument(shop.books, voided);
    // A void document can only be duplicated: there is no edit, and the menu is empty rather than
    // filled with disabled entries.
    const PanelModel::Footer gone = shop.footer(voided);
    EXPECT_EQ(gone.editPlace, PanelModel::EditPlace::hidden);
    ASSERT_TRUE(gone.main);
    EXPECT_EQ(gone.main->action, PanelAction::duplicate);
    EXPECT_TRUE(gone.menu.empty());
}

// A customer's payment on an invoice is money received, a payment on a bill money paid out: the
// button that records it and the state once paid say which, in every language that has the
// words for it; in Japanese an invoice is 入金済み, a bill 支払済み.
TEST(PanelModelTest, AnInvoicesPaymentIsMoneyReceivedAndABillsIsMoneyPaid) {
    PanelShop shop;
    const Uuid invoice = shop.issued({{"Design", "1", "100"}});
    const Uuid bill = shop.issued({{"Hosting", "1", "100"}}, "2026-03-01", DocumentKind::bill);
    // An absent main button gives an empty string. If both footers lacked one, the two titles
    // would be equal and the comparison below would fail, so a missing button cannot slip through.
    const auto recordTitle = [&](const Uuid& id) {
        const PanelModel::Footer footer = shop.footer(id);
        return footer.main ? footer.main->title : QString();
    };
    for (const AppLanguage language : {AppLanguage::ar, AppLanguage::de, AppLanguage::es, AppLanguage::fr,
                                       AppLanguage::id, AppLanguage::ja, AppLanguage::pt, AppLanguage::zh}) {
        // Only the texts are switched here, and only until the end of this round, when the object
        // is destroyed and the next language takes its turn.
        const test::ScopedLanguage inLanguage(language, test::ScopedLanguage::textsOnly);
        EXPECT_NE(recordTitle(invoice), recordTitle(bill)) << enumName(language);
    }
    {
        const test::ScopedLanguage inJapanese(AppLanguage::ja, test::ScopedLanguage::textsOnly);
        EXPECT_EQ(recordTitle(invoice), QString::fromUtf8("入金を記録"));
        EXPECT_EQ(recordTitle(bill), QString::fromUtf8("支払を記録"));
    }
    shop.pay(invoice, "100");
    shop.pay(bill, "100");
    // From here to the end of the test the texts are Japanese. The statuses are searched for the
    // words, not compared whole, so more text may stand beside them.
    const test::ScopedLanguage inJapanese(AppLanguage::ja, test::ScopedLanguage::textsOnly);
    const QString received = PanelModel::titleBlock(shop.document(invoice), shop.inputs()).status;
    const QString paid = PanelModel::titleBlock(shop.document(bill), shop.inputs()).status;
    EXPECT_TRUE(received.contains(QString::fromUtf8("全額入金済み"))) << received.toStdString();
    EXPECT_TRUE(paid.contains(QString::fromUtf8("全額支払済み"))) << paid.toStdString();
}

// A credit of 30 on an invoice of 100 already paid in full leaves 30 too much received. The
// invoice then offers a refund as its main action and shows 30 as its big figure.
TEST(PanelModelTest, ACreditAfterFullPaymentMakesARefundDue) {
    PanelShop shop;
    const Uuid paid = shop.issued({{"Design", "1", "100"}});
    shop.pay(paid, "100");
    BusinessDocument credit = newCreditNote(shop.books, paid, shop.today);
    // The credit note starts with the invoice's line at 100, so the price is lowered before
    // saving. It must be saved before it is issued, as issue() is given only the id and works on
    // the document in the books.
    credit.lines[0].unitPrice = dec("30");
    saveDocument(shop.books, credit);
    issue(shop.books, credit.id);

    const PanelModel::Footer original = shop.footer(paid);
    ASSERT_TRUE(original.main);
    EXPECT_EQ(original.main->action, PanelAction::refund);
    EXPECT_EQ(PanelModel::bigFigure(shop.document(paid), std::vector<TaxCode>{shop.vat}), dec("30"));

    // The credit note offers the refund too, under an action of its own, and its notice links
    // back: the second part of the link is the id of the invoice it credits.
    const PanelModel::Footer note = shop.footer(credit.id);
    ASSERT_TRUE(note.main);
    EXPECT_EQ(note.main->action, PanelAction::refundCredited);
    EXPECT_EQ(note.editPlace, PanelModel::EditPlace::inMenu);
    const std::optional<PanelModel::Notice> notice = PanelModel::notice(shop.document(credit.id), shop.inputs());
    ASSERT_TRUE(notice);
    ASSERT_TRUE(notice->link);
    EXPECT_EQ(notice->link->second, paid);
}

// Closing the books through 31 January covers both invoices of 10 January and the payment of the
// 20th. What was posted there may still be seen but not undone, so voiding and removing the
// payment are both withdrawn.
TEST(PanelModelTest, NothingPostedInAClosedPeriodIsOfferedForUndoing) {
    PanelShop shop;
    shop.withoutEmail();
    const Uuid open = shop.issued({{"Design", "1", "100"}}, "2026-01-10");
    const Uuid partPaid = shop.issued({{"Design", "1", "100"}}, "2026-01-10");
    shop.pay(partPaid, "40", "2026-01-20");
    const auto voidOffered = [&](const Uuid& id) {
        for (const PanelModel::MenuItem& item : shop.footer(id).menu)
            if (item.action == PanelAction::voidDocument) return true;
        return false;
    };
    // A payments row carries its payment only when that payment can be removed; the row itself is
    // there either way, which the last check of the test relies on.
    const auto removable = [&](const Uuid& id) {
        for (const PanelModel::MoneyRow& row : PanelModel::paymentsCard(shop.document(id), shop.inputs()).rows)
            if (row.payment) return true;
        return false;
    };
    // Both are offered while the period is open, so the refusals after closing can only come from
    // closedThrough.
    EXPECT_TRUE(voidOffered(open));
    EXPECT_TRUE(removable(partPaid));

    shop.books.closedThrough = day("2026-01-31");
    EXPECT_TRUE(PanelModel::postedInClosedPeriod(shop.document(open), shop.books));
    EXPECT_FALSE(voidOffered(open));
    EXPECT_FALSE(removable(partPaid));
    EXPECT_EQ(PanelModel::paymentsCard(shop.document(partPaid), shop.inputs()).rows.size(), 1U)
        << "the payment still shows";
}

// Issued on 1 February and due after 30 days, the invoice falls due on 3 March, which is 17 days
// before the shop's 20 March. Of 100, 25 are paid, so the big figure is the 75 still open.
TEST(PanelModelTest, TheTitleBlockSaysWhatIsLeftAndWhen) {
    PanelShop shop;
    const Uuid overdue = shop.issued({{"Design", "1", "100"}}, "2026-02-01");
    shop.pay(overdue, "25", "2026-03-01");
    const PanelModel::TitleBlock block = PanelModel::titleBlock(shop.document(overdue), shop.inputs());
    EXPECT_EQ(block.contact, "Acme");
    EXPECT_EQ(block.bigFigure, "$75.00");
    EXPECT_EQ(block.statusRole, ColorRole::negative);
    EXPECT_TRUE(block.status.contains("17 days late")) << block.status.toStdString();
    ASSERT_TRUE(block.paidBar);
    // The pair holds what has been settled first and the document's total second.
    EXPECT_EQ(block.paidBar->first, dec("25"));
    EXPECT_EQ(block.paidBar->second, dec("100"));
}

// A credit note takes money off what is owed but brings no money in: the panel's line under the
// paid bar tells money received or paid apart from what was credited, and the list's badge says
// the same, while the bar fills with all that settled the document.
TEST(PanelModelTest, APartCreditIsNoMoneyReceivedInThePanelNorInTheList) {
    // Money and credit are worded apart but settle together: with 500 paid and 1,200 credited the
    // line names both, while the bar stands at 1,700 of 5,200. As soon as some money came in, the
    // badge says "Part paid"; a credit alone gives "Part credited".
    PanelShop shop;
    struct Case {
        // A null payment or credit means that the step is left out for this case.
        const char* payment;
        const char* credit;
        DocumentKind kind;
        const char* line;
        const char* badge;
    };
    const Case cases[] = {
        {"1200", nullptr, DocumentKind::invoice, "$1,200.00 received of $5,200.00", "Part paid"},
        {nullptr, "1200", DocumentKind::invoice, "$1,200.00 credited of $5,200.00", "Part credited"},
        {"500", "1200", DocumentKind::invoice, "$500.00 received and $1,200.00 credited of $5,200.00", "Part paid"},
        {nullptr, "1200", DocumentKind::bill, "$1,200.00 credited of $5,200.00", "Part credited"},
        {"500", "1200", DocumentKind::bill, "$500.00 paid and $1,200.00 credited of $5,200.00", "Part paid"},
    };
    // The list has inputs of its own, apart from the panel's. They are shared by all cases, with
    // the kind set anew in each round.
    RowInputs inputs;
    inputs.books = &shop.books;
    inputs.today = shop.today;
    inputs.codes = {shop.vat};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The cases share one shop, so the documents pile up in its books; each one is looked up
        // by its own id.
        const Uuid id = shop.issued({{"Design", "1", "5200"}}, "2026-03-01", c.kind);
        if (c.payment) shop.pay(id, c.payment);
        if (c.credit) {
            BusinessDocument note = newCreditNote(shop.books, id, shop.today);
            note.lines[0].unitPrice = dec(c.credit);
            saveDocument(shop.books, note);
            issue(shop.books, note.id);
        }
        const BusinessDocument& document = shop.document(id);
        const PanelModel::TitleBlock block = PanelModel::titleBlock(document, shop.inputs());
        EXPECT_EQ(block.paidLine.toStdString(), c.line);
        ASSERT_TRUE(block.paidBar);
        EXPECT_EQ(block.paidBar->first, (c.payment ? dec(c.payment) : Decimal()) + dec(c.credit ? c.credit : "0"));
        inputs.kind = c.kind;
        const DocumentRowStatus status =
            DocumentRows::status(DocumentListRow{document, std::nullopt, document.dueDate, dec("0")}, inputs, false);
        // Guards front(), which has no defined result on an empty list.
        ASSERT_FALSE(status.badges.empty());
        EXPECT_EQ(status.badges.front().text.toStdString(), c.badge);
    }
}

// A line's detail writes its quantity, price and amount off as plain numbers, reading left to
// right in every interface (the percentage off one left-to-right piece among Arabic words, so
// its sign stays after the digits); a plan's "2/3" numbers its terms in the number style's digits.
TEST(PanelModelTest, LineDetailsArePlainNumbersAndTermNumbersUseTheNumberStylesDigits) {
    PanelShop shop;
    // A copy of the stored document. The unit, the discount and the plan are set on it alone and
    // not saved, which is enough, as linesCard and planSection work on the document they are
    // given.
    BusinessDocument document = shop.document(shop.stored({{"Design", "3", "1850"}, {"Print", "2", "10"}}));
    document.lines[0].unit = "h";
    document.lines[1].discount = LineDiscount{LineDiscountKind::percent, dec("5")};
    PaymentPlan plan;
    for (const char* due : {"2026-04-01", "2026-05-01", "2026-06-01"}) {
        PaymentTerm term;
        term.id = Uuid::random();
        term.dueDate = day(due);
        // A third of the total: 5,550 plus 20 less 5 % is 5,569, and a third of that is 1,856.33
        // to the cent. The checks below read only the labels of the terms.
        term.amount = dec("1856.33");
        plan.terms.push_back(term);
    }
    document.plan = plan;
    struct Case {
        AppLanguage language;
        const char* hours;
        const char* print;
        const char* second;
        const char* off;
    };
    const Case cases[] = {
        {AppLanguage::en, "3 h × 1,850.00", "2 × 10.00 · less 5%", "2/3", "less 5%"},
        {AppLanguage::ar, "\u200E3 h × 1,850.00", "2 × 10.00", "2/3", "ناقص \u2066\u200E5%\u2069"},
        {AppLanguage::de, "3 h × 1,850.00", "2 × 10.00 · abzüglich 5\u00A0%", "2/3", "abzüglich 5\u00A0%"},
    };
    for (const Case& c : cases) {
        // Covers just the languages of the table; another one added there would fall through to
        // "en" and needs a branch here.
        const std::string language(c.language == AppLanguage::ar ? "ar" : c.language == AppLanguage::de ? "de" : "en");
        const test::ScopedLanguage inLanguage(c.language, language);
        const PanelModel::LinesCard card = PanelModel::linesCard(document, shop.books, false);
        const PanelModel::PlanSection section = PanelModel::planSection(document, shop.inputs());
        SCOPED_TRACE(language);
        ASSERT_EQ(card.lines.size(), 2U);
        // Both details are optional, so they are asserted before the checks below dereference
        // them.
        ASSERT_TRUE(card.lines[0].detail && card.lines[1].detail);
        EXPECT_TRUE(card.lines[0].detail->contains(QString::fromUtf8(c.hours))) << card.lines[0].detail->toStdString();
        EXPECT_TRUE(card.lines[1].detail->contains(QString::fromUtf8(c.print))) << card.lines[1].detail->toStdString();
        EXPECT_TRUE(card.lines[1].detail->contains(QString::fromUtf8(c.off))) << card.lines[1].detail->toStdString();
        ASSERT_EQ(section.rows.size(), 3U);
        EXPECT_EQ(section.rows[1].label.toStdString(), c.second);
    }
}

// The void alert's button says "Void", never the word of the "Cancel" beside it, also where a
// language's usual word for both is one (Arabic, French).
// The agent that made an invoice is named as its badge names it, in the draft's notice and, once
// issued, in the activity row.
TEST(PanelModelTest, TheAgentOfADocumentIsNamedAsItsBadgeNamesIt) {
    PanelShop shop;
    const Uuid invoice = shop.stored({{"Design", "1", "100"}});
    PanelInputs inputs = shop.inputs();
    // The lookup answers with a longer name than the texts below contain, so the test shows that
    // they use the badge's short form and not the name as it was looked up.
    inputs.agentName = [](const Uuid&) { return std::optional<std::string>("Claude Code"); };
    const std::optional<PanelModel::Notice> drafted = PanelModel::notice(shop.document(invoice), inputs);
    ASSERT_TRUE(drafted);
    EXPECT_EQ(drafted->text, QString::fromUtf8("Drafted by Claude. It isn’t sent or in your books until you issue it."));
    // Issuing moves the mention from the notice to the activity row. The same inputs still serve,
    // since they refer to the books and do not hold a copy.
    issue(shop.books, invoice);
    const std::optional<PanelModel::Activity> made = PanelModel::activity(shop.document(invoice), inputs);
    ASSERT_TRUE(made && made->agent);
    EXPECT_EQ(*made->agent, QString::fromUtf8("Made by Claude · you can undo it in Activity"));
}

TEST(PanelModelTest, TheVoidButtonIsNeverTheCancelButtonsWord) {
    PanelShop shop;
    const BusinessDocument& document = shop.document(shop.issued({{"Design", "1", "100"}}));
    for (const AppLanguage language : {AppLanguage::ar, AppLanguage::fr, AppLanguage::en}) {
        const test::ScopedLanguage inLanguage(language, test::ScopedLanguage::textsOnly);
        const PanelModel::Question question = PanelModel::voidQuestion(document);
        // Translated while the same language is in force as for the question, so both words belong
        // to one language when they are compared.
        const QString cancel = tr("Cancel");
        EXPECT_NE(question.button, cancel) << static_cast<int>(language);
        // An empty title would also differ from the word for Cancel, so the comparison alone would
        // not notice a missing text.
        EXPECT_FALSE(question.button.isEmpty());
    }
}

// The copy takes over the content but not the history: 2 × 50 plus 10 was paid in full with 110,
// yet the duplicate has no payments, no number and no ledger entry. Its dates start afresh from
// today, not from the original's February.
TEST(PanelModelTest, ADuplicateIsANewDraftOfToday) {
    PanelShop shop;
    const Uuid paid = shop.issued({{"Design", "2", "50"}, {"Print", "1", "10"}}, "2026-02-01");
    shop.pay(paid, "110");
    const BusinessDocument& original = shop.document(paid);
    const BusinessDocument copy = PanelModel::duplicate(original, shop.books, shop.today);
    EXPECT_NE(copy.id, original.id);
    EXPECT_EQ(copy.status, DocumentStatus::draft);
    EXPECT_TRUE(copy.number.empty()) << "an invoice is numbered when issued";
    EXPECT_EQ(copy.issueDate, shop.today);
    EXPECT_EQ(copy.dueDate, shop.today.addingDays(30));
    EXPECT_TRUE(copy.payments.empty());
    EXPECT_FALSE(copy.entryID);
    ASSERT_EQ(copy.lines.size(), 2U);
    // The lines get new ids as well, so a line of the copy cannot be mistaken for the one it was
    // made from.
    EXPECT_NE(copy.lines[0].id, original.lines[0].id);
    EXPECT_EQ(copy.lines[0].unitPrice, dec("50"));
}

} // namespace
} // namespace kelvo::panel_model_test
