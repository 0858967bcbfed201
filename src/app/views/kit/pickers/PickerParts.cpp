/*
 * Lays out a title between two arrow buttons inside one painted frame, and swaps the pages of a
 * popover menu in place. The title button works out its width in `set` from the paddings that its
 * paint code draws with, so the two have to change together. `buildArrowRow` hands back both
 * arrows so that the caller can wire them and later pass them to `enableArrow`. `replacePage`
 * empties a page's layout, lets a callback fill it again and then sizes the popover to the result;
 * `caption` and `addDivider` supply pieces for such a page.
 */
#include "app/views/kit/pickers/PickerParts.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/controls/TextLabel.h"
#include "core/money/Format.h"

namespace kelvo::PickerParts {

namespace {

// The joined control's frame.
class Frame : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 6, Theme::color(ColorRole::bgSurface),
                             Theme::color(ColorRole::border), 1);
    }
};

// The rule between the rows of a menu page: a 1-pixel line in the border colour.
class Divider : public QWidget {
public:
    explicit Divider(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("divider"));
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Theme::color(ColorRole::border));
    }
};

// The 26 here, taken twice, is the 52 that `TitleButton::set` subtracts from a given width; the
// height of 28 is the title button's.
SymbolButton* arrow(const char* symbolName, const char* name, const QString& help, QWidget* parent) {
    auto* button = new SymbolButton(QString::fromLatin1(symbolName), 26, 11, Icons::Weight::semibold, parent);
    button->setFixedSize(26, 28);
    button->setObjectName(QString::fromLatin1(name));
    button->setRole(ColorRole::textSecondary);
    iconHelp(button, help);
    return button;
}

} // namespace

QString dateText(LocalDate date, const char* pattern, bool standalone) {
    return QString::fromStdString(Format::date(date, pattern, standalone));
}

TitleButton::TitleButton(QWidget* parent) : KitButton(parent) {
    setObjectName(QStringLiteral("periodTitle"));
    setFixedHeight(28);
}

void TitleButton::set(const QString& title, bool locked, std::optional<int> width) {
    title_ = title;
    locked_ = locked;
    setToolTip(locked ? trKit("Books closed for this whole period") : QString());
    // It paints its title; a screen reader reads the period from the name, the lock from the description.
    setAccessibleName(title);
    // Read back from the tooltip just set, so an open period also clears the description a locked
    // one left behind.
    setAccessibleDescription(toolTip());
    // A given width is the least it takes: a title that would not fit it (a year-long range in
    // Chinese, "2025年12月1日至2026年11月30日") widens it rather than lose its middle.
    const int natural = 10 + 13 + 6 + Painting::textWidth(Theme::uiMedium(), title) + 6 + 10 + 10;
    // The natural width is 55 plus the text. For a width of 200 the title gets 200 - 52 = 148: a
    // text 80 wide needs 135 and takes 148, while one 120 wide needs 175 and takes that, making
    // the whole control wider than asked.
    setFixedWidth(width ? std::max(*width - 52, natural) : natural);
    update();
}

void TitleButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const Qt::LayoutDirection direction = layoutDirection();
    // Positions below are worked out as if read from left to right; this mirrors them within the
    // button for a right-to-left language.
    const auto visual = [&](const QRect& r) { return QStyle::visualRect(direction, rect(), r); };
    const QPixmap icon = Painting::symbol(this, locked_ ? QStringLiteral("lock") : QStringLiteral("calendar"), 11,
                                          Icons::Weight::regular, ColorRole::textTertiary);
    // The size in logical pixels: on a screen of ratio 2 the pixmap holds twice as many pixels
    // each way as the room it takes.
    const int side = qRound(icon.deviceIndependentSize().width());
    painter.drawPixmap(visual(QRect(10, (height() - side) / 2, side, side)).topLeft(), icon);
    const QPixmap chevron =
        Painting::symbol(this, QStringLiteral("chevron.down"), 9, Icons::Weight::semibold, ColorRole::textTertiary);
    const int chevronSide = qRound(chevron.deviceIndependentSize().width());
    painter.drawPixmap(
        visual(QRect(width() - 10 - chevronSide, (height() - chevronSide) / 2, chevronSide, chevronSide)).topLeft(),
        chevron);
    painter.setFont(Theme::uiMedium());
    painter.setPen(Theme::color(ColorRole::textPrimary));
    // With an icon 13 wide and a chevron 10 wide this leaves the width less 55, the same 55 that
    // `set` adds, so a title at its natural width is not cut.
    const QRect text(10 + side + 6, 0, width() - 20 - side - chevronSide - 12, height());
    Painting::drawText(painter, visual(text), Qt::AlignLeading | Qt::AlignVCenter,
                       painter.fontMetrics().elidedText(title_, Qt::ElideMiddle, text.width()));
    Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::leading, ColorRole::border, direction);
    Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::trailing, ColorRole::border, direction);
}

Arrows buildArrowRow(QWidget* owner, QWidget* title, const QString& previousHelp, const QString& nextHelp) {
    owner->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* frame = new Frame(owner);
    auto* outer = new QHBoxLayout(owner);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    const Arrows result{arrow("chevron.backward", "previousPeriod", previousHelp, frame),
                        arrow("chevron.forward", "nextPeriod", nextHelp, frame)};
    row->addWidget(result.previous);
    // Adding the title to this layout makes it a child of `frame`, whatever parent it came with.
    row->addWidget(title);
    row->addWidget(result.next);
    return result;
}

void enableArrow(SymbolButton* arrow, bool enabled) {
    arrow->setEnabled(enabled);
    arrow->setRole(enabled ? ColorRole::textSecondary : ColorRole::textDisabled);
}

std::optional<int> monthGridStep(int key, Qt::LayoutDirection direction) {
    // In a right-to-left grid the next month lies to the left, so Left gives 1 and Right gives -1;
    // the rows keep their order. The step knows nothing of the month it starts from: Down from the
    // eleventh leads to 15, so the caller has to bound it.
    const int along = direction == Qt::RightToLeft ? -1 : 1;
    switch (key) {
    case Qt::Key_Left: return -along;
    case Qt::Key_Right: return along;
    case Qt::Key_Up: return -4;
    case Qt::Key_Down: return 4;
    default: return std::nullopt;
    }
}

QLabel* caption(const QString& text, const QFont& font, ColorRole role, QWidget* parent) {
    // The kit's wrapping label: its lines step as every wrapped text of the kit does.
    return TextLabel::made(font, role, text, parent, true);
}

void addDivider(QVBoxLayout* layout) {
    layout->addSpacing(4);
    // A direct child of the page's widget, so `replacePage` clears it away with the other rows.
    layout->addWidget(new Divider(layout->parentWidget()));
    layout->addSpacing(4);
}

void replacePage(QWidget* content, const std::function<void(QVBoxLayout*)>& fill) {
    // The cast is unchecked: `content` must already have a `QVBoxLayout`.
    auto* layout = static_cast<QVBoxLayout*>(content->layout());
    // Listed before `fill` runs, since the old widgets stay children of `content` until the event
    // loop deletes them and must be told apart from the new ones.
    const QList<QWidget*> old = content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // The keyboard stays in the popover while its page changes: a focused row hidden would
    // pass the focus on out of it, which closes the popover.
    if (QWidget* focus = QApplication::focusWidget(); focus && content->isAncestorOf(focus))
        content->setFocus(Qt::OtherFocusReason);
    // Hidden at once, because deletion comes later and both pages would otherwise show together.
    for (QWidget* widget : old) {
        widget->hide();
        widget->deleteLater();
    }
    while (QLayoutItem* item = layout->takeAt(0)) delete item;
    fill(layout);
    // A child added to a visible parent starts hidden, and a layout gives hidden widgets no room,
    // so the new rows are shown before anything is measured.
    for (QWidget* widget : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!old.contains(widget)) widget->show();
    // The order matters: the layout takes in the new rows, `content` takes its size from the
    // layout, and the popover is then fitted to `content`.
    layout->activate();
    content->adjustSize();
    OverlayLayer::of(content)->refit();
}

} // namespace kelvo::PickerParts
