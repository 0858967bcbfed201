#include <gtest/gtest.h>

#include <string>
#include <string_view>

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
    };
    for (const auto& c : cases) {
        try {
            (void)decodeJson<Posting>(c.text);
            ADD_FAILURE() << c.text;
        } catch (const DecodingError& error) {
            // The sentence names the byte where the value at fault starts.
            std::string sentence = c.sentence;
            sentence.insert(sentence.find(": "), " (byte " + std::to_string(error.offset()) + ")");
            EXPECT_LT(error.offset(), std::string_view(c.text).size());
            EXPECT_EQ(error.what(), sentence);
        }
    }
}

TEST(JsonCodingValuesTest, NotANumberDecimalIsNotWritten) { EXPECT_THROW((void)encodeJson(Decimal::nan()), JsonError); }

} // namespace
} // namespace kelvo
