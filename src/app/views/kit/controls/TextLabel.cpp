#include "app/views/kit/controls/TextLabel.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>

#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"

namespace kelvo {

TextLabel::TextLabel(const QFont& font, ColorRole role, QWidget* parent) : QLabel(parent), role_(role) {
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

TextLabel* TextLabel::keepLeading(Qt::Alignment vertical) {
    const bool rtl = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    setAlignment((rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute | vertical);
    return this;
}

QSize TextLabel::sizeHint() const {
    if (elide_ == Qt::ElideNone) return QLabel::sizeHint();
    const QFontMetrics metrics(font());
    return QSize(Painting::textWidth(font(), text()), metrics.height());
}

QSize TextLabel::minimumSizeHint() const {
    if (elide_ == Qt::ElideNone) return QLabel::minimumSizeHint();
    return QSize(QFontMetrics(font()).horizontalAdvance(QStringLiteral("…")) * 2, QFontMetrics(font()).height());
}

void TextLabel::paintEvent(QPaintEvent* event) {
    if (elide_ == Qt::ElideNone) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(Theme::color(isEnabled() ? role_ : ColorRole::textDisabled));
    const QRect box = contentsRect();
    const QString shown = QFontMetrics(font()).elidedText(text(), elide_, box.width());
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    // In the text's own direction: an English name in a right-to-left window keeps its full
    // stop at its end.
    Painting::drawText(painter, QRectF(box), int(Qt::AlignVCenter | (horizontal ? horizontal : Qt::AlignLeading)),
                       shown);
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
