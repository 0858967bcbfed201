#include "app/snapshot/SnapshotFrame.h"

#include <QLayout>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "app/l10n/L10n.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"

namespace kelvo {

namespace {

// Far outside every screen, as a shot must never show on the desktop.
constexpr int offScreen = -30000;

// The size a view drawn by itself takes, measured as the window's layer measures a sheet: its
// hint within its own least and largest sizes, and the height its wrapping texts need at that
// width.
QSizeF measured(const QWidget* view) {
    const QSize hint = view->sizeHint().expandedTo(view->minimumSize()).boundedTo(view->maximumSize());
    int height = hint.height();
    if (view->hasHeightForWidth()) height = std::max(height, view->heightForWidth(hint.width()));
    return QSizeF(hint.width(), height);
}

} // namespace

QSize SnapshotFrame::windowSize(QSizeF size) {
    if (!(size.width() > 0) || !(size.height() > 0)) return {};
    return {static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height()))};
}

SnapshotFrame::SnapshotFrame(const SnapshotView& view, std::optional<QSizeF> size)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), context_(new ViewContext(this)), size_(size) {
    setObjectName(QStringLiteral("snapshotFrame"));
    // The frame paints every pixel itself: a picture needs no clearing before it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    Theme::setAppearanceSetting(Snapshot::isLight() ? AppearanceSetting::light : AppearanceSetting::dark);
    Theme::setSnapshot(true);
    context_->setSnapshot(true);
    const AppLanguage language = L10n::language();
    setLocale(QLocale(QString::fromUtf8(enumName(language).data(), static_cast<qsizetype>(enumName(language).size()))));
    setLayoutDirection(kelvo::isRightToLeft(language) ? Qt::RightToLeft : Qt::LeftToRight);

    view_ = view(*context_);
    view_->setParent(this);
    view_->ensurePolished();
    if (QLayout* layout = view_->layout()) layout->activate();
    // Without a size the view keeps its own: measured before the window exists.
    shotSize_ = windowSize(size ? *size : measured(view_));
    if (!shotSize_.isEmpty()) {
        context_->setContentWidth(size ? size->width() : shotSize_.width());
        resize(shotSize_);
    }
    placeView();
    view_->show();
}

SnapshotFrame::~SnapshotFrame() = default;

void SnapshotFrame::showOffScreen() {
    move(offScreen, offScreen);
    show();
}

void SnapshotFrame::layOut() {
    if (QLayout* layout = view_->layout()) layout->activate();
}

void SnapshotFrame::refit() {
    if (size_) return;
    layOut();
    const QSize fitted = windowSize(measured(view_));
    if (fitted.isEmpty() || fitted == shotSize_) return;
    shotSize_ = fitted;
    context_->setContentWidth(shotSize_.width());
    resize(shotSize_);
    placeView();
}

void SnapshotFrame::layOutAndPaint() {
    layOut();
    repaint();
}

void SnapshotFrame::placeView() {
    if (!view_) return;
    // The view keeps the size asked for, in whole points, centred in the window's whole points.
    const QSize inner = size_ ? QSize(static_cast<int>(std::lround(size_->width())),
                                      static_cast<int>(std::lround(size_->height())))
                              : shotSize_;
    view_->setGeometry(QRect(QPoint((width() - inner.width()) / 2, (height() - inner.height()) / 2), inner));
}

void SnapshotFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Theme::color(ColorRole::bgApp));
}

void SnapshotFrame::resizeEvent(QResizeEvent*) { placeView(); }

} // namespace kelvo
