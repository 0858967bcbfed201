#include "app/l10n/DigitSeparator.h"

#include <string_view>

namespace kelvo::DigitSeparator {

namespace {

bool isolateMark(QChar c) { return c.unicode() >= 0x2066 && c.unicode() <= 0x2069; }

bool arabicIndicDigit(QChar c) {
    return (c.unicode() >= 0x0660 && c.unicode() <= 0x0669) || (c.unicode() >= 0x06F0 && c.unicode() <= 0x06F9);
}

// True when the last character of `text` that is no isolate mark is an Arabic-Indic digit.
bool endsInDigit(QStringView text) {
    for (qsizetype i = text.size() - 1; i >= 0; --i)
        if (!isolateMark(text[i])) return arabicIndicDigit(text[i]);
    return false;
}

// True when the first character of `text` that is no isolate mark is an Arabic-Indic digit.
bool startsWithDigit(QStringView text) {
    for (const QChar c : text)
        if (!isolateMark(c)) return arabicIndicDigit(c);
    return false;
}

const QString& arabicComma() {
    static const QString comma = QStringLiteral("\u060C ");
    return comma;
}

} // namespace

QString wideDot() { return QStringLiteral("\u2002\u00B7\u2002"); }

QString between(QStringView before, QStringView after) {
    return endsInDigit(before) && startsWithDigit(after) ? arabicComma() : wideDot();
}

std::string besideDigits(std::string text) {
    static constexpr std::string_view plainDot = " \xC2\xB7 ";
    // Most texts hold no dot: those are given back without passing through UTF-16.
    if (text.find(plainDot) == std::string::npos) return text;
    const QString dot = QStringLiteral(" \u00B7 ");
    QString wide = QString::fromStdString(text);
    for (qsizetype found = wide.indexOf(dot); found >= 0; found = wide.indexOf(dot, found + 1)) {
        const QStringView before = QStringView(wide).first(found);
        const QStringView after = QStringView(wide).sliced(found + dot.size());
        if (!endsInDigit(before) && !startsWithDigit(after)) continue;
        const QString separator = between(before, after);
        wide.replace(found, dot.size(), separator);
    }
    return wide.toStdString();
}

} // namespace kelvo::DigitSeparator
