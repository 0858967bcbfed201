#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "SnapshotTestSupport.h"
#include "app/store/Screen.h"
#include "support/Patience.h"
#include "support/ProgramPaths.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

using test::isBlank;
using test::readPicture;
using test::TempFolder;

// Every file and folder under `root` with its size, modification time and content digest.
std::map<std::string, std::string> stateOf(const std::filesystem::path& root) {
    // Keyed by the path relative to `root`, so two maps of the same folder can be compared as a
    // whole: an added or removed entry changes the keys, a rewritten one its value. `root` must
    // exist, since the iterator throws on a missing folder.
    std::map<std::string, std::string> state;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string name = std::filesystem::relative(entry.path(), root).string();
        // The time catches a file that was written again with the same bytes, which the digest
        // alone would miss.
        std::string facts = std::to_string(entry.last_write_time().time_since_epoch().count());
        // Only regular files can be read and hashed. A folder is known by its time alone, which
        // moves when an entry directly inside it is added, removed or renamed.
        if (entry.is_regular_file()) {
            QFile file(QString::fromStdString(entry.path().string()));
            // ASSERT_TRUE cannot be used in a function that returns a value, so a file that does
            // not open is reported and the walk goes on.
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            facts += " " + QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex().toStdString();
        }
        state[name] = facts;
    }
    return state;
}

// The user's own folders, as a test stands them in: preferences naming other books and another
// language, a recent list, agent requests and books.
void fillUserFolders(const std::filesystem::path& config, const std::filesystem::path& data) {
    // The test passes paths that do not exist yet; create_directories makes the parents as well.
    // Both folders must be there before stateOf walks them.
    std::filesystem::create_directories(config / "Kelvo");
    std::filesystem::create_directories(data / "Kelvo");
    // The JSON is put together from pieces because the path of Mine.kelvo is known only at run
    // time.
    test::writeText(config / "Kelvo" / "preferences.json",
                    R"({"language": "de", "sidebarCollapsed": true, "lastWorkspacePath": ")" +
                        (data / "Kelvo" / "Mine.kelvo").string() + R"(", "recentWorkspaces": []})");
    // An empty object and an empty list are enough, since the test only compares these files
    // before and after the run.
    test::writeText(data / "Kelvo" / "Mine.kelvo", "{}");
    test::writeText(data / "Kelvo" / "agent-requests.json", "[]");
}

// The program itself, as CI runs it: "kelvo --snapshot <folder>" renders the default run.
// The files the default run writes after its screens, each named once: the editors, chat,
// extras, invoice papers, plan, investments and guided-setup shots (the printed report and pack
// pages and the bend test's pages are numbered, and checked apart).
const std::vector<std::string_view>& seriesFiles() {
    // Names without ".png", which the test adds. The list is built on the first call and lives
    // until the process ends, so the returned reference stays valid. A name here that the run does
    // not print as written fails the test, but a new picture missing from this list goes
    // unnoticed, so add it here when a series grows.
    static const std::vector<std::string_view> series{
        "account-detail",
        "account-receivable",
        "activity-detail",
        "aging-payables",
        "analytics-idr",
        "analytics-last-month",
        "analytics-pdf",
        "attention-activity",
        "attention-popover",
        "banking-detail",
        "bill-attachments",
        "bill-detail",
        "chat-stopped",
        "chat-streaming",
        "chat",
        "command-menu",
        "contact-detail",
        "danger-zone",
        "entry-editor",
        "forecast-pdf",
        "form-account-in-group",
        "form-account-required",
        "form-account",
        "form-adjustment",
        "form-agent-connection",
        "form-agent-create-workspace",
        "form-bill",
        "form-brand",
        "form-budget",
        "form-calendar-popover",
        "form-chart-hover",
        "form-company-value",
        "form-contact",
        "form-credit-note",
        "form-entry-journal",
        "form-entry-money-in",
        "form-entry-money-out",
        "form-entry-new",
        "form-entry-open-invoice",
        "form-entry-transfer-fx",
        "form-entry-transfer",
        "form-export-insight",
        "form-export-pack",
        "form-export-report",
        "form-goal",
        "form-holding-bond",
        "form-holding-here",
        "form-holding",
        "form-import-trades-review",
        "form-import-trades",
        "form-investment-company-value",
        "form-investment-goal",
        "form-investment-settings",
        "form-invoice-brand",
        "form-invoice-correct",
        "form-invoice-design",
        "form-invoice-details-only",
        "form-invoice-for-contact",
        "form-invoice-plan",
        "form-invoice",
        "form-logo-icon",
        "form-new-workspace-short",
        "form-new-workspace",
        "form-payment",
        "form-pending",
        "form-prices",
        "form-proposal-accounts",
        "form-proposal-contacts",
        "form-proposal-opening",
        "form-proposal-tax",
        "form-recurring-new",
        "form-recurring",
        "form-refund",
        "form-rename-group",
        "form-rename-held-at",
        "form-repeating-bill",
        "form-repeating-invoice",
        "form-statement",
        "form-switcher",
        "form-tax-code",
        "form-tax-payment",
        "form-trade-dividend",
        "form-trade-opening",
        "form-trade-sale",
        "form-trade-split",
        "form-trade",
        "form-trash-workspace",
        "goal-detail",
        "help-accounting-basics",
        "help-brands",
        "help-for-agents",
        "help-glossary",
        "help-reconciliation",
        "import-columns",
        "import-review",
        "investments-account",
        "investments-analytics",
        "investments-balance",
        "investments-calendar",
        "investments-cashflow",
        "investments-closing",
        "investments-detail",
        "investments-gains",
        "investments-notifications",
        "investments-one-account",
        "investments-overview-tile",
        "investments-overview",
        "investments-pl",
        "investments-planner",
        "investments-search",
        "investments-where-held",
        "invoice-credited",
        "invoice-detail-brand",
        "invoice-detail",
        "invoice-paper-bold-overdue",
        "invoice-paper-bold",
        "invoice-paper-formal",
        "invoice-paper-id",
        "invoice-paper-minimal-id",
        "invoice-paper-minimal",
        "invoice-paper-modern",
        "invoice-paper-paid",
        "invoice-paper",
        "invoices-paid",
        "invoices-quotes",
        "launch",
        "ledger-account",
        "ledger-all",
        "locked",
        "overview-figure-ttm",
        "overview-waiting",
        "plan-invoice-bold",
        "plan-invoice-detail",
        "plan-invoice-minimal",
        "plan-invoice-paper",
        "plan-payment-request",
        "planner-budgets",
        "planner-idr",
        "planner-scenarios",
        "reconciliation-agent",
        "reconciliation-start",
        "recurring-detail",
        "recurring-editor",
        "report-analysis-empty",
        "report-analysis",
        "report-by-month",
        "scenario-pdf",
        "settings-about",
        "settings-agents",
        "settings-appearance-teal",
        "settings-appearance",
        "settings-backup",
        "settings-bank-import-rules",
        "settings-bankImport",
        "settings-brands-list",
        "settings-brands",
        "settings-business-new",
        "settings-business",
        "settings-currencies",
        "settings-fiscal",
        "settings-help",
        "settings-invoiceDesign",
        "settings-language",
        "settings-notifications",
        "settings-numbering",
        "settings-privacy",
        "setup-1-connect",
        "setup-2-files",
        "setup-2-review",
        "setup-2-working",
        "setup-3-checklist",
        "setup-3-starting-point",
        "setup-proposal",
        "setup-ready",
        "setup",
        "shell-compact",
        "shell-folded",
        "site-analytics",
        "site-chat",
        "site-overview",
        "site-pnl",
        "tax-codes",
        "tax-history",
        "tax-return",
        "transaction-detail",
        "transactions-idr",
        "welcome",
        "wide-cashflow-ai",
        "wide-cashflow",
        "wide-forecast-ai",
        "wide-forecast-compare",
        "wide-forecast",
        "wide-pnl-ai",
        "wide-pnl-millions",
        "wide-pnl",
        "wide-scenarios",
        "workspace-menu",
        "worst-invoice-bold",
        "worst-invoice-classic",
        "worst-invoice-detail",
        "worst-invoice-minimal",
    };
    return series;
}

// Whether `prefix` followed by 1, 2, ... names files of `files` without a gap, at least one.
bool numberedFromOne(const std::set<std::string>& files, const std::string& prefix) {
    // Counts the names that start with `prefix`, then asks for each number up to that count. With
    // pages 1, 2 and 4 the count is 3, page 3 is missing and the answer is false. Another file
    // with the same start, such as "report-pdf-notes.txt", raises the count as well and makes the
    // answer false.
    std::size_t count = 0;
    for (const std::string& name : files)
        if (name.starts_with(prefix)) ++count;
    for (std::size_t n = 1; n <= count; ++n)
        if (!files.contains(prefix + std::to_string(n) + ".png")) return false;
    // Without a matching file the loop above has nothing to check, so this keeps an absent series
    // from passing.
    return count > 0;
}

TEST(SnapshotProcessTest, TheDefaultRunWritesEveryScreenAndLeavesTheUsersFoldersAlone) {
    const TempFolder folder;
    const std::filesystem::path config = folder / "config";
    const std::filesystem::path data = folder / "data";
    fillUserFolders(config, data);
    // Taken after the folders are filled and before the child starts, so every later difference
    // comes from the run.
    const std::map<std::string, std::string> configBefore = stateOf(config);
    const std::map<std::string, std::string> dataBefore = stateOf(data);

    QProcess kelvo;
    // Starts from this process's own environment, so the child keeps the variables it may need to
    // start, such as the library path. Only those named below change.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(config.string()));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(data.string()));
    // Paths built from HOME stay inside the temporary folder too.
    environment.insert(QStringLiteral("HOME"), QString::fromStdString(folder.path().string()));
    // With neither an X11 nor a Wayland display named, a run that tried to open windows on a
    // desktop would fail here, as it would on a CI machine without a screen.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    kelvo.setProcessEnvironment(environment);
    const std::filesystem::path out = folder / "shots";
    // QProcess buffers what the child prints, so the output can be read after the run has ended.
    kelvo.start(QString::fromUtf8(test::programPath()), {QStringLiteral("--snapshot"), QString::fromStdString(out.string())});
    // The whole default run with its series takes one and a half minutes on an idle machine.
    ASSERT_TRUE(kelvo.waitForFinished(280'000 * test::patience));
    // A crash has to be ruled out first: Qt gives the exit code a meaning only after a normal
    // exit.
    EXPECT_EQ(kelvo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(kelvo.exitCode(), 0) << kelvo.readAllStandardError().toStdString();

    // Reading empties the buffer, so the text is read once and kept for all the checks below.
    const QString printed = QString::fromUtf8(kelvo.readAllStandardOutput());
    // The expected screens come from the program's own list, so a screen added there is checked
    // here without a change to this loop.
    for (const Screen screen : Snapshot::screens()) {
        const std::string name = std::string(enumName(screen)) + ".png";
        // The line break is part of the search, so the printed line has to end right after the
        // file name.
        EXPECT_TRUE(printed.contains(QString::fromStdString("wrote " + name + "\n"))) << name;
        const QImage picture = readPicture(out / name);
        // The standard window of 1440 by 900 points, drawn at two pixels per point.
        EXPECT_EQ(picture.size(), QSize(2880, 1800)) << name;
        // A picture can have the right size and still show nothing, so its content is looked at as
        // well.
        EXPECT_FALSE(isBlank(picture)) << name;
    }
    // Then every series, each file printed and drawn.
    const std::set<std::string> files = test::filesIn(out);
    // Only the printed line and the content are checked here, not the size: a sheet shot alone has
    // a size of its own.
    for (const std::string_view name : seriesFiles()) {
        const std::string file = std::string(name) + ".png";
        // A sheet shot alone adds its size after the name.
        EXPECT_TRUE(printed.contains(QString::fromStdString("wrote " + file + "\n")) ||
                    printed.contains(QString::fromStdString("wrote " + file + " (")))
            << file;
        EXPECT_FALSE(isBlank(readPicture(out / file))) << file;
    }
    // The guided setup's series comes last, its opening screen after its stages.
    EXPECT_TRUE(printed.endsWith(QStringLiteral("wrote setup-2-review.png\nwrote setup-3-checklist.png\n"
                                                "wrote setup-3-starting-point.png\nwrote setup-ready.png\n"
                                                "wrote launch.png\n")))
        << printed.right(200).toStdString();
    // The entry and recurring editors are shot whole: as wide as the same sheets shot alone,
    // never cut at their side.
    EXPECT_GE(readPicture(out / "entry-editor.png").width(), readPicture(out / "form-entry-journal.png").width());
    EXPECT_GE(readPicture(out / "recurring-editor.png").width(), readPicture(out / "form-recurring.png").width());
    // The number of pages is left open; they only have to run from 1 without a gap.
    EXPECT_TRUE(numberedFromOne(files, "report-pdf-"));
    EXPECT_TRUE(numberedFromOne(files, "pack-pdf-"));
    EXPECT_TRUE(files.contains("bend-report.txt"));
    // One such line anywhere in the output fails the test, even when every expected file was
    // written.
    EXPECT_FALSE(printed.contains(QStringLiteral("not built yet")));
    // The child has ended by now, so nothing is still writing. Reading these files would pass,
    // since only times and contents are compared; writing one again, even unchanged, would not.
    EXPECT_EQ(stateOf(config), configBefore);
    EXPECT_EQ(stateOf(data), dataBefore);
}

// A run that cannot write its shots, or is asked for an area it does not have, says so on
// standard error and exits non-zero, so a script or CI calling it sees the failure.
TEST(SnapshotProcessTest, ARunThatCannotWriteOrFindItsStatesFails) {
    const TempFolder folder;
    // A plain file stands where a parent folder is needed, so "shots" cannot be created below it.
    // This holds for root too, whom folder permissions would not stop.
    const std::filesystem::path blocker = folder / "not-a-folder";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the child starts.
    std::ofstream(blocker) << "a file where the shots' folder would go";
    // `out` is the folder asked for, `states` the area, and `said` a piece of the message expected
    // on standard error.
    struct Case {
        std::filesystem::path out;
        const char* states;
        const char* said;
    };
    // Each case has a single cause of failure: the first pairs a folder that cannot exist with an
    // area to shoot, the second a folder that can be made with an area that has no states.
    for (const Case& c : {Case{blocker / "shots", "document-editor", "failed to write "},
                          Case{folder / "shots", "no-such-area", "No --states set for"}}) {
        QProcess kelvo;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), QString::fromStdString(folder.path().string()));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        kelvo.setProcessEnvironment(environment);
        kelvo.start(QString::fromUtf8(test::programPath()),
                    {QStringLiteral("--snapshot"), QString::fromStdString(c.out.string()), QStringLiteral("--states"),
                     QString::fromUtf8(c.states)});
        // Stops the test if the child hangs; the QProcess destructor then kills it.
        ASSERT_TRUE(kelvo.waitForFinished(280'000)) << c.states;
        EXPECT_EQ(kelvo.exitStatus(), QProcess::NormalExit) << c.states;
        // Any code but 0 will do, since a calling script only has to see that the run failed.
        EXPECT_NE(kelvo.exitCode(), 0) << c.states;
        // Searches for a part of the text, so other lines on standard error do no harm.
        EXPECT_TRUE(QString::fromUtf8(kelvo.readAllStandardError()).contains(QString::fromUtf8(c.said))) << c.states;
    }
}

// A language code that names no language is refused before anything renders, with the codes
// the option takes, where the run once drew every screen in English without a word.
TEST(SnapshotProcessTest, ALanguageThatDoesNotExistIsRefusedBeforeAnythingRuns) {
    const TempFolder folder;
    QProcess kelvo;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), QString::fromStdString(folder.path().string()));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    kelvo.setProcessEnvironment(environment);
    // "zh_CN" looks like a common locale name, but Chinese is taken only as zh-Hans or zh_Hans.
    // The other options are there so that a run which missed the refusal would go on to render.
    kelvo.start(QString::fromUtf8(test::programPath()),
                {QStringLiteral("--snapshot"), QString::fromStdString((folder / "shots").string()),
                 QStringLiteral("--states"), QStringLiteral("calendar"), QStringLiteral("--language"),
                 QStringLiteral("zh_CN")});
    // A much shorter wait than for the other runs, because nothing is to be drawn.
    ASSERT_TRUE(kelvo.waitForFinished(60'000));
    EXPECT_EQ(kelvo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(kelvo.exitCode(), 1);
    const QString said = QString::fromUtf8(kelvo.readAllStandardError());
    // Only the first sentence and one of the codes are compared, so a new language in the list
    // does not break this test.
    EXPECT_TRUE(said.contains(QStringLiteral("No interface language is called “zh_CN”."))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("zh-Hans"))) << said.toStdString();
    // The refusal has to come before the output folder is made, not just before the first picture.
    EXPECT_FALSE(std::filesystem::exists(folder / "shots"));
}

} // namespace
} // namespace kelvo
