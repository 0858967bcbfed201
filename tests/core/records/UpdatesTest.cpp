/*
 * Checks the comparing of version texts and the reading of an update feed from JSON. Text that is
 * not JSON fails with JsonError, while JSON of the wrong shape or with a refused url fails with
 * DecodingError. The url is judged on reading, since encoding writes it as it stands.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/json/DecodingError.h"
#include "core/json/JsonError.h"
#include "core/records/Updates.h"

namespace kelvo {
namespace {

TEST(UpdateFeedTest, ComparesVersionsPartByPartAsWholeNumbers) {
    // Missing parts count as 0, so 1.0 equals 1, and leading zeros are ignored, so 01.002 equals
    // 1.2. Text without digits counts as 0. 18446744073709551615 is the largest unsigned 64-bit
    // number, so that pair differs just past the limit. The literal with \xff is split because the
    // hex escape would otherwise take the following 3 as a further digit.
    const struct {
        const char* version;
        const char* than;
        int order; // 1: newer, 0: neither newer, -1: older
    } cases[] = {
        {"1.10", "1.9", 1},
        {"1.0", "1", 0},
        {"1.2.0", "1.2", 0},
        {"1.2.1", "1.2", 1},
        {"2", "1.99.99", 1},
        {"beta 2 build 7", "2.6", 1},
        {"rel1.10", "1..9", 1},
        {"1.10 beta", "1.10", 0},
        {"", "0.0.1", -1},
        {"garbage", "0", 0},
        {"garbage", "0.0.1", -1},
        {"01.002", "1.2", 0},
        // Parts far beyond 64 bits compare exactly instead of overflowing or being dropped.
        {"1.100000000000000000000000000000", "1.99999999999999999999999999999", 1},
        {"1.18446744073709551616", "1.18446744073709551615", 1},
        {"99999999999999999999999.1", "99999999999999999999999", 1},
        // A run of number characters that are not 0 to 9 is dropped as a whole.
        {"1.\u0663", "1", 0},
        {"2\u00BD.1", "1.5", -1},
        {"1.2\xff"
         "3",
         "1.2.2", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " vs " + c.than);
        // Comparing both ways makes an order of 0 mean that neither side is newer, not merely that
        // the first is not.
        EXPECT_EQ(UpdateFeed::isNewer(c.version, c.than), c.order > 0);
        EXPECT_EQ(UpdateFeed::isNewer(c.than, c.version), c.order < 0);
    }
}

TEST(UpdateFeedTest, DecodesWithVersionAndUrlRequired) {
    const UpdateFeed plain = decodeJson<UpdateFeed>(
        R"({"version":"1.4.2","url":"https://example.com/kelvo.tar.gz","released":null,"extra":3})");
    // A null released reads as unset and the unknown key extra is passed over; neither comes back
    // when the feed is written again.
    EXPECT_EQ(plain, (UpdateFeed{"1.4.2", "https://example.com/kelvo.tar.gz", std::nullopt, std::nullopt}));
    EXPECT_EQ(encodeJson(plain), R"({"url":"https://example.com/kelvo.tar.gz","version":"1.4.2"})");

    const UpdateFeed full = {"2.0", "https://example.com/2", "2026-12-01", std::vector<std::string>{"Faster", "Fixes"}};
    EXPECT_EQ(decodeJson<UpdateFeed>(encodeJson(full)), full);
    // Equal feeds must hash alike. Unequal feeds may share a hash in general, so the second check
    // speaks only for these two.
    EXPECT_EQ(std::hash<UpdateFeed>{}(decodeJson<UpdateFeed>(encodeJson(full))), std::hash<UpdateFeed>{}(full));
    EXPECT_NE(std::hash<UpdateFeed>{}(full), std::hash<UpdateFeed>{}(plain));

    // A null url is refused although a null released reads, because url is required.
    const char* refused[] = {
        R"({"url":"https://example.com"})",
        R"({"version":"1.0"})",
        R"({"version":1.0,"url":"https://example.com"})",
        R"({"version":"1.0","url":null})",
        R"({"version":"1.0","url":"https://example.com","notes":"one note"})",
        R"({"version":"1.0","url":"https://example.com","notes":[1]})",
        R"({"version":"1.0","url":"https://example.com","released":5})",
        R"(["1.0","https://example.com"])",
    };
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        EXPECT_THROW((void)decodeJson<UpdateFeed>(text), DecodingError);
    }
    EXPECT_THROW((void)decodeJson<UpdateFeed>("{not json"), JsonError);
}

// The url is what the program opens: only an absolute https address reads (a plain http link
// could be changed on its way).
TEST(UpdateFeedTest, RefusesAFeedWhoseUrlIsNoWebAddress) {
    // The scheme is compared without regard to case. A user part and a port are allowed, but
    // neither can stand in for a missing host. Spaces and control characters are refused, and a
    // leading space is not trimmed away.
    const struct {
        const char* url;
        bool reads;
    } cases[] = {
        {"https://example.com/kelvo.tar.gz", true},
        {"HTTPS://Example.com:8080/a?b=c#d", true},
        {"http://example.com/kelvo.tar.gz", false},
        {"HTTP://Example.com:8080/a?b=c#d", false},
        {"https://user@example.com/", true},
        {"", false},
        {"example.com/kelvo.tar.gz", false},
        {"//example.com/kelvo", false},
        {"ftp://example.com/kelvo", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///kelvo", false},
        {"https://user@/kelvo", false},
        {"https://:443/kelvo", false},
        {"https://exa mple.com", false},
        {"https://example.com/\nx", false},
        {"https://example.com/\x01", false},
        {" https://example.com", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // Encoding checks nothing, so it writes the feed as a server could.
        const std::string text = encodeJson(UpdateFeed{"1.0", c.url, std::nullopt, std::nullopt});
        if (c.reads) {
            EXPECT_EQ(decodeJson<UpdateFeed>(text).url, c.url);
        } else {
            // EXPECT_THROW would not give access to the error, whose path and case are checked
            // here. ADD_FAILURE reports a url that was read and lets the remaining ones run.
            try {
                (void)decodeJson<UpdateFeed>(text);
                ADD_FAILURE() << "read";
            } catch (const DecodingError& error) {
                EXPECT_EQ(error.path(), "url");
                EXPECT_EQ(error.errorCase(), DecodingErrorCase::invalidValue);
            }
        }
    }
}

} // namespace
} // namespace kelvo
