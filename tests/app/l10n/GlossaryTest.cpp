// Each table keeps to its language's glossary of accounting words
// (resources/translations/glossary_<language>.tsv): the terms of the starter charts, the
// statements, the documents, their states and the activity log are written as the glossary
// writes them, a thing named in a sentence is named by its term, figures the glossary tells
// apart read apart, and the words the glossary turns away are written nowhere, neither in the
// table nor in the language's help pages.

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/l10n/AccountGroupText.h"
#include "core/banking/BankAccounts.h"
#include "core/base/UnicodeText.h"
#include "core/books/LocalizedName.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/chart/AccountGroups.h"
#include "core/chart/OpeningBalanceAccount.h"
#include "core/investments/InvestmentAccounts.h"
#include "l10n/TranslationTable.h"
#include "support/ScopedLanguage.h"

namespace kelvo {
namespace {

using test::readTable;
using test::tableLanguages;

struct Glossary {
    /// English source text → its term, in the order written.
    std::vector<std::pair<std::string, std::string>> terms;
    struct Words {
        std::string english; ///< a regular expression, matched as whole words in any case
        std::string term;    ///< a regular expression the translation holds, in any case
        std::set<std::string> exempt;
    };
    std::vector<Words> words;
    struct Avoided {
        std::string pattern;
        std::string instead;
    };
    std::vector<Avoided> avoided;
    /// Sources that name different figures, each group with why they differ.
    struct Apart {
        std::vector<std::string> sources;
        std::string why;
    };
    std::vector<Apart> apart;
};

std::vector<std::string> split(const std::string& text, std::string_view separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + separator.size();
    }
    parts.push_back(text.substr(from));
    return parts;
}

// The glossary of `language`; fails the test on a line it cannot read.
Glossary readGlossary(std::string_view language) {
    const auto path = test::translationsFile("glossary_" + std::string(language) + ".tsv");
    std::ifstream in(path);
    EXPECT_TRUE(in) << "cannot open " << path;
    Glossary glossary;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line.starts_with('#')) continue;
        const std::vector<std::string> columns = split(line, "\t");
        const bool wellFormed = columns.size() == 2 || (columns.size() == 3 && line.starts_with('~'));
        if (!wellFormed || columns[0].size() < 2 || columns[1].empty()) {
            ADD_FAILURE() << path << ":" << number << ": not a glossary line: " << line;
            continue;
        }
        if (line.starts_with('~')) {
            std::set<std::string> exempt;
            if (columns.size() == 3)
                for (const std::string& source : split(columns[2], " | ")) exempt.insert(source);
            glossary.words.push_back({columns[0].substr(1), columns[1], std::move(exempt)});
        } else if (line.starts_with('!')) {
            glossary.avoided.push_back({columns[0].substr(1), columns[1]});
        } else if (line.starts_with("≠")) {
            glossary.apart.push_back({split(columns[0].substr(std::string_view("≠").size()), " | "), columns[1]});
        } else {
            glossary.terms.emplace_back(columns[0], columns[1]);
        }
    }
    return glossary;
}

QRegularExpression expression(const std::string& pattern) {
    QRegularExpression found(QString::fromStdString(pattern), QRegularExpression::CaseInsensitiveOption |
                                                                  QRegularExpression::UseUnicodePropertiesOption);
    EXPECT_TRUE(found.isValid()) << pattern << ": " << found.errorString().toStdString();
    return found;
}

bool holds(const QRegularExpression& pattern, const std::string& text) {
    return pattern.match(QString::fromStdString(text)).hasMatch();
}

// `text` without a trailing "…", ":" or ".".
QString unpunctuated(const std::string& text) {
    QString shown = QString::fromStdString(text).trimmed();
    while (shown.endsWith(QStringLiteral("…")) || shown.endsWith(u':') || shown.endsWith(u'.') ||
           shown.endsWith(QStringLiteral("：")) || shown.endsWith(QStringLiteral("。")))
        shown.chop(1);
    return shown;
}

// `text` as its variants compare: unpunctuated, its first letter in lower case.
std::string comparable(const std::string& text) {
    QString shown = unpunctuated(text);
    if (!shown.isEmpty()) shown[0] = shown[0].toLower();
    return shown.toStdString();
}

// The English words of a key, without the place a "[place]" names.
std::string englishOf(const std::string& source) {
    const std::size_t place = source.rfind(" [");
    return place != std::string::npos && source.ends_with(']') ? source.substr(0, place) : source;
}

// The same source text with a trailing "…", ":" or ".", or its first letter in the other case:
// the same words in another place, which read alike. A key with a place of its own ("[tab]")
// has none.
std::vector<std::string> variants(const std::string& source) {
    if (source.empty() || source.ends_with(']')) return {};
    std::set<std::string> cased{source};
    const QString text = QString::fromStdString(source);
    cased.insert((text.left(1).toLower() + text.mid(1)).toStdString());
    cased.insert((text.left(1).toUpper() + text.mid(1)).toStdString());
    std::vector<std::string> found;
    for (const std::string& form : cased)
        for (const char* ending : {"", "…", ":", "."})
            if (form + ending != source) found.push_back(form + ending);
    return found;
}

TEST(GlossaryTest, EveryLanguageGivesOneTermToEachOfTheSameThings) {
    std::set<std::string> first;
    for (std::string_view language : tableLanguages) {
        SCOPED_TRACE(std::string(language));
        const Glossary glossary = readGlossary(language);
        ASSERT_FALSE(glossary.terms.empty());
        std::set<std::string> sources;
        for (const auto& [source, term] : glossary.terms)
            EXPECT_TRUE(sources.insert(source).second) << "two terms for one thing: " << source;
        if (first.empty()) first = sources;
        EXPECT_EQ(sources, first) << "the glossaries name different things";
    }
}

// The figures one glossary tells apart are told apart in every language: the groups of sources
// are the same in each.
TEST(GlossaryTest, EveryLanguageTellsTheSameFiguresApart) {
    std::optional<std::set<std::vector<std::string>>> first;
    for (std::string_view language : tableLanguages) {
        SCOPED_TRACE(std::string(language));
        std::set<std::vector<std::string>> groups;
        for (const Glossary::Apart& apart : readGlossary(language).apart) {
            EXPECT_GE(apart.sources.size(), 2u) << "a group of one: " << apart.sources.front();
            groups.insert(apart.sources);
        }
        if (!first) first = groups;
        EXPECT_EQ(groups, *first) << "the glossaries tell different figures apart";
    }
    ASSERT_TRUE(first && !first->empty());
}

// Figures that differ are never named alike: the overview's expenses of the month (cost of
// sales included) beside the profit and loss's operating expenses (without it) would read as one
// figure with two amounts.
TEST(GlossaryTest, FiguresTheGlossaryTellsApartReadApart) {
    for (std::string_view language : tableLanguages) {
        SCOPED_TRACE(std::string(language));
        const auto table = readTable(test::tablePath(language));
        for (const Glossary::Apart& apart : readGlossary(language).apart) {
            std::map<std::string, std::string> sourceOf; // the translation, comparable → its source
            for (const std::string& source : apart.sources) {
                const auto found = table.find(source);
                if (found == table.end() || !found->second.finished) {
                    ADD_FAILURE() << "the table lacks " << source;
                    continue;
                }
                const auto [same, added] = sourceOf.emplace(comparable(found->second.translation), source);
                EXPECT_TRUE(added) << source << " and " << same->second << " both read " << found->second.translation
                                   << ": " << apart.why;
            }
        }
    }
}

// A starter chart's names, and those of the accounts and the group the program makes for trades
// and opening balances, are written into books in the books' language: each is a thing the
// glossary names.
TEST(GlossaryTest, TheGlossaryNamesEveryNameTheProgramWritesIntoBooks) {
    std::set<std::string> names;
    const StoredNames record = [&names](std::string_view text) {
        names.emplace(text);
        return std::string(text);
    };
    for (const auto& chart : enumCases(ChartTemplate{}))
        for (const auto& tax : enumCases(TaxStyle{}))
            (void)starter("Books", CurrencyCode::usd(), chart.value, tax.value, Decimal(20), record);
    const std::size_t starterNames = names.size();
    setLocalizedName([&record](std::string_view text, const Workspace&) { return record(text); });
    Workspace books;
    (void)openingBalanceAccount(books);
    for (const InvestmentResult which :
         {InvestmentResult::income, InvestmentResult::realized, InvestmentResult::unrealized, InvestmentResult::tax})
        (void)resultAccount(books, which);
    for (const auto& type : enumCases(InvestmentType{})) (void)investmentAccount(books, type.value);
    setLocalizedName({});
    ASSERT_GT(starterNames, 0u);
    ASSERT_GT(names.size(), starterNames);
    for (std::string_view language : tableLanguages) {
        SCOPED_TRACE(std::string(language));
        std::set<std::string> sources;
        for (const auto& [source, term] : readGlossary(language).terms) sources.insert(source);
        for (const std::string& name : names) EXPECT_TRUE(sources.contains(name)) << "not in the glossary: " << name;
    }
}

// Books made in `language` (its table's translation for every name the program stores) with
// every starter chart and tax style, and every account the program makes for trades and
// opening balances besides.
std::vector<Workspace> booksMadeIn(std::string_view language) {
    const auto table = readTable(test::tablePath(language));
    const StoredNames translated = [&table](std::string_view text) {
        const auto found = table.find(std::string(text));
        return found != table.end() && found->second.finished ? found->second.translation : std::string(text);
    };
    setLocalizedName([&translated](std::string_view text, const Workspace&) { return translated(text); });
    std::vector<Workspace> made;
    for (const auto& chart : enumCases(ChartTemplate{}))
        for (const auto& tax : enumCases(TaxStyle{})) {
            Workspace books = starter("Books", CurrencyCode::usd(), chart.value, tax.value, Decimal(20), translated);
            (void)openingBalanceAccount(books);
            for (const InvestmentResult which : {InvestmentResult::income, InvestmentResult::realized,
                                                 InvestmentResult::unrealized, InvestmentResult::tax})
                (void)resultAccount(books, which);
            for (const auto& type : enumCases(InvestmentType{})) (void)investmentAccount(books, type.value);
            made.push_back(std::move(books));
        }
    setLocalizedName({});
    return made;
}

// A group and an account are different things: a group that reads as an account of the same
// chart (the group of investment results beside the starter account 4100 of the same English
// words) leaves the reader of the chart and of the reports unable to tell which one a line
// means. No group the program files accounts under, or offers in the group picker, has the
// name of an account it writes into books.
TEST(GlossaryTest, NoGroupTheProgramNamesReadsAsAnAccountItNames) {
    for (std::string_view language : tableLanguages) {
        SCOPED_TRACE(std::string(language));
        std::map<std::string, std::string> accounts; // name, folded → as written
        std::set<std::string> groups;
        for (const Workspace& books : booksMadeIn(language))
            for (const Account& account : books.accounts) {
                accounts.emplace(UnicodeText::folded(account.name, true), account.name);
                if (account.group) groups.insert(*account.group);
            }
        const auto appLanguage = enumFromName<AppLanguage>(std::string(language == "zh_Hans" ? "zh-Hans" : language));
        ASSERT_TRUE(appLanguage);
        const test::ScopedLanguage inLanguage(*appLanguage, test::ScopedLanguage::textsOnly);
        for (const auto& type : enumCases(AccountType{}))
            for (const std::string_view suggested : suggestedGroups(type.value))
                groups.insert(accountGroupText(suggested).toStdString());
        for (const auto kind : {MoneyAccountKind::bank, MoneyAccountKind::card})
            groups.insert(accountGroupText(defaultGroupName(kind)).toStdString());
        ASSERT_FALSE(groups.empty());
        for (const std::string& group : groups) {
            const auto same = accounts.find(UnicodeText::folded(group, true));
            EXPECT_TRUE(same == accounts.end()) << "the group " << group << " reads as the account " << same->second;
        }
    }
}

// The kind a money account shows (bank, cash, card) is read from its name: the starter chart's
// cash account reads as cash in every language, its bank account and its card as themselves.
TEST(GlossaryTest, TheStarterMoneyAccountsReadAsTheirKindInEveryLanguage) {
    const std::map<std::string, MoneyAccountKind> kinds = {
        {"1010", MoneyAccountKind::bank}, {"1100", MoneyAccountKind::cash}, {"2200", MoneyAccountKind::card}};
    for (std::string_view language : tableLanguages) {
        SCOPED_TRACE(std::string(language));
        std::set<std::string> seen;
        for (const Workspace& books : booksMadeIn(language))
            for (const Account& account : books.accounts) {
                const auto kind = kinds.find(account.code);
                if (kind == kinds.end() || !seen.insert(account.code).second) continue;
                EXPECT_EQ(moneyAccountKind(account), kind->second) << account.code << " " << account.name;
            }
        EXPECT_EQ(seen.size(), kinds.size());
    }
}

TEST(GlossaryTest, EveryTableWritesEachTermAsItsGlossaryDoes) {
    for (std::string_view language : tableLanguages) {
        SCOPED_TRACE(std::string(language));
        const Glossary glossary = readGlossary(language);
        const auto table = readTable(test::tablePath(language));
        std::set<std::string> sources;
        for (const auto& [source, term] : glossary.terms) sources.insert(source);
        for (const auto& [source, term] : glossary.terms) {
            const auto found = table.find(source);
            if (found == table.end()) {
                ADD_FAILURE() << "the table lacks the glossary's " << source;
                continue;
            }
            EXPECT_EQ(found->second.translation, term) << source;
            // The same words elsewhere read alike, unless the glossary names them apart.
            for (const std::string& variant : variants(source)) {
                const auto other = table.find(variant);
                if (other == table.end() || other->second.numerus) continue;
                // A form the glossary names itself ("credit" beside "Credit"), with its punctuation
                // or without, is that form's.
                const std::string own = unpunctuated(variant).toStdString();
                if (sources.contains(variant) || (own != source && sources.contains(own))) continue;
                EXPECT_EQ(comparable(other->second.translation), comparable(term))
                    << variant << " → " << other->second.translation << ", but " << source << " → " << term;
            }
        }
    }
}

TEST(GlossaryTest, EveryTextThatNamesAThingNamesItByItsTerm) {
    for (std::string_view language : tableLanguages) {
        SCOPED_TRACE(std::string(language));
        const Glossary glossary = readGlossary(language);
        const auto table = readTable(test::tablePath(language));
        for (const Glossary::Words& words : glossary.words) {
            const QRegularExpression english = expression("(?<!\\w)(" + words.english + ")(?!\\w)");
            const QRegularExpression term = expression(words.term);
            // Words that name a place ("\\[transactions\\]") are matched with the place a key names.
            const bool placed = words.english.find("\\[") != std::string::npos;
            for (const auto& [source, entry] : table) {
                if (words.exempt.contains(source) || !holds(english, placed ? source : englishOf(source))) continue;
                for (const std::string& text : entry.texts())
                    EXPECT_TRUE(holds(term, text))
                        << source << " → " << text << ": " << words.english << " is " << words.term;
            }
        }
    }
}

TEST(GlossaryTest, NoTableWritesAWordItsGlossaryTurnsAway) {
    for (std::string_view language : tableLanguages) {
        SCOPED_TRACE(std::string(language));
        const Glossary glossary = readGlossary(language);
        const auto table = readTable(test::tablePath(language));
        for (const Glossary::Avoided& avoided : glossary.avoided) {
            const QRegularExpression pattern = expression(avoided.pattern);
            for (const auto& [source, entry] : table)
                for (const std::string& text : entry.texts())
                    EXPECT_FALSE(holds(pattern, text)) << source << " → " << text << ": write " << avoided.instead;
        }
    }
}

// The help explains the program in the program's own words: a page that calls a thing by a word
// the table no longer uses sends the reader looking for a label that is not there.
TEST(GlossaryTest, NoHelpPageWritesAWordItsGlossaryTurnsAway) {
    for (std::string_view language : tableLanguages) {
        SCOPED_TRACE(std::string(language));
        const Glossary glossary = readGlossary(language);
        std::vector<std::pair<QRegularExpression, const Glossary::Avoided*>> patterns;
        for (const Glossary::Avoided& avoided : glossary.avoided)
            patterns.emplace_back(expression(avoided.pattern), &avoided);
        test::forEachHelpLine(language, [&](const std::string& page, int number, const std::string& line) {
            for (const auto& [pattern, avoided] : patterns)
                EXPECT_FALSE(holds(pattern, line))
                    << page << ":" << number << ": " << line << ": write " << avoided->instead;
        });
    }
}

} // namespace
} // namespace kelvo
