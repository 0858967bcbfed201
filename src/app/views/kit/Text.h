#pragma once

#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include <string_view>

namespace kelvo {

/// The English source text `key` in the interface language (the key itself without a
/// translation).
[[nodiscard]] inline QString trKit(std::string_view key) {
    const QByteArray bytes(key.data(), static_cast<qsizetype>(key.size()));
    return QCoreApplication::translate("Kelvo", bytes.constData());
}

/// The English source text `key` translated for the place `context` names, falling back to
/// its plain translation.
[[nodiscard]] inline QString trc(std::string_view key, std::string_view context) {
    const QByteArray bytes(key.data(), static_cast<qsizetype>(key.size()));
    const QByteArray place(context.data(), static_cast<qsizetype>(context.size()));
    const QString placed = QCoreApplication::translate("Kelvo", bytes.constData(), place.constData());
    return placed == QString::fromUtf8(bytes) ? trKit(key) : placed;
}

/// Sets `text` as both tooltip and accessible name of an icon-only control.
inline void iconHelp(QWidget* widget, const QString& text) {
    widget->setToolTip(text);
    widget->setAccessibleName(text);
}

} // namespace kelvo
