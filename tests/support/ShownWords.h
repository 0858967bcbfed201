#pragma once

// The words a window shows, read from the paint calls of every widget shown in it (as
// PaintedText reads one widget's), and the texts its books hold, so that a check of the
// program's words can tell them from what the user typed into the books.

#include <QRegularExpression>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/books/WorkspaceCore.h"
#include "support/PaintedText.h"

namespace kelvo::test {

/// Every run of text `root` and each widget shown inside it paint, once each, in no order.
inline std::set<QString> wordsShownIn(QWidget* root) {
    std::set<QString> found;
    std::vector<QWidget*> widgets{root};
    for (QWidget* child : root->findChildren<QWidget*>()) widgets.push_back(child);
    for (QWidget* widget : widgets) {
        if (!widget->isVisible() || widget->window() != root->window()) continue;
        for (const QString& run : textsPaintedBy(widget)) found.insert(run.simplified());
    }
    return found;
}

/// Every text the books hold (names, memos, descriptions, notes), longest first: what the user
/// or the sample wrote, which no check of the program's own words reads.
inline std::vector<QString> textsOfTheBooks(const Workspace& books) {
    // A value, not a key: after the colon of its key, or in a list.
    static const QRegularExpression value(QStringLiteral(R"re([:\[,]\s*"((?:[^"\\]|\\.){3,})")re"));
    std::set<QString> texts;
    const QString encoded = QString::fromStdString(books.encoded());
    for (auto match = value.globalMatch(encoded); match.hasNext();) {
        QString text = match.next().captured(1);
        text.replace(QStringLiteral("\\\""), QStringLiteral("\"")).replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
        if (text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{3}")))) texts.insert(text.simplified());
    }
    std::vector<QString> longestFirst(texts.begin(), texts.end());
    std::sort(longestFirst.begin(), longestFirst.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return longestFirst;
}

/// `run` without any of the books' `texts` in it (each replaced by a blank): the program's own
/// words around them. A text cut short at the run's end ("Mercury statement Nov…") or wrapped
/// onto the run's start ("Nov 2026.pdf") goes too, where the piece holds two words or more.
inline QString withoutTheBooksTexts(QString run, const std::vector<QString>& texts) {
    const auto piece = [](const QString& text) { return text.size() >= 8 && text.trimmed().contains(u' '); };
    if (run.endsWith(QChar(0x2026))) run.chop(1);
    for (const QString& text : texts) {
        for (qsizetype length = std::min(text.size(), run.size()); length >= 8; --length) {
            if (run.endsWith(text.left(length)) && piece(text.left(length))) {
                run.chop(length);
                break;
            }
            if (run.startsWith(text.right(length)) && piece(text.right(length))) {
                run.remove(0, length);
                break;
            }
        }
    }
    for (const QString& text : texts) {
        if (!run.contains(text)) continue;
        const QRegularExpression whole(QStringLiteral("(?<!\\w)%1(?!\\w)").arg(QRegularExpression::escape(text)),
                                       QRegularExpression::UseUnicodePropertiesOption);
        run.replace(whole, QStringLiteral(" "));
    }
    return run;
}

} // namespace kelvo::test
