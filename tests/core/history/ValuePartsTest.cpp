#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/history/HistoryRecording.h"
#include "core/history/HistoryUndo.h"
#include "core/history/RecordImage.h"
#include "core/history/TrackedCollection.h"
#include "core/history/ValueParts.h"
#include "support/ProfileRecords.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::dec;
constexpr double kFirstEdit = 800'000'000; // seconds since 2001; far from the retention edge

ExchangeRate rateOn(const char* code, LocalDate day, const char* units) {
    return ExchangeRate{CurrencyCode(code), day, dec(units)};
}

/// Books with a rate table of 20,000 rates (20 currencies over 1,000 days) and a profile
/// holding a logo of a megabyte, edited the way the app does: copy, change, record, undo.
class ValuePartsTest : public ::testing::Test {
public:
    void SetUp() override {
        books = emptyBooks("Books", CurrencyCode::usd());
        const char* codes[] = {"EUR", "GBP", "JPY", "CHF", "CAD", "AUD", "NZD", "SEK", "NOK", "DKK",
                               "PLN", "CZK", "HUF", "SGD", "HKD", "MXN", "BRL", "ZAR", "INR", "KRW"};
        std::vector<ExchangeRate> rates;
        for (int day = 0; day < 1'000; ++day) {
            for (const char* code : codes) rates.push_back(rateOn(code, LocalDate(2020, 1, 1).addingDays(day), "1.25"));
        }
        books.rates = RateTable(CurrencyCode::usd(), std::move(rates));
        books.profile = test::fullProfile();
        books.profile.logoPNG = BinaryData(std::vector<std::uint8_t>(1'000'000, 0x5A));
    }

    template <typename Edit>
    ChangeSet edit(Edit change) {
        const Workspace before = books;
        change(books);
        now += 60;
        auto set = recordChange(books, before, ChangeAuthor::user(), now);
        EXPECT_TRUE(set);
        return set ? *set : ChangeSet{};
    }

    ChangeSet undoNow(const Uuid& id) {
        now += 60;
        return undo(books, id, ChangeAuthor::user(), false, now);
    }

    /// Bytes of the books file.
    [[nodiscard]] std::size_t fileSize() const { return books.encoded().size(); }

    Workspace books;
    double now = kFirstEdit;
};

struct SmallEdit {
    const char* name;
    void (*edit)(Workspace&);
    const char* id;
    const char* before;
    const char* after;
    const char* target;
};

// One rate added to 20,000, the reporting currency, one text field of a profile that holds a
// large logo: each is recorded as the one part it changed, grows the file by a few hundred
// bytes, and undoes and redoes exactly.
TEST_F(ValuePartsTest, OneSmallEditIsRecordedAsItsPartAndUndoesExactly) {
    const std::vector<SmallEdit> rows = {
        {"one rate added",
         [](Workspace& b) { b.rates.set(rateOn("EUR", LocalDate(2023, 6, 1), "1.1")); },
         "rates.2023-06-01",
         "null",
         R"([{"currency":"EUR","date":"2023-06-01","unitsPerReporting":1.1}])",
         "rates"},
        {"reporting currency",
         [](Workspace& b) { b.rates.reporting = CurrencyCode::sgd(); },
         "rates.reporting",
         "\"USD\"",
         "\"SGD\"",
         "rates"},
        {"profile text", [](Workspace& b) { b.profile.legalName = "Kelvo Limited"; }, "profile.legalName",
         "\"Kelvo Ltd\"", "\"Kelvo Limited\"", "profile"},
    };
    const Workspace start = books;
    for (const SmallEdit& row : rows) {
        SCOPED_TRACE(row.name);
        books = start;
        const std::size_t sizeBefore = fileSize();
        const ChangeSet set = edit(row.edit);
        EXPECT_EQ(set.changes, (std::vector<RecordChange>{{"settings", row.id, row.before, row.after}}));
        EXPECT_EQ(set.summary, (ChangeSummary{ChangeSummary::Action::changed, row.target, 1, "settings"}));
        EXPECT_LT(fileSize() - sizeBefore, 1'000U);

        const Workspace edited = books;
        const ChangeSet undone = undoNow(set.id);
        EXPECT_EQ(books.rates, start.rates);
        EXPECT_EQ(books.profile, start.profile);
        undoNow(undone.id);
        EXPECT_EQ(books.rates, edited.rates);
        EXPECT_EQ(books.profile, edited.profile);
    }
}

// Replacing a rate moves it behind the other currencies of its day; undo puts the day back in
// its stored order, so the table equals the one before, order and all.
TEST_F(ValuePartsTest, ReplacedRateUndoesToTheDaysStoredOrder) {
    const RateTable original = books.rates;
    const LocalDate day = LocalDate(2020, 3, 1);
    const ChangeSet set = edit([&](Workspace& b) {
        b.rates.set(rateOn("EUR", day, "1.5"));
        b.rates.remove(CurrencyCode("KRW"), LocalDate(2020, 3, 2));
        b.reporting = CurrencyCode::usd();
    });
    ASSERT_EQ(set.changes.size(), 2U);
    EXPECT_EQ(set.changes[0].id, "rates.2020-03-01");
    EXPECT_EQ(set.changes[1].id, "rates.2020-03-02");
    EXPECT_EQ(set.summary, (ChangeSummary{ChangeSummary::Action::changed, "rates", 2, "settings"}));

    undoNow(set.id);
    EXPECT_EQ(books.rates, original);
}

// Days are recorded apart, so a later change of another day does not stand in the way.
TEST_F(ValuePartsTest, LaterChangeOfAnotherDayLeavesTheUndoFree) {
    const ChangeSet first = edit([](Workspace& b) { b.rates.set(rateOn("EUR", LocalDate(2024, 1, 1), "1.1")); });
    edit([](Workspace& b) { b.rates.set(rateOn("EUR", LocalDate(2024, 2, 1), "1.2")); });
    EXPECT_EQ(undoProblem(books, first), std::nullopt);
    edit([](Workspace& b) { b.rates.set(rateOn("EUR", LocalDate(2024, 1, 1), "1.3")); });
    EXPECT_EQ(undoProblem(books, first), HistoryError::changedSince(1));
}

TEST_F(ValuePartsTest, ProfileFieldsSetAndClearedTogetherNameTheProfile) {
    const BusinessProfile original = books.profile;
    const ChangeSet set = edit([](Workspace& b) {
        b.profile.logoPNG.reset();
        b.profile.email = "new@shop.test";
        b.profile.invoiceFooter = "Paid with thanks";
    });
    ASSERT_EQ(set.changes.size(), 3U);
    EXPECT_EQ(set.changes[0].id, "profile.email");
    EXPECT_EQ(set.changes[1].id, "profile.invoiceFooter");
    EXPECT_EQ(set.changes[2].id, "profile.logoPNG");
    EXPECT_EQ(set.changes[2].after, "null");
    EXPECT_EQ(set.summary, (ChangeSummary{ChangeSummary::Action::changed, "profile", 3, "settings"}));

    // One field alone is undone under the profile's name.
    const ChangeSet logo = undoRecord(books, "profile.logoPNG", set.id, ChangeAuthor::user(), now += 60);
    EXPECT_EQ(logo.summary.target, "profile");
    EXPECT_EQ(books.profile.logoPNG, original.logoPNG);
    EXPECT_EQ(books.profile.email, "new@shop.test");
    undoNow(set.id);
    EXPECT_EQ(books.profile, original);
}

// Books saved before values were split hold whole images under "rates" and "profile"; they
// read, check and put back as before.
TEST_F(ValuePartsTest, WholeValueChangesOfOlderFilesStillUndo) {
    const RateTable originalRates = books.rates;
    const BusinessProfile originalProfile = books.profile;
    RateTable rates = books.rates;
    rates.set(rateOn("GBP", LocalDate(2025, 1, 1), "0.8"));
    BusinessProfile profile = books.profile;
    profile.legalName = "Renamed Ltd";
    books.history.append(ChangeSet::make(
        Uuid::random(), kFirstEdit, ChangeAuthor::user(), ChangeSummary{ChangeSummary::Action::changed, "", 2, "settings"},
        {RecordChange{"settings", "rates", recordImage(books.rates), recordImage(rates)},
         RecordChange{"settings", "profile", recordImage(books.profile), recordImage(profile)}}));
    books.rates = rates;
    books.profile = profile;

    books = Workspace::decode(books.encoded());
    const ChangeSet stored = books.history.back();
    EXPECT_EQ(undoProblem(books, stored), std::nullopt);
    undoNow(stored.id);
    EXPECT_EQ(books.rates, originalRates);
    EXPECT_EQ(books.profile, originalProfile);
}

struct PartCase {
    const char* id;
    std::optional<std::string> image;
    bool changes;
};

// What the value collections answer for ids and images that name no part or do not read.
TEST_F(ValuePartsTest, PartsThatDoNotReadChangeNothing) {
    const auto* rates = trackedCollection(RecordChange{"settings", "rates.2020-01-01", {}, {}});
    ASSERT_NE(rates, nullptr);
    EXPECT_EQ(rates, trackedCollection(RecordChange{"settings", "rates", {}, {}}));
    EXPECT_EQ(trackedCollection(RecordChange{"settings", "name.x", {}, {}}), nullptr);
    const std::vector<PartCase> cases = {
        {"rates.2020-1-01", "null", false},
        {"rates.bogus", "null", false},
        {"rates.2020-01-01", R"([{"currency":"EUR","date":"2020-01-02","unitsPerReporting":1}])", false},
        {"rates.2020-01-01", "{", false},
        {"rates.2020-01-01", std::nullopt, false},
        {"rates.reporting", "12", false},
        {"rates.2020-01-01", "null", true},
        {"rates.2030-01-01", R"([{"currency":"EUR","date":"2030-01-01","unitsPerReporting":2}])", true},
    };
    for (const PartCase& c : cases) {
        Workspace copy = books;
        rates->apply(copy, c.id, c.image);
        EXPECT_EQ(!(copy.rates == books.rates), c.changes) << c.id << ' ' << c.image.value_or("(none)");
    }
    EXPECT_EQ(rates->current(books, "rates.2030-01-01"), "null");
    EXPECT_EQ(rates->current(books, "rates.nothing"), std::nullopt);

    const auto* profile = trackedCollection(RecordChange{"settings", "profile.email", {}, {}});
    ASSERT_NE(profile, nullptr);
    for (const char* image : {"{", "12", "\"a\" 1"}) {
        Workspace copy = books;
        profile->apply(copy, "profile.email", std::string(image));
        EXPECT_EQ(copy.profile, books.profile) << image;
    }
    Workspace copy = books;
    profile->apply(copy, "profile.unknownField", std::string("\"x\""));
    EXPECT_EQ(copy.profile, books.profile);
}

} // namespace
} // namespace kelvo
