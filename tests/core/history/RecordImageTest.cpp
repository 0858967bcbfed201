/*
 * Checks that recordImage gives equal records identical compact JSON with sorted keys, and that
 * readRecordImage turns such text back into a record. Either result can be empty: for a value JSON
 * cannot hold, or for text that does not read as the wanted type. The tests compare whole images
 * or search them for fragments.
 */
#include <gtest/gtest.h>

#include "core/history/RecordImage.h"
#include "core/records/TaxCode.h"
#include "support/HistoryRecords.h"

namespace kelvo {
namespace {

using namespace test;

TEST(RecordImageTest, SameRecordAlwaysGivesSameCompactSortedText) {
    Contact first = contact(1, "Acme");
    first.email = "a@acme.test";
    const Contact again = first;
    const auto image = recordImage(first);
    ASSERT_TRUE(image);
    EXPECT_EQ(image, recordImage(again));
    EXPECT_EQ(image, recordImage(first));
    EXPECT_EQ(image->find(' '), std::string::npos) << *image;
    EXPECT_EQ(image->find('\n'), std::string::npos);
    // Keys in ascending order.
    EXPECT_LT(image->find("\"email\""), image->find("\"id\""));
    EXPECT_LT(image->find("\"id\""), image->find("\"name\""));
}

TEST(RecordImageTest, EqualDecimalsWrittenAlikeWhateverTheirScale) {
    TaxCode wide;
    wide.id = id(3);
    wide.code = "VAT";
    wide.rate = dec("0.150");
    TaxCode narrow = wide;
    narrow.rate = dec("0.15");
    EXPECT_EQ(wide, narrow);
    EXPECT_EQ(recordImage(wide), recordImage(narrow));
    // The text 0.150 also contains 0.15, so this search alone would pass with the trailing zero
    // kept; the next one rules that out.
    EXPECT_NE(recordImage(wide)->find("0.15"), std::string::npos);
    EXPECT_EQ(recordImage(wide)->find("0.150"), std::string::npos);

    Payment one;
    one.amount = dec("1.50");
    Payment other = one;
    other.amount = dec("1.5");
    EXPECT_EQ(recordImage(one), recordImage(other));
}

TEST(RecordImageTest, SlashesAreEscaped) {
    EXPECT_EQ(recordImage(std::string("A/B Trading")), R"("A\/B Trading")");
    const auto image = recordImage(contact(2, "Smith/Jones"));
    ASSERT_TRUE(image);
    EXPECT_NE(image->find(R"(Smith\/Jones)"), std::string::npos);
}

TEST(RecordImageTest, ReadsBackWhatItWroteAndRefusesWhatDoesNotRead) {
    const Contact record = contact(4, "Smith/Jones");
    EXPECT_EQ(readRecordImage<Contact>(*recordImage(record)), record);
    EXPECT_FALSE(readRecordImage<Contact>("{"));
    EXPECT_FALSE(readRecordImage<Contact>("{}")); // required keys missing
    EXPECT_FALSE(readRecordImage<Contact>("[]"));
    // Two layers: the outer result tells whether the text could be read, the inner optional is the
    // date itself, so null reads successfully as no date.
    const auto unset = readRecordImage<std::optional<LocalDate>>("null");
    ASSERT_TRUE(unset);
    EXPECT_FALSE(*unset);
}

TEST(RecordImageTest, ValueJsonCannotHoldHasNoImage) {
    // The bytes FF and FE never occur in valid UTF-8, and JSON has no number for NaN.
    EXPECT_FALSE(recordImage(std::string("\xff\xfe")));
    EXPECT_FALSE(recordImage(Decimal::nan()));
}

} // namespace
} // namespace kelvo
