/*
 * Provides small controls for settings pages: a text button that paints itself, and functions that
 * return kit controls already filled in. The button's sizeHint and paintEvent rely on the same
 * measures (text width, gap, symbol size), so a change to one needs the same change in the other.
 * The functions share one path: create the control under the given parent, hand it its props,
 * install the callback and return a raw pointer. With a null parent the caller has to give the
 * control an owner.
 */
#include "app/views/kit/controls/SettingsControls.h"

#include <QPainter>

#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/Toggles.h"
#include "core/base/TextKey.h"

namespace kelvo {

SettingsTextButton::SettingsTextButton(const QString& text, const QFont& font, ColorRole role, std::optional<QString> symbol,
                       QWidget* parent)
    : KitButton(parent), text_(text), role_(role), symbol_(std::move(symbol)) {
    setFont(font);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(text);
    setCursor(Qt::PointingHandCursor);
    Painting::followTheme(this);
}

// The size policy is fixed, so a layout takes the button's size from sizeHint; updateGeometry
// makes it ask again after the text changes. An equal text returns early and causes neither a new
// layout nor a repaint.
void SettingsTextButton::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

QSize SettingsTextButton::sizeHint() const {
    // The 4 is the gap paintEvent leaves between text and symbol: a symbol 13 pixels wide adds 17.
    const int symbolRoom = symbol_ ? static_cast<int>(Icons::pixelsForPoints(font().pixelSize())) + 4 : 0;
    return withRingRoom({Painting::textWidth(font(), text_) + symbolRoom, fontMetrics().height() + 2});
}

void SettingsTextButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    feedback_.apply(painter);
    painter.setFont(font());
    painter.setPen(Theme::color(isEnabled() ? role_ : ColorRole::textDisabled));
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const int textWidth = Painting::textWidth(font(), text_);
    const QRect room = clearOfRing();
    // QRect::right() is the last pixel inside the rectangle, hence the + 1: with room from 3 to
    // 102 and a text 60 wide, right-to-left text starts at 43 and ends flush with the room's edge.
    const QRectF textRect(rtl ? room.right() + 1 - textWidth : room.left(), 0, textWidth, height());
    Painting::drawText(painter, textRect, int(Qt::AlignVCenter | Qt::AlignLeading), text_);
    if (symbol_) {
        const QPixmap icon = Painting::symbol(this, *symbol_, font().pixelSize(), Icons::Weight::regular, role_);
        // A pixmap's size is in device pixels; divided by its ratio, 32 pixels at ratio 2 take up
        // 16 in the painter's units.
        const QSizeF size = QSizeF(icon.size()) / icon.devicePixelRatioF();
        const double x = rtl ? textRect.left() - 4 - size.width() : textRect.right() + 4;
        painter.drawPixmap(QPointF(x, (height() - size.height()) / 2), icon);
    }
}

namespace SettingsControls {

ASelect* select(std::vector<AnyOption> options, const QVariant& selection, double width,
                std::function<void(const QVariant&)> picked, double listWidth, QWidget* parent) {
    auto* field = new ASelect(parent);
    ASelect::Props props;
    props.options = std::move(options);
    props.selection = selection;
    props.placeholder = QString::fromUtf8(textKey("Choose…"));
    props.listWidth = listWidth;
    field->setProps(props);
    // The cast cuts the fraction off: 219.9 gives 219.
    field->setFixedWidth(static_cast<int>(width));
    // Installed after the props, so `picked` is not yet in place while the first selection is
    // applied.
    field->onPick = std::move(picked);
    return field;
}

ASegmented* segmented(std::vector<QString> labels, std::optional<std::size_t> selected, std::optional<double> width,
                      std::function<void(std::size_t)> picked, bool fitsText, QWidget* parent) {
    auto* control = new ASegmented(parent);
    control->setProps({std::move(labels), selected, fitsText});
    // Without a width no fixed width is set, and the layout goes by the control's own size.
    if (width) control->setFixedWidth(static_cast<int>(*width));
    control->onPick = std::move(picked);
    return control;
}

namespace {
// Shared by `secondary` and `primary`, which differ only in the kind they pass.
HeaderButton* headerButton(HeaderButton::Kind kind, const QString& title, std::optional<QString> symbol,
                           std::function<void()> action, QWidget* parent) {
    auto* made = new HeaderButton(kind, parent);
    HeaderButton::Props props;
    props.title = title;
    props.symbol = std::move(symbol);
    made->setProps(props);
    made->onClick = std::move(action);
    return made;
}
} // namespace

HeaderButton* secondary(const QString& title, std::optional<QString> symbol, std::function<void()> action,
                        QWidget* parent) {
    return headerButton(HeaderButton::Kind::secondary, title, std::move(symbol), std::move(action), parent);
}

HeaderButton* primary(const QString& title, std::optional<QString> symbol, std::function<void()> action,
                      QWidget* parent) {
    return headerButton(HeaderButton::Kind::primary, title, std::move(symbol), std::move(action), parent);
}

StyledButton* button(const QString& title, std::optional<QString> symbol, std::function<void()> action,
                     bool destructive, bool primary, QWidget* parent) {
    auto* made = new StyledButton(parent);
    StyledButton::Props props;
    props.title = title;
    props.symbol = std::move(symbol);
    props.destructive = destructive;
    props.primary = primary;
    made->setProps(props);
    made->onClick = std::move(action);
    return made;
}

} // namespace SettingsControls

} // namespace kelvo

#include "moc_SettingsControls.cpp"
