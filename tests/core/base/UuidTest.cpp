/*
 * Covers a 16-byte id from end to end: random creation, parsing and writing its text, order and
 * hash. Expected results are fixed texts or are worked out in the test, digit by digit, so the
 * parser is not merely checked against the writer. The fork test relies on POSIX pipes and
 * processes.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <unordered_set>

#include <sys/wait.h>
#include <unistd.h>

#include "core/base/Uuid.h"

namespace kelvo {
namespace {

TEST(UuidTest, RandomIdsAreVersionFourWithTheStandardVariant) {
    std::unordered_set<Uuid> seen;
    for (int i = 0; i < 10000; ++i) {
        const Uuid id = Uuid::random();
        // The high half of byte 6 holds the version. The top two bits of byte 8 hold the variant
        // and must be 1 and 0, which puts that byte between 0x80 and 0xBF.
        ASSERT_EQ(id.bytes()[6] >> 4, 4);
        ASSERT_EQ(id.bytes()[8] & 0xC0, 0x80);
        ASSERT_TRUE(seen.insert(id).second) << "repeated id " << id.toString();
    }
    const std::string text = Uuid::random().toString();
    // Eight digits, a hyphen, four digits and a hyphen fill positions 0 to 13, so position 14
    // shows the high half of byte 6.
    EXPECT_EQ(text[14], '4');
}

// New ids come from a per-process buffer of random bytes; a forked child must not repeat
// the ids its parent hands out next.
TEST(UuidTest, ForkedChildDoesNotRepeatTheParentsIds) {
    (void)Uuid::random(); // fill this thread's buffer before forking
    // After the fork the two processes no longer see each other's memory, so the child sends its
    // id back through this pipe.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child must leave through _exit: returning would run the remaining tests a second time.
    // For the same reason this branch uses no ASSERT, which returns on failure.
    if (child == 0) {
        const auto bytes = Uuid::random().bytes();
        const bool written = ::write(fds[1], bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(fds[1]);
    Uuid::Bytes childBytes{};
    // The parent has closed its own write end by now, so a child that ends without writing makes
    // this read return 0 instead of blocking.
    const ssize_t got = ::read(fds[0], childBytes.data(), childBytes.size());
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // After a short read childBytes would still hold zeros, and the comparison below would pass
    // without proving anything.
    ASSERT_EQ(got, static_cast<ssize_t>(childBytes.size()));
    // This is the parent's first id since the fork, the one a buffer copied into the child would
    // have given there too.
    EXPECT_NE(Uuid(childBytes), Uuid::random());
}

TEST(UuidTest, ParsesEitherCaseAndWritesUpperCase) {
    const auto upper = Uuid::parse("E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
    const auto lower = Uuid::parse("e621e1f8-c36c-495a-93fc-0c247a3e6e5f");
    const auto mixed = Uuid::parse("e621E1f8-C36c-495A-93fC-0c247A3e6E5f");
    ASSERT_TRUE(upper && lower && mixed);
    EXPECT_EQ(*upper, *lower);
    EXPECT_EQ(*upper, *mixed);
    EXPECT_EQ(lower->toString(), "E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
    // The first two digits make byte 0 and the last two byte 15: bytes follow the order of the
    // text.
    EXPECT_EQ(upper->bytes()[0], 0xE6);
    EXPECT_EQ(upper->bytes()[15], 0x5F);

    std::string appended = "id=";
    upper->appendTo(appended);
    EXPECT_EQ(appended, "id=E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
}

TEST(UuidTest, RoundTripsRandomIdsThroughText) {
    for (int i = 0; i < 100; ++i) {
        const Uuid id = Uuid::random();
        EXPECT_EQ(Uuid::parse(id.toString()), id);
    }
}

TEST(UuidTest, RefusesEveryOtherText) {
    const struct {
        const char* name;
        // A std::string carries its own length, so the NUL case really is 36 bytes long; a plain
        // char pointer would end before the NUL.
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"one short", "E621E1F8-C36C-495A-93FC-0C247A3E6E5"},
        {"one long", "E621E1F8-C36C-495A-93FC-0C247A3E6E5F0"},
        {"braces", "{E621E1F8-C36C-495A-93FC-0C247A3E6E5F}"},
        {"no hyphens, padded to length", "E621E1F8C36C495A93FC0C247A3E6E5F0000"},
        {"hyphen moved left", "E621E1F-8C36C-495A-93FC-0C247A3E6E5F"},
        {"last hyphen moved", "E621E1F8-C36C-495A-93FC0-C247A3E6E5F"},
        {"letter beyond F", "G621E1F8-C36C-495A-93FC-0C247A3E6E5F"},
        {"hyphen in a hex place", "E621E1F8-C36C-495A-93FC--C247A3E6E5F"},
        {"space", "E621E1F8-C36C-495A-93FC-0C247A3E6E5 "},
        {"sign", "+621E1F8-C36C-495A-93FC-0C247A3E6E5F"},
        {"non-ASCII byte", "\xC3\xA9"
                           "21E1F8-C36C-495A-93FC-0C247A3E6E5F"},
        {"NUL byte", std::string("E621E1F8-C36C-495A-93FC-0C247A3E6E5") + '\0'},
    };
    for (const auto& c : cases) EXPECT_FALSE(Uuid::parse(c.text).has_value()) << c.name;
}

// Every one of the 32 digit places, against every byte: a hexadecimal digit of either case
// gives its value there, anything else refuses the text.
TEST(UuidTest, EachDigitPlaceTakesExactlyTheHexadecimalDigits) {
    const std::string base = "E621E1F8-C36C-495A-93FC-0C247A3E6E5F";
    const Uuid original = *Uuid::parse(base);
    // Counts digit places without the hyphens, while at counts characters. At position 9, just
    // after the first hyphen, digit is 8, which belongs to byte 4.
    std::size_t digit = 0;
    for (std::size_t at = 0; at < base.size(); ++at) {
        if (base[at] == '-') continue;
        for (int byte = 0; byte < 256; ++byte) {
            const char c = static_cast<char>(byte);
            std::string text = base;
            text[at] = c;
            // Stays -1 for a byte that is no digit. Bytes from 128 up match none of the ranges,
            // whether char is signed or not.
            int value = -1;
            if (c >= '0' && c <= '9') value = c - '0';
            if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
            if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
            const auto parsed = Uuid::parse(text);
            if (value < 0) {
                EXPECT_FALSE(parsed.has_value()) << "byte " << byte << " at " << at;
                continue;
            }
            ASSERT_TRUE(parsed.has_value()) << "byte " << byte << " at " << at;
            Uuid::Bytes expected = original.bytes();
            auto& changed = expected[digit / 2];
            // An even digit is the high half of its byte, an odd one the low half, and the other
            // half keeps its value. Putting 'a' at position 1 turns byte 0 from 0xE6 into 0xE0 |
            // 10 = 0xEA.
            changed = static_cast<std::uint8_t>(digit % 2 == 0 ? (changed & 0x0F) | (value << 4)
                                                               : (changed & 0xF0) | value);
            EXPECT_EQ(parsed->bytes(), expected) << "byte " << byte << " at " << at;
        }
        ++digit;
    }
}

TEST(UuidTest, NilIsTheDefaultAndAllZero) {
    EXPECT_TRUE(Uuid().isNil());
    EXPECT_EQ(Uuid().toString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(Uuid::parse("00000000-0000-0000-0000-000000000000"), Uuid());
    EXPECT_FALSE(Uuid::parse("00000000-0000-0000-0000-000000000001")->isNil());
}

TEST(UuidTest, OrdersLikeItsUpperCaseText) {
    std::set<Uuid> ids;
    std::set<std::string> texts;
    for (int i = 0; i < 200; ++i) {
        const Uuid id = Uuid::random();
        ids.insert(id);
        texts.insert(id.toString());
    }
    // Both sets iterate in ascending order, so they must match step by step. Upper-case text sorts
    // as the bytes do because '0' to '9' come before 'A' to 'F' in ASCII.
    auto text = texts.begin();
    for (const Uuid& id : ids) EXPECT_EQ(id.toString(), *text++);
}

TEST(UuidTest, IdsDifferingInOneByteHashApart) {
    // Sequential fixture ids must not pile into one bucket.
    std::unordered_set<std::size_t> hashes;
    for (int byte = 0; byte < 16; ++byte) {
        Uuid::Bytes bytes{};
        bytes[static_cast<std::size_t>(byte)] = 1;
        hashes.insert(std::hash<Uuid>{}(Uuid(bytes)));
    }
    hashes.insert(std::hash<Uuid>{}(Uuid()));
    // Sixteen ids with a 1 in a different byte each, plus the nil id, must give 17 hashes; a hash
    // that skipped a byte or ignored its place would give fewer.
    EXPECT_EQ(hashes.size(), 17u);
}

} // namespace
} // namespace kelvo
