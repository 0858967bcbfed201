// What the help pane and a page show over a small library: the rows with and without a
// search, the page for a stored topic, the related pages, the screen to open, the help
// language and the support message.

#include <QUrlQuery>
#include <gtest/gtest.h>

#include "app/views/help/model/HelpPageModel.h"
#include "app/views/help/model/HelpPaneModel.h"
#include "app/views/help/model/SupportMessage.h"
#include "HelpFixture.h"

namespace kelvo {
namespace {

// Checks the models behind the help pane without any widgets. HelpPaneModel turns a query, a
// library and a language into rows or a page, HelpPageModel finds a page's related pages and the
// screen its Open button leads to, and SupportMessage builds the mail. Most tests use the
// fixture's small library, where the expected ids are known; those on HelpLibrary::shared() check
// the shipped pages themselves, and so can fail through a change of text alone. The two ids
// helpers reduce rows and topics to their ids, so that one comparison covers both content and
// order.
std::vector<std::string> ids(const std::vector<HelpPaneModel::TopicRow>& rows) {
    std::vector<std::string> found;
    for (const auto& row : rows) found.push_back(row.id);
    return found;
}

std::vector<std::string> ids(const std::vector<HelpTopic>& topics) {
    std::vector<std::string> found;
    for (const auto& topic : topics) found.push_back(topic.id);
    return found;
}

// The id is matched exactly, letter case included: "getting-started" gives "sparkle", but
// "Getting-Started" and an empty id fall back to "book".
TEST(HelpPaneModelTest, SymbolsByTopicWithBookForAnyOther) {
    const std::vector<std::pair<const char*, const char*>> cases{
        {"getting-started", "sparkle"},      {"accounting-basics", "scalemass"}, {"ai-agents", "sparkles"},
        {"sharing", "externaldrive"},        {"glossary", "character.book.closed"},
        {"troubleshooting", "wrench.and.screwdriver"}, {"investments", "chart.line.uptrend.xyaxis.circle"},
        {"investment-gains", "chart.bar.doc.horizontal"}, {"analytics", "chart.bar.xaxis"},
        {"recurring", "repeat"},
        {"bank-import", "book"},             {"for-agents", "book"},             {"Getting-Started", "book"},
        {"", "book"},
    };
    for (const auto& [id, symbol] : cases) EXPECT_EQ(HelpPaneModel::symbol(id), symbol) << id;
}

TEST(HelpPaneModelTest, WithoutASearchTheListLeavesOutTheAgentsPageAndRulesAllButTheLastRow) {
    const test::HelpFixture f;
    const auto rows = HelpPaneModel::rows(QString(), f.library, std::nullopt);
    // The fixture has five pages that can be listed; for-agents is the one held back when there is
    // no query.
    EXPECT_EQ(ids(rows), (std::vector<std::string>{"getting-started", "brands", "sharing", "zz-last"}));
    // Stops the test on a wrong count, as the lines below index the rows directly.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(rows[0].ruled && rows[1].ruled && rows[2].ruled);
    // The rule separates a row from the next one, so the last row has none.
    EXPECT_FALSE(rows[3].ruled);
    EXPECT_EQ(rows[0].title, "Getting started");
    EXPECT_EQ(rows[0].summary, "About Getting started");
    EXPECT_EQ(rows[0].symbol, "sparkle");
}

TEST(HelpPaneModelTest, ASearchListsEveryMatchTheAgentsPageIncluded) {
    // The agents' page is held back from the plain list alone; a query that matches it brings it
    // up like any other page.
    const test::HelpFixture f;
    const auto agents = HelpPaneModel::rows(QStringLiteral("agents"), f.library, std::nullopt);
    ASSERT_EQ(ids(agents), (std::vector<std::string>{"for-agents"}));
    EXPECT_EQ(agents[0].symbol, "book");
    EXPECT_FALSE(agents[0].ruled) << "one row has no rule";
    // A query without a match gives an empty list; it does not fall back to the full one.
    EXPECT_TRUE(HelpPaneModel::rows(QStringLiteral("payroll"), f.library, std::nullopt).empty());
    // Spaces are searched as typed: the library gives every page for them, the agents' too.
    EXPECT_EQ(HelpPaneModel::rows(QStringLiteral("  "), f.library, std::nullopt).size(), 5u);
}

// The language changes the texts of a row and not its place. A page without a German translation,
// such as getting-started, stays in the list with its English title.
TEST(HelpPaneModelTest, GermanListsTranslatedTitlesInTheUntranslatedOrder) {
    const test::HelpFixture f;
    const auto rows = HelpPaneModel::rows(QString(), f.library, std::string("de"));
    EXPECT_EQ(ids(rows), (std::vector<std::string>{"getting-started", "brands", "sharing", "zz-last"}));
    EXPECT_EQ(rows[1].title, "Marken");
    EXPECT_EQ(rows[0].title, "Getting started");
}

TEST(HelpPaneModelTest, AnEmptyLibraryListsNothingAndTheNoResultsTextQuotesTheQuery) {
    // The tree is a named local declared before the library, so it lives as long as the library
    // built from it.
    const ResourceTree empty{std::span<const ResourceFile>{}};
    const HelpLibrary library{empty};
    EXPECT_TRUE(HelpPaneModel::rows(QString(), library, std::nullopt).empty());
    EXPECT_EQ(HelpPaneModel::noResults(QString()), QStringLiteral("No results for “”"));
    EXPECT_EQ(HelpPaneModel::noResults(QStringLiteral("payroll slips")), QStringLiteral("No results for “payroll slips”"));
}

// Three ways to have no page: no topic stored, an id the library does not know, and an id that
// exists as a translation alone. In each the result is an empty optional.
TEST(HelpPaneModelTest, TheStoredTopicShowsAPageOnlyWhenTheLibraryHasIt) {
    const test::HelpFixture f;
    EXPECT_FALSE(HelpPaneModel::shownPage(std::nullopt, f.library, std::nullopt));
    EXPECT_FALSE(HelpPaneModel::shownPage(std::string("no-such-page"), f.library, std::nullopt));
    EXPECT_FALSE(HelpPaneModel::shownPage(std::string("orphan"), f.library, std::string("de")))
        << "a translation without its page is none";
    EXPECT_EQ(HelpPaneModel::shownPage(std::string("brands"), f.library, std::string("de"))->title, "Marken");
}

// The result follows the order in which the page names its related pages. The language is applied
// page by page: "brands" is "Marken" in German, and with French, for which it has no translation,
// it falls back to "Brands".
TEST(HelpPageModelTest, RelatedPagesResolveInOrderInTheHelpLanguage) {
    const test::HelpFixture f;
    const HelpTopic start = *f.library.topic("getting-started");
    EXPECT_EQ(ids(HelpPageModel::related(start, f.library, std::nullopt)), (std::vector<std::string>{"brands", "sharing"}));
    EXPECT_EQ(HelpPageModel::related(start, f.library, std::string("de"))[0].title, "Marken");
    EXPECT_EQ(HelpPageModel::related(start, f.library, std::string("fr"))[0].title, "Brands");
    EXPECT_TRUE(HelpPageModel::related(*f.library.topic("sharing"), f.library, std::nullopt).empty());
}

// The settings screen is passed over as a target. A page that names just that screen, or no screen
// at all, gives an empty optional.
TEST(HelpPageModelTest, TheOpenButtonLeadsToTheFirstScreenOtherThanTheSettings) {
    const test::HelpFixture f;
    EXPECT_EQ(HelpPageModel::openTarget(*f.library.topic("getting-started")), Screen::overview);
    EXPECT_EQ(HelpPageModel::openTarget(*f.library.topic("for-agents")), Screen::chartOfAccounts);
    EXPECT_FALSE(HelpPageModel::openTarget(*f.library.topic("brands"))) << "the settings screen alone";
    EXPECT_FALSE(HelpPageModel::openTarget(*f.library.topic("sharing"))) << "no screens";
    EXPECT_EQ(HelpPageModel::openTitle(Screen::chartOfAccounts), QStringLiteral("Open Chart of accounts"));
}

// English is the untranslated text, so it has no help language. The code is not always the two
// letters of the enum's name: zh becomes "zh-Hans".
TEST(HelpPageModelTest, TheHelpLanguageIsNoneForEnglishElseTheCode) {
    EXPECT_EQ(HelpPageModel::helpLanguage(AppLanguage::en), std::nullopt);
    EXPECT_EQ(HelpPageModel::helpLanguage(AppLanguage::fr), "fr");
    EXPECT_EQ(HelpPageModel::helpLanguage(AppLanguage::zh), "zh-Hans");
    EXPECT_EQ(HelpPageModel::helpLanguage(AppLanguage::ar), "ar");
}

TEST(HelpPageModelTest, EveryInterfaceLanguageFindsItsShippedPages) {
    // The help language is matched against the translation folders exactly, so a folder named
    // unlike the language's code ("zh_Hans") would leave that language on the English pages.
    const HelpLibrary& library = HelpLibrary::shared();
    const std::vector<HelpTopic> english = library.topics();
    for (const auto& [language, code] : enumCases(AppLanguage{})) {
        // These two have no translation folder to look for: English is the source, and system is a
        // choice rather than a language.
        if (language == AppLanguage::system || language == AppLanguage::en) continue;
        const std::optional<std::string> help = HelpPageModel::helpLanguage(language);
        ASSERT_TRUE(help) << code;
        const std::vector<HelpTopic> pages = library.topics(*help);
        // Equal counts are asserted first because the loop pairs the two lists by index.
        ASSERT_EQ(pages.size(), english.size()) << code;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            // A missing translation falls back to English without a sign, so an unchanged summary
            // is what reveals it. A translated summary must therefore differ from the English one,
            // even where the same words would do.
            EXPECT_NE(pages[i].summary, english[i].summary) << code << " has no translation of " << english[i].id;
        }
    }
}

TEST(HelpPageModelTest, EveryScreenOfTheWindowHasThePageItsHelpButtonOpens) {
    const HelpLibrary& library = HelpLibrary::shared();
    for (const auto& [screen, name] : enumCases(Screen{})) {
        // The settings screen's help follows its section, not the screen.
        if (screen == Screen::settings) continue;
        // The lookup goes by the enum case's name, so renaming a case of Screen also breaks the
        // tie to the page that lists it.
        const std::optional<HelpTopic> page = library.topicForScreen(name);
        ASSERT_TRUE(page) << name << " opens the list, not a page";
        EXPECT_TRUE(HelpPageModel::openTarget(*page)) << name << "'s page has no Open button";
    }
    // The path is followed both ways: investmentGains finds the page "investment-gains", and the
    // first screen other than the settings on that page has to be investmentGains again. Listing
    // another screen ahead of it would send the Open button elsewhere.
    const std::vector<std::pair<Screen, const char*>> named{{Screen::investments, "investments"},
                                                            {Screen::investmentGains, "investment-gains"},
                                                            {Screen::analytics, "analytics"},
                                                            {Screen::recurring, "recurring"}};
    for (const auto& [screen, id] : named) {
        const std::optional<HelpTopic> page = library.topicForScreen(enumName(screen));
        ASSERT_TRUE(page) << id;
        EXPECT_EQ(page->id, id);
        EXPECT_EQ(HelpPageModel::openTarget(*page), screen) << "the page's Open button leads back to " << id;
    }
}

// The Arabic pages write their numbers in one set of digits, as the rest of their text does:
// a page mixing "6 أو 12" with "٣ أشهر" reads as two hands.
TEST(HelpPageModelTest, ArabicPagesWriteNumbersInOneSetOfDigits) {
    const HelpLibrary& library = HelpLibrary::shared();
    for (const HelpTopic& topic : library.topics(std::string_view("ar"))) {
        // Title, summary and body are joined, so a page also fails when its title uses one set of
        // digits and its body the other.
        const QString text = QString::fromStdString(topic.title + topic.summary + topic.body);
        bool latin = false;
        bool arabicIndic = false;
        for (const QChar c : text) {
            latin = latin || (c >= u'0' && c <= u'9');
            // The range holds the ten Arabic-Indic digits, U+0660 to U+0669. A page passes with
            // either set alone or with no digits at all.
            arabicIndic = arabicIndic || (c.unicode() >= 0x0660 && c.unicode() <= 0x0669);
        }
        EXPECT_FALSE(latin && arabicIndic) << topic.id;
    }
}

// The system's name holds an ampersand on purpose: in a mailto link an unescaped one would end the
// body after "Debian " and begin a new field.
TEST(SupportMessageTest, TheMessageIsAddressedWithItsSubjectAndTheProgramsFacts) {
    const MailMessage message = SupportMessage::mail(QStringLiteral("help@example.org"), QStringLiteral("1.2"),
                                                     QStringLiteral("45"), QStringLiteral("Debian & friends"));
    // With no link the URL is empty, and the checks below fail instead of reading an empty
    // optional.
    const QUrl url(QString::fromStdString(mailtoLink(message).value_or("")));
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url.path(), QStringLiteral("help@example.org"));
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("Kelvo support"));
    // Full decoding is asked for because QUrlQuery's default may leave some percent codes in
    // place, and the text would then not match.
    const QString body = query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded);
    EXPECT_TRUE(body.contains(QStringLiteral("Kelvo 1.2 (45)")));
    EXPECT_TRUE(body.contains(QStringLiteral("Debian & friends"))) << "an ampersand adds no field of its own";
    EXPECT_EQ(query.allQueryItemValues(QStringLiteral("friends")).size(), 0);
    EXPECT_FALSE(SupportMessage::address().isEmpty());
}

} // namespace
} // namespace kelvo
