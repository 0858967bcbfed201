#include <gtest/gtest.h>

#include <QFile>
#include <QXmlStreamReader>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "core/money/Placeholders.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

// The calls whose first argument, written as one string literal, is a translation key: `tr`,
// `L10n::string`, `L10n::text`, and the provider client's `localize`, which the app points at
// `tr`.
constexpr std::array<std::string_view, 4> keyCalls = {"tr(", "L10n::string(", "L10n::text(", "localize("};
// The languages with a table: every offered language but English.
constexpr std::array<std::string_view, 8> tableLanguages = {"ar", "de", "es", "fr", "id", "ja", "pt", "zh_Hans"};

bool isIdentifierCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The string literal starting at `text[at]` (a '"'), unescaped; none when it is not closed.
std::optional<std::string> literalAt(std::string_view text, std::size_t at) {
    std::string value;
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') return value;
        if (c == '\n') return std::nullopt;
        if (c != '\\' || i + 1 == text.size()) {
            value += c;
            continue;
        }
        const char escaped = text[++i];
        switch (escaped) {
        case 'n': value += '\n'; break;
        case 't': value += '\t'; break;
        default: value += escaped; break; // \" \\ \'
        }
    }
    return std::nullopt;
}

// Every key passed as a literal to one of `keyCalls` in `text`.
void collectKeys(std::string_view text, std::set<std::string>& keys) {
    for (std::string_view call : keyCalls) {
        for (std::size_t at = text.find(call); at != std::string_view::npos; at = text.find(call, at + 1)) {
            if (at > 0 && isIdentifierCharacter(text[at - 1])) continue;
            std::size_t i = at + call.size();
            while (i < text.size() && (text[i] == ' ' || text[i] == '\n' || text[i] == '\t')) ++i;
            if (i < text.size() && text[i] == '"')
                if (auto key = literalAt(text, i)) keys.insert(*key);
        }
    }
}

// Every key of a `trc` call with two literals in `text`: the key, a blank and the context in
// square brackets, as the tables hold it.
void collectContextKeys(std::string_view text, std::set<std::string>& keys) {
    constexpr std::string_view call = "trc(";
    const auto skipBlanks = [&text](std::size_t i) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\n' || text[i] == '\t')) ++i;
        return i;
    };
    for (std::size_t at = text.find(call); at != std::string_view::npos; at = text.find(call, at + 1)) {
        if (at > 0 && isIdentifierCharacter(text[at - 1])) continue;
        std::size_t i = skipBlanks(at + call.size());
        if (i >= text.size() || text[i] != '"') continue;
        const std::optional<std::string> key = literalAt(text, i);
        if (!key) continue;
        i = text.find('"', i + 1);
        while (i != std::string_view::npos && text[i - 1] == '\\') i = text.find('"', i + 1);
        if (i == std::string_view::npos) continue;
        i = skipBlanks(i + 1);
        if (i >= text.size() || text[i] != ',') continue;
        i = skipBlanks(i + 1);
        if (i >= text.size() || text[i] != '"') continue;
        if (const std::optional<std::string> context = literalAt(text, i)) keys.insert(*key + " [" + *context + "]");
    }
}

std::set<std::string> keysInSources() {
    std::set<std::string> keys;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(KELVO_SOURCE_DIR) / "src")) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        collectKeys(content.str(), keys);
        collectContextKeys(content.str(), keys);
    }
    return keys;
}

struct Entry {
    std::string translation;
    bool finished = false;
};

// The messages of the translation source `path`, by source text; fails the test on XML errors,
// on a context other than the one of the plain keys, and on a message with more than one source.
std::map<std::string, Entry> readTable(const fs::path& path) {
    std::map<std::string, Entry> entries;
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot open " << path;
        return entries;
    }
    QXmlStreamReader xml(&file);
    std::string source;
    int sourcesInMessage = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"message") {
            sourcesInMessage = 0;
        } else if (xml.name() == u"name") {
            EXPECT_EQ(xml.readElementText().toStdString(), "Kelvo") << path;
        } else if (xml.name() == u"source") {
            source = xml.readElementText().toStdString();
            // Qt's tools keep one source per message and drop the others' translations.
            EXPECT_EQ(++sourcesInMessage, 1) << path << " holds a second source in one message: " << source;
        } else if (xml.name() == u"translation") {
            const auto type = xml.attributes().value(QStringLiteral("type"));
            Entry entry;
            entry.finished = type.isEmpty();
            entry.translation = xml.readElementText().toStdString();
            entry.finished = entry.finished && !entry.translation.empty();
            EXPECT_TRUE(entries.emplace(source, entry).second) << path << " holds twice: " << source;
        }
    }
    EXPECT_FALSE(xml.hasError()) << path << ": " << xml.errorString().toStdString();
    return entries;
}

TEST(TranslationTablesTest, KeyExtractionReadsLiteralFirstArguments) {
    std::set<std::string> keys;
    collectKeys(R"(tr("A"); kelvo::tr( "B \"q\"", x); L10n::string("C", lang); L10n::text(
        "D"); str("no"); L10n::tr(name); attr("no"); tr(variable, "no"); localize("E %@", host))",
                keys);
    EXPECT_EQ(keys, (std::set<std::string>{"A", "B \"q\"", "C", "D", "E %@"}));
}

TEST(TranslationTablesTest, ContextKeysJoinKeyAndContextInBrackets) {
    std::set<std::string> keys;
    collectContextKeys(R"(trc("Debits", "ledger"); kelvo::trc( "From",
        "period \"x\""); trc(key, "no"); xtrc("no", "no"); trc("Alone");)",
                       keys);
    EXPECT_EQ(keys, (std::set<std::string>{"Debits [ledger]", "From [period \"x\"]"}));
}

// Each table holds every key of the sources, translated and finished, with the same
// placeholders as its key (so no translation can ask for an argument its key never gets).
TEST(TranslationTablesTest, EveryTableTranslatesEveryKeyWithItsPlaceholders) {
    const std::set<std::string> keys = keysInSources();
    ASSERT_FALSE(keys.empty());
    for (std::string_view language : tableLanguages) {
        SCOPED_TRACE(std::string(language));
        const auto table = readTable(fs::path(KELVO_SOURCE_DIR) / "resources" / "translations" /
                                     ("kelvo_" + std::string(language) + ".ts"));
        for (const std::string& key : keys) {
            const auto found = table.find(key);
            if (found == table.end()) {
                ADD_FAILURE() << "missing key: " << key;
                continue;
            }
            EXPECT_TRUE(found->second.finished) << "unfinished: " << key;
        }
        for (const auto& [source, entry] : table) {
            EXPECT_EQ(Placeholders::of(entry.translation), Placeholders::of(source))
                << "placeholders differ: " << source << " -> " << entry.translation;
        }
    }
}

} // namespace
} // namespace kelvo
