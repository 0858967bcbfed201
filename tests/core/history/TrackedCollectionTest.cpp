/*
 * Checks how each tracked part of the books is looked up, read as a text image and written back. A
 * lookup goes by collection name, and for "settings" by key as well; the entry it gives turns an
 * image into a label or a booking date, reads the current image from a workspace, or applies an
 * image to it. List collections address a record by its id text, while settings entries address
 * one value by its key. The tests run these steps on small workspaces and cover malformed images,
 * duplicate ids and unknown keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/history/HistoryError.h"
#include "core/history/RecordImage.h"
#include "core/history/TrackedCollection.h"
#include "core/records/Budget.h"
#include "core/records/InvestmentRevaluation.h"
#include "core/records/InvestmentTrade.h"
#include "core/records/Reconciliation.h"
#include "core/records/ReportNote.h"
#include "support/FullBooks.h"
#include "support/HistoryRecords.h"

namespace kelvo {
namespace {

using namespace test;

// Looks an entry up through a change that carries no images, so only name and key decide the
// match. All settings entries share one name, so the key has to be given for them. A failed lookup
// throws, which fails the calling test instead of letting it dereference null.
const TrackedCollection& collectionNamed(const std::string& name, const std::string& key = "") {
    const TrackedCollection* found = trackedCollection(RecordChange{name, key, std::nullopt, std::nullopt});
    if (found == nullptr) {
        throw std::logic_error("no tracked collection " + name + " " + key);
    }
    return *found;
}

TEST(TrackedCollectionTest, TableListsTheWatchedPartsInOrder) {
    std::vector<std::string> names;
    std::vector<std::string> keys;
    for (const TrackedCollection& collection : tracked()) {
        names.push_back(collection.name);
        if (collection.name == "settings") {
            // A settings label does not depend on the image, so the empty string is enough to get
            // it, and the label doubles as the key. The other collections give no label for an
            // empty image, so dereferencing theirs here would be invalid.
            keys.push_back(*collection.label(""));
        }
    }
    const std::vector<std::string> expectedNames = {
        "accounts",   "entries",     "contacts",  "taxCodes",     "recurring", "documents",   "reconciliations",
        "taxFilings", "reportNotes", "scenarios", "budgets",      "goals",     "importRules", "attachments",
        "brands",     "holdings",    "trades",    "revaluations", "settings",  "settings",    "settings",
        "settings",   "settings",    "settings",  "settings",     "settings",  "settings",    "settings",
        "settings"};
    EXPECT_EQ(names, expectedNames);
    const std::vector<std::string> expectedKeys = {"investmentSettings", "setup", "name",    "rates",
                                                   "closedThrough",      "tax",   "profile", "numbering",
                                                   "controlAccounts",    "statementMappings", "tradeMappings"};
    EXPECT_EQ(keys, expectedKeys);
    EXPECT_EQ(trackedCollection(RecordChange{"pending", "x", {}, {}}), nullptr);
    // A known collection name is not enough: "settings" with a key outside the table finds
    // nothing.
    EXPECT_EQ(trackedCollection(RecordChange{"settings", "agentSettings", {}, {}}), nullptr);
}

TEST(TrackedCollectionTest, LabelsAndBookingDatesComeFromTheImages) {
    TaxFiling filing;
    filing.id = id(5);
    filing.period.start = day("2024-01-01");
    filing.period.end = day("2024-03-31");
    // The filing carries a payment date, yet its row below expects no booking date: 2024-04-20
    // must not be taken for one.
    filing.paidOn = day("2024-04-20");
    InvestmentTrade trade;
    trade.id = id(6);
    trade.kind = TradeKind::opening;
    trade.date = day("2024-05-02");
    InvestmentRevaluation revaluation;
    revaluation.id = id(7);
    revaluation.date = day("2024-06-30");
    Budget budget;
    budget.id = id(8);
    ReportNote note;
    note.id = id(9);
    note.kind = ReportKind::balanceSheet;
    Reconciliation reconciliation;
    reconciliation.id = id(10);
    reconciliation.statementDate = day("2024-02-29");
    reconciliation.currency = CurrencyCode::usd();

    struct Row {
        const char* collection;
        std::optional<std::string> image;
        std::string label;
        std::optional<LocalDate> bookedOn;
    };
    // Empty fields show in the labels: an entry without a memo keeps its separator after
    // "JE-0001", and a draft document without a number reads "Draft". Parts without a booking
    // date, such as accounts and budgets, expect nullopt.
    const std::vector<Row> rows = {
        {"accounts", recordImage(account(1, "1000", "Cash")), "1000 \u00B7 Cash", std::nullopt},
        {"entries", recordImage(entry(2, "JE-0001", "", EntryStatus::posted)), "JE-0001 \u00B7 ", day("2024-03-05")},
        {"contacts", recordImage(contact(3, "A/B Ltd")), "A/B Ltd", std::nullopt},
        {"documents", recordImage(document(4, "", DocumentStatus::draft)), "Draft", day("2024-04-01")},
        {"documents", recordImage(document(4, "INV-0007", DocumentStatus::issued)), "INV-0007", day("2024-04-01")},
        {"taxFilings", recordImage(filing), "2024-01-01\u20132024-03-31", std::nullopt},
        {"trades", recordImage(trade), "Already held \u00B7 2024-05-02", day("2024-05-02")},
        {"revaluations", recordImage(revaluation), "Revaluation \u00B7 2024-06-30", day("2024-06-30")},
        {"budgets", recordImage(budget), "Budget", std::nullopt},
        {"reportNotes", recordImage(note), "Balance Sheet", std::nullopt},
        {"reconciliations", recordImage(reconciliation), "2024-02-29", day("2024-02-29")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.collection);
        // The image is dereferenced below, so a record that gave none has to stop the test here.
        ASSERT_TRUE(row.image);
        const TrackedCollection& collection = collectionNamed(row.collection);
        EXPECT_EQ(collection.label(*row.image), row.label);
        EXPECT_EQ(collection.bookedOn(*row.image), row.bookedOn);
        EXPECT_FALSE(collection.label("{"));
        EXPECT_FALSE(collection.bookedOn("{"));
    }
    for (const TrackedCollection& collection : tracked()) {
        if (collection.name == "settings") {
            // "null" is a readable image for an unset value, and even then a settings entry gives
            // no booking date.
            EXPECT_FALSE(collection.bookedOn("null"));
            EXPECT_EQ(collection.label("anything"), collection.label(""));
        }
    }
}

TEST(TrackedCollectionTest, MalformedImagesGiveNoLabelAndNoDate) {
    // The images fail in different ways: empty or cut-off text, valid JSON that is not an object,
    // an id that is no UUID, a number with a huge exponent, and a byte that is not valid UTF-8.
    const std::vector<std::string> images = {"",
                                             "{",
                                             "[]",
                                             "null",
                                             "\"text\"",
                                             R"({"id":"nope"})",
                                             R"({"id":"00000000-0000-0000-0000-000000000001","rate":1e999999})",
                                             "{\"name\":\"\xff\"}"};
    for (const TrackedCollection& collection : tracked()) {
        SCOPED_TRACE(collection.name);
        for (const std::string& image : images) {
            SCOPED_TRACE(image);
            if (collection.name == "settings") {
                EXPECT_EQ(collection.label(image), collection.label(""));
            } else {
                // The nested checks tell two failures apart: an exception, and a label returned
                // for an image that should give none.
                EXPECT_NO_THROW(EXPECT_FALSE(collection.label(image)));
            }
            EXPECT_NO_THROW(EXPECT_FALSE(collection.bookedOn(image)));
        }
    }
}

TEST(TrackedCollectionTest, ListFindsRecordsByExactUpperCaseIdText) {
    // The ids use the hex digits A and B because upper and lower case differ only in letters; an
    // id of digits alone would make the case check below meaningless.
    Workspace shop = books({contact(0xA, "First"), contact(0xB, "Second"), contact(0xA, "Twin")});
    const TrackedCollection& contacts = collectionNamed("contacts");
    const std::string upper = id(0xA).toString();
    std::string lower = upper;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    ASSERT_NE(lower, upper);

    // Two records with one id: the first is the one found and replaced.
    EXPECT_EQ(contacts.current(shop, upper), recordImage(contact(0xA, "First")));
    EXPECT_FALSE(contacts.current(shop, lower));
    EXPECT_FALSE(contacts.current(shop, "not an id"));
    contacts.apply(shop, upper, recordImage(contact(0xA, "Renamed")));
    EXPECT_EQ(shop.contacts[0].name, "Renamed");
    EXPECT_EQ(shop.contacts[2].name, "Twin");

    // A lower-case id names no record, so the image is added as a further record.
    contacts.apply(shop, lower, recordImage(contact(0xA, "Copy")));
    ASSERT_EQ(shop.contacts.size(), 4u);
    EXPECT_EQ(shop.contacts[3].name, "Copy");
}

TEST(TrackedCollectionTest, ListApplyRemovesAndPutsBackAtTheEnd) {
    Workspace shop = books({contact(1, "One"), contact(2, "Two"), contact(3, "Three")});
    const TrackedCollection& contacts = collectionNamed("contacts");
    // The qualifier is required: the new variable id already hides the helper function of that
    // name inside its own initializer.
    const std::string id = test::id(1).toString();
    // Taken before the removal, since afterwards the list no longer holds the record to make an
    // image from.
    const auto image = contacts.current(shop, id);
    contacts.apply(shop, id, std::nullopt);
    ASSERT_EQ(shop.contacts.size(), 2u);
    EXPECT_EQ(shop.contacts[0].name, "Two");
    contacts.apply(shop, id, std::nullopt); // nothing left to remove
    EXPECT_EQ(shop.contacts.size(), 2u);
    // The old position is not restored: One, Two, Three becomes Two, Three after the removal and
    // Two, Three, One after this call.
    contacts.apply(shop, id, image);
    ASSERT_EQ(shop.contacts.size(), 3u);
    EXPECT_EQ(shop.contacts[2].name, "One");
}

TEST(TrackedCollectionTest, UnreadableImageThrowsForListsAndIsIgnoredForValues) {
    Workspace shop = books({contact(1, "One")});
    const Workspace before = shop;
    const TrackedCollection& contacts = collectionNamed("contacts");
    // The first id is held by a record and the second by none, so both replacing and adding must
    // throw and leave the books as they were.
    for (const std::string& id : {id(1).toString(), id(2).toString()}) {
        try {
            contacts.apply(shop, id, std::string("{"));
            FAIL() << "expected HistoryError";
        } catch (const HistoryError& error) {
            EXPECT_EQ(error, HistoryError::unreadable());
            EXPECT_STREQ(error.what(), "This change can\u2019t be read any more.");
        }
        EXPECT_EQ(shop, before);
    }
    // A settings value takes the same broken image without an exception and stays unchanged.
    EXPECT_NO_THROW(collectionNamed("settings", "profile").apply(shop, "profile", std::string("{")));
    EXPECT_EQ(shop, before);
}

TEST(TrackedCollectionTest, OptionalValueUsesNullForUnset) {
    Workspace shop = books();
    const TrackedCollection& closed = collectionNamed("settings", "closedThrough");
    // The text "null" is an image saying that the value is unset, unlike an empty optional, which
    // means there is no image. Applying "null" therefore clears the date, while applying nullopt
    // leaves it alone.
    EXPECT_EQ(closed.current(shop, "closedThrough"), "null");
    EXPECT_FALSE(closed.current(shop, "name"));
    closed.apply(shop, "closedThrough", std::string(R"("2024-12-31")"));
    EXPECT_EQ(shop.closedThrough, day("2024-12-31"));
    closed.apply(shop, "closedThrough", std::nullopt); // no image: unchanged
    EXPECT_EQ(shop.closedThrough, day("2024-12-31"));
    closed.apply(shop, "name", std::string("null")); // another key: unchanged
    EXPECT_EQ(shop.closedThrough, day("2024-12-31"));
    closed.apply(shop, "closedThrough", std::string("null"));
    EXPECT_FALSE(shop.closedThrough);
}

TEST(TrackedCollectionTest, BooksNameImageEscapesSlashes) {
    Workspace shop = books();
    shop.name = "Smith/Jones";
    const TrackedCollection& name = collectionNamed("settings", "name");
    // Images are compared as text, so the escaped slash counts: the same name written with a plain
    // slash would not be equal.
    EXPECT_EQ(name.current(shop, "name"), R"("Smith\/Jones")");
    name.apply(shop, "name", std::string(R"("A\/B")"));
    EXPECT_EQ(shop.name, "A/B");
}

TEST(TrackedCollectionTest, EveryPartOfFullBooksHasAnImageThatPutsItBack) {
    const Workspace full = test::fullBooks();
    for (const TrackedCollection& collection : tracked()) {
        if (collection.name != "settings") {
            continue;
        }
        const std::string key = *collection.label("");
        SCOPED_TRACE(key);
        const auto image = collection.current(full, key);
        ASSERT_TRUE(image);
        // The copy starts from books() rather than the full books, so what it holds after the
        // apply has to come from the image. Reading the image again and comparing the text covers
        // every settings type without naming its field.
        Workspace copy = books();
        collection.apply(copy, key, image);
        EXPECT_EQ(collection.current(copy, key), image);
    }
}

} // namespace
} // namespace kelvo
