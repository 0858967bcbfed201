#pragma once

#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include <string_view>

#include "app/l10n/Tr.h"

namespace kelvo {

/// The English source text `key` in the interface language (the key itself without a
/// translation).
[[nodiscard]] inline QString trKit(std::string_view key) {
    const QByteArray bytes(key.data(), static_cast<qsizetype>(key.size()));
    return QCoreApplication::translate("Kelvo", bytes.constData());
}

/// Sets `text` as both tooltip and accessible name of an icon-only control.
inline void iconHelp(QWidget* widget, const QString& text) {
    widget->setToolTip(text);
    widget->setAccessibleName(text);
}

} // namespace kelvo
