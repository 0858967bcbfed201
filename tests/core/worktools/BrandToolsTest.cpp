/*
 * Tests the save_brand and delete_brand tools and the functions beneath them that list brands,
 * write their invoice style and move invoices between them. A save finds its brand by name, adds
 * one if none matches, and otherwise changes just the fields it was given. The business itself is
 * the main brand: it comes first in brandList but is not kept in books.brands, and it follows
 * rules of its own. Refusal tests copy the books beforehand and compare them whole afterwards, so
 * a partly applied change shows up.
 */
#include <gtest/gtest.h>

#include <utility>

#include "core/records/Brand.h"
#include "core/records/RecurringItem.h"
#include "core/worktools/BrandBook.h"
#include "core/worktools/BrandTools.h"
#include "core/worktools/ToolRefusal.h"
#include "support/AgentBooks.h"
#include "support/ToolAnswers.h"

namespace kelvo {
namespace {

using test::AgentShop;
using test::statusOf;

// Parses plain JSON text and runs it under allow, so the tools act or refuse instead of asking for
// approval.
struct BrandShop : AgentShop {
    ToolOutcome save(const char* input) { return run("save_brand", JSONValue::parse(input), AgentPermission::allow); }
    std::string refused(std::string_view tool, const char* input) {
        return refusal(tool, JSONValue::parse(input), AgentPermission::allow);
    }
    // Compares names exactly, unlike the tools, so finding "Fit" after a save under "FIT" also
    // proves that the stored spelling was kept. The reference points into the books and is looked
    // up again after each save. An unknown name throws, which fails the test.
    const Brand& brand(std::string_view name) const {
        for (const Brand& each : books.brands) {
            if (each.name == name) return each;
        }
        throw std::runtime_error("no brand " + std::string(name));
    }
};

TEST(BrandToolsTest, NewBrandTakesTrimmedNamePrefixAndTheProfilesDesign) {
    BrandShop shop;
    // Must be set before the save, as a new brand takes its design from the profile at the moment
    // it is added.
    shop.books.profile.invoiceTemplate = InvoiceTemplate::modern;
    const ToolOutcome outcome = shop.save(R"({"name": "  Fit Studio  "})");
    EXPECT_TRUE(outcome.changed);
    EXPECT_EQ(statusOf(outcome), "added");
    EXPECT_EQ(test::answerField(outcome.result, "name"), "Fit Studio");
    EXPECT_EQ(test::answerField(outcome.result, "next_invoice_number").substr(0, 4), "FIT-");
    EXPECT_EQ(outcome.result.object()->size(), 4u);
    const Brand& fit = shop.brand("Fit Studio");
    EXPECT_EQ(fit.prefix, "FIT-");
    EXPECT_EQ(fit.templateDesign, InvoiceTemplate::modern);
    EXPECT_FALSE(fit.style.has_value());

    // The name upper-cased in full first: letters that become Latin letters there count.
    const std::pair<const char*, const char*> prefixes[] = {
        {"42 \u00e9t\u00e9", "T-"},     {"123", "INV-"},         {"\u00dfauna", "SSA-"},
        {"\ufb01t studio", "FIT-"},      {"\u0131spa", "ISP-"},  {"\u6771\u4eac", "INV-"},
    };
    // The prefix is made of the first three letters A to Z of the upper-cased name. The sharp s
    // becomes SS, so that name gives SSA-, and the joined fi becomes FI, giving FIT-. In "42 été"
    // only the T counts, and a name without any such letter falls back to INV-.
    for (const auto& [name, prefix] : prefixes) EXPECT_EQ(suggestedBrandPrefix(name), prefix) << name;
}

TEST(BrandToolsTest, ChangingABrand) {
    BrandShop shop;
    (void)shop.save(R"({"name": "Fit", "phone": "555", "color": "#a1b2c3"})");
    EXPECT_EQ(shop.brand("Fit").color, "#A1B2C3");
    // The name finds the brand whatever its case and does not rename it. A phone of blanks clears
    // the stored one, a number given as email is kept as text, and the color, not mentioned, is
    // left alone.
    ToolOutcome outcome = shop.save(R"({"name": "FIT", "phone": "   ", "email": 12345, "show_tax_id": false})");
    EXPECT_EQ(statusOf(outcome), "changed");
    EXPECT_FALSE(shop.brand("Fit").phone.has_value());
    EXPECT_EQ(shop.brand("Fit").email, "12345");
    EXPECT_EQ(shop.brand("Fit").taxIDOnInvoices, false);

    // The currency is trimmed and upper-cased before it is read, so " idr" becomes IDR. An object
    // with no fields set makes no block.
    outcome = shop.save(
        R"({"name": "fit", "bank_details": [{"bank": "BCA", "currency": " idr", "account_number": "1"}, {}]})");
    ASSERT_TRUE(shop.brand("Fit").paymentDetails.has_value());
    ASSERT_EQ(shop.brand("Fit").paymentDetails->size(), 1u) << "the blank block is dropped";
    EXPECT_EQ(shop.brand("Fit").paymentDetails->front().currency, CurrencyCode::idr());
    JSONValue list = brandList(shop.books, shop.today);
    // Index 0 is the main brand, so Fit stands at 1. Fields that the block leaves out are still
    // listed, as null.
    const JSONValue& bank = list.array()->at(1)["bank_details"]->array()->front();
    EXPECT_EQ(test::answerField(bank, "bank"), "BCA");
    EXPECT_EQ(test::answerField(bank, "account_name"), "null");
    EXPECT_EQ(test::answerField(bank, "note"), "null");

    (void)shop.save(R"({"name": "fit", "bank_details": []})");
    // An empty list of blocks takes the brand's own details away, and the list then says that it
    // prints those of the main brand.
    list = brandList(shop.books, shop.today);
    EXPECT_EQ(test::answerField(list.array()->at(1), "bank_details"), "same_as_main");

    // The brand is looked up by its present name and renamed in the same call; the answer already
    // gives the new name.
    outcome = shop.save(R"({"name": "fit", "new_name": "Fit Club", "invoice_prefix": "FC-"})");
    EXPECT_EQ(test::answerField(outcome.result, "name"), "Fit Club");
    EXPECT_EQ(shop.brand("Fit Club").prefix, "FC-");
}

TEST(BrandToolsTest, SaveRefusalsChangeNothing) {
    BrandShop shop;
    (void)shop.save(R"({"name": "Fit"})");
    // Taken once Fit exists, since most rows try to change that brand and each must leave it
    // exactly like this.
    const Workspace before = shop.books;
    // Choices such as design and spacing must be spelled in lower case, and a color needs the sign
    // and six digits, so #A1B2C with five is refused. An empty color is refused too, where an
    // empty phone would clear the field. Prefixes clash whatever their case: fit- for Gym meets
    // the FIT- that Fit was given when added.
    const std::vector<std::pair<const char*, std::string>> cases{
        {R"({"name": " "})", "name is required"},
        {R"({"name": "Fit", "design": "Bold"})", "design must be classic, bold, minimal, modern or formal"},
        {R"({"name": "Fit", "color": "A1B2C3"})", "color must be #RRGGBB"},
        {R"({"name": "Fit", "color": "#A1B2C"})", "color must be #RRGGBB"},
        {R"({"name": "Fit", "color": ""})", "color must be #RRGGBB"},
        {R"({"name": "Fit", "spacing": "Compact"})", "spacing must be one of comfortable, compact"},
        {R"({"name": "Fit", "number_separators": "x"})",
         "number_separators must be one of 1 234,56, 1,234.56, 1.234,56, language"},
        {R"({"name": "Fit", "titles": {"id": "Faktur"}})",
         "titles.id must be an object like {\"invoice\": \"Invoice\"}"},
        {R"({"name": "Fit", "titles": {"id": {"receipt": "Kuitansi"}}})",
         "Title kinds are invoice, quote, credit_note and payment_request"},
        {R"({"name": "Fit", "bank_details": "mine"})", "bank_details must be \"same_as_main\" or a list of blocks"},
        {R"({"name": "Fit", "invoice_prefix": "  "})", "Give the brand an invoice prefix, like FIT-."},
        {R"({"name": "Fit", "invoice_prefix": "inv-"})",
         "inv- is already used for invoice numbers. Pick another prefix so numbers never clash."},
        {R"({"name": "Gym", "invoice_prefix": "fit-"})",
         "fit- is already used for invoice numbers. Pick another prefix so numbers never clash."},
        {R"({"name": "Fit", "new_name": "Shop"})", "There\u2019s already a brand called Shop."},
    };
    for (const auto& [input, sentence] : cases) {
        EXPECT_EQ(shop.refused("save_brand", input), sentence) << input;
        // Compared inside the loop, so a change left behind is reported with the input that caused
        // it and not several rows later.
        EXPECT_EQ(shop.books, before) << input;
    }
}

TEST(BrandToolsTest, InvoiceOptionsAndTitles) {
    BrandShop shop;
    (void)shop.save(
        R"({"name": "Fit", "spacing": "compact", "logo_on_invoice": "wide", "titles": {"id": {"quote": "Penawaran"}}})");
    ASSERT_TRUE(shop.brand("Fit").style.has_value());
    EXPECT_EQ(shop.brand("Fit").style->density, Density::compact);
    EXPECT_EQ(shop.brand("Fit").style->titles->at("id").at("quote"), "Penawaran");

    (void)shop.save(
        R"({"name": "Fit", "spacing": "comfortable", "logo_on_invoice": "auto", "titles": {"id": {"quote": ""}}})");
    // Comfortable and auto are the defaults, and an empty title removes its entry. With nothing
    // left that differs from the defaults, the style must be dropped as a whole and not stay
    // behind as an empty one.
    EXPECT_FALSE(shop.brand("Fit").style.has_value()) << "no setting left: no style";
    const JSONValue style = styleJSON(shop.brand("Fit").style);
    // A brand without a style still lists all eight options with their default values, so an agent
    // can see what may be set.
    EXPECT_EQ(style.object()->size(), 8u);
    EXPECT_EQ(test::answerField(style, "spacing"), "comfortable");
    EXPECT_EQ(test::answerField(style, "logo_on_invoice"), "auto");
    EXPECT_EQ(test::answerField(style, "show_name"), "null");
    EXPECT_TRUE(style["titles"]->object()->empty());

    InvoiceStyle credit;
    // The title is trimmed when it is set, and its kind appears in JSON as credit_note, the
    // spelling save_brand asks for.
    setTitle(credit, Title::creditNote, "en", std::string(" Credit "));
    EXPECT_EQ(test::answerField(*styleJSON(credit)["titles"]->operator[]("en"), "credit_note"), "Credit");
}

TEST(BrandToolsTest, TheMainBrandChangesOnlyItsLook) {
    BrandShop shop;
    // The main brand is found by the business's name in any case, and its style is written to the
    // profile, not to an entry in books.brands. A reason may go along with a change.
    ToolOutcome outcome = shop.save(R"({"name": "shop", "discounts": "under_line", "reason": "tidy"})");
    EXPECT_EQ(statusOf(outcome), "changed");
    EXPECT_EQ(test::answerField(*outcome.result["invoice_style"], "discounts"), "under_line");
    EXPECT_EQ(shop.books.profile.invoiceStyle->discounts, Discounts::underLine);

    const std::string mainSentence =
        "Shop is the main brand: the business itself. Here only how its invoices look changes (design, color, "
        "footer and the invoice options); change its other details with propose_setup.";
    const Workspace before = shop.books;
    // One field outside the look refuses the whole call, even though discounts alone would be
    // accepted. A name by itself, or with just a reason, changes nothing and gets the same
    // sentence.
    for (const char* input : {R"({"name": "Shop", "discounts": "column", "email": "a@b.c"})", R"({"name": "Shop"})",
                              R"({"name": "Shop", "reason": "x"})"}) {
        EXPECT_EQ(shop.refused("save_brand", input), mainSentence) << input;
        EXPECT_EQ(shop.books, before);
    }
    // The main look writes field by field; a later refusal leaves none of it behind.
    EXPECT_EQ(shop.refused("save_brand", R"({"name": "Shop", "design": "bold", "footer": "New", "spacing": "tight"})"),
              "spacing must be one of comfortable, compact");
    EXPECT_EQ(shop.books, before);
    (void)shop.save(R"({"name": "Shop", "color": "#00ff00", "footer": "Thanks", "design": "bold"})");
    const JSONValue main = brandList(shop.books, shop.today).array()->front();
    // The main brand's row has 16 fields, while another brand's has 17, as the count test below
    // checks.
    EXPECT_EQ(main.object()->size(), 16u);
    EXPECT_EQ(test::answerField(main, "color"), "#00FF00");
    EXPECT_EQ(test::answerField(main, "footer"), "Thanks");
    EXPECT_EQ(test::answerField(main, "design"), "bold");
    EXPECT_EQ(main["main"]->flag(), true);
}

// Four copies of one draft cover both brands, each with an invoice and a quote. Every list row
// must count 1, since quotes are left out and a document without a brand belongs to the business
// itself.
TEST(BrandToolsTest, InvoiceCounts) {
    BrandShop shop;
    (void)shop.save(R"({"name": "Fit"})");
    const Uuid fit = shop.brand("Fit").id;
    BusinessDocument own = shop.draft({{"Work", "1", "10"}});
    BusinessDocument quote = own;
    // Each copy needs an id of its own, or the books would hold several documents under one id.
    quote.id = Uuid::random();
    quote.quoteStatus = QuoteStatus::open;
    BusinessDocument branded = own;
    branded.id = Uuid::random();
    branded.brandID = fit;
    // Copied from the quote after its status was set, so it is a quote as well.
    BusinessDocument brandedQuote = quote;
    brandedQuote.id = Uuid::random();
    brandedQuote.brandID = fit;
    for (BusinessDocument* document : {&own, &quote, &branded, &brandedQuote}) shop.books.documents.append(*document);

    const JSONValue list = brandList(shop.books, shop.today);
    EXPECT_EQ(list.array()->at(0)["invoices"]->integer(), 1);
    EXPECT_EQ(list.array()->at(1)["invoices"]->integer(), 1);
    EXPECT_EQ(list.array()->at(1).object()->size(), 17u);
}

TEST(BrandToolsTest, DeletingABrand) {
    BrandShop shop;
    (void)shop.save(R"({"name": "Fit"})");
    (void)shop.save(R"({"name": "Gym"})");
    RecurringItem item;
    item.id = Uuid::random();
    item.name = "Retainer";
    item.invoice = RepeatingInvoice{};
    // A repeating invoice counts as use of the brand although no document has been made from it
    // yet.
    item.invoice->brandID = shop.brand("Gym").id;
    shop.books.recurring.append(item);

    const Workspace before = shop.books;
    // The count and the words it counts agree, for one use as for more.
    EXPECT_EQ(shop.refused("delete_brand", R"({"name": "gym"})"),
              "Gym has 1 invoice, quote or repeating invoice. Deleting it would change how it prints, so only the "
              "user can do that, in Settings \u2192 Brands.");
    // The draft is not in the books until it is appended, so its status and brand are set first.
    // It raises Gym's uses from 1 to 2, which changes the sentence to the plural.
    BusinessDocument quote = shop.draft({{"Work", "1", "10"}});
    quote.quoteStatus = QuoteStatus::open;
    quote.brandID = shop.brand("Gym").id;
    shop.books.documents.append(quote);
    const Workspace used = shop.books;
    // Catches the refusal itself, since the helper returns only its sentence and the case, subject
    // and count are needed here. If nothing is thrown, the failure below is recorded.
    try {
        (void)shop.run("delete_brand", JSONValue::parse(R"({"name": "Gym"})"), AgentPermission::allow);
        ADD_FAILURE() << "a brand in use is deleted";
    } catch (const ToolRefusal& refusal) {
        EXPECT_EQ(refusal.message(),
                  "Gym has 2 invoices, quotes or repeating invoices. Deleting it would change how they print, so "
                  "only the user can do that, in Settings \u2192 Brands.");
        // The window words it itself from its case, subject and count.
        EXPECT_EQ(refusal.refusalCase(), ToolRefusal::Case::brandInUse);
        EXPECT_EQ(refusal.subject(), "Gym");
        EXPECT_EQ(refusal.count(), 2);
    }
    EXPECT_EQ(shop.books, used);
    // Takes the extra quote out again, so the remaining refusals are compared with the books as
    // they were before it.
    shop.books = before;
    EXPECT_EQ(shop.refused("delete_brand", R"({"name": "SHOP"})"),
              "Shop is the main brand: the business itself. Change its details with propose_setup.");
    // The names offered leave out the main brand, as it cannot be deleted.
    EXPECT_EQ(shop.refused("delete_brand", R"({"name": "Yoga"})"), "No brand called Yoga. Brands: Fit, Gym.");
    EXPECT_EQ(shop.books, before);

    // Nothing uses Fit, so it may go. Its name is trimmed and matched without regard to case, and
    // Gym is the one brand that stays.
    const ToolOutcome outcome =
        shop.run("delete_brand", JSONValue::parse(R"({"name": " fit "})"), AgentPermission::allow);
    EXPECT_EQ(statusOf(outcome), "deleted");
    EXPECT_EQ(test::answerField(outcome.result, "name"), "Fit");
    EXPECT_EQ(shop.books.brands.size(), 1u);
}

TEST(BrandToolsTest, MovingAnInvoiceToAnotherBrand) {
    BrandShop shop;
    (void)shop.save(R"({"name": "Fit"})");
    BusinessDocument invoice = shop.draft({{"Work", "1", "10"}});
    // The number is set by hand to show that moving the invoice does not renumber it, even though
    // Fit has a prefix of its own.
    invoice.number = "INV-0001";
    shop.books.documents.append(invoice);
    BusinessDocument bill = shop.draft({{"Paper", "1", "10"}});
    bill.kind = DocumentKind::bill;
    shop.books.documents.append(bill);
    const Uuid fit = shop.brand("Fit").id;

    setBrand(shop.books, fit, invoice.id);
    // The bill was appended last, so the invoice is the document before it.
    EXPECT_EQ(shop.books.documents[shop.books.documents.size() - 2].brandID, fit);
    EXPECT_EQ(shop.books.documents[shop.books.documents.size() - 2].number, "INV-0001");
    // An id that names no brand moves the invoice to the business itself.
    setBrand(shop.books, Uuid::random(), invoice.id);
    EXPECT_FALSE(shop.books.documents[shop.books.documents.size() - 2].brandID);
    // Bills and unknown documents stay as they are.
    const Workspace before = shop.books;
    // Both calls must do nothing at all, without an error: the first because the document is a
    // bill, the second because no document has that id.
    setBrand(shop.books, fit, bill.id);
    setBrand(shop.books, fit, Uuid::random());
    EXPECT_EQ(shop.books, before);
}

TEST(BrandToolsTest, AskAnswersBeforeReadingTheArguments) {
    BrandShop shop;
    for (const char* tool : {"save_brand", "delete_brand"}) {
        // These arguments would be refused under allow, since "bad" is no color. Under ask the
        // answer must be needs_approval, which shows that the permission is settled before the
        // arguments are looked at.
        ToolCall call{tool,          JSONValue::parse(R"({"name": 5, "color": "bad"})"),
                      shop.books,    shop.today,
                      "Claude Code", AgentPermission::ask};
        // Calls the tool family directly with a hand-built call, so the outcome may be empty and
        // has to be checked before it is read.
        const std::optional<ToolOutcome> outcome = brandToolFamily().run(call);
        ASSERT_TRUE(outcome.has_value());
        EXPECT_EQ(statusOf(*outcome), "needs_approval");
        EXPECT_FALSE(outcome->changed);
    }
}

} // namespace
} // namespace kelvo
