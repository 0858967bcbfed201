/*
 * Gives a text field with a list of suggestions, and a slider, both working from props that the
 * owner sets. A change by the user is written into the widget's own props first and then reported
 * through `onChange`, so an owner that hands the same props back causes no further work. The combo
 * field's list is built afresh from the props each time it opens, and `popover_` tells whether it
 * is open. Both widgets paint their own look and repaint when their state changes.
 */
#include "app/views/kit/controls/ComboField.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "app/views/kit/Icons.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/model/Layout.h"

namespace kelvo {

namespace {

// The chevron button at the field's end, with a divider along its leading edge.
class Chevron : public KitButton {
public:
    explicit Chevron(QWidget* parent) : KitButton(parent) {
        setObjectName(QStringLiteral("chevron"));
        setFixedSize(30, 30);
        setAccessibleName(trKit("Suggestions"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::leading, ColorRole::border, layoutDirection());
        const int side = qRound(Icons::pixelsForPoints(9));
        painter.drawPixmap(QPoint((width() - side) / 2, (height() - side) / 2),
                           Icons::pixmap(QStringLiteral("chevron.down"), side, Icons::Weight::bold,
                                         ColorRole::textTertiary, layoutDirection(), devicePixelRatioF()));
    }
};

// One suggestion row of the open list.
class SuggestionRow : public KitButton {
public:
    // Keeps its own copy of the suggestion. The text is set although `paintEvent` draws the row
    // itself, so the button still carries it. A note makes the row 40 high instead of 30, for a
    // second line.
    SuggestionRow(const ComboSuggestion& suggestion, bool current, QWidget* parent)
        : KitButton(parent), suggestion_(suggestion), current_(current) {
        setText(suggestion.value);
        setAccessibleName(suggestion.value);
        setMinimumHeight(suggestion.note ? 40 : 30);
    }
    // 232 is the list's 240 less its margins of 4 on either side.
    QSize sizeHint() const override { return QSize(232, suggestion_.note ? 40 : 30); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (current_) Painting::roundedBox(painter, QRectF(rect()), 5, Theme::color(ColorRole::bgActive), QColor(), 0);
        // What is left for the text. The check and then the tag each take their part off the right
        // end. In a row 232 wide it runs from 8 to 223; a check of 13 brings the end to 202, and a
        // tag whose text is 30 wide brings it to 152.
        QRect area = rect().adjusted(8, 0, -8, 0);
        const int check = qRound(Icons::pixelsForPoints(10));
        if (current_)
            painter.drawPixmap(QPoint(area.right() - check, (height() - check) / 2),
                               Icons::pixmap(QStringLiteral("checkmark"), check, Icons::Weight::bold,
                                             ColorRole::accentText, layoutDirection(), devicePixelRatioF()));
        // Taken off whether or not the check is drawn, so tags line up in all the rows.
        area.adjust(0, 0, -(check + 8), 0);
        if (suggestion_.tag) {
            painter.setFont(Theme::system(10));
            // 6 of padding on each side of the tag's text.
            const int tagWidth = Painting::textWidth(painter.font(), *suggestion_.tag) + 12;
            const QRect tag(area.right() - tagWidth, (height() - 18) / 2, tagWidth, 18);
            Painting::roundedBox(painter, QRectF(tag), 4, Theme::color(ColorRole::bgActive), QColor(), 0);
            painter.setPen(Theme::color(ColorRole::textSecondary));
            Painting::drawText(painter, tag, Qt::AlignCenter, *suggestion_.tag);
            area.adjust(0, 0, -(tagWidth + 8), 0);
        }
        painter.setFont(Theme::ui());
        painter.setPen(Theme::color(ColorRole::textPrimary));
        if (suggestion_.note) {
            // The value sits at the bottom of the upper half and the note at the top of the lower
            // one, so they meet around the middle: in a row 40 high the value's box ends at 20 and
            // the note's starts at 21.
            Painting::drawText(painter, area.adjusted(0, 4, 0, -height() / 2), Qt::AlignLeft | Qt::AlignBottom,
                               suggestion_.value);
            painter.setFont(Theme::system(10.5));
            painter.setPen(Theme::color(ColorRole::textTertiary));
            Painting::drawText(painter, area.adjusted(0, height() / 2 + 1, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                               *suggestion_.note);
        } else {
            Painting::drawText(painter, area, Qt::AlignLeft | Qt::AlignVCenter, suggestion_.value);
        }
    }

private:
    ComboSuggestion suggestion_;
    bool current_;
};

} // namespace

AComboField::AComboField(QWidget* parent) : QWidget(parent) {
    setFixedHeight(30);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    editor_ = new QLineEdit(this);
    editor_->setObjectName(QStringLiteral("editor"));
    // The line edit draws neither frame nor background, as `paintEvent` draws the box around both
    // it and the chevron.
    editor_->setFrame(false);
    editor_->setFont(Theme::ui());
    editor_->setTextMargins(10, 0, 10, 0);
    editor_->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; }"));
    // Focus goes to the editor and not to this widget, so the filter is how the field learns when
    // to light its border.
    editor_->installEventFilter(this);
    layout->addWidget(editor_, 1);
    auto* chevron = new Chevron(this);
    chevron->onClick = [this] { toggleList(); };
    chevron_ = chevron;
    layout->addWidget(chevron);
    // `textEdited` comes from the user's typing and not from `setText`, so text set by `setProps`
    // or by a chosen row is not reported from here.
    connect(editor_, &QLineEdit::textEdited, this, [this](const QString& text) {
        props_.text = text;
        if (onChange) onChange(text);
    });
    Painting::followTheme(this);
}

void AComboField::setProps(const Props& props) {
    if (props == props_) return;
    props_ = props;
    // Only when it differs: `setText` would move the cursor to the end even for the same text, and
    // so disturb someone typing in the middle.
    if (editor_->text() != props.text) editor_->setText(props.text);
    editor_->setPlaceholderText(props.placeholder);
}

// An empty field stands for its placeholder. With the placeholder "Auto" and no text, the row
// "Auto" is the checked one; once "Serif" is typed, the row "Serif" is.
bool AComboField::isCurrent(const ComboSuggestion& suggestion) const {
    return suggestion.value == (props_.text.isEmpty() ? props_.placeholder : props_.text);
}

// Opens the list under the chevron, or closes it if it is open. The border depends on `popover_`,
// so each change of it asks for a repaint.
void AComboField::toggleList() {
    OverlayLayer* layer = OverlayLayer::of(this);
    if (popover_) {
        layer->closePopover(popover_);
        popover_ = nullptr;
        update();
        return;
    }
    const QPointer<AComboField> self(this);
    popover_ = layer->openPopover(
        chevron_, Edge::bottom, [this] { return buildList(); },
        [self] {
            // The list may outlive the field, so the callback goes through a guarded pointer.
            // Clearing `popover_` makes the next press open the list again.
            if (!self) return;
            self->popover_ = nullptr;
            self->update();
        });
    update();
}

// Builds the list from the props as they are now; suggestions or text set while it is open show
// the next time it opens.
QWidget* AComboField::buildList() {
    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("suggestions"));
    list->setFixedWidth(240);
    auto* layout = new QVBoxLayout(list);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(1);
    for (const ComboSuggestion& suggestion : props_.suggestions) {
        auto* row = new SuggestionRow(suggestion, isCurrent(suggestion), list);
        const QPointer<AComboField> self(this);
        // Captures a copy of the suggestion, so a row still picks what it shows after `setProps`
        // has replaced the list it came from.
        row->onClick = [self, suggestion] {
            if (!self) return;
            // The reverse of `isCurrent`: picking the row that equals the placeholder empties the
            // field rather than writing that word into it.
            const QString text = suggestion.value == self->props_.placeholder ? QString() : suggestion.value;
            OverlayLayer::of(self)->closePopover(self->popover_);
            self->popover_ = nullptr;
            self->props_.text = text;
            // `setText` reports nothing, so the choice is reported by hand below, last, when the
            // list is closed and the field's own state is settled.
            self->editor_->setText(text);
            self->update();
            if (self->onChange) self->onChange(text); // may delete the field
        };
        layout->addWidget(row);
    }
    auto* footer = new QLabel(trKit("Or type your own in the field."), list);
    // Keeps the label from taking a translation as markup.
    footer->setTextFormat(Qt::PlainText);
    footer->setFont(Theme::system(10.5));
    footer->setContentsMargins(8, 6, 8, 2);
    QPalette palette = footer->palette();
    palette.setColor(QPalette::WindowText, Theme::color(ColorRole::textTertiary));
    footer->setPalette(palette);
    layout->addWidget(footer);
    return list;
}

// Only notes the focus: the event is passed on, so the editor still handles it.
bool AComboField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        focused_ = event->type() == QEvent::FocusIn;
        update();
    }
    return QWidget::eventFilter(watched, event);
}

void AComboField::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // An open list keeps the border lit even while the editor is without the focus.
    const bool lit = focused_ || popover_;
    Painting::roundedBox(painter, QRectF(rect()), 6, Theme::color(ColorRole::bgSurface),
                         Theme::color(lit ? ColorRole::accentMark : ColorRole::border), lit ? 1.5 : 1);
}

ASlider::ASlider(QWidget* parent) : QWidget(parent) {
    // Room for the 16 point knob and the shadow one point below it.
    setFixedHeight(18);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Painting::followTheme(this);
}

void ASlider::setProps(const Props& props) {
    if (props == props_) return;
    props_ = props;
    update();
}

// Turns a position into a value and reports it, for a press and for each move of a drag, even if
// the value stays the same. In a slider 200 wide laid out right to left, x 30 counts as 170 from
// the leading end.
void ASlider::pointAt(double x) {
    // The range runs from the leading end: from the right in a right-to-left layout.
    const double fromLeading = layoutDirection() == Qt::RightToLeft ? width() - x : x;
    const double value = KitLayout::sliderValue(fromLeading, width(), props_.lower, props_.upper);
    props_.value = value;
    update();
    // Passes the local copy and comes last, so nothing of the slider is read after the callback.
    if (onChange) onChange(value); // may delete the slider
}

void ASlider::mousePressEvent(QMouseEvent* event) { pointAt(event->position().x()); }
void ASlider::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) pointAt(event->position().x());
}

void ASlider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // How far the knob's near edge is from the leading end, not its centre.
    const double offset = KitLayout::sliderKnobOffset(props_.value, width(), props_.lower, props_.upper);
    const double middle = height() / 2.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::color(ColorRole::bgActive));
    // The track is inset by 8, half the knob, at both ends. A slider narrower than 16 gets an
    // empty track instead of a negative width.
    painter.drawRoundedRect(QRectF(8, middle - 2, std::max(0.0, width() - 16.0), 4), 2, 2);
    // The filled part and the knob start at the leading end.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // With width 200 and offset 50 the fill runs from 8 to 66, ending at the knob's far edge.
    // Right to left, the knob starts at 134 and the fill runs from 134 to 192, the mirror image.
    const double filled = std::max(0.0, offset + 8);
    const double knob = rtl ? width() - 16 - offset : offset;
    painter.setBrush(Theme::color(ColorRole::accent));
    painter.drawRoundedRect(QRectF(rtl ? width() - 8 - filled : 8, middle - 2, filled, 4), 2, 2);
    QColor shadow(Qt::black);
    shadow.setAlphaF(0.35f);
    painter.setBrush(shadow);
    // The shadow is the knob's own circle one point lower and drawn first, so only its lower rim
    // shows.
    painter.drawEllipse(QRectF(knob, 1, 16, 16));
    painter.setBrush(Theme::color(ColorRole::white));
    painter.drawEllipse(QRectF(knob, 0, 16, 16));
}

} // namespace kelvo

#include "moc_ComboField.cpp"
