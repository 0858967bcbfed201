/*
 * Checks what PaperFacts settles from the books and a call's arguments: the page's language, style
 * and brand name, the sample amount, and the hint sentence built from them. The tests on facts
 * fill a fresh Shop, call PaperFacts::of and read the result. Some then overwrite fields of the
 * facts, so sample() and hint() have to answer from the fields as they stand at that moment. The
 * interface language is pinned before anything else, because the hints are compared as text.
 * RateText is covered at the end without a shop.
 */
#include <gtest/gtest.h>

#include "app/l10n/L10n.h"
#include "app/views/paper/model/PaperFacts.h"
#include "core/money/Format.h"
#include "core/records/Brand.h"
#include "core/records/Contact.h"
#include "support/DocumentShop.h"
#include "support/ScopedLanguage.h"
#include "support/ScopedNumberLocale.h"

namespace kelvo {
namespace {

using namespace test;

TEST(PaperFactsTest, TheLanguageComesFromTheCallTheContactOrTheBusinessWithoutFallingThrough) {
    const test::ScopedLanguage english(AppLanguage::en, test::ScopedLanguage::textsOnly);
    Shop shop;
    // Four different languages are in play, so a result shows which source won: German for the
    // business, an unusable code for the contact, French for the call and English for the app.
    shop.books.profile.documentLanguage = "de";
    Contact unknown(Uuid::random(), "Odd", Contact::Kind::customer);
    unknown.documentLanguage = "xx";
    shop.books.contacts.append(unknown);
    const CurrencyCode usd = CurrencyCode::usd();
    // The call's code is taken before the contact's is looked at, so the unusable code does no
    // harm here.
    EXPECT_EQ(PaperFacts::of(shop.books, std::string("fr"), unknown.id, usd, std::nullopt).language, AppLanguage::fr);
    EXPECT_EQ(PaperFacts::of(shop.books, std::nullopt, shop.customer.id, usd, std::nullopt).language, AppLanguage::de);
    // A contact's code that is no app language gives the app's language, not the business's.
    EXPECT_EQ(PaperFacts::of(shop.books, std::nullopt, unknown.id, usd, std::nullopt).language, AppLanguage::en);
}

TEST(PaperFactsTest, ABrandWithoutAStyleCarriesTheUnsetStyle) {
    const test::ScopedLanguage english(AppLanguage::en, test::ScopedLanguage::textsOnly);
    Shop shop;
    // The business gets a style that differs from the unset one. If a brand without a style took
    // over the business's, the first comparison below would see compact and fail.
    InvoiceStyle compact;
    compact.density = Density::compact;
    shop.books.profile.invoiceStyle = compact;
    Brand brand;
    brand.id = Uuid::random();
    brand.name = "Fitline";
    shop.books.brands.append(brand);
    const PaperFacts facts = PaperFacts::of(shop.books, std::nullopt, std::nullopt, CurrencyCode::usd(), brand.id);
    EXPECT_EQ(facts.style, InvoiceStyle());
    EXPECT_EQ(facts.brandName, "Fitline");
    EXPECT_EQ(PaperFacts::of(shop.books, std::nullopt, std::nullopt, CurrencyCode::usd(), std::nullopt).style, compact);
}

TEST(PaperFactsTest, SamplesOverridesAndHints) {
    const test::ScopedLanguage english(AppLanguage::en, test::ScopedLanguage::textsOnly);
    Shop shop;
    PaperFacts facts = PaperFacts::of(shop.books, std::nullopt, std::nullopt, CurrencyCode::usd(), std::nullopt);
    EXPECT_EQ(facts.sample(), "$1,234.56");
    EXPECT_FALSE(facts.hint(std::nullopt));
    // Yen has no minor unit, so the sample becomes a whole number with more digits. Only the
    // digits are looked for, which leaves the currency sign and its place open.
    facts.currency = CurrencyCode("JPY");
    EXPECT_NE(facts.sample().find("1,234,567"), std::string::npos);
    // A style fixing the separators the language uses anyway is no override.
    facts.currency = CurrencyCode::usd();
    facts.style.separators = Separators::commaDot;
    EXPECT_FALSE(facts.separatorsOverridden());
    facts.style.separators = Separators::dotComma;
    EXPECT_TRUE(facts.separatorsOverridden());
    // A separator override takes the whole hint: the expected sentence has no trace of the text
    // passed in.
    EXPECT_EQ(facts.hint(std::string("ignored")),
              "Shop fixes the separators for all its invoices, so this English invoice is written $1.234,56, not "
              "$1,234.56.");
    // A quote's hint names the page a quote, not an invoice.
    EXPECT_EQ(facts.hint(std::nullopt, true),
              "Shop fixes the separators for all its invoices, so this English quote is written $1.234,56, not "
              "$1,234.56.");
    // Clearing the style ends the override, so the hint turns to the page's language and currency.
    // In this form the caller's text is kept and stands last, after a space.
    facts.style = InvoiceStyle();
    facts.language = AppLanguage::de;
    const std::string both = facts.hint(std::string("From the customer.")).value();
    EXPECT_NE(both.find("This invoice is in German and US Dollar"), std::string::npos) << both;
    EXPECT_NE(both.find("Your books stay in US Dollar ($1,234.56)."), std::string::npos) << both;
    EXPECT_TRUE(both.ends_with(" From the customer."));
    const std::string quote = facts.hint(std::nullopt, true).value();
    EXPECT_TRUE(quote.starts_with("This quote is in German and US Dollar")) << quote;
}

TEST(PaperFactsTest, AnArabicHintKeepsItsAmountsAndTheBrandInTheirOwnDirection) {
    const test::ScopedLanguage inArabic(AppLanguage::ar, test::ScopedLanguage::textsOnly);
    Shop shop;
    PaperFacts facts = PaperFacts::of(shop.books, std::string("id"), std::nullopt, CurrencyCode::idr(), std::nullopt);
    const std::string page = facts.hint(std::nullopt).value();
    // U+2066 opens a left-to-right isolate and U+2069 closes it. Without them the Arabic sentence
    // around an amount could move its sign and digits.
    EXPECT_NE(page.find("\u2066" + facts.sample() + "\u2069"), std::string::npos) << page;
    EXPECT_NE(page.find("\u2066$1,234.56\u2069"), std::string::npos) << page;
    facts.style.separators = Separators::dotComma;
    facts.currency = CurrencyCode::usd();
    facts.language = AppLanguage::en;
    const std::string fixed = facts.hint(std::nullopt).value();
    // The name gets U+2068 instead, which takes the direction from the name's own first strong
    // letter, so an Arabic brand name would run right to left.
    EXPECT_NE(fixed.find("\u2068Shop\u2069"), std::string::npos) << fixed;
}

TEST(PaperFactsTest, RateTextsStateTheLargerSide) {
    const test::ScopedLanguage english(AppLanguage::en, test::ScopedLanguage::textsOnly);
    // The grouping comma expected in "15,000" depends on the number locale, so it is fixed here
    // too.
    const test::ScopedNumberLocale usNumbers(Locale("en_US"), true);
    // A zero rate has no larger side and cannot be inverted, so a dash stands in its place.
    EXPECT_EQ(RateText::text(Decimal(), CurrencyCode::eur(), CurrencyCode::usd()), "\u2014");
    // The rate counts units of the first currency for one of the second. At 0.5 a dollar is half a
    // euro, so the text is turned round: 1 / 0.5 = 2 dollars for one euro.
    const std::string half = RateText::text(dec("0.5"), CurrencyCode::eur(), CurrencyCode::usd());
    // Below 1000 the number is written as the app writes rates.
    EXPECT_EQ(half, Format::exchangeRate(Decimal(2)) + "\u00A0$ = \u20AC1");
    const std::string rupiah = RateText::text(dec("15000"), CurrencyCode::idr(), CurrencyCode::usd());
    EXPECT_EQ(rupiah.substr(0, rupiah.find("\u00A0")), "15,000");
    EXPECT_TRUE(rupiah.ends_with(" = $1"));
    // 999.5 lies just under the limit and would round to 1,000, so this fails if the number is
    // rounded before it is compared with the limit.
    const std::string below = RateText::text(dec("999.5"), CurrencyCode::idr(), CurrencyCode::usd());
    EXPECT_EQ(below.substr(0, below.find("\u00A0")), Format::exchangeRate(dec("999.5")));
}

} // namespace
} // namespace kelvo
