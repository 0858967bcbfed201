#include <gtest/gtest.h>

#include "core/base/MailLink.h"

namespace kelvo {
namespace {

// An address from the books is a link's one recipient, or no link: a stored address that would
// add recipients or fields to the link never reaches the mail program.
TEST(MailLinkTest, AnAddressIsOneRecipientOrNoLink) {
    const struct {
        const char* address;
        std::optional<std::string> link;
    } cases[] = {
        {"ann@example.com", "mailto:ann@example.com"},
        {"ann.lee+books@example.co.uk", "mailto:ann.lee+books@example.co.uk"},
        {"ann@example.com?cc=boss@evil.example&body=Pay", std::nullopt},
        {"a@x,eve@evil.example", std::nullopt},
        {"a@x;eve@evil.example", std::nullopt},
        {"Ann <ann@example.com>", std::nullopt},
        {"ann@example.com\r\nBcc: spy@example.com", std::nullopt},
        {"ann@exa\tmple.com", std::nullopt},
        {"ann%40example.com", std::nullopt},
        {"ann@", std::nullopt},
        {"@example.com", std::nullopt},
        {"ann@b@example.com", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(mailtoLink(c.address), c.link) << c.address;
}

TEST(MailLinkTest, SubjectAndBodyAreEncodedAsText) {
    EXPECT_EQ(mailtoLink("ann@example.com", "Due & owed", "Hi,\r\nBcc: x@y.example"),
              "mailto:ann@example.com?subject=Due%20%26%20owed&body=Hi%2C%0D%0ABcc%3A%20x%40y.example");
    EXPECT_EQ(mailtoLink("ann@example.com", {}, "x"), "mailto:ann@example.com?body=x");
}

TEST(MailLinkTest, PercentEncodingKeepsOnlyUnreservedBytes) {
    EXPECT_EQ(percentEncoded("a b&c=d?e#f"), "a%20b%26c%3Dd%3Fe%23f");
    EXPECT_EQ(percentEncoded("x@y.example", "@"), "x@y.example");
    EXPECT_EQ(percentEncoded("é\n"), "%C3%A9%0A");
}

} // namespace
} // namespace kelvo
