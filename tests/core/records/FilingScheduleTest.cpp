#include <gtest/gtest.h>

#include "support/RecordTestSupport.h"
#include "core/records/FilingSchedule.h"

namespace kelvo {
namespace {

TEST(FilingScheduleTest, RoundTripsWithAllThreeKeys) {
    EXPECT_EQ(test::expectRoundTrip(FilingSchedule{FilingSchedule::Every::yearly, 31, 1}),
              R"({"day":31,"every":"yearly","month":1})");
    EXPECT_EQ(test::expectRoundTrip(FilingSchedule{FilingSchedule::Every::quarterly, 20, 13}),
              R"({"day":20,"every":"quarterly","month":13})")
        << "the month is written for every schedule, in or out of range";
    EXPECT_EQ(encodeJson(FilingSchedule::Every::monthly), R"("monthly")");
}

TEST(FilingScheduleTest, AllKeysRequiredAndOnlyTheThreeTexts) {
    test::expectDecodingError<FilingSchedule>(R"({"every":"monthly","day":15})", DecodingErrorCase::missingKey);
    test::expectDecodingError<FilingSchedule>(R"({"every":"weekly","day":15,"month":1})", DecodingErrorCase::unknownCase);
    test::expectDecodingError<FilingSchedule>(R"({"every":"Monthly","day":15,"month":1})", DecodingErrorCase::unknownCase);
    test::expectDecodingError<FilingSchedule>(R"({"every":"monthly","day":"15","month":1})", DecodingErrorCase::wrongType);
    EXPECT_EQ(decodeJson<FilingSchedule>(R"({"every":"monthly","day":0,"month":-4})").month, -4)
        << "any integer is accepted for the day and the month";
}

} // namespace
} // namespace kelvo
