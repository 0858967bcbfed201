/*
 * Joins texts into lists and running sentences with the punctuation of the interface language. The
 * comma functions read the language from the format state on every call, so a finished text keeps
 * its old marks after a switch. Both `joined` forms, and through them `rowNumbers`, part items by
 * `comma`; `sentences` looks only at the text itself.
 */
#include "app/l10n/ListText.h"

#include <algorithm>

#include "app/l10n/L10n.h"
#include "core/money/Format.h"

namespace kelvo::ListText {

std::string comma() {
    // The language subtag decides: the interface names Chinese by its table ("zh-Hans").
    const std::string& language = Format::state().language;
    if (Format::isRightToLeft(language)) return "\u060C ";
    if (language.starts_with("ja") || language.starts_with("zh")) return "\u3001";
    return ", ";
}

std::string dateComma() { return Format::isRightToLeft(Format::state().language) ? "\u060C " : ", "; }

std::string phraseComma() {
    const std::string& language = Format::state().language;
    if (language.starts_with("zh")) return "\uFF0C";
    return comma();
}

std::string joined(const std::vector<std::string>& items) {
    const std::string between = comma();
    std::string result;
    for (const std::string& item : items) {
        if (item.empty()) continue;
        // Testing the result instead of the position keeps skipped items from leaving a stray
        // comma: "", "a", "", "b" gives "a, b" in English.
        if (!result.empty()) result += between;
        result += item;
    }
    return result;
}

QString sentences(const QStringList& sentences) {
    QString result;
    for (const QString& sentence : sentences) {
        if (sentence.isEmpty()) continue;
        // Judged from the last character written, so sentences of mixed languages each get the
        // right gap.
        const bool fullWidthStop = result.endsWith(u'\u3002') || result.endsWith(u'\uFF01') || result.endsWith(u'\uFF1F');
        if (!result.isEmpty() && !fullWidthStop) result += u' ';
        result += sentence;
    }
    return result;
}

QString joined(const QStringList& items) {
    QStringList kept;
    for (const QString& item : items)
        if (!item.isEmpty()) kept << item;
    return kept.join(QString::fromStdString(comma()));
}

QString rowNumbers(const std::vector<int>& rows) {
    constexpr std::size_t shown = 8;
    QStringList numbers;
    for (std::size_t i = 0; i < std::min(rows.size(), shown); ++i)
        numbers << QString::fromStdString(L10n::number(rows[i]));
    QString list = joined(numbers);
    // Exactly eight rows get no mark; nine show eight numbers and the mark, with no comma before
    // it.
    if (rows.size() > shown) list += QStringLiteral("…");
    return list;
}

} // namespace kelvo::ListText
