/*
 * Checks that the typed-value readers answer malformed text with both a recorded failure and an
 * exception, and read well-formed text exactly. The expected failures are captured by a temporary
 * reporter, so the running test can inspect them without failing itself. The exception is caught
 * inside the captured action, which lets the capture return its result.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "support/Values.h"

namespace kelvo {
namespace {

// The failures `action` reports to the running test (caught, so that this test can look at
// them): how many, and the first one's message.
struct Reported {
    int count = 0;
    std::string firstMessage;
};

Reported failuresOf(const std::function<void()>& action) {
    ::testing::TestPartResultArray failures;
    {
        // Failures land in the array only while this reporter lives; the inner block ends it, so
        // later expectations reach the real test again.
        const ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        action();
    }
    Reported reported{failures.size(), ""};
    // Index 0 exists only when something was reported; GoogleTest aborts on an index out of range.
    if (reported.count > 0) reported.firstMessage = failures.GetTestPartResult(0).message();
    return reported;
}

TEST(ValuesTest, TyposFailTheTestAndStopIt) {
    struct Typo {
        const char* text;
        std::function<void(const char*)> read;
    };
    const auto readDecimal = [](const char* text) { (void)test::dec(text); };
    const auto readDate = [](const char* text) { (void)test::day(text); };
    const Typo typos[] = {
        {"1,5", readDecimal},     {"", readDecimal}, {"12.5.1", readDecimal},  {"ten", readDecimal},
        {"2024-02-30", readDate}, {"", readDate},    {"31.12.2024", readDate},
    };
    for (const Typo& typo : typos) {
        SCOPED_TRACE(typo.text);
        bool thrown = false;
        const Reported failures = failuresOf([&] {
            try {
                typo.read(typo.text);
            } catch (const std::invalid_argument&) {
                thrown = true;
            }
        });
        EXPECT_TRUE(thrown) << "the test must stop at the typo";
        EXPECT_EQ(failures.count, 1) << "the typo must fail the test even where the exception is swallowed";
        // The quotes keep the check meaningful for the empty typo: it looks for two adjacent
        // quotes, while a bare empty text would be found in any message.
        EXPECT_NE(failures.firstMessage.find(std::string("\"") + typo.text + "\""), std::string::npos);
    }
}

TEST(ValuesTest, ReadsWhatIsWrittenAndGivesFixedIds) {
    EXPECT_EQ(test::dec("-12.50").toString(), "-12.5");
    EXPECT_EQ(test::day("2024-02-29"), LocalDate(2024, 2, 29));
    EXPECT_EQ(test::idText(0xAB), "00000000-0000-0000-0000-0000000000AB");
    // The texts end in 09 and 0A, so the order must hold across the step from digit to letter.
    EXPECT_LT(test::id(9), test::id(10)) << "ids sort as their numbers";
}

} // namespace
} // namespace kelvo
