/*
 * Builds sample documents over starter books and checks their amounts, dates, numbers, language
 * and units, along with the key that tells when a preview's pages must be split again. Tests that
 * need a document go through two helpers: one opens books in a chosen currency, the other asks for
 * a sample of a given kind and state on a fixed day, so expected totals and dates can be written
 * out. Opening books also sets the interface language, so a test that needs another one switches
 * after that call. The preview key test builds its own workspace and compares keys before and
 * after single edits.
 */
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/l10n/L10n.h"
#include "app/views/paper/model/DesignSample.h"
#include "app/views/paper/model/InvoiceDesign.h"
#include "core/books/StarterBooks.h"
#include "core/records/Account.h"
#include "core/records/BusinessDocument.h"
#include "core/records/InvoiceStyle.h"
#include "support/ScopedLanguage.h"

namespace kelvo {
namespace {

// Expected dates are offsets from this day, not from the clock: the overdue sample is issued 45
// days earlier, on 16 May, and falls due on 15 June.
const LocalDate today(2026, 6, 30);

// Meant for literals that parse as a decimal, because the parse result is dereferenced directly.
Decimal number(const char* text) { return *Decimal::parse(text); }

// Returns the books by value, so a test can edit its own without touching another's.
Workspace books(CurrencyCode currency = CurrencyCode::usd()) {
    L10n::use(AppLanguage::en);
    return emptyBooks("Harbour Cafe", currency);
}

// An empty `language` leaves the sample's own language unset; a code such as "fr" is stored on the
// document.
BusinessDocument sample(const Workspace& shop, SampleKind kind, SampleState state, const std::string& language = "") {
    return DesignSample::document(shop, today, kind, state, language, std::nullopt);
}

// The rupiah amounts are the dollar ones times 10,000: 900 becomes 9,000,000 and the subtotal
// 2,430 becomes 24,300,000. A change to one currency's sample prices therefore needs the matching
// change in the other row.
TEST(DesignSample, AmountsStayRealisticWithoutDecimals) {
    const struct {
        CurrencyCode currency;
        std::vector<const char*> prices;
        const char* total;
    } cases[] = {{CurrencyCode::usd(), {"900", "45", "250"}, "2430"},
                 {CurrencyCode::idr(), {"9000000", "450000", "2500000"}, "24300000"}};
    for (const auto& row : cases) {
        const BusinessDocument doc = sample(books(row.currency), SampleKind::invoice, SampleState::unpaid);
        // Stops the test on a wrong count, since the loop below indexes three lines.
        ASSERT_EQ(doc.lines.size(), 3u);
        for (std::size_t at = 0; at < 3; ++at) EXPECT_EQ(doc.lines[at].unitPrice, number(row.prices[at]));
        EXPECT_EQ(doc.subtotal(), number(row.total)) << row.currency.rawValue();
        EXPECT_EQ(doc.currency, row.currency);
    }
}

TEST(DesignSample, LinesPointAtTheFirstIncomeAccountOrAtNone) {
    Workspace shop = books();
    const BusinessDocument doc = sample(shop, SampleKind::invoice, SampleState::unpaid);
    const Account* income = nullptr;
    // Keeps the first match only: once `income` is set, later income accounts are passed over.
    for (const Account& account : shop.accounts)
        if (account.type == AccountType::income && !income) income = &account;
    ASSERT_NE(income, nullptr);
    EXPECT_EQ(doc.lines[0].accountID, income->id);

    // The accounts are cleared on a copy because `income` points into `shop.accounts` and is read
    // again below. Books without accounts must still give a full sample with the same subtotal.
    Workspace bare = shop;
    bare.accounts.clear();
    const BusinessDocument without = sample(bare, SampleKind::invoice, SampleState::unpaid);
    EXPECT_EQ(without.subtotal(), number("2430"));
    for (const DocumentLine& line : without.lines) EXPECT_NE(line.accountID, income->id);
}

// Rupiah figures make the shares easy to follow: the part payment of 9,720,000 is 40 % of
// 24,300,000, and one of the plan's three terms is a third of it, 8,100,000.
TEST(DesignSample, StatesShapeTheInvoiceAndThePlan) {
    const Workspace shop = books(CurrencyCode::idr());
    const BusinessDocument part = sample(shop, SampleKind::invoice, SampleState::partPaid);
    ASSERT_EQ(part.payments.size(), 1u);
    EXPECT_EQ(part.payments[0].amount, number("9720000"));
    EXPECT_EQ(part.payments[0].date, today.addingDays(-2));
    const BusinessDocument plan = sample(shop, SampleKind::plan, SampleState::partPaid);
    ASSERT_TRUE(plan.hasPlan());
    EXPECT_EQ(plan.plan->terms.size(), 3u);
    // A plan carries its dates in its terms, and the document's own due date simply equals its
    // issue date.
    EXPECT_EQ(plan.dueDate, plan.issueDate);
    ASSERT_EQ(plan.payments.size(), 1u);
    EXPECT_EQ(plan.payments[0].amount, number("8100000"));
    const BusinessDocument paid = sample(shop, SampleKind::plan, SampleState::paid);
    // The first payment alone covers the whole total, not one term.
    EXPECT_EQ(paid.payments[0].amount, number("24300000"));
    // The terms due are billed, so a paid term is no money to refund.
    const std::vector<TaxCode> none;
    // Part paid means one term billed and that term paid: 8,100,000 less 8,100,000 leaves nothing
    // due, although two terms are still to come.
    EXPECT_EQ(plan.billedTotal(none), number("8100000"));
    EXPECT_EQ(plan.balanceDue(none), Decimal(0));
    EXPECT_EQ(paid.balanceDue(none), Decimal(0));
    // An unpaid plan has its first term billed already, so the balance is that term and not the
    // full 24,300,000.
    EXPECT_EQ(sample(shop, SampleKind::plan, SampleState::unpaid).balanceDue(none), number("8100000"));

    // A draft has no number yet, while a voided invoice keeps the one it was given.
    const BusinessDocument draft = sample(shop, SampleKind::invoice, SampleState::draft);
    EXPECT_EQ(draft.status, DocumentStatus::draft);
    EXPECT_TRUE(draft.number.empty());
    EXPECT_TRUE(draft.payments.empty());
    const BusinessDocument voided = sample(shop, SampleKind::invoice, SampleState::voided);
    EXPECT_EQ(voided.status, DocumentStatus::voided);
    EXPECT_FALSE(voided.number.empty());

    const BusinessDocument overdue = sample(shop, SampleKind::invoice, SampleState::overdue);
    EXPECT_EQ(overdue.issueDate, today.addingDays(-45));
    EXPECT_EQ(overdue.dueDate, today.addingDays(-15));
    EXPECT_EQ(sample(shop, SampleKind::invoice, SampleState::unpaid).issueDate, today.addingDays(-10));
}

// Each kind is asked for with a state that would show if it were applied: a paid quote would carry
// a payment, and a draft credit note would have neither its number nor its issued status.
TEST(DesignSample, QuotesAndCreditNotesIgnoreTheState) {
    const Workspace shop = books();
    const BusinessDocument quote = sample(shop, SampleKind::quote, SampleState::paid);
    EXPECT_EQ(quote.quoteStatus, QuoteStatus::open);
    EXPECT_EQ(quote.status, DocumentStatus::draft);
    EXPECT_TRUE(quote.payments.empty());
    EXPECT_EQ(quote.number.substr(0, 2), "Q-");
    const BusinessDocument credit = sample(shop, SampleKind::creditNote, SampleState::draft);
    EXPECT_EQ(credit.number, "CN-0001");
    EXPECT_TRUE(credit.isCreditNote());
    EXPECT_EQ(credit.status, DocumentStatus::issued);
}

TEST(DesignSample, TheLanguageStateBecomesTheSamplesLanguage) {
    const Workspace shop = books();
    EXPECT_FALSE(sample(shop, SampleKind::invoice, SampleState::unpaid).language);
    EXPECT_EQ(sample(shop, SampleKind::invoice, SampleState::unpaid, "fr").language, "fr");
    // Fresh ids on every call.
    EXPECT_NE(sample(shop, SampleKind::invoice, SampleState::unpaid).id,
              sample(shop, SampleKind::invoice, SampleState::unpaid).id);
}

TEST(DesignSample, ItsLinesPrintInTheSamplesLanguageNotTheInterfaces) {
    const Workspace shop = books();
    {
        // Opened after `books()`, which sets English itself and would otherwise undo the French.
        const test::ScopedLanguage inFrench(AppLanguage::fr, test::ScopedLanguage::textsOnly);
        EXPECT_EQ(sample(shop, SampleKind::invoice, SampleState::unpaid, "en").lines.front().description,
                  "Brand identity");
        EXPECT_EQ(sample(shop, SampleKind::invoice, SampleState::unpaid).lines.front().description,
                  "Identité de marque");
    }
    EXPECT_EQ(sample(shop, SampleKind::invoice, SampleState::unpaid, "fr").lines.front().description,
              "Identité de marque");
}

// A line's unit is a word for its quantity: 24 hours and 2 sessions in the forms the print
// language gives those counts (Arabic says two with the dual), whatever the interface.
TEST(DesignSample, ItsUnitsTakeThePluralFormOfTheirQuantity) {
    const Workspace shop = books();
    struct Case {
        const char* language;
        const char* hours;
        const char* sessions;
    };
    // Arabic has separate forms for 2, for 3 to 10 and for 11 to 99, so 24 hours and 2 sessions
    // here and the 7 sessions further down each reach a different one.
    const std::vector<Case> cases{
        {"en", "hrs", "sessions"},
        {"ar", "ساعة", "جلستان"},
        {"de", "Std.", "Sitzungen"},
    };
    {
        const test::ScopedLanguage inFrench(AppLanguage::fr, test::ScopedLanguage::textsOnly);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.language);
            const BusinessDocument doc = sample(shop, SampleKind::invoice, SampleState::unpaid, c.language);
            ASSERT_EQ(doc.lines.size(), 3U);
            // The first line is priced as a whole and prints no unit in any of the three
            // languages.
            EXPECT_FALSE(doc.lines[0].unit);
            EXPECT_EQ(doc.lines[1].unit, c.hours);
            EXPECT_EQ(doc.lines[2].unit, c.sessions);
        }
    }
    // These calls name their language, so the interface's has no part in the result. A count of 1
    // picks the singular word in English.
    EXPECT_EQ(L10n::countString("sessions", "session", 1, AppLanguage::en), "session");
    EXPECT_EQ(L10n::countString("sessions", "session", 7, AppLanguage::ar), "جلسات");
}

TEST(DesignSample, ThePrintedCustomerFollowsTheSamplesLanguageNotTheInterfaces) {
    {
        // Arabic is neither of the print languages asked for, so a word taken from the interface
        // by mistake would show.
        const test::ScopedLanguage inArabic(AppLanguage::ar, test::ScopedLanguage::textsOnly);
        EXPECT_EQ(DesignSample::printedWord("Sample customer", "id"), "Pelanggan contoh");
        EXPECT_EQ(DesignSample::printedWord("Sample customer", "fr"), "Client exemple");
    }
    // Without a print language, or with a code that names none, the interface's.
    const test::ScopedLanguage inFrench(AppLanguage::fr, test::ScopedLanguage::textsOnly);
    EXPECT_EQ(DesignSample::printedWord("Sample customer", ""), "Client exemple");
    EXPECT_EQ(DesignSample::printedWord("Sample customer", "xx"), "Client exemple");
}

TEST(DesignSample, OfferedStatesAndTheResetOfAKindChange) {
    EXPECT_EQ(DesignSample::offeredStates(SampleKind::invoice).size(), 5u);
    EXPECT_EQ(DesignSample::offeredStates(SampleKind::plan).size(), 3u);
    EXPECT_TRUE(DesignSample::offeredStates(SampleKind::request).empty());
    // A state the new kind does not offer falls back to unpaid, as voided and draft do for a plan;
    // one it does offer, such as part paid, survives the change of kind.
    EXPECT_EQ(DesignSample::shownState(SampleKind::plan, SampleState::voided), SampleState::unpaid);
    EXPECT_EQ(DesignSample::shownState(SampleKind::plan, SampleState::draft), SampleState::unpaid);
    EXPECT_EQ(DesignSample::shownState(SampleKind::plan, SampleState::partPaid), SampleState::partPaid);
    EXPECT_EQ(DesignSample::shownState(SampleKind::quote, SampleState::paid), SampleState::unpaid);
    EXPECT_EQ(DesignSample::requestTerm(SampleKind::request), 2);
    EXPECT_FALSE(DesignSample::requestTerm(SampleKind::plan));
}

TEST(DesignSample, ThePreviewKeyChangesWithWhatChangesThePages) {
    // This variable hides the `books()` helper for the rest of the test.
    Workspace books;
    books.name = "Acme";
    Brand fit;
    fit.id = Uuid::random();
    fit.name = "Fit";
    fit.prefix = "FIT-";
    books.brands.append(fit);
    // Kind, state and language stay fixed, so two keys can differ only through the workspace or
    // the brand chosen.
    const auto keyOf = [](const Workspace& over, const std::optional<Uuid>& brand) {
        return DesignSample::previewKey(over, DesignRecord::of(over, brand), SampleKind::invoice, SampleState::unpaid, "en");
    };
    const std::string business = keyOf(books, std::nullopt);
    const std::string brand = keyOf(books, fit.id);
    // A UUID's text is 36 characters long, so the key opens with the whole brand id; without a
    // brand it opens with "main|".
    EXPECT_EQ(brand.substr(0, 36), fit.id.toString());
    EXPECT_EQ(business.substr(0, 5), "main|");

    // Each change of what prints moves the page's lines, so it splits the pages again; a change
    // of colour only redraws them. (A business's footer or title, which a brand's page does not
    // print, is not asserted either way for the brand.)
    const struct {
        const char* name;
        std::function<void(Workspace&)> change;
        bool splitsBusiness;
        std::optional<bool> splitsBrand;
    } cases[] = {
        {"business footer", [](Workspace& w) { w.profile.invoiceFooter = "Thank you for your business."; }, true, std::nullopt},
        {"business address", [](Workspace& w) { w.profile.address = "Jl. Sudirman 1\nJakarta"; }, true, true},
        {"business tax ID", [](Workspace& w) { w.profile.taxID = "01.234.567.8-901.000"; }, true, true},
        {"business bank details",
         [](Workspace& w) {
             PaymentDetails details;
             details.id = Uuid::random();
             details.bank = "BCA";
             w.profile.paymentDetails = std::vector{details};
         },
         true, true},
        {"brand phone",
         [&fit](Workspace& w) {
             // Starting from a copy of `fit` keeps its id, so the lookup by `fit.id` still finds
             // the brand. Index 0 is its place, as it is the only brand added.
             Brand changed = fit;
             changed.phone = "+62 21 555 0123";
             w.brands.replace(0, changed);
         },
         false, true},
        {"brand footer",
         [&fit](Workspace& w) {
             Brand changed = fit;
             changed.footer = "Thanks";
             w.brands.replace(0, changed);
         },
         false, true},
        {"business title",
         [](Workspace& w) {
             InvoiceStyle titled;
             // Titles are keyed by language and then by kind. Both must match what `keyOf` asks
             // for, English and invoice, or the new title would not reach the key.
             titled.titles = std::map<std::string, std::map<std::string, std::string>>{{"en", {{"invoice", "Bill"}}}};
             w.profile.invoiceStyle = titled;
         },
         true, std::nullopt},
        {"business accent", [](Workspace& w) { w.profile.invoiceAccent = "#3366CC"; }, false, false},
        {"brand colour",
         [&fit](Workspace& w) {
             Brand changed = fit;
             changed.color = "#3366CC";
             w.brands.replace(0, changed);
         },
         false, false},
    };
    for (const auto& c : cases) {
        // Each row edits a fresh copy, so a changed key comes from that row alone.
        Workspace changed = books;
        c.change(changed);
        EXPECT_EQ(keyOf(changed, std::nullopt) != business, c.splitsBusiness) << c.name;
        // The condition asks whether an expectation is present, not whether it is true: a row
        // holding `false` is still checked, and an empty one is skipped.
        if (c.splitsBrand) EXPECT_EQ(keyOf(changed, fit.id) != brand, *c.splitsBrand) << c.name;
    }
}

} // namespace
} // namespace kelvo
