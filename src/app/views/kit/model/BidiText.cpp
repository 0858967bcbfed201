#include "app/views/kit/model/BidiText.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

#include "app/l10n/DigitSeparator.h"
#include "core/money/Format.h"

namespace kelvo::BidiText {

namespace {

constexpr char16_t leftToRightMark = u'\u2066';
constexpr char16_t firstStrongMark = u'\u2068';
constexpr char16_t popMark = u'\u2069';

bool opensIsolate(QChar c) { return c.unicode() >= 0x2066 && c.unicode() <= 0x2068; }

// True when the isolate opening `text` is closed by its last character (and not earlier).
bool wrappedWhole(const QString& text) {
    if (text.size() < 2 || !opensIsolate(text.front()) || text.back() != QChar(popMark)) return false;
    int open = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (opensIsolate(text[i])) ++open;
        else if (text[i] == QChar(popMark) && --open == 0) return i == text.size() - 1;
    }
    return false;
}

} // namespace

bool interfaceIsRightToLeft() { return Format::isRightToLeft(Format::state().language); }

QString isolated(const QString& text, Isolate kind) {
    if (text.isEmpty()) return text;
    return QChar(kind == Isolate::leftToRight ? leftToRightMark : firstStrongMark) + text + QChar(popMark);
}

std::string isolated(std::string_view text, Isolate kind) {
    if (text.empty()) return {};
    const std::string_view opening = kind == Isolate::leftToRight ? leftToRightIsolate : firstStrongIsolate;
    std::string result;
    result.reserve(opening.size() + text.size() + popIsolate.size());
    result.append(opening).append(text).append(popIsolate);
    return result;
}

QString firstStrong(const QString& text) {
    return interfaceIsRightToLeft() ? isolated(text, Isolate::firstStrong) : text;
}

QString leftToRight(const QString& text) {
    return interfaceIsRightToLeft() ? isolated(text, Isolate::leftToRight) : text;
}

QString unwrapped(const QString& text) {
    QString result = text;
    while (wrappedWhole(result)) result = result.mid(1, result.size() - 2);
    return result;
}

QString separator() { return interfaceIsRightToLeft() ? DigitSeparator::wideDot() : QStringLiteral(" \u00B7 "); }

QString separatorBetween(const QString& before, const QString& after) {
    return interfaceIsRightToLeft() ? DigitSeparator::between(before, after) : separator();
}

namespace {

// The non-empty `parts`; in a right-to-left interface each in a first-strong isolate, but for
// a part its caller already isolated (a name, an amount), which keeps that isolate alone.
QStringList shownParts(const QStringList& parts) {
    QStringList shown;
    const bool rightToLeft = interfaceIsRightToLeft();
    for (const QString& part : parts) {
        if (part.isEmpty()) continue;
        shown << (rightToLeft && !wrappedWhole(part) ? isolated(part, Isolate::firstStrong) : part);
    }
    return shown;
}

} // namespace

QString path(const QStringList& steps) {
    return shownParts(steps).join(interfaceIsRightToLeft() ? QStringLiteral(" \u2190 ") : QStringLiteral(" \u203A "));
}

QString filePath(const QString& path, Isolate kind) {
    if (!interfaceIsRightToLeft() || path.isEmpty()) return path;
    // Spaces turn into no-break ones; where the line breaking rules still allow a break, but
    // after a slash, a word joiner takes it away; and a slash offers its break even before a
    // letter.
    QString joined = path;
    joined.replace(u' ', QChar(0x00A0));
    std::vector<bool> breaksBefore(static_cast<std::size_t>(joined.size()) + 1, false);
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, joined);
    for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < joined.size(); at = breaks.toNextBoundary())
        breaksBefore[static_cast<std::size_t>(at)] = true;
    QString held;
    held.reserve(joined.size() * 2);
    for (qsizetype at = 0; at < joined.size(); ++at) {
        if (breaksBefore[static_cast<std::size_t>(at)] && joined[at - 1] != u'/') held += QChar(0x2060);
        held += joined[at];
        if (joined[at] == u'/' && at + 1 < joined.size()) held += QChar(0x200B);
    }
    return isolated(held, kind);
}

QString arrow() { return interfaceIsRightToLeft() ? QStringLiteral(" \u2190 ") : QStringLiteral(" \u2192 "); }

QString span(const QString& from, const QString& to) { return shownParts({from, to}).join(arrow()); }

QString joined(const QStringList& parts) {
    const QStringList shown = shownParts(parts);
    QString text;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (i > 0) text += separatorBetween(shown[i - 1], shown[i]);
        text += shown[i];
    }
    return text;
}

namespace {

bool holdsRightToLeftLetter(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
    });
}

} // namespace

QString lineOfParts(const QString& line) {
    // A line all in one script (the English "Payroll · Nov 2026") reads in its own order as it
    // is, as every other screen draws it; isolating its parts would set them from the right.
    if (!interfaceIsRightToLeft() || !line.contains(QStringLiteral(" \u00B7 ")) || !holdsRightToLeftLetter(line))
        return line;
    return joined(line.split(QStringLiteral(" \u00B7 ")));
}

} // namespace kelvo::BidiText
