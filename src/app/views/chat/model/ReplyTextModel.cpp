/*
 * Reads reply text into styled runs and answers layout questions about a reply's blocks. Reader
 * does the inline parsing behind inlineRuns(); spokenText() and readsRightToLeft() both go through
 * it and plainText(), so they judge the text without its markup, while code blocks bypass it. The
 * table functions work on the raw cells, with isAmount() deciding cell by cell for
 * amountColumns(). Nothing is shared between calls: each function works from its arguments alone.
 */
#include "app/views/chat/model/ReplyTextModel.h"

#include <QStringList>
#include <QUrl>

namespace kelvo::ReplyTextModel {

namespace {

// Passed by value down the recursion, so an inner span adds its own mark to those around it and
// the outer style is unchanged when it returns.
struct Style {
    bool strong = false;
    bool emphasis = false;
    bool strike = false;
};

// The inline reader: one pass over the characters, each delimiter looked for once to its
// right; an opener without a closer stays text.
class Reader {
public:
    explicit Reader(const QString& text) : text_(text) {}

    std::vector<Run> read() {
        parse(0, text_.size(), Style{});
        // The runs are moved out, so a Reader serves for one read() only.
        return std::move(runs_);
    }

private:
    // Keeps two rules of the result: no run is empty, and neighbours that match in style, code and
    // link become one. "**a****b**" is parsed as two strong spans but ends as the single run "ab".
    void add(const QString& piece, const Style& style, bool code = false, const QString& link = {}) {
        if (piece.isEmpty()) return;
        if (!runs_.empty()) {
            Run& last = runs_.back();
            if (last.strong == style.strong && last.emphasis == style.emphasis && last.strike == style.strike &&
                last.code == code && last.link == link) {
                last.text += piece;
                return;
            }
        }
        runs_.push_back(Run{piece, style.strong, style.emphasis, style.strike, code, link});
    }

    // The position of `marker` at or after `from` and before `end`, not escaped; -1 when none.
    qsizetype find(const QString& marker, qsizetype from, qsizetype end) const {
        for (qsizetype i = from; i + marker.size() <= end; ++i) {
            if (text_[i] == u'\\') {
                // Steps over the character after the backslash, so an escaped marker never closes
                // a span: "*a\*" finds no closer and is shown as "*a*".
                ++i;
                continue;
            }
            if (QStringView(text_).mid(i, marker.size()) == marker) return i;
        }
        return -1;
    }

    // Reads the range from `from` up to but not including `end`. Positions always refer to the
    // whole text, also in nested calls, and each nested range is shorter than its parent, which
    // ends the recursion. Plain characters collect in `pending`, which must be flushed before any
    // styled piece is added, or the runs would come out of order.
    void parse(qsizetype from, qsizetype end, Style style, const QString& link = {}) {
        QString pending;
        const auto flush = [&] {
            add(pending, style, false, link);
            pending.clear();
        };
        qsizetype i = from;
        while (i < end) {
            const QChar c = text_[i];
            // Only punctuation can be escaped; before a letter, as in "C:\new", the backslash
            // stays in the text.
            if (c == u'\\' && i + 1 < end && text_[i + 1].isPunct()) {
                pending += text_[i + 1];
                i += 2;
                continue;
            }
            if (c == u'`') {
                // Code is searched without find() because a backslash has no meaning inside it:
                // "`a\`" is the code "a\". The search runs to the end of the whole text, hence the
                // check against `end`. The content is added as it is, not parsed.
                const qsizetype close = text_.indexOf(u'`', i + 1);
                if (close >= 0 && close < end && close > i + 1) {
                    flush();
                    add(text_.mid(i + 1, close - i - 1), style, true, link);
                    i = close + 1;
                    continue;
                }
            }
            // A link cannot hold another one: while a label is being read, `link` is set and "["
            // is plain text.
            if (link.isEmpty() && c == u'[') {
                const qsizetype close = find(QStringLiteral("]("), i + 1, end);
                const qsizetype paren = close >= 0 ? text_.indexOf(u')', close + 2) : -1;
                if (close >= 0 && paren >= 0 && paren < end && close > i + 1) {
                    flush();
                    const QString address = text_.mid(close + 2, paren - close - 2).trimmed();
                    // An empty address becomes a space, since an empty `link` means no link:
                    // "[a]()" would otherwise lose its link mark, and its label could open a link
                    // of its own.
                    parse(i + 1, close, style, address.isEmpty() ? QStringLiteral(" ") : address);
                    i = paren + 1;
                    continue;
                }
            }
            const bool doubleMark = i + 1 < end && text_[i + 1] == c;
            // Doubled marks are tried before single ones. Text must touch the marks on both sides,
            // so "2 ** 3 ** 4" stays as written; the test on `close` comes first and keeps the two
            // index reads in range.
            if ((c == u'*' || c == u'_') && doubleMark) {
                const QString marker(2, c);
                const qsizetype close = find(marker, i + 2, end);
                if (close > i + 2 && !text_[i + 2].isSpace() && !text_[close - 1].isSpace()) {
                    flush();
                    Style inner = style;
                    inner.strong = true;
                    parse(i + 2, close, inner, link);
                    i = close + 2;
                    continue;
                }
            }
            if (c == u'~' && doubleMark) {
                const qsizetype close = find(QStringLiteral("~~"), i + 2, end);
                if (close > i + 2) {
                    flush();
                    Style inner = style;
                    inner.strike = true;
                    parse(i + 2, close, inner, link);
                    i = close + 2;
                    continue;
                }
            }
            if ((c == u'*' || c == u'_') && !doubleMark && i + 1 < end && !text_[i + 1].isSpace()) {
                // An underscore inside a word (snake_case) opens nothing.
                const bool inWord = c == u'_' && i > from && text_[i - 1].isLetterOrNumber();
                // The loop below passes over doubled marks, which belong to a strong span inside.
                // In "*a **b** c*" it skips those at 3 and 6 and settles on 10, and the nested
                // call then reads "b" as strong.
                qsizetype close = inWord ? -1 : find(QString(c), i + 1, end);
                while (close >= 0 && close + 1 < end && text_[close + 1] == c) close = find(QString(c), close + 2, end);
                // An underscore followed by a letter or digit does not close either, so "_a_b"
                // stays text.
                if (close > i + 1 && !text_[close - 1].isSpace() &&
                    !(c == u'_' && close + 1 < end && text_[close + 1].isLetterOrNumber())) {
                    flush();
                    Style inner = style;
                    inner.emphasis = true;
                    parse(i + 1, close, inner, link);
                    i = close + 1;
                    continue;
                }
            }
            // Only one character is given up when nothing opens, so the rest gets a new chance:
            // "**a*" becomes a plain "*" and an emphasised "a".
            pending += c;
            ++i;
        }
        flush();
    }

    const QString& text_;
    std::vector<Run> runs_;
};

bool isDash(const QString& text) { return text == QStringLiteral("—") || text == QStringLiteral("-"); }

} // namespace

std::vector<Run> inlineRuns(const QString& text) { return Reader(text).read(); }

QString plainText(const std::vector<Run>& runs) {
    QString text;
    for (const Run& run : runs) text += run.text;
    return text;
}

QString spokenText(const std::vector<ChatBlock>& blocks) {
    const auto plain = [](const std::string& text) { return plainText(inlineRuns(QString::fromStdString(text))); };
    const auto cells = [&plain](const std::vector<std::string>& row) {
        QStringList said;
        // An empty cell keeps its place between the commas.
        for (const std::string& cell : row) said << plain(cell);
        return said.join(QStringLiteral(", "));
    };
    QStringList lines;
    for (const ChatBlock& block : blocks) {
        switch (block.kind) {
        case ChatBlock::Kind::paragraph: lines << plain(block.text); break;
        case ChatBlock::Kind::code: lines << QString::fromStdString(block.text); break;
        case ChatBlock::Kind::bullets:
            for (const std::string& item : block.items) lines << plain(item);
            break;
        case ChatBlock::Kind::numbered: {
            int number = block.start;
            // The item is inserted last, so a "%1" inside it is not taken for a placeholder. A
            // start of 3 gives "3. " and then "4. ".
            for (const std::string& item : block.items) lines << QStringLiteral("%1. %2").arg(number++).arg(plain(item));
            break;
        }
        case ChatBlock::Kind::table:
            if (!block.header.empty()) lines << cells(block.header);
            for (const std::vector<std::string>& row : block.rows) lines << cells(row);
            break;
        }
    }
    return lines.join(u'\n');
}

bool opensLink(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QStringLiteral("http") || scheme == QStringLiteral("https")) && !url.host().isEmpty();
}

bool isAmount(const QString& cell) {
    QString text = cell;
    text.remove(QStringLiteral("**"));
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && (text[first] == u' ' || text[first] == u'\t')) ++first;
    while (last > first && (text[last - 1] == u' ' || text[last - 1] == u'\t')) --last;
    text = text.mid(first, last - first);
    // A blank cell must not stop its column from counting as amounts.
    if (text.isEmpty()) return true;
    bool numeric = false;
    int letters = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t code = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size()) {
            // A surrogate pair is judged as one character, so a letter outside the basic plane
            // counts once.
            code = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (QChar::isLetter(code)) ++letters;
        const QChar::Category category = QChar::category(code);
        if (category == QChar::Number_DecimalDigit || category == QChar::Number_Letter || category == QChar::Number_Other)
            numeric = true;
    }
    // "**1,200 USD**" has digits and three letters and passes; "12 boxes" has five letters and
    // fails. Without a digit only a dash passes.
    if (numeric) return letters < 4;
    return isDash(text);
}

std::size_t columns(const ChatBlock& table) {
    std::size_t count = table.header.size();
    for (const auto& row : table.rows) count = std::max(count, row.size());
    return count;
}

std::vector<bool> amountColumns(const ChatBlock& table) {
    const std::size_t count = columns(table);
    // Every column but the first starts as an amount column and one failing cell rules it out. The
    // header has no say, so a three-column table without rows gives false, true, true.
    std::vector<bool> flags(count, true);
    if (count > 0) flags[0] = false;
    for (const auto& row : table.rows) {
        for (std::size_t c = 1; c < count && c < row.size(); ++c) {
            if (flags[c] && !isAmount(QString::fromStdString(row[c]))) flags[c] = false;
        }
    }
    return flags;
}

Caret caret(const std::vector<ChatBlock>& blocks, bool writing) {
    Caret result;
    if (!writing) return result;
    if (blocks.empty()) {
        result.ownLine = true;
        return result;
    }
    const ChatBlock::Kind last = blocks.back().kind;
    if (last == ChatBlock::Kind::table || last == ChatBlock::Kind::code)
        result.ownLine = true;
    else
        result.inBlock = blocks.size() - 1;
    return result;
}

namespace {

// The direction of the first strong letter of `text` outside isolates; none without one.
std::optional<bool> firstStrong(const QString& text) {
    int isolates = 0;
    for (const QChar c : text) {
        const QChar::Direction direction = c.direction();
        if (direction == QChar::DirLRI || direction == QChar::DirRLI || direction == QChar::DirFSI) {
            ++isolates;
        } else if (direction == QChar::DirPDI) {
            // A closing mark without an opener is ignored, so the depth cannot fall below zero and
            // hide later letters.
            if (isolates > 0) --isolates;
        } else if (isolates == 0 && direction == QChar::DirL) {
            return false;
        } else if (isolates == 0 && (direction == QChar::DirR || direction == QChar::DirAL)) {
            return true;
        }
    }
    return std::nullopt;
}

std::optional<bool> firstStrong(const std::vector<std::string>& texts) {
    // Each text is parsed first, so the letters of a link's address do not decide the direction.
    for (const std::string& text : texts)
        if (const std::optional<bool> found = firstStrong(plainText(inlineRuns(QString::fromStdString(text)))))
            return found;
    return std::nullopt;
}

} // namespace

std::optional<bool> readsRightToLeft(const std::vector<ChatBlock>& blocks) {
    for (const ChatBlock& block : blocks) {
        std::optional<bool> found;
        switch (block.kind) {
        case ChatBlock::Kind::paragraph: found = firstStrong(std::vector<std::string>{block.text}); break;
        case ChatBlock::Kind::bullets:
        case ChatBlock::Kind::numbered: found = firstStrong(block.items); break;
        case ChatBlock::Kind::table:
            found = firstStrong(block.header);
            // Rows are asked only while the header and the rows before them held no strong letter.
            for (std::size_t r = 0; !found && r < block.rows.size(); ++r) found = firstStrong(block.rows[r]);
            break;
        case ChatBlock::Kind::code: break;
        }
        // Tests whether there is an answer, not what it is: a found false means left to right and
        // ends the search too.
        if (found) return found;
    }
    return std::nullopt;
}

} // namespace kelvo::ReplyTextModel
