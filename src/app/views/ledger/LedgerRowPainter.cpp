/*
 * Draws single rows of the ledger table, its column header and its closing row into rectangles the
 * caller supplies, and puts the rows into words for assistive technologies. Nothing is kept
 * between calls: the item, its view, the query and a `Frame` with columns, direction and pixel
 * ratio come in as arguments. `paint` picks a painter by the item's kind and hands it a `Canvas`,
 * which mirrors boxes counted from the row's leading edge. The tier of the columns decides how the
 * figures are arranged, so `figuresWidth`, the row painters, the header and `spokenText` have to
 * agree on each tier.
 */
#include "app/views/ledger/LedgerRowPainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

#include <algorithm>

#include "app/l10n/Tr.h"
#include "app/views/kit/Icons.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/TextBlock.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"
#include "app/views/kit/model/SpokenText.h"
#include "app/views/ledger/model/LedgerModel.h"
#include "app/views/ledger/model/LedgerText.h"
#include "core/base/TextKey.h"
#include "core/money/Format.h"

namespace kelvo::LedgerRowPainter {

namespace {

using Kind = LedgerItem::Kind;
// `inset` is the free room at either end of a row and `gap` stands between columns. The header and
// the rows share both, which keeps the titles over their figures.
constexpr int inset = 24;
constexpr int gap = 12;
const QString dash = QStringLiteral("\u2014");

// Draws in logical (left-to-right) boxes of one row, mirrored in a right-to-left table.
struct Canvas {
    // Held by reference, as is the frame, so a `Canvas` must not outlive the paint call that made
    // it.
    QPainter& painter;
    // The row's rectangle: the origin for `box` and the area `visual` mirrors within.
    QRect whole;
    const Frame& frame;

    // In a row from 0 to 400, a logical box at 24 with a width of 100 lands at 400 - 24 - 100 =
    // 276 when the row runs right to left.
    [[nodiscard]] QRect visual(const QRect& logical) const {
        return QStyle::visualRect(frame.direction, whole, logical);
    }
    // Takes coordinates within the row. A negative size becomes 0, so in a row too narrow for its
    // columns a text gets an empty box and not an inverted one.
    [[nodiscard]] QRect box(int x, int y, int width, int height) const {
        return QRect(whole.left() + x, whole.top() + y, std::max(0, width), std::max(0, height));
    }
    // `keepingFigures` can hand back another font and another text than it was given, so both are
    // taken from its result. Leading and trailing follow the painter's layout direction, which
    // `paint`, `paintHeader` and `paintClosing` set before they draw.
    void text(const QRect& logical, const QString& shown, const QFont& font, ColorRole role, Qt::Alignment align,
              bool struck = false) const {
        QFont used = font;
        used.setStrikeOut(struck);
        const Painting::FittedLine line = Painting::keepingFigures(used, shown, std::max(0, logical.width()));
        painter.setFont(line.font);
        painter.setPen(Theme::color(role));
        Painting::drawText(painter, visual(logical), static_cast<int>(align | Qt::AlignVCenter), line.text);
    }
    void lines(const QRect& logical, const QStringList& shown, const QFont& font, ColorRole role) const {
        TextBlock::draw(painter, logical, whole, frame.direction, shown, font, role, Qt::AlignLeading);
    }
    void symbol(const QRect& logical, const QString& name, double points, Icons::Weight weight, ColorRole role,
                bool centred) const {
        const QPixmap pixmap = Icons::pixmap(name, qRound(Icons::pixelsForPoints(points)), weight, role, frame.direction,
                                             frame.devicePixelRatio);
        // The pixmap's size is in device pixels: 28 wide at a ratio of 2 takes 14 in the row.
        const QSizeF size = QSizeF(pixmap.size()) / pixmap.devicePixelRatio();
        const QRect at = visual(logical);
        // When not centred, the symbol sits at the leading edge: the left one, or the right one in
        // a right-to-left row. `QRect::right()` is one less than left plus width, hence the 1
        // added back there.
        double x = at.left();
        if (centred) {
            x = at.left() + (at.width() - size.width()) / 2;
        } else if (frame.direction == Qt::RightToLeft) {
            x = at.right() + 1 - size.width();
        }
        painter.drawPixmap(QPointF(x, at.top() + (at.height() - size.height()) / 2), pixmap);
    }
};

QString money(const Decimal& amount, const CurrencyCode& currency) {
    return QString::fromStdString(Format::money(amount, currency));
}

// Rounded in one place, so the header and the rows reckon with the same whole number.
int amountWidth(const Frame& frame) { return qRound(frame.columns.amount); }
// What the Dr/Cr label's box and its gap add to a column.
int extraWidth(const Frame& frame) { return qRound(frame.columns.extra()); }

// The width of the figures at the trailing end of a line row.
int figuresWidth(const Frame& frame) {
    const int a = amountWidth(frame);
    // With an amount of 100 and an extra of 20, wide takes 3 * 100 + 2 * 12 = 324, compact 120 +
    // 12 + 100 = 232 and stacked 120. The description gets what is left.
    switch (frame.columns.tier) {
    case LedgerTier::wide: return 3 * a + 2 * gap;
    case LedgerTier::compact: return a + extraWidth(frame) + gap + a;
    case LedgerTier::stacked: return a + extraWidth(frame);
    }
    return a;
}

QFont amountFont(double pixels, QFont::Weight weight) { return Theme::amount(pixels, weight); }

// The money text and its "Dr" or "Cr" in a box `columns.amount + extra` wide ending at `right`.
void sideFigure(const Canvas& c, int right, int top, int height, const QString& figure, bool debit, const QFont& font) {
    // Works back from `right`: the label's box, 3 of space, then the amount. The label's box has a
    // fixed width, so the amounts end at the same place whichever label follows.
    const int labelBox = qRound(c.frame.columns.side);
    const int a = amountWidth(c.frame);
    c.text(c.box(right - labelBox, top, labelBox, height), LedgerRows::sideLabel(debit), amountFont(9.5, QFont::Normal),
           ColorRole::textTertiary, Qt::AlignLeading);
    c.text(c.box(right - labelBox - 3 - a, top, a, height), figure, font, ColorRole::textPrimary, Qt::AlignTrailing);
}

// Draws `parts` from `x` on as many as `maxLines` lines of 15 from `top`, each part and each
// separator in a box of its own so that they keep their order in a right-to-left row; gives the
// lines used. The part that does not fit on the last line is cut.
int drawParts(const Canvas& c, int x, int top, int width, const std::vector<LedgerRows::Part>& parts, int maxLines) {
    if (parts.empty()) return 0;
    const QFont small = Theme::uiSmall();
    const QFont figures = amountFont(10.5, QFont::Normal);
    const int separatorWidth = Painting::textWidth(small, LedgerRows::separator);
    int line = 0;
    int used = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const LedgerRows::Part& part = parts[i];
        const QFont& font = part.amountFont ? figures : small;
        // A separator goes before a part unless the part begins a line, so a wrapped line does not
        // open with one.
        const int lead = used > 0 ? separatorWidth : 0;
        const int wanted = lead + Painting::textWidth(font, part.text);
        // Breaks before a part that does not fit, provided the line already holds something and
        // another line is allowed. With a width of 200, 150 used and 80 wanted, the part moves
        // down; on the last line it stays and is cut to what remains of the 50 after the
        // separator.
        if (used > 0 && used + wanted > width && line + 1 < maxLines) {
            ++line;
            used = 0;
            // Takes the same part again on the new line. `used` was above 0, so `i` is at least 1
            // and the decrement cannot wrap; with `used` now 0 the same part cannot break a second
            // time.
            --i;
            continue;
        }
        const int y = top + line * 15;
        if (lead > 0)
            c.text(c.box(x + used, y, std::min(lead, width - used), 15), LedgerRows::separator, small,
                   ColorRole::textTertiary, Qt::AlignLeading);
        c.text(c.box(x + used + lead, y, width - used - lead, 15), part.text, font, ColorRole::textTertiary,
               Qt::AlignLeading);
        used += wanted;
        if (used >= width) break;
    }
    return line + 1;
}

// Draws three blocks, each centred in the height on its own: date over number, title over
// subtitle, and the figures. The selection goes first, since the texts are drawn over it.
void paintLine(const Canvas& c, const LedgerItem& item, const LedgerRows::LineView& view, bool selected) {
    const Frame& frame = c.frame;
    const int w = c.whole.width();
    const int h = c.whole.height();
    const bool wide = frame.columns.tier == LedgerTier::wide;
    Painting::selectedRow(c.painter, QRectF(c.whole), selected, frame.direction);

    // Date over number.
    const int dateWidth = qRound(frame.columns.dateWidth);
    // The block is 32 high: 16 for the date, 2 of space and 14 for the number.
    const int dateTop = (h - 32) / 2;
    c.text(c.box(inset, dateTop, dateWidth, 16), view.date, Theme::uiSmall(), ColorRole::textSecondary, Qt::AlignLeading);
    c.text(c.box(inset, dateTop + 18, dateWidth, 14), view.number, amountFont(10.5, QFont::Normal),
           ColorRole::textTertiary, Qt::AlignLeading);

    // Description: title over subtitle, two lines each at most in the narrow tiers.
    const int figures = figuresWidth(frame);
    // In a row of 800 with a date of 80 and figures of 324, `x` is 116 and the description gets
    // 800 - 24 - 324 - 12 - 116 = 324.
    const int x = inset + dateWidth + gap;
    const int width = w - inset - figures - gap - x;
    const QFont titleFont = Theme::uiMedium();
    QStringList title = TextBlock::lines(titleFont, view.title, width, wide ? 1 : 2);
    // In the narrow tiers title and subtitle share three lines: a title of two leaves one for the
    // subtitle, a title of one leaves two. The wide tier allows one each.
    const int subtitleLines = view.subtitle.empty() ? 0 : (wide || title.size() > 1 ? 1 : 2);
    // `subtitleLines` is what the subtitle may take, this is what it will take. The parts are
    // measured before the block is centred; otherwise a short subtitle would leave an empty second
    // line and push the title up.
    const int subtitleNeed = [&] {
        if (subtitleLines < 2) return subtitleLines;
        int total = 0;
        for (const LedgerRows::Part& part : view.subtitle)
            total += Painting::textWidth(part.amountFont ? amountFont(10.5, QFont::Normal) : Theme::uiSmall(),
                                         LedgerRows::separator + part.text);
        return total > width ? 2 : 1;
    }();
    // One title line and one subtitle line make 17 + 2 + 15 = 34; a second title line makes it 51.
    const int blockHeight = static_cast<int>(title.size()) * 17 + (subtitleNeed > 0 ? 2 + subtitleNeed * 15 : 0);
    const int top = (h - blockHeight) / 2;
    c.lines(c.box(x, top, width, static_cast<int>(title.size()) * 17), title, titleFont, ColorRole::textPrimary);
    if (subtitleNeed > 0)
        drawParts(c, x, top + static_cast<int>(title.size()) * 17 + 2, width, view.subtitle, subtitleNeed);

    // Figures.
    const RegisterRow& row = *item.row;
    const CurrencyCode& reporting = frame.columns.reporting;
    const int a = amountWidth(frame);
    const int right = w - inset;
    switch (frame.columns.tier) {
    case LedgerTier::wide: {
        const QFont medium = amountFont(12, QFont::Medium);
        // A zero becomes a dash in a fainter colour. The balance does not go through here, so a
        // balance of zero is written out as money.
        const auto figure = [&](int at, const Decimal& value) {
            if (value.isZero())
                c.text(c.box(at, 0, a, h), dash, medium, ColorRole::textDisabled, Qt::AlignTrailing);
            else
                c.text(c.box(at, 0, a, h), money(value, reporting), medium, ColorRole::textPrimary, Qt::AlignTrailing);
        };
        figure(right - 3 * a - 2 * gap, row.debit());
        figure(right - 2 * a - gap, row.credit());
        c.text(c.box(right - a, 0, a, h), money(item.balance, reporting), amountFont(12, QFont::DemiBold),
               ColorRole::textPrimary, Qt::AlignTrailing);
        break;
    }
    case LedgerTier::compact:
        // Ends where the balance column's gap begins. `view.debit` picks both the amount and its
        // label, so the two cannot disagree.
        sideFigure(c, right - a - gap, 0, h, money(view.debit ? row.debit() : row.credit(), reporting), view.debit,
                   amountFont(12, QFont::Medium));
        c.text(c.box(right - a, 0, a, h), money(item.balance, reporting), amountFont(12, QFont::DemiBold),
               ColorRole::textPrimary, Qt::AlignTrailing);
        break;
    case LedgerTier::stacked: {
        // Amount and balance are centred as one block of 32: in a row 60 high it starts at 14.
        const int stackTop = (h - (16 + 2 + 14)) / 2;
        sideFigure(c, right, stackTop, 16, money(view.debit ? row.debit() : row.credit(), reporting), view.debit,
                   amountFont(12, QFont::DemiBold));
        c.text(c.box(right - a - extraWidth(frame), stackTop + 18, a + extraWidth(frame), 14), money(item.balance, reporting),
               amountFont(10.5, QFont::Normal), ColorRole::textSecondary, Qt::AlignTrailing);
        break;
    }
    }
}

// The balance at the trailing end of opening and closing rows, whole even when wider than a column.
void trailingFigure(const Canvas& c, const Decimal& amount) {
    const QString text = money(amount, c.frame.columns.reporting);
    const QFont font = amountFont(12, QFont::DemiBold);
    // In the stacked tier the figure stops short by the label's room, so it ends level with the
    // amounts of the lines although it has no label itself.
    const int end = c.whole.width() - inset - (c.frame.columns.tier == LedgerTier::stacked ? extraWidth(c.frame) : 0);
    // A text wider than the column grows towards the leading edge: 130 in a column of 100 starts
    // 130 before `end`.
    const int width = std::max(amountWidth(c.frame), Painting::textWidth(font, text));
    c.text(c.box(end - width, 0, width, c.whole.height()), text, font, ColorRole::textPrimary, Qt::AlignTrailing);
}

// The room `trailingFigure` takes, for callers that fit a title beside it. Font and sums must stay
// the same in both, or a long balance would run into the title.
int trailingFigureWidth(const Canvas& c, const Decimal& amount) {
    return std::max(amountWidth(c.frame), Painting::textWidth(amountFont(12, QFont::DemiBold),
                                                             money(amount, c.frame.columns.reporting))) +
           (c.frame.columns.tier == LedgerTier::stacked ? extraWidth(c.frame) : 0);
}

void paintOpening(const Canvas& c, const LedgerItem& item) {
    const int h = c.whole.height();
    c.painter.fillRect(c.whole, Theme::color(ColorRole::bgSurface));
    c.symbol(c.box(inset, 0, 14, h), item.restart ? QStringLiteral("arrow.counterclockwise") : QStringLiteral("arrow.down.to.line"),
             11, Icons::Weight::regular, ColorRole::textTertiary, true);
    const int x = inset + 14 + gap;
    // Reckoned from the amount's own width, so a long balance shortens the title and the note.
    const int width = c.whole.width() - x - 8 - trailingFigureWidth(c, item.amount) - inset;
    const QFont titleFont = Theme::system(13, QFont::DemiBold);
    const QFont subFont = Theme::system(11);
    const QStringList sub = item.sub ? TextBlock::lines(subFont, *item.sub, width, 2) : QStringList();
    // The title takes 17 and the note follows after 1 of space; without a note the title is
    // centred alone.
    const int block = 17 + (sub.isEmpty() ? 0 : 1 + TextBlock::height(subFont, sub.size()));
    const int top = (h - block) / 2;
    c.text(c.box(x, top, width, 17), item.title, titleFont, ColorRole::textPrimary, Qt::AlignLeading);
    if (!sub.isEmpty())
        c.lines(c.box(x, top + 18, width, TextBlock::height(subFont, sub.size())), sub, subFont, ColorRole::textTertiary);
    trailingFigure(c, item.amount);
}

// Uses the column positions of an ordinary line, so its figures stand under the same titles; the
// symbol takes the place of the date.
void paintEarlier(const Canvas& c, const LedgerItem& item) {
    const Frame& frame = c.frame;
    const int h = c.whole.height();
    c.painter.fillRect(c.whole, Painting::tinted(ColorRole::bgSurface, 0.5));
    const int dateWidth = qRound(frame.columns.dateWidth);
    c.symbol(c.box(inset, 0, dateWidth, h), QStringLiteral("sum"), 11, Icons::Weight::regular, ColorRole::textTertiary,
             false);
    const int figures = figuresWidth(frame);
    const int x = inset + dateWidth + gap;
    const int width = c.whole.width() - inset - figures - gap - x;
    const QFont labelFont = Theme::uiMedium();
    const QFont subFont = Theme::system(11);
    const QStringList label = TextBlock::lines(labelFont, tr("Earnings from earlier years · not posted"), width, 2);
    const QStringList sub = TextBlock::lines(subFont, item.title, width, 2);
    const int labelHeight = TextBlock::height(labelFont, label.size());
    const int block = labelHeight + 2 + TextBlock::height(subFont, sub.size());
    const int top = (h - block) / 2;
    c.lines(c.box(x, top, width, labelHeight), label, labelFont, ColorRole::textSecondary);
    c.lines(c.box(x, top + labelHeight + 2, width, TextBlock::height(subFont, sub.size())), sub, subFont,
            ColorRole::textTertiary);

    const CurrencyCode& reporting = frame.columns.reporting;
    const QFont rowFont = amountFont(12, QFont::Medium);
    const int a = amountWidth(frame);
    const int right = c.whole.width() - inset;
    // The sign picks the side and is then dropped: -250 appears as 250 on the debit side, 250 as
    // 250 on the credit side.
    const bool loss = item.amount.isNegative();
    // Figure and label form one text here, where `sideFigure` gives them a box each; the narrow
    // tiers align it as a whole.
    const QString side = FigureText::money(item.amount.magnitude(), reporting) + QLatin1Char(' ') + LedgerRows::sideLabel(loss);
    switch (frame.columns.tier) {
    case LedgerTier::wide: {
        const auto cell = [&](int at, bool shows, const Decimal& value) {
            if (shows)
                c.text(c.box(at, 0, a, h), money(value, reporting), rowFont, ColorRole::textSecondary, Qt::AlignTrailing);
            else
                c.text(c.box(at, 0, a, h), dash, rowFont, ColorRole::textDisabled, Qt::AlignTrailing);
        };
        // An amount of zero passes neither test, so both cells show a dash.
        cell(right - 3 * a - 2 * gap, loss, item.amount.magnitude());
        cell(right - 2 * a - gap, item.amount.signum() > 0, item.amount);
        c.text(c.box(right - a, 0, a, h), money(item.balance, reporting), amountFont(12, QFont::DemiBold),
               ColorRole::textPrimary, Qt::AlignTrailing);
        break;
    }
    case LedgerTier::compact:
        c.text(c.box(right - 2 * a - extraWidth(frame) - gap, 0, a + extraWidth(frame), h), side, rowFont, ColorRole::textSecondary, Qt::AlignTrailing);
        c.text(c.box(right - a, 0, a, h), money(item.balance, reporting), amountFont(12, QFont::DemiBold),
               ColorRole::textPrimary, Qt::AlignTrailing);
        break;
    case LedgerTier::stacked: {
        const int stackTop = (h - 32) / 2;
        c.text(c.box(right - a - extraWidth(frame), stackTop, a + extraWidth(frame), 16), side, rowFont, ColorRole::textSecondary, Qt::AlignTrailing);
        c.text(c.box(right - a - extraWidth(frame), stackTop + 18, a + extraWidth(frame), 14), money(item.balance, reporting),
               amountFont(10.5, QFont::Normal), ColorRole::textSecondary, Qt::AlignTrailing);
        break;
    }
    }
}

// The parts of a match total's first line: its text and the "Clear search" button.
struct MatchLine {
    QString text;
    QString button;
    // `x` and `top` count from the row's own corner; whoever uses them adds the position of the
    // row.
    int x = 0;
    int textWidth = 0;
    int buttonWidth = 0;
    int top = 0;
};

// `matchLine` measures the button with this font and `paintMatchTotal` draws it with the same one;
// two different fonts would part the clickable area from the words.
QFont buttonFont() {
    QFont font = Theme::uiSmall();
    font.setWeight(QFont::Medium);
    return font;
}

// Shared by `paintMatchTotal` and `clearSearchRect`, so the clickable area lies where the button
// is drawn, as long as both get the same rectangle, query and frame.
MatchLine matchLine(const QRect& rect, const LedgerItem& item, const QString& query, const Frame& frame) {
    MatchLine line;
    // The arguments come as total, then matches, which is why the format numbers them the other
    // way round: `of` 40 and `lines` 3 read as 3 of 40.
    line.text = trn("%2$ld of %1$ld lines match “%3$@”", "%2$ld of 1 line matches “%3$@”", item.of, item.lines, query);
    line.button = lookedUp(textKey("Clear search"));
    line.x = inset + 14 + gap;
    const int figures = frame.columns.tier == LedgerTier::wide ? 3 * amountWidth(frame) + 3 * gap : 0;
    const int width = rect.width() - inset - figures - line.x;
    line.buttonWidth = Painting::textWidth(buttonFont(), line.button);
    // The button keeps its full width and the text gives way: with a width of 200 and a button of
    // 70, the text gets 200 - 10 - 70 = 120 at most, and 0 where even the button does not fit.
    line.textWidth = std::min(Painting::textWidth(Theme::system(13, QFont::DemiBold), line.text),
                              std::max(0, width - 10 - line.buttonWidth));
    // Sets 28 aside for the note below, however many lines it takes, so the button's place does
    // not depend on how the note wraps.
    line.top = (rect.height() - (17 + 2 + 28)) / 2;
    return line;
}

void paintMatchTotal(const Canvas& c, const LedgerItem& item, const QString& query) {
    const Frame& frame = c.frame;
    const int h = c.whole.height();
    c.symbol(c.box(inset, 0, 14, h), QStringLiteral("line.3.horizontal.decrease"), 11, Icons::Weight::regular,
             ColorRole::textTertiary, true);
    const MatchLine line = matchLine(c.whole, item, query, frame);
    c.text(c.box(line.x, line.top, line.textWidth, 17), line.text, Theme::system(13, QFont::DemiBold),
           ColorRole::textPrimary, Qt::AlignLeading);
    c.text(c.box(line.x + line.textWidth + 10, line.top, line.buttonWidth, 17), line.button, buttonFont(),
           ColorRole::accentText, Qt::AlignLeading);
    // The same sums as in `matchLine`, so the note keeps clear of the figures just as the first
    // line does.
    const int figures = frame.columns.tier == LedgerTier::wide ? 3 * amountWidth(frame) + 3 * gap : 0;
    const int width = c.whole.width() - inset - figures - line.x;
    const QFont noteFont = Theme::system(11);
    const QStringList note =
        TextBlock::lines(noteFont, tr("Balances count every line of the account, matching or not."), width, 2);
    c.lines(c.box(line.x, line.top + 19, width, TextBlock::height(noteFont, note.size())), note, noteFont,
            ColorRole::textTertiary);
    // The narrow tiers show no totals of the matches, and `spokenText` leaves them out there too.
    if (frame.columns.tier != LedgerTier::wide) return;
    const int a = amountWidth(frame);
    const int right = c.whole.width() - inset;
    const QFont font = amountFont(12, QFont::DemiBold);
    const auto figure = [&](int at, const Decimal& value) {
        c.text(c.box(at, 0, a, h), value.isZero() ? dash : money(value, frame.columns.reporting), font,
               ColorRole::textPrimary, Qt::AlignTrailing);
    };
    // The totals stand under the debit and credit columns of the lines; the balance column stays
    // empty.
    figure(right - 3 * a - 2 * gap, item.debit);
    figure(right - 2 * a - gap, item.credit);
}

void paintDivider(const Canvas& c, const LedgerItem& item) {
    const int h = c.whole.height();
    const QFont font = Theme::system(11);
    const int symbolWidth = qRound(Icons::pixelsForPoints(10));
    c.symbol(c.box(inset, 0, symbolWidth, h), item.symbol, 10, Icons::Weight::regular, ColorRole::textTertiary, true);
    const int x = inset + symbolWidth + 8;
    // Takes off 8 before the rule and 24 for the rule itself, so that a piece of it remains beside
    // a long text.
    const int available = c.whole.width() - inset - x - 8 - 24;
    const QStringList text = TextBlock::lines(font, item.title, available, 2);
    // The rule starts after the widest wrapped line rather than after the room the text was
    // offered, so a short text gets a long rule.
    int textWidth = 0;
    for (const QString& shown : text) textWidth = std::max(textWidth, Painting::textWidth(font, shown));
    const int textHeight = TextBlock::height(font, text.size());
    c.lines(c.box(x, (h - textHeight) / 2, textWidth, textHeight), text, font, ColorRole::textTertiary);
    const int ruleX = x + textWidth + 8;
    c.painter.fillRect(c.visual(c.box(ruleX, h / 2, c.whole.width() - inset - ruleX, 1)), Theme::color(ColorRole::border));
}

void paintMessage(const Canvas& c, const LedgerItem& item) {
    const int h = c.whole.height();
    const int symbolWidth = qRound(Icons::pixelsForPoints(11));
    c.symbol(c.box(inset, 0, symbolWidth, h), item.symbol, 11, Icons::Weight::regular, ColorRole::textTertiary, true);
    const int x = inset + symbolWidth + 10;
    const QFont font = Theme::uiSmall();
    // No limit on lines is passed here, unlike in the other wrapped texts of these rows; the block
    // is centred by the height it comes to.
    const QStringList text = TextBlock::lines(font, item.title, c.whole.width() - inset - x);
    const int textHeight = TextBlock::height(font, text.size());
    c.lines(c.box(x, (h - textHeight) / 2, c.whole.width() - inset - x, textHeight), text, font, ColorRole::textTertiary);
}

} // namespace

// An item of kind `line` needs its view and a `row`; when the view is null, just the hairline is
// drawn. The clip keeps texts taller than the row out of its neighbours.
void paint(QPainter& painter, const QRect& rect, const LedgerItem& item, const LedgerRows::LineView* line,
           bool selected, const QString& query, const Frame& frame) {
    painter.save();
    painter.setClipRect(rect);
    painter.setLayoutDirection(frame.direction);
    const Canvas canvas{painter, rect, frame};
    switch (item.kind) {
    case Kind::line:
        if (line) paintLine(canvas, item, *line, selected);
        break;
    case Kind::opening: paintOpening(canvas, item); break;
    case Kind::earlier: paintEarlier(canvas, item); break;
    case Kind::matchTotal: paintMatchTotal(canvas, item, query); break;
    case Kind::divider: paintDivider(canvas, item); break;
    case Kind::message: paintMessage(canvas, item); break;
    case Kind::closing: {
        // `paintClosing` saves the painter, clips and draws a hairline itself, so the state saved
        // here is undone first. Going on to the end of the function would draw the line twice and
        // restore once too often.
        painter.restore();
        paintClosing(painter, rect, item.title, item.debit, item.credit, item.amount, frame);
        return;
    }
    // An item of this kind gets the hairline alone; the column titles come from `paintHeader`.
    case Kind::header: break;
    }
    Painting::hairline(painter, QRectF(rect), Painting::LineEdge::bottom, ColorRole::borderSubtle, frame.direction);
    painter.restore();
}

// Gives the button's area in the coordinates of `rect`, already mirrored for a right-to-left
// table. The 10 before the button and the height of 17 repeat its box in `paintMatchTotal` and
// have to change with it.
QRect clearSearchRect(const QRect& rect, const LedgerItem& item, const QString& query, const Frame& frame) {
    const MatchLine line = matchLine(rect, item, query, frame);
    const QRect logical(rect.left() + line.x + line.textWidth + 10, rect.top() + line.top, line.buttonWidth, 17);
    return QStyle::visualRect(frame.direction, rect, logical);
}

void paintHeader(QPainter& painter, const QRect& rect, const Frame& frame) {
    painter.save();
    painter.setLayoutDirection(frame.direction);
    painter.fillRect(rect, Theme::color(ColorRole::bgApp));
    const Canvas c{painter, rect, frame};
    const QFont font = Theme::caption();
    const int h = rect.height();
    const int a = amountWidth(frame);
    const int right = rect.width() - inset;
    // The list holds 5, 4 or 3 titles by tier, and the indexes below depend on that: the balance
    // is `titles[4]` when wide, `titles[3]` when compact, and part of `titles[2]` when stacked.
    const QStringList titles = headerTitles(frame.columns);
    c.text(c.box(inset, 0, qRound(frame.columns.dateWidth), h), titles[0], font, ColorRole::textTertiary,
           Qt::AlignLeading);
    const int x = inset + qRound(frame.columns.dateWidth) + gap;
    c.text(c.box(x, 0, rect.width() - inset - figuresWidth(frame) - gap - x, h), titles[1], font,
           ColorRole::textTertiary, Qt::AlignLeading);
    switch (frame.columns.tier) {
    case LedgerTier::wide:
        c.text(c.box(right - 3 * a - 2 * gap, 0, a, h), titles[2], font, ColorRole::textTertiary, Qt::AlignTrailing);
        c.text(c.box(right - 2 * a - gap, 0, a, h), titles[3], font, ColorRole::textTertiary, Qt::AlignTrailing);
        c.text(c.box(right - a, 0, a, h), titles[4], font, ColorRole::textTertiary, Qt::AlignTrailing);
        break;
    case LedgerTier::compact:
        // The box includes the label's room, so the title ends where the Dr or Cr labels of the
        // lines end and not over the amounts.
        c.text(c.box(right - 2 * a - extraWidth(frame) - gap, 0, a + extraWidth(frame), h), titles[2], font,
               ColorRole::textTertiary, Qt::AlignTrailing);
        c.text(c.box(right - a, 0, a, h), titles[3], font, ColorRole::textTertiary, Qt::AlignTrailing);
        break;
    case LedgerTier::stacked:
        c.text(c.box(right - a - extraWidth(frame), 0, a + extraWidth(frame), h), titles[2], font,
               ColorRole::textTertiary, Qt::AlignTrailing);
        break;
    }
    Painting::hairline(painter, QRectF(rect), Painting::LineEdge::bottom, ColorRole::border, frame.direction);
    painter.restore();
}

QStringList headerTitles(const LedgerColumns& columns) {
    switch (columns.tier) {
    case LedgerTier::wide: return {tr("Date"), tr("Description"), tr("Debit"), tr("Credit"), tr("Balance")};
    case LedgerTier::compact: return {tr("Date"), tr("Description"), tr("Amount"), tr("Balance")};
    case LedgerTier::stacked: return {tr("Date"), tr("Description"), BidiText::joined({tr("Amount"), tr("Balance")})};
    }
    return {};
}

// Follows what the row paints in the same tier: wide names the debit and the credit by their
// titles, the narrower tiers say one amount with its side. A figure with nothing to say, or a note
// that is missing, goes into `parts` as an empty string.
QString spokenText(const LedgerItem& item, const LedgerRows::LineView* line, const QString& query,
                   const LedgerColumns& columns) {
    const CurrencyCode& reporting = columns.reporting;
    const bool wide = columns.tier == LedgerTier::wide;
    // A figure of the wide tier's debit or credit column, after the column's title; a zero
    // shows a dash there and says nothing.
    const auto column = [&](const char* title, const Decimal& value) {
        return value.isZero() ? QString() : SpokenText::labelled(tr(title), money(value, reporting));
    };
    const auto balance = [&](const Decimal& value) {
        return SpokenText::labelled(tr("Balance"), money(value, reporting));
    };
    QStringList parts;
    switch (item.kind) {
    case Kind::line: {
        // Without a view there is no text to read out, just as `paint` draws none.
        if (!line) return {};
        parts << line->date << line->number << line->title;
        for (const LedgerRows::Part& part : line->subtitle) parts << part.text;
        const RegisterRow& row = *item.row;
        if (wide) {
            parts << column("Debit", row.debit()) << column("Credit", row.credit());
        } else {
            parts << money(line->debit ? row.debit() : row.credit(), reporting) + QLatin1Char(' ') +
                         LedgerRows::sideLabel(line->debit);
        }
        parts << balance(item.balance);
        break;
    }
    case Kind::opening: parts << item.title << item.sub.value_or(QString()) << money(item.amount, reporting); break;
    case Kind::earlier: {
        parts << tr("Earnings from earlier years · not posted") << item.title;
        const bool loss = item.amount.isNegative();
        if (wide) {
            // At most one of the two is filled; for an amount of zero both stay empty, where the
            // painted row has dashes.
            parts << (loss ? column("Debit", item.amount.magnitude()) : QString())
                  << (item.amount.signum() > 0 ? column("Credit", item.amount) : QString());
        } else {
            parts << FigureText::money(item.amount.magnitude(), reporting) + QLatin1Char(' ') +
                         LedgerRows::sideLabel(loss);
        }
        parts << balance(item.balance);
        break;
    }
    case Kind::matchTotal:
        // The button's words belong to the row's text, since the button is painted inside the row.
        parts << trn("%2$ld of %1$ld lines match “%3$@”", "%2$ld of 1 line matches “%3$@”", item.of, item.lines, query)
              << lookedUp(textKey("Clear search")) << tr("Balances count every line of the account, matching or not.");
        if (wide) parts << column("Debit", item.debit) << column("Credit", item.credit);
        break;
    case Kind::divider:
    case Kind::message: parts << item.title; break;
    case Kind::closing:
        parts << item.title;
        if (wide) parts << column("Debit", item.debit) << column("Credit", item.credit);
        parts << money(item.amount, reporting);
        break;
    case Kind::header: break;
    }
    return SpokenText::joined(parts);
}

// Takes the title and figures one by one, so a closing row can be drawn without a `LedgerItem`;
// `paint` passes those of its item.
void paintClosing(QPainter& painter, const QRect& rect, const QString& title, const Decimal& debit,
                  const Decimal& credit, const Decimal& amount, const Frame& frame) {
    painter.save();
    painter.setClipRect(rect);
    painter.setLayoutDirection(frame.direction);
    painter.fillRect(rect, Theme::color(ColorRole::bgSurface));
    const Canvas c{painter, rect, frame};
    const int h = rect.height();
    c.symbol(c.box(inset, 0, 14, h), QStringLiteral("arrow.up.to.line"), 11, Icons::Weight::regular,
             ColorRole::textTertiary, true);
    const int x = inset + 14 + gap;
    const int figure = trailingFigureWidth(c, amount);
    const int a = amountWidth(frame);
    const bool wide = frame.columns.tier == LedgerTier::wide;
    // With amounts of 100 the two totals take 2 * (100 + 12) = 224 from the title's room.
    const int totals = wide ? 2 * (a + gap) : 0;
    c.text(c.box(x, 0, rect.width() - inset - figure - totals - 8 - x, h), title, Theme::system(13, QFont::DemiBold),
           ColorRole::textPrimary, Qt::AlignLeading);
    if (wide) {
        const int right = rect.width() - inset - figure;
        const QFont font = amountFont(12, QFont::Normal);
        const auto cell = [&](int at, const Decimal& value) {
            c.text(c.box(at, 0, a, h), value.isZero() ? dash : money(value, frame.columns.reporting), font,
                   ColorRole::textSecondary, Qt::AlignTrailing);
        };
        // Counted back from the width the balance really takes. When that is the column's width,
        // the totals stand under the debit and credit of the lines; a wider balance moves them
        // towards the leading edge so that they do not overlap.
        cell(right - 2 * a - 2 * gap, debit);
        cell(right - a - gap, credit);
    }
    trailingFigure(c, amount);
    Painting::hairline(painter, QRectF(rect), Painting::LineEdge::bottom, ColorRole::borderSubtle, frame.direction);
    painter.restore();
}

} // namespace kelvo::LedgerRowPainter
