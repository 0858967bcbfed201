/*
 * Searches folded copies of both texts and maps a hit back through `origin`, which holds one
 * original index for each folded UTF-16 unit.
 */
#include "app/views/kit/model/SearchText.h"

#include "core/base/UnicodeText.h"

namespace kelvo::SearchText {

Folded folded(const QString& text) {
    Folded out;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype at = i;
        char32_t codePoint = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        ++i;
        const std::optional<char32_t> read = UnicodeText::readAs(codePoint);
        if (!read) continue;
        // Decomposing parts "é" into "e" and a combining accent, which the category test below
        // drops.
        const QString decomposed = QString::fromUcs4(&*read, 1).normalized(QString::NormalizationForm_D);
        for (const QChar c : decomposed) {
            if (c.category() == QChar::Mark_NonSpacing) continue;
            // Folding may give several characters for one; each records the same `at`, keeping
            // `origin` as long as `text`.
            for (const QChar f : QString(c).toCaseFolded()) {
                out.text += f;
                out.origin.push_back(at);
            }
        }
    }
    return out;
}

std::optional<Match> firstMatch(const QString& text, const QString& search) {
    const QString needle = folded(search).text;
    if (needle.isEmpty()) return std::nullopt;
    const Folded haystack = folded(text);
    const qsizetype at = haystack.text.indexOf(needle);
    if (at < 0) return std::nullopt;
    const qsizetype start = haystack.origin[static_cast<std::size_t>(at)];
    // Taken from the last matched unit, since lengths can differ: "ab" found in "a", combining
    // accent, "b" has origins 0 and 2, so the match is 3 long.
    qsizetype end = haystack.origin[static_cast<std::size_t>(at + needle.size() - 1)] + 1;
    // A character of two UTF-16 units is marked whole.
    if (end < text.size() && text[end].isLowSurrogate()) ++end;
    return Match{start, end - start};
}

bool finds(const QString& text, const QString& search) {
    const QString needle = folded(search).text;
    // An empty search finds every text here, while `firstMatch` gives nothing to mark.
    return needle.isEmpty() || folded(text).text.contains(needle);
}

} // namespace kelvo::SearchText
