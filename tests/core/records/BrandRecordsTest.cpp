/*
 * Tests the JSON form and the fallback values of the records that shape an invoice's look:
 * business profile, payment details, brand, invoice style and logo crop. Shared builders give a
 * style and a payment block with their fields set, which the larger records embed, so one round
 * trip also exercises the nested ones. Other checks pin the exact text of sparse records, the keys
 * that may not be missing, and the difference between a value left unset and one set to its
 * default or to nothing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/records/Brand.h"
#include "core/records/BusinessProfile.h"
#include "core/json/DecodingError.h"
#include "core/records/InvoiceStyle.h"
#include "support/RecordTestSupport.h"

namespace kelvo {
namespace {

using namespace recordtest;

// A zero byte and 0xFF are included so that handling the bytes as text would damage them and fail
// the round trip.
BinaryData png() { return BinaryData(std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', 0, 0xFF}); }

InvoiceStyle fullStyle() {
    InvoiceStyle style;
    style.logoMode = LogoMode::automatic;
    style.showsName = false;
    style.density = Density::compact;
    style.details = Details::footer;
    style.discounts = Discounts::underLine;
    style.separators = Separators::spaceComma;
    style.currencyDisplay = CurrencyDisplay::code;
    // Titles are keyed by language, then by title name. The key custom matches no Title case, so
    // the round trip also proves that unknown entries are kept.
    style.titles = {{{"de", {{"invoice", "Rechnung"}, {"custom", "kept"}}}}};
    return style;
}

PaymentDetails fullDetails() {
    // Filled by position: id, currency and text come first, then the optional bank fields.
    return PaymentDetails{testId(1), CurrencyCode::eur(), "Pay within 14 days", "Bank", "Kelvo Ltd", "123", "DE89"};
}

TEST(BusinessProfileTest, FullProfileRoundTripsWithBytesAsBase64) {
    BusinessProfile profile;
    profile.logoPNG = png();
    profile.logoSource = BinaryData(std::vector<std::uint8_t>{1, 2, 3});
    profile.logoCrop = LogoCrop{0.1, 0.2, 0.5, 0.25, 0.05, true};
    // Set but empty, unlike a profile whose icon was never chosen; the check on the written text
    // below depends on it.
    profile.appIconPNG = BinaryData();
    profile.logoSymbol = "leaf";
    profile.logoColor = "#336699";
    profile.legalName = "Kelvo Ltd";
    profile.address = "1 Road\nTown";
    profile.email = "a@b.c";
    profile.phone = "+1";
    profile.website = "kelvo.example";
    profile.taxID = "T1";
    profile.registrationNumber = "R1";
    profile.taxIDOnInvoices = false;
    profile.openingDate = day("2026-01-01");
    profile.paymentDetails = std::vector<PaymentDetails>{fullDetails()};
    profile.documentLanguage = "de";
    profile.invoiceTemplate = InvoiceTemplate::modern;
    profile.invoiceAccent = "#000000";
    profile.invoiceFooter = "Thanks";
    profile.invoiceStyle = fullStyle();
    const std::string text = expectRoundTrip(profile);
    // The six bytes form two groups of three and so eight base64 characters without padding. The
    // slash is written as it is, not escaped.
    EXPECT_NE(text.find(R"("logoPNG":"iVBORwD/")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("appIconPNG":"")"), std::string::npos) << "empty bytes are still set";
    EXPECT_FALSE(profile.showsTaxID());
    // The logo colour is set too, so this shows that the invoice accent wins over it.
    EXPECT_EQ(profile.accentHex(), "#000000");
}

TEST(BusinessProfileTest, EmptyProfileIsTheEmptyObject) {
    EXPECT_EQ(encodeJson(BusinessProfile{}), "{}");
    // A null counts as absent and an unknown key is ignored, so the result equals a fresh profile.
    EXPECT_EQ(decodeJson<BusinessProfile>(R"({"legalName":null,"other":1})"), BusinessProfile{});
    // Unset means shown: the tax ID is hidden only when taxIDOnInvoices is explicitly false.
    EXPECT_TRUE(BusinessProfile{}.showsTaxID());
    EXPECT_EQ(BusinessProfile{}.accentHex(), std::nullopt);
    BusinessProfile coloured;
    coloured.logoColor = "#123456";
    // Without an invoice accent the logo colour is used; with neither, as above, there is no
    // accent.
    EXPECT_EQ(coloured.accentHex(), "#123456");
    // An empty list of bank details is set, unlike no list.
    coloured.paymentDetails = std::vector<PaymentDetails>{};
    EXPECT_TRUE(hasKey(expectRoundTrip(coloured), "paymentDetails"));
}

TEST(BusinessProfileTest, BadValuesRefuseTheProfile) {
    // One bad member, even inside a nested record, refuses the whole profile instead of being
    // dropped. The cases are an unknown template, base64 with a space, a list in place of text, a
    // day that does not exist, a crop with one key, a mode in the wrong case and a payment block
    // without text.
    for (const char* text : {R"({"invoiceTemplate":"fancy"})", R"({"logoPNG":"iVBOR w=="})", R"({"logoPNG":[1]})",
                             R"({"openingDate":"2026-02-30"})", R"({"logoCrop":{"x":0}})",
                             R"({"invoiceStyle":{"logoMode":"Auto"}})", R"({"paymentDetails":[{"id":"00000000-0000-0000-0000-000000000001"}]})"}) {
        EXPECT_THROW((void)decodeJson<BusinessProfile>(text), DecodingError) << text;
    }
}

TEST(PaymentDetailsTest, MinimalBlockNeedsIdAndText) {
    // Text must be present but may be empty, and a lower-case currency code is accepted.
    const PaymentDetails block =
        decodeJson<PaymentDetails>(R"({"id":"00000000-0000-0000-0000-000000000001","text":"","currency":"eur"})");
    EXPECT_EQ(block, (PaymentDetails{testId(1), CurrencyCode::eur(), "", std::nullopt, std::nullopt, std::nullopt,
                                     std::nullopt}));
    // Unset fields are left out rather than written as null.
    EXPECT_EQ(encodeJson(PaymentDetails{testId(1), std::nullopt, "x", std::nullopt, std::nullopt, std::nullopt,
                                        std::nullopt}),
              R"({"id":"00000000-0000-0000-0000-000000000001","text":"x"})");
    expectRoundTrip(fullDetails());
    EXPECT_THROW((void)decodeJson<PaymentDetails>(R"({"text":""})"), DecodingError);
}

TEST(BrandTest, RoundTripsAndNeedsItsFourKeys) {
    // Filled by position, so the order must follow the declaration of Brand. Neighbouring texts
    // such as the single letters have distinct values, which exposes a mix-up in the coding.
    Brand brand{testId(7), "Fit", png(), png(), LogoCrop::whole(), "bolt", "#FF0000", InvoiceTemplate::formal,
                "e", "p", "w", "a", "FIT-", std::vector<PaymentDetails>{fullDetails()}, "f", true, fullStyle()};
    expectRoundTrip(brand);

    const Brand minimal = decodeJson<Brand>(
        R"({"id":"00000000-0000-0000-0000-000000000007","name":"Fit","template":"bold","prefix":"FIT-"})");
    Brand expected;
    expected.id = testId(7);
    expected.name = "Fit";
    // The member is called templateDesign because template is a C++ keyword; the JSON key is still
    // template.
    expected.templateDesign = InvoiceTemplate::bold;
    expected.prefix = "FIT-";
    EXPECT_EQ(minimal, expected);
    EXPECT_TRUE(minimal.showsTaxID());
    EXPECT_EQ(encodeJson(minimal),
              R"({"id":"00000000-0000-0000-0000-000000000007","name":"Fit","prefix":"FIT-","template":"bold"})");
    // Each text leaves out one of the four keys in turn: id, name, template and prefix.
    for (const char* text :
         {R"({"name":"Fit","template":"bold","prefix":"FIT-"})",
          R"({"id":"00000000-0000-0000-0000-000000000007","template":"bold","prefix":"FIT-"})",
          R"({"id":"00000000-0000-0000-0000-000000000007","name":"Fit","prefix":"FIT-"})",
          R"({"id":"00000000-0000-0000-0000-000000000007","name":"Fit","template":"bold"})"}) {
        EXPECT_THROW((void)decodeJson<Brand>(text), DecodingError) << text;
    }
}

TEST(InvoiceStyleTest, ReadsAnySubsetAndWritesOnlyChoices) {
    EXPECT_EQ(encodeJson(InvoiceStyle{}), "{}");
    EXPECT_EQ(decodeJson<InvoiceStyle>("{}"), InvoiceStyle{});
    // Separators are stored as a sample number, here with a space for thousands and a comma for
    // decimals.
    const InvoiceStyle style = decodeJson<InvoiceStyle>(R"({"separators":"1 234,56","showsName":false,"x":1})");
    EXPECT_EQ(style.separators, Separators::spaceComma);
    // The field is optional, so this fails both for true and for a value that was not read.
    EXPECT_EQ(style.showsName, false);
    expectRoundTrip(fullStyle());
    InvoiceStyle chosen;
    chosen.logoMode = LogoMode::automatic;
    EXPECT_NE(chosen, InvoiceStyle{}) << "a chosen default differs from no choice";
    // The accessors supply a default for an unset field without storing it, so an untouched style
    // still writes the empty object.
    EXPECT_EQ(InvoiceStyle{}.logo(), LogoMode::automatic);
    EXPECT_EQ(InvoiceStyle{}.numberStyle(), Separators::language);
    EXPECT_EQ(InvoiceStyle{}.currency(), CurrencyDisplay::symbol);
    EXPECT_EQ(fullStyle().spacing(), Density::compact);
}

TEST(InvoiceStyleTest, EnumerationTexts) {
    // These texts are what saved records contain, so renaming a case in the code must not alter
    // them. The case automatic is stored as auto.
    EXPECT_EQ(encodeJson(std::vector<LogoMode>{LogoMode::automatic, LogoMode::square, LogoMode::wide, LogoMode::none}),
              R"(["auto","square","wide","none"])");
    EXPECT_EQ(encodeJson(std::vector<Separators>{Separators::language, Separators::commaDot, Separators::dotComma,
                                                 Separators::spaceComma}),
              R"(["language","1,234.56","1.234,56","1 234,56"])");
    EXPECT_EQ(encodeJson(std::vector<Density>{Density::comfortable, Density::compact}), R"(["comfortable","compact"])");
    EXPECT_EQ(encodeJson(std::vector<Details>{Details::besideCustomer, Details::footer}), R"(["besideCustomer","footer"])");
    EXPECT_EQ(encodeJson(std::vector<Discounts>{Discounts::column, Discounts::underLine}), R"(["column","underLine"])");
    EXPECT_EQ(encodeJson(std::vector<CurrencyDisplay>{CurrencyDisplay::symbol, CurrencyDisplay::code}), R"(["symbol","code"])");
    EXPECT_EQ(encodeJson(std::vector<Title>{Title::invoice, Title::quote, Title::creditNote, Title::paymentRequest}),
              R"(["invoice","quote","creditNote","paymentRequest"])");
    EXPECT_EQ(encodeJson(std::vector<InvoiceTemplate>{InvoiceTemplate::classic, InvoiceTemplate::bold,
                                                      InvoiceTemplate::minimal, InvoiceTemplate::modern,
                                                      InvoiceTemplate::formal}),
              R"(["classic","bold","minimal","modern","formal"])");
    EXPECT_THROW((void)decodeJson<Separators>(R"("spaceComma")"), DecodingError) << "raw values, not case names";
}

TEST(LogoCropTest, AllSixKeysAreWrittenAndRequired) {
    EXPECT_EQ(encodeJson(LogoCrop::whole()),
              R"({"height":1,"padding":0,"removeWhite":false,"width":1,"x":0,"y":0})");
    // A third needs 16 digits here, so the round trip fails if numbers are written with fewer than
    // it takes to restore the same double.
    expectRoundTrip(LogoCrop{0.125, 0.3333333333333333, 0.5, 0.6, 0.02, true});
    // Only removeWhite is missing; even a flag that could default to false is required.
    EXPECT_THROW((void)decodeJson<LogoCrop>(R"({"x":0,"y":0,"width":1,"height":1,"padding":0})"), DecodingError);
}

} // namespace
} // namespace kelvo
