#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>

#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceMerge.h"
#include "core/records/Account.h"
#include "core/records/Attachment.h"
#include "core/records/Budget.h"
#include "core/records/BusinessDocument.h"
#include "core/records/Contact.h"
#include "core/records/Goal.h"
#include "core/records/Holding.h"
#include "core/records/ImportRule.h"
#include "core/records/InvestmentRevaluation.h"
#include "core/records/InvestmentTrade.h"
#include "core/records/Journal.h"
#include "core/records/Reconciliation.h"
#include "core/records/RecurringItem.h"
#include "core/records/ReportNote.h"
#include "core/records/Scenario.h"
#include "core/records/TaxCode.h"
#include "core/records/TaxFiling.h"
#include "support/FullBooks.h"

// The merge of each counted record kind, one kind at a time: every kind instantiates the
// checks anew, which is why these tests compile apart from the merge's other tests.
namespace kelvo {
namespace {

// Books without any record, not even the default chart.
Workspace recordlessBooks(const char* name) {
    Workspace books = emptyBooks(name, CurrencyCode::usd());
    books.accounts = {};
    return books;
}

// The seventeen counted lists, in the order they are merged.
constexpr auto countedLists = std::make_tuple(
    &Workspace::accounts, &Workspace::contacts, &Workspace::taxCodes, &Workspace::recurring, &Workspace::entries,
    &Workspace::documents, &Workspace::reconciliations, &Workspace::taxFilings, &Workspace::reportNotes,
    &Workspace::scenarios, &Workspace::budgets, &Workspace::goals, &Workspace::importRules, &Workspace::attachments,
    &Workspace::holdings, &Workspace::trades, &Workspace::revaluations);

// Calls `action(index, member)` for each counted list.
template <typename Action>
void forEachCountedList(Action action) {
    std::apply(
        [&](auto... member) {
            std::size_t index = 0;
            (action(index++, member), ...);
        },
        countedLists);
}

TEST(WorkspaceMergeTest, CountsAddedUnchangedAndConflictsOfEveryRecordKind) {
    // For each kind alone: the full record is in both books (unchanged), a copy with a new id
    // only in the other books (added), and one id holds different records (conflict).
    forEachCountedList([](std::size_t index, auto member) {
        SCOPED_TRACE("list " + std::to_string(index + 1));
        using List = std::remove_reference_t<decltype(std::declval<Workspace&>().*member)>;
        using Record = typename List::value_type;
        const Record full = (test::fullBooks().*member)[0];
        Record added = full;
        added.id = Uuid::random();
        Record kept = full;
        kept.id = Uuid::random();
        Record different{};
        different.id = kept.id;

        Workspace mine = recordlessBooks("Mine");
        Workspace other = recordlessBooks("Other");
        mine.*member = List{full, kept};
        other.*member = List{added, full, different};
        const MergeReport report = merge(mine, other);

        EXPECT_EQ(report.added, 1);
        EXPECT_EQ(report.unchanged, 1);
        EXPECT_EQ(report.conflicts, std::vector<Uuid>{kept.id});
        EXPECT_EQ(mine.*member, (List{full, kept, added})) << "the record here is kept; the new one appended";
    });
}

TEST(WorkspaceMergeTest, ReportsConflictsInListOrderAcrossKinds) {
    Workspace mine = test::fullBooks();
    Workspace other = test::fullBooks();
    std::vector<Uuid> expected;
    std::int64_t records = 0;
    forEachCountedList([&](std::size_t, auto member) {
        using List = std::remove_reference_t<decltype(std::declval<Workspace&>().*member)>;
        typename List::value_type changed{};
        changed.id = (other.*member)[0].id;
        records += static_cast<std::int64_t>((other.*member).size());
        (other.*member).replace(0, changed);
        expected.push_back(changed.id);
    });
    const Workspace before = mine;
    const MergeReport report = merge(mine, other);
    EXPECT_EQ(report.added, 0);
    EXPECT_EQ(report.unchanged, records - 17);
    EXPECT_EQ(report.conflicts, expected);
    EXPECT_EQ(mine, before);
}

} // namespace
} // namespace kelvo
