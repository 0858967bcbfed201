/*
 * Draws a segmented picker and a check box or switch, none of which settles its own value. A click
 * only reports the index or the wished state through a callback, and the control shows the new
 * value once its owner hands back new props. `setProps` is therefore the one place where labels,
 * checked states and sizes are brought in line, and it does nothing when the props are those
 * already shown. Painting then reads the stored state, and for the switch a knob position that an
 * animation may be moving.
 */
#include "app/views/kit/controls/Toggles.h"

#include <QHBoxLayout>
#include <QPainter>

#include "app/views/kit/Icons.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/controls/ChoiceGroup.h"

namespace kelvo {

namespace {

// One segment: plain text on a clear or `bgActive` rounded fill.
class Segment : public KitButton {
public:
    explicit Segment(QWidget* parent) : KitButton(parent) {
        // Checked while it is the chosen one, which assistive technologies say.
        setCheckable(true);
        setFont(Theme::system(12, QFont::Medium));
        setFixedHeight(24);
        Painting::followTheme(this);
    }
    bool selected = false;
    // When set, the segment is as wide as its text plus 6 on each side, and refuses to be
    // narrower. When clear, its minimum width is 0, so a tight row can squeeze it and the text is
    // elided. The 12 in `sizeHint` and the two 6s in `paintEvent` must change together.
    bool fits = false;
    QSize sizeHint() const override { return QSize(Painting::textWidth(font(), text()) + (fits ? 12 : 0), 24); }
    QSize minimumSizeHint() const override { return fits ? sizeHint() : QSize(0, 24); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // A control that cannot be used now reads as such, as a toggle does.
        if (!isEnabled()) painter.setOpacity(0.45);
        if (selected) Painting::roundedBox(painter, QRectF(rect()), 5, Theme::color(ColorRole::bgActive), QColor(), 0);
        painter.setPen(Theme::color(selected ? ColorRole::textPrimary : ColorRole::textSecondary));
        const QRect area = rect().adjusted(fits ? 6 : 0, 0, fits ? -6 : 0, 0);
        Painting::drawText(painter, area, Qt::AlignCenter,
                           fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
    }
};

} // namespace

// The heights add up: 3 above, a segment of 24 and 3 below make 30.
ASegmented::ASegmented(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(2);
    setFixedHeight(30);
    Painting::followTheme(this);
}

void ASegmented::setProps(const Props& props) {
    // Empty props equal the initial ones, so the second test lets a control without segments go
    // through.
    if (props == props_ && !segments_.empty()) return;
    // Only a different number of labels makes new segments. With the same number the old buttons
    // are relabelled, and the index each one captured still holds.
    if (props.labels.size() != segments_.size()) {
        // Old segments go later: the click that asked for new props may come from one of them.
        for (QAbstractButton* segment : segments_) {
            // Deletion waits for the event loop, so hiding is what takes the old segment out of
            // sight and out of the layout's space at once.
            segment->hide();
            segment->deleteLater();
        }
        segments_.clear();
        for (std::size_t i = 0; i < props.labels.size(); ++i) {
            auto* segment = new Segment(this);
            segment->setObjectName(QStringLiteral("segment%1").arg(i));
            connect(segment, &QAbstractButton::clicked, this, [this, i] {
                if (onPick) onPick(i); // may delete the control
            });
            layout()->addWidget(segment);
            segments_.push_back(segment);
        }
        if (choice_) choice_->deleteLater(); // may be filtering the key that asked for new segments
        choice_ = new ChoiceGroup(this, segments_);
    }
    props_ = props;
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        auto* segment = static_cast<Segment*>(segments_[i]);
        segment->setText(props.labels[i]);
        // Called by its words as shown: a button's text would lose an "&" as a mnemonic's mark.
        segment->setAccessibleName(props.labels[i]);
        // An empty `selected` equals no index, so no segment is chosen; neither is one for an
        // index past the last label.
        segment->selected = props.selected == i;
        // `setChecked` does not emit `clicked`, so new props never come back as a pick.
        segment->setChecked(segment->selected);
        segment->fits = props.fitsText;
        segment->setSizePolicy(props.fitsText ? QSizePolicy::MinimumExpanding : QSizePolicy::Expanding,
                               QSizePolicy::Fixed);
        segment->updateGeometry();
        segment->update();
    }
    // Comes after the loop because the choice is read from the checked states set there. There is
    // no group until a first segment has been made.
    if (choice_) choice_->chooseWhere(segments_, [](const QAbstractButton* segment) { return segment->isChecked(); });
}

void ASegmented::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::roundedBox(painter, QRectF(rect()), 7, Theme::color(ColorRole::bgSurface),
                         Theme::color(ColorRole::border), 1);
}

Toggle::Toggle(Style style, QWidget* parent) : KitButton(parent), style_(style) {
    setFont(Theme::ui());
    slide_.setEasingCurve(QEasingCurve::OutCubic);
    connect(&slide_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        knob_ = v.toDouble();
        update();
    });
    // The wished value comes from the props, not from the button's checked state. The slide starts
    // before `onToggle`, so that a `setProps` called from it finds the slide running and leaves
    // the knob to it.
    onClick = [this] {
        const bool wished = !props_.on;
        if (style_ == Style::switchStyle && Motion::duration(120) > 0) {
            slide_.stop();
            slide_.setDuration(120);
            // Starts from where the knob is drawn: a click at 0.4 of a slide turns back from 0.4
            // without a jump.
            slide_.setStartValue(knob_);
            slide_.setEndValue(wished ? 1.0 : 0.0);
            slide_.start();
        }
        if (onToggle) onToggle(wished); // may delete this toggle
    };
}

void Toggle::setProps(const Props& props) {
    if (props == props_ && !text().isEmpty()) return;
    const bool slid = slide_.state() == QAbstractAnimation::Running;
    props_ = props;
    if (!slid) knob_ = props.on ? 1 : 0; // a change made elsewhere jumps
    setText(trKit(props.label.toStdString()));
    // A switch whose label stands beside it keeps the name its owner gave it from that label.
    if (!text().isEmpty()) setAccessibleName(text());
    setCheckable(true);
    setChecked(props.on);
    setEnabled(props.enabled);
    updateGeometry();
    update();
}

// At the leading edge, centred in height: in a right-to-left row 200 wide, a switch begins at 200
// - 28 = 172.
QRect Toggle::markRect() const {
    const QSize mark = style_ == Style::checkbox ? QSize(14, 14) : QSize(28, 16);
    const int x = layoutDirection() == Qt::RightToLeft ? width() - mark.width() : 0;
    return QRect(QPoint(x, (height() - mark.height()) / 2), mark);
}

// The mark widths repeat those of `markRect`, and the gap of 8 that of `paintEvent`.
QSize Toggle::sizeHint() const {
    const int mark = style_ == Style::checkbox ? 14 : 28;
    return QSize(mark + 8 + Painting::textWidth(font(), text()), std::max(18, fontMetrics().height()));
}

void Toggle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A control that cannot be used now reads as such.
    if (!isEnabled()) painter.setOpacity(0.45);
    const QRect mark = markRect();
    if (style_ == Style::checkbox) {
        const bool on = props_.on;
        Painting::roundedBox(painter, QRectF(mark), 4, Theme::color(on ? ColorRole::accentMark : ColorRole::bgSurface),
                             Theme::color(on ? ColorRole::accentMark : ColorRole::borderStrong), 1);
        if (on) {
            const int side = qRound(Icons::pixelsForPoints(8));
            // The centre of an even-sided rectangle rounds towards the top left, which the added
            // pixel makes up for: in a box of 14 the centre is 6, so a mark of 8 starts at 6 - 4 +
            // 1 = 3 and leaves 3 on both sides.
            painter.drawPixmap(mark.center() - QPoint(side / 2, side / 2) + QPoint(1, 1),
                               Icons::pixmap(QStringLiteral("checkmark"), side, Icons::Weight::heavy,
                                             ColorRole::onAccent, layoutDirection(), devicePixelRatioF()));
        }
    } else {
        const QColor off = Theme::color(ColorRole::bgActive);
        const QColor on = Theme::color(ColorRole::accent);
        QColor track;
        track.setRgbF(off.redF() + (on.redF() - off.redF()) * knob_,
                      off.greenF() + (on.greenF() - off.greenF()) * knob_,
                      off.blueF() + (on.blueF() - off.blueF()) * knob_);
        painter.setPen(Qt::NoPen);
        painter.setBrush(track);
        painter.drawRoundedRect(QRectF(mark), 8, 8);
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        // The knob of 12 keeps 2 from either end of the track, which leaves 28 - 12 - 4 = 12 to
        // travel. Right to left it runs the other way: at 0.25 it stands 9 along instead of 3.
        const double travel = 12 * (rtl ? 1 - knob_ : knob_);
        painter.setBrush(Theme::color(ColorRole::white));
        painter.drawEllipse(QRectF(mark.left() + 2 + travel, mark.top() + 2, 12, 12));
    }
    painter.setPen(Theme::color(ColorRole::textPrimary));
    const int markWidth = mark.width() + 8;
    const QRect label = layoutDirection() == Qt::RightToLeft ? rect().adjusted(0, 0, -markWidth, 0)
                                                             : rect().adjusted(markWidth, 0, 0, 0);
    Painting::drawText(painter, label, Qt::AlignVCenter | Qt::AlignLeading, text());
}

} // namespace kelvo

#include "moc_Toggles.cpp"
