#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "SnapshotTestSupport.h"
#include "app/screens/SettingsScreenParts.h"
#include "app/snapshot/SnapshotRun.h"
#include "app/snapshot/settings/SettingsMoneyDriven.h"
#include "app/snapshot/settings/SettingsMoneyMoreStates.h"
#include "app/snapshot/settings/SettingsMoneyStates.h"
#include "core/books/WorkspaceFile.h"
#include "core/preferences/Preferences.h"
#include "core/records/Account.h"
#include "core/samples/SampleData.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

using test::CapturedLines;
using test::SnapshotCommandLine;
using test::TempFolder;

bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool startsAny(const std::vector<std::string>& lines, const std::string& start) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.starts_with(start); });
}

std::filesystem::path scratchFolder() { return std::filesystem::temp_directory_path() / "kelvo-settings-money"; }

// Every run makes and removes its scratch books in one fixed folder of the temporary directory,
// and ctest runs these tests side by side: each test has a temporary directory of its own, so no
// run removes another's books under it.
class SettingsMoneyRunsTest : public ::testing::Test {
    const TempFolder temporary_;
    const test::ScopedEnvironment tmpdir_{"TMPDIR", temporary_.path().string()};
};

// A scratch's books file stays in its own private folder whatever the books are named, two
// scratches never share a folder, and the folder goes with its scratch.
TEST_F(SettingsMoneyRunsTest, AScratchKeepsItsBooksInAPrivateFolderOfItsOwn) {
    Workspace books = SampleData::demo();
    std::filesystem::path kept;
    for (const char* name : {"Dental Care", "../../Escaped", "a/b\\c"}) {
        SCOPED_TRACE(name);
        books.name = name;
        const Snapshot::BackupScratch scratch;
        const Snapshot::BackupScratch other;
        const std::optional<WorkspaceFile> file = scratch.file(books, 1);
        const std::optional<WorkspaceFile> second = other.file(books, 0);
        ASSERT_TRUE(file);
        ASSERT_TRUE(second);
        const std::filesystem::path folder = file->path().parent_path();
        EXPECT_NE(folder, second->path().parent_path());
        EXPECT_EQ(folder.parent_path(), std::filesystem::temp_directory_path());
        EXPECT_TRUE(std::filesystem::is_regular_file(file->path()));
        EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_all);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file->backupDirectory()),
                                std::filesystem::directory_iterator()),
                  1);
        kept = folder;
    }
    EXPECT_FALSE(std::filesystem::exists(kept));
}

// The lines of one run of the money settings states over `rest` of the command line.
std::vector<std::string> moneyRun(const TempFolder& out, std::vector<std::string> rest) {
    rest.insert(rest.begin(), {"--snapshot", out.path().string(), "--states", "settings-money", "--language", "en"});
    const SnapshotCommandLine commandLine(std::move(rest));
    const CapturedLines output;
    EXPECT_EQ(Snapshot::run(out.path()), 0);
    return output.lines();
}

const std::vector<std::string> overviews = {"language-main", "currencies-main", "fiscal-main",
                                            "numbering-main", "bank-main",       "backup-main"};

// Just under 1200 points: the overviews and the three narrow shots, each file named
// "narrow-…" and timed by its plain name; the scratch books are gone afterwards, no rule draft
// is left for a later bank import page, and neither the driven stage nor "done in" follows.
TEST_F(SettingsMoneyRunsTest, ANarrowPassWritesNineFilesInOrder) {
    const TempFolder out;
    const std::vector<std::string> lines = moneyRun(out, {"--size", "1199x800"});
    std::vector<std::string> shots = overviews;
    shots.insert(shots.end(), {"bank-rule-draft-typed", "currencies-chat", "fiscal-chat"});
    std::vector<std::string> files;
    for (const std::string& shot : shots) files.push_back("narrow-" + shot + ".png");
    EXPECT_EQ(test::wroteLines(lines), files);
    EXPECT_EQ(test::filesIn(out.path()).size(), files.size());
    for (const std::string& shot : shots) EXPECT_TRUE(startsAny(lines, "  " + shot + ": ")) << shot;
    EXPECT_FALSE(startsAny(lines, "  narrow-"));
    EXPECT_FALSE(startsAny(lines, "done in "));
    EXPECT_FALSE(std::filesystem::exists(scratchFolder()));
    EXPECT_FALSE(Snapshot::bankRuleDraft().has_value());
}

// 1200 points is wide: the overviews, the named states in their order (the language pair
// untimed), then the clicked states and "done in" last. The user's own language and reply
// language are as they were, the scratch books gone and no rule draft left behind.
TEST_F(SettingsMoneyRunsTest, AFullPassWritesTheStatesThenTheClickedOnes) {
    Preferences& preferences = Preferences::standard();
    preferences.set("language", JSONValue("de"));
    preferences.set("agentLanguage", JSONValue("fr"));
    const TempFolder out;
    const std::vector<std::string> lines = moneyRun(out, {"--size", "1200x800"});
    EXPECT_EQ(preferences.value("language"), JSONValue("de"));
    EXPECT_EQ(preferences.value("agentLanguage"), JSONValue("fr"));
    preferences.remove("language");
    preferences.remove("agentLanguage");
    std::vector<std::string> states = overviews;
    const std::vector<std::string> named = {
        "language-system-selected", "language-indonesian-chosen", "currencies-reporting-only",
        "currencies-no-rate", "currencies-all-current", "fiscal-closed-through-today",
        "fiscal-closed-through-last-month", "fiscal-nothing-locked", "fiscal-opening-date-locked",
        "fiscal-only-opening-locked", "fiscal-drafts-warning", "fiscal-revalue-pending", "fiscal-revalue-done",
        "fiscal-new-books", "bank-no-rules", "bank-new-books", "bank-rule-draft", "bank-rule-draft-typed",
        "numbering-yearly", "backup-no-file", "backup-one-backup", "backup-many-backups", "backup-no-backups-yet"};
    states.insert(states.end(), named.begin(), named.end());
    const std::vector<std::string> wrote = test::wroteLines(lines);
    ASSERT_GT(wrote.size(), states.size());
    for (std::size_t at = 0; at < states.size(); ++at) EXPECT_EQ(wrote[at], states[at] + ".png") << at;
    // After the states, the driven stage's files, beginning with the language lists.
    EXPECT_EQ(wrote[states.size()], "popover-language-region.png");
    EXPECT_EQ(test::filesIn(out.path()).size(), wrote.size());
    for (const std::string& shot : states) {
        const bool timed = !shot.starts_with("language-") || shot == "language-main";
        EXPECT_EQ(startsAny(lines, "  " + shot + ": "), timed) << shot;
    }
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.back().starts_with("done in ")) << lines.back();
    EXPECT_FALSE(std::filesystem::exists(scratchFolder()));
    EXPECT_FALSE(Snapshot::bankRuleDraft().has_value());
    // The backup shots show their own counts of copies, so none is the picture of another: the
    // many copies run past the eight of the main shot, which the window alone would cut.
    for (const char* fewer : {"backup-one-backup.png", "backup-main.png"})
        EXPECT_NE(test::readPicture(out / fewer), test::readPicture(out / "backup-many-backups.png")) << fewer;
}

// "--driven-only": the facts lines, then every clicked state of the money settings found its
// control and wrote its file; the clicks' facts follow, the user's reply language is as it was
// and the run ends without a closing line.
TEST_F(SettingsMoneyRunsTest, TheDrivenStageReachesEveryClickedState) {
    Preferences::standard().set("agentLanguage", JSONValue("de"));
    const TempFolder out;
    std::vector<std::string> lines;
    {
        const SnapshotCommandLine commandLine(
            {"--snapshot", out.path().string(), "--states", "settings-money", "--driven-only"});
        const CapturedLines output;
        EXPECT_EQ(Snapshot::run(out.path()), 0);
        lines = output.lines();
    }
    EXPECT_EQ(Preferences::standard().value("agentLanguage"), JSONValue("de"));
    Preferences::standard().remove("agentLanguage");
    // The stage leaves its scratch books for the run to remove; this test is the run.
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / "kelvo-settings-money", ignored);
    ASSERT_FALSE(lines.empty());
    ASSERT_GE(lines.size(), 4U);
    EXPECT_TRUE(lines[0].starts_with("settings-money: reporting USD")) << lines[0];
    const Workspace demo = SampleData::demo();
    // The facts are of the money books the stage is given: the demo books with two rules more.
    EXPECT_TRUE(lines[2].ends_with(" · import rules " + std::to_string(demo.importRules.size() + 2) +
                                   " · statement mappings " + std::to_string(demo.statementMappings.size())))
        << lines[2];
    EXPECT_EQ(lines[3], "  language en · numbers en_US · number style region");
    for (const std::string& line : lines) {
        EXPECT_FALSE(line.starts_with("no ")) << line;
        EXPECT_FALSE(line.starts_with("done in ")) << line;
    }
    const std::set<std::string> written = test::filesIn(out.path());
    std::set<std::string> expected;
    for (const char* name : {"region", "numbers", "week", "doc-language", "ai-replies"})
        expected.insert(std::string("popover-language-") + name + ".png");
    for (const char* name :
         {"language-doc-language-chosen", "language-ai-replies-chosen", "popover-currencies-currency",
          "popover-currencies-date", "currencies-history-open", "currencies-rate-removed",
          "currencies-add-rate-prefilled", "currencies-rate-typed", "currencies-rate-added",
          "currencies-rate-not-a-number", "popover-fiscal-start-month", "popover-fiscal-close-date",
          "alert-fiscal-reopen", "alert-fiscal-close", "fiscal-after-close", "fiscal-after-revalue", "popover-numbering-digits",
          "numbering-next-typed", "numbering-yearly-on", "popover-bank-category", "popover-bank-contact",
          "bank-rule-added", "bank-rule-typed", "alert-bank-delete-rule", "alert-backup-restore",
          "backup-after-back-up-now"})
        expected.insert(std::string(name) + ".png");
    EXPECT_EQ(written, expected);
    // The prefilled month-end rate was typed and added; Back up now made a ninth copy beside
    // the eight of the fixture; the export cards opened the pack's sheet and the ledger.
    const auto added = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.starts_with("rate added: [");
    });
    ASSERT_NE(added, lines.end());
    EXPECT_TRUE(added->ends_with(", \"IDR 2026-12-31 16420\"]")) << *added;
    // Close books, once confirmed, moved the lock to the month just ended; Revalue left it where
    // it was.
    EXPECT_TRUE(has(lines, "closed through after Close books: Optional(2026-12-31)"));
    EXPECT_TRUE(has(lines, "closed through after revalue: Optional(2026-10-31)"));
    EXPECT_TRUE(has(lines, "backups after Back up now: 9"));
    EXPECT_TRUE(has(lines, "backup card month-end-pack: screen settings, sheet Optional(export-pack)"));
    EXPECT_TRUE(has(lines, "backup card ledger: screen generalLedger, sheet nil"));
    // Distinct states, not one picture repeated.
    EXPECT_NE(test::readPicture(out / "currencies-rate-typed.png"), test::readPicture(out / "currencies-rate-added.png"));
    EXPECT_NE(test::readPicture(out / "bank-rule-added.png"), test::readPicture(out / "bank-rule-typed.png"));
}

TEST_F(SettingsMoneyRunsTest, TheLastTwoRatesAreListed) {
    const LocalDate day(2026, 12, 31);
    const struct {
        std::vector<ExchangeRate> rates;
        std::string text;
    } cases[] = {
        {{}, "[]"},
        {{{CurrencyCode::idr(), day, Decimal(16420)}}, "[\"IDR 2026-12-31 16420\"]"},
        {{{CurrencyCode::eur(), day.addingDays(-30), Decimal::parse("0.94").value()},
          {CurrencyCode::idr(), day, Decimal(16420)},
          {CurrencyCode::sgd(), day.addingDays(-60), Decimal::parse("1.2930").value()}},
         "[\"EUR 2026-12-01 0.94\", \"IDR 2026-12-31 16420\"]"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(Snapshot::lastRatesText(RateTable(CurrencyCode::usd(), row.rates)), row.text) << row.text;
}

TEST_F(SettingsMoneyRunsTest, TheMoneyBooksTakeTwoRulesAtTheEnd) {
    const Workspace demo = SampleData::demo();
    EXPECT_EQ(Snapshot::settingsMoneyBooks(false).importRules.size(), demo.importRules.size());
    const Workspace books = Snapshot::settingsMoneyBooks(true);
    ASSERT_EQ(books.importRules.size(), demo.importRules.size() + 2);
    const auto code = [&](const ImportRule& rule) {
        for (const Account& account : books.accounts)
            if (account.id == rule.accountID) return account.code;
        return std::string();
    };
    const ImportRule& gojek = books.importRules[books.importRules.size() - 2];
    const ImportRule& wework = books.importRules[books.importRules.size() - 1];
    EXPECT_EQ(gojek.text, "GOJEK");
    EXPECT_EQ(gojek.uses, 3);
    EXPECT_EQ(code(gojek), "6300");
    EXPECT_EQ(wework.text, "WEWORK MONTHLY MEMBERSHIP");
    EXPECT_EQ(wework.uses, 9);
    EXPECT_EQ(code(wework), "6200");
    EXPECT_FALSE(gojek.contactID || wework.contactID);
}

} // namespace
} // namespace kelvo
