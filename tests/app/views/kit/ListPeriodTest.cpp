/*
 * Checks how a period choice turns into dates and words for a set of books, with today held at
 * 2026-03-10. The lower bound of all time comes from the earliest posted entry, and a cache keeps
 * it until it is invalidated. That date goes with today and the fiscal start month into the books'
 * dates, against which ranges, titles and menu names are resolved. The last tests run the same
 * path through a real store and picker, where callbacks of the inner picker come out as period
 * choices.
 */
#include <QApplication>
#include <QStringList>

#include <functional>

#include <gtest/gtest.h>

#include "app/store/AppStoreCore.h"
#include "app/store/StoreBooksDates.h"
#include "app/views/kit/model/ListPeriod.h"
#include "app/views/kit/pickers/ListPeriodPicker.h"
#include "app/views/kit/pickers/PeriodPicker.h"
#include "core/books/WorkspaceFile.h"
#include "core/money/Format.h"
#include "core/preferences/Preferences.h"
#include "support/JournalRecords.h"
#include "support/ScopedFormatLanguage.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

LocalDate listDay(const char* text) { return LocalDate::fromISO(text); }

// Only date and status differ between these entries, and they stay in the order given, unsorted. A
// case can so put the earliest posted entry anywhere in the list.
RecordList<JournalEntry> listEntries(std::vector<std::pair<const char*, EntryStatus>> dated) {
    std::vector<JournalEntry> entries;
    for (const auto& [date, status] : dated) entries.push_back(test::makeEntry(date, {}, "", "", status));
    return RecordList<JournalEntry>(std::move(entries));
}

// The first date is handed in as it is, with no entries walked, so the range and title tests don't
// depend on how it is found.
ListPeriod::BooksDates listBooks(const char* firstDate, int fiscalStartMonth = 1) {
    return {listDay("2026-03-10"), fiscalStartMonth, 2, listDay(firstDate)};
}

TEST(ListPeriodTest, FirstDateIsTheEarliestPostedEntryAtMostToday) {
    const LocalDate today = listDay("2026-03-10");
    const struct {
        const char* name;
        RecordList<JournalEntry> entries;
        LocalDate first;
    } cases[] = {
        {"no entries", {}, today},
        {"drafts and void entries earlier do not count",
         listEntries({{"2021-01-01", EntryStatus::draft},
                      {"2023-03-03", EntryStatus::posted},
                      {"2022-05-05", EntryStatus::void_},
                      {"2024-01-01", EntryStatus::posted}}),
         listDay("2023-03-03")},
        {"a posted entry after today leaves today", listEntries({{"2026-12-01", EntryStatus::posted}}), today},
        {"only drafts", listEntries({{"2020-01-01", EntryStatus::draft}}), today},
    };
    // Two steps: the walk finds the earliest posted date, if there is one, then firstDate bounds
    // it by today. With nothing posted, or only 2026-12-01, the result is today, 2026-03-10.
    for (const auto& row : cases)
        EXPECT_EQ(ListPeriod::firstDate(ListPeriod::earliestPosted(row.entries), today), row.first) << row.name;
}

TEST(ListPeriodTest, CacheKeepsTheFirstDateUntilTheBooksChange) {
    ListPeriod::FirstDateCache cache;
    const LocalDate today = listDay("2026-03-10");
    EXPECT_EQ(cache.firstDate(listEntries({{"2024-02-02", EntryStatus::posted}}), today), listDay("2024-02-02"));
    // The same state of the books: the kept date, without walking the entries given.
    EXPECT_EQ(cache.firstDate({}, today), listDay("2024-02-02"));
    // Today moving back before the kept date still bounds it.
    EXPECT_EQ(cache.firstDate({}, listDay("2024-01-01")), listDay("2024-01-01"));
    cache.invalidate();
    // The empty list passed here is read this time: with no posted entry in it, the answer falls
    // back to today instead of the kept 2024-02-02.
    EXPECT_EQ(cache.firstDate({}, today), today);
}

TEST(ListPeriodTest, TheCacheFollowsAnEditOfTheEntriesAsAWalkFindsIt) {
    // Books of 300 posted entries from 2024-02-02 on, one a day, and a draft; each edit is
    // told to the cache as the store tells it.
    struct Edit {
        const char* name;
        std::function<void(RecordList<JournalEntry>&)> apply;
    };
    const auto dated = [](const char* date, EntryStatus status) { return test::makeEntry(date, {}, "", "", status); };
    // Changes a copy and puts it back with replace, so the edit goes through the list itself and
    // the entry keeps its index.
    const auto withStatus = [](RecordList<JournalEntry>& entries, std::size_t at, EntryStatus status) {
        JournalEntry entry = entries[at];
        entry.status = status;
        entries.replace(at, std::move(entry));
    };
    // The edits rely on the positions built below: index 0 is the posted entry of 2024-02-02,
    // index 300 the draft of 2023-01-01. Some move the first date (posting that draft brings it to
    // 2023-01-01), others must leave it alone, such as a later entry or an earlier draft.
    const std::vector<Edit> edits = {
        {"an earlier entry posted", [&](auto& entries) { entries.append(dated("2023-07-01", EntryStatus::posted)); }},
        {"a later entry posted", [&](auto& entries) { entries.append(dated("2025-07-01", EntryStatus::posted)); }},
        {"an earlier draft", [&](auto& entries) { entries.append(dated("2022-01-01", EntryStatus::draft)); }},
        {"the first entry deleted", [](auto& entries) { entries.erase(0); }},
        {"the first entry voided", [&](auto& entries) { withStatus(entries, 0, EntryStatus::void_); }},
        {"the draft posted", [&](auto& entries) { withStatus(entries, 300, EntryStatus::posted); }},
        {"the first entry edited in place", [](auto& entries) {
             JournalEntry entry = entries[0];
             entry.memo = "Edited";
             entries.replace(0, std::move(entry));
         }},
        {"the first entry moved later", [](auto& entries) {
             // The entry stays at index 0 while its date passes to 2025-01-01, so the earliest is
             // now 2024-02-03 at index 1. Position in the list says nothing about date order.
             JournalEntry entry = entries[0];
             entry.date = listDay("2025-01-01");
             entries.replace(0, std::move(entry));
         }},
        {"every entry but the first deleted", [](auto& entries) {
             while (entries.size() > 1) entries.erase(1);
         }},
    };
    const LocalDate today = listDay("2026-03-10");
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        std::vector<JournalEntry> made;
        for (int i = 0; i < 300; ++i) {
            JournalEntry entry = dated("2024-02-02", EntryStatus::posted);
            entry.date = entry.date.addingDays(i);
            made.push_back(std::move(entry));
        }
        // Goes in last, after the 300 posted entries, which gives it the index 300 that "the draft
        // posted" uses.
        made.push_back(dated("2023-01-01", EntryStatus::draft));
        RecordList<JournalEntry> entries(std::move(made));
        ListPeriod::FirstDateCache cache;
        // Fills the cache before the edit. Without this call the second one would have no older
        // date to get rid of, and the test would prove nothing about invalidation.
        EXPECT_EQ(cache.firstDate(entries, today), listDay("2024-02-02"));
        edit.apply(entries);
        cache.invalidate();
        // The expected date comes from a fresh walk over the edited entries, so a new edit needs
        // no date worked out by hand.
        EXPECT_EQ(cache.firstDate(entries, today),
                  ListPeriod::firstDate(ListPeriod::earliestPosted(entries), today));
    }
}

TEST(ListPeriodTest, ChoicesResolveAgainstTheBooks) {
    // Titles are written in the current format language, so it is fixed before any is built.
    const test::ScopedFormatLanguage formatsInEnglish("en");
    const struct {
        const char* name;
        PeriodChoice choice;
        DateRange range;
        std::string title;
    } cases[] = {
        {"all time from the first date",
         PeriodChoice::ofPreset(DatePreset::allTime),
         {listDay("2023-03-03"), listDay("2026-03-10")},
         "All time \u00B7 since Mar 3, 2023"},
        {"a custom whole month reads as the month",
         PeriodChoice::custom(listDay("2026-01-01"), listDay("2026-01-31")),
         {listDay("2026-01-01"), listDay("2026-01-31")},
         "January 2026"},
        {"one day",
         PeriodChoice::custom(listDay("2026-02-03"), listDay("2026-02-03")),
         {listDay("2026-02-03"), listDay("2026-02-03")},
         "Feb 3, 2026"},
        {"a month choice",
         PeriodChoice::ofMonth(listDay("2025-11-17")),
         {listDay("2025-11-01"), listDay("2025-11-30")},
         "November 2025"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(ListPeriod::range(row.choice, listBooks("2023-03-03")), row.range) << row.name;
        EXPECT_EQ(ListPeriod::title(row.choice, listBooks("2023-03-03")), row.title) << row.name;
    }
    // Books without posted entries: all time is today only.
    EXPECT_EQ(ListPeriod::title(PeriodChoice::ofPreset(DatePreset::allTime), listBooks("2026-03-10")),
              "All time \u00B7 since Mar 10, 2026");
    // Right to left, the two parts keep their places around a wider dot.
    const QString arabic = [&] {
        // Arabic holds only inside this lambda. The title leaves it as a finished string, and
        // English is back for what follows.
        const test::ScopedFormatLanguage formatsInArabic("ar");
        return QString::fromStdString(
            ListPeriod::title(PeriodChoice::ofPreset(DatePreset::allTime), listBooks("2023-03-03")));
    }();
    const QStringList parts = arabic.split(QString::fromUtf8("\u2002\u00B7\u2002"));
    ASSERT_EQ(parts.size(), 2) << arabic.toStdString();
    for (const QString& part : parts) {
        // U+2068 opens a directional isolate and U+2069 closes it, so the text direction inside
        // one part can't reorder the other.
        EXPECT_EQ(part.front(), QChar(0x2068)) << part.toStdString();
        EXPECT_EQ(part.back(), QChar(0x2069)) << part.toStdString();
    }
}

TEST(ListPeriodTest, MenuNamesAndPicks) {
    EXPECT_EQ(ListPeriod::presetNames(),
              (std::vector<std::string>{"Today", "This week", "Last week", "This month", "Last month", "This quarter",
                                        "Last quarter", "This year", "Last year", "Last 12 months", "All time"}));
    EXPECT_EQ(ListPeriod::menuRange("All time", listBooks("2023-03-03")),
              (DateRange{listDay("2023-03-03"), listDay("2026-03-10")}));
    // An unknown name has no range here, while presetPick below answers the same name with the
    // standard choice.
    EXPECT_EQ(ListPeriod::menuRange("Someday", listBooks("2023-03-03")), std::nullopt);
    // Quarters follow a fiscal year starting in April.
    EXPECT_EQ(ListPeriod::menuRange("This quarter", listBooks("2023-03-03", 4)),
              (DateRange{listDay("2026-01-01"), listDay("2026-03-31")}));
    // March 10, 2026 lies before April, so the fiscal year began on 2025-04-01. It runs to its
    // last day, 2026-03-31, and isn't cut at today as all time is.
    EXPECT_EQ(ListPeriod::menuRange("This year", listBooks("2023-03-03", 4)),
              (DateRange{listDay("2025-04-01"), listDay("2026-03-31")}));
    EXPECT_EQ(ListPeriod::presetPick("Someday"), PeriodChoice::standard());
    EXPECT_EQ(ListPeriod::presetPick("Last year"), PeriodChoice::ofPreset(DatePreset::lastYear));
}

TEST(ListPeriodTest, MonthInSentenceIsLowerCasedWhereTheLanguageSaysSo) {
    EXPECT_EQ(ListPeriod::monthInSentence(4, "en"), "April");
    EXPECT_EQ(ListPeriod::monthInSentence(4, "fr"), "avril");
    EXPECT_EQ(ListPeriod::monthInSentence(4, "es"), "abril");
    EXPECT_EQ(ListPeriod::monthInSentence(4, "de"), "April");
}

class ListPeriodPickerTest : public ::testing::Test {
protected:
    // Dates and numbers in English for each test; the language found comes back after it.
    const test::ScopedFormatLanguage english{"en"};
    // The draft of 2020 is older than the posted entry but doesn't count, so these books start at
    // 2024-05-02. Today is set on the store before the picker is made from it.
    void SetUp() override {
        Workspace books;
        books.tax.fiscalYearStartMonth = 4;
        books.entries = listEntries({{"2024-05-02", EntryStatus::posted}, {"2020-01-01", EntryStatus::draft}});
        AppStoreOptions options;
        options.preferences = &preferences;
        store = std::make_unique<AppStore>(std::move(books), std::nullopt, options);
        store->setToday(listDay("2026-03-10"));
        picker = std::make_unique<ListPeriodPicker>(StoreBooksDates::of(*store));
        picker->onPick = [this](const PeriodChoice& choice) { picks.push_back(choice); };
    }
    test::TempFolder folder;
    // Declared before the store, which is given a pointer to it: members are destroyed in reverse
    // order, so the preferences outlive the store.
    Preferences preferences{folder / "preferences.json"};
    std::unique_ptr<AppStore> store;
    std::unique_ptr<ListPeriodPicker> picker;
    std::vector<PeriodChoice> picks;
};

TEST_F(ListPeriodPickerTest, FeedsThePeriodPickerFromTheBooks) {
    picker->setProps({PeriodChoice::ofPreset(DatePreset::allTime), false, std::nullopt});
    EXPECT_EQ(StoreBooksDates::of(*store).booksDates().firstDate, listDay("2024-05-02"));
    EXPECT_EQ(ListPeriod::fiscalNote(4),
              "Quarters and years follow your fiscal year (starts April) · Settings › Fiscal year & closing");
    // A new posted entry moves the first date at once.
    store->update(
        [](Workspace& books) { books.entries.append(test::makeEntry("2023-01-09", {}, "", "", EntryStatus::posted)); });
    // The new entry is earlier than 2024-05-02, so a first date kept from before the update would
    // show here.
    EXPECT_EQ(StoreBooksDates::of(*store).booksDates().firstDate, listDay("2023-01-09"));
}

TEST_F(ListPeriodPickerTest, PicksBecomeChoices) {
    picker->setProps({PeriodChoice::custom(listDay("2026-01-01"), listDay("2026-01-31")), false, std::nullopt});
    // The inner picker's callbacks are called directly, in place of clicks. A name that is no
    // preset still yields a pick, the standard choice.
    picker->picker()->onPreset("Someday");
    picker->picker()->onMonth(listDay("2025-10-01"));
    picker->picker()->onRange(listDay("2026-01-02"), listDay("2026-01-05"));
    // Three callbacks give three picks, in the order called. The January range set through
    // setProps isn't among them: setting props doesn't report a pick.
    EXPECT_EQ(picks, (std::vector<PeriodChoice>{PeriodChoice::standard(), PeriodChoice::ofMonth(listDay("2025-10-01")),
                                                PeriodChoice::custom(listDay("2026-01-02"), listDay("2026-01-05"))}));
}

} // namespace
} // namespace kelvo
