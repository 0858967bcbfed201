#include "app/views/kit/model/SpokenText.h"

#include <algorithm>

#include "app/l10n/Tr.h"

namespace kelvo::SpokenText {

namespace {

// A part without a letter or a digit (the dash of "none") says nothing.
bool saysNothing(const QString& part) {
    return std::ranges::none_of(part, [](QChar c) { return c.isLetterOrNumber(); });
}

} // namespace

QString plain(QString text) {
    text.removeIf([](QChar c) {
        const char16_t code = c.unicode();
        // The marks that steer the direction of drawn words, and the spaces of no width.
        return code == 0x200E || code == 0x200F || code == 0x061C || (code >= 0x2066 && code <= 0x2069) ||
               (code >= 0x202A && code <= 0x202E) || code == 0x200B || code == 0x2060 || code == 0xFEFF;
    });
    // The spaces of a width of their own (the en space a language sets around a middle dot, the
    // thin one that keeps a prompt off a field's edge) are one plain space; none at either end.
    for (QChar& c : text)
        if (c.unicode() >= 0x2000 && c.unicode() <= 0x200A) c = QLatin1Char(' ');
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from] == QLatin1Char(' ')) ++from;
    while (to > from && text[to - 1] == QLatin1Char(' ')) --to;
    return from == 0 && to == text.size() ? text : text.mid(from, to - from);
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
    return plain(std::move(text));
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
