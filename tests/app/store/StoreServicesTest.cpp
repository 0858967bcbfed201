/*
 * Checks the store's smaller services and the language hooks of the core: state edits and their
 * signals, recent files, the analyst's back end, titles of pending changes, account names in the
 * language of the books, and the billing of due plan terms. Tests that need a store get one
 * without a books file and look at its state, its signals or the preferences it writes. The
 * language tests install the hooks first, because the core's texts reach the translation tables
 * through them.
 */
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "app/l10n/L10n.h"
#include "app/services/BooksLanguage.h"
#include "app/services/ReportAnalyst.h"
#include "app/services/Updater.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/ReportsState.h"
#include "app/store/state/SettingsState.h"
#include "core/books/LocalizedName.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/chart/OpeningBalanceAccount.h"
#include "core/documents/DocumentIssuing.h"
#include "core/investments/InvestmentAccounts.h"
#include "core/json/JSONValue.h"
#include "core/platform/Clock.h"
#include "core/preferences/Preferences.h"
#include "core/provider/AIClient.h"
#include "core/records/PendingChange.h"
#include "support/DocumentShop.h"
#include "support/ScopedLanguage.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

using test::TempFolder;

// The folder must be declared before the preferences, whose path is built from it. `store`
// replaces whatever preferences the given options name with the fixture's own, so that no test
// touches a user's settings; the fixture must outlive the store that points to them.
struct ServicesFixture {
    TempFolder folder;
    Preferences preferences{folder / "preferences.json"};

    std::unique_ptr<AppStore> store(Workspace books = {}, AppStoreOptions options = {}) {
        options.preferences = &preferences;
        return std::make_unique<AppStore>(std::move(books), std::nullopt, options);
    }
};

TEST(StoreServicesTest, ReportOptionsTellTheirReadersOnlyOfARealChange) {
    ServicesFixture f;
    const auto store = f.store();
    // Attached before the first edit, so that it sees every signal the edits below send.
    QSignalSpy spy(store.get(), &AppStore::stateChanged);
    EXPECT_TRUE(store->state<ReportsState>().reportOptions.empty());

    ReportOptions cash;
    cash.basis = ReportBasis::cash;
    const auto setOptions = [&] {
        store->editState<ReportsState>([&](ReportsState& state) {
            // Assigns a whole new map each time. The second call leaves a state equal to the one
            // before, so it must send no signal: two edits, one count.
            state.reportOptions = {{ReportKind::profitAndLoss, cash}};
        });
    };
    setOptions();
    setOptions();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(store->state<ReportsState>().reportOptions.at(ReportKind::profitAndLoss).basis, ReportBasis::cash);
    EXPECT_TRUE(ReportOptions{}.showsCodes);
}

TEST(StoreServicesTest, TheBooksPanelsOfferTheBooksFileExtension) {
    EXPECT_EQ(AppStore::ledgerTypes(), QStringList{QStringLiteral("*.kelvo")});
}

TEST(StoreServicesTest, OpeningSettingsClosesTheSheetAndShowsTheSection) {
    ServicesFixture f;
    const auto store = f.store();
    store->openSettings(SettingsSection::about);
    EXPECT_EQ(store->state<SettingsState>().settingsSection, SettingsSection::about);
    EXPECT_EQ(store->screen(), Screen::settings);
    EXPECT_FALSE(store->sheet());
}

TEST(StoreServicesTest, RememberingPutsTheFileFirstAndKeepsNine) {
    ServicesFixture f;
    std::vector<std::string> paths;
    // Ten paths, one more than the list keeps. Remembering number 5 moves it to the front instead
    // of listing it twice, which gives 5, 1, 2, 3, 4, 6, 7, 8, 9, and number 10 drops off the end.
    // The files themselves are never created.
    for (int i = 1; i <= 10; ++i) paths.push_back("/books/" + std::to_string(i) + ".kelvo");
    // Set before the store is made, so that the store starts out with this list.
    f.preferences.set("recentWorkspaces", JSONValue(JSONValue::Array(paths.begin(), paths.end())));
    const auto store = f.store();

    store->remember(WorkspaceFile("/books/5.kelvo"));
    EXPECT_EQ(f.preferences.value("lastWorkspacePath").string(), "/books/5.kelvo");
    ASSERT_EQ(store->recentPaths().size(), 9U);
    EXPECT_EQ(store->recentPaths()[0], "/books/5.kelvo");
    EXPECT_EQ(store->recentPaths()[1], "/books/1.kelvo");
    EXPECT_EQ(store->recentPaths()[8], "/books/9.kelvo");
}

// The analyst's own setting wins if it names a known back end. Otherwise the chat's setting is
// used, but only if it is a command line one: "gibberish" with "codex" gives codex, while no
// setting with a chat on "api" falls through to claudeCode, the default.
TEST(StoreServicesTest, TheAnalystStartsOnItsOwnBackEndElseTheChatsCommandLineOne) {
    struct Case {
        std::optional<std::string> analyst;
        std::optional<std::string> chat;
        AgentBackend expected;
    };
    const std::vector<Case> cases = {
        {std::nullopt, std::nullopt, AgentBackend::claudeCode},
        {"api", "codex", AgentBackend::api},
        {"gibberish", "codex", AgentBackend::codex},
        {std::nullopt, "api", AgentBackend::claudeCode},
    };
    for (const Case& c : cases) {
        // A new fixture for each case, so that a preference set for one case cannot leak into the
        // next one.
        ServicesFixture f;
        if (c.analyst) f.preferences.set("analystBackend", JSONValue(*c.analyst));
        if (c.chat) f.preferences.set("agentBackend", JSONValue(*c.chat));
        EXPECT_EQ(f.store()->analyst().backend(), c.expected);
    }
    ServicesFixture f;
    const auto store = f.store();
    // The setters write to the preferences at once, with no separate save. The model is kept as
    // the exact text given, separator included.
    store->analyst().setBackend(AgentBackend::codex);
    store->analyst().setModel("openai|gpt");
    EXPECT_EQ(f.preferences.value("analystBackend").string(), "codex");
    EXPECT_EQ(f.preferences.value("analystModel").string(), "openai|gpt");
}

// Only `%@` and its numbered form `%1$@` are placeholders. One without an argument stays as
// written, `%n`, `%s` and `%d` stay even when an argument is at hand, and a lone `%` at the very
// end must not make the scan run past the text. Numbered placeholders may take the arguments out
// of order, as translations need.
TEST(StoreServicesTest, APendingTitleFillsOnlyTheArgumentsGiven) {
    struct Case {
        std::string summary;
        std::vector<std::string> arguments;
        QString title;
    };
    const std::vector<Case> cases = {
        {"Post %@ to %@", {"INV-1", "Sales"}, QStringLiteral("Post INV-1 to Sales")},
        {"Post %@ and %@", {"one"}, QStringLiteral("Post one and %@")},
        {"Write %n here %s and %d", {"x"}, QStringLiteral("Write %n here %s and %d")},
        {"Trailing %", {}, QStringLiteral("Trailing %")},
        {"Move %2$@ before %1$@", {"A", "B"}, QStringLiteral("Move B before A")},
    };
    for (const Case& c : cases) {
        PendingChange change;
        change.summary = c.summary;
        change.arguments = c.arguments;
        EXPECT_EQ(pendingTitle(change, Workspace{}), c.title) << c.summary;
    }
}

TEST(StoreServicesTest, InstalledHooksPutCoreTextsThroughTheTables) {
    BooksLanguage::install();
    // The argument itself holds `%n`, to show that inserted text is not searched for placeholders
    // again.
    EXPECT_EQ(AIClient::localize("Nothing is answering at %@. Check the address.", "%n.example"),
              "Nothing is answering at %n.example. Check the address.");

    Workspace books;
    books.profile.documentLanguage = "fr";
    EXPECT_EQ(BooksLanguage::localizedName("Sales", books), L10n::string("Sales", AppLanguage::fr));
    // A language code the tables do not cover: the name falls back to the interface language
    // rather than staying untranslated or coming out empty.
    books.profile.documentLanguage = "tlh";
    EXPECT_EQ(BooksLanguage::localizedName("Sales", books), L10n::string("Sales", L10n::language()));

    // Names the core writes into books reach the tables of the books' language.
    books.profile.documentLanguage = "fr";
    EXPECT_EQ(localizedName(TextKey("Same as this computer"), books), "Comme sur cet ordinateur");

    // The core reads the interface language in use, and writes its labels in its words: an
    // agent's statement is named as the window names a file, without the marks that keep a
    // Latin name apart in Arabic on screen.
    const struct {
        AppLanguage language;
        const char* code;
        const char* statement;
    } interfaces[] = {
        {AppLanguage::en, "en", "Probe statement"},
        {AppLanguage::fr, "fr", "Relevé transmis par Probe"},
        {AppLanguage::zh, "zh-Hans", "Probe 对账单"},
        {AppLanguage::ar, "ar", "كشف Probe"},
    };
    for (const auto& each : interfaces) {
        SCOPED_TRACE(each.code);
        // Holds the interface language for one pass of the loop only. The books stay French
        // throughout, so a name that follows the books must not change from pass to pass while the
        // interface texts do.
        const test::ScopedLanguage language(each.language);
        EXPECT_EQ(interfaceLanguage(), each.code);
        EXPECT_EQ(interfaceText(TextKey("%@ statement"), "Probe"), each.statement);
        // A name in books of their own language stays theirs; in books naming none it is the
        // interface language's.
        EXPECT_EQ(localizedName(TextKey("Opening balance equity"), books), "Bilan d’ouverture");
        EXPECT_EQ(localizedName(TextKey("Opening balance equity"), Workspace{}),
                  L10n::string("Opening balance equity", each.language));
    }
}

// The accounts the program makes for trades and opening balances are named in the language of
// the books they are made in, as a bookkeeper of that country names them.
TEST(StoreServicesTest, TheAccountsTheProgramMakesAreNamedInTheBooksLanguage) {
    BooksLanguage::install();
    const struct {
        const char* language;
        const char* realized;
        const char* unrealized;
        const char* income;
        const char* tax;
        const char* opening;
        const char* group;
    } cases[] = {
        {"en", "Realized gains and losses", "Unrealized gains and losses", "Investment income",
         "Tax withheld on investment income", "Opening balance equity", "Investments"},
        {"ja", "実現損益", "評価損益", "投資収益", "源泉所得税", "期首残高調整", "投資その他の資産"},
        {"zh-Hans", "已实现损益", "公允价值变动损益", "投资收入", "投资收入代扣税款", "期初余额调整", "交易性金融资产"},
        {"de", "Realisierte Gewinne und Verluste", "Nicht realisierte Gewinne und Verluste", "Kapitalerträge",
         "Einbehaltene Kapitalertragsteuer", "Eröffnungsbilanzkonto", "Finanzanlagen"},
        {"fr", "Plus et moins-values réalisées", "Plus et moins-values latentes", "Produits financiers",
         "Retenues à la source sur produits financiers", "Bilan d’ouverture", "Immobilisations financières"},
        {"es", "Ganancias y pérdidas realizadas", "Ganancias y pérdidas no realizadas", "Ingresos de inversiones",
         "Retenciones sobre ingresos de inversiones", "Patrimonio neto de apertura", "Inversiones financieras"},
        {"pt", "Ganhos e perdas realizados", "Ganhos e perdas não realizados", "Receitas de investimentos",
         "Imposto retido sobre receitas de investimentos", "Patrimônio líquido de abertura", "Investimentos"},
        {"id", "Laba/rugi terealisasi", "Laba/rugi belum terealisasi", "Pendapatan investasi",
         "Pajak dipotong atas pendapatan investasi", "Ekuitas saldo awal", "Investasi"},
        {"ar", "الأرباح والخسائر المحققة", "الأرباح والخسائر غير المحققة", "إيرادات الاستثمار",
         "الضريبة المقتطعة من إيرادات الاستثمار", "حقوق ملكية الأرصدة الافتتاحية", "الاستثمارات"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // New books for each language: an account made in an earlier pass would otherwise be found
        // again and keep its first name.
        Workspace books;
        books.profile.documentLanguage = c.language;
        EXPECT_EQ(resultAccount(books, InvestmentResult::realized).name, c.realized);
        EXPECT_EQ(resultAccount(books, InvestmentResult::unrealized).name, c.unrealized);
        EXPECT_EQ(resultAccount(books, InvestmentResult::income).name, c.income);
        EXPECT_EQ(resultAccount(books, InvestmentResult::tax).name, c.tax);
        EXPECT_EQ(openingBalanceAccount(books).name, c.opening);
        // The group is what places the account under a heading in the chart. It is optional, so
        // the expected text is wrapped to compare like with like.
        EXPECT_EQ(investmentAccount(books, InvestmentType::funds).group, std::optional<std::string>(c.group));
    }

    // German books an earlier version filed under the Investments screen's word keep that group.
    Workspace older;
    older.profile.documentLanguage = "de";
    Account filed;
    filed.id = Uuid::random();
    filed.code = "1620";
    filed.name = "Fonds";
    filed.type = AccountType::asset;
    filed.group = "Geldanlagen";
    older.accounts.append(filed);
    // The books hold only the account "Fonds", yet a crypto account is asked for. Its group
    // follows the one already in use, "Geldanlagen", and not "Finanzanlagen", which new German
    // books get in the table above.
    EXPECT_EQ(investmentAccount(older, InvestmentType::crypto).group, std::optional<std::string>("Geldanlagen"));
}

TEST(StoreServicesTest, DueTermsAreBilledAsOneUndoableEditAndAnnounced) {
    test::Shop shop("2026-04-05");
    BusinessDocument draft = shop.draft({{"Work", "1", "100"}}, "2026-02-01");
    draft.number = "INV-0002";
    // The two terms of 40 and 60 add up to the document's 100. Only the one due on 03-10 has come
    // by the store's today, hence "1/2" in the toast.
    draft.plan = PaymentPlan{PlanBilling::eachTerm,
                             {PaymentTerm{Uuid::random(), test::day("2026-03-10"), test::dec("40")},
                              PaymentTerm{Uuid::random(), test::day("2026-12-10"), test::dec("60")}}};
    // Saved before it is issued, because issuing finds the document in the books by its id.
    saveDocument(shop.books, draft);
    issue(shop.books, draft.id);

    ServicesFixture f;
    const auto store = f.store(shop.books);
    // Taken before billing. One more change set afterwards means the billing went in as a single
    // edit.
    const std::size_t sets = store->workspace().history.size();
    store->billDueTerms();
    EXPECT_EQ(store->workspace().history.size(), sets + 1);
    ASSERT_TRUE(store->toast());
    EXPECT_EQ(store->toast()->text, QStringLiteral("Billed INV-0002 1/2 on its date"));
    store->toast()->action();
    EXPECT_EQ(store->screen(), Screen::invoices);

    // Nothing more is due by the store's today: no edit, no toast.
    store->setToast(std::nullopt);
    store->billDueTerms();
    EXPECT_EQ(store->workspace().history.size(), sets + 1);
    EXPECT_FALSE(store->toast());
}

} // namespace
} // namespace kelvo
