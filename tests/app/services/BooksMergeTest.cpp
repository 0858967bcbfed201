#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "app/services/BooksMerge.h"
#include "core/history/HistoryRecording.h"
#include "core/json/JSONValue.h"
#include "core/records/Contact.h"
#include "core/records/PendingChange.h"
#include "support/EditingBooks.h"
#include "support/FullBooks.h"

namespace kelvo {
namespace {

using test::EditingBooks;

Contact contactNamed(const std::string& name) {
    Contact contact;
    contact.id = Uuid::random();
    contact.name = name;
    return contact;
}

PendingChange pendingChange(const std::string& tool) {
    PendingChange change;
    change.id = Uuid::random();
    change.agent = "Helper";
    change.tool = tool;
    return change;
}

TEST(BooksMergeTest, EachSideKeepsWhatOnlyItChanged) {
    EditingBooks shop;
    const Contact kept = contactNamed("Kept");
    shop.books.contacts.append(kept);
    const PendingChange waiting = pendingChange("post_entry");
    const PendingChange declined = pendingChange("delete_entry");
    shop.books.pending.append(waiting);
    shop.books.pending.append(declined);
    const Workspace base = shop.books;

    Workspace mine = base;
    mine.contacts.append(contactNamed("Mine"));
    recordChange(mine, base, ChangeAuthor::user(), 100);
    mine.pending.eraseIf([&](const PendingChange& change) { return change.id == declined.id; });

    Workspace theirs = base;
    theirs.contacts.append(contactNamed("Theirs"));
    recordChange(theirs, base, ChangeAuthor::agent("Helper", "mcp"), 50);
    theirs.pending.append(pendingChange("add_contact"));

    const BooksMergeResult merged = mergeBooks(base, mine, theirs);
    EXPECT_TRUE(merged.conflicts.empty());
    std::vector<std::string> names;
    for (const Contact& contact : merged.books.contacts) {
        names.push_back(contact.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Kept", "Theirs", "Mine"}));
    ASSERT_EQ(merged.books.history.size(), 2u);
    EXPECT_EQ(merged.books.history[0].author.name, "Helper"); // ordered by date
    ASSERT_EQ(merged.books.pending.size(), 2u);
    EXPECT_EQ(merged.books.pending[0].id, waiting.id);
    EXPECT_EQ(merged.books.pending[1].tool, "add_contact");
}

TEST(BooksMergeTest, ARecordChangedOnBothSidesKeepsMineAndIsNamed) {
    EditingBooks shop;
    const Contact acme = contactNamed("Acme");
    shop.books.contacts.append(acme);
    const Workspace base = shop.books;
    Workspace mine = base;
    Contact myAcme = acme;
    myAcme.name = "Acme (mine)";
    mine.contacts.replace(0, myAcme);
    Workspace theirs = base;
    Contact theirAcme = acme;
    theirAcme.name = "Acme (theirs)";
    theirs.contacts.replace(0, theirAcme);

    const BooksMergeResult merged = mergeBooks(base, mine, theirs);
    ASSERT_EQ(merged.conflicts.size(), 1u);
    EXPECT_EQ(merged.books.contacts[0].name, "Acme (mine)");

    // The same change made on both sides is no conflict.
    const BooksMergeResult same = mergeBooks(base, mine, mine);
    EXPECT_TRUE(same.conflicts.empty());
}

// The top-level members of a books file's text, by key, each value as written. The file is
// pretty-printed, so a member of the top object starts a line indented by two spaces.
std::map<std::string, std::string> topLevel(const std::string& text) {
    std::map<std::string, std::string> members;
    std::string key;
    std::string value;
    const auto keep = [&] {
        if (key.empty()) return;
        while (!value.empty() && (value.back() == '\n' || value.back() == ',')) value.pop_back();
        members[key] = value;
    };
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        if (line.starts_with("  \"")) {
            keep();
            const std::size_t close = line.find('"', 3);
            key = line.substr(3, close - 3);
            value = line.substr(line.find(':', close) + 2) + "\n";
        } else if (line != "{" && line != "}") {
            value += line + "\n";
        }
    }
    keep();
    return members;
}

Workspace booksOf(const std::map<std::string, std::string>& members) {
    std::string text = "{\n";
    for (const auto& [key, value] : members) {
        if (text.size() > 2) text += ",\n";
        text += "\"" + key + "\" : " + value;
    }
    return Workspace::decode(text + "\n}\n");
}

// A part's value for comparing: lists as the multiset of their elements, since a merge may
// append a record where the other side had it elsewhere.
std::vector<std::string> comparable(const std::string& value) {
    const JSONValue parsed = JSONValue::parse(value);
    std::vector<std::string> texts;
    if (const auto* list = parsed.array()) {
        for (const JSONValue& element : *list) texts.push_back(element.text());
        std::sort(texts.begin(), texts.end());
    } else {
        texts.push_back(parsed.text());
    }
    return texts;
}

TEST(BooksMergeTest, EveryPartOfTheBooksFileChangedOnOneSideSurvivesTheMerge) {
    const std::map<std::string, std::string> full = topLevel(test::fullBooks().encoded());
    // The books as last read: the same books (id) with nothing in them but another name and
    // currency, so that every part of the full books is a change.
    std::map<std::string, std::string> base{{"version", full.at("version")},
                                            {"id", full.at("id")},
                                            {"name", "\"Base\""},
                                            {"reporting", "\"JPY\""}};
    ASSERT_NE(full.at("name"), base.at("name"));
    ASSERT_NE(full.at("reporting"), base.at("reporting"));
    ASSERT_GT(full.size(), 30U) << "the full books set every part";

    for (const auto& [key, value] : full) {
        // The identity is not a part: books of another id are never merged (the store refuses
        // them), and the version is the format's.
        if (key == "id" || key == "version") continue;
        SCOPED_TRACE(key);
        // The other side changes another part meanwhile.
        const std::string other = key == "name" ? "reporting" : "name";
        std::map<std::string, std::string> changed = base;
        changed[key] = value;
        std::map<std::string, std::string> otherChanged = base;
        otherChanged[other] = full.at(other);

        for (const bool mineChangedIt : {true, false}) {
            SCOPED_TRACE(mineChangedIt ? "this side changed it" : "the disk changed it");
            const Workspace before = booksOf(base);
            const Workspace changedBooks = booksOf(changed);
            const Workspace otherBooks = booksOf(otherChanged);
            const BooksMergeResult merged = mineChangedIt ? mergeBooks(before, changedBooks, otherBooks)
                                                          : mergeBooks(before, otherBooks, changedBooks);
            EXPECT_TRUE(merged.conflicts.empty());
            EXPECT_TRUE(merged.partConflicts.empty());
            const std::map<std::string, std::string> result = topLevel(merged.books.encoded());
            ASSERT_TRUE(result.contains(key));
            EXPECT_EQ(comparable(result.at(key)), comparable(value));
            EXPECT_EQ(result.at(other), full.at(other));
        }
    }
}

TEST(BooksMergeTest, APartChangedDifferentlyOnBothSidesKeepsMineAndIsNamed) {
    EditingBooks shop;
    const Workspace base = shop.books;
    Workspace mine = base;
    mine.reporting = CurrencyCode::eur();
    mine.statementMappings[shop.bank.id] = StatementMapping{};
    Workspace theirs = base;
    theirs.reporting = CurrencyCode("GBP");
    theirs.agentSettings.hiddenAccountIDs = {shop.fx.id};

    const BooksMergeResult merged = mergeBooks(base, mine, theirs);
    EXPECT_EQ(merged.books.reporting, CurrencyCode::eur());
    EXPECT_EQ(merged.books.agentSettings, theirs.agentSettings); // only the disk changed it
    EXPECT_TRUE(merged.books.statementMappings.contains(shop.bank.id));
    EXPECT_EQ(merged.partConflicts, std::vector<std::string>{"reporting"});

    // The same change on both sides is no conflict.
    EXPECT_TRUE(mergeBooks(base, mine, mine).partConflicts.empty());
}

} // namespace
} // namespace kelvo
