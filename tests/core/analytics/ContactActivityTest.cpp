/*
 * Checks that the latest day of a contact comes out the same whether it is carried over from an
 * earlier state of the entries or worked out from nothing. One random but repeatable set of books
 * is the base; a case copies it, edits the copy and compares ContactActivity::of with an object
 * constructed straight from the entries. The base is then asked again, which tests the way back.
 * Some cases address entries by position, so the order in which the books are filled matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/analytics/ContactActivity.h"
#include "core/ledger/EntryChanges.h"
#include "support/PlanningBooks.h"

namespace kelvo {
namespace {

using test::day;

// Books of entries over a year naming six contacts, by the entry or by a line, one in five a
// draft; the first contact is named by one entry only.
struct ActivityBooks {
    test::PlanningBooks b;
    std::vector<Uuid> contacts;

    ActivityBooks() {
        for (int i = 0; i < 6; ++i) contacts.push_back(b.contact(("Contact " + std::to_string(i)).c_str()));
        // Must stay the first entry stored: the case that removes a contact's only entry erases
        // position 0.
        b.books.entries.append(named(contacts[0], LocalDate(2024, 3, 3), false));
        // The fixed seed gives the same entries on every run, so a failing case can be repeated.
        std::mt19937 random(5);
        for (int i = 0; i < 600; ++i) {
            JournalEntry entry =
                named(contacts[1 + random() % 5], LocalDate(2024, 1, 1).addingDays(random() % 365), i % 2 == 0);
            // Entry i sits at position i + 1, so drafts land at 5, 10, 15 and on. The case that
            // posts a draft relies on position 5 being one.
            if (i % 5 == 4) entry.status = EntryStatus::draft;
            b.books.entries.append(entry);
        }
    }

    // An entry on `date` naming `contact`, on its sales line when `onLine`, else as a whole.
    JournalEntry named(const Uuid& contact, LocalDate date, bool onLine) const {
        JournalEntry entry = b.entry(date.toString().c_str(), {{"Bank", "10"}, {"Sales", "-10"}});
        if (onLine)
            entry.lines[1].contactID = contact;
        else
            entry.contactID = contact;
        return entry;
    }

    // The position of the posted entry naming `contact` on the latest day, the last of them.
    std::size_t latestOf(const Uuid& contact) const {
        // Starting at 0 makes that entry's date, 2024-03-03, the floor: a contact whose posted
        // entries are all older would get position 0 back.
        std::size_t found = 0;
        for (std::size_t i = 0; i < b.books.entries.size(); ++i) {
            const JournalEntry& e = b.books.entries[i];
            const bool names = e.contactID == contact || e.lines[1].contactID == contact;
            // Asking for "not earlier" instead of "later" lets the entry stored last win among
            // several on the same day.
            if (names && e.status == EntryStatus::posted && !(e.date < b.books.entries[found].date)) found = i;
        }
        return found;
    }
};

void expectSameDays(const ContactActivity& derived, const ActivityBooks& books) {
    // Built by the constructor and not through `of`, so it can serve as the reference.
    const ContactActivity fresh(books.b.books.entries);
    for (const Uuid& id : books.contacts) EXPECT_EQ(derived.latest(id), fresh.latest(id));
    EXPECT_EQ(derived.latest(Uuid::random()), std::nullopt);
}

TEST(ContactActivityTest, TheDaysDerivedAcrossAnEditAreTheDaysMadeAfresh) {
    const auto replaced = [](ActivityBooks& a, std::size_t at, const std::function<void(JournalEntry&)>& change) {
        JournalEntry entry = a.b.books.entries[at];
        change(entry);
        a.b.books.entries.replace(at, std::move(entry));
    };
    const std::vector<std::pair<const char*, std::function<void(ActivityBooks&)>>> cases{
        {"a later entry",
         [](ActivityBooks& a) { a.b.books.entries.append(a.named(a.contacts[2], day("2025-02-02"), true)); }},
        {"an earlier entry",
         [](ActivityBooks& a) { a.b.books.entries.append(a.named(a.contacts[3], day("2023-02-02"), false)); }},
        {"a first entry for a contact",
         [](ActivityBooks& a) {
             // The new id has to join the list, since expectSameDays asks only about the contacts
             // in it.
             a.contacts.push_back(a.b.contact("New"));
             a.b.books.entries.append(a.named(a.contacts.back(), day("2024-05-05"), true));
         }},
        {"the only entry of a contact removed", [](ActivityBooks& a) { a.b.books.entries.erase(0); }},
        {"the latest entry removed", [](ActivityBooks& a) { a.b.books.entries.erase(a.latestOf(a.contacts[4])); }},
        {"an old entry removed", [](ActivityBooks& a) { a.b.books.entries.erase(300); }},
        {"the latest entry moved earlier",
         [&](ActivityBooks& a) {
             // This is the first day of the generated year, so the answer must fall back to
             // another entry.
             replaced(a, a.latestOf(a.contacts[5]), [](JournalEntry& e) { e.date = day("2024-01-01"); });
         }},
        {"the latest entry changed within its day",
         [&](ActivityBooks& a) {
             replaced(a, a.latestOf(a.contacts[1]), [](JournalEntry& e) { e.memo = "changed"; });
         }},
        {"the latest entry made a draft",
         [&](ActivityBooks& a) {
             replaced(a, a.latestOf(a.contacts[2]), [](JournalEntry& e) { e.status = EntryStatus::draft; });
         }},
        {"a draft posted",
         [&](ActivityBooks& a) {
             replaced(a, 5, [](JournalEntry& e) {
                 e.status = EntryStatus::posted;
                 e.date = day("2025-06-06");
             });
         }},
        {"a contact named on another line",
         [&](ActivityBooks& a) {
             replaced(a, 7, [&](JournalEntry& e) {
                 // Position 7 already names a contact on its sales line, so one entry can move the
                 // days of two contacts.
                 e.lines[0].contactID = a.contacts[3];
                 e.date = day("2025-07-07");
             });
         }},
    };
    const ActivityBooks base;
    for (const auto& [edit, apply] : cases) {
        SCOPED_TRACE(edit);
        // Held while the edited entries are asked about, so that there is an earlier state to
        // derive from.
        auto before = ContactActivity::of(base.b.books.entries);
        ActivityBooks edited = base;
        apply(edited);
        const auto after = ContactActivity::of(edited.b.books.entries);
        expectSameDays(*after, edited);
        // Undone: back to the state before, whose days no reader holds any more.
        before.reset();
        // The temporary returned by `of` lives until the whole expression ends, which keeps the
        // reference valid during the comparison.
        expectSameDays(*ContactActivity::of(base.b.books.entries), base);
    }
}

} // namespace
} // namespace kelvo
