#include "app/views/kit/model/SpokenText.h"

#include <algorithm>

#include "app/l10n/Tr.h"

namespace kelvo::SpokenText {

namespace {

// A part without a letter or a digit (the dash of "none") says nothing.
bool saysNothing(const QString& part) {
    return std::ranges::none_of(part, [](QChar c) { return c.isLetterOrNumber(); });
}

// The marks that steer the direction of drawn words, and the spaces of no width: left out.
bool leftOut(QChar c) {
    const char16_t code = c.unicode();
    return code == 0x200E || code == 0x200F || code == 0x061C || (code >= 0x2066 && code <= 0x2069) ||
           (code >= 0x202A && code <= 0x202E) || code == 0x200B || code == 0x2060 || code == 0xFEFF;
}

// The space told for `c`. The spaces of a width of their own (the en space a language sets
// around a middle dot, the thin one that keeps a prompt off a field's edge) are one plain space;
// the narrow no-break one (a French number's groups, the gap before an English time's "PM") is
// the plain no-break space, which keeps the figure or the time one word.
QChar told(QChar c) {
    if (c.unicode() >= 0x2000 && c.unicode() <= 0x200A) return QLatin1Char(' ');
    if (c.unicode() == 0x202F) return QChar(0x00A0);
    return c;
}

} // namespace

Plain plainWithPlaces(const QString& text) {
    Plain said;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (leftOut(text[at])) continue;
        said.text += told(text[at]);
        said.places.push_back(at);
    }
    // No space at either end.
    qsizetype to = said.text.size();
    while (to > 0 && said.text[to - 1] == QLatin1Char(' ')) --to;
    qsizetype from = 0;
    while (from < to && said.text[from] == QLatin1Char(' ')) ++from;
    said.text = said.text.mid(from, to - from);
    said.places.erase(said.places.begin() + to, said.places.end());
    said.places.erase(said.places.begin(), said.places.begin() + from);
    said.places.push_back(said.places.empty() ? text.size() : std::min(text.size(), said.places.back() + 1));
    return said;
}

QString plain(const QString& text) { return plainWithPlaces(text).text; }

// `places` holds one more than `text` has characters: the end of the last.
qsizetype Plain::inText(qsizetype offset) const {
    return places[static_cast<std::size_t>(std::clamp<qsizetype>(offset, 0, text.size()))];
}

qsizetype Plain::inPlain(qsizetype offset) const {
    const auto found = std::lower_bound(places.begin(), places.end() - 1, offset);
    return static_cast<qsizetype>(found - places.begin());
}

// What each of these gives is said, not drawn: plain text, whatever marks the drawn words it is
// made of hold.

QString joined(const QStringList& parts) {
    QString text;
    for (const QString& part : parts) {
        if (saysNothing(part)) continue;
        if (!text.isEmpty()) text += QStringLiteral(", ");
        text += part;
    }
    return plain(text);
}

QString labelled(const QString& label, const QString& value) {
    if (saysNothing(value)) return {};
    return plain(label.isEmpty() ? value : label + QLatin1Char(' ') + value);
}

QString titled(const QString& title, const QString& said) {
    return plain(said.isEmpty() ? title : kelvo::tr("%@: %@", title, said));
}

QString listed(const QStringList& items) {
    // The tables' own mark between two items, their places left empty.
    return plain(items.join(kelvo::tr("%@; %@", QString(), QString())));
}

} // namespace kelvo::SpokenText
