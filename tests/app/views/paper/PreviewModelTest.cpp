/*
 * Checks what the print preview offers, as plain values rather than through a window: zoom steps,
 * titles, file names, and the choices of payment term, language and brand. PreviewModel is called
 * through static functions that take the books or a document, so each test builds a small one,
 * changes a field and asks again. Tests that compare interface words hold an English
 * ScopedLanguage to their end, because the expected labels are written in English.
 */
#include <gtest/gtest.h>

#include "app/l10n/L10n.h"
#include "app/views/paper/model/PreviewModel.h"
#include "core/records/Brand.h"
#include "core/records/BusinessDocument.h"
#include "core/records/Contact.h"
#include "support/DocumentShop.h"
#include "support/ScopedLanguage.h"

namespace kelvo {
namespace {

// A zoom of nullopt means the page is fitted, and stepping from it counts as stepping from 1.0: a
// quarter less gives 0.75, a quarter more 1.25.
TEST(PreviewModelTest, ZoomStepsStayBetweenHalfAndThreeTimes) {
    const test::ScopedLanguage english(AppLanguage::en, test::ScopedLanguage::textsOnly);
    EXPECT_EQ(PreviewModel::zoomOut(std::nullopt), 0.75);
    EXPECT_EQ(PreviewModel::zoomIn(std::nullopt), 1.25);
    EXPECT_EQ(PreviewModel::zoomOut(0.5), 0.5);
    EXPECT_EQ(PreviewModel::zoomOut(0.75), 0.5);
    EXPECT_EQ(PreviewModel::zoomIn(3.0), 3.0);
    // A full step from 2.9 would give 3.15, so the result is cut to the upper bound.
    EXPECT_EQ(PreviewModel::zoomIn(2.9), 3.0);
    // The toggle goes from fitted to 1.0, and from a chosen zoom such as 1.25 back to fitted.
    EXPECT_EQ(PreviewModel::zoomToggle(std::nullopt), 1.0);
    EXPECT_EQ(PreviewModel::zoomToggle(1.25), std::nullopt);
    EXPECT_EQ(PreviewModel::zoomLabel(std::nullopt), "Fit");
    EXPECT_EQ(PreviewModel::zoomLabel(1.25), "125%");
}

// A number typed with a line break or a tab, or a name carrying any other control character,
// never reaches the file name the preview proposes: each becomes "-", blanks at the ends go.
TEST(PreviewModelTest, APDFNameHasNoControlCharacters) {
    // The ends are trimmed before control characters are replaced, otherwise the third title would
    // keep a "-" at each end. Each character gets its own "-", so "\r\n" gives two. In the last
    // title, © starts with the same byte C2 as the control character U+0085 and still stays, so
    // characters have to be tested whole, not byte by byte. The literal is split before "and"
    // because its "a" would otherwise be read as part of the hex escape.
    const struct {
        const char* title;
        const char* name;
    } cases[] = {
        {"INV-0042\nAcme", "INV-0042-Acme.pdf"},
        {"INV-0042\r\nAcme\tLtd", "INV-0042--Acme-Ltd.pdf"},
        {" \tINV-7\n ", "INV-7.pdf"},
        {"Q1\x7f\x01x", "Q1--x.pdf"},
        {"next\xc2\x85" "line\xe2\x80\xa8" "and\xe2\x80\xa9" "para", "next-line-and-para.pdf"},
        {"Caf\xc3\xa9 \xe2\x80\x94 \xc2\xa9", "Caf\xc3\xa9 \xe2\x80\x94 \xc2\xa9.pdf"},
    };
    for (const auto& c : cases) EXPECT_EQ(PreviewModel::exportName(c.title), c.name) << c.title;
}

TEST(PreviewModelTest, TitlesTermsAndExportNames) {
    const test::ScopedLanguage english(AppLanguage::en, test::ScopedLanguage::textsOnly);
    BusinessDocument draft;
    EXPECT_EQ(PreviewModel::title(draft, std::nullopt), "Draft");
    BusinessDocument invoice;
    invoice.number = "INV/0042";
    invoice.status = DocumentStatus::issued;
    EXPECT_EQ(PreviewModel::title(invoice, 2), "INV/0042-2");
    // The title keeps the slash of the number; only the file name turns it into "-".
    EXPECT_EQ(PreviewModel::exportName(PreviewModel::title(invoice, 2)), "INV-0042-2.pdf");
    EXPECT_TRUE(PreviewModel::termOptions(invoice).empty());
    PaymentPlan plan;
    // Three terms make four options, the full invoice first, so index 2 is term 2.
    plan.terms.resize(3);
    invoice.plan = plan;
    const auto options = PreviewModel::termOptions(invoice);
    ASSERT_EQ(options.size(), 4u);
    EXPECT_EQ(options[0], (std::pair<std::optional<std::int64_t>, std::string>{std::nullopt, "Full invoice"}));
    EXPECT_EQ(options[2].second, "Payment request \u00B7 term 2 of 3");
    // The plan is still set here: being a draft is enough to withdraw the options.
    invoice.status = DocumentStatus::draft;
    EXPECT_TRUE(PreviewModel::termOptions(invoice).empty());
    EXPECT_EQ(PreviewModel::pageCount(1), "1 page");
    EXPECT_EQ(PreviewModel::pageCount(3), "3 pages");
}

TEST(PreviewModelTest, PrintLanguagesAndBrandsOnOffer) {
    const test::ScopedLanguage english(AppLanguage::en, test::ScopedLanguage::textsOnly);
    test::Shop shop;
    BusinessDocument invoice = shop.draft({{"Work", "1", "10"}});
    // The customer's language, else the business's, else the interface's; an unknown code
    // does not fall through to the business's.
    EXPECT_EQ(PreviewModel::defaultPrintLanguage(shop.books, invoice.contactID), AppLanguage::en);
    shop.books.profile.documentLanguage = "de";
    EXPECT_EQ(PreviewModel::defaultPrintLanguage(shop.books, invoice.contactID), AppLanguage::de);
    Contact customer = shop.books.contacts[0];
    customer.documentLanguage = "fr";
    shop.books.contacts.replace(0, customer);
    EXPECT_EQ(PreviewModel::defaultPrintLanguage(shop.books, invoice.contactID), AppLanguage::fr);
    // The business's language is still "de" here, so English shows that the unknown code went
    // straight to the interface's language.
    customer.documentLanguage = "tlh";
    shop.books.contacts.replace(0, customer);
    EXPECT_EQ(PreviewModel::defaultPrintLanguage(shop.books, invoice.contactID), AppLanguage::en);
    EXPECT_EQ(PreviewModel::defaultPrintLanguage(shop.books, std::nullopt), AppLanguage::de);

    const auto languages = PreviewModel::languageOptions(shop.books, invoice);
    ASSERT_EQ(languages.size(), 10u); // the default, then nine languages
    // The customer still holds the unknown code, so the label of the default names English, the
    // language it resolves to.
    EXPECT_EQ(languages[0], (std::pair<std::optional<std::string>, std::string>{std::nullopt, "Customer\u2019s \u00B7 English"}));
    EXPECT_EQ(languages[5], (std::pair<std::optional<std::string>, std::string>{"de", "Deutsch"}));
    EXPECT_EQ(languages[8].first, "zh-Hans");

    // No brands, no brand select; a credit note and a bill never offer one.
    EXPECT_FALSE(PreviewModel::offersBrands(shop.books, invoice));
    Brand fit;
    fit.id = Uuid::random();
    fit.name = "Fit";
    shop.books.brands.append(fit);
    EXPECT_TRUE(PreviewModel::offersBrands(shop.books, invoice));
    // The note and the bill below are copies of an invoice that was just offered brands, so the
    // one field changed in each is what withdraws the offer.
    BusinessDocument note = invoice;
    note.creditFor = invoice.id;
    EXPECT_FALSE(PreviewModel::offersBrands(shop.books, note));
    BusinessDocument bill = invoice;
    bill.kind = DocumentKind::bill;
    EXPECT_FALSE(PreviewModel::offersBrands(shop.books, bill));
    const auto brands = PreviewModel::brandOptions(shop.books);
    // The entry without a brand id comes first, so one stored brand gives two options.
    ASSERT_EQ(brands.size(), 2u);
    EXPECT_EQ(brands[0], (std::pair<std::optional<Uuid>, std::string>{std::nullopt, "Shop"}));
    EXPECT_EQ(brands[1], (std::pair<std::optional<Uuid>, std::string>{fit.id, "Fit"}));
}

} // namespace
} // namespace kelvo
