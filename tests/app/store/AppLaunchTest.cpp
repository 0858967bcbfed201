#include <gtest/gtest.h>

#include "app/l10n/L10n.h"
#include "app/services/Updater.h"
#include "app/store/AppLaunch.h"
#include "app/store/state/SettingsState.h"
#include "core/mcp/AgentWorkspaces.h"
#include "core/platform/FileIO.h"
#include "core/preferences/Preferences.h"
#include "core/samples/SampleData.h"
#include "support/EditingBooks.h"
#include "support/RepeatedKeys.h"
#include "support/ScopedLanguage.h"
#include "support/TempFolder.h"
#include "support/UnwritableFolder.h"

namespace kelvo {
namespace {

using test::TempFolder;

// The demo books of these tests: recognised by their fixed id.
const Uuid demoID = Uuid::random();

Workspace demoBooks(const std::string& name = "Demo studio") {
    Workspace books;
    books.id = demoID;
    books.name = name;
    return books;
}

Workspace ownBooks(const std::string& name) {
    Workspace books;
    books.name = name;
    return books;
}

struct LaunchFixture {
    TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    std::filesystem::path support = folder / "Kelvo";
    int demoBuilds = 0;

    LaunchSetting setting(bool withDemo = true) {
        LaunchSetting result;
        result.preferences = &preferences;
        result.supportFolder = support;
        result.samples.demo = nullptr;
        if (withDemo) {
            result.samples.demo = [this] {
                ++demoBuilds;
                return demoBooks();
            };
        }
        result.samples.isSample = [](const Workspace& books) { return books.id == demoID; };
        return result;
    }

    [[nodiscard]] std::vector<std::string> recent() const {
        std::vector<std::string> paths;
        const JSONValue stored = preferences.value("recentWorkspaces");
        if (const auto* list = stored.array()) {
            for (const auto& item : *list) paths.push_back(item.string().value_or("?"));
        }
        return paths;
    }
};

TEST(AppLaunchTest, FirstRunWritesOpensAndRemembersTheDemoBooks) {
    LaunchFixture f;
    const std::unique_ptr<AppStore> store = AppLaunch::launch(f.setting());
    const std::string sample = AppLaunch::sampleURL(f.support).string();

    EXPECT_EQ(f.demoBuilds, 1);
    ASSERT_TRUE(store->file());
    EXPECT_EQ(store->file()->path().string(), sample);
    EXPECT_EQ(store->workspace().id, demoID);
    EXPECT_EQ(f.preferences.value("sampleDemoVersion").number(), 3.0);
    EXPECT_EQ(f.preferences.value("lastWorkspacePath").string(), sample);
    EXPECT_EQ(f.recent(), std::vector<std::string>{sample});
    EXPECT_TRUE(store->isWelcomeOpen());
    EXPECT_FALSE(store->alert());
    EXPECT_EQ(AppLaunch::current(), store.get());
}

TEST(AppLaunchTest, AFirstRunOfTheProgramOpensItsOwnDemoBooks) {
    TempFolder folder;
    Preferences preferences(folder / "preferences.json");
    LaunchSetting setting;
    setting.preferences = &preferences;
    setting.supportFolder = folder / "Kelvo";
    const std::unique_ptr<AppStore> store = AppLaunch::launch(std::move(setting));

    ASSERT_TRUE(store->file());
    EXPECT_EQ(store->file()->path(), AppLaunch::sampleURL(folder / "Kelvo"));
    EXPECT_EQ(store->workspace().id, SampleData::demoID());
    EXPECT_EQ(store->workspace().name, "Kelvo Studio");
    EXPECT_FALSE(store->workspace().entries.empty());
    EXPECT_TRUE(store->isSampleBooks());
    EXPECT_EQ(preferences.value("sampleDemoVersion").number(), double(SampleData::demoVersion));
    EXPECT_FALSE(store->alert());
}

// Files the desktop hands over (arguments, a later start): books files by their extension in
// any case, each opened in turn so the last stays open; other files are passed over.
TEST(AppLaunchTest, FilesHandedOverOpenWhenTheyAreBooksWhateverTheCaseOfTheirExtension) {
    AppLaunch::openFiles({"/nowhere/Before.kelvo"}); // no store yet: nothing happens
    LaunchFixture f;
    const std::unique_ptr<AppStore> store = AppLaunch::launch(f.setting());
    const std::filesystem::path shouting = f.folder / "Shop.KELVO";
    const std::filesystem::path pdf = f.folder / "Invoice.pdf";
    const std::filesystem::path later = f.folder / "Later.Kelvo";
    writeBooksFile(ownBooks("Shop"), shouting);
    writeBooksFile(ownBooks("Not books"), pdf);
    writeBooksFile(ownBooks("Later"), later);

    AppLaunch::openFiles({pdf});
    EXPECT_EQ(store->file()->path(), AppLaunch::sampleURL(f.support));
    AppLaunch::openFiles({shouting, pdf});
    EXPECT_EQ(store->workspace().name, "Shop");
    AppLaunch::openFiles({later, shouting});
    EXPECT_EQ(store->workspace().name, "Shop") << "the last one stays open";
    EXPECT_EQ(f.recent().size(), 3U);
    EXPECT_FALSE(store->alert());
}

TEST(AppLaunchTest, LaterRunsOpenTheSampleAsLeftAndRebuildOnlyAnOlderDemo) {
    LaunchFixture f;
    (void)AppLaunch::launch(f.setting());
    // The user's own change to the demo books stays across launches.
    writeBooksFile(demoBooks("Renamed by the user"), AppLaunch::sampleURL(f.support));
    {
        const auto store = AppLaunch::launch(f.setting());
        EXPECT_EQ(store->workspace().name, "Renamed by the user");
        EXPECT_FALSE(store->isWelcomeOpen());
        EXPECT_EQ(f.demoBuilds, 1);
    }
    for (const JSONValue& stored : {JSONValue(2), JSONValue()}) {
        f.preferences.set("sampleDemoVersion", stored);
        writeBooksFile(demoBooks("Renamed by the user"), AppLaunch::sampleURL(f.support));
        const auto store = AppLaunch::launch(f.setting());
        EXPECT_EQ(store->workspace().name, "Demo studio");
        EXPECT_EQ(f.preferences.value("sampleDemoVersion").number(), 3.0);
    }
}

TEST(AppLaunchTest, TheUsersBooksAtTheSampleLocationAreNeverOverwritten) {
    LaunchFixture f;
    std::filesystem::create_directories(f.support);
    writeBooksFile(ownBooks("My shop"), AppLaunch::sampleURL(f.support));

    const auto store = AppLaunch::launch(f.setting());
    EXPECT_EQ(store->workspace().name, "My shop");
    EXPECT_EQ(f.demoBuilds, 0);
    EXPECT_EQ(AppLaunch::freeSampleURL(f.support, f.setting().samples), f.support / "Kelvo Sample 2.kelvo");

    // Number 2 holds other books too, number 3 the demo books: 3 is the one to use.
    writeBooksFile(ownBooks("Other"), f.support / "Kelvo Sample 2.kelvo");
    writeBooksFile(demoBooks(), f.support / "Kelvo Sample 3.kelvo");
    EXPECT_EQ(AppLaunch::freeSampleURL(f.support, f.setting().samples), f.support / "Kelvo Sample 3.kelvo");
}

TEST(AppLaunchTest, BooksThatNoLongerOpenFallBackToTheDemoInMemoryAndAreTriedAgainNextTime) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> prepare;
    };
    const std::vector<Case> cases = {
        {"deleted", [](const std::filesystem::path&) {}},
        {"broken", [](const std::filesystem::path& path) { test::writeText(path, "{ not books"); }},
        {"newer", [](const std::filesystem::path& path) { test::writeText(path, R"({"version": 99})"); }},
        // The sample books with a second, empty "entries", as a merge tool can leave them.
        {"repeated",
         [](const std::filesystem::path& path) {
             test::writeText(path, test::withKeyRepeated(SampleData::demo().encoded(), 0, "entries", "[]"));
         }},
        // The same with the second written "entrieS", which an editor shows as "entries".
        {"respelled",
         [](const std::filesystem::path& path) {
             test::writeText(path, test::withKeyRespelled(SampleData::demo().encoded(), 0, "entries", "entrieS"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LaunchFixture f;
        const std::filesystem::path path = f.folder / "Corner Shop.kelvo";
        c.prepare(path);
        const std::string before = std::filesystem::exists(path) ? readFile(path) : "";
        f.preferences.set("lastWorkspacePath", JSONValue(path.string()));

        const auto store = AppLaunch::launch(f.setting());
        EXPECT_FALSE(store->file());
        EXPECT_EQ(store->workspace().id, demoID);
        ASSERT_TRUE(store->alert());
        EXPECT_EQ(store->alert()->title, QStringLiteral("Couldn’t open “Corner Shop”"));
        EXPECT_TRUE(store->alert()->message.endsWith(
            QStringLiteral("\n\nThe file was left untouched. Showing the sample books, which won’t be saved.")));
        EXPECT_EQ(f.preferences.value("lastWorkspacePath").string(), path.string());
        EXPECT_TRUE(f.recent().empty());
        EXPECT_EQ(std::filesystem::exists(path) ? readFile(path) : "", before);
        if (std::string_view(c.name) == "repeated") {
            EXPECT_TRUE(store->alert()->message.startsWith(QStringLiteral("Cannot read entries (byte ")));
            EXPECT_TRUE(store->alert()->message.contains(
                QStringLiteral("the key \"entries\" is given twice, and one of its values would be lost.")));
        }
        if (std::string_view(c.name) == "respelled") {
            EXPECT_TRUE(store->alert()->message.startsWith(QStringLiteral("Cannot read entrieS (byte ")));
            EXPECT_TRUE(store->alert()->message.contains(QStringLiteral(
                "the key \"entrieS\" is \"entries\" in other letter case or with hidden marks, and its value would "
                "be lost.")));
        }
    }
}

// The books named at start open over the demo books shown in place of the last ones, which no
// longer open: the alert that says the sample is shown and won't be saved goes with them. An
// alert about anything else stays.
TEST(AppLaunchTest, BooksOpenedOverTheStandInDemoTakeDownOnlyItsAlert) {
    LaunchFixture f;
    f.preferences.set("lastWorkspacePath", JSONValue((f.folder / "Gone.kelvo").string()));
    const std::filesystem::path given = f.folder / "Given.kelvo";
    writeBooksFile(ownBooks("Given"), given);
    {
        const auto store = AppLaunch::launch(f.setting());
        ASSERT_TRUE(store->alert());
        AppLaunch::openFiles({given});
        ASSERT_TRUE(store->file());
        EXPECT_EQ(store->file()->path(), given);
        EXPECT_FALSE(store->alert()) << store->alert()->message.toStdString();
    }
    {
        // Of two books named, the first is missing: its alert is still true once the second opens.
        const auto store = AppLaunch::launch(f.setting());
        AppLaunch::openFiles({f.folder / "Missing.kelvo", given});
        EXPECT_EQ(store->workspace().name, "Given");
        ASSERT_TRUE(store->alert());
        EXPECT_EQ(store->alert()->title, QStringLiteral("Couldn’t open “Missing”"));
    }
}

// Books in a folder this program may not write in open as any others and say, in a toast that
// lasts and offers a copy, that they can only be read here: no backup is tried, nothing is made
// beside them. An edit never reaches them (it once stayed in memory, to fail its save and leave
// the user only Discard on quit): it is refused with the notice again, what the screens show is
// the books as they are, the books stand saved, and switching to other books asks nothing and
// takes the notice away.
TEST(AppLaunchTest, BooksThatCanOnlyBeReadOpenSaySoAndTakeNoEdit) {
    LaunchFixture f;
    const std::filesystem::path books = f.folder / "Books";
    std::filesystem::create_directory(books);
    const std::filesystem::path path = books / "Corner Shop.kelvo";
    WorkspaceFile(path).save(test::EditingBooks().books);
    const std::string before = readFile(path);
    const std::filesystem::path other = f.folder / "Other.kelvo";
    WorkspaceFile(other).save(ownBooks("Other"));
    f.preferences.set("lastWorkspacePath", JSONValue(path.string()));
    const test::UnwritableFolder closed(books);
    ASSERT_TRUE(closed.binds()) << "the folder still takes new files";
    const auto listed = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(books)) names.push_back(entry.path().filename().string());
        return names;
    };
    const QString notice = QStringLiteral("These books can only be read here: Kelvo can’t save in their folder. To "
                                          "change them, export a copy to a folder you can write to and open the copy.");

    const auto store = AppLaunch::launch(f.setting());
    ASSERT_TRUE(store->file());
    EXPECT_TRUE(store->canOnlyRead());
    EXPECT_EQ(store->workspace().name, "Shop");
    EXPECT_FALSE(store->alert()) << store->alert()->title.toStdString() << ": " << store->alert()->message.toStdString();
    ASSERT_TRUE(store->toast());
    EXPECT_EQ(store->toast()->text, notice);
    EXPECT_EQ(store->toast()->actionTitle, QStringLiteral("Export a Copy…"));
    EXPECT_TRUE(store->toast()->lasting);
    EXPECT_EQ(listed(), std::vector<std::string>{"Corner Shop.kelvo"});

    const Workspace opened = store->workspace();
    bool republished = false;
    QObject::connect(store.get(), &AppStore::workspaceChanged, [&republished] { republished = true; });
    // Each step, and whether the screens are told to show the books again (a control may show
    // the edit refused).
    const std::vector<std::pair<std::function<void()>, bool>> edits{
        {[&] {
             (void)store->perform(QStringLiteral("Couldn’t save"), [](Workspace& w) { w.name = "Corner Shop Ltd"; });
         },
         true},
        {[&] { EXPECT_THROW(store->update([](Workspace& w) { w.name = "Corner Shop Ltd"; }), std::exception); }, true},
        {[&] { store->createDueRecurring(); }, true},
        {[&] { store->setSheet(sheets::Entry{}); }, false},
        {[&] { store->setSheet(sheets::EditContact{}); }, false},
        {[&] { EXPECT_FALSE(store->approvePending({})); }, false},
    };
    for (std::size_t n = 0; n < edits.size(); ++n) {
        SCOPED_TRACE(n);
        store->setToast(std::nullopt);
        republished = false;
        edits[n].first();
        EXPECT_EQ(republished, edits[n].second);
        ASSERT_TRUE(store->toast());
        EXPECT_EQ(store->toast()->text, notice);
        EXPECT_FALSE(store->alert());
        EXPECT_FALSE(store->sheet());
        EXPECT_EQ(store->workspace(), opened);
        EXPECT_EQ(store->saveStatus(), SaveStatus::saved());
    }
    // What only reads the books still opens.
    store->setSheet(sheets::Export{"report-pnl"});
    EXPECT_TRUE(store->sheet());
    store->setSheet(std::nullopt);

    EXPECT_TRUE(store->saveNow());
    EXPECT_EQ(store->saveStatus(), SaveStatus::saved());
    store->open(other);
    EXPECT_FALSE(store->confirmation());
    EXPECT_EQ(store->workspace().name, "Other");
    // Books that can be written no longer say the others could only be read.
    EXPECT_FALSE(store->canOnlyRead());
    EXPECT_TRUE(!store->toast() || store->toast()->text != notice) << store->toast()->text.toStdString();
    EXPECT_EQ(readFile(path), before);
    EXPECT_EQ(listed(), std::vector<std::string>{"Corner Shop.kelvo"});
}

// Books that can only be read say so as they open in the interface language the preferences
// name, not in the English of the moment before the language is put in place.
TEST(AppLaunchTest, BooksThatCanOnlyBeReadSaySoInTheInterfaceLanguage) {
    const test::ScopedLanguage restored(AppLanguage::en);
    LaunchFixture f;
    const std::filesystem::path books = f.folder / "Books";
    std::filesystem::create_directory(books);
    const std::filesystem::path path = books / "Corner Shop.kelvo";
    WorkspaceFile(path).save(test::EditingBooks().books);
    f.preferences.set("lastWorkspacePath", JSONValue(path.string()));
    f.preferences.set("language", JSONValue(std::string("de")));
    const test::UnwritableFolder closed(books);
    ASSERT_TRUE(closed.binds()) << "the folder still takes new files";
    LaunchSetting setting = f.setting();
    setting.store.hooks.useLanguage = [](const std::string& code) {
        L10n::use(enumFromName<AppLanguage>(code).value_or(AppLanguage::en));
    };
    const auto store = AppLaunch::launch(std::move(setting));
    ASSERT_TRUE(store->canOnlyRead());
    ASSERT_TRUE(store->toast());
    EXPECT_EQ(store->toast()->text.toStdString(),
              "Diese Bücher können hier nur gelesen werden: Kelvo kann in ihrem Ordner nicht speichern. Um sie zu "
              "ändern, exportieren Sie eine Kopie in einen Ordner mit Schreibrechten und öffnen Sie die Kopie.");
    EXPECT_EQ(store->toast()->actionTitle, std::optional<QString>(QStringLiteral("Kopie exportieren…")));
}

TEST(AppLaunchTest, WithoutDemoBooksAFirstRunStartsOnBlankBooksInMemory) {
    LaunchFixture f;
    const auto store = AppLaunch::launch(f.setting(false));
    EXPECT_FALSE(store->file());
    EXPECT_FALSE(store->alert());
    EXPECT_TRUE(store->isWelcomeOpen());
    EXPECT_FALSE(std::filesystem::exists(AppLaunch::sampleURL(f.support)));
    EXPECT_FALSE(f.preferences.value("lastWorkspacePath").string());
}

TEST(AppLaunchTest, TheOlderDemoFileIsDeletedAndThePreferencesNamingItRedirected) {
    LaunchFixture f;
    std::filesystem::create_directories(f.support);
    const std::string old = AppLaunch::oldSampleURL(f.support).string();
    const std::string sample = AppLaunch::sampleURL(f.support).string();
    writeBooksFile(demoBooks(), old);
    f.preferences.set("lastWorkspacePath", JSONValue(old));
    f.preferences.set("recentWorkspaces", JSONValue::makeArray({"/a.kelvo", old, "/b.kelvo", sample}));

    AppLaunch::retireOldSample(f.preferences, f.support);
    EXPECT_FALSE(std::filesystem::exists(old));
    EXPECT_EQ(f.preferences.value("lastWorkspacePath").string(), sample);
    EXPECT_EQ(f.recent(), (std::vector<std::string>{"/a.kelvo", sample, "/b.kelvo"}));

    // A list without the old path is left as it is, duplicates and all.
    f.preferences.set("recentWorkspaces", JSONValue::makeArray({"/a.kelvo", "/a.kelvo"}));
    AppLaunch::retireOldSample(f.preferences, f.support);
    EXPECT_EQ(f.recent(), (std::vector<std::string>{"/a.kelvo", "/a.kelvo"}));
}

TEST(AppLaunchTest, ANewerReleaseIsOfferedInAToastThatOpensAbout) {
    LaunchFixture f;
    LaunchSetting setting = f.setting();
    setting.store.makeUpdater = [](Preferences& preferences, bool snapshotRun, QObject* parent) {
        Updater::Config config{Updater::feedURL(QStringLiteral("https://updates.example.com/feed.json")), "1.0.0"};
        return new Updater(
            preferences, config, snapshotRun,
            [](const QUrl&, std::function<void(std::optional<Updater::Response>)> done) {
                done(Updater::Response{200, R"({"version": "1.2", "url": "https://example.com/get"})"});
            },
            parent);
    };
    const auto store = AppLaunch::launch(std::move(setting));
    ASSERT_TRUE(store->toast());
    EXPECT_EQ(store->toast()->symbol, QStringLiteral("arrow.down.circle"));
    EXPECT_EQ(store->toast()->text, QStringLiteral("Kelvo 1.2 is available"));
    EXPECT_EQ(store->toast()->actionTitle, QStringLiteral("See what’s new"));
    store->toast()->action();
    EXPECT_EQ(store->screen(), Screen::settings);
    EXPECT_EQ(store->state<SettingsState>().settingsSection, SettingsSection::about);
}

// An agent server following the window reads what it shows: the welcome window of a first run
// shows no books, though the sample books are open behind it; once it closes, they are.
TEST(AppLaunchTest, WhileTheWelcomeShowsAnAgentFollowingTheWindowFindsNoBooksOpen) {
    LaunchFixture f;
    AgentWorkspaces agents(f.preferences, AgentFolders{f.support, f.folder / "Documents"}, nullptr);
    const std::string sample = AppLaunch::sampleURL(f.support).string();
    std::unique_ptr<AppStore> store = AppLaunch::launch(f.setting());
    ASSERT_TRUE(store->isWelcomeOpen());
    ASSERT_EQ(agents.list().size(), 1u);
    EXPECT_EQ(agents.list()[0].path, sample);
    EXPECT_FALSE(agents.list()[0].isOpen);
    EXPECT_THROW((void)agents.resolve(std::nullopt), ToolError);

    store->finishWelcome();
    EXPECT_TRUE(agents.list()[0].isOpen);
    EXPECT_EQ(agents.resolve(std::nullopt).name, "Demo studio");

    // A run that crashed on the welcome window leaves its mark; the next launch shows the sample
    // books and says so.
    store.reset();
    f.preferences.set("welcomeOpen", true);
    store = AppLaunch::launch(f.setting());
    EXPECT_FALSE(store->isWelcomeOpen());
    EXPECT_EQ(f.preferences.value("welcomeOpen"), JSONValue());
    EXPECT_TRUE(agents.list()[0].isOpen);
}

// Quitting on the welcome window of a first run: a server started afterwards serves the books
// the next launch opens, and that launch opens them without a welcome.
TEST(AppLaunchTest, AfterQuittingOnTheWelcomeAServerServesTheBooksTheNextLaunchOpens) {
    LaunchFixture f;
    AgentWorkspaces agents(f.preferences, AgentFolders{f.support, f.folder / "Documents"}, nullptr);
    std::unique_ptr<AppStore> store = AppLaunch::launch(f.setting());
    ASSERT_TRUE(store->isWelcomeOpen());
    ASSERT_EQ(agents.list().size(), 1u);
    EXPECT_FALSE(agents.list()[0].isOpen);

    store.reset();
    EXPECT_EQ(f.preferences.value("welcomeOpen"), JSONValue());
    EXPECT_TRUE(agents.list()[0].isOpen);
    EXPECT_EQ(agents.resolve(std::nullopt).name, "Demo studio");

    store = AppLaunch::launch(f.setting());
    EXPECT_FALSE(store->isWelcomeOpen());
    ASSERT_TRUE(store->file());
    EXPECT_EQ(store->file()->path().string(), agents.list()[0].path);
}

TEST(AppLaunchTest, AFirstLaunchIsOneWithoutBooksOpenedOrWelcomeFinished) {
    LaunchFixture f;
    EXPECT_TRUE(AppLaunch::isFirstLaunch(f.preferences));
    f.preferences.set("welcomed", JSONValue(true));
    EXPECT_FALSE(AppLaunch::isFirstLaunch(f.preferences));
    f.preferences.set("welcomed", JSONValue(false));
    f.preferences.set("lastWorkspacePath", JSONValue("/somewhere.kelvo"));
    EXPECT_FALSE(AppLaunch::isFirstLaunch(f.preferences));
}

} // namespace
} // namespace kelvo
