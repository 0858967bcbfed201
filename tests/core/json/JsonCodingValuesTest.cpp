/*
 * Checks how ids, dates and decimals pass through the JSON coding as fields of a record and, for
 * decimals, as bare values. A posting is decoded, encoded and decoded again to show that its
 * digits survive. Bad values must be refused with their field and byte, and decimals are compared
 * part by part with what Decimal::parse makes of the same text.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/base/Error.h"
#include "core/json/JsonCodingValues.h"
#include "core/json/JsonError.h"

namespace kelvo {
namespace {

struct Posting {
    Uuid id;
    LocalDate date;
    Decimal debit;
    std::optional<Decimal> rate;
    std::optional<LocalDate> due;
    bool operator==(const Posting&) const = default;
    static constexpr auto jsonFields() {
        return jsonFieldList(jsonRequired<&Posting::id>("id"), jsonRequired<&Posting::date>("date"),
                             jsonRequired<&Posting::debit>("debit"), jsonDefaulted<&Posting::rate>("rate"),
                             jsonDefaulted<&Posting::due>("due"));
    }
};

// The debit has 20 digits before the point and 18 after it, 38 in all, far more than a double
// holds, so a detour through one would show. The spelling is not kept: the id comes back in upper
// case and 0.10 is written as 0.1. The null due reads as unset and is then left out.
TEST(JsonCodingValuesTest, PostingRoundTripsWithExactDigitsAndUpperCaseIds) {
    const Posting posting =
        decodeJson<Posting>(R"({"id":"0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d","date":"2024-02-29",)"
                            R"("debit":12345678901234567890.123456789012345678,"rate":0.10,"due":null})");
    EXPECT_EQ(posting.id.toString(), "0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D");
    EXPECT_EQ(posting.date.toString(), "2024-02-29");
    EXPECT_EQ(posting.debit.toString(), "12345678901234567890.123456789012345678");
    EXPECT_FALSE(posting.due.has_value());
    const std::string text = encodeJson(posting);
    EXPECT_EQ(text, R"({"date":"2024-02-29","debit":12345678901234567890.123456789012345678,)"
                    R"("id":"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D","rate":0.1})");
    EXPECT_EQ(decodeJson<Posting>(text), posting);
}

// Dates are checked against the calendar: 2023-02-29 is refused because 2023 is no leap year. A
// quoted "1" does not pass as a number, and the last debit has 39 digits, one too many.
TEST(JsonCodingValuesTest, BadValuesNameTheirField) {
    const struct {
        const char* text;
        const char* sentence;
    } cases[] = {
        {R"({"id":"not-an-id","date":"2024-01-01","debit":1})", "Cannot read id: \"not-an-id\" is not an id."},
        {R"({"id":"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D","date":"2024-13-01","debit":1})",
         "Cannot read date: Invalid date 2024-13-01."},
        {R"({"id":"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D","date":"2023-02-29","debit":1})",
         "Cannot read date: Invalid date 2023-02-29."},
        {R"({"id":"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D","date":"2024-01-01","debit":"1"})",
         "Cannot read debit: expected a number, found a string."},
        {R"({"id":"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D","date":"2024-01-01","debit":1e999})",
         "Cannot read debit: the number 1e999 is out of range."},
        // Digits a decimal cannot keep would be rounded away and saved so at the next write.
        {R"({"id":"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D","date":"2024-01-01","debit":123456789012345678901234567890123456789})",
         "Cannot read debit: the number 123456789012345678901234567890123456789 has more than 38 digits, and reading it "
         "would round it."},
    };
    for (const auto& c : cases) {
        try {
            (void)decodeJson<Posting>(c.text);
            ADD_FAILURE() << c.text;
        } catch (const DecodingError& error) {
            // The sentence names the byte where the value at fault starts.
            std::string sentence = c.sentence;
            // The offset goes before the first ": ", right after the field name, so the date in
            // the message stays untouched.
            sentence.insert(sentence.find(": "), " (byte " + std::to_string(error.offset()) + ")");
            EXPECT_LT(error.offset(), std::string_view(c.text).size());
            EXPECT_EQ(error.what(), sentence);
        }
    }
}

// Amounts written plainly take a shorter road than other numbers: every number must still
// decode to the parts its text reads as, and every text that is no JSON number must still be
// refused.
TEST(JsonCodingValuesTest, DecimalsDecodeToThePartsOfTheirText) {
    for (const std::string_view text :
         {"0", "-0", "7", "0.5", "0.50", "-12.50", "-0.0", "0.000001", "36504.8", "1234567890123456789",
          "-999999999999.9999999", "12345678901234567890", "1234567890.1234567890", "1e5", "-1.5E-3", "0.5e+2",
          // 38 digits from the first nonzero one to the last: zeros around them only hold places.
          "12345678901234567890123456789012345678", "-1234567890123456789012345678901234567800000",
          "0.0000012345678901234567890123456789012345678", "1.2345678901234567890123456789012345678000e-20"}) {
        // Decimal::parse sets the expected result. Mantissa, exponent and sign are compared one by
        // one, because two decimals of equal value could still differ in how they split it, and -0
        // could lose its sign unnoticed.
        const auto read = Decimal::parse(text);
        ASSERT_TRUE(read) << text;
        const auto decoded = decodeJson<Decimal>(std::string(text));
        EXPECT_TRUE(decoded.mantissa() == read->mantissa()) << text;
        EXPECT_EQ(decoded.exponent(), read->exponent()) << text;
        EXPECT_EQ(decoded.isNegative(), read->isNegative()) << text;
        // Here a comma follows the number instead of the end of the text, so the reader must find
        // where the number stops.
        const auto inArray = decodeJson<std::vector<Decimal>>("[" + std::string(text) + ",1]");
        EXPECT_EQ(inArray.at(0).toString(), read->toString()) << text;
    }
    // The long texts each exceed 38 digits from the first nonzero digit to the last.
    // 1234567890123456789012345678901234567.89 has 37 before the point and 2 after it, 39
    // together, and in the last text the zeros between the two ones count as well.
    for (const std::string_view text :
         {"01", "-01", "1.", "-", "-.5", ".5", "1.5.3", "--1", "0x1", "1e", "+1", "00.5",
          // More digits than a decimal keeps, however they are written.
          "123456789012345678901234567890123456789012", "1234567890123456789012345678901234567.89",
          "0.000123456789012345678901234567890123456789", "1.00000000000000000000000000000000000001e5"}) {
        EXPECT_THROW((void)decodeJson<Decimal>("[" + std::string(text) + "]"), Error) << text;
        EXPECT_THROW((void)decodeJson<Decimal>(std::string(text)), Error) << text;
    }
}

// JSON numbers have no spelling for NaN, so encoding it has to fail.
TEST(JsonCodingValuesTest, NotANumberDecimalIsNotWritten) { EXPECT_THROW((void)encodeJson(Decimal::nan()), JsonError); }

} // namespace
} // namespace kelvo
