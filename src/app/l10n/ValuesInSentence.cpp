#include "app/l10n/ValuesInSentence.h"

#include <algorithm>
#include <vector>

#include <QLocale>
#include <QString>

#include "core/money/Locale.h"
#include "core/money/Placeholders.h"

namespace kelvo::ValuesInSentence {

namespace {

constexpr char16_t opening = u'\uE000';
constexpr char16_t closing = u'\uE001';

QLocale localeOf(AppLanguage language) {
    switch (language) {
    case AppLanguage::fr: return QLocale(QLocale::French, QLocale::France);
    case AppLanguage::es: return QLocale(QLocale::Spanish, QLocale::Spain);
    default: return QLocale(QLocale::Portuguese, QLocale::Brazil);
    }
}

bool opensWithVowel(QStringView value) {
    static const QString vowels = QStringLiteral("aeiouàâäéèêëîïôöùûüœæ");
    return !value.isEmpty() && vowels.contains(value.front().toLower());
}

// Whether `value` is a date or a period opening with the name of a month in `locale`'s language:
// the month, then a number, or "de" and a number ("Diciembre de 2026").
bool opensWithMonth(QStringView value, const QLocale& locale) {
    const qsizetype space = value.indexOf(u' ');
    if (space <= 0) return false;
    const QStringView word = value.first(space);
    bool month = false;
    for (int m = 1; m <= 12 && !month; ++m)
        month = word.compare(locale.standaloneMonthName(m), Qt::CaseInsensitive) == 0 ||
                word.compare(locale.monthName(m), Qt::CaseInsensitive) == 0;
    if (!month) return false;
    QStringView rest = value.sliced(space + 1);
    if (rest.startsWith(u"de ")) rest = rest.sliced(3);
    return !rest.isEmpty() && rest.front().isDigit();
}

// Whether `c` is written in a Japanese or Chinese script: kana, ideographs, their punctuation and
// the full-width forms.
bool isHan(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x3000 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF);
}

// Whether `value` is written in a Japanese or Chinese script as a whole: it holds a letter of
// that script and no letter of another, as a date ("12月31日"), a count with its counter ("40株")
// or a name does. Its digits and marks then read as part of the script's words, at either edge.
bool inHanScript(QStringView value) {
    bool han = false;
    for (const QChar c : value) {
        if (isHan(c))
            han = true;
        else if (c.isLetter())
            return false;
    }
    return han;
}

// Whether `text` ends with `word` and a blank, the word standing on its own.
bool endsWithWord(const QString& text, QStringView word) {
    const qsizetype from = text.size() - word.size() - 1;
    if (from < 0 || text.at(text.size() - 1) != u' ') return false;
    if (QStringView(text).sliced(from, word.size()).compare(word, Qt::CaseInsensitive) != 0) return false;
    return from == 0 || !text.at(from - 1).isLetter();
}

} // namespace

bool changesValues(AppLanguage language) noexcept {
    return language == AppLanguage::fr || language == AppLanguage::es || language == AppLanguage::pt ||
           language == AppLanguage::ja || language == AppLanguage::zh;
}

std::string marked(std::string_view value) {
    QString text = QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
    text.prepend(QChar(opening));
    text.append(QChar(closing));
    return text.toStdString();
}

std::string written(std::string_view sentence, AppLanguage language) {
    const QString text = QString::fromUtf8(sentence.data(), static_cast<qsizetype>(sentence.size()));
    const QLocale locale = localeOf(language);
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == closing) continue;
        if (text.at(i) != opening) {
            result.append(text.at(i));
            continue;
        }
        qsizetype end = text.indexOf(closing, i + 1);
        if (end < 0) end = text.size();
        QString value = text.sliced(i + 1, end - i - 1);
        if (language == AppLanguage::ja || language == AppLanguage::zh) {
            // The blank a sentence keeps between a filled value and its words sets a Latin value
            // apart ("INV-0016 の入金"); a value in the sentence's own script joins its words, a
            // date written in it by its digits too ("USD の12月31日のレート").
            const bool own = inHanScript(value);
            if (!value.isEmpty() && (own || isHan(value.front())) && result.size() >= 2 && result.back() == u' ' &&
                isHan(result.at(result.size() - 2)))
                result.chop(1);
            result.append(value);
            if (!value.isEmpty() && (own || isHan(value.back())) && end + 2 < text.size() &&
                text.at(end + 1) == u' ' && isHan(text.at(end + 2)))
                ++end;
            i = end;
            continue;
        }
        const bool inside = std::any_of(result.cbegin(), result.cend(), [](QChar c) { return c.isLetter(); });
        if (inside && !value.isEmpty() && value.front().isUpper() && opensWithMonth(value, locale))
            value[0] = value.front().toLower();
        if (language == AppLanguage::fr && opensWithVowel(value)) {
            for (const QStringView word : {QStringView(u"de"), QStringView(u"que")}) {
                if (!endsWithWord(result, word)) continue;
                result.chop(2); // the word's "e" and the blank
                result.append(u'’');
                break;
            }
        }
        result.append(value);
        i = end;
    }
    return result.toStdString();
}

std::string filled(std::string_view format, std::span<const FormatArgument> arguments, AppLanguage language,
                   const Locale& locale) {
    if (!changesValues(language)) return Placeholders::fill(format, arguments, locale);
    std::vector<FormatArgument> values;
    values.reserve(arguments.size());
    for (const FormatArgument& argument : arguments)
        values.push_back(argument.kind() == FormatArgument::Kind::text ? FormatArgument(marked(argument.text()))
                                                                       : argument);
    return written(Placeholders::fill(format, values, locale), language);
}

} // namespace kelvo::ValuesInSentence
