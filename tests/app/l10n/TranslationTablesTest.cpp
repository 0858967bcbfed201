#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/books/StarterBooks.h"
#include "core/money/Placeholders.h"
#include "core/reports/RealizedGainsReport.h"
#include "l10n/TranslationTable.h"
#include "support/ProgramPaths.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

// The calls whose first argument is a translation key: `tr`, the kit's `trKit`, `L10n::string`,
// `L10n::text`, the provider client's `localize` (which the app points at `tr`), the store's
// `perform` (whose title it translates), `textKey`, which marks a key kept in a table or a
// variable where it is written, and the `TextKey` a control's props take.
constexpr std::array<std::string_view, 8> keyCalls = {"tr(",       "trKit(",       "textKey(",    "TextKey(",
                                                      "perform(",  "L10n::string(", "L10n::text(", "localize("};
// The calls whose first two arguments are a key and the place it is shown in; `contextKey`
// keeps one where it is written, for a caller that shows it.
constexpr std::array<std::string_view, 3> contextCalls = {"trc(", "L10n::textInContext(", "contextKey("};
// The calls of count texts: the first literal is the key of a numerus entry, the second the
// English form for one; `countKey` keeps one where it is written, for a caller that shows it.
constexpr std::array<std::string_view, 4> countCalls = {"trn(", "L10n::countText(", "L10n::countString(",
                                                        "countKey("};
// The plural forms Qt's rules give each table's language, so each numerus entry's count of forms.
const std::map<std::string_view, std::size_t> formsOfLanguage = {{"ar", 6}, {"de", 2}, {"es", 2}, {"fr", 2},
                                                                 {"id", 1}, {"ja", 1}, {"pt", 2}, {"zh_Hans", 1}};

bool isIdentifierCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The string literal starting at `text[at]` (a '"'), unescaped, and the index after it; none
// when it is not closed on its line.
std::optional<std::pair<std::string, std::size_t>> literalAt(std::string_view text, std::size_t at) {
    std::string value;
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') return std::pair(value, i + 1);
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

// The literals of each argument of the call whose '(' ends just before `at`, as far as they are
// keys: written at the argument's own level, as in `cond ? "A" : "B"`, or wrapped in
// `QStringLiteral` or `textKey`; a literal handed to any other call inside is that call's.
std::vector<std::vector<std::string>> argumentLiterals(std::string_view text, std::size_t at) {
    std::vector<std::vector<std::string>> arguments(1);
    std::vector<bool> transparent; // per open bracket: whether its literals still count
    bool afterLiteral = false;     // literals with only blanks between are one string, as in C++
    for (std::size_t i = at; i < text.size();) {
        const char c = text[i];
        if (c == '"') {
            const auto literal = literalAt(text, i);
            if (!literal) break;
            if (std::all_of(transparent.begin(), transparent.end(), [](bool t) { return t; })) {
                if (afterLiteral && !arguments.back().empty())
                    arguments.back().back() += literal->first;
                else
                    arguments.back().push_back(literal->first);
            }
            afterLiteral = true;
            i = literal->second;
            continue;
        }
        if (c != ' ' && c != '\n' && c != '\t') afterLiteral = false;
        if (c == '\'') { // a character literal, '"' among them
            i = text.find('\'', i + (text.substr(i + 1, 1) == "\\" ? 3 : 2));
            if (i == std::string_view::npos) break;
            ++i;
            continue;
        }
        if (c == '(' || c == '[' || c == '{') {
            std::size_t name = i;
            while (name > 0 && isIdentifierCharacter(text[name - 1])) --name;
            const std::string_view called = text.substr(name, i - name);
            transparent.push_back(c == '(' && (called == "QStringLiteral" || called == "textKey"));
        } else if (c == ')' || c == ']' || c == '}') {
            if (transparent.empty()) break;
            transparent.pop_back();
        } else if (c == ',' && transparent.empty()) {
            arguments.emplace_back();
        } else if (c == ';') {
            break;
        }
        ++i;
    }
    return arguments;
}

// Where `call` is called in `text`, as the index after its '(' (a longer name ending in it is
// not a call of it).
std::vector<std::size_t> callsOf(std::string_view text, std::string_view call) {
    std::vector<std::size_t> found;
    for (std::size_t at = text.find(call); at != std::string_view::npos; at = text.find(call, at + 1))
        if (at == 0 || !isIdentifierCharacter(text[at - 1])) found.push_back(at + call.size());
    return found;
}

// Every key of `keyCalls` in `text`.
void collectKeys(std::string_view text, std::set<std::string>& keys) {
    for (std::string_view call : keyCalls)
        for (std::size_t at : callsOf(text, call)) {
            const auto arguments = argumentLiterals(text, at);
            keys.insert(arguments.front().begin(), arguments.front().end());
        }
}

// Every key of a `contextCalls` call with a literal context in `text`: the key, a blank and the
// context in square brackets, as the tables hold it.
void collectContextKeys(std::string_view text, std::set<std::string>& keys) {
    for (std::string_view call : contextCalls) {
        for (std::size_t at : callsOf(text, call)) {
            const auto arguments = argumentLiterals(text, at);
            if (arguments.size() < 2 || arguments[1].size() != 1) continue;
            for (const std::string& key : arguments[0]) keys.insert(key + " [" + arguments[1][0] + "]");
        }
    }
}

// Every count text of `text`: its key with the English forms for one written beside it.
void collectCountKeys(std::string_view text, std::map<std::string, std::set<std::string>>& keys) {
    for (std::string_view call : countCalls)
        for (std::size_t at : callsOf(text, call)) {
            const auto arguments = argumentLiterals(text, at);
            for (const std::string& key : arguments.front()) {
                auto& ones = keys[key];
                if (arguments.size() > 1) ones.insert(arguments[1].begin(), arguments[1].end());
            }
        }
}

struct SourceKeys {
    std::set<std::string> plain;
    std::map<std::string, std::set<std::string>> counts;
};

const SourceKeys& keysInSources() {
    static const SourceKeys found = [] {
        SourceKeys keys;
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(test::sourceFolder()) / "src")) {
            const auto extension = entry.path().extension();
            if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream content;
            content << in.rdbuf();
            collectKeys(content.str(), keys.plain);
            collectContextKeys(content.str(), keys.plain);
            collectCountKeys(content.str(), keys.counts);
        }
        return keys;
    }();
    return found;
}

// Whether the placeholders of a count text's form fit its key's: the same, or the same without
// those of the count (the first argument), for a form that writes its number as a word.
bool countFormFits(std::string_view form, std::string_view key) {
    const auto wanted = Placeholders::of(key);
    const auto placeholders = Placeholders::of(form);
    if (placeholders == wanted) return true;
    std::vector<Placeholders::Placeholder> others;
    std::copy_if(wanted.begin(), wanted.end(), std::back_inserter(others), [](const auto& p) { return p.argument != 0; });
    return placeholders == others;
}

using Entry = test::TableEntry;
using test::readTable;
using test::tableLanguages;

TEST(TranslationTablesTest, KeyExtractionReadsLiteralFirstArguments) {
    std::set<std::string> keys;
    collectKeys(R"(tr("A"); kelvo::tr( "B \"q\"", x); L10n::string("C", lang); L10n::text(
        "D"); str("no"); L10n::tr(name); attr("no"); tr(variable, "no"); localize("E %@", host);
        trKit("F"); trKit(rail ? "G" : "H"); perform(QStringLiteral("I"), [] { run("no"); });
        return textKey("J"); trKit(name(x, "no")); tr(QString::fromUtf8("no")); tr(c == '"' ? "K" : "L"); tr("M, "
        "N", x))",
                keys);
    EXPECT_EQ(keys, (std::set<std::string>{"A", "B \"q\"", "C", "D", "E %@", "F", "G", "H", "I", "J", "K", "L", "M, N"}));
}

TEST(TranslationTablesTest, CountKeysAreTheFirstLiteralWithTheFormForOneBeside) {
    std::map<std::string, std::set<std::string>> keys;
    collectCountKeys(R"(trn("%ld days", "1 day", n); kelvo::trn( "%ld rows, %@",
        "1 row, %@", rows, name); tr("Plain"); trn(late ? "%ld days late" : "%ld days early", late ? "1 day late"
        : "1 day early", n); xtrn("no", "no", 1); trn(key, "no", 2); L10n::countText("%ld pages", "1 page", n, a);
        countKey("%ld notes", "1 note"))",
                     keys);
    const std::map<std::string, std::set<std::string>> expected = {
        {"%ld days", {"1 day"}},
        {"%ld rows, %@", {"1 row, %@"}},
        {"%ld days late", {"1 day late", "1 day early"}},
        {"%ld days early", {"1 day late", "1 day early"}},
        {"%ld pages", {"1 page"}},
        {"%ld notes", {"1 note"}},
    };
    EXPECT_EQ(keys, expected);
    std::set<std::string> plain;
    collectKeys(R"(trn("%ld days", "1 day", n); tr("Plain"))", plain);
    EXPECT_EQ(plain, std::set<std::string>{"Plain"});
}

TEST(TranslationTablesTest, ACountFormMayLeaveOutOnlyItsCount) {
    const struct {
        const char* form;
        const char* key;
        bool fits;
    } cases[] = {
        {"%ld jours", "%ld days", true},
        {"يومان", "%ld days", true},
        {"1 invoice, %2$@", "%ld invoices, %@", true},
        {"1 invoice, %@", "%ld invoices, %@", false}, // would write the count where the name goes
        {"%2$@ · %1$ld", "%ld invoices, %@", true},
        {"%@ · %ld", "%ld invoices, %@", false}, // the name where the count goes
        {"%ld rows", "%ld rows, %@", false},
        {"%ld of %ld", "%ld of %ld", true},
        {"one of %2$ld", "%ld of %ld", true},
        {"%ld %@", "%ld days", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        EXPECT_EQ(countFormFits(c.form, c.key), c.fits);
    }
}

TEST(TranslationTablesTest, ContextKeysJoinKeyAndContextInBrackets) {
    std::set<std::string> keys;
    collectContextKeys(R"(trc("Debits", "ledger"); kelvo::trc( "From",
        "period \"x\""); trc(key, "no"); xtrc("no", "no"); trc("Alone"); L10n::textInContext(wide ? "Wide" : "Narrow",
        "menu"); contextKey("Paid", "money in"))",
                       keys);
    EXPECT_EQ(keys, (std::set<std::string>{"Debits [ledger]", "From [period \"x\"]", "Wide [menu]", "Narrow [menu]",
                                           "Paid [money in]"}));
}

// Each table holds every key of the sources, translated and finished, with the same
// placeholders as its key (so no translation can ask for an argument its key never gets).
TEST(TranslationTablesTest, EveryTableTranslatesEveryKeyWithItsPlaceholders) {
    const std::set<std::string>& keys = keysInSources().plain;
    ASSERT_FALSE(keys.empty());
    for (std::string_view language : tableLanguages) {
        SCOPED_TRACE(std::string(language));
        const auto table = readTable(test::tablePath(language));
        for (const std::string& key : keys) {
            const auto found = table.find(key);
            if (found == table.end()) {
                ADD_FAILURE() << "missing key: " << key;
                continue;
            }
            EXPECT_TRUE(found->second.finished) << "unfinished: " << key;
            EXPECT_FALSE(found->second.numerus) << "a plain key held as a count text: " << key;
        }
        for (const auto& [source, entry] : table) {
            if (entry.numerus) continue;
            EXPECT_EQ(Placeholders::of(entry.translation), Placeholders::of(source))
                << "placeholders differ: " << source << " -> " << entry.translation;
        }
    }
}

// Each count text is a numerus entry of every table with one finished form per plural form of
// the table's language, each with its key's placeholders (its count's own may be left out, for
// a number written as a word); the English form for one fits its key alike; and no key is
// both a count text and a plain text (a plain look-up of a numerus entry finds no form).
TEST(TranslationTablesTest, EveryTableGivesEveryCountTextAllItsForms) {
    const SourceKeys& keys = keysInSources();
    ASSERT_FALSE(keys.counts.empty());
    for (const auto& [key, ones] : keys.counts) {
        EXPECT_FALSE(keys.plain.contains(key)) << "both a count text and a plain text: " << key;
        EXPECT_FALSE(ones.empty()) << "no English form for one: " << key;
        for (const std::string& one : ones) EXPECT_TRUE(countFormFits(one, key)) << "placeholders differ: " << one;
    }
    for (std::string_view language : tableLanguages) {
        SCOPED_TRACE(std::string(language));
        const auto table = readTable(test::tablePath(language));
        for (const auto& [key, ones] : keys.counts) {
            const auto found = table.find(key);
            if (found == table.end()) {
                ADD_FAILURE() << "missing count text: " << key;
                continue;
            }
            const Entry& entry = found->second;
            EXPECT_TRUE(entry.numerus) << "a count text held as a plain key: " << key;
            EXPECT_TRUE(entry.finished) << "unfinished: " << key;
            EXPECT_EQ(entry.forms.size(), formsOfLanguage.at(language)) << "forms of: " << key;
            for (const std::string& form : entry.forms)
                EXPECT_TRUE(countFormFits(form, key)) << "placeholders differ: " << key << " -> " << form;
        }
    }
}

// Arabic counts none as it counts a hundred, with the singular after the figure ("٠ يوم",
// "١٠٠ يوم"), never with the plural of three to ten ("٣ أيام"): wherever a count text's form
// for three to ten differs from its form for a hundred, its form for zero is not the former.
// A text that reads alike for both (the noun stands apart from the figure) is free.
TEST(TranslationTablesTest, ArabicCountsZeroWithTheSingularNotThePluralOfAFew) {
    const auto table = readTable(test::tablePath("ar"));
    ASSERT_FALSE(table.empty());
    // Qt's Arabic forms, in order: zero, one, two, few (3-10), many (11-99), other (100...).
    constexpr std::size_t zero = 0, few = 3, hundred = 5;
    for (const auto& [source, entry] : table) {
        if (!entry.numerus || entry.forms.size() != formsOfLanguage.at("ar")) continue;
        if (entry.forms[few] == entry.forms[hundred]) continue;
        EXPECT_NE(entry.forms[zero], entry.forms[few]) << "zero counted as three to ten: " << source;
    }
}

// An Arabic noun after a figure takes one of several forms by the figure ("٣ أيام", "١١ يومًا",
// "١٠٠ يوم"), so a text whose count meets a noun is a count text. The nouns are those the count
// texts already count: where one follows a figure in a plain text in use, the text shows one
// fixed form for every number.
TEST(TranslationTablesTest, ArabicCountsMeetNounsOnlyInCountTexts) {
    const auto table = readTable(test::tablePath("ar"));
    ASSERT_FALSE(table.empty());
    const QRegularExpression counted(QStringLiteral("%(\\d+\\$)?l{0,2}d\\s+([\\x{0600}-\\x{06FF}]+)"));
    std::set<QString> nouns;
    for (const auto& [source, entry] : table) {
        if (!entry.numerus) continue;
        std::set<QString> words;
        for (const std::string& form : entry.forms) {
            const QRegularExpressionMatch match = counted.match(QString::fromStdString(form));
            if (match.hasMatch()) words.insert(match.captured(2));
        }
        // A word after the figure that changes with it is a counted noun; one alike after every
        // figure ("٣ متأخرة", "١١ متأخرة") stands apart from it.
        if (words.size() > 1) nouns.insert(words.begin(), words.end());
    }
    ASSERT_FALSE(nouns.empty());
    for (const std::string& key : keysInSources().plain) {
        const auto found = table.find(key);
        if (found == table.end()) continue;
        const QString text = QString::fromStdString(found->second.translation);
        for (auto matches = counted.globalMatch(text); matches.hasNext();) {
            const QString word = matches.next().captured(2);
            EXPECT_FALSE(nouns.contains(word)) << "a count meets a noun in a plain text: " << key << " -> "
                                               << text.toStdString();
        }
    }
}

// The direction of `text` by its first strong character outside isolates, as a label lays it
// out; none without one.
std::optional<QChar::Direction> firstStrong(const QString& text) {
    int isolates = 0;
    for (const char32_t c : text.toUcs4()) {
        const QChar::Direction direction = QChar::direction(c);
        if (direction == QChar::DirLRI || direction == QChar::DirRLI || direction == QChar::DirFSI) ++isolates;
        else if (direction == QChar::DirPDI) isolates = std::max(0, isolates - 1);
        else if (isolates == 0 && (direction == QChar::DirL || direction == QChar::DirR || direction == QChar::DirAL))
            return direction == QChar::DirL ? QChar::DirL : QChar::DirR;
    }
    return std::nullopt;
}

// An Arabic sentence whose own first word is Latin ("CSV · %ld rows", "Kelvo is locked") is laid
// out right to left, as its other words are: it opens with a right-to-left mark, or a label
// would start it at the left and run its words the wrong way. What fills a placeholder is
// isolated by the code that fills it, so here each holds a neutral figure.
TEST(TranslationTablesTest, ArabicSentencesOpeningWithALatinWordReadRightToLeft) {
    const auto table = readTable(test::tablePath("ar"));
    ASSERT_FALSE(table.empty());
    const QRegularExpression arabicLetter(QStringLiteral("[\\x{0600}-\\x{06FF}]"));
    const QRegularExpression placeholder(QStringLiteral("%(\\d+\\$)?(@|l{0,2}d)"));
    for (const auto& [source, entry] : table) {
        std::vector<std::string> texts = entry.forms;
        if (!entry.numerus) texts.push_back(entry.translation);
        for (const std::string& text : texts) {
            QString filled = QString::fromStdString(text);
            if (!filled.contains(arabicLetter)) continue;
            filled.replace(placeholder, QString::fromUtf8("٣"));
            EXPECT_NE(firstStrong(filled), QChar::DirL) << "opens left to right: " << source << " -> " << text;
        }
    }
}

// The Portuguese table speaks Brazilian Portuguese throughout, one word for one thing: a
// European word ("ficheiro", "ecrã", "registo") or a European "está a fazer" in one entry would
// stand beside "arquivo", "tela", "registro" and "está fazendo" in all the others.
TEST(TranslationTablesTest, PortugueseKeepsToItsBrazilianWords) {
    const auto table = readTable(test::tablePath("pt"));
    ASSERT_FALSE(table.empty());
    const struct {
        const char* european;
        const char* brazilian;
    } words[] = {
        {"ficheiros?", "arquivo"},
        {"ecrãs?", "tela"},
        {"utilizador(es)?", "usuário"},
        {"regist(o|os|ar|a|am|e|ou|ad[oa]s?)", "registro, registrar"},
        {"elimin(ar|a|e|ou|ad[oa]s?)", "excluir"},
        {"palavras?-passe", "senha"},
        {"contact(o|os|ar|e)", "contato"},
        {"definições", "Ajustes"},
        {"predefinid[oa]s?", "padrão"},
        {"partilh(ar|a|ado|ada)", "compartilhar"},
        {"logótipos?", "logotipo"},
        {"percentage(m|ns)", "porcentagem"},
        {"equipas?", "equipe"},
        {"noutr[oa]s?", "em outro"},
        {"à (sua )?espera", "esperando, aguardando"},
        {"píxeis", "pixels"},
        {"contabilistas?", "contador"},
        {"contabilístic[oa]s?", "contábil"},
        {"planear", "planejar"},
        {"controlo", "controle"},
        {"telemóve(l|is)", "celular"},
        {"factos?", "fato"},
        {"receção", "recepção"},
        {"respetiv[oa]s?", "respectivo"},
        {"\\w+ámos", "-amos"},
        {"(está|estão|estou|continua|continuam) a \\w+(ar|er|ir)", "a gerund: está fazendo"},
    };
    for (const auto& word : words) {
        const QRegularExpression european(QStringLiteral("(?<!\\w)(%1)(?!\\w)").arg(QString::fromUtf8(word.european)),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::UseUnicodePropertiesOption);
        for (const auto& [source, entry] : table) {
            std::vector<std::string> texts = entry.forms;
            if (!entry.numerus) texts.push_back(entry.translation);
            for (const std::string& text : texts)
                EXPECT_FALSE(european.match(QString::fromStdString(text)).hasMatch())
                    << source << " → " << text << ": Brazilian Portuguese writes " << word.brazilian;
        }
        // The help pages speak the same Portuguese as the screens they explain.
        test::forEachHelpLine("pt", [&](const std::string& page, int number, const std::string& line) {
            EXPECT_FALSE(european.match(QString::fromStdString(line)).hasMatch())
                << page << ":" << number << ": " << line << ": Brazilian Portuguese writes " << word.brazilian;
        });
    }
}

// The investment gains report heads its sales with its columns' words and its income with
// captions of its own, beside rows that total: a caption that read as another heading or as
// "Total" (Arabic once wrote "Gross" as the word for total) would put the income's gross under
// the wrong meaning.
TEST(TranslationTablesTest, TheGainsReportsHeadingsReadApartFromEachOtherAndFromTotal) {
    const Report gains = realizedGainsReport(emptyBooks("Books", CurrencyCode::usd()), LocalDate(2026, 1, 1),
                                             LocalDate(2026, 12, 31));
    std::vector<std::string> headings{"Total"};
    for (const ReportColumn& column : gains.columns) headings.push_back(column.label);
    headings.insert(headings.end(), RealizedIncome::captions.begin(), RealizedIncome::captions.end());
    for (std::string_view language : test::tableLanguages) {
        const auto table = readTable(test::tablePath(language));
        std::map<std::string, std::string> headingOf;
        for (const std::string& heading : headings) {
            const auto found = table.find(heading);
            ASSERT_NE(found, table.end()) << language << ": " << heading;
            const auto [at, added] = headingOf.emplace(found->second.translation, heading);
            EXPECT_TRUE(added) << language << ": \"" << heading << "\" and \"" << at->second << "\" both read "
                               << found->second.translation;
        }
    }
}

// One command reads one way wherever it stands: with the "…" of the menu that opens its sheet
// and without it on the sheet's button, in a menu's Title Case and a button's sentence case
// ("New Workspace…", "New workspace"). Two forms of one command ("Renombrar" on the button,
// "Cambiar nombre…" in the menu; 新規ワークスペース beside 新しいワークスペース) send the user
// looking for a second thing. A heading with its own sense beside the state that ends in "…"
// ("Thinking", the answer's reasoning, and "Thinking…" while it comes) keeps its own words.
TEST(TranslationTablesTest, OneCommandReadsAlikeWithItsEllipsisAndInEveryCase) {
    const std::set<std::string> ownSense = {"Thinking"};
    const auto unpunctuated = [](std::string text) {
        while (text.ends_with("…")) text.resize(text.size() - std::string_view("…").size());
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text;
    };
    // The key up to its ellipsis, every letter after the first in lower case: keys that name one
    // command; none for a heading in capitals, which names a section rather than a command.
    const auto command = [&](const std::string& key) -> std::optional<QString> {
        const QString text = QString::fromStdString(unpunctuated(key));
        if (text.isEmpty() || text.toUpper() == text || key.ends_with(']')) return std::nullopt;
        return text.left(1) + text.mid(1).toLower();
    };
    for (std::string_view language : tableLanguages) {
        SCOPED_TRACE(std::string(language));
        const auto table = readTable(test::tablePath(language));
        std::map<QString, std::pair<std::string, QString>> first; // command → its first key, read
        for (const auto& [source, entry] : table) {
            const std::optional<QString> name = command(source);
            if (!name || entry.numerus || !entry.finished || ownSense.contains(unpunctuated(source))) continue;
            const QString read = QString::fromStdString(unpunctuated(entry.translation)).toLower();
            const auto [at, added] = first.emplace(*name, std::pair(source, read));
            EXPECT_TRUE(added || at->second.second == read)
                << source << " → " << entry.translation << ", but " << at->second.first << " → "
                << table.at(at->second.first).translation;
        }
    }
}

TEST(TranslationTablesTest, EveryTableTranslatesEveryNameOfEveryStarterChart) {
    // New books in another language store their chart, group and tax code names through the
    // tables: a name missing from one would stay English in books made in that language.
    std::set<std::string> names;
    const StoredNames record = [&names](std::string_view text) {
        names.emplace(text);
        return std::string(text);
    };
    for (const auto& chart : enumCases(ChartTemplate{}))
        for (const auto& tax : enumCases(TaxStyle{}))
            (void)starter("Books", CurrencyCode::usd(), chart.value, tax.value, Decimal(20), record);
    ASSERT_FALSE(names.empty());
    for (std::string_view language : tableLanguages) {
        SCOPED_TRACE(std::string(language));
        const auto table = readTable(test::tablePath(language));
        for (const std::string& name : names) {
            const auto found = table.find(name);
            EXPECT_TRUE(found != table.end() && found->second.finished) << "untranslated starter name: " << name;
        }
    }
}

} // namespace
} // namespace kelvo
