/*
 * Tests the record of one change made to the books: its JSON form, the defaults applied when it is
 * built, and the questions asked of it. A set names an author, a summary and a list of record
 * changes, each with an image before and after held as JSON text. Links to other sets say what it
 * undoes and what undid it. One filled-in sample serves both the round trip and the lookup by
 * record.
 */
#include <gtest/gtest.h>

#include "core/json/DecodingError.h"
#include "core/records/ChangeSet.h"
#include "support/RecordCoding.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::id;

// Sets each optional field, so a value lost in coding shows up in the comparison. The lookup test
// relies on these ids too: id(2) is a changed record, while id(3) appears as the undoing set and
// must not count as touched.
ChangeSet fullSet() {
    ChangeSet set;
    set.id = id(1);
    // The fraction is an eighth, which binary floating point holds exactly, so equality after the
    // round trip is a fair test.
    set.date = 725846400.125;
    set.author = ChangeAuthor::agent("Scribe", "mcp");
    set.summary = ChangeSummary{ChangeSummary::Action::reopenedBooks, "JE-0004", 2, "entries"};
    set.changes = {RecordChange{"entries", id(2).toString(), std::nullopt, R"({"number":"JE-0004"})"},
                   RecordChange{"settings", "closedThrough", "\"2024-12-31\"", std::nullopt}};
    set.reviewed = false;
    set.prompt = "Reopen \"December\"";
    set.undoneBy = id(3);
    set.undoes = id(4);
    set.undoneRecords = std::vector<std::string>{id(2).toString()};
    set.undoesRecord = "closedThrough";
    return set;
}

TEST(ChangeSetTest, FullSetRoundTripsWithImagesAsEscapedText) {
    const ChangeSet set = fullSet();
    const std::string text = encodeJson(set);
    // An image is carried as a string and not as a nested object, hence the escaped quotes.
    EXPECT_NE(text.find(R"("after":"{\"number\":\"JE-0004\"}")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("undoneBy":"00000000-0000-0000-0000-000000000003")"), std::string::npos);
    EXPECT_EQ(decodeJson<ChangeSet>(text), set);
}

TEST(ChangeSetTest, UserSetWritesOnlyItsRequiredKeys) {
    // No value is given for reviewed, so the true in the expected text comes from the user being
    // the author.
    const ChangeSet set = ChangeSet::make(id(1), 10.5, ChangeAuthor::user(),
                                          ChangeSummary{ChangeSummary::Action::added, "", 0, "accounts"}, {});
    EXPECT_EQ(
        encodeJson(set),
        R"({"author":{"kind":"user","name":""},"changes":[],"date":10.5,"id":"00000000-0000-0000-0000-000000000001",)"
        R"("reviewed":true,"summary":{"action":"added","collection":"accounts","count":0,"target":""}})");
    test::expectRoundTrip(set);
}

TEST(ChangeSetTest, MissingOptionalKeysReadAsAbsentAndReviewedIsReadAsStored) {
    const ChangeSet set = decodeJson<ChangeSet>(
        R"({"id":"00000000-0000-0000-0000-0000000000ab","date":1,"reviewed":false,"changes":[],"prompt":null,)"
        R"("author":{"kind":"user","name":"","via":null},"summary":{"action":"imported","target":"","count":3,"collection":"records"}})");
    EXPECT_EQ(set.id, id(0xAB)) << "ids are read in either case";
    EXPECT_FALSE(set.reviewed) << "a stored flag is never derived from the author";
    EXPECT_FALSE(set.prompt || set.undoneBy || set.undoes || set.undoneRecords || set.undoesRecord);
    EXPECT_FALSE(set.author.via);
    EXPECT_EQ(set.summary.action, ChangeSummary::Action::imported);
}

TEST(ChangeSetTest, RefusesMissingRequiredKeysAndUnknownTexts) {
    const char* author = R"("author":{"kind":"user","name":""})";
    const char* summary = R"("summary":{"action":"added","target":"","count":1,"collection":"x"})";
    // Left open, without "reviewed" and the closing brace, so that each case can add its own
    // ending. The check that follows proves this part readable, so a refusal is down to the
    // ending.
    const std::string base =
        std::string(R"({"id":"00000000-0000-0000-0000-000000000001","date":1,"changes":[],)") + author + "," + summary;
    EXPECT_NO_THROW((void)decodeJson<ChangeSet>(base + R"(,"reviewed":true})"));
    const std::string bad[] = {
        base + "}", // no "reviewed"
        base + R"(,"reviewed":true,"summary":{"action":"deleted","target":"","count":1,"collection":"x"}})",
        base + R"(,"reviewed":true,"author":{"kind":"robot","name":""}})",
        base + R"(,"reviewed":true,"author":{"kind":"agent"}})",
        base + R"(,"reviewed":true,"changes":[{"collection":"accounts"}]})",
        base + R"(,"reviewed":"yes"})",
    };
    for (const std::string& text : bad) {
        EXPECT_THROW((void)decodeJson<ChangeSet>(text), DecodingError) << text;
    }
}

// The image before decides first: without one the change counts as added, even when there is no
// image after either. With one, a missing image after means removed.
TEST(ChangeSetTest, KindFollowsTheImagesPresent) {
    const struct {
        std::optional<std::string> before, after;
        RecordChange::Kind kind;
    } cases[] = {
        {std::nullopt, std::nullopt, RecordChange::Kind::added},
        {std::nullopt, "{}", RecordChange::Kind::added},
        {"{}", std::nullopt, RecordChange::Kind::removed},
        {"{}", "{}", RecordChange::Kind::changed},
    };
    for (const auto& c : cases) {
        // The extra parentheses are needed because the preprocessor would take the commas inside
        // the braces as separators between macro arguments.
        EXPECT_EQ((RecordChange{"accounts", "X", c.before, c.after}.kind()), c.kind);
    }
}

TEST(ChangeSetTest, ReviewedDefaultsByAuthorUnlessGiven) {
    const ChangeSummary summary{ChangeSummary::Action::changed, "Rent", 1, "accounts"};
    EXPECT_TRUE(ChangeSet::make(id(1), 0, ChangeAuthor::user(), summary, {}).reviewed);
    EXPECT_FALSE(ChangeSet::make(id(1), 0, ChangeAuthor::agent("A", "chat"), summary, {}).reviewed);
    EXPECT_TRUE(ChangeSet::make(id(1), 0, ChangeAuthor::agent("A", "chat"), summary, {}, true).reviewed);
    // The second empty braces stand for reviewed and leave it undecided, so the prompt and the
    // undone set can follow. Undoing another set does not make this one undone.
    const ChangeSet undo = ChangeSet::make(id(1), 0, ChangeAuthor::user(), summary, {}, {}, "p", id(9));
    EXPECT_EQ(undo.undoes, id(9));
    EXPECT_EQ(undo.prompt, "p");
    EXPECT_FALSE(undo.isUndone());
}

TEST(ChangeSetTest, AuthorsDifferByChannel) {
    EXPECT_TRUE(ChangeAuthor::agent("A", "mcp").isAgent());
    EXPECT_FALSE(ChangeAuthor::user().isAgent());
    EXPECT_NE(ChangeAuthor::agent("A", "mcp"), ChangeAuthor::agent("A", "chat"));
    // An agent with no name and no channel still differs from the user, because the kind is
    // compared too.
    EXPECT_NE(ChangeAuthor::agent("", std::nullopt), ChangeAuthor::user());
}

TEST(ChangeSetTest, TouchesComparesUpperCaseTextExactly) {
    ChangeSet set = fullSet();
    EXPECT_TRUE(set.touches(id(2)));
    EXPECT_FALSE(set.touches(id(3)));
    // This is the same id in lower case and it is not found, although ids read from JSON are
    // accepted in either case. Record ids in a change must therefore be written the way toString()
    // writes them.
    set.changes = {RecordChange{"entries", "00000000-0000-0000-0000-0000000000ab", std::nullopt, "{}"}};
    EXPECT_FALSE(set.touches(id(0xAB)));
    set.changes.clear();
    EXPECT_FALSE(set.touches(id(2)));
}

TEST(ChangeSetTest, EnumerationTexts) {
    EXPECT_EQ(enumName(ChangeAuthor::Kind::agent), "agent");
    EXPECT_EQ(enumName(RecordChange::Kind::removed), "removed");
    const char* actions[] = {"added",       "changed",       "removed", "posted",   "issued", "voided",  "paid",
                             "closedBooks", "reopenedBooks", "undid",   "imported", "edited", "restored"};
    // The list follows the declaration order of the enumeration, as the loop turns each index into
    // an action. The sizes are asserted first, so the loop does not run with an index that has no
    // action. A new action needs its text at the same position here.
    ASSERT_EQ(enumCases(ChangeSummary::Action{}).size(), std::size(actions));
    for (std::size_t i = 0; i < std::size(actions); ++i) {
        EXPECT_EQ(enumName(static_cast<ChangeSummary::Action>(i)), actions[i]);
    }
}

} // namespace
} // namespace kelvo
