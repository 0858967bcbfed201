/*
 * Exercises merge, which joins the records of a second workspace into the first in place and
 * returns a MergeReport of what it did. Most tests build two small workspaces, keep a copy of the
 * first where they need one, merge, and compare both the report and the changed books. The
 * mergeBooksFile test adds attachment folders on disk, so that file copies and their failures are
 * covered too. The tests share no state.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceMerge.h"
#include "core/platform/FileIO.h"
#include "core/platform/Sha256.h"
#include "core/records/Account.h"
#include "core/records/Brand.h"
#include "core/records/ChangeSet.h"
#include "core/records/PendingChange.h"
#include "support/FullBooks.h"
#include "support/TempFolder.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;
namespace fs = std::filesystem;

// Books without any record, not even the default chart.
Workspace blankBooks(const char* name) {
    // emptyBooks brings 24 default accounts; they are dropped here so that counts of added records
    // start from zero.
    Workspace books = emptyBooks(name, CurrencyCode::usd());
    books.accounts = {};
    return books;
}

TEST(WorkspaceMergeTest, MergingWithItselfChangesNothing) {
    Workspace books = test::fullBooks();
    const Workspace before = books;
    // The second fullBooks() call must give the same ids and contents as the first, or its records
    // would count as added or in conflict.
    const MergeReport withCopy = merge(books, test::fullBooks());
    EXPECT_EQ(withCopy.added, 0);
    EXPECT_TRUE(withCopy.conflicts.empty());
    EXPECT_GT(withCopy.unchanged, 17);
    EXPECT_EQ(books, before);
    // Both arguments are the same object here, so merge must cope with reading from the list it
    // joins into.
    EXPECT_EQ(merge(books, books), withCopy);
    EXPECT_EQ(books, before);

    Workspace empty = blankBooks("Empty");
    const Workspace emptyBefore = empty;
    // The blank side has no accounts, so all 24 of the other's new chart count as added. The call
    // changes `empty`, which is why the next step starts again from the copy.
    EXPECT_EQ(merge(empty, emptyBooks("Other", CurrencyCode::eur())).added, 24) << "the default chart";
    Workspace none = emptyBefore;
    EXPECT_EQ(merge(none, emptyBefore), MergeReport{});
    EXPECT_EQ(none, emptyBefore);
}

TEST(WorkspaceMergeTest, TakesNoSettingsAndNoChecksApply) {
    Workspace mine = emptyBooks("Mine", CurrencyCode::usd());
    mine.closedThrough = day("2025-12-31");
    Workspace other = test::fullBooks();
    const Workspace before = mine;
    (void)merge(mine, other);
    EXPECT_EQ(mine.name, before.name);
    EXPECT_EQ(mine.id, before.id);
    EXPECT_EQ(mine.numbering, before.numbering);
    EXPECT_EQ(mine.brands, before.brands);
    EXPECT_EQ(mine.profile, before.profile);
    EXPECT_EQ(mine.agentSettings, before.agentSettings);
    EXPECT_EQ(mine.tax, before.tax);
    EXPECT_EQ(mine.pending, before.pending);
    // An entry dated in the closed period comes over all the same.
    EXPECT_EQ(mine.entries.back(), other.entries[0]);
    // Control accounts: unset here, so taken.
    EXPECT_EQ(mine.controlAccounts, other.controlAccounts);

    // Starts from `before`, because the merge above has already given `mine` the other's control
    // accounts.
    Workspace set = before;
    // Only one of the three accounts is set. The value must stay as a whole: the two unset ones
    // are not filled in from the other books.
    set.controlAccounts = ControlAccounts{Uuid::random(), std::nullopt, std::nullopt};
    const auto ours = set.controlAccounts;
    (void)merge(set, other);
    EXPECT_EQ(set.controlAccounts, ours);
}

TEST(WorkspaceMergeTest, HistoryJoinsByIdAndIsSortedByDate) {
    // Copies a filled change set and varies only id, date and summary. The summary then serves as
    // the label by which the resulting order is read.
    const auto changeSet = [](Uuid id, double date, const char* summary) {
        ChangeSet set = test::fullBooks().history[0];
        set.id = id;
        set.date = date;
        set.summary.target = summary;
        return set;
    };
    const Uuid shared = Uuid::random();
    Workspace mine = blankBooks("Mine");
    Workspace other = mine;
    mine.history = {changeSet(shared, 10, "mine"), changeSet(Uuid::random(), 30, "mine later")};
    const Uuid sameDate = Uuid::random();
    const Uuid early = Uuid::random();
    other.history = {changeSet(shared, 20, "theirs, other content"), changeSet(sameDate, 10, "theirs"),
                     changeSet(early, 5, "theirs early")};
    // The shared id keeps the content and the date 10 of `mine`, not the other's 20. The dates
    // then run 5, 10, 10, 30, and on the tie at 10 the change set already in the books stands
    // before the one that joins.
    const MergeReport report = merge(mine, other);
    EXPECT_EQ(report, MergeReport{}) << "history is not counted";
    std::vector<std::string> order;
    for (const ChangeSet& set : mine.history) order.push_back(set.summary.target);
    EXPECT_EQ(order, (std::vector<std::string>{"theirs early", "mine", "theirs", "mine later"}));
}

TEST(WorkspaceMergeTest, RatesJoinOnlyWhereNoneApplies) {
    const CurrencyCode chf("CHF");
    Workspace mine = emptyBooks("Mine", CurrencyCode::usd());
    // The GBP rate is a stored zero, so the test also shows that a zero counts as a rate and is
    // not filled from the other table.
    mine.rates = RateTable(CurrencyCode::usd(), {ExchangeRate{CurrencyCode::eur(), day("2026-01-01"), dec("0.9")},
                                                 ExchangeRate{CurrencyCode("GBP"), day("2026-03-01"), dec("0")}});
    Workspace other = mine;
    // Of these five only the first CHF rate joins. The CHF rate of February finds the January one
    // already applying, the EUR rate of February finds 0.9 from January, USD is the reporting
    // currency of `mine`, and GBP has a rate on that very day.
    other.rates = RateTable(CurrencyCode::eur(), {ExchangeRate{chf, day("2026-01-01"), dec("0.95")},
                                                  ExchangeRate{chf, day("2026-02-01"), dec("0.96")},
                                                  ExchangeRate{CurrencyCode::eur(), day("2026-02-01"), dec("0.8")},
                                                  ExchangeRate{CurrencyCode::usd(), day("2026-01-01"), dec("1.1")},
                                                  ExchangeRate{CurrencyCode("GBP"), day("2026-03-01"), dec("0.7")}});
    (void)merge(mine, other);
    EXPECT_EQ(mine.rates.rates(),
              (std::vector<ExchangeRate>{ExchangeRate{CurrencyCode::eur(), day("2026-01-01"), dec("0.9")},
                                         ExchangeRate{chf, day("2026-01-01"), dec("0.95")},
                                         ExchangeRate{CurrencyCode("GBP"), day("2026-03-01"), dec("0")}}))
        << "only the first CHF rate; never this books' reporting currency; a stored rate is not replaced";
}

TEST(WorkspaceMergeTest, RecordsSharingAnIdInTheOtherBooksAllJoin) {
    Workspace mine = blankBooks("Mine");
    Workspace other = mine;
    Account a = test::fullBooks().accounts[0];
    // Both accounts carry one id but differ in code. Ids must be looked up among the records
    // `mine` held before the merge; otherwise the first to join would make the second look already
    // present.
    Account b = a;
    b.code = "9999";
    other.accounts = {a, b};
    EXPECT_EQ(merge(mine, other).added, 2);
    EXPECT_EQ(mine.accounts.size(), 2u);
}

TEST(WorkspaceMergeTest, BooksFileMergeReportsAFailedAttachmentCopyAndGoesOn) {
    test::TempFolder temp;
    const AttachmentFolder folder(temp / "Mine.kelvo");
    const AttachmentFolder otherFolder(temp / "Other.kelvo");
    const auto storedAttachment = [&](const std::string& content) {
        const fs::path source = temp / "source.pdf";
        test::writeText(source, content);
        const StoredFile file = otherFolder.store(source);
        return Attachment{Uuid::random(), Uuid::random(), "source.pdf", file.file, file.size, 0, std::nullopt};
    };
    const Attachment first = storedAttachment("first");
    Attachment broken = storedAttachment("broken");
    // A directory under the stored file's name makes the path exist but not read as a file, so the
    // copy fails whatever the user's permissions are.
    fs::remove(otherFolder.url() / broken.file);
    fs::create_directory(otherFolder.url() / broken.file);
    const Attachment last = storedAttachment("last");

    Workspace mine = emptyBooks("Mine", CurrencyCode::usd());
    Workspace other = mine;
    // The broken attachment stands in the middle, so finding `last` copied proves that the loop
    // went on after the failure.
    other.attachments = {first, broken, last};
    const MergeReport report = mergeBooksFile(mine, folder, other, otherFolder);

    EXPECT_EQ(report.added, 3) << "the records come over all the same";
    // Stops the test on any other size, as the lines below index element 0.
    ASSERT_EQ(report.attachmentsNotCopied.size(), 1u);
    EXPECT_EQ(report.attachmentsNotCopied[0].attachmentID, broken.id);
    EXPECT_EQ(report.attachmentsNotCopied[0].file, broken.file);
    EXPECT_EQ(report.attachmentsNotCopied[0].reason, AttachmentError::unreadable(broken.file).what());
    EXPECT_TRUE(folder.exists(first));
    EXPECT_TRUE(folder.exists(last));
    EXPECT_FALSE(folder.exists(broken));
}

TEST(WorkspaceMergeTest, EqualReportsHashAlike) {
    MergeReport a;
    a.added = 2;
    a.conflicts = {Uuid::random()};
    const MergeReport b = a;
    // Unordered containers need equal values to hash equally; the filled fields make the hash
    // cover more than an initial report.
    EXPECT_EQ(std::hash<MergeReport>{}(a), std::hash<MergeReport>{}(b));
}

} // namespace
} // namespace kelvo
