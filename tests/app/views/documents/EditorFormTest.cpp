/*
 * Checks the document editor's form model with plain values: typed strings go in as editor lines
 * and form fields, and parsed lines, derived state, footer texts and stored documents come out.
 * Most tests open an EditorForm on a fresh DocumentsShop, assign its fields or call a setter, then
 * call derive() again, because an EditorDerived is a snapshot of the form and the books at that
 * call. EditorTexts takes the form together with that snapshot and words the buttons, captions and
 * notices. The table test near the end goes on through the save bodies and reads the stored
 * document back from the books by its id. The day is handed to open() as a fixed date, so due
 * dates and numbers can be written out in the expectations.
 */
#include <functional>

#include <gtest/gtest.h>

#include "app/views/documents/model/EditorForm.h"
#include "app/views/documents/model/EditorTexts.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentNumbering.h"
#include "core/documents/QuotesAndCredits.h"
#include "views/documents/DocumentsTestSupport.h"

namespace kelvo::editor_form_test {
namespace {

using namespace test;

// Under this locale the point is the decimal mark and amounts show as $300.00. One parse below
// passes de_DE instead, to show that the locale decides how a typed number reads.
const Locale us{"en_US"};

// Starts from the blank line the editor itself offers, so a field not given here, such as the tax
// code, keeps its blank value. The numbers stay raw strings, since reading them is what the tests
// check, and the account is optional so that a case can leave it out.
EditorLine typed(const char* description, const char* quantity, const char* price, std::optional<Uuid> account,
                 const char* discount = "") {
    EditorLine line = EditorLine::blank(account);
    line.description = description;
    line.quantity = quantity;
    line.price = price;
    line.discount = discount;
    return line;
}

// EditorLine::parse gives either a list or nullopt: a filled line that does not read is not
// dropped quietly but refuses the parse. Blank lines are skipped, and when nothing is left the
// result is nullopt, not an empty list.
TEST(EditorLinesTest, TypedLinesReadOnlyWhenEveryFilledLineReads) {
    const Uuid sales = Uuid::random();
    struct Case {
        const char* name;
        std::vector<EditorLine> lines;
        // The number of lines expected back; nullopt means that parse must refuse.
        std::optional<std::size_t> read;
    };
    // The cases for the account, quantity, price and discount each spoil that one field and keep
    // the others readable, so a refusal can be pinned on it. The blank lines carry an account,
    // which shows that a preset account alone does not make a line count as filled.
    const std::vector<Case> cases = {
        {"two lines", {typed("Design", "2", "150", sales), typed("Print", "1", "40.50", sales)}, 2},
        {"a blank line is skipped", {typed("Design", "2", "150", sales), EditorLine::blank(sales)}, 1},
        {"only blank lines", {EditorLine::blank(sales)}, std::nullopt},
        {"a line without account", {typed("Design", "2", "150", std::nullopt)}, std::nullopt},
        {"a quantity that does not read", {typed("Design", "two", "150", sales)}, std::nullopt},
        {"a price that does not read", {typed("Design", "1", "1,5,0x", sales)}, std::nullopt},
        {"a discount that does not read", {typed("Design", "1", "150", sales, "ten")}, std::nullopt},
        {"a description of blanks counts", {typed(" ", "1", "", sales)}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::vector<DocumentLine>> read = EditorLine::parse(c.lines, us);
        // Comparing the two has_value() results first makes the dereference of c.read below sound:
        // once they agree, a parsed list implies an expected count. A failed ASSERT leaves the
        // whole test, so later cases do not run.
        ASSERT_EQ(read.has_value(), c.read.has_value());
        if (read) {
            EXPECT_EQ(read->size(), *c.read);
        }
    }
}

// The percent sign picks the kind of discount: "10%" is a percentage with the value 10, not 0.1,
// while "5.50" without a sign is an amount of money off the line.
TEST(EditorLinesTest, DiscountsAndLocalNumbersRead) {
    const Uuid sales = Uuid::random();
    // In German notation the point groups and the comma marks decimals, so "1.234,50" must read as
    // 1234.5.
    const std::optional<std::vector<DocumentLine>> percent =
        EditorLine::parse({typed("Design", "3", "1.234,50", sales, "10%")}, Locale("de_DE"));
    ASSERT_TRUE(percent);
    EXPECT_EQ((*percent)[0].unitPrice, dec("1234.5"));
    ASSERT_TRUE((*percent)[0].discount);
    EXPECT_EQ((*percent)[0].discount->kind, LineDiscountKind::percent);
    EXPECT_EQ((*percent)[0].discount->value, dec("10"));

    const std::optional<std::vector<DocumentLine>> amount =
        EditorLine::parse({typed("Design", "1", "100", sales, "5.50")}, us);
    ASSERT_TRUE(amount);
    ASSERT_TRUE((*amount)[0].discount);
    EXPECT_EQ((*amount)[0].discount->kind, LineDiscountKind::amount);
    EXPECT_EQ((*amount)[0].discount->value, dec("5.5"));
}

TEST(EditorLinesTest, StoredNumbersAreWrittenForEditing) {
    // A whole number is written without decimals, a fraction is filled up to two places, and a
    // longer one keeps its digits, so 0.125 is not rounded to 0.13. No grouping is added: 1234.5
    // becomes 1234.50, not 1,234.50.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"3", "3"}, {"2.5", "2.50"}, {"0.125", "0.125"}, {"1234.5", "1234.50"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(editableNumber(dec(value), us), text) << value;
}

// An invoice gets its number on issue, so the form opens with an empty number and shows only a
// preview of the next one. Thirty days from 10 March are 21 to the end of the month and 9 more,
// hence 9 April.
TEST(EditorFormTest, ANewInvoiceIsNumberedOnIssueAndDueInThirtyDays) {
    DocumentsShop shop;
    const LocalDate today = day("2026-03-10");
    EditorForm form = EditorForm::open(DocumentKind::invoice, std::nullopt, shop.customer.id, shop.books, today, us);
    EXPECT_EQ(form.mode, EditorMode::draft);
    EXPECT_EQ(form.issueDate, today);
    EXPECT_EQ(form.dueDate, day("2026-04-09"));
    EXPECT_EQ(form.contactID, shop.customer.id);
    EXPECT_TRUE(form.number.empty());

    // The form opens with one blank line, so no document can be built yet. The next number is
    // worked out all the same, since it depends on the books, the kind and the date, not on the
    // lines.
    const EditorDerived empty = form.derive(shop.books);
    EXPECT_TRUE(empty.isNew);
    EXPECT_TRUE(empty.numbersOnIssue);
    EXPECT_FALSE(empty.built) << "a blank line saves nothing";
    EXPECT_EQ(empty.nextOnIssue, nextDocumentNumber(shop.books, DocumentKind::invoice, std::nullopt, today));

    // Replacing the lines does not touch the earlier snapshot, so the form is derived a second
    // time: 2 × 150 gives a built document and a total of 300.
    form.lines = {typed("Design", "2", "150", shop.account("Sales").id)};
    const EditorDerived filled = form.derive(shop.books);
    ASSERT_TRUE(filled.built);
    EXPECT_EQ(filled.builtTotal, dec("300"));
    const EditorTexts::Footer footer = EditorTexts::footer(form, filled, shop.books);
    // The button order is part of the check, so the count is asserted before the two are read by
    // index. The issuing button quotes the number from the same snapshot, so preview and title
    // cannot differ.
    ASSERT_EQ(footer.buttons.size(), 2U);
    EXPECT_EQ(footer.buttons[0].title, "Save draft");
    EXPECT_EQ(footer.buttons[1].title, QString::fromStdString("Save & issue as " + filled.nextOnIssue));
    EXPECT_TRUE(footer.buttons[1].enabled);
    EXPECT_EQ(footer.summary, QStringLiteral("1 line · Total $300.00"));
}

// A number already used by another document of the books blocks every footer button, the draft one
// included, and the number field gets a message saying why. The clash is found by derive(), which
// compares the form with the books.
TEST(EditorFormTest, ATakenNumberBlocksSaving) {
    DocumentsShop shop;
    const Uuid first = shop.issued({{"Design", "1", "100"}});
    EditorForm form = EditorForm::open(DocumentKind::invoice, std::nullopt, shop.customer.id, shop.books,
                                       day("2026-03-10"), us);
    form.lines = {typed("Design", "1", "100", shop.account("Sales").id)};
    // Takes the number that issuing gave the first invoice, so the clash holds whatever the
    // numbering scheme produces.
    form.number = shop.document(first).number;
    const EditorDerived derived = form.derive(shop.books);
    EXPECT_TRUE(derived.numberTaken);
    for (const EditorTexts::FooterButton& button : EditorTexts::footer(form, derived, shop.books).buttons)
        EXPECT_FALSE(button.enabled) << button.title.toStdString();
    EXPECT_TRUE(EditorTexts::numberField(form, derived).takenMessage);
}

TEST(EditorFormTest, AnIssueDateMoveKeepsTheDueDistance) {
    DocumentsShop shop;
    EditorForm form = EditorForm::open(DocumentKind::invoice, std::nullopt, shop.customer.id, shop.books,
                                       day("2026-03-10"), us);
    // 10 to 25 March is a distance of 15 days. Moving the issue date to 1 April through the setter
    // carries it along, giving 16 April; assigning issueDate directly would leave the due date
    // where it was.
    form.dueDate = day("2026-03-25");
    form.setIssueDate(shop.books, day("2026-04-01"));
    EXPECT_EQ(form.dueDate, day("2026-04-16"));
    EXPECT_EQ(EditorTexts::dueCaption(form), "in 15 days");
    // A due date before the issue date is accepted by the field, and the caption words it as such:
    // 30 March is two days before 1 April.
    form.dueDate = day("2026-03-30");
    EXPECT_EQ(EditorTexts::dueCaption(form), "2 days before");
}

// What may still be edited follows from the document's state in the books: a draft is edited
// freely, an issued invoice without payments can be corrected, and one with a payment, even a part
// of 40 out of 100, opens for its details only.
TEST(EditorFormTest, TheOpeningModeFollowsWhatTheBooksAllow) {
    DocumentsShop shop;
    const Uuid draft = shop.stored({{"Design", "1", "100"}});
    const Uuid open = shop.issued({{"Design", "1", "100"}});
    const Uuid paid = shop.issued({{"Design", "1", "100"}});
    shop.pay(paid, "40");
    const LocalDate today = day("2026-03-10");
    // Opens the editor on the document as it stands in the books at the call. The contact is left
    // out here, because it matters for a new document and this one brings its own.
    const auto mode = [&](const Uuid& id) {
        return EditorForm::open(DocumentKind::invoice, shop.document(id), std::nullopt, shop.books, today, us).mode;
    };
    EXPECT_EQ(mode(draft), EditorMode::draft);
    EXPECT_EQ(mode(open), EditorMode::correct);
    EXPECT_EQ(mode(paid), EditorMode::details);

    // With a payment recorded, the notice explains the lock and offers a credit note as the way to
    // change the amount. The footer shrinks to a single button, since there is no draft left to
    // save or issue.
    const EditorForm locked =
        EditorForm::open(DocumentKind::invoice, shop.document(paid), std::nullopt, shop.books, today, us);
    const std::optional<EditorTexts::Notice> notice = EditorTexts::notice(locked, shop.books);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->title, "Amounts are locked");
    EXPECT_EQ(notice->creditTitle, QStringLiteral("Credit note…"));
    const EditorTexts::Footer footer = EditorTexts::footer(locked, locked.derive(shop.books), shop.books);
    ASSERT_EQ(footer.buttons.size(), 1U);
    EXPECT_EQ(footer.buttons[0].title, "Save changes");
}

TEST(EditorFormTest, AChangeByAnotherWriterIsNoticed) {
    DocumentsShop shop;
    const Uuid draft = shop.stored({{"Design", "1", "100"}});
    // The form is const and keeps what it was opened with, so the second check can differ from the
    // first only because the books have moved on.
    const EditorForm form = EditorForm::open(DocumentKind::invoice, shop.document(draft), std::nullopt, shop.books,
                                             day("2026-03-10"), us);
    EXPECT_FALSE(form.changedSinceOpened(shop.books));
    // This is a copy, so the books see the new memo only once saveDocument runs. A change of the
    // memo alone, with the amounts untouched, is enough to be noticed.
    BusinessDocument changed = shop.document(draft);
    changed.memo = "Changed by an agent";
    saveDocument(shop.books, changed);
    EXPECT_TRUE(form.changedSinceOpened(shop.books));
}

// 100 does not divide by three in cents: two terms of 33.33 make 66.66, and the last takes the
// remaining 33.34, so the plan adds up to the total exactly.
TEST(EditorFormTest, SpreadingEvenlyPutsTheRemainderOnTheLastTerm) {
    DocumentsShop shop;
    EditorForm form = EditorForm::open(DocumentKind::invoice, std::nullopt, shop.customer.id, shop.books,
                                       day("2026-03-10"), us);
    // The lines and the term count come before setPlanOn, because turning the plan on splits the
    // total of that moment into that many terms, one month apart.
    form.lines = {typed("Retainer", "1", "100", shop.account("Sales").id)};
    form.termCount = 3;
    form.setPlanOn(shop.books, true);
    ASSERT_EQ(form.terms.size(), 3U);
    EXPECT_EQ(form.terms[0].amount, "33.33");
    EXPECT_EQ(form.terms[1].amount, "33.33");
    EXPECT_EQ(form.terms[2].amount, "33.34");
    EXPECT_EQ(form.terms[1].dueDate, form.terms[0].dueDate.addingMonths(1));
    EXPECT_TRUE(form.derive(shop.books).planAddsUp);

    // A term added is one interval after the last, empty, and the plan no longer adds up.
    form.addTerm();
    ASSERT_EQ(form.terms.size(), 4U);
    EXPECT_EQ(form.terms[3].dueDate, form.terms[2].dueDate.addingMonths(1));
    // The four terms now sum to 110 against a total of 100, which the check reports as 10.00 over,
    // in the warning colour.
    form.terms[3].amount = "10";
    const EditorDerived over = form.derive(shop.books);
    EXPECT_FALSE(over.planAddsUp);
    const std::optional<EditorTexts::PlanCheck> check = EditorTexts::planCheck(form, over);
    ASSERT_TRUE(check);
    EXPECT_EQ(check->role, ColorRole::warning);
    EXPECT_EQ(check->text, "$10.00 over the total $100.00");
    // A plan that does not add up bars issuing. The button is picked by its action, so the check
    // does not hang on its title or its place in the footer.
    for (const EditorTexts::FooterButton& button : EditorTexts::footer(form, over, shop.books).buttons)
        if (button.action == EditorTexts::SaveAction::saveAndIssue) {
            EXPECT_FALSE(button.enabled);
        }
}

TEST(EditorFormTest, TotalsComeFromTheEngine) {
    DocumentsShop shop;
    EditorForm form = EditorForm::open(DocumentKind::invoice, std::nullopt, shop.customer.id, shop.books,
                                       day("2026-03-10"), us);
    // Three times 33.335 is 100.005, a figure with more places than a cent. Ten percent of it is
    // 10.0005, shown as $10.00 in the note under the subtotal.
    EditorLine taxed = typed("Design", "3", "33.335", shop.account("Sales").id, "10%");
    taxed.taxCodeID = shop.vat.id;
    form.lines = {taxed};
    const EditorDerived derived = form.derive(shop.books);
    ASSERT_TRUE(derived.linesDocument);
    const std::vector<EditorTexts::TotalRow> rows = EditorTexts::totals(form, derived, shop.books);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().label, "Subtotal");
    ASSERT_TRUE(rows.front().sub);
    EXPECT_EQ(*rows.front().sub, "After $10.00 of discounts");
    EXPECT_EQ(rows[1].label, "Tax");
    // A line holds only the id of its tax code, so the document needs the codes themselves to work
    // out its total.
    const std::vector<TaxCode> codes = {shop.vat};
    // The expected total is asked from the document rather than written out, so the test holds the
    // form to the engine's own rounding.
    const Decimal total = derived.linesDocument->total(codes);
    EXPECT_EQ(derived.builtTotal, total);
    // Without this flag the loop would pass even if no row were marked strong. The row is searched
    // for the amount, not compared with it, so other text may stand around the figure.
    bool sawTotal = false;
    for (const EditorTexts::TotalRow& row : rows)
        if (row.strong) {
            sawTotal = true;
            EXPECT_TRUE(row.value.contains(QString::fromStdString(groupedAmount(total, CurrencyCode::usd(), us))))
                << row.value.toStdString();
        }
    EXPECT_TRUE(sawTotal);
}

// The whole way from typed line to posted document: built() gives the document, the save body
// stores it and, with the flag true, issues it. Issuing is what gives it a number and a ledger
// entry id.
TEST(EditorFormTest, SavingAndIssuingPostsTheDraft) {
    DocumentsShop shop;
    EditorForm form = EditorForm::open(DocumentKind::invoice, std::nullopt, shop.customer.id, shop.books,
                                       day("2026-03-10"), us);
    form.lines = {typed("Design", "2", "150", shop.account("Sales").id)};
    const std::optional<BusinessDocument> built = form.built(shop.books);
    ASSERT_TRUE(built);
    saveDraftBody(shop.books, *built, true, day("2026-03-10"));
    // Read from the books by id, because the built document is a separate value that saving does
    // not update.
    const BusinessDocument& stored = shop.document(built->id);
    EXPECT_EQ(stored.status, DocumentStatus::issued);
    EXPECT_FALSE(stored.number.empty());
    EXPECT_TRUE(stored.entryID);
}

// Each kind of document the editor writes, from its form to the document it saves: the kind's
// own fields, the rate, the due date, the plan, and the total the engine gives for the typed
// lines (with a discount and a tax), saved through the body the sheet runs.
TEST(EditorFormTest, EveryKindBuildsTheDocumentItsFormShows) {
    const LocalDate today = day("2026-03-10");
    // The defaults describe the plainest outcome: no quote, no credit note, rate 1, no plan,
    // stored as a draft. The values are given by position, so a case lists them only up to the
    // last one that differs, and a field added in the middle would shift the cases below.
    struct Built {
        DocumentKind kind;
        bool quote = false;
        bool credit = false;
        std::string rate = "1";
        bool dueOnIssue = false;
        std::size_t terms = 0;
        // In draft mode this also decides whether the save body is told to issue; for a correction
        // it is only the expected outcome.
        DocumentStatus savedAs = DocumentStatus::draft;
    };
    struct Case {
        const char* name;
        // Takes the shop as an argument, so each case prepares its own books and its steps cannot
        // disturb another case.
        std::function<EditorForm(DocumentsShop&)> open;
        Built expected;
    };
    // The same line for each kind, 3 × 100 less 10 % with tax, so that one total fits all cases.
    // Account and tax code come from the shop passed in, since the line refers to both by id.
    const auto lineOf = [](DocumentsShop& shop, const char* account) {
        EditorLine line = typed("Work", "3", "100", shop.account(account).id, "10%");
        line.taxCodeID = shop.vat.id;
        return std::vector<EditorLine>{line};
    };
    const std::vector<Case> cases = {
        {"an invoice, issued on save",
         [&](DocumentsShop& shop) {
             EditorForm form = EditorForm::open(DocumentKind::invoice, std::nullopt, shop.customer.id, shop.books,
                                                today, us);
             form.lines = lineOf(shop, "Sales");
             return form;
         },
         {DocumentKind::invoice, false, false, "1", false, 0, DocumentStatus::issued}},
        {"a bill, numbered when it opens",
         [&](DocumentsShop& shop) {
             EditorForm form =
                 EditorForm::open(DocumentKind::bill, std::nullopt, shop.customer.id, shop.books, today, us);
             // A bill has its number as soon as the form opens, unlike an invoice. Checks inside
             // these functions must be EXPECT: ASSERT returns without a value, which does not
             // compile in a function that returns a form.
             EXPECT_FALSE(form.number.empty());
             form.lines = lineOf(shop, "Software");
             return form;
         },
         {DocumentKind::bill}},
        {"a quote keeps its state",
         [&](DocumentsShop& shop) {
             // A quote is a document of the invoice kind with a quote status, which is why the
             // case expects that kind and the quote flag together. Its line of 1 × 1 is replaced
             // below and leaves no trace in the total.
             BusinessDocument quote = shop.draft({{"Work", "1", "1"}}, "2026-03-10");
             quote.quoteStatus = QuoteStatus::open;
             quote.number = nextQuoteNumber(shop.books, today).value_or("Q-1");
             EditorForm form = EditorForm::open(DocumentKind::invoice, quote, std::nullopt, shop.books, today, us);
             EXPECT_FALSE(form.numbersOnIssue()) << "a quote is numbered as it is written";
             form.lines = lineOf(shop, "Sales");
             return form;
         },
         {DocumentKind::invoice, true}},
        {"a credit note is due on its date and credits its invoice",
         [&](DocumentsShop& shop) {
             // The credit note is made from an issued invoice and opened like any existing
             // document. It cannot be paid in terms, and its due date must equal its issue date,
             // which the loop checks through dueOnIssue.
             const Uuid invoice = shop.issued({{"Work", "3", "100"}});
             const BusinessDocument credit = newCreditNote(shop.books, invoice, today);
             EditorForm form = EditorForm::open(DocumentKind::invoice, credit, std::nullopt, shop.books, today, us);
             EXPECT_TRUE(form.credited);
             EXPECT_FALSE(form.canPlan());
             form.lines = lineOf(shop, "Sales");
             return form;
         },
         {DocumentKind::invoice, false, true, "1", true}},
        {"a correction of an issued invoice is re-issued",
         [&](DocumentsShop& shop) {
             // The issued invoice of 50 opens in correct mode, so the loop saves it through
             // saveIssuedBody. It must stay issued, now with the new lines and their total.
             const Uuid invoice = shop.issued({{"Work", "1", "50"}});
             EditorForm form =
                 EditorForm::open(DocumentKind::invoice, shop.document(invoice), std::nullopt, shop.books, today, us);
             EXPECT_EQ(form.mode, EditorMode::correct);
             form.lines = lineOf(shop, "Sales");
             return form;
         },
         {DocumentKind::invoice, false, false, "1", false, 0, DocumentStatus::issued}},
        {"an invoice in another currency needs a rate",
         [&](DocumentsShop& shop) {
             EditorForm form = EditorForm::open(DocumentKind::invoice, std::nullopt, shop.customer.id, shop.books,
                                                today, us);
             form.lines = lineOf(shop, "Sales");
             // Changing the currency leaves the rate empty when the books know none, and built()
             // then refuses. Once 0.9 is typed the document builds, with its total still 324, as
             // the total is in the document's own currency.
             form.setCurrency(shop.books, CurrencyCode::eur());
             EXPECT_TRUE(form.rate.empty()) << "the books have no rate for the day";
             EXPECT_FALSE(form.built(shop.books)) << "no rate, nothing to save";
             form.rate = "0.9";
             return form;
         },
         {DocumentKind::invoice, false, false, "0.9", false, 0, DocumentStatus::issued}},
        {"an invoice paid in three terms",
         [&](DocumentsShop& shop) {
             EditorForm form = EditorForm::open(DocumentKind::invoice, std::nullopt, shop.customer.id, shop.books,
                                                today, us);
             // The lines must be in place before the plan is turned on, as the terms are cut from
             // their total: 324 in three terms is 108 each.
             form.lines = lineOf(shop, "Sales");
             form.termCount = 3;
             form.setPlanOn(shop.books, true);
             return form;
         },
         {DocumentKind::invoice, false, false, "1", false, 3, DocumentStatus::issued}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh shop for each case keeps numbers and documents of one case out of the next.
        DocumentsShop shop;
        const EditorForm form = c.open(shop);
        const EditorDerived derived = form.derive(shop.books);
        ASSERT_TRUE(derived.built);
        const BusinessDocument& built = *derived.built;
        EXPECT_EQ(built.kind, c.expected.kind);
        EXPECT_EQ(built.isQuote(), c.expected.quote);
        EXPECT_EQ(built.isCreditNote(), c.expected.credit);
        EXPECT_EQ(built.rate, dec(c.expected.rate.c_str()));
        if (c.expected.dueOnIssue) {
            EXPECT_EQ(built.dueDate, built.issueDate);
        }
        // The plan is looked into only when there is one; no plan counts as zero terms. The check
        // after it shows that planAddsUp is also true without a plan, so it can be read for every
        // document.
        EXPECT_EQ(built.hasPlan() ? built.plan->terms.size() : 0U, c.expected.terms);
        EXPECT_TRUE(derived.planAddsUp);
        // 3 × 100 less 10 %, with 20 % tax: the engine's total, which the form shows.
        const std::vector<TaxCode> codes = {shop.vat};
        // The tax is taken on what is left after the discount: 300 − 30 = 270, plus 54 of tax,
        // makes 324. Taxing before the discount would give 330.
        EXPECT_EQ(built.total(codes), dec("324"));
        EXPECT_EQ(derived.builtTotal, dec("324"));

        // The two save bodies are not interchangeable: a draft may be stored with or without
        // issuing, while an issued document is saved under the mode its form opened in.
        if (form.mode == EditorMode::draft) {
            saveDraftBody(shop.books, built, c.expected.savedAs == DocumentStatus::issued, today);
        } else {
            saveIssuedBody(shop.books, built, form.mode, today);
        }
        // The stored document must have the same id as the built one, and its total is worked out
        // again, so a line lost or changed on saving would show.
        const BusinessDocument& stored = shop.document(built.id);
        EXPECT_EQ(stored.status, c.expected.savedAs);
        EXPECT_EQ(stored.lines.size(), 1U);
        EXPECT_EQ(stored.total(codes), dec("324"));
        if (stored.status == DocumentStatus::issued) {
            EXPECT_FALSE(stored.number.empty());
        }
    }
}

// With yearly numbering, a number the form proposed follows the issue date into the next year;
// a number the user typed stays as typed.
TEST(EditorFormTest, AProposedNumberFollowsTheYearATypedOneStays) {
    DocumentsShop shop;
    // Set before the form opens, because a bill's number is proposed at that moment and must
    // already contain the year.
    shop.books.numbering.yearly = true;
    const LocalDate today = day("2026-12-30");
    EditorForm bill = EditorForm::open(DocumentKind::bill, std::nullopt, shop.customer.id, shop.books, today, us);
    const std::string thisYear = bill.number;
    ASSERT_NE(thisYear.find("2026"), std::string::npos) << thisYear;
    bill.setIssueDate(shop.books, day("2027-01-02"));
    EXPECT_EQ(bill.number, nextDocumentNumber(shop.books, DocumentKind::bill, std::nullopt, day("2027-01-02")));
    EXPECT_NE(bill.number.find("2027"), std::string::npos) << bill.number;
    // Nothing was saved in between, so proposing a number uses none up, and returning to 2026
    // gives the very same one.
    bill.setIssueDate(shop.books, day("2026-12-31"));
    EXPECT_EQ(bill.number, thisYear) << "and back again";

    EditorForm typedNumber =
        EditorForm::open(DocumentKind::bill, std::nullopt, shop.customer.id, shop.books, today, us);
    // The number is simply assigned, and no call tells the form that it was typed. The new date
    // must therefore leave alone a number that is not the form's own proposal.
    typedNumber.number = "SUPPLIER-77";
    typedNumber.setIssueDate(shop.books, day("2027-01-02"));
    EXPECT_EQ(typedNumber.number, "SUPPLIER-77");
}

} // namespace
} // namespace kelvo::editor_form_test
