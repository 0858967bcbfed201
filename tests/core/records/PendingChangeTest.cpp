/*
 * Checks that a pending change survives JSON coding unchanged and that its reason is the one key
 * that may be absent. Both tests start from the same sample record, which differs only in the
 * reason passed in.
 */
#include <gtest/gtest.h>

#include "core/json/DecodingError.h"
#include "core/records/PendingChange.h"
#include "support/RecordCoding.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::id;

// The input is itself JSON held as text, so its quotes must come out escaped. The fraction .25 is
// exact in binary, which lets the tests compare the written time literally.
PendingChange change(std::optional<std::string> reason) {
    return PendingChange{id(1),
                         "Scribe",
                         725846400.25,
                         "post_entry",
                         R"({"number":"JE-0004"})",
                         "Post entry %@ dated %@",
                         {"JE-0004", "2024-03-01"},
                         std::move(reason)};
}

TEST(PendingChangeTest, RoundTripsAndLeavesOutAnAbsentReason) {
    // A reason of a single blank is still a reason and must not be trimmed or dropped.
    test::expectRoundTrip(change(" "));
    const std::string text = encodeJson(change(std::nullopt));
    EXPECT_EQ(text, R"({"agent":"Scribe","arguments":["JE-0004","2024-03-01"],"created":725846400.25,)"
                    R"("id":"00000000-0000-0000-0000-000000000001","input":"{\"number\":\"JE-0004\"}",)"
                    R"("summary":"Post entry %@ dated %@","tool":"post_entry"})");
    EXPECT_EQ(decodeJson<PendingChange>(text), change(std::nullopt));
}

TEST(PendingChangeTest, EveryKeyButReasonIsRequired) {
    const std::string full = encodeJson(change(std::nullopt));
    for (const char* key : {"agent", "arguments", "created", "id", "input", "summary", "tool"}) {
        // Renaming the key leaves it missing while keeping the object well formed.
        std::string text = full;
        const std::string quoted = std::string("\"") + key + "\":";
        // Matching the quotes and the colon as well finds the key itself, not the same word inside
        // a value.
        text.replace(text.find(quoted), quoted.size(), std::string("\"x") + key + "\":");
        EXPECT_THROW((void)decodeJson<PendingChange>(text), DecodingError) << key;
    }
}

} // namespace
} // namespace kelvo
