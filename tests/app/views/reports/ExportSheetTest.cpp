/*
 * Tests the export of reports, the ledger, tax returns, insight pages and the month-end pack as
 * PDF or CSV. An identity string is parsed into an ExportTarget, ExportChoices::initial picks the
 * settings to start from, ExportSheetModel answers what may be exported and how it is described,
 * and ExportSheet writes to the path its savePanel returns. Some tests ask the model alone; others
 * drive the sheet through setChoices and exportNow, or by clicks and typed keys. Lambdas stand in
 * for the save panel and for parts of the export, so no dialog opens and a step can be watched or
 * made to fail. PDF text is read back only where pdftotext is installed.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <fstream>
#include <sstream>

#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Labels.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "app/views/kit/model/FileName.h"
#include "app/views/paper/PDFPassword.h"
#include "app/views/reports/ExportSheet.h"
#include "app/views/reports/ExportSheetModel.h"
#include "core/money/Format.h"
#include "core/reports/ReportNotes.h"
#include "core/samples/SampleData.h"
#include "core/tax/TaxReturn.h"
#include "support/ScopedFormatLanguage.h"
#include "support/ScopedLanguage.h"
#include "support/SheetInput.h"
#include "support/TempFolder.h"
#include "support/Values.h"
#include "tests/app/views/reports/ReportTestSupport.h"

namespace kelvo::export_sheet_test {
namespace {

using test::day;

// Sets the report and leaves `kind` at its default, which the tests rely on being the one for
// reports.
ExportTarget reportTarget(ReportKind kind) {
    ExportTarget target;
    target.report = kind;
    return target;
}

// Reads in binary so that the bytes and line ends come back as written; the checks on the PDF
// header and on the number of lines need that. A file that cannot be opened reads as empty text,
// which then fails the comparison.
std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ExportSheetTest : public ::testing::Test {
protected:
    // Dates and numbers in English for each test; the language found comes back after it.
    const test::ScopedFormatLanguage english{"en"};
    // The sample books come with a day of their own, so expected texts such as "Nov 2026" do not
    // depend on the clock.
    AppStore& demo() { return fixture.over(SampleData::demo(), SampleData::demoToday()); }
    // Reads the stored options, lets the caller change some and writes them back, so whatever the
    // edit does not touch keeps its value.
    void setOptions(AppStore& store, ReportKind kind, const std::function<void(ReportOptions&)>& edit) {
        ReportOptions options = ReportOptionsStore::options(store, kind);
        edit(options);
        ReportOptionsStore::setOptions(store, options, kind);
    }
    // Declared after the format language, so it is torn down first and the stores end while
    // English is still set.
    report_test::StoreFixture fixture;
};

// Reading an identity and writing it again must give the same string, for each kind of target
// listed: a report by name, the pack, the ledger for all accounts or for one, and a tax return by
// account and first day.
TEST_F(ExportSheetTest, TargetsReadBackFromTheirIdentity) {
    const Uuid account = Uuid::random();
    const std::string ids[] = {"report-profitAndLoss", "report-payablesAging", "pack",
                               "ledger-all-2026-01-01-2026-12-31",
                               "ledger-" + account.toString() + "-2026-01-01-2026-03-31",
                               "tax-" + account.toString() + "-2026-07-01"};
    for (const std::string& id : ids) {
        const std::optional<ExportTarget> target = ExportTarget::parse(id);
        ASSERT_TRUE(target) << id;
        EXPECT_EQ(target->id(), id);
    }
    // The ledger's filter text is no part of the identity.
    EXPECT_EQ(ExportTarget::parse("ledger-all-2026-01-01-2026-12-31", "rent")->id(),
              "ledger-all-2026-01-01-2026-12-31");
    // An unknown report, a ledger without its last day, an account that is no UUID and an unknown
    // prefix. Each gives no target at all rather than one half filled in.
    for (const char* bad : {"report-nothing", "ledger-all-2026-01-01", "tax-xyz-2026-07-01", "other"})
        EXPECT_FALSE(ExportTarget::parse(bad)) << bad;
}

TEST_F(ExportSheetTest, TheSheetStartsOnCSVForTheLedgerAndInLandscapeForReportsByColumns) {
    AppStore& store = demo();
    ExportTarget ledger;
    ledger.kind = ExportTarget::Kind::ledger;
    const ExportChoices forLedger = ExportChoices::initial(store, ledger);
    EXPECT_FALSE(forLedger.pdf);
    // Landscape is set although the ledger starts as CSV, so that switching to PDF finds it
    // already chosen.
    EXPECT_TRUE(forLedger.landscape);

    EXPECT_FALSE(ExportChoices::initial(store, reportTarget(ReportKind::profitAndLoss)).landscape);
    // A column for each month needs the width: the same report that started upright a line earlier
    // now starts in landscape. The options belong to one kind of report, so the balance sheet
    // below is unaffected.
    setOptions(store, ReportKind::profitAndLoss, [](ReportOptions& o) {
        o.preset = DatePreset::yearToDate;
        o.layout = ReportLayout::byMonth;
    });
    const ExportChoices byMonth = ExportChoices::initial(store, reportTarget(ReportKind::profitAndLoss));
    EXPECT_TRUE(byMonth.pdf);
    EXPECT_TRUE(byMonth.landscape);
    EXPECT_FALSE(ExportChoices::initial(store, reportTarget(ReportKind::balanceSheet)).landscape);
}

// The length is counted without the blanks around it. Two blanks, five digits, a blank and a tab
// are nine characters but count as five and block the export; six digits between blanks pass.
TEST_F(ExportSheetTest, AProtectedPDFNeedsSixCharactersBesidesSurroundingBlanks) {
    const ExportTarget target = reportTarget(ReportKind::profitAndLoss);
    const QString tooShort = QStringLiteral("Use at least 6 characters.");
    // The line under the field says why while a typed password is too short; an empty field's
    // placeholder says it already.
    const struct {
        bool pdf;
        bool protect;
        const char* password;
        bool blocked;
        QString hint;
    } cases[] = {{true, true, "  12345 \t", true, tooShort}, {true, true, " 123456 ", false, {}},
                 {true, false, "", false, {}},           {true, false, "12", false, {}},
                 {true, true, "", true, {}},             {false, true, "1", false, tooShort}};
    for (const auto& c : cases) {
        ExportChoices choices;
        choices.pdf = c.pdf;
        choices.protect = c.protect;
        choices.password = c.password;
        // A password matters only to a protected PDF: a CSV with protection ticked and one
        // character typed is not held back, nor is a PDF with protection off.
        EXPECT_EQ(ExportSheetModel::cannotExport(target, choices), c.blocked) << c.password;
        // The hint looks at the protection and the password, not at the format, so the CSV case
        // still yields it. An empty field blocks the PDF but gives no hint.
        EXPECT_EQ(ExportSheetModel::passwordHint(choices), c.hint) << c.password;
    }
}

TEST_F(ExportSheetTest, ATooShortPasswordIsSaidUnderTheFieldWhileTheButtonWaits) {
    AppStore& store = demo();
    ExportSheet sheet(store, reportTarget(ReportKind::balanceSheet), {}, {});
    sheet.resize(560, 700);
    // Visibility, focus and clicks need a sheet that is shown, and the events have to run before
    // its widgets are laid out.
    sheet.show();
    QApplication::processEvents();
    auto* protect = sheet.findChild<QAbstractButton*>(QStringLiteral("exportProtect"));
    ASSERT_NE(protect, nullptr);
    QTest::mouseClick(protect, Qt::LeftButton);
    QApplication::processEvents();
    auto* password = sheet.findChild<TextField*>(QStringLiteral("exportPassword"));
    auto* hint = sheet.findChild<QLabel*>(QStringLiteral("exportPasswordHint"));
    auto* button = sheet.findChild<QAbstractButton*>(QStringLiteral("exportRun"));
    ASSERT_TRUE(password && hint && button);
    // Events run after every key, so the hint and the button have caught up before the next check.
    // toLatin1 is enough because only digits are typed.
    const auto type = [&](QChar key) {
        QTest::keyClick(password->editor(), key.toLatin1());
        QApplication::processEvents();
    };
    EXPECT_FALSE(hint->isVisible());
    for (const QChar key : QStringLiteral("12345")) type(key);
    EXPECT_EQ(password->editor()->text(), QStringLiteral("12345"));
    ASSERT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text(), QStringLiteral("Use at least 6 characters."));
    // A widget's geometry is relative to its parent, so this comparison holds as long as the field
    // and the hint share one.
    EXPECT_GT(hint->geometry().top(), password->geometry().bottom());
    EXPECT_FALSE(button->isEnabled());
    // The sixth character is the turning point: with five the hint shows and the button is off,
    // with six both change together.
    type(QLatin1Char('6'));
    EXPECT_FALSE(hint->isVisible());
    EXPECT_TRUE(button->isEnabled());
}

TEST_F(ExportSheetTest, TheIncludeListFollowsTheFormatAndTheReport) {
    AppStore& store = demo();
    ExportChoices pdf;
    // Fresh choices are for a PDF, which is why only the CSV ones have to be switched.
    ExportChoices csv;
    csv.pdf = false;
    const ExportTarget pnl = reportTarget(ReportKind::profitAndLoss);
    // Without a comparison a CSV has nothing to include.
    EXPECT_TRUE(ExportSheetModel::includeItems(store, pnl, csv).empty());
    // The PDF offers the letterhead, which a CSV cannot carry; that is why the same report gives
    // one item here and none above.
    ASSERT_EQ(ExportSheetModel::includeItems(store, pnl, pdf).size(), 1u);
    EXPECT_EQ(ExportSheetModel::includeItems(store, pnl, pdf)[0].detail->toStdString(),
              "Kelvo Studio, Inc. · from Business profile");

    // Both reports get their comparison up front: the profit and loss is read as CSV, the balance
    // sheet as PDF, where the comparison stands second after the letterhead.
    for (const ReportKind kind : {ReportKind::profitAndLoss, ReportKind::balanceSheet})
        setOptions(store, kind, [](ReportOptions& o) { o.comparison = ReportComparison::previousPeriod; });
    const auto pnlCSV = ExportSheetModel::includeItems(store, pnl, csv);
    ASSERT_EQ(pnlCSV.size(), 1u);
    EXPECT_EQ(pnlCSV[0].field, ExportIncludeItem::Field::comparison);
    EXPECT_EQ(pnlCSV[0].title.toStdString(), "Comparison with Nov 2026");
    EXPECT_EQ(pnlCSV[0].detail->toStdString(), "Adds the Change and % columns");
    const auto bs = ExportSheetModel::includeItems(store, reportTarget(ReportKind::balanceSheet), pdf);
    ASSERT_EQ(bs.size(), 2u);
    EXPECT_EQ(bs[1].detail->toStdString(), "Adds the Change column");

    // Switching the comparison off leaves it out of the written report.
    ExportChoices without;
    // The comparison is on in fresh choices. The report's own option stays set throughout, so it
    // is the sheet's choice that makes the difference between the next two checks.
    without.comparison = false;
    EXPECT_TRUE(ExportSheetModel::exportReport(store, ReportKind::profitAndLoss, pdf).showsChange);
    EXPECT_FALSE(ExportSheetModel::exportReport(store, ReportKind::profitAndLoss, without).showsChange);
}

TEST_F(ExportSheetTest, TheCommentaryRowTellsWhetherItsFiguresMatchTheReport) {
    Workspace books = SampleData::demo();
    AppStore& plain = fixture.over(books, SampleData::demoToday());
    // Built only for its key: a note belongs to a report through that key, so it is taken from the
    // report as the store's present options make it.
    const Report report = ReportOptionsStore::report(plain, ReportKind::profitAndLoss);
    // The first note quotes no figure, so there is nothing to contradict. The second quotes
    // 987,654.32, which the report does not hold, and the badge names that figure. The edited and
    // hidden flags each add their words to the detail.
    const struct {
        const char* watch;
        bool edited;
        bool included;
        const char* detail;
        const char* badge;
        bool positive;
    } cases[] = {{"Payroll held steady.", false, true, "Written with AI on Oct 18, 2026", "Matches the figures", true},
                 {"A 987,654.32 renewal is unsigned.", true, false,
                  "Written with AI on Oct 18, 2026 · edited by you · hidden in the panel", "Quotes 987,654.32", false}};
    for (const auto& c : cases) {
        // Each case notes its own copy of the books, so the first case's note is not there when
        // the second is checked.
        Workspace noted = books;
        ReportNote note;
        note.id = Uuid::random();
        note.key = report.key();
        note.summary = "A quiet month.";
        note.watch = {c.watch};
        // The time has to read as Oct 18, 2026, the date in both expected details.
        note.created = 814'000'000;
        note.edited = c.edited;
        note.includeInExport = c.included;
        saveReportNote(noted, note);
        AppStore& store = fixture.over(noted, SampleData::demoToday());
        const auto items = ExportSheetModel::includeItems(store, reportTarget(ReportKind::profitAndLoss), {});
        // The letterhead comes first and the commentary second. The row is there even for a note
        // hidden in the panel, which the detail then mentions.
        ASSERT_EQ(items.size(), 2u);
        EXPECT_EQ(items[1].detail->toStdString(), c.detail);
        ASSERT_TRUE(items[1].badge);
        EXPECT_EQ(items[1].badge->first.toStdString(), c.badge);
        EXPECT_EQ(items[1].badge->second, c.positive);
    }
}

TEST_F(ExportSheetTest, TheOpenNoticeShowsWhileTheBooksAreNotClosedThroughThePeriod) {
    Workspace books = SampleData::demo();
    // The books are closed to the end of October while the report shows December, so the period is
    // still open and its last day is returned.
    books.closedThrough = day("2026-10-31");
    AppStore& store = fixture.over(books, SampleData::demoToday());
    const ExportTarget pnl = reportTarget(ReportKind::profitAndLoss);
    EXPECT_EQ(ExportSheetModel::openEnd(store, pnl), day("2026-12-31"));
    EXPECT_EQ(ExportSheetModel::openNotice(day("2026-12-31"), false).toStdString(),
              "December 2026 isn’t closed yet. These lines can still change.");
    // October ends on the very day the books are closed through, which counts as closed: the
    // notice goes away without a day to spare.
    setOptions(store, ReportKind::profitAndLoss, [](ReportOptions& o) { o.month = day("2026-10-01"); });
    EXPECT_FALSE(ExportSheetModel::openEnd(store, pnl));
    // An insight is no statement of a period that could be closed, so it never carries the notice.
    ExportTarget insight;
    insight.kind = ExportTarget::Kind::insight;
    EXPECT_FALSE(ExportSheetModel::openEnd(store, insight));

    // A period that has ended offers to close the books through its last day, closing the sheet.
    setOptions(store, ReportKind::profitAndLoss, [](ReportOptions& o) { o.month = day("2026-11-01"); });
    // Counts how often the sheet asks to be closed.
    int closed = 0;
    ExportSheet sheet(store, pnl, {}, [&closed] { ++closed; });
    auto* notice = sheet.findChild<NoticeCard*>(QStringLiteral("exportOpenNotice"));
    ASSERT_TRUE(notice && notice->link());
    notice->link()->click();
    EXPECT_EQ(closed, 1);
    // The link hands the day to the store as an offer. What is checked is that the offer is for
    // November's last day, not that the books have been closed.
    EXPECT_EQ(store.closeOffer(), day("2026-11-30"));
}

TEST_F(ExportSheetTest, TheSummaryAndFileNameDescribeWhatIsWritten) {
    Workspace books = SampleData::demo();
    // The account list is copied into a plain vector, changed there and built again. The slash in
    // the name is there for the file name at the end of the test.
    std::vector<Account> accounts(books.accounts.begin(), books.accounts.end());
    accounts.front().name = "Cash/Bank";
    const Account renamed = accounts.front();
    books.accounts = RecordList<Account>(std::move(accounts));
    AppStore& store = fixture.over(books, SampleData::demoToday());
    ExportChoices choices;
    choices.paper = PaperSize::letter;
    const ExportTarget pnl = reportTarget(ReportKind::profitAndLoss);
    EXPECT_EQ(ExportSheetModel::summary(store, pnl, choices, report_test::FixedPrintMeasurer()).toStdString(),
              "PDF · 1 page · US Letter");
    choices.pdf = false;
    // The number of rows is taken from the report that would be written, so the expected text
    // follows the sample data instead of repeating a number.
    const std::size_t rows = ExportSheetModel::exportReport(store, ReportKind::profitAndLoss, choices).rows.size();
    EXPECT_EQ(ExportSheetModel::summary(store, pnl, choices, report_test::FixedPrintMeasurer()).toStdString(),
              "CSV · " + std::to_string(rows) + " rows");
    EXPECT_EQ(ExportSheetModel::fileName(store, pnl, choices), "Profit and loss Dec 1\u2009\u2013\u200931, 2026.csv");

    ExportTarget ledger;
    ledger.kind = ExportTarget::Kind::ledger;
    ledger.from = day("2026-01-01");
    ledger.to = day("2026-12-31");
    EXPECT_EQ(ExportSheetModel::fileName(store, ledger, choices), "General ledger 2026-01-01–2026-12-31.csv");
    // With one account chosen, its code and name replace "General ledger". A slash would be read
    // as a folder separator, so "Cash/Bank" becomes "Cash-Bank".
    ledger.accountID = renamed.id;
    EXPECT_EQ(ExportSheetModel::fileName(store, ledger, choices),
              renamed.code + " · Cash-Bank 2026-01-01–2026-12-31.csv");
}

// Both cases export the same target, the receivables aging. Only the side picked in its options
// tells them apart, so the title and the file name must follow the options and not the target's
// kind.
TEST_F(ExportSheetTest, AnAgingExportIsNamedForTheSideItsOptionsShow) {
    const struct {
        DocumentKind side;
        const char* title;
        const char* fileStart;
    } cases[] = {{DocumentKind::invoice, "Export Receivables aging", "Receivables aging "},
                 {DocumentKind::bill, "Export Payables aging", "Payables aging "}};
    for (const auto& c : cases) {
        AppStore& store = demo();
        setOptions(store, ReportKind::receivablesAging, [&c](ReportOptions& options) { options.aging = c.side; });
        const ExportTarget aging = reportTarget(ReportKind::receivablesAging);
        ExportChoices choices;
        choices.pdf = false;
        EXPECT_EQ(ExportSheetModel::title(store, aging, choices).toStdString(), c.title);
        EXPECT_TRUE(ExportSheetModel::fileName(store, aging, choices).starts_with(c.fileStart))
            << ExportSheetModel::fileName(store, aging, choices);
    }
}

TEST_F(ExportSheetTest, ExportWritesThePickedFileAndClosesOrKeepsTheSheetOpen) {
    AppStore& store = demo();
    test::TempFolder folder;
    int closed = 0;
    // The export parts are left empty: plain CSV and PDF do not need them, and the protected PDF
    // at the end fails for want of one that protects.
    ExportSheet sheet(store, reportTarget(ReportKind::profitAndLoss), ExportParts{}, [&closed] { ++closed; });
    std::optional<std::filesystem::path> picked;
    // The lambda returns whatever `picked` holds at that moment. Empty stands for a cancelled
    // panel, and later steps set a new path without replacing the panel.
    sheet.savePanel = [&picked](QWidget*, const QString&, bool) { return picked; };

    // Cancelling the panel writes nothing and keeps the sheet.
    EXPECT_FALSE(sheet.exportNow());
    EXPECT_EQ(closed, 0);

    picked = folder.path() / "pnl.csv";
    ExportChoices csv = sheet.choices();
    csv.pdf = false;
    sheet.setChoices(csv);
    EXPECT_TRUE(sheet.exportNow());
    EXPECT_EQ(closed, 1);
    // The first column's heading shows that the CSV was written, not just that the call said so.
    EXPECT_EQ(fileText(*picked).substr(0, 5), "Line,");

    picked = folder.path() / "pnl.pdf";
    // The same sheet goes on after its first export, since the closing callback here merely
    // counts.
    ExportChoices pdf = csv;
    pdf.pdf = true;
    sheet.setChoices(pdf);
    EXPECT_TRUE(sheet.exportNow());
    EXPECT_EQ(fileText(*picked).substr(0, 5), "%PDF-");
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        QProcess process;
        // The "-" sends the text to standard output, where it can be read without another file.
        process.start(QStringLiteral("pdftotext"), {QString::fromStdString(picked->string()), QStringLiteral("-")});
        process.waitForFinished(30000);
        const QString text = QString::fromUtf8(process.readAllStandardOutput());
        EXPECT_TRUE(text.contains(QStringLiteral("Profit and loss"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Page 1 of 1"))) << text.toStdString();
    }

    // Protection that cannot be done fails with the store's alert, and the sheet stays open.
    ExportChoices locked = pdf;
    locked.protect = true;
    locked.password = "cedar-maple-4821";
    sheet.setChoices(locked);
    picked = folder.path() / "locked.pdf";
    EXPECT_FALSE(sheet.exportNow());
    // Still two, from the CSV and the plain PDF: a failed export must not close the sheet.
    EXPECT_EQ(closed, 2);
    ASSERT_TRUE(store.alert());
    EXPECT_EQ(store.alert()->title.toStdString(), "Couldn’t export");
    EXPECT_FALSE(std::filesystem::exists(*picked));
}

// A protection that fails leaves no unprotected PDF: not under the chosen name, which keeps
// what it held, nor under a temporary one.
TEST_F(ExportSheetTest, AFailedProtectionLeavesNoUnprotectedPDF) {
    AppStore& store = demo();
    test::TempFolder folder;
    ExportParts parts;
    // A protection that throws whatever it is given, so the failure comes after the sheet has
    // something to protect.
    parts.protect = [](const std::filesystem::path&, const std::string&) {
        throw std::runtime_error("Couldn’t protect the PDF with a password.");
    };
    ExportSheet sheet(store, reportTarget(ReportKind::balanceSheet), parts, {});
    ExportChoices locked = sheet.choices();
    locked.pdf = true;
    locked.protect = true;
    locked.password = "cedar-maple-4821";
    sheet.setChoices(locked);
    const std::filesystem::path file = folder.path() / "locked.pdf";
    // The temporary stream closes at the end of the statement, so the old content is on disk
    // before the export begins.
    std::ofstream(file) << "kept";
    sheet.savePanel = [&file](QWidget*, const QString&, bool) { return std::optional(file); };
    EXPECT_FALSE(sheet.exportNow());
    EXPECT_EQ(fileText(file), "kept");
    // One entry is left in the folder, the file that was there before. Counting entries catches a
    // leftover under whatever name it was written.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator()), 1);
}

// A PDF that cannot be written says which file and why: the file the user chose, also when a
// password has it written under a temporary name first, and the system's reason.
TEST_F(ExportSheetTest, APDFThatCannotBeWrittenNamesTheChosenFileAndWhy) {
    AppStore& store = demo();
    test::TempFolder folder;
    // A folder sits where the PDF should go, so the file cannot take that name, although its
    // parent folder exists.
    std::filesystem::create_directory(folder.path() / "taken.pdf");
    ExportParts parts;
    parts.protect = [](const std::filesystem::path& path, const std::string& password) {
        PDFPassword::protect(path, password);
    };
    const struct {
        const char* name;
        std::filesystem::path file;
        bool locked;
        const char* reason;
    } cases[] = {{"no such folder", folder.path() / "missing" / "pnl.pdf", false, "No such file or directory"},
                 {"no such folder, with a password", folder.path() / "missing" / "pnl.pdf", true, "No such file or directory"},
                 {"a folder of that name, with a password", folder.path() / "taken.pdf", true, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the alert of the case before, which would otherwise satisfy the check below even
        // if this export raised none.
        store.setAlert(std::nullopt);
        ExportSheet sheet(store, reportTarget(ReportKind::profitAndLoss), parts, {});
        ExportChoices choices = sheet.choices();
        choices.protect = c.locked;
        choices.password = c.locked ? "cedar-maple" : "";
        sheet.setChoices(choices);
        sheet.savePanel = [&c](QWidget*, const QString&, bool) { return std::optional(c.file); };
        EXPECT_FALSE(sheet.exportNow());
        ASSERT_TRUE(store.alert());
        const std::string message = store.alert()->message.toStdString();
        // The message begins with the path the user picked, whichever file the system refused.
        const std::string start = "Couldn\u2019t write the PDF to " + c.file.string() + ": ";
        EXPECT_TRUE(message.starts_with(start)) << message;
        EXPECT_GT(message.size(), start.size() + 1) << "the reason is said";
        EXPECT_TRUE(message.find(c.reason) != std::string::npos) << message;
        // With a password the pages are first written under a name ending in ".unprotected". That
        // name means nothing to the user and must not reach the message.
        EXPECT_EQ(message.find("unprotected"), std::string::npos) << message;
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "taken.pdf"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "taken.pdf.unprotected"));
}

// The sheet as a user works it, in both window sizes: ticking the protection shows the password
// field and puts the focus there; the password typed key by key shows as typed, keeps the focus
// and the caret at its end; Export waits for six characters while the line under the field says
// why; a box of the include list keeps its place when clicked; Export writes the PDF, which
// opens with the password as typed, and closes the sheet.
TEST_F(ExportSheetTest, APasswordTypedKeyByKeyProtectsThePDFAsTyped) {
    for (const test::WindowSize& size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        AppStore& store = demo();
        test::TempFolder folder;
        ExportParts parts;
        std::string protectedWith;
        // Notes the password it was handed and then protects for real, so the test can check both
        // what arrived and what was written.
        parts.protect = [&protectedWith](const std::filesystem::path& path, const std::string& password) {
            protectedWith = password;
            PDFPassword::protect(path, password);
        };
        int closed = 0;
        auto* sheet = new ExportSheet(store, reportTarget(ReportKind::profitAndLoss), parts, [&closed] { ++closed; });
        const std::filesystem::path file = folder.path() / "locked.pdf";
        sheet->savePanel = [&file](QWidget*, const QString&, bool) { return std::optional(file); };
        test::SheetInWindow shown(sheet, size.size);
        auto* protect = shown.find<Toggle>("exportProtect");
        auto* password = shown.find<TextField>("exportPassword");
        auto* hint = shown.find<TextLabel>("exportPasswordHint");
        StyledButton* run = shown.button("exportRun");
        ASSERT_TRUE(protect && password && hint && run);
        EXPECT_FALSE(password->isVisible());
        EXPECT_TRUE(run->isEnabled());
        test::click(protect);
        EXPECT_TRUE(password->isVisible());
        EXPECT_TRUE(password->editor()->hasFocus());
        // The text is sent to the window, not to the field, so it reaches the field by way of the
        // focus, as a user's keys do.
        test::typeText(&shown.window, QStringLiteral("ced"));
        EXPECT_EQ(password->editor()->text(), QStringLiteral("ced"));
        EXPECT_TRUE(password->editor()->hasFocus());
        // Three characters are typed, three short of the six needed, so Export waits and the hint
        // says why.
        EXPECT_FALSE(run->isEnabled());
        EXPECT_TRUE(hint->isVisible());
        EXPECT_FALSE(hint->text().isEmpty());
        test::typeText(&shown.window, QStringLiteral("ar-maple"));
        EXPECT_EQ(password->editor()->text(), QStringLiteral("cedar-maple"));
        EXPECT_TRUE(password->editor()->hasFocus());
        // A field whose text was set again on each key would show the right text with the caret in
        // the wrong place; this check tells the two apart.
        EXPECT_EQ(password->editor()->cursorPosition(), password->editor()->text().size());
        EXPECT_TRUE(run->isEnabled());
        EXPECT_FALSE(hint->isVisible());
        // The letterhead's box stays the box it was, ticked off.
        const QPointer<Toggle> letterhead = shown.find<Toggle>("exportInclude-0");
        ASSERT_TRUE(letterhead);
        ASSERT_TRUE(sheet->choices().branded);
        test::click(letterhead);
        ASSERT_TRUE(letterhead);
        EXPECT_FALSE(sheet->choices().branded);
        EXPECT_FALSE(letterhead->isChecked());
        // Changing another choice must not empty or rewrite the password field.
        EXPECT_EQ(password->editor()->text(), QStringLiteral("cedar-maple"));
        auto* footer = sheet->findChild<SheetFooter*>();
        ASSERT_TRUE(footer);
        EXPECT_TRUE(footer->props().status.startsWith(QStringLiteral("PDF"))) << footer->props().status.toStdString();
        // The button has to lie inside the visible window in both sizes before the click means
        // anything, because the password field has made the sheet taller.
        EXPECT_TRUE(test::isOnScreen(run));
        test::click(run);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(protectedWith, "cedar-maple");
        EXPECT_EQ(fileText(file).substr(0, 5), "%PDF-");
    }
}

// The pack's statements are made once per state of the books, month and comparison: ticking a
// part, turning the paper or typing the password lays out the pages again (the summary follows)
// without making the statements again; another month or a change of the books makes them anew.
TEST_F(ExportSheetTest, ThePacksStatementsAreMadeOncePerBooksAndMonth) {
    AppStore& store = demo();
    // The last argument opens the sheet on the pack, although the target names a single report.
    auto* sheet = new ExportSheet(store, reportTarget(ReportKind::profitAndLoss), ExportParts{}, {}, true);
    test::SheetInWindow shown(sheet, test::windowSizes[0].size);
    ASSERT_TRUE(sheet->choices().pack);
    ASSERT_EQ(sheet->packStatements().size(), 5u);
    // The address of the statements serves as their identity: as long as it stays the same, they
    // were not made again. It is compared, never read through.
    const Report* made = sheet->packStatements().data();
    auto* footer = sheet->findChild<SheetFooter*>();
    auto* cover = shown.find<Toggle>("exportPackPart-0");
    auto* orientation = shown.find<ASegmented>("exportOrientation");
    auto* month = shown.find<ASelect>("exportPackMonth");
    ASSERT_TRUE(footer && cover && orientation && month);
    // The status line holds the page count, so a change in it shows that the pages were laid out
    // again even though the statements were kept.
    const QString pages = footer->props().status;
    test::click(cover);
    EXPECT_FALSE(sheet->choices().parts.contains(PackPart::cover));
    EXPECT_NE(footer->props().status, pages) << "one page fewer";
    test::click(orientation->segment(1));
    EXPECT_TRUE(sheet->choices().landscape);
    test::click(shown.find<Toggle>("exportProtect"));
    test::typeText(&shown.window, QStringLiteral("cedar"));
    EXPECT_EQ(sheet->choices().password, "cedar");
    // A part unticked, the paper turned and a password typed, and the statements are still the
    // same ones.
    EXPECT_EQ(sheet->packStatements().data(), made);

    const LocalDate before = sheet->choices().month.addingMonths(-1);
    // The month's options are picked by their date as text, the first day of the month in ISO
    // form.
    ASSERT_TRUE(test::chooseOption(month, QString::fromStdString(before.toString())));
    EXPECT_EQ(sheet->choices().month, before);
    EXPECT_NE(sheet->packStatements().data(), made);
    // The new address is kept before the books change, or the next check would compare with
    // statements already replaced.
    made = sheet->packStatements().data();
    ASSERT_TRUE(store.perform(QStringLiteral("edit"), [](Workspace& books) { books.name = "Renamed"; }));
    // The sheet learns of the change through the event loop, so the events have to run before its
    // statements are looked at again.
    test::letEventsRun();
    EXPECT_NE(sheet->packStatements().data(), made);
    EXPECT_EQ(sheet->packStatements().size(), 5u);
}

TEST(ExportFileNameTest, NamesLoseSlashesAndEveryControlCharacter) {
    const struct {
        const char* typed;
        const char* safe;
    } cases[] = {{"Q4/2026", "Q4-2026"}, {"Pay\rroll", "Pay-roll"}, {"Two\nlines\tand\x7f", "Two-lines-and-"},
                 {"Caf\xc3\xa9 \xe2\x80\x94 ok", "Caf\xc3\xa9 \xe2\x80\x94 ok"}};
    // Carriage return, line feed, tab and DEL each become one dash, as the slash does. The
    // accented letter and the long dash must pass unharmed: their UTF-8 bytes are 0x80 and above,
    // negative where char is signed, so a bare "less than space" test would wrongly catch them.
    for (const auto& c : cases) EXPECT_EQ(safeFileName(c.typed), c.safe) << c.typed;
}

TEST_F(ExportSheetTest, TheLedgerExportsItsLinesAsCSVOrOnPages) {
    AppStore& store = demo();
    test::TempFolder folder;
    ExportTarget ledger;
    ledger.kind = ExportTarget::Kind::ledger;
    ledger.from = day("2026-01-01");
    ledger.to = day("2026-12-31");
    ledger.query = "rent";
    ExportParts parts;
    std::string asked;
    // Replaces the ledger's lines with fixed ones, so that rows and pages do not depend on the
    // sample data, and keeps the filter text to show that it was passed along.
    parts.ledgerLines = [&asked](const Workspace&, const std::optional<Uuid>&, LocalDate, LocalDate,
                                 const std::string& query, LocalDate) {
        asked = query;
        std::vector<std::vector<std::string>> lines{{"Account", "Date", "Entry", "Description"}};
        for (int i = 0; i < 45; ++i) lines.push_back({"1010", "2026-01-02", "JE-" + std::to_string(i), "Rent, \"May\""});
        // A description starting with an equals sign beside an amount starting with a minus: the
        // first has to be defused, the second left as it is.
        lines.push_back({"1010", "2026-01-03", "JE-45", "=HYPERLINK(\"x\")", "-12.50"});
        return lines;
    };
    int closed = 0;
    ExportSheet sheet(store, ledger, parts, [&closed] { ++closed; });
    EXPECT_FALSE(sheet.choices().pdf);
    std::filesystem::path picked = folder.path() / "ledger.csv";
    // The path is captured by reference, so the same panel serves the CSV and, once the path is
    // changed, the PDF.
    sheet.savePanel = [&picked](QWidget*, const QString&, bool) { return std::optional(picked); };
    ASSERT_TRUE(sheet.exportNow());
    EXPECT_EQ(asked, "rent");
    const std::string csv = fileText(picked);
    EXPECT_EQ(csv.substr(0, 30), "Account,Date,Entry,Description");
    // A comma or a quote puts the field in quotes, and each quote inside is doubled: Rent, "May"
    // is written as "Rent, ""May""".
    EXPECT_NE(csv.find("1010,2026-01-02,JE-0,\"Rent, \"\"May\"\"\"\n"), std::string::npos) << csv;
    // A description a spreadsheet would run is guarded; the amount stays a number.
    EXPECT_NE(csv.find("1010,2026-01-03,JE-45,\"'=HYPERLINK(\"\"x\"\")\",-12.50\n"), std::string::npos) << csv;
    // The last line ends with a line break like the others.
    EXPECT_EQ(csv.back(), '\n');

    ExportChoices pdf = sheet.choices();
    pdf.pdf = true;
    pdf.paper = PaperSize::letter;
    pdf.landscape = false;
    sheet.setChoices(pdf);
    picked = folder.path() / "ledger.pdf";
    ASSERT_TRUE(sheet.exportNow());
    // The checks from here on read the PDF's text, so without the tool the test ends with the file
    // written.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) return;
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QString::fromStdString(picked.string()), QStringLiteral("-")});
    process.waitForFinished(30000);
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    // 45 rows on letter portrait make two pages, the header on both.
    EXPECT_EQ(text.count(QStringLiteral("Description")), 2) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Page 2 of 2")));
}

// The hint beside the format says the orientation the ledger's pages print in, as it is chosen.
TEST_F(ExportSheetTest, TheLedgersFormatHintNamesTheOrientationChosen) {
    AppStore& store = demo();
    ExportTarget ledger;
    ledger.kind = ExportTarget::Kind::ledger;
    ledger.from = day("2026-01-01");
    ledger.to = day("2026-12-31");
    for (const test::WindowSize& size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        // A new sheet for each window size, so the second one starts on CSV again and not on the
        // choices left by the first.
        auto* sheet = new ExportSheet(store, ledger, ExportParts{}, {});
        test::SheetInWindow shown(sheet, size.size);
        auto* hint = shown.find<QLabel>("exportFormatHint");
        auto* format = shown.find<ASegmented>("exportFormat");
        ASSERT_TRUE(hint && format);
        EXPECT_EQ(hint->text(), QStringLiteral("Every line, as on screen"));
        // The first segment is PDF. The ledger starts on CSV, so this click is what brings the
        // letterhead and the orientation into the hint.
        test::click(format->segment(0));
        EXPECT_EQ(hint->text(), QStringLiteral("Your letterhead, landscape"));
        // Looked up only now, after the switch to PDF, the format for which an orientation means
        // something.
        auto* orientation = shown.find<ASegmented>("exportOrientation");
        ASSERT_TRUE(orientation);
        test::click(orientation->segment(0));
        EXPECT_FALSE(sheet->choices().landscape);
        EXPECT_EQ(hint->text(), QStringLiteral("Your letterhead, portrait"));
        test::click(orientation->segment(1));
        EXPECT_EQ(hint->text(), QStringLiteral("Your letterhead, landscape"));
    }
}

TEST_F(ExportSheetTest, ATaxReturnWritesItsPDFWithTheTaxLinesBesideIt) {
    AppStore& store = demo();
    const std::vector<TaxReturn> returns = taxReturns(store.workspace(), store.today());
    ASSERT_FALSE(returns.empty());
    // The identity is put together from a return the sample books really hold: its account and the
    // first day of its period.
    const std::optional<ExportTarget> target = ExportTarget::parse(
        "tax-" + returns.front().account.id.toString() + "-" + returns.front().period.start.toString());
    ASSERT_TRUE(target);
    test::TempFolder folder;
    ExportParts parts;
    parts.taxReturnPaper.writePDF = [](const AppStore&, const TaxReturn&, const std::filesystem::path& file) {
        std::ofstream(file) << "%PDF-1.4 return";
    };
    // The slash in the period is there on purpose: the proposed file name below must have a dash
    // in its place.
    parts.taxReturnTitles = [](const TaxReturn&) { return std::pair{QStringLiteral("VAT"), QStringLiteral("Q4/2026")}; };
    ExportSheet sheet(store, *target, parts, {});
    EXPECT_EQ(ExportSheetModel::summary(store, *target, sheet.choices(), report_test::FixedPrintMeasurer())
                  .toStdString(),
              "PDF + CSV · 2 files");
    const auto items = ExportSheetModel::includeItems(store, *target, sheet.choices());
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].field, ExportIncludeItem::Field::taxCSV);
    QString proposed;
    // Keeps the name the sheet proposes but saves under another, so the CSV's name can be seen to
    // follow the file picked: return.pdf gives return.csv.
    sheet.savePanel = [&](QWidget*, const QString& name, bool) {
        proposed = name;
        return std::optional(folder.path() / "return.pdf");
    };
    ASSERT_TRUE(sheet.exportNow());
    EXPECT_EQ(proposed.toStdString(), "VAT Q4-2026.pdf");
    EXPECT_EQ(fileText(folder.path() / "return.pdf").substr(0, 5), "%PDF-");
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "return.csv"));

    // A file already under the CSV's name is replaced only once the user says so.
    std::ofstream(folder.path() / "return.csv") << "my own sheet";
    ExportSheet again(store, *target, parts, {});
    again.savePanel = sheet.savePanel;
    // Emptied first, so the confirmation found below can only come from this export.
    store.setConfirmation(std::nullopt);
    // False does not mean an error here: the export stops to ask, and the user's own file is
    // untouched so far.
    EXPECT_FALSE(again.exportNow());
    EXPECT_EQ(fileText(folder.path() / "return.csv"), "my own sheet");
    ASSERT_TRUE(store.confirmation());
    EXPECT_EQ(store.confirmation()->title.toStdString(), "Replace “return.csv”?");
    // Running the confirmation's action is the user's yes; it carries the export through and
    // replaces the CSV.
    store.confirmation()->action();
    EXPECT_NE(fileText(folder.path() / "return.csv"), "my own sheet");

    // Protecting the PDF leaves the plain-text CSV out until it is ticked again, and says so.
    ExportChoices locked = again.choices();
    // Ticked by hand first, so that the check after the toggle shows it being taken off and not
    // merely off from the start.
    locked.taxCSV = true;
    again.setChoices(locked);
    auto* protect = again.findChild<Toggle*>(QStringLiteral("exportProtect"));
    ASSERT_TRUE(protect);
    // Calls the toggle's handler directly, since this sheet is never shown and so cannot be
    // clicked.
    protect->onToggle(true);
    EXPECT_TRUE(again.choices().protect);
    EXPECT_FALSE(again.choices().taxCSV);
    EXPECT_EQ(ExportSheetModel::includeItems(store, *target, again.choices())[0].detail.value_or(QString()).toStdString(),
              "Plain text: the password protects the PDF only");

    // A return no longer in the books: no panel, nothing written.
    const std::optional<ExportTarget> gone = ExportTarget::parse("tax-" + Uuid::random().toString() + "-2026-01-01");
    ExportSheet missing(store, *gone, parts, {});
    bool asked = false;
    missing.savePanel = [&asked](QWidget*, const QString&, bool) {
        asked = true;
        return std::optional<std::filesystem::path>();
    };
    EXPECT_FALSE(missing.exportNow());
    // The return is looked for before the panel opens, so the user is not asked for a file name in
    // vain.
    EXPECT_FALSE(asked);
    ASSERT_TRUE(store.alert());
    EXPECT_EQ(store.alert()->message.toStdString(), "This tax return was deleted, so there is nothing to export.");
    EXPECT_FALSE(ExportSheetModel::openEnd(store, *gone)) << "no offer to close the books for a return that is gone";
    EXPECT_EQ(ExportSheetModel::subtitle(store, *gone, missing.choices()).toStdString(), "");
}

// The analytics and planner screens ask for their page under names that carry what they show.
TEST(ExportTargetTest, TheScreensInsightNamesReachTheirPages) {
    // Lower-case names come from the screens and may carry a month and a range or a scenario; the
    // capitalised one is the page's own title. Both forms lead to the same titles.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"insight-analytics-2026-12-01-12", "Analytics"},
        {"insight-forecast", "Cash forecast"},
        {"insight-forecast-7F1C0B55-2D3A-4E59-9C86-0B1E2F3A4B5C", "Scenario"},
        {"insight-Analytics", "Analytics"},
    };
    for (const auto& [id, title] : cases) {
        const std::optional<ExportTarget> target = ExportTarget::parse(id);
        ASSERT_TRUE(target) << id;
        EXPECT_EQ(target->kind, ExportTarget::Kind::insight) << id;
        EXPECT_EQ(target->insight, title) << id;
        // The whole target is compared, not only its title, so the month, range and scenario must
        // survive being written out and read again.
        EXPECT_EQ(ExportTarget::parse(target->id()), target) << id;
    }
    // What the page shows comes along: the scenario, the month.
    EXPECT_EQ(ExportTarget::parse("insight-forecast-7F1C0B55-2D3A-4E59-9C86-0B1E2F3A4B5C")->scenario,
              Uuid::parse("7F1C0B55-2D3A-4E59-9C86-0B1E2F3A4B5C"));
    EXPECT_EQ(ExportTarget::parse("insight-analytics-2026-09-01-6")->month, LocalDate(2026, 9, 1));
    EXPECT_FALSE(ExportTarget::parse("insight-forecast")->scenario);
    // What follows the forecast's name has to be a scenario's UUID; anything else is refused
    // rather than opened as the plain forecast.
    EXPECT_FALSE(ExportTarget::parse("insight-forecast-nonsense"));
}

// The analytics page hands its range to the sheet, which opens on it.
TEST_F(ExportSheetTest, TheAnalyticsSheetOpensOnThePagesRange) {
    AppStore& store = demo();
    // Ranges of 6, 12 and 24 months are taken over as they are. A range of 7 is not kept but
    // becomes 12, the same as when the identity names none.
    const struct {
        const char* id;
        int months;
    } cases[] = {{"insight-analytics-2026-12-01-6", 6}, {"insight-analytics-2026-12-01-24", 24},
                 {"insight-analytics-2026-12-01-12", 12}, {"insight-analytics-2026-12-01-7", 12}, {"insight-Analytics", 12}};
    for (const auto& c : cases) {
        const std::optional<ExportTarget> target = ExportTarget::parse(c.id);
        ASSERT_TRUE(target) << c.id;
        EXPECT_EQ(ExportChoices::initial(store, *target).months, c.months) << c.id;
    }
}

TEST_F(ExportSheetTest, InsightsExportTheirPagesOrTheirMonthsAsCSV) {
    AppStore& store = demo();
    const ExportTarget analytics = *ExportTarget::parse("insight-Analytics");
    ExportChoices choices = ExportChoices::initial(store, analytics);
    EXPECT_EQ(ExportSheetModel::summary(store, analytics, choices, report_test::FixedPrintMeasurer()).toStdString(),
              "PDF · 2 pages");
    EXPECT_FALSE(ExportSheetModel::openEnd(store, analytics));
    ExportChoices none = choices;
    // A PDF without sections would have no pages, so it cannot be exported. The CSV lists months
    // and pays no heed to the sections.
    none.sections.clear();
    EXPECT_TRUE(ExportSheetModel::cannotExport(analytics, none));
    none.pdf = false;
    EXPECT_FALSE(ExportSheetModel::cannotExport(analytics, none));
    EXPECT_EQ(ExportSheetModel::summary(store, analytics, none, report_test::FixedPrintMeasurer()).toStdString(),
              "CSV · one row per month");

    test::TempFolder folder;
    ExportSheet sheet(store, analytics, {}, {});
    ExportChoices csv = sheet.choices();
    csv.pdf = false;
    csv.months = 6;
    sheet.setChoices(csv);
    const std::filesystem::path picked = folder.path() / "analytics.csv";
    sheet.savePanel = [&picked](QWidget*, const QString&, bool) { return std::optional(picked); };
    ASSERT_TRUE(sheet.exportNow());
    const std::string text = fileText(picked);
    EXPECT_EQ(text.substr(0, text.find('\n')),
              "Month,Revenue,Recurring revenue,One-off revenue,Costs,Profit,Money in,Money out,Net cash flow,Ending cash");
    // One line of headings and six months make seven, each ended by a line break, the last one
    // too.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 7);

    // The title itself, with its space, also works as a name, as "Analytics" does above.
    const ExportTarget forecast = *ExportTarget::parse("insight-Cash forecast");
    ExportSheet forecastSheet(store, forecast, {}, {});
    const std::filesystem::path pdf = folder.path() / "forecast.pdf";
    forecastSheet.savePanel = [&pdf](QWidget*, const QString&, bool) { return std::optional(pdf); };
    ASSERT_TRUE(forecastSheet.exportNow());
    EXPECT_EQ(fileText(pdf).substr(0, 5), "%PDF-");
}

// A check as long as a German account's name ("Stimmt mit 1200 · Forderungen aus Lieferungen und
// Leistungen überein") goes under its statement's name rather than hold the pack's list wider
// than the sheet, where the month, the options and the check itself would be cut at its edge.
TEST_F(ExportSheetTest, ThePacksLongChecksStayInsideTheSheet) {
    Workspace books = SampleData::demo();
    for (std::size_t i = 0; i < books.accounts.size(); ++i) {
        // Only the receivables account is renamed, the one whose name appears in the pack's check.
        if (books.accounts[i].code != "1200") continue;
        Account receivable = books.accounts[i];
        receivable.name = "Forderungen aus Lieferungen und Leistungen";
        // The list is changed by putting a copy in place of the record.
        books.accounts.replace(i, receivable);
    }
    AppStore& store = fixture.over(std::move(books), SampleData::demoToday());
    // Set before the sheets are built, so their texts are made in German, and put back when the
    // test ends.
    const test::ScopedLanguage inGerman(AppLanguage::de);
    for (const test::WindowSize& size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        auto* sheet = new ExportSheet(store, reportTarget(ReportKind::profitAndLoss), ExportParts{}, {}, true);
        test::SheetInWindow shown(sheet, size.size);
        auto* scroll = sheet->findChild<QScrollArea*>();
        ASSERT_TRUE(scroll && shown.find<ASelect>("exportPackMonth"));
        const int room = scroll->viewport()->width();
        // Each part's edges in the scrolled list's width, where nothing is cut.
        const auto inRoom = [&](const QWidget* part) {
            const int left = part->mapTo(scroll->viewport(), QPoint(0, 0)).x();
            return left >= 0 && left + part->width() <= room;
        };
        // A list wider than its viewport would push parts past the edge even if each of them
        // looked right within it.
        EXPECT_LE(scroll->widget()->width(), room);
        EXPECT_TRUE(inRoom(shown.find<ASelect>("exportPackMonth")));
        int badges = 0;
        for (const Badge* badge : sheet->findChildren<Badge*>()) {
            // Badges that the sheet keeps hidden have no meaningful place and are left out.
            if (!badge->isVisibleTo(sheet)) continue;
            ++badges;
            EXPECT_TRUE(inRoom(badge)) << badge->mapTo(scroll->viewport(), QPoint(0, 0)).x() << " + " << badge->width()
                                       << " in " << room;
        }
        // Without this the loop could find no badge at all and the test would pass having checked
        // nothing.
        EXPECT_GT(badges, 0);
    }
}

TEST_F(ExportSheetTest, TheInsightSubtitleKeepsTheCompanysFullStopInsideItsName) {
    // A name ending in a full stop, which an Arabic sentence would carry to its other end.
    Workspace books = SampleData::demo();
    books.profile.legalName = "Rovovidav Studio, Inc.";
    AppStore& store = fixture.over(std::move(books), SampleData::demoToday());
    const ExportTarget analytics = *ExportTarget::parse("insight-Analytics");
    const QString name = QStringLiteral("Rovovidav Studio, Inc.");
    // U+2068 and U+2069 are the Unicode marks that open and close an isolated run. Around the name
    // they keep its full stop with it inside right-to-left text; English and German show the name
    // without needing them.
    const struct {
        AppLanguage language;
        QString shownName;
    } cases[] = {{AppLanguage::en, name},
                 {AppLanguage::de, name},
                 {AppLanguage::ar, QChar(0x2068) + name + QChar(0x2069)}};
    for (const auto& c : cases) {
        // Holds for one turn of the loop, so each language is set and taken back before the next.
        const test::ScopedLanguage inLanguage(c.language);
        const QString subtitle = ExportSheetModel::subtitle(store, analytics, ExportChoices::initial(store, analytics));
        EXPECT_TRUE(subtitle.contains(c.shownName)) << subtitle.toStdString();
    }
}

TEST_F(ExportSheetTest, AProtectedPDFOpensOnlyWithItsPasswordAsTyped) {
    AppStore& store = demo();
    test::TempFolder folder;
    ExportParts parts;
    parts.protect = [](const std::filesystem::path& path, const std::string& password) {
        PDFPassword::protect(path, password);
    };
    ExportSheet sheet(store, reportTarget(ReportKind::balanceSheet), parts, {});
    ExportChoices locked = sheet.choices();
    locked.protect = true;
    // Blanks at both ends, which the length check ignores. The protection must use them all the
    // same, or the user could not open the file with what was typed.
    locked.password = " cedar maple ";
    sheet.setChoices(locked);
    const std::filesystem::path file = folder.path() / "locked.pdf";
    sheet.savePanel = [&file](QWidget*, const QString&, bool) { return std::optional(file); };
    ASSERT_TRUE(sheet.exportNow());
    // Without the tool the test shows no more than that the export succeeded.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) return;
    // Tries to open the file, passing the password with -upw when there is one. A failing exit
    // code gives empty text, so a refused password and no text look alike to the checks below.
    const auto read = [&file](const QString& password) {
        QProcess process;
        QStringList arguments;
        if (!password.isEmpty()) arguments << QStringLiteral("-upw") << password;
        arguments << QString::fromStdString(file.string()) << QStringLiteral("-");
        process.start(QStringLiteral("pdftotext"), arguments);
        process.waitForFinished(30000);
        return process.exitCode() == 0 ? QString::fromUtf8(process.readAllStandardOutput()) : QString();
    };
    // No password and the trimmed one are both refused; the exact text alone opens the file, which
    // shows that the blanks were neither dropped nor ignored.
    EXPECT_TRUE(read({}).isEmpty());
    EXPECT_TRUE(read(QStringLiteral("cedar maple")).isEmpty()); // the blanks belong to the password
    EXPECT_TRUE(read(QStringLiteral(" cedar maple ")).contains(QStringLiteral("Balance sheet")));
}

} // namespace
} // namespace kelvo::export_sheet_test
