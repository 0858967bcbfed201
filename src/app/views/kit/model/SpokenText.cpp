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
        return code == 0x200E || code == 0x200F || code == 0x061C || (code >= 0x2066 && code <= 0x2069) ||
               (code >= 0x202A && code <= 0x202E);
    });
    return text;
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
