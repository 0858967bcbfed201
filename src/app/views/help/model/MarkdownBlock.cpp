/*
 * Reads a help page's body into blocks in one pass over its lines. Each line is trimmed and tested
 * for one kind after another, and the first match decides. Plain lines wait in `pending` until
 * another kind of line, a blank line or the end of the text turns them into a paragraph. Bullets,
 * steps and table rows extend the last block when it is of their kind and start a new one
 * otherwise.
 */
#include "app/views/help/model/MarkdownBlock.h"

#include <QStringList>

#include <optional>

namespace kelvo {

namespace {

// Spaces, tabs and the other space separators; line breaks are not white space here.
bool isWhite(QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; }

QString trimmed(const QString& text) {
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && isWhite(text[from])) ++from;
    while (to > from && isWhite(text[to - 1])) --to;
    return text.mid(from, to - from);
}

// A numbered step's item: the text after "<number>. ", trimmed; none when the line is no step.
// Any numeric character counts, in whatever script it is written.
std::optional<QString> stepItem(const QString& line) {
    const qsizetype stop = line.indexOf(u'.');
    // "12. Save" has its stop at 2 and gives "Save"; "1.5 hours" has no space after the stop and
    // ".5" has nothing before it, so both are no step.
    if (stop <= 0 || stop + 1 >= line.size() || line[stop + 1] != u' ') return std::nullopt;
    for (qsizetype at = 0; at < stop; ++at) {
        if (!line[at].isNumber()) return std::nullopt;
    }
    return trimmed(line.mid(stop + 1));
}

// A table row's cells, with every bar at both ends removed; none for a separator row, whose
// cells hold nothing but dashes, colons and spaces.
std::optional<std::vector<QString>> tableCells(const QString& line) {
    qsizetype from = 0;
    qsizetype to = line.size();
    while (from < to && line[from] == u'|') ++from;
    while (to > from && line[to - 1] == u'|') --to;
    std::vector<QString> cells;
    // Holds until a cell shows another character, so a row whose cells are all empty counts as a
    // separator too.
    bool separator = true;
    for (const QString& piece : line.mid(from, to - from).split(u'|')) {
        QString cell = trimmed(piece);
        for (QChar c : cell) {
            if (c != u'-' && c != u':' && c != u' ') separator = false;
        }
        cells.push_back(std::move(cell));
    }
    if (separator) return std::nullopt;
    return cells;
}

} // namespace

std::vector<MarkdownBlock> MarkdownBlock::parse(const QString& body) {
    std::vector<MarkdownBlock> blocks;
    QStringList pending;
    // Runs before any look at the last block: a waiting paragraph must be appended first, or a
    // bullet after it would join the list above it.
    const auto flush = [&] {
        if (!pending.isEmpty()) blocks.push_back(paragraph(pending.join(u' ')));
        pending.clear();
    };
    const auto lastIs = [&blocks](Kind kind) { return !blocks.empty() && blocks.back().kind == kind; };

    for (const QString& raw : body.split(u'\n')) {
        const QString line = trimmed(raw);
        if (line.isEmpty()) {
            flush();
        } else if (line.startsWith(u'#')) {
            flush();
            qsizetype marks = 0;
            while (marks < line.size() && line[marks] == u'#') ++marks;
            blocks.push_back(heading(trimmed(line.mid(marks))));
        } else if (line.startsWith(QStringLiteral("- ")) || line.startsWith(QStringLiteral("* "))) {
            flush();
            QString item = line.mid(2);
            if (lastIs(Kind::bullets))
                blocks.back().items.push_back(std::move(item));
            else
                blocks.push_back(bullets({std::move(item)}));
        } else if (std::optional<QString> step = stepItem(line)) {
            flush();
            if (lastIs(Kind::steps))
                blocks.back().items.push_back(std::move(*step));
            else
                blocks.push_back(steps({std::move(*step)}));
        } else if (line.startsWith(u'|')) {
            flush();
            if (std::optional<std::vector<QString>> cells = tableCells(line)) {
                if (lastIs(Kind::table))
                    blocks.back().rows.push_back(std::move(*cells));
                else
                    blocks.push_back(table({std::move(*cells)}));
            }
        } else if (pending.isEmpty() && lastIs(Kind::bullets) && raw.startsWith(QStringLiteral("  "))) {
            // An indented line carries on the last bullet's text. With a paragraph waiting it
            // belongs to that paragraph instead, although the last block appended may still be the
            // list.
            QString& item = blocks.back().items.back();
            item += u' ';
            item += line;
        } else {
            pending.append(line);
        }
    }
    flush();
    return blocks;
}

} // namespace kelvo
