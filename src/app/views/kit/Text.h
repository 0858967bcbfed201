#pragma once

#include <QString>
#include <QWidget>

#include <optional>
#include <string>
#include <string_view>

#include "app/l10n/Tr.h"
#include "app/views/kit/model/SpokenText.h"
#include "core/base/TextKey.h"

namespace kelvo {

/// The English source text `key` in the interface language (the key itself without a
/// translation), with a right-to-left base direction where an Arabic translation has one; no
/// placeholders are filled. A key written as a literal elsewhere than in this call is marked
/// with `textKey`, so the translation tables hold it. A key that names its place ("Average
/// cost [per unit]") reads as `trc` reads it: its own translation, else the plain words'.
[[nodiscard]] inline QString trKit(std::string_view key) {
    if (const std::size_t open = key.rfind(" ["); open != std::string_view::npos && key.ends_with(']')) {
        const std::optional<std::string> own = L10n::translation(key);
        if (own && *own != key) return QString::fromStdString(L10n::baseDirection(*own, key));
        key = key.substr(0, open);
    }
    const std::optional<std::string> translated = L10n::translation(key);
    return QString::fromStdString(translated ? L10n::baseDirection(*translated, key) : std::string(key));
}

/// Sets `text` as both tooltip and accessible name of an icon-only control: its own name, which
/// the row it stands in leaves as it is.
inline void iconHelp(QWidget* widget, const QString& text) {
    widget->setAccessibleName(SpokenText::plain(text));
    widget->setToolTip(text);
}

/// A count a control shows beside its title (a tab's, a filter's) as a screen reader says it,
/// so it is not heard as a bare number: "6 items"; empty without a count.
[[nodiscard]] inline QString countWords(const std::optional<int>& count) {
    return count ? trn("%ld items", "1 item", *count) : QString();
}

/// What a control repeated on every row of a list is called, so a screen reader tells the rows'
/// controls apart: what it does or holds and the row it stands in ("Delete rule · AWS",
/// "Debit · 2"), in plain words. An empty `row` leaves `name` alone.
[[nodiscard]] inline QString rowName(const QString& name, const QString& row) {
    return SpokenText::plain(row.trimmed().isEmpty() ? name : name + QStringLiteral(" · ") + row.trimmed());
}

/// Names a button shown without words, repeated on every row of a list (a row's Delete), by what
/// it does and the row it acts on (`rowName`); its tooltip says what it does.
inline void rowButtonHelp(QWidget* button, const QString& action, const QString& row) {
    button->setAccessibleName(rowName(action, row));
    button->setToolTip(action);
}

} // namespace kelvo
