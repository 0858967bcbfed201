/*
 * Checks how analysis notes are stored in the books and found again. A note belongs to a report
 * through the report's key, while its own id tells an edit of the same note from a new draft.
 * Saving, finding and the order of the list are tested together, then the text of a note and its
 * way through the encoded books.
 */
#include <gtest/gtest.h>

#include "core/books/WorkspaceFile.h"
#include "core/reports/ReportNotes.h"
#include "support/ReportBooksSupport.h"

namespace kelvo {
namespace {

using test::day;

// A new id is drawn at each call, so two notes with one key are still different notes. To edit a
// note, change the one returned and save it again.
ReportNote note(const std::string& key, const std::string& summary) {
    return ReportNote{.id = Uuid::random(),
                      .kind = ReportKind::profitAndLoss,
                      .key = key,
                      .summary = summary,
                      .drafter = "Assistant",
                      .created = 123.5,
                      .includeInExport = true};
}

Report reportOver(const char* from, const char* to) {
    return Report{.kind = ReportKind::profitAndLoss,
                  .columns = {ReportColumn{.kind = ReportColumnKind::period, .from = day(from), .to = day(to)}}};
}

std::vector<std::string> summaries(const Workspace& books) {
    std::vector<std::string> result;
    for (const ReportNote& n : books.reportNotes) result.push_back(n.summary);
    return result;
}

TEST(ReportNotesTest, SavingReplacesTheNoteOfTheSameReport) {
    test::ReportBooks b;
    const Report march = reportOver("2024-03-01", "2024-03-31");
    saveReportNote(b.books, note("other", "Other"));
    ReportNote first = note(march.key(), "First");
    // This note is saved between two others, so the list shows whether a later save keeps its
    // place.
    saveReportNote(b.books, first);
    saveReportNote(b.books, note("later", "Later"));
    first.summary = "First, edited";
    first.edited = true;
    saveReportNote(b.books, first);
    EXPECT_EQ(summaries(b.books), (std::vector<std::string>{"Other", "First, edited", "Later"})) << "replaced in place";

    // The key is the same but the id is new: the old note goes and the new one is added at the
    // end.
    saveReportNote(b.books, note(march.key(), "Second draft"));
    EXPECT_EQ(summaries(b.books), (std::vector<std::string>{"Other", "Later", "Second draft"}));
    EXPECT_EQ(reportNote(b.books, march)->summary, "Second draft");
    EXPECT_EQ(reportNote(b.books, reportOver("2024-04-01", "2024-04-30")), std::nullopt);
    // The cash basis is part of the key, so the same dates on another basis have no note.
    Report cash = march;
    cash.basis = ReportBasis::cash;
    EXPECT_EQ(reportNote(b.books, cash), std::nullopt);
}

TEST(ReportNotesTest, TheLaterOfTwoNotesWithOneKeyIsFoundAndTheNextSaveKeepsOne) {
    test::ReportBooks b;
    const Report march = reportOver("2024-03-01", "2024-03-31");
    // Appending to the list directly goes around the saving function, which would not leave two
    // notes with one key.
    b.books.reportNotes.append(note(march.key(), "Older"));
    b.books.reportNotes.append(note(march.key(), "Newer"));
    EXPECT_EQ(reportNote(b.books, march)->summary, "Newer");
    // Saving clears out both earlier notes, not only the one that is found.
    saveReportNote(b.books, note(march.key(), "Saved"));
    EXPECT_EQ(summaries(b.books), std::vector<std::string>{"Saved"});
}

TEST(ReportNotesTest, SectionsAndAllText) {
    ReportNote n = note("k", "A");
    n.changes = {"B", "C"};
    n.nextSteps = {"D"};
    EXPECT_EQ(noteAllText(n), "A\nB\nC\nD");
    // An empty summary still keeps its line, so the text starts with a line break, whereas the
    // empty watch list adds no line.
    n.summary.clear();
    EXPECT_EQ(noteAllText(n), "\nB\nC\nD");
    const ReportNote empty = note("k", "");
    const auto sections = noteSections(empty);
    // The four sections come back even when they hold nothing, so the indexes below stay valid and
    // an empty one has no lines.
    ASSERT_EQ(sections.size(), 4U);
    EXPECT_EQ(sections[0].first, "Summary");
    EXPECT_EQ(sections[3].first, "Next steps");
    for (const auto& [title, lines] : sections) EXPECT_TRUE(lines.empty()) << title;
}

TEST(ReportNotesTest, NotesTravelWithTheBooksFile) {
    test::ReportBooks b;
    ReportNote n = note("profitAndLoss|2024-03-01..2024-03-31", "Sales rose.");
    // A quarter is exact in binary, so the comparison of whole notes below can ask for equality.
    n.created = 756000000.25;
    n.watch = {"Rent"};
    saveReportNote(b.books, n);
    const Workspace read = Workspace::decode(b.books.encoded());
    ASSERT_EQ(read.reportNotes.size(), 1U);
    EXPECT_EQ(read.reportNotes[0], n);
}

} // namespace
} // namespace kelvo
