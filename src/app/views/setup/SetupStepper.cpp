/*
 * Draws the setup's progress as a row of numbered steps joined by thin lines. The stepper holds
 * the current step; the items keep no state of their own beyond their number and ask the stepper
 * for it whenever they are measured or painted. A change of step or language therefore goes
 * through `restyle`, which has every item measured and painted again.
 */
#include "app/views/setup/SetupStepper.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

#include "app/l10n/Tr.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/Painting.h"
#include "app/views/setup/model/SetupStageTexts.h"

namespace kelvo {

namespace {

// The line between two steps: 1 high, at least 12 wide, taking the free width.
class StepLine : public QWidget {
public:
    explicit StepLine(QWidget* parent) : QWidget(parent) {
        setMinimumWidth(12);
        setFixedHeight(1);
        // Expanding across lets the lines share the free width. The fixed height of 1 makes the
        // row centre each line beside the 22-high items.
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Theme::color(ColorRole::border));
    }
};

// One step: its circle 22 across and its title 8 to the side, drawn by the stepper's state.
class StepItem : public QWidget {
public:
    StepItem(const SetupStepper* stepper, int n, QWidget* parent) : QWidget(parent), stepper_(stepper), n_(n) {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        Painting::followTheme(this);
    }
    // Steps count from 1 and the titles from 0, so `n_` must lie between 1 and the number of
    // titles. The title is translated at each call, never stored.
    [[nodiscard]] QString title() const { return kelvo::tr(SetupStageTexts::stepperTitles()[static_cast<std::size_t>(n_ - 1)]); }
    [[nodiscard]] QSize sizeHint() const override {
        // Must use the font that `paintEvent` uses, or the title would not fit. A title 60 wide
        // gives 22 + 8 + 60 = 90.
        return {22 + 8 + Painting::textWidth(stepper_->titleFont(n_), title()), 22};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        // Right to left mirrors the item by hand: at 90 wide the circle starts at 68 and the title
        // fills 0 to 60, which keeps the gap of 8.
        const QRectF circle(rtl ? width() - 22 : 0, 0, 22, 22);
        const int current = stepper_->current();
        if (n_ < current) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(Theme::color(ColorRole::positiveSubtle));
            painter.drawEllipse(circle);
            const QPixmap check = Painting::symbol(this, QStringLiteral("checkmark"), 9, Icons::Weight::bold, ColorRole::positive);
            // The size in logical units, not pixels: a pixmap of 20 pixels at a ratio of 2 counts
            // as 10 and starts at 11 - 5 = 6.
            const QSizeF size = check.deviceIndependentSize();
            painter.drawPixmap(QPointF(circle.center().x() - size.width() / 2, circle.center().y() - size.height() / 2), check);
        } else {
            if (n_ == current) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(Theme::color(ColorRole::accent));
                painter.drawEllipse(circle);
            } else {
                painter.setPen(QPen(Theme::color(ColorRole::borderStrong), 1.5));
                painter.setBrush(Qt::NoBrush);
                // A pen is centred on its path, so the ring is inset by half of 1.5. It is 20.5
                // across plus the pen, 22 in all, like the filled circles.
                painter.drawEllipse(circle.adjusted(0.75, 0.75, -0.75, -0.75));
            }
            painter.setFont(Theme::system(11, QFont::DemiBold));
            painter.setPen(Theme::color(n_ == current ? ColorRole::onAccent : ColorRole::textTertiary));
            painter.drawText(circle, Qt::AlignCenter, QString::fromStdString(L10n::number(n_)));
        }
        painter.setFont(stepper_->titleFont(n_));
        painter.setPen(Theme::color(stepper_->titleRole(n_)));
        const QRectF text(rtl ? 0 : 30, 0, width() - 30, height());
        Painting::drawText(painter, text, Qt::AlignLeading | Qt::AlignVCenter, title());
    }

private:
    const SetupStepper* stepper_;
    int n_;
};

} // namespace

SetupStepper::SetupStepper(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("setupStepper"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    const std::size_t count = SetupStageTexts::stepperTitles().size();
    for (std::size_t i = 0; i < count; ++i) {
        auto* step = new StepItem(this, static_cast<int>(i) + 1, this);
        row->addWidget(step);
        steps_.push_back(step);
        // Lines go between steps only: four steps get three lines, and none follows the last.
        if (i + 1 < count) row->addWidget(new StepLine(this), 1);
    }
    setCurrent(1);
}

QFont SetupStepper::titleFont(int n) const {
    return Theme::system(13, n == current_ ? QFont::DemiBold : QFont::Medium);
}

ColorRole SetupStepper::titleRole(int n) const {
    if (n < current_) return ColorRole::textSecondary;
    return n == current_ ? ColorRole::textPrimary : ColorRole::textTertiary;
}

// The range is not checked: a value past the last step shows all steps as finished, and one below
// 1 shows all as still to come.
void SetupStepper::setCurrent(int current) {
    if (current == current_) return;
    current_ = current;
    restyle();
}

void SetupStepper::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) restyle();
    QWidget::changeEvent(event);
}

void SetupStepper::restyle() {
    for (QWidget* step : steps_) {
        // Both calls are needed: the current title is set in a heavier weight, so its width
        // changes and the row must be laid out again, while the colours and circles need a repaint
        // even where the size stays the same.
        step->updateGeometry();
        step->update();
    }
}

} // namespace kelvo

#include "moc_SetupStepper.cpp"
