/*
 * Checks the help pages from the raw text to the search results. Small made-up texts pin down the
 * header format, and a made-up file tree shows which files count as pages, how translations stand
 * in for the English ones and how search ranks. The remaining tests read the pages built into the
 * program and hold every translation to the same set of pages, the same links and the same layout
 * as the English text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

#include "core/help/BrandAssets.h"
#include "core/help/HelpLibrary.h"

namespace kelvo {
namespace {

// Keeps the order of the topics, so comparing two id lists also checks how they are sorted.
std::vector<std::string> idsOf(const std::vector<HelpTopic>& topics) {
    std::vector<std::string> ids;
    for (const HelpTopic& topic : topics) ids.push_back(topic.id);
    return ids;
}

TEST(HelpTopicTest, ParsesTheHeaderAndBody) {
    // The header tries several things at once: spaces around keys and values, a repeated key, an
    // empty item and a trailing comma in a list, and a line without a colon, which is ignored.
    // Only the first closing rule ends the header; the later one belongs to the body.
    const auto topic =
        HelpTopic::parse("---\n id : banking \ntitle: \"Banks: how\"\ntitle: Banks: how\nsummary:  Money accounts \n"
                         "screens: banking, ,reconciliation,\nnot a key\n---\n\nFirst\n---\nSecond\n\n");
    ASSERT_TRUE(topic);
    EXPECT_EQ(topic->id, "banking");
    EXPECT_EQ(topic->title, "Banks: how") << "the second title wins, colons stay in the value";
    EXPECT_EQ(topic->summary, "Money accounts");
    EXPECT_EQ(topic->screens, (std::vector<std::string>{"banking", "reconciliation"}));
    EXPECT_TRUE(topic->related.empty());
    EXPECT_EQ(topic->body, "First\n---\nSecond");
    EXPECT_EQ(topic->markdown(), "# Banks: how\n\nMoney accounts\n\nFirst\n---\nSecond");

    // Values are taken literally: quotation marks and square brackets are not read as syntax but
    // stay in the text.
    const auto quoted = HelpTopic::parse("---\nid: q\ntitle: \"Quoted\"\nrelated: [a], b\n---\n");
    ASSERT_TRUE(quoted) << "a page may end right after its header";
    EXPECT_EQ(quoted->title, "\"Quoted\"");
    EXPECT_EQ(quoted->related, (std::vector<std::string>{"[a]", "b"}));
    EXPECT_EQ(quoted->body, "");
    // An empty summary and body still get their separators, which leaves four line breaks after
    // the title.
    EXPECT_EQ(quoted->markdown(), "# \"Quoted\"\n\n\n\n");
}

TEST(HelpTopicTest, RejectsTextsThatAreNoPage) {
    // In order: no line break after the closing rule, Windows line endings, no opening rule, no
    // id, no title, and neither of the two.
    for (const char* text :
         {"---\nid: a\ntitle: A\n---", "---\r\nid: a\r\ntitle: A\r\n---\r\nBody", "id: a\ntitle: A\n---\nBody",
          "---\ntitle: A\n---\nBody", "---\nid: a\n---\nBody", "---\n---\n"}) {
        EXPECT_FALSE(HelpTopic::parse(text)) << text;
    }
    // The key has to be there but its value may be empty, so such a page parses and gets an empty
    // id.
    const auto emptyID = HelpTopic::parse("---\nid:\ntitle: A\n---\nBody");
    ASSERT_TRUE(emptyID);
    EXPECT_EQ(emptyID->id, "");
}

// Builds the text of a page in the format the parser reads. Without the last argument the screens
// line is present but empty.
std::string page(const std::string& id, const std::string& title, const std::string& body,
                 const std::string& screens = "") {
    return "---\nid: " + id + "\ntitle: " + title + "\nsummary: About " + id + "\nscreens: " + screens + "\n---\n" +
           body + "\n";
}

// Members are initialised in the order they are declared, and each is built from the one before:
// texts, files, tree, library. Reordering them would use a member before it exists.
struct Fixture {
    std::vector<std::string> texts{
        page("invoice", "Invoice", "Bills and `secret` words.", "invoices"),
        page("reconcile", "Reconciling", "Match the invoices. Invoices again."),
        page("many", "Many",
             [] {
                 std::string body;
                 for (int i = 0; i < 50; ++i) body += "taxes ";
                 return body;
             }()),
        page("tie-a", "Alpha", "equal words"),
        page("tie-b", "Beta", "equal words"),
        page("reconcile", "Reconciling (de)", "Abgleich"), // de translation
        page("orphan", "Orphan", "no untranslated page"),  // de translation of nothing
        page("ignored", "Ignored", "capital extension"),
        page("deep", "Deep", "too deep"),
        "\xff\xfe not utf8",
    };
    // The leading letters of the file names set the expected order. Left out of the pages are
    // a-broken.md, which is not UTF-8, g.MD for its capital extension, the file two folders deep
    // and the one outside Help. A translation is matched by the id in its header, as x.md shows,
    // and not by its file name.
    std::vector<ResourceFile> files{
        {"Help/b-invoice.md", texts[0]}, {"Help/c-reconcile.md", texts[1]}, {"Help/d-many.md", texts[2]},
        {"Help/e-tie-a.md", texts[3]},   {"Help/f-tie-b.md", texts[4]},     {"Help/de/x.md", texts[5]},
        {"Help/de/y.md", texts[6]},      {"Help/g.MD", texts[7]},           {"Help/de/sub/z.md", texts[8]},
        {"Help/a-broken.md", texts[9]},  {"Other/h.md", texts[3]},
    };
    ResourceTree tree{files};
    HelpLibrary library{tree};
};

TEST(HelpLibraryTest, ReadsPagesInFileNameOrderAndTranslations) {
    const Fixture f;
    EXPECT_EQ(idsOf(f.library.topics()), (std::vector<std::string>{"invoice", "reconcile", "many", "tie-a", "tie-b"}));
    const std::vector<HelpTopic> german = f.library.topics("de");
    EXPECT_EQ(idsOf(german), idsOf(f.library.topics())) << "a translation of nothing is never listed";
    EXPECT_EQ(german[1].title, "Reconciling (de)");
    // A language without any pages falls back to the English ones.
    EXPECT_EQ(f.library.topics("xx"), f.library.topics());
    EXPECT_EQ(f.library.topic("reconcile", "de")->body, "Abgleich");
    EXPECT_FALSE(f.library.topic("orphan", "de"));
    // An id is compared with the ids of the pages and never used as a path, so this one cannot
    // reach the file in the de folder.
    EXPECT_FALSE(f.library.topic("../de/y", std::nullopt));
    EXPECT_EQ(f.library.topicForScreen("invoices")->id, "invoice");
    EXPECT_FALSE(f.library.topicForScreen("nothing"));
}

TEST(HelpLibraryTest, Search) {
    const Fixture f;
    // Case is ignored and the word is reduced to its stem. The page with the word in its title
    // comes before the one that has it twice in its body.
    EXPECT_EQ(idsOf(f.library.search("INVOICES")), (std::vector<std::string>{"invoice", "reconcile"}))
        << "the stem finds the singular title first";
    EXPECT_TRUE(f.library.search("secret").empty()) << "words in code spans never match";
    // Every word has to match: the invoice page lacks the second one and drops out.
    EXPECT_EQ(idsOf(f.library.search("invoice match")), (std::vector<std::string>{"reconcile"}));
    // Both pages score the same, so they stay in file name order.
    EXPECT_EQ(idsOf(f.library.search("equal")), (std::vector<std::string>{"tie-a", "tie-b"}));
    // A query of blanks is no query and lists everything.
    EXPECT_EQ(idsOf(f.library.search("  ")), idsOf(f.library.topics()));
    EXPECT_EQ(idsOf(f.library.search("taxes")), (std::vector<std::string>{"many"}));

    const std::vector<HelpTopic> german = f.library.search("invoices", "de");
    EXPECT_EQ(idsOf(german), (std::vector<std::string>{"invoice", "reconcile"}));
    EXPECT_EQ(german[1].title, "Reconciling (de)") << "found through the untranslated text, shown translated";
}

TEST(HelpLibraryTest, Stems) {
    // An ending is cut only if enough of the word remains. From invoices the es goes, but from
    // taxes that would leave three letters, so only the s does. For añoes the rest would be three
    // letters in four bytes, and again only the s goes: letters are counted, not bytes.
    for (const auto& [term, stem] : std::vector<std::pair<std::string, std::string>>{{"invoices", "invoic"},
                                                                                     {"invoice", "invoic"},
                                                                                     {"taxes", "taxe"},
                                                                                     {"closing", "clos"},
                                                                                     {"booked", "book"},
                                                                                     {"tax", "tax"},
                                                                                     {"cafés", "café"},
                                                                                     {"añoes", "añoe"}}) {
        EXPECT_EQ(HelpLibrary::stem(term), stem) << term;
    }
}

TEST(HelpLibraryTest, EmbeddedPagesAndImagesAreThere) {
    const HelpLibrary& library = HelpLibrary::shared();
    for (const char* id : {"for-agents", "getting-started", "accounting-basics", "chart-of-accounts", "bank-import",
                           "troubleshooting", "glossary", "ai-agents", "investments", "investment-gains", "analytics",
                           "recurring"}) {
        EXPECT_TRUE(library.topic(id)) << id;
    }
    for (const std::optional<std::string_view>& image : {BrandAssets::coin(), BrandAssets::appIcon()}) {
        ASSERT_TRUE(image);
        // Compares the eight bytes that every PNG file starts with, which shows that the image
        // data was built in and is not empty or cut off at the front.
        EXPECT_TRUE(image->starts_with("\x89PNG\r\n\x1a\n"));
    }
}

/// The block kind of every line of a page body ("#", "##", "-", "1.", "|" or "p" for prose), so
/// a translation that drops a bullet, a step or a table row, or merges two paragraphs, shows.
std::vector<std::string> blockShape(std::string_view body) {
    std::vector<std::string> shape;
    while (!body.empty()) {
        const std::size_t end = body.find('\n');
        const std::string_view line = body.substr(0, end);
        // On the last line there is no line break and find gives npos. Adding one to that wraps to
        // zero, nothing would be removed and the loop would never end, hence the separate case.
        body.remove_prefix(end == std::string_view::npos ? body.size() : end + 1);
        // Blank lines are skipped, so a translation may space its blocks differently.
        if (line.empty()) continue;
        if (line.starts_with("#")) {
            // Keeps the whole run of signs, so a heading at another level shows as a difference.
            shape.emplace_back(line.substr(0, line.find(' ')));
        } else if (line.starts_with("- ") || line.starts_with("|")) {
            shape.emplace_back(line.substr(0, 1));
        } else if (const std::size_t dot = line.find(". "); dot != std::string_view::npos && dot > 0 &&
                   line.substr(0, dot).find_first_not_of("0123456789") == std::string_view::npos) {
            // The number is kept along with its dot: a line starting with "3. " gives "3.", so
            // steps must also be numbered alike.
            shape.emplace_back(line.substr(0, dot + 1));
        } else {
            shape.emplace_back("p");
        }
    }
    return shape;
}

TEST(HelpLibraryTest, ShippedTranslationsMatchTheirEnglishPages) {
    const ResourceTree& tree = ResourceTree::embedded();
    const HelpLibrary& library = HelpLibrary::shared();
    // Must stay in alphabetical order, because it is compared with the sorted folder names.
    const std::vector<std::string_view> languages{"ar", "de", "es", "fr", "id", "ja", "pt", "zh-Hans"};
    const std::vector<std::string_view> folders = tree.folders("Help");
    EXPECT_EQ([&] {
        std::vector<std::string_view> sorted = folders;
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    }(), languages) << "every language of the app has its folder of pages";
    for (const std::string_view language : folders) {
        EXPECT_NE(std::find(languages.begin(), languages.end(), language), languages.end())
            << language << " is no language of the app, so its pages are never shown";
        std::vector<std::string> translated;
        for (const ResourceFile& file : tree.files("Help/" + std::string(language))) {
            const std::optional<HelpTopic> page = HelpTopic::parse(file.bytes);
            ASSERT_TRUE(page) << file.path << " is no page";
            const std::optional<HelpTopic> english = library.topic(page->id);
            ASSERT_TRUE(english) << file.path << " translates no English page";
            // Screen names and related ids are keys and not text, so a translation has to carry
            // them over unchanged.
            EXPECT_EQ(page->screens, english->screens) << file.path;
            EXPECT_EQ(page->related, english->related) << file.path;
            EXPECT_FALSE(page->title.empty() || page->summary.empty() || page->body.empty()) << file.path;
            EXPECT_EQ(blockShape(page->body), blockShape(english->body)) << file.path;
            // Asks the library and not the parsed file, to show that the translation is really
            // served and the English page has not taken its place.
            EXPECT_EQ(library.topic(page->id, language)->title, page->title) << file.path;
            translated.push_back(page->id);
        }
        std::sort(translated.begin(), translated.end());
        // Both id lists are sorted but keep duplicates, so a missing page and one translated twice
        // both show up here.
        EXPECT_EQ(translated, [&] {
            std::vector<std::string> ids = idsOf(library.topics());
            std::sort(ids.begin(), ids.end());
            return ids;
        }()) << language << " translates every page once";
    }

    EXPECT_EQ(library.topic("settings", "de")->title, "Einstellungen");
    EXPECT_EQ(library.topic("settings")->title, "Settings");
    EXPECT_EQ(library.search("Abstimmung", "de").front().id, "reconciliation");
}

/// A search of the shipped pages: the words typed, in which language (none: English), the page
/// it must find and that page's title as the list shows it.
struct ShippedSearch {
    const char* words;
    std::optional<std::string_view> language;
    const char* id;
    const char* title;
};

TEST(HelpLibraryTest, TheScreensOwnWordsFindTheirPagesInEnglishAndInTranslation) {
    const HelpLibrary& library = HelpLibrary::shared();
    const std::vector<ShippedSearch> cases{
        {"cost method", std::nullopt, "investments", "Investments"},
        {"cost method", std::nullopt, "investment-gains", "Investment gains"},
        {"oldest first", std::nullopt, "investments", "Investments"},
        {"realized gains", std::nullopt, "investment-gains", "Investment gains"},
        {"runway", std::nullopt, "analytics", "Analytics"},
        {"skip next", std::nullopt, "recurring", "Recurring items"},
        {"Kostenmethode", "de", "investments", "Geldanlagen"},
        {"Kostenmethode", "de", "investment-gains", "Anlageerträge"},
        {"Älteste zuerst", "de", "investments", "Geldanlagen"},
        {"realisierte Gewinne", "de", "investment-gains", "Anlageerträge"},
        {"Reichweite", "de", "analytics", "Analysen"},
        {"Nächsten überspringen", "de", "recurring", "Wiederkehrende Posten"},
        {"طريقة التكلفة", "ar", "investments", "الاستثمارات"},
        {"原価の計算方法", "ja", "investments", "投資"},
        {"成本计算方法", "zh-Hans", "investment-gains", "投资损益"},
        // Typed in English with German pages: found through the English text, shown in German.
        {"cost method", "de", "investments", "Geldanlagen"},
    };
    for (const ShippedSearch& each : cases) {
        const std::string asked = std::string(each.words) + " in " + std::string(each.language.value_or("en"));
        const std::vector<HelpTopic> found = library.search(each.words, each.language);
        // The page may be anywhere in the results; its rank is not part of these cases.
        const auto page = std::find_if(found.begin(), found.end(), [&](const HelpTopic& t) { return t.id == each.id; });
        ASSERT_NE(page, found.end()) << asked << " finds no " << each.id;
        EXPECT_EQ(page->title, each.title) << asked;
    }
    // The two pages that explain the cost method are the first found for it.
    const std::vector<HelpTopic> costMethod = library.search("cost method");
    ASSERT_GE(costMethod.size(), 2u);
    // Compared as a set, because it does not matter which of the two comes first.
    EXPECT_EQ((std::set<std::string>{costMethod[0].id, costMethod[1].id}),
              (std::set<std::string>{"investments", "investment-gains"}));
}

} // namespace
} // namespace kelvo
