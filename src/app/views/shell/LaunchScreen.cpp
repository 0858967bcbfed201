/*
 * Shows the opening screen and releases the store's launch when its time is up. start() runs two
 * independent clocks: an animation that moves progress_ and repaints the bar, and a single-shot
 * timer that calls finish(). finish() is also called on destruction, and its flag makes the later
 * of the two calls do nothing.
 */
#include "app/views/shell/LaunchScreen.h"

#include <QPainter>
#include <QStyle>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include "app/store/AppStoreCore.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Labels.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/shell/model/ToastModel.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

namespace {

// The 180 × 3 bar: the track and the filled share.
class ProgressBar : public QWidget {
public:
    // Keeps a reference, not a copy: the bar reads the screen's current progress_ at each paint,
    // so a new value only needs an update() to show.
    ProgressBar(const double& progress, QWidget* parent) : QWidget(parent), progress_(progress) {
        setFixedSize(180, 3);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 1.5, Theme::color(ColorRole::bgActive), QColor(), 0);
        // The filled part starts at the leading edge. At 0.25 it is 45 pixels wide, at x = 0 in a
        // left-to-right layout and at x = 135 in a right-to-left one.
        const QRectF filled = QStyle::visualRect(layoutDirection(), rect(),
                                                 QRect(0, 0, qRound(progress_ * width()), height()));
        Painting::roundedBox(painter, filled, 1.5, Theme::color(ColorRole::chartLine), QColor(), 0);
    }

private:
    const double& progress_;
};

} // namespace

LaunchScreen::LaunchScreen(AppStore& store, QWidget* parent) : QWidget(parent), store_(store) {
    setObjectName(QStringLiteral("launchScreen"));
    auto* column = new QVBoxLayout(this);
    column->setSpacing(16);
    column->addStretch(1);
    column->addWidget(new KelvoAppIcon(88, this), 0, Qt::AlignHCenter);
    auto* name = new TextLabel(Theme::system(22, QFont::DemiBold), ColorRole::textPrimary, this);
    QFont font = name->font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.4);
    name->setFont(font);
    name->setText(QStringLiteral("Kelvo"));
    column->addWidget(name, 0, Qt::AlignHCenter);
    bar_ = new ProgressBar(progress_, this);
    column->addWidget(bar_, 0, Qt::AlignHCenter);
    line_ = new TextLabel(Theme::system(12.5), ColorRole::textTertiary, this);
    line_->setObjectName(QStringLiteral("openingLine"));
    line_->setText(launchLine(store.workspace().name));
    column->addWidget(line_, 0, Qt::AlignHCenter);
    column->addStretch(1);
    connect(&fill_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        progress_ = value.toDouble();
        bar_->update();
    });
    Painting::followTheme(this);
}

LaunchScreen::~LaunchScreen() {
    // Going away before the countdown ends the launch at once.
    finish();
}

void LaunchScreen::start() {
    if (started_) return;
    started_ = true;
    const LaunchTiming timing = launchTiming(Theme::reducesMotion());
    // With no fill time the bar is full at once, but the screen still stays for releaseMs.
    if (timing.fillMs == 0) {
        progress_ = 1;
        bar_->update();
    } else {
        // Starts at the initial 0.08, a visible stub of 14 pixels. Halfway through, the easing
        // gives 0.54, or 97 pixels.
        fill_.setStartValue(progress_);
        fill_.setEndValue(1.0);
        fill_.setDuration(timing.fillMs);
        fill_.setEasingCurve(QEasingCurve::InOutQuad);
        fill_.start();
    }
    // Tied to this object, so the timer does not fire into a screen that is already gone; the
    // destructor has then ended the launch.
    QTimer::singleShot(timing.releaseMs, this, &LaunchScreen::finish);
}

// Touches the store even from the destructor, so the store must outlive this screen. The flag is
// set first, so a call that comes back here during setLaunching() does nothing.
void LaunchScreen::finish() {
    if (finished_) return;
    finished_ = true;
    store_.setLaunching(false);
}

void LaunchScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Theme::color(ColorRole::bgApp));
}

} // namespace kelvo
