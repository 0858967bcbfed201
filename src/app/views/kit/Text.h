#pragma once

#include <QString>
#include <QWidget>

#include <optional>
#include <string>
#include <string_view>

#include "app/l10n/Tr.h"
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
    widget->setAccessibleName(text);
    widget->setToolTip(text);
}

/// Names a button repeated on every row of a list (a row's Delete) by what it does and the row it
/// acts on ("Delete rule · AWS"), so a screen reader tells the rows' buttons apart; its tooltip
/// says what it does. An empty `row` leaves the action alone.
inline void rowButtonHelp(QWidget* button, const QString& action, const QString& row) {
    button->setAccessibleName(row.trimmed().isEmpty() ? action : action + QStringLiteral(" · ") + row.trimmed());
    button->setToolTip(action);
}

} // namespace kelvo
