// The help pages name the program's controls, screens, reports and states in bold, as the
// program shows them: "Choose **New holding…**". Each bold phrase of a page is a text its
// language's table writes (for the English pages, a source text of the tables), read without
// case and without a closing "…", ":" or "."; a text with a placeholder stands for any text in
// its place, or none, and a heading with its detail after a " · " is also named by its heading.
// A key of the shortcut table ("**Ctrl+K**") is the one other thing a page sets in bold.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "l10n/TranslationTable.h"

namespace kelvo {
namespace {

using test::readTable;
using test::tableLanguages;

// `text` as a bold phrase is compared: trimmed, without a closing "…", ":" or ".", case folded.
QString comparable(const QString& text) {
    QString shown = text.trimmed();
    while (shown.endsWith(QStringLiteral("…")) || shown.endsWith(u':') || shown.endsWith(u'.') ||
           shown.endsWith(QStringLiteral("：")) || shown.endsWith(QStringLiteral("。")))
        shown.chop(1);
    return shown.trimmed().toCaseFolded();
}

// The texts a language shows.
class ShownTexts {
public:
    void add(const std::string& text) {
        // A heading with its detail ("Income · gross, tax withheld and net") is named by its
        // heading.
        const std::size_t detail = text.find(" \u00B7 ");
        if (detail != std::string::npos) add(text.substr(0, detail));
        const QString shown = comparable(QString::fromStdString(text));
        if (!placeholder().match(shown).hasMatch()) {
            plain_.insert(shown);
            return;
        }
        // "%@ · %@" would stand for any phrase at all.
        static const QRegularExpression letter(QStringLiteral("\\p{L}"));
        if (!QString(shown).remove(placeholder()).contains(letter)) return;
        // Each placeholder ("%@", "%ld", "%2$@", "%1") stands for some text, or for none where a
        // page names the control by its fixed words ("**Back to**" for "Back to %@").
        QString pattern;
        qsizetype from = 0;
        for (auto found = placeholder().globalMatch(shown); found.hasNext();) {
            const QRegularExpressionMatch at = found.next();
            pattern +=
                QRegularExpression::escape(shown.mid(from, at.capturedStart() - from).trimmed()) + QStringLiteral(".*");
            from = at.capturedEnd();
        }
        pattern += QRegularExpression::escape(shown.mid(from).trimmed());
        patterns_.emplace_back(QRegularExpression::anchoredPattern(pattern),
                               QRegularExpression::UseUnicodePropertiesOption);
    }

    [[nodiscard]] bool contains(const QString& phrase) const {
        const QString shown = comparable(phrase);
        if (plain_.contains(shown)) return true;
        for (const QRegularExpression& pattern : patterns_)
            if (pattern.match(shown).hasMatch()) return true;
        return false;
    }

private:
    static const QRegularExpression& placeholder() {
        static const QRegularExpression found(QStringLiteral("%(\\d+\\$)?(@|l?l?d)|%\\d"));
        return found;
    }
    std::set<QString> plain_;
    std::vector<QRegularExpression> patterns_;
};

// The bold phrases of `line`, code spans left out.
std::vector<QString> boldPhrases(const std::string& line) {
    static const QRegularExpression code(QStringLiteral("`[^`]*`"));
    static const QRegularExpression bold(QStringLiteral("\\*\\*(.+?)\\*\\*"));
    const QString text = QString::fromStdString(line).replace(code, QStringLiteral(" "));
    std::vector<QString> phrases;
    for (auto found = bold.globalMatch(text); found.hasNext();) phrases.push_back(found.next().captured(1));
    return phrases;
}

bool isKeyCombination(const QString& phrase) {
    static const QRegularExpression keys(QStringLiteral("^((Ctrl|Shift|Alt)\\+)+\\S+$|^F\\d{1,2}$"));
    return keys.match(phrase).hasMatch();
}

void expectEveryBoldPhraseShown(std::string_view language, const ShownTexts& shown) {
    test::forEachHelpLine(language, [&](const std::string& page, int number, const std::string& line) {
        for (const QString& phrase : boldPhrases(line))
            EXPECT_TRUE(isKeyCombination(phrase) || shown.contains(phrase))
                << page << ":" << number << ": **" << phrase.toStdString() << "** is no text the program shows";
    });
}

TEST(HelpTextsTest, TheEnglishPagesNameWhatTheProgramShows) {
    ShownTexts shown;
    for (const auto& [source, entry] : readTable(test::tablePath(tableLanguages.front()))) {
        // A key with a place of its own ("Sales [holdings sold]") shows its words only.
        const std::size_t place = source.rfind(" [");
        shown.add(place != std::string::npos && source.ends_with(']') ? source.substr(0, place) : source);
    }
    expectEveryBoldPhraseShown("", shown);
}

TEST(HelpTextsTest, EveryLanguagesPagesNameWhatTheProgramShowsInIt) {
    for (std::string_view language : tableLanguages) {
        SCOPED_TRACE(std::string(language));
        ShownTexts shown;
        for (const auto& [source, entry] : readTable(test::tablePath(language)))
            for (const std::string& text : entry.texts()) shown.add(text);
        expectEveryBoldPhraseShown(language, shown);
    }
}

} // namespace
} // namespace kelvo
