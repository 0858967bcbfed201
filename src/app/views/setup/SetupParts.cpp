#include "app/views/setup/SetupParts.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"

namespace kelvo {

SetupBox::SetupBox(Look look, QWidget* parent) : QWidget(parent), look_(look) { Painting::followTheme(this); }

void SetupBox::setLook(Look look) {
    if (look == look_) return;
    look_ = look;
    update();
}

void SetupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (look_.stroke) {
        QPen pen(Theme::color(*look_.stroke), 1);
        if (look_.dashed) pen.setDashPattern({6, 4});
        painter.setPen(pen);
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.setBrush(Theme::color(look_.fill));
    painter.drawRoundedRect(box, look_.radius, look_.radius);
}

SetupBox* setupCard(QWidget* parent, QBoxLayout** column) {
    auto* card = new SetupBox({}, parent);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(18, 18, 18, 18);
    layout->setSpacing(14);
    if (column) *column = layout;
    return card;
}

SetupLink::SetupLink(const QString& title, const QFont& font, ColorRole role, QWidget* parent)
    : IconLink(parent), font_(font), role_(role) {
    setCursor(Qt::PointingHandCursor);
    setProps({.title = title, .font = font_, .color = role_});
}

void SetupLink::setTitle(const QString& title) {
    if (title == text()) return;
    setProps({.title = title, .font = font_, .color = role_});
}

SetupChoiceButton::SetupChoiceButton(QString symbol, QString title, QString detail, QWidget* parent)
    : KitButton(parent), symbol_(std::move(symbol)), title_(std::move(title)), detail_(std::move(detail)) {
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(kelvo::tr(title_.toStdString()));
    setAccessibleDescription(detail_);
    Painting::followTheme(this);
}

QSize SetupChoiceButton::sizeHint() const { return {240, 52}; }

void SetupChoiceButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) setAccessibleName(kelvo::tr(title_.toStdString()));
    KitButton::changeEvent(event);
}

void SetupChoiceButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    feedback_.apply(painter);
    Painting::roundedBox(painter, QRectF(rect()), 9, Theme::color(ColorRole::bgSurface), Theme::color(ColorRole::border), 1);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const auto x = [&](double at, double width) { return rtl ? this->width() - at - width : at; };
    const QPixmap icon = Painting::symbol(this, symbol_, 14, Icons::Weight::regular, ColorRole::textSecondary);
    const QSizeF iconSize = icon.deviceIndependentSize();
    painter.drawPixmap(QPointF(x(14 + (20 - iconSize.width()) / 2, iconSize.width()), (height() - iconSize.height()) / 2), icon);
    const QPixmap chevron = Painting::symbol(this, QStringLiteral("chevron.forward"), 11, Icons::Weight::semibold,
                                             ColorRole::textTertiary);
    const QSizeF chevronSize = chevron.deviceIndependentSize();
    painter.drawPixmap(QPointF(x(width() - 14 - chevronSize.width(), chevronSize.width()), (height() - chevronSize.height()) / 2),
                       chevron);
    const double textLeft = 14 + 20 + 10;
    const double textWidth = width() - textLeft - 14 - chevronSize.width() - 4;
    const QFont titleFont = Theme::system(13, QFont::DemiBold);
    const QFont detailFont = Theme::system(11.5);
    const double titleHeight = QFontMetricsF(titleFont).height();
    const double detailHeight = QFontMetricsF(detailFont).height();
    const double top = (height() - titleHeight - 2 - detailHeight) / 2;
    painter.setFont(titleFont);
    painter.setPen(Theme::color(ColorRole::textPrimary));
    const QString title = kelvo::tr(title_.toStdString());
    Painting::drawText(painter, QRectF(x(textLeft, textWidth), top, textWidth, titleHeight),
                       Qt::AlignLeading | Qt::AlignVCenter,
                       QFontMetricsF(titleFont).elidedText(title, Qt::ElideRight, textWidth));
    painter.setFont(detailFont);
    painter.setPen(Theme::color(ColorRole::textTertiary));
    Painting::drawText(painter, QRectF(x(textLeft, textWidth), top + titleHeight + 2, textWidth, detailHeight),
                       Qt::AlignLeading | Qt::AlignVCenter,
                       QFontMetricsF(detailFont).elidedText(detail_, Qt::ElideRight, textWidth));
}

StatusCircle::StatusCircle(double side, QWidget* parent) : QWidget(parent), side_(side) {
    setFixedSize(static_cast<int>(side), static_cast<int>(side));
    Painting::followTheme(this);
}

void StatusCircle::setLook(Look look) {
    if (look == look_) return;
    look_ = std::move(look);
    update();
}

void StatusCircle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF circle = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    painter.setPen(look_.ring ? QPen(Theme::color(*look_.ring), 1.5) : Qt::NoPen);
    painter.setBrush(look_.fill ? QBrush(Theme::color(*look_.fill)) : Qt::NoBrush);
    painter.drawEllipse(circle);
    if (look_.dot > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::color(ColorRole::accent));
        const QPointF centre = circle.center();
        painter.drawEllipse(centre, look_.dot / 2, look_.dot / 2);
    }
    if (!look_.symbol.isEmpty()) {
        const QPixmap icon = Painting::symbol(this, look_.symbol, look_.markPoints, Icons::Weight::bold, look_.mark);
        const QSizeF size = icon.deviceIndependentSize();
        painter.drawPixmap(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), icon);
    } else if (!look_.text.isEmpty()) {
        painter.setFont(Theme::system(look_.markPoints, QFont::DemiBold));
        painter.setPen(Theme::color(look_.mark));
        painter.drawText(QRectF(rect()), Qt::AlignCenter, look_.text);
    }
}

PulseDot::PulseDot(ColorRole color, QWidget* parent) : QWidget(parent), color_(color) {
    setFixedSize(8, 8);
    Painting::followTheme(this);
    pulse_.setStartValue(1.0);
    pulse_.setEndValue(0.35);
    pulse_.setDuration(900);
    pulse_.setEasingCurve(QEasingCurve::InOutSine);
    connect(&pulse_, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    // Fades out and back in, over and over.
    connect(&pulse_, &QVariantAnimation::finished, this, [this] {
        pulse_.setDirection(pulse_.direction() == QAbstractAnimation::Forward ? QAbstractAnimation::Backward
                                                                               : QAbstractAnimation::Forward);
        pulse_.start();
    });
    if (!Theme::isSnapshot() && !Theme::reducesMotion()) pulse_.start();
}

void PulseDot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double opacity = pulse_.state() == QAbstractAnimation::Running ? pulse_.currentValue().toDouble() : 1.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Painting::tinted(color_, opacity));
    painter.drawEllipse(QRectF(rect()));
}

ActivityBar::ActivityBar(QWidget* parent) : QWidget(parent) {
    setFixedHeight(3);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Painting::followTheme(this);
    if (Theme::isSnapshot() || Theme::reducesMotion()) {
        phase_ = 0.35;
        return;
    }
    sweep_.setStartValue(-0.3);
    sweep_.setEndValue(1.0);
    sweep_.setDuration(1600);
    sweep_.setLoopCount(-1);
    connect(&sweep_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        phase_ = value.toDouble();
        update();
    });
    sweep_.start();
}

void ActivityBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const double w = width();
    painter.fillRect(rect(), Theme::color(ColorRole::bgActive));
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const double start = phase_ * w;
    const double left = rtl ? w - start - 0.3 * w : start;
    const QRectF highlight(left, 0, 0.3 * w, height());
    QLinearGradient gradient(highlight.topLeft(), highlight.topRight());
    gradient.setColorAt(0, Painting::tinted(ColorRole::accent, 0));
    gradient.setColorAt(0.5, Theme::color(ColorRole::accent));
    gradient.setColorAt(1, Painting::tinted(ColorRole::accent, 0));
    painter.fillRect(highlight.intersected(QRectF(rect())), gradient);
}

CopiedMark::CopiedMark(QObject* parent) : QObject(parent) {
    reset_.setSingleShot(true);
    reset_.setInterval(3000);
    connect(&reset_, &QTimer::timeout, this, [this] { set(false); });
}

void CopiedMark::set(bool on) {
    if (on == on_) return;
    on_ = on;
    if (on)
        reset_.start();
    else
        reset_.stop();
    if (onChange) onChange();
}

WrapLayout::WrapLayout(QWidget* parent, int spacing) : QLayout(parent), spacing_(spacing) {
    setContentsMargins(0, 0, 0, 0);
}

WrapLayout::~WrapLayout() {
    for (QLayoutItem* item : items_) delete item;
}

void WrapLayout::addItem(QLayoutItem* item) { items_.push_back(item); }

QLayoutItem* WrapLayout::itemAt(int index) const {
    return index >= 0 && index < count() ? items_[static_cast<std::size_t>(index)] : nullptr;
}

QLayoutItem* WrapLayout::takeAt(int index) {
    if (index < 0 || index >= count()) return nullptr;
    QLayoutItem* item = items_[static_cast<std::size_t>(index)];
    items_.erase(items_.begin() + index);
    return item;
}

int WrapLayout::heightForWidth(int width) const { return place(QRect(0, 0, width, 0), false); }

void WrapLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    place(rect, true);
}

QSize WrapLayout::sizeHint() const { return minimumSize(); }

QSize WrapLayout::minimumSize() const {
    QSize size;
    for (QLayoutItem* item : items_) size = size.expandedTo(item->minimumSize());
    return size;
}

int WrapLayout::place(const QRect& rect, bool apply) const {
    const bool rtl = parentWidget() && parentWidget()->layoutDirection() == Qt::RightToLeft;
    int x = 0;
    int y = 0;
    int line = 0;
    for (QLayoutItem* item : items_) {
        const QSize hint = item->sizeHint();
        if (x > 0 && x + hint.width() > rect.width()) {
            x = 0;
            y += line + spacing_;
            line = 0;
        }
        if (apply) {
            const int left = rtl ? rect.right() + 1 - x - hint.width() : rect.x() + x;
            item->setGeometry(QRect(QPoint(left, rect.y() + y), hint));
        }
        x += hint.width() + spacing_;
        line = std::max(line, hint.height());
    }
    return y + line;
}

QFont codeFont() {
    QFont font = Theme::amount(11.5);
    font.setFamilies({QStringLiteral("JetBrains Mono")});
    return font;
}

void clearLayout(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        // Later: the widget may be the button whose click is being handled.
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        if (QLayout* inner = item->layout()) {
            clearLayout(inner);
        }
        delete item;
    }
}

void copyToClipboard(const QString& text) {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

} // namespace kelvo

#include "moc_SetupParts.cpp"
