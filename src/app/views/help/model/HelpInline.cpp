/*
 * Splits a help text with light inline marks into runs of plain, strong, emphasised and code text.
 * A reader walks the text once, collecting plain characters until a mark opens; it then emits what
 * it has, finds the closing mark and reads the inside again with the added style. A mark that does
 * not open or close properly stays in the text as typed, so no input fails.
 */
#include "app/views/help/model/HelpInline.h"

namespace kelvo {

namespace {

struct Style {
    bool strong = false;
    bool emphasis = false;
};

bool isBlank(QChar c) { return c.isSpace(); }

// Where the code span that opens at `open` (a backtick) closes; -1 when no backtick follows.
qsizetype codeEnd(const QString& text, qsizetype open) { return text.indexOf(u'`', open + 1); }

// Where the delimiter `mark` that opens at `open` closes, skipping code spans: the next `mark`
// that follows a character other than white space; -1 when none does.
qsizetype closing(const QString& text, qsizetype open, const QString& mark) {
    qsizetype at = open + mark.size();
    while (at < text.size()) {
        const QChar c = text[at];
        // An escaped character can't close anything, so both are stepped over.
        if (c == u'\\' && at + 1 < text.size()) {
            at += 2;
            continue;
        }
        // Marks inside a code span don't count. A backtick with no partner is an ordinary
        // character.
        if (c == u'`') {
            const qsizetype end = codeEnd(text, at);
            if (end >= 0) {
                at = end + 1;
                continue;
            }
        }
        // The second test asks for at least one character between the marks.
        if (QStringView(text).mid(at).startsWith(mark) && at > open + mark.size() && !isBlank(text[at - 1])) {
            // A single mark is no closing half of a double one ("**" holds two "*").
            const bool doubled = mark.size() == 1 && at + 1 < text.size() && text[at + 1] == mark[0];
            if (!doubled) return at;
            at += 2;
            continue;
        }
        ++at;
    }
    return -1;
}

class Reader {
public:
    std::vector<HelpRun> runs;

    // Calls itself on the inside of a mark or link, which is always shorter than `text`, so the
    // recursion ends. The runs of all levels go into the one list in reading order, which is why
    // emitPlain comes before each nested read.
    void read(const QString& text, Style style) {
        QString plain;
        const auto emitPlain = [&] {
            add(HelpRun{plain, style.strong, style.emphasis, false});
            plain.clear();
        };
        qsizetype at = 0;
        while (at < text.size()) {
            const QChar c = text[at];
            const QChar next = at + 1 < text.size() ? text[at + 1] : QChar();
            // "\*" gives a plain "*", while a backslash before a letter or at the end of the text
            // stays.
            if (c == u'\\' && (next.isPunct() || next.isSymbol())) {
                plain += next;
                at += 2;
                continue;
            }
            if (c == u'`') {
                const qsizetype end = codeEnd(text, at);
                if (end >= 0) {
                    emitPlain();
                    // The content is taken as it is: escapes and marks inside code have no effect.
                    add(HelpRun{text.mid(at + 1, end - at - 1), style.strong, style.emphasis, true});
                    at = end + 1;
                    continue;
                }
            }
            if ((c == u'*' || c == u'_') && !next.isNull()) {
                const bool doubled = next == c;
                const QString mark = doubled ? QString(2, c) : QString(c);
                const qsizetype after = at + mark.size();
                // An underscore inside a word ("get_help") is part of the word.
                const bool intraword = c == u'_' && at > 0 && text[at - 1].isLetterOrNumber();
                if (after < text.size() && !isBlank(text[after]) && !intraword) {
                    const qsizetype end = closing(text, at, mark);
                    // In "_a_b" the second underscore is followed by a letter, so nothing closes
                    // and the text stays as typed.
                    const bool closesInWord = c == u'_' && end >= 0 && end + mark.size() < text.size() &&
                                              text[end + mark.size()].isLetterOrNumber();
                    if (end >= 0 && !closesInWord) {
                        emitPlain();
                        Style inner = style;
                        if (doubled)
                            inner.strong = true;
                        else
                            inner.emphasis = true;
                        // Styles add up: "**a _b_**" gives "a " strong, then "b" strong and
                        // emphasised.
                        read(text.mid(after, end - after), inner);
                        at = end + mark.size();
                        continue;
                    }
                }
                // A double mark that opens nothing is kept whole, so its second half is not tried
                // as a single mark.
                plain += text.mid(at, mark.size());
                at += mark.size();
                continue;
            }
            // Of a link only the label is kept, with the style around it; the target in
            // parentheses is dropped.
            if (c == u'[') {
                const qsizetype close = text.indexOf(u']', at + 1);
                if (close > at && close + 1 < text.size() && text[close + 1] == u'(') {
                    const qsizetype end = text.indexOf(u')', close + 2);
                    if (end > close) {
                        emitPlain();
                        read(text.mid(at + 1, close - at - 1), style);
                        at = end + 1;
                        continue;
                    }
                }
            }
            plain += c;
            ++at;
        }
        emitPlain();
    }

private:
    // Joins neighbours of one style: "see [Rules](x) first" arrives in three parts and becomes the
    // single run "see Rules first". Empty parts are dropped, so emitPlain may be called with
    // nothing collected.
    void add(HelpRun run) {
        if (run.text.isEmpty()) return;
        if (!runs.empty()) {
            HelpRun& last = runs.back();
            if (last.strong == run.strong && last.emphasis == run.emphasis && last.code == run.code) {
                last.text += run.text;
                return;
            }
        }
        runs.push_back(std::move(run));
    }
};

} // namespace

// Empty text gives no runs; white space is kept as it stands.
std::vector<HelpRun> helpRuns(const QString& text) {
    Reader reader;
    reader.read(text, Style{});
    return reader.runs;
}

} // namespace kelvo
