/*
 * Pins the JSON form of InvoiceStyle, its enumerations and LogoCrop. A style stores only what was
 * chosen: its fields may be unset, and accessors such as logo() supply the default when they are.
 * A crop is the opposite, with all of its keys written and required.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/json/DecodingError.h"
#include "core/records/InvoiceStyle.h"
#include "support/ProfileRecords.h"
#include "support/RecordCoding.h"

namespace kelvo {
namespace {

using namespace test;

TEST(InvoiceStyleTest, ReadsAnySubsetAndWritesOnlyChoices) {
    EXPECT_EQ(encodeJson(InvoiceStyle{}), "{}");
    EXPECT_EQ(decodeJson<InvoiceStyle>("{}"), InvoiceStyle{});
    // The separators are given by their raw text, and the unknown key x is ignored.
    const InvoiceStyle style = decodeJson<InvoiceStyle>(R"({"separators":"1 234,56","showsName":false,"x":1})");
    EXPECT_EQ(style.separators, Separators::spaceComma);
    // A stored false is a choice and differs from an unset field, which would not compare equal to
    // false.
    EXPECT_EQ(style.showsName, false);
    expectRoundTrip(fullStyle());
    InvoiceStyle chosen;
    // Automatic is also what logo() answers when nothing is set. Equality looks at the field and
    // not at the accessor, so choosing the default still counts as a change.
    chosen.logoMode = LogoMode::automatic;
    EXPECT_NE(chosen, InvoiceStyle{}) << "a chosen default differs from no choice";
    EXPECT_EQ(InvoiceStyle{}.logo(), LogoMode::automatic);
    EXPECT_EQ(InvoiceStyle{}.numberStyle(), Separators::language);
    EXPECT_EQ(InvoiceStyle{}.currency(), CurrencyDisplay::symbol);
    EXPECT_EQ(fullStyle().spacing(), Density::compact);
}

TEST(InvoiceStyleTest, EnumerationTexts) {
    // The stored text need not match the enumerator: automatic is written as auto.
    EXPECT_EQ(encodeJson(std::vector<LogoMode>{LogoMode::automatic, LogoMode::square, LogoMode::wide, LogoMode::none}),
              R"(["auto","square","wide","none"])");
    // Three of these are stored as the sample number 1234.56 in their own notation, so the
    // punctuation is part of the value.
    EXPECT_EQ(encodeJson(std::vector<Separators>{Separators::language, Separators::commaDot, Separators::dotComma,
                                                 Separators::spaceComma}),
              R"(["language","1,234.56","1.234,56","1 234,56"])");
    EXPECT_EQ(encodeJson(std::vector<Density>{Density::comfortable, Density::compact}), R"(["comfortable","compact"])");
    EXPECT_EQ(encodeJson(std::vector<Details>{Details::besideCustomer, Details::footer}),
              R"(["besideCustomer","footer"])");
    EXPECT_EQ(encodeJson(std::vector<Discounts>{Discounts::column, Discounts::underLine}), R"(["column","underLine"])");
    EXPECT_EQ(encodeJson(std::vector<CurrencyDisplay>{CurrencyDisplay::symbol, CurrencyDisplay::code}),
              R"(["symbol","code"])");
    EXPECT_EQ(encodeJson(std::vector<Title>{Title::invoice, Title::quote, Title::creditNote, Title::paymentRequest}),
              R"(["invoice","quote","creditNote","paymentRequest"])");
    EXPECT_EQ(encodeJson(std::vector<InvoiceTemplate>{InvoiceTemplate::classic, InvoiceTemplate::bold,
                                                      InvoiceTemplate::minimal, InvoiceTemplate::modern,
                                                      InvoiceTemplate::formal}),
              R"(["classic","bold","minimal","modern","formal"])");
    EXPECT_THROW((void)decodeJson<Separators>(R"("spaceComma")"), DecodingError) << "raw values, not case names";
}

TEST(LogoCropTest, AllSixKeysAreWrittenAndRequired) {
    // The whole image is the crop from 0, 0 with width and height 1, so the numbers are shares of
    // the image and not pixels.
    EXPECT_EQ(encodeJson(LogoCrop::whole()), R"({"height":1,"padding":0,"removeWhite":false,"width":1,"x":0,"y":0})");
    // The long fraction has to come back unchanged, which fails if the writer shortens the digits
    // of a double.
    expectRoundTrip(LogoCrop{0.125, 0.3333333333333333, 0.5, 0.6, 0.02, true});
    // Only removeWhite is absent here; even this flag has no default on reading.
    EXPECT_THROW((void)decodeJson<LogoCrop>(R"({"x":0,"y":0,"width":1,"height":1,"padding":0})"), DecodingError);
}

} // namespace
} // namespace kelvo
