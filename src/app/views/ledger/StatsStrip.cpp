/*
 * Measures and paints a strip of text: a name with a note beside or under it, then labelled
 * figures in one row or two, and a hairline along the bottom. Both heightForWidth() and
 * paintEvent() build on head(), fitsOneRow() and figuresHeight(), so the height asked of the
 * layout matches what is drawn. The gaps of 10, 3 and 2 pixels are written out in the measuring
 * and in the drawing code, and have to change in both together.
 */
#include "app/views/ledger/StatsStrip.h"

#include <QPainter>

#include <algorithm>

#include "app/views/kit/Painting.h"
#include "app/views/kit/TextBlock.h"

namespace kelvo {

namespace {

constexpr int stripInset = 24;
constexpr int stripPadding = 12;

QFont nameFont() { return Theme::system(15, QFont::DemiBold); }
QFont labelFont() { return Theme::uiSmall(); }
QFont valueFont() { return Theme::amount(17, QFont::Medium); }
QFont noteFont() { return Theme::system(11); }

int lineHeight(const QFont& font) { return TextBlock::height(font, 1); }

} // namespace

StatsStrip::StatsStrip(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ledgerStats"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Without this flag in the policy a layout would not ask heightForWidth(), and a wrapped name
    // or a second row of figures would get no extra height.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    Painting::followTheme(this);
}

void StatsStrip::setProps(const Props& props) {
    if (props == props_) return;
    props_ = props;
    // New texts can change the wrapping and so the height; a repaint alone would draw them in the
    // old one.
    updateGeometry();
    update();
}

StatsStrip::Head StatsStrip::head(int width) const {
    Head result;
    const int available = width - 2 * stripInset;
    const int nameWidth = Painting::textWidth(nameFont(), props_.name);
    const int noteWidth = Painting::textWidth(labelFont(), props_.kindNote);
    // With a name 200 wide and a note 100 wide, 310 is needed: at width 800 the 752 between the
    // insets hold it, at width 300 the 252 do not and both wrap.
    result.sideBySide = nameWidth + 10 + noteWidth <= available;
    if (result.sideBySide) {
        result.name = {props_.name};
        result.note = {props_.kindNote};
        result.height = lineHeight(nameFont());
    } else {
        // Both wrap rather than being cut: the name first, the note on the lines below.
        result.name = TextBlock::lines(nameFont(), props_.name, available);
        result.note = TextBlock::lines(labelFont(), props_.kindNote, available);
        result.height = TextBlock::height(nameFont(), result.name.size()) + 2 +
                        TextBlock::height(labelFont(), result.note.size());
    }
    return result;
}

// The widest of label, value and note decides. The value's font is a parameter because
// paintEvent() measures again with smaller ones.
int StatsStrip::figureWidth(const LedgerFigures::StatFigure& figure, const QFont& values) const {
    int width = std::max(Painting::textWidth(labelFont(), figure.label), Painting::textWidth(values, figure.value));
    if (figure.note) width = std::max(width, Painting::textWidth(noteFont(), *figure.note));
    return width;
}

bool StatsStrip::fitsOneRow(int width) const {
    int total = 0;
    for (std::size_t i = 0; i < props_.figures.size(); ++i)
        total += figureWidth(props_.figures[i], valueFont()) + (i ? 32 : 0);
    // Four figures of 100 each need 400 + 3 * 32 = 496, so they share a row from a width of 544
    // up. The 32 is the spacing paintEvent() uses for a single row.
    return total <= width - 2 * stripInset;
}

// Covers the figures in [from, to), with `to` allowed past the end. One figure with a note makes
// the whole row taller, since the figures of a row share their lines.
int StatsStrip::figuresHeight(std::size_t from, std::size_t to) const {
    bool notes = false;
    for (std::size_t i = from; i < to && i < props_.figures.size(); ++i) notes = notes || props_.figures[i].note;
    return lineHeight(labelFont()) + 3 + lineHeight(valueFont()) + (notes ? 3 + lineHeight(noteFont()) : 0);
}

int StatsStrip::heightForWidth(int width) const {
    // Decides between one row and two by the same test as paintEvent(); the second row starts at
    // the fourth figure.
    const int figures = fitsOneRow(width) ? figuresHeight(0, props_.figures.size())
                                          : figuresHeight(0, 3) + 10 + figuresHeight(3, props_.figures.size());
    return stripPadding + head(width).height + 10 + figures + stripPadding;
}

// The height is hinted for the present width, with 800 standing in while the widget has none.
QSize StatsStrip::sizeHint() const { return {800, heightForWidth(width() > 0 ? width() : 800)}; }

void StatsStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const Qt::LayoutDirection direction = layoutDirection();
    painter.setLayoutDirection(direction);
    const QRect whole = rect();
    const int available = width() - 2 * stripInset;
    const Head top = head(width());
    if (top.sideBySide) {
        const int nameWidth = Painting::textWidth(nameFont(), props_.name);
        TextBlock::draw(painter, QRect(stripInset, stripPadding, nameWidth, top.height), whole, direction, top.name, nameFont(),
                        ColorRole::textPrimary, Qt::AlignLeading);
        // The note on the name's baseline.
        const int baseline = stripPadding + qRound(QFontMetricsF(nameFont()).ascent());
        // The two fonts differ in ascent, so the note's top is found by going up from the shared
        // baseline by its own ascent.
        const int noteTop = baseline - qRound(QFontMetricsF(labelFont()).ascent());
        TextBlock::draw(painter, QRect(stripInset + nameWidth + 10, noteTop, available - nameWidth - 10, lineHeight(labelFont())),
                        whole, direction, top.note, labelFont(), ColorRole::textTertiary, Qt::AlignLeading);
    } else {
        const int nameHeight = TextBlock::height(nameFont(), top.name.size());
        TextBlock::draw(painter, QRect(stripInset, stripPadding, available, nameHeight), whole, direction, top.name, nameFont(),
                        ColorRole::textPrimary, Qt::AlignLeading);
        TextBlock::draw(painter, QRect(stripInset, stripPadding + nameHeight + 2, available, top.height - nameHeight - 2), whole,
                        direction, top.note, labelFont(), ColorRole::textTertiary, Qt::AlignLeading);
    }

    const auto drawRow = [&](std::size_t from, std::size_t to, int y, int spacing) {
        // Where even a row of its own is too narrow for its figures, they are drawn smaller,
        // all at one size.
        QFont values = valueFont();
        // The row's width with the values in `font`. Labels and notes keep their size, so
        // shrinking stops helping once they are the widest parts; the loop below therefore also
        // ends at pixel size 1.
        const auto across = [&](const QFont& font) {
            int total = 0;
            for (std::size_t i = from; i < to && i < props_.figures.size(); ++i)
                total += figureWidth(props_.figures[i], font) + (i > from ? spacing : 0);
            return total;
        };
        while (values.pixelSize() > 1 && across(values) > available) values.setPixelSize(values.pixelSize() - 1);
        int x = stripInset;
        for (std::size_t i = from; i < to && i < props_.figures.size(); ++i) {
            const LedgerFigures::StatFigure& figure = props_.figures[i];
            const int w = figureWidth(figure, values);
            int at = y;
            TextBlock::draw(painter, QRect(x, at, w, lineHeight(labelFont())), whole, direction, {figure.label},
                            labelFont(), ColorRole::textTertiary, Qt::AlignLeading);
            at += lineHeight(labelFont()) + 3;
            TextBlock::draw(painter, QRect(x, at, w, lineHeight(valueFont())), whole, direction, {figure.value}, values,
                            figure.color, Qt::AlignLeading);
            // Steps by the height of the full-size value font even when the values were shrunk,
            // which keeps the notes where figuresHeight() reckoned them.
            at += lineHeight(valueFont()) + 3;
            if (figure.note)
                TextBlock::draw(painter, QRect(x, at, w, lineHeight(noteFont())), whole, direction, {*figure.note},
                                noteFont(), ColorRole::textTertiary, Qt::AlignLeading);
            x += w + spacing;
        }
    };
    const int figuresTop = stripPadding + top.height + 10;
    if (fitsOneRow(width())) {
        drawRow(0, props_.figures.size(), figuresTop, 32);
    } else {
        drawRow(0, 3, figuresTop, 28);
        // The second row begins below the first one's real height, which depends on whether one of
        // the first three figures has a note.
        drawRow(3, props_.figures.size(), figuresTop + figuresHeight(0, 3) + 10, 28);
    }
    Painting::hairline(painter, QRectF(whole), Painting::LineEdge::bottom, ColorRole::border, direction);
}

} // namespace kelvo

#include "moc_StatsStrip.cpp"
