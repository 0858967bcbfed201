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

QString joined(const QStringList& parts) {
    QString text;
    for (const QString& part : parts) {
        if (saysNothing(part)) continue;
        if (!text.isEmpty()) text += QStringLiteral(", ");
        text += part;
    }
    return text;
}

QString labelled(const QString& label, const QString& value) {
    if (saysNothing(value)) return {};
    return label.isEmpty() ? value : label + QLatin1Char(' ') + value;
}

QString titled(const QString& title, const QString& said) {
    return said.isEmpty() ? title : kelvo::tr("%@: %@", title, said);
}

QString listed(const QStringList& items) {
    // The tables' own mark between two items, their places left empty.
    return items.join(kelvo::tr("%@; %@", QString(), QString()));
}

} // namespace kelvo::SpokenText
