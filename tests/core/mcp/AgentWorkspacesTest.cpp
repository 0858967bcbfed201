#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "McpBooks.h"
#include "core/agent/AgentTool.h"
#include "core/books/LocalizedName.h"
#include "core/mcp/AgentWorkspaces.h"
#include "core/platform/FileError.h"
#include "core/platform/RunningProcess.h"

namespace kelvo::test {
namespace {

struct WorkspacesFixture {
    TempFolder folder;
    Preferences preferences{folder / "config" / "preferences.json"};
    std::vector<AgentNotice> notices;
    AgentWorkspaces workspaces{preferences, AgentFolders{folder / "data", folder / "Documents"},
                               [this](const AgentNotice& notice) { notices.push_back(notice); }};

    std::string books(const std::string& file, const std::string& name) {
        const std::filesystem::path path = folder / file;
        WorkspaceFile(path).save(emptyBooks(name, CurrencyCode::usd()));
        return path.string();
    }
    std::string refusal(const JSONValue& arguments) {
        try {
            (void)workspaces.handle(arguments, "Claude");
        } catch (const ToolError& error) {
            return error.message();
        }
        return "";
    }
};

TEST(AgentWorkspacesTest, ListsTheOpenAndRecentBooksOnceAndResolvesByNameFileOrPath) {
    WorkspacesFixture f;
    const std::string shop = f.books("Shop.kelvo", "My Shop");
    const std::string side = f.books("my side.kelvo", "Side Project");
    f.preferences.set("lastWorkspacePath", (f.folder / "Missing.kelvo").string());
    f.preferences.set("recentWorkspaces", JSONValue::makeArray({shop, side, shop, (f.folder / "gone.kelvo").string()}));
    EXPECT_EQ(f.workspaces.list(),
              (std::vector<WorkspaceRef>{{"My Shop", shop, false}, {"Side Project", side, false}}));
    EXPECT_EQ(f.workspaces.resolve(std::nullopt).name, "My Shop");

    f.preferences.set("lastWorkspacePath", shop);
    const std::vector<std::pair<std::string, std::string>> found = {
        {"my shop", "My Shop"}, {"MY SIDE", "Side Project"}, {side, "Side Project"}};
    for (const auto& [asked, name] : found) EXPECT_EQ(f.workspaces.resolve(asked).name, name) << asked;
    EXPECT_EQ(f.workspaces.resolve("my shop").load().name, "My Shop");

    try {
        (void)f.workspaces.resolve("Nope");
        ADD_FAILURE();
    } catch (const ToolError& error) {
        EXPECT_EQ(error.message(),
                  "No workspace named \u201CNope\u201D. Call list_workspaces for the names: My Shop, Side Project.");
    }
    f.preferences.set("agentReachAllWorkspaces", false);
    EXPECT_EQ(f.workspaces.resolve("My Shop").name, "My Shop");
    try {
        (void)f.workspaces.resolve("Side Project");
        ADD_FAILURE();
    } catch (const ToolError& error) {
        EXPECT_EQ(error.message(), "Only the workspace open in Kelvo (My Shop) is shared with agents. The user can "
                                   "change this in Kelvo \u2192 Settings \u2192 AI agents.");
    }
}

// While the window app shows its welcome window it shows no books, though it has opened the
// sample books behind it: none is listed as open, and a call without a name is told so plainly.
TEST(AgentWorkspacesTest, WhileTheWindowWelcomesNoBooksAreOpenInIt) {
    WorkspacesFixture f;
    const std::string sample = f.books("Kelvo Sample.kelvo", "Kelvo Studio");
    f.preferences.set("lastWorkspacePath", sample);
    f.preferences.set("recentWorkspaces", JSONValue::makeArray({sample}));
    f.preferences.set("welcomeOpen", AgentWorkspaces::welcomeMark());
    EXPECT_EQ(f.workspaces.list(), (std::vector<WorkspaceRef>{{"Kelvo Studio", sample, false}}));
    const auto refusal = [&](const std::optional<std::string>& name) {
        try {
            (void)f.workspaces.resolve(name);
        } catch (const ToolError& error) {
            return error.message();
        }
        return std::string();
    };
    EXPECT_EQ(refusal(std::nullopt), "No books are open in Kelvo: it shows its welcome screen. Ask the user to open or "
                                     "create books there, or pass `workspace` with one of the books list_workspaces "
                                     "names.");
    EXPECT_EQ(refusal("Kelvo Studio"), "") << "books asked for by name are reached as any other in the list";
    f.preferences.set("agentReachAllWorkspaces", false);
    const std::string onlyOpen = "No books are open in Kelvo: it shows its welcome screen. Ask the user to open or "
                                 "create books there";
    EXPECT_EQ(refusal(std::nullopt), onlyOpen + ".");
    EXPECT_EQ(refusal("Kelvo Studio"), onlyOpen + ". Only the books open there are shared with agents.");

    // The welcome window closed, the sample is what the window shows.
    f.preferences.remove("welcomeOpen");
    EXPECT_EQ(f.workspaces.list(), (std::vector<WorkspaceRef>{{"Kelvo Studio", sample, true}}));
    EXPECT_EQ(refusal(std::nullopt), "");
}

// A mark left by a window app that ended on its welcome window (it crashed, or an older run
// stored a bare true) is no welcome shown: the books the next launch opens are served.
TEST(AgentWorkspacesTest, AWelcomeMarkOfAWindowThatEndedShowsTheBooksItWouldOpen) {
    WorkspacesFixture f;
    const std::string sample = f.books("Kelvo Sample.kelvo", "Kelvo Studio");
    f.preferences.set("lastWorkspacePath", sample);
    ProcessStamp ended = *ProcessStamp::parse(*AgentWorkspaces::welcomeMark().string());
    ended.start += 1;
    for (const JSONValue& left : {JSONValue(true), JSONValue(ended.text()), JSONValue("a window"), JSONValue(1)}) {
        f.preferences.set("welcomeOpen", left);
        EXPECT_EQ(f.workspaces.list(), (std::vector<WorkspaceRef>{{"Kelvo Studio", sample, true}})) << left.text();
        EXPECT_EQ(f.workspaces.resolve(std::nullopt).name, "Kelvo Studio") << left.text();
    }
}

TEST(AgentWorkspacesTest, RefusesBadCreateArgumentsInOrder) {
    WorkspacesFixture f;
    const std::vector<std::pair<const char*, std::string>> cases = {
        {R"({"name":"  ","currency":"x"})", "name is required"},
        {R"({"name":"A","currency":"EU1"})", "currency must be a 3-letter code, e.g. USD"},
        {R"({"name":"A","currency":"EURO"})", "currency must be a 3-letter code, e.g. USD"},
        {R"({"name":"A","chart":"Services"})", "chart must be services, products, freelancer or minimal"},
        // A number is its text, as every tool reads one, never the default chart.
        {R"({"name":"A","chart":7})", "chart must be services, products, freelancer or minimal"},
        {R"({"name":"A","tax":"VAT"})", "tax must be none, salesTax or vat"},
        // A rate is read as every agent's number is: 5.5 was once cut to 5, "5,5" taken as 55,
        // "abc" as none and 150 kept.
        {R"({"name":"A","tax_rate":"5,5"})",
         "tax_rate 5,5 doesn't read as a number; write it with a point for decimals, e.g. 12.5."},
        {R"({"name":"A","tax_rate":"abc"})",
         "tax_rate abc doesn't read as a number; write it with a point for decimals, e.g. 12.5."},
        {R"({"name":"A","tax_rate":150})", "tax_rate must be a percent between 0 and 100, e.g. 11"},
        {R"({"name":"A","tax_rate":"-1"})", "tax_rate must be a percent between 0 and 100, e.g. 11"},
    };
    for (const auto& [arguments, message] : cases) EXPECT_EQ(f.refusal(JSONValue::parse(arguments)), message);
    f.preferences.set("agentCreateWorkspaces", "off");
    EXPECT_EQ(f.refusal(JSONValue::parse(R"({"name":"A"})")),
              "Creating workspaces is turned off. The user can allow it in Kelvo \u2192 Settings \u2192 AI agents.");
}

TEST(AgentWorkspacesTest, QueuesRequestsUnderAskAndRefusesWhenTheyCannotBeWritten) {
    WorkspacesFixture f;
    const std::vector<std::pair<const char*, std::string>> rates = {
        {R"({"name":"A","tax_rate":11})", "11"},
        {R"({"name":"A","tax_rate":5.5})", "5.5"},
        {R"({"name":"A","tax_rate":"11.5"})", "11.5"},
        {R"({"name":"A"})", "0"},
    };
    for (const auto& [arguments, rate] : rates) {
        const JSONValue answer = f.workspaces.handle(JSONValue::parse(arguments), "Claude");
        EXPECT_EQ(answer["status"]->string(), "needs_approval");
        EXPECT_EQ(f.workspaces.requests().read().back().taxRate, rate) << arguments;
    }
    const std::vector<AgentWorkspaceRequest> queued = f.workspaces.requests().read();
    ASSERT_EQ(queued.size(), rates.size());
    EXPECT_EQ(queued[0].agent, "Claude");
    EXPECT_EQ(queued[0].currency, "USD");
    EXPECT_EQ(f.notices.size(), rates.size());

    if (::geteuid() != 0) { // root writes anywhere
        ::chmod((f.folder / "data").c_str(), 0500);
        EXPECT_THROW((void)f.workspaces.handle(JSONValue::parse(R"({"name":"B"})"), "Claude"), FileError);
        ::chmod((f.folder / "data").c_str(), 0700);
    }
    f.workspaces.requests().update([](std::vector<AgentWorkspaceRequest>& list) { list.erase(list.begin()); });
    EXPECT_EQ(f.workspaces.requests().read().size(), rates.size() - 1);
}

TEST(AgentWorkspacesTest, CreatesBooksUnderSafeFreeNamesInsideTheKelvoFolder) {
    WorkspacesFixture f;
    f.preferences.set("agentCreateWorkspaces", "allow");
    f.preferences.set("recentWorkspaces", JSONValue::makeArray({"/open.kelvo"}));
    const std::filesystem::path kelvo = std::filesystem::canonical(f.folder.path()) / "Documents" / "Kelvo";
    const auto created = [&](const std::string& arguments) {
        const JSONValue answer = f.workspaces.handle(JSONValue::parse(arguments), "Claude");
        EXPECT_EQ(answer["status"]->string(), "created");
        return std::filesystem::path(*answer["file"]->string());
    };
    // New books and their folder are the user's alone, whatever the umask lets others read.
    const mode_t mask = ::umask(022);
    EXPECT_EQ(created(R"({"name":"A/B","currency":"eur"})"), kelvo / "A-B.kelvo");
    ::umask(mask);
    EXPECT_EQ(test::permissionBits(kelvo / "A-B.kelvo"), 0600u);
    EXPECT_EQ(test::permissionBits(kelvo), 0700u);
    EXPECT_EQ(created(R"({"name":"A/B"})"), kelvo / "A-B 2.kelvo");
    EXPECT_EQ(created(R"({"name":"x\u0000y\n..\/z"})"), kelvo / "x-y-..-z.kelvo");
    EXPECT_EQ(created(R"({"name":"?*"})"), kelvo / "--.kelvo");
    EXPECT_EQ(created(R"({"name":"Cerámicas Álvarez S.L."})"), kelvo / "Cerámicas Álvarez S.L.kelvo");
    EXPECT_EQ(created(R"({"name":"Cerámicas Álvarez S.L."})"), kelvo / "Cerámicas Álvarez S.L. 2.kelvo");
    const std::filesystem::path longName = created(R"({"name":")" + std::string(300, 'w') + R"("})");
    EXPECT_LE(longName.filename().string().size(), 255U);
    EXPECT_EQ(longName.parent_path(), kelvo);

    const Workspace euro = readBooksFile(kelvo / "A-B.kelvo");
    EXPECT_EQ(euro.name, "A/B");
    EXPECT_EQ(euro.reporting, CurrencyCode::eur());
    const Workspace french = readBooksFile(created(R"({"name":"Fr","language":"fr"})"));
    EXPECT_EQ(french.profile.documentLanguage, "fr");
    EXPECT_EQ(readBooksFile(kelvo / "A-B 2.kelvo").profile.documentLanguage, std::nullopt);

    const JSONValue::Array recent = *f.preferences.value("recentWorkspaces").array();
    ASSERT_EQ(recent.size(), 9U);
    EXPECT_EQ(recent[0].string(), "/open.kelvo");
    EXPECT_EQ(recent[1].string(), (kelvo / "Fr.kelvo").string());
    ASSERT_FALSE(f.notices.empty());
    EXPECT_EQ(f.notices.back().name, "com.kelvo.agent.workspaceCreated");
    EXPECT_EQ(f.notices.back().info.at("name"), "Fr");
}

// The answer tells the agent what to pass to reach the books it made: their name while that
// reaches them, their file when books listed before them answer to the same name.
TEST(AgentWorkspacesTest, TheAnswerToACreationSaysWhatReachesTheNewBooks) {
    WorkspacesFixture f;
    f.preferences.set("agentCreateWorkspaces", "allow");
    const std::string open = f.books("Shop.kelvo", "My Shop");
    f.preferences.set("lastWorkspacePath", open);
    f.preferences.set("recentWorkspaces", JSONValue::makeArray({open}));
    const struct {
        const char* name;
        bool byName;
    } cases[] = {{"Side Project", true}, {"my shop", false}, {"My Shop", false}, {"Shop", true}};
    for (const auto& c : cases) {
        const JSONValue answer =
            f.workspaces.handle(JSONValue::makeObject({{"name", std::string(c.name)}}), "Claude");
        const std::string file = *answer["file"]->string();
        const std::string next = *answer["next"]->string();
        const std::string passed = c.byName ? std::string(c.name) : file;
        EXPECT_NE(next.find(c.byName ? "Pass this name" : "pass this file"), std::string::npos) << c.name << ": " << next;
        // What the answer says to pass reaches the new books.
        const WorkspaceTarget target = f.workspaces.resolve(passed);
        EXPECT_EQ(target.url ? target.url->string() : std::string(), file) << c.name;
    }
    EXPECT_EQ(f.workspaces.resolve(std::nullopt).url->string(), open);
}

TEST(AgentWorkspacesTest, CreatedBooksNameTheirAccountsInTheirOwnLanguage) {
    // A translation table that holds one account name, in French only.
    struct FrenchCash {
        FrenchCash() {
            setLocalizedName([](std::string_view name, const Workspace& books) {
                const bool french = books.profile.documentLanguage == "fr";
                return french && name == "Cash on hand" ? std::string("Caisse") : std::string(name);
            });
        }
        ~FrenchCash() { setLocalizedName({}); }
    } table;
    WorkspacesFixture f;
    f.preferences.set("agentCreateWorkspaces", "allow");
    const auto cashName = [&](const std::string& arguments) {
        const JSONValue answer = f.workspaces.handle(JSONValue::parse(arguments), "Claude");
        const Workspace books = readBooksFile(*answer["file"]->string());
        const auto cash = std::find_if(books.accounts.begin(), books.accounts.end(),
                                       [](const Account& account) { return account.code == "1100"; });
        return cash == books.accounts.end() ? std::string() : cash->name;
    };
    EXPECT_EQ(cashName(R"({"name":"Fr","language":"fr"})"), "Caisse");
    EXPECT_EQ(cashName(R"({"name":"En","language":"en"})"), "Cash on hand");
    EXPECT_EQ(cashName(R"({"name":"Other","language":"tlh"})"), "Cash on hand");
}

} // namespace
} // namespace kelvo::test
