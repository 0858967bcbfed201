#include "app/views/kit/controls/TextLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

#include "app/views/kit/AccessibleFactories.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/TextBlock.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/model/SpokenText.h"

namespace kelvo {

namespace {

// Lays `layout` out in lines `width` wide as a wrapping label lays out its text: at word
// boundaries, inside a word only where it is wider than the line, each line on a whole pixel
// after the font's leading, its baseline a `TextBlock::lineStep` below the one before (the
// first line's ascent and the last one's descent stay whole, so no mark is cut at the label's
// edges). Gives the height of the lines.
int wrapLines(QTextLayout& layout, const QFont& font, int width) {
    QTextOption option = layout.textOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const double leading = QFontMetricsF(font).leading();
    double baseline = 0;
    double descent = 0;
    double bottom = 0;
    bool first = true;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(1, width));
        const double top =
            first ? std::ceil(leading)
                  : std::ceil(baseline + TextBlock::lineStep(font, descent + leading + line.ascent()) - line.ascent());
        line.setPosition(QPointF(0, top));
        baseline = top + line.ascent();
        descent = line.descent();
        bottom = top + line.height();
        first = false;
    }
    layout.endLayout();
    return static_cast<int>(std::ceil(bottom));
}

// The font a wrapping text is laid out in at `width`: its own, or smaller where a figure of it is
// wider than a line, so that the figure holds one line rather than break.
QFont wrapFont(const QFont& font, const QString& text, int width) {
    const std::vector<QString> figures = Painting::amountWords(text);
    const QFontMetricsF metrics(font);
    const bool tooWide = std::ranges::any_of(
        figures, [&](const QString& figure) { return metrics.horizontalAdvance(figure) > std::max(1, width); });
    return tooWide ? Painting::fitting(font, figures, std::max(1, width)) : font;
}

// Whether `label`'s text can be selected (its text control lays it out and paints it).
bool selectable(const QLabel& label) {
    return bool(label.textInteractionFlags() &
                (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable));
}

// Whether the horizontal alignment `horizontal` is the widget's leading edge: not centred,
// trailing, justified or absolute.
bool leadsInWidgetTerms(Qt::Alignment horizontal) {
    return !(horizontal & (Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify));
}

// The label's text for a text layout, which breaks lines at its own separator, not at a newline.
QString layoutText(const QString& text) {
    QString prepared = text;
    prepared.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return prepared;
}

// A label to assistive technologies as Qt reads one, static text called by its words and said
// as the label of the control it names, its words plain and whole: an "&" it shows is a word of
// its text, not a mnemonic's mark. A label that shows nothing (a status with none to give) is not
// shown to them either: a screen reader would find an empty label there.
class TextLabelAccessible : public QAccessibleWidget {
public:
    explicit TextLabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        QString said = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && said.isEmpty()) said = static_cast<const QLabel*>(widget())->text();
        return SpokenText::plain(said);
    }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (static_cast<const TextLabel*>(widget())->saysNothing()) state.invisible = true;
        return state;
    }
    [[nodiscard]] QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto related = QAccessibleWidget::relations(match);
        if (match & QAccessible::Labelled)
            if (QAccessibleInterface* named = QAccessible::queryAccessibleInterface(static_cast<const QLabel*>(widget())->buddy()))
                related.append({named, QAccessible::Labelled});
        return related;
    }
};

QAccessibleInterface* textLabelFactory(const QString&, QObject* object) {
    auto* label = qobject_cast<TextLabel*>(object);
    return label ? new TextLabelAccessible(label) : nullptr;
}

} // namespace

TextLabel::TextLabel(const QFont& font, ColorRole role, QWidget* parent) : QLabel(parent), role_(role) {
    static const bool installed = [] {
        installAccessibleFactory(&textLabelFactory);
        return true;
    }();
    (void)installed;
    setTextFormat(Qt::PlainText);
    // Inside a button the label would otherwise paint in the palette's button text colour.
    setForegroundRole(QPalette::WindowText);
    setFont(font);
    recolour();
    connect(&ThemeNotifier::instance(), &ThemeNotifier::changed, this, &TextLabel::recolour);
}

TextLabel* TextLabel::made(const QFont& font, ColorRole role, const QString& text, QWidget* parent, bool wraps) {
    auto* label = new TextLabel(font, role, parent);
    if (wraps) {
        label->setWraps(true);
    } else {
        label->setElide(Qt::ElideRight);
    }
    label->setText(text);
    return label;
}

void TextLabel::setFont(const QFont& font) {
    font_ = font;
    QLabel::setFont(font);
}

void TextLabel::setRole(ColorRole role) {
    if (role == role_) return;
    role_ = role;
    recolour();
}

void TextLabel::setElide(Qt::TextElideMode mode) {
    elide_ = mode;
    if (mode != Qt::ElideNone) setWordWrap(false);
    updateGeometry();
    update();
}

void TextLabel::setWraps(bool wraps) {
    setWordWrap(wraps);
    if (wraps) elide_ = Qt::ElideNone;
    updateGeometry();
}

void TextLabel::setReading(Reading reading) {
    if (reading == reading_) return;
    reading_ = reading;
    update();
}

Qt::LayoutDirection TextLabel::textDirection() const {
    switch (reading_) {
    case Reading::firstLetter: return Painting::textDirection(text(), layoutDirection());
    case Reading::figuresLeftToRight: return Painting::readingDirection(text(), layoutDirection(), Qt::LeftToRight);
    case Reading::interface: return layoutDirection();
    }
    return layoutDirection();
}

TextLabel* TextLabel::keepLeading(Qt::Alignment vertical) {
    const bool rtl = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    setAlignment((rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute | vertical);
    return this;
}

bool TextLabel::wrapsItself() const {
    // A selectable label leaves its text to the label's own text control.
    return wordWrap() && elide_ == Qt::ElideNone && !selectable(*this);
}

int TextLabel::heightForWidth(int width) const {
    if (!wrapsItself()) return QLabel::heightForWidth(width);
    const QMargins margins = contentsMargins();
    const int lineWidth = width - margins.left() - margins.right();
    if (measuredText_ != text() || measuredFont_ != font()) {
        measuredText_ = text();
        measuredFont_ = font();
        measured_.clear();
    }
    const auto found = std::find_if(measured_.begin(), measured_.end(),
                                    [lineWidth](const Measured& m) { return m.width == lineWidth; });
    if (found != measured_.end()) return found->height + margins.top() + margins.bottom();
    const QFont shown = wrapFont(font(), text(), lineWidth);
    QTextLayout layout(layoutText(text()), shown);
    const int height = wrapLines(layout, shown, lineWidth);
    // A few widths: a window dragged wider measures a new one at every step.
    if (measured_.size() == 4) measured_.erase(measured_.begin());
    measured_.push_back({lineWidth, height});
    return height + margins.top() + margins.bottom();
}

QSize TextLabel::sizeHint() const {
    if (elide_ == Qt::ElideNone) return QLabel::sizeHint();
    // The text is drawn inside the margins, as a plain label's is.
    const QMargins margins = contentsMargins();
    return QSize(Painting::textWidth(font(), text()), QFontMetrics(font()).height()) +
           QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize TextLabel::minimumSizeHint() const {
    if (wrapsItself()) {
        // The label's own minimum is its longest word; one long word (a name without spaces)
        // would then hold the whole layout wider than its window. Past a dozen letters the
        // label may be narrower than that word, which then breaks where it must.
        QSize minimum = QLabel::minimumSizeHint();
        minimum.setWidth(std::min(minimum.width(), QFontMetrics(font()).averageCharWidth() * 12));
        return minimum;
    }
    if (elide_ == Qt::ElideNone) return QLabel::minimumSizeHint();
    const QMargins margins = contentsMargins();
    return QSize(QFontMetrics(font()).horizontalAdvance(QStringLiteral("…")) * 2, QFontMetrics(font()).height()) +
           QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

bool TextLabel::saysNothing() const { return SpokenText::plain(text()).isEmpty() && accessibleName().isEmpty(); }

void TextLabel::paintEvent(QPaintEvent* event) {
    // A label whose text came or went is drawn anew: assistive technologies hear it shown or gone.
    if (const bool silent = saysNothing(); silent != toldSilent_ && QAccessible::isActive()) {
        toldSilent_ = silent;
        QAccessible::State changed;
        changed.invisible = true;
        QAccessibleStateChangeEvent told(this, changed);
        QAccessible::updateAccessibility(&told);
    } else {
        toldSilent_ = silent;
    }
    if (wrapsItself()) {
        QPainter painter(this);
        painter.setPen(Theme::color(isEnabled() ? role_ : ColorRole::textDisabled));
        const QRect box = contentsRect();
        const QString shown = layoutText(Painting::drawnLine(text(), textDirection()));
        const QFont lineFont = wrapFont(font(), text(), box.width());
        QTextLayout layout(shown, lineFont);
        QTextOption option;
        // Placed by the label's alignment in the widget's direction, read in the text's own.
        const Qt::Alignment align = alignment();
        option.setAlignment(QStyle::visualAlignment(layoutDirection(), align & Qt::AlignHorizontal_Mask) &
                            Qt::AlignHorizontal_Mask);
        option.setTextDirection(textDirection());
        layout.setTextOption(option);
        const int height = wrapLines(layout, lineFont, box.width());
        int top = box.top();
        if (align & Qt::AlignBottom)
            top = box.bottom() + 1 - height;
        else if (align & Qt::AlignVCenter)
            top = box.top() + (box.height() - height) / 2;
        layout.draw(&painter, QPointF(box.left(), top));
        return;
    }
    // A one-line label without eliding is the plain label's, unless its text's direction is
    // set otherwise than by its first letter.
    const bool selects = selectable(*this);
    if (selects) placeSelectableText();
    const bool plainLine = !wordWrap() && !selects;
    const bool ownReading = reading_ != Reading::firstLetter && plainLine;
    if (elide_ == Qt::ElideNone && !ownReading) {
        if (plainLine && paintLeadingLine()) return;
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(shownFont());
    painter.setPen(Theme::color(isEnabled() ? role_ : ColorRole::textDisabled));
    const QRect box = contentsRect();
    const QString shown = shownText();
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    // In the text's own direction: an English name in a right-to-left window keeps its full
    // stop at its end.
    Painting::drawText(painter, QRectF(box),
                       int(Qt::AlignVCenter | (horizontal ? horizontal : Qt::AlignLeading)), shown, textDirection());
}

QString TextLabel::shownText() const {
    if (elide_ == Qt::ElideNone) return text();
    const QFontMetrics metrics(font());
    const int width = contentsRect().width();
    // Cut at its end after a whole word, as the rows' texts are: a comma left there would stand
    // apart from its word, at the far end of a right-to-left line. A text with an amount is
    // drawn smaller instead, whole, wherever it would be cut.
    if (Painting::holdsAmount(text())) return text();
    if (elide_ == Qt::ElideRight) return Painting::elidedAtWord(metrics, text(), width);
    return metrics.elidedText(text(), elide_, width);
}

QFont TextLabel::shownFont() const {
    if (elide_ == Qt::ElideNone || !Painting::holdsAmount(text())) return font();
    return Painting::fitting(font(), {text()}, contentsRect().width());
}

bool TextLabel::paintLeadingLine() {
    const Qt::Alignment align = alignment();
    const Qt::Alignment horizontal = align & Qt::AlignHorizontal_Mask;
    // Only a leading text in the widget's terms; a centred, trailing or absolute one is placed as
    // the plain label places it. An indent (the plain label's own, beside a frame) and a
    // mnemonic for a buddy are the plain label's business too.
    const bool leading = leadsInWidgetTerms(horizontal);
    if (!leading || text().isEmpty() || buddy() || indent() > 0 || frameWidth() > 0) return false;
    QPainter painter(this);
    painter.setFont(font());
    QStyleOption option;
    option.initFrom(this);
    const int margin = this->margin();
    const QRect box = contentsRect().adjusted(margin, margin, -margin, -margin);
    // The plain label would set the text by its own direction (an English name at the left of a
    // right-to-left window); it stands at the widget's leading edge instead, and reads inside as
    // the plain label reads it: by its first letter, a text without letters (a figure, a line of
    // figures) left to right.
    const Qt::LayoutDirection reads = Painting::readingDirection(text(), layoutDirection(), Qt::LeftToRight);
    const int flags = int(Qt::AlignAbsolute | (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) |
                          (align & Qt::AlignVertical_Mask) |
                          (reads == Qt::RightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight));
    style()->drawItemText(&painter, box, flags, option.palette, isEnabled(), Painting::drawnLine(text(), reads),
                          foregroundRole());
    return true;
}

void TextLabel::placeSelectableText() {
    const Qt::Alignment align = alignment();
    // An alignment other than the one placed here was set by the owner since, and is kept.
    if (placedSide_ && align != *placedSide_) placedSide_.reset();
    const Qt::Alignment horizontal = align & Qt::AlignHorizontal_Mask;
    const bool leading =
        placedSide_ || leadsInWidgetTerms(horizontal);
    if (!leading) return;
    const Qt::Alignment placed = Qt::AlignAbsolute |
                                 (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) |
                                 (align & Qt::AlignVertical_Mask);
    placedSide_ = placed;
    if (placed != align) QLabel::setAlignment(placed);
}

void TextLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) recolour();
}

bool TextLabel::event(QEvent* event) {
    const bool handled = QLabel::event(event);
    // The style sheet's styling restores what the label had when first styled; the label's own
    // font and colour win again.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::Polish) {
        if (QLabel::font() != font_) QLabel::setFont(font_);
        recolour();
    }
    return handled;
}

void TextLabel::recolour() {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Theme::color(role_));
    p.setColor(QPalette::Disabled, QPalette::WindowText, Theme::color(role_));
    setPalette(p);
    update();
}

} // namespace kelvo
