// The analysis pane beside a report: each state from the analyst and the books, a stand-in
// agent program at work and stopped, the edit of a line as one undo step, the warnings of
// figures the report does not hold, and the ways out of the pane.
#include <QApplication>
#include <QTest>
#include <QTextEdit>
#include <QUndoGroup>
#include <QUndoStack>

#include <fstream>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "app/services/ReportAnalyst.h"
#include "app/store/state/ReportsState.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/reports/AnalysisPanel.h"
#include "app/views/reports/NoteEditor.h"
#include "app/views/reports/ReportScreen.h"
#include "app/views/reports/model/AnalysisPanelModel.h"
#include "app/views/reports/ReportOptionsStore.h"
#include "core/reports/ReportNotes.h"
#include "core/samples/SampleData.h"
#include "support/TempFolder.h"
#include "support/Values.h"
#include "tests/app/views/reports/ReportTestSupport.h"

namespace kelvo::analysis_panel_test {
namespace {

using test::day;

// A new fixture is made for each test, so books, analyst options and the program folder do not
// carry over. The ReportScreen is a local of the test body and is destroyed before the store and
// the context it was given.
class AnalysisPanelTest : public ::testing::Test {
protected:
    // The demo books on the profit and loss with the pane open; with a note on the report
    // already in the books (no undo step of its own).
    AppStore& open(bool withNote, std::string watch = "Rent rose again.") {
        // With a note, the books go through the fixture twice. A note is filed under the key of
        // its report, and that key can only be taken from a store over the same books and date.
        // The first pass, on a copy, yields the key; the second opens the books with the note
        // saved in them. The note must not change the key, or the panel would not find it.
        Workspace books = SampleData::demo();
        if (withNote) {
            ReportNote note;
            note.id = Uuid::random();
            note.kind = ReportKind::profitAndLoss;
            note.key = report(fixture.over(books, day("2026-12-15"))).key();
            note.drafter = "Claude Code";
            note.created = 1'790'000'000;
            note.summary = "Income came to 16,100.00.";
            note.changes = {"Design services fell."};
            note.watch = {std::move(watch)};
            saveReportNote(books, note);
        }
        AppStore& store = fixture.over(std::move(books), day("2026-12-15"));
        store.setScreen(Screen::profitAndLoss);
        // The flag is set before a test builds its page, so the pane is there from the start.
        store.editState<ReportsState>([](ReportsState& state) { state.isAnalysisOpen = true; });
        return store;
    }
    // Worked out anew from the store's current options on each call, so its key follows a change
    // of month. Tests use it to look up the note or failure that belongs to the report now on
    // screen.
    static Report report(const AppStore& store) { return ReportOptionsStore::report(store, ReportKind::profitAndLoss); }
    template <class T = QWidget>
    static T* part(const QWidget& page, const char* name) {
        // Searches all descendants by object name and gives null when name or type does not fit.
        // The tests use the result directly, so the object names in the panel are part of what
        // they rely on.
        return page.findChild<T*>(QString::fromUtf8(name));
    }
    static bool shows(const QWidget& page, const char* name) {
        const QWidget* widget = part(page, name);
        // Asks for the widget's own hidden flag and not isVisible(), which is false for everything
        // inside a window that has not been shown, and these tests never call show(). The parents
        // are not looked at: a widget inside a hidden parent still counts as shown.
        return widget && !widget->isHidden();
    }
    // A stand-in agent program that waits until it is ended.
    std::filesystem::path waitingProgram() {
        const std::filesystem::path path = programs / "claude";
        // The script reads its input to the end, so the writer is not blocked, and then sleeps far
        // longer than a test takes. The stream is a temporary and closes at the end of this
        // statement, which matters because a file still open for writing may be refused when it is
        // run.
        std::ofstream(path) << "#!/bin/sh\ncat > /dev/null\nsleep 30\n";
        ::chmod(path.c_str(), 0755);
        return path;
    }
    // The same answer is given for whichever back end is asked for, and nullopt stands for a
    // program that is not installed. It may be called again within a test to change the outcome of
    // the next start.
    void useProgram(AppStore& store, std::optional<std::filesystem::path> program) {
        ReportAnalyst::Options options;
        // The path is captured by value, because the function is kept in the options and called
        // after this method has returned.
        options.findProgram = [program](AgentBackend) { return program; };
        options.workingDirectory = programs.path();
        options.home = programs.path();
        store.analyst().setOptions(options);
    }

    report_test::StoreFixture fixture;
    test::TempFolder programs;
    ViewContext context;
};

// The walk goes first run, failure, running, stopped, other back end, all on one page. After a
// click the state is checked at once without processing events, so the panel has to follow the
// analyst within the click itself.
TEST_F(AnalysisPanelTest, EachStateFollowsTheAnalystAndTheBooks) {
    AppStore& store = open(false);
    ReportScreen page(store, context, ReportKind::profitAndLoss);
    QApplication::processEvents();
    ASSERT_TRUE(shows(page, "analysisPanel"));
    EXPECT_EQ(part<TextLabel>(page, "analysisCoverage")->text(), QStringLiteral("Dec 2026"));
    EXPECT_TRUE(shows(page, "analysisFirstRun"));
    EXPECT_FALSE(shows(page, "analysisRunning"));
    EXPECT_FALSE(shows(page, "analysisNote"));
    EXPECT_FALSE(shows(page, "analysisFailure"));
    EXPECT_EQ(part<QAbstractButton>(page, "analysisAnalyse")->accessibleName(), QStringLiteral("Analyse with Claude Code"));

    // No program: the analyst's sentence shows under the first run.
    useProgram(store, std::nullopt);
    part<QAbstractButton>(page, "analysisAnalyse")->click();
    ASSERT_TRUE(shows(page, "analysisFailure"));
    EXPECT_NE(part<TextLabel>(page, "analysisFailure")->text().indexOf(QStringLiteral("isn’t installed")), -1);

    // At work, then stopped: back to the first run without the failure.
    useProgram(store, waitingProgram());
    part<QAbstractButton>(page, "analysisAnalyse")->click();
    ASSERT_TRUE(store.analyst().runningKey());
    EXPECT_TRUE(shows(page, "analysisRunning"));
    EXPECT_FALSE(shows(page, "analysisFirstRun"));
    EXPECT_EQ(part<TextLabel>(page, "analysisReading")->text(), QStringLiteral("Claude Code is reading the report…"));
    part<QAbstractButton>(page, "analysisStop")->click();
    // Stopping clears the key at once, without waiting for the program to end. A stop by the user
    // is not a failure, so no failure text may follow, and the earlier one must be gone too.
    EXPECT_FALSE(store.analyst().runningKey());
    EXPECT_TRUE(shows(page, "analysisFirstRun"));
    EXPECT_FALSE(shows(page, "analysisFailure"));

    // The switch only changes the back end.
    part<QAbstractButton>(page, "analysisSwitch")->click();
    EXPECT_EQ(store.analyst().backend(), AgentBackend::codex);
    EXPECT_FALSE(store.analyst().runningKey());
    EXPECT_EQ(part<QAbstractButton>(page, "analysisAnalyse")->accessibleName(), QStringLiteral("Analyse with Codex"));
}

// A report sliced into months is read as a whole: the header names its whole range, never the
// first month alone.
TEST_F(AnalysisPanelTest, TheHeaderOfASlicedReportNamesItsWholeRange) {
    AppStore& store = open(false);
    ReportOptions options = ReportOptionsStore::options(store, ReportKind::profitAndLoss);
    options.preset = DatePreset::thisYear;
    options.layout = ReportLayout::byMonth;
    // The options go in as an argument and are not stored, so no page is needed. With the books at
    // December 15, 2026, this year runs from Jan 1 to Dec 31, 2026, and both ends must be in the
    // header.
    const Report byMonth = ReportOptionsStore::report(store, ReportKind::profitAndLoss, options);
    const QString header = AnalysisPanelModel::coverage(ReportOptionsStore::context(store), byMonth);
    EXPECT_TRUE(header.startsWith(QStringLiteral("Jan 1"))) << header.toStdString();
    EXPECT_TRUE(header.contains(QStringLiteral("Dec 31, 2026"))) << header.toStdString();
}

TEST_F(AnalysisPanelTest, AnotherReportsAnalysisOrFailureStaysOffThisPanel) {
    AppStore& store = open(false);
    useProgram(store, waitingProgram());
    ReportScreen page(store, context, ReportKind::profitAndLoss);
    QApplication::processEvents();
    part<QAbstractButton>(page, "analysisAnalyse")->click();
    ASSERT_TRUE(store.analyst().runningKey());
    // Copied out, because the analyst's own key is gone once the run is stopped, and the later
    // checks still compare with it.
    const std::string running = *store.analyst().runningKey();

    // Another month is another report: its first run, and its button starts nothing.
    ReportOptions options = ReportOptionsStore::options(store, ReportKind::profitAndLoss);
    options.month = day("2026-10-01");
    ReportOptionsStore::setOptions(store, options, ReportKind::profitAndLoss);
    QApplication::processEvents();
    // Makes sure that the month really led to another report; with equal keys the checks below
    // would say nothing about keeping reports apart.
    ASSERT_NE(report(store).key(), running);
    EXPECT_TRUE(shows(page, "analysisFirstRun"));
    EXPECT_FALSE(shows(page, "analysisRunning"));
    part<QAbstractButton>(page, "analysisAnalyse")->click();
    // The analyst has one run at a time. A click on the October report leaves December's run in
    // place and does not replace or queue it.
    EXPECT_EQ(store.analyst().runningKey(), std::optional<std::string>(running));
    store.analyst().stop();

    // A failure of the October report does not show on December's.
    useProgram(store, std::nullopt);
    // The failure is filed under October's key, since that is the report on screen. Going back to
    // December must show its first run: its own analysis was stopped and left neither note nor
    // failure.
    part<QAbstractButton>(page, "analysisAnalyse")->click();
    EXPECT_TRUE(shows(page, "analysisFailure"));
    options.month = day("2026-12-01");
    ReportOptionsStore::setOptions(store, options, ReportKind::profitAndLoss);
    QApplication::processEvents();
    EXPECT_TRUE(shows(page, "analysisFirstRun"));
    EXPECT_FALSE(shows(page, "analysisFailure"));
}

TEST_F(AnalysisPanelTest, ANoteShowsOverAStoredFailureAndItsSwitchIsNoEdit) {
    AppStore& store = open(true);
    useProgram(store, std::nullopt);
    ReportScreen page(store, context, ReportKind::profitAndLoss);
    QApplication::processEvents();
    ASSERT_TRUE(shows(page, "analysisNote"));
    // A regeneration that cannot start leaves the note, and no failure text.
    part<QAbstractButton>(page, "analysisRegenerate")->click();
    // The failure is stored, yet the panel shows the note, so a note takes precedence over a
    // failure for the same key.
    EXPECT_TRUE(store.analyst().failure(report(store).key()));
    EXPECT_TRUE(shows(page, "analysisNote"));
    EXPECT_FALSE(shows(page, "analysisFirstRun"));

    // Read before the click, so the test checks that the switch flips the value and does not
    // depend on its default. The switch is saved in the note but does not mark it as edited, which
    // is kept for changes of the text.
    const bool included = reportNote(store.workspace(), report(store))->includeInExport;
    part<QAbstractButton>(page, "analysisInclude")->click();
    const std::optional<ReportNote> saved = reportNote(store.workspace(), report(store));
    ASSERT_TRUE(saved);
    EXPECT_NE(saved->includeInExport, included);
    EXPECT_FALSE(saved->edited);
    EXPECT_EQ(part<TextLabel>(page, "noteMeta")->text().indexOf(QStringLiteral("edited by you")), -1);
}

TEST_F(AnalysisPanelTest, AnEditOfALineIsOneUndoableChange) {
    AppStore& store = open(true);
    ReportScreen page(store, context, ReportKind::profitAndLoss);
    QApplication::processEvents();
    const QList<QTextEdit*> lines = page.analysis()->editor()->findChildren<QTextEdit*>(QStringLiteral("noteLine"));
    // The order is relied on below: index 0 is the summary, 1 the change and 2 the watch point.
    // The assertion also keeps lines[1] within the list.
    ASSERT_EQ(lines.size(), 3); // summary, one change, one watch point
    QUndoStack* undo = store.undoGroup()->activeStack();
    ASSERT_TRUE(undo);
    // The steps are compared with this count and not with zero, so the test holds whatever is on
    // the stack by now.
    const int before = undo->count();

    // Setting the text acts like typing: the note is saved at once, without a button or an event
    // loop, and only the edited line differs in it.
    lines[1]->setPlainText(QStringLiteral("Design services fell after two projects ended."));
    std::optional<ReportNote> saved = reportNote(store.workspace(), report(store));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->changes, std::vector<std::string>{"Design services fell after two projects ended."});
    EXPECT_EQ(saved->summary, "Income came to 16,100.00.");
    EXPECT_TRUE(saved->edited);
    EXPECT_EQ(undo->count(), before + 1);
    EXPECT_TRUE(part<TextLabel>(page, "noteMeta")->text().endsWith(QStringLiteral(" · edited by you")));
    // The field the user types in stays the same widget.
    EXPECT_EQ(page.analysis()->editor()->findChildren<QTextEdit*>(QStringLiteral("noteLine")).value(1), lines[1]);

    // One undo takes back both the text and the edited mark, so the two must be saved in the same
    // step.
    undo->undo();
    saved = reportNote(store.workspace(), report(store));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->changes, std::vector<std::string>{"Design services fell."});
    EXPECT_FALSE(saved->edited);
}

// The watch text holds two figures that the report lacks, and each gets its own warning, so one
// line can carry several.
TEST_F(AnalysisPanelTest, TheFiguresCheckMarksEachFigureNotInTheReport) {
    AppStore& store = open(true, "A renewal of 987,654.32 and 12,345.67 is unsigned.");
    ReportScreen page(store, context, ReportKind::profitAndLoss);
    QApplication::processEvents();
    NoteEditor* editor = page.analysis()->editor();
    // The summary quotes the report's own income: no warning there.
    EXPECT_EQ(editor->findChildren<QWidget*>(QStringLiteral("noteFigureWarning")).size(), 2);

    const QList<QTextEdit*> lines = editor->findChildren<QTextEdit*>(QStringLiteral("noteLine"));
    ASSERT_EQ(lines.size(), 3);
    // Swaps the first unknown figure for the report's income, so one of the two warnings has no
    // reason left and only 12,345.67 remains.
    lines[2]->setPlainText(QStringLiteral("A renewal of 16,100.00 and 12,345.67 is unsigned."));
    // No events are processed since the edit, and findChildren() would still return a widget that
    // only waits for deletion. An outdated warning has to leave the editor at once for the count
    // to be 1.
    const QList<QWidget*> left = editor->findChildren<QWidget*>(QStringLiteral("noteFigureWarning"));
    ASSERT_EQ(left.size(), 1);
    const QList<TextLabel*> texts = left.front()->findChildren<TextLabel*>();
    ASSERT_FALSE(texts.empty());
    EXPECT_TRUE(texts.front()->text().startsWith(QStringLiteral("12,345.67 isn’t in this report")));
}

TEST_F(AnalysisPanelTest, CloseAndChatClearTheFlag) {
    AppStore& store = open(false);
    {
        // The inner block ends the first page before the second is built on the same store. The
        // flag lives in the store, so it is set again in between to open the pane once more.
        ReportScreen page(store, context, ReportKind::profitAndLoss);
        QApplication::processEvents();
        part<QAbstractButton>(page, "analysisClose")->click();
        EXPECT_FALSE(store.state<ReportsState>().isAnalysisOpen);
        // The flag is cleared within the click, but the page takes the panel away only when its
        // events are processed.
        QApplication::processEvents();
        EXPECT_FALSE(shows(page, "analysisPanel"));
    }
    store.editState<ReportsState>([](ReportsState& state) { state.isAnalysisOpen = true; });
    ReportScreen page(store, context, ReportKind::profitAndLoss);
    QApplication::processEvents();
    // Segments count from 0, so 1 is the second one, which leads to the chat. One click must both
    // close the analysis and open the chat.
    part<ASegmented>(page, "analysisModes")->segment(1)->click();
    EXPECT_FALSE(store.state<ReportsState>().isAnalysisOpen);
    EXPECT_TRUE(store.isChatOpen());
}

} // namespace
} // namespace kelvo::analysis_panel_test

namespace kelvo::analysis_panel_test {
namespace {

// The last argument says whether a key goes along and may be left out when one does. The key is
// then named in the sentence; without one the text must not mention it, and here the whole
// sentence is compared so that no trace of it can remain.
TEST(AnalysisPanelModelTest, WhatIsSentNamesTheKeyOnlyWhenOneIsSent) {
    const std::string keyed = AnalysisPanelModel::whatsSent(AgentBackend::api, "Claude", std::string("Anthropic")).toStdString();
    EXPECT_NE(keyed.find("sent to Anthropic with your key."), std::string::npos) << keyed;
    // A local model server used without a key.
    const std::string keyless =
        AnalysisPanelModel::whatsSent(AgentBackend::api, "Qwen", std::string("LM Studio"), false).toStdString();
    EXPECT_EQ(keyless, "Only this report’s figures and period, sent to LM Studio. No tools, no other data from your books.");
}

} // namespace
} // namespace kelvo::analysis_panel_test
