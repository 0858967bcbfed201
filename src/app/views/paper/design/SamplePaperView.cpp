/*
 * Turns a printed page into a picture and shows it zoomed in a widget of fixed size. setPaper
 * stores what to show, drops the old picture and sizes the widget; the next paintEvent makes the
 * new picture, which serves later paints until setPaper or a screen change empties it. The sizes
 * sheet() gives are the page's own, before the zoom.
 */
#include "app/views/paper/design/SamplePaperView.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <utility>

#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/paper/DocumentPaper.h"

namespace kelvo {

std::shared_ptr<const HeldPaper> HeldPaper::make(SharedBooks books, const PaperRequest& request, LocalDate today) {
    auto held = std::make_shared<HeldPaper>();
    // The books go in before the page, which is built from the stored ones; the parameter has been
    // moved from by then.
    held->books = std::move(books);
    held->page = std::make_unique<PaperPage>(*held->books, request, today);
    return held;
}

SamplePaperView::SamplePaperView(QWidget* parent) : QWidget(parent) {
    Painting::followTheme(this);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSizeF SamplePaperView::sheet() const {
    const PaperSize paper = paper_ ? paper_->page->request().paper : PaperSize::a4;
    return QSizeF(paperWidth(paper), shown_.value_or(paperHeight(paper)));
}

void SamplePaperView::setPaper(std::shared_ptr<const HeldPaper> paper, std::optional<PagePart> part, double scale,
                               double radius, bool outlined, std::optional<double> shown) {
    paper_ = std::move(paper);
    part_ = std::move(part);
    scale_ = scale;
    radius_ = radius;
    outlined_ = outlined;
    shown_ = shown;
    drawn_ = QImage();
    // sheet() reads the paper and the shown height, so both are set before this. Rounding up keeps
    // a fractional last pixel: 127.9 becomes 128.
    const QSizeF size = sheet() * scale_;
    setFixedSize(qCeil(size.width()), qCeil(size.height()));
    update();
}

QSize SamplePaperView::sizeHint() const {
    const QSizeF size = sheet() * scale_;
    return QSize(qCeil(size.width()), qCeil(size.height()));
}

void SamplePaperView::changeEvent(QEvent* event) {
    // A new screen may have another pixel ratio.
    if (event->type() == QEvent::ScreenChangeInternal) drawn_ = QImage();
    QWidget::changeEvent(event);
}

void SamplePaperView::paintEvent(QPaintEvent*) {
    if (!paper_) return;
    const double ratio = devicePixelRatioF();
    // At zoom 0.25 and pixel ratio 2 the picture is made at 0.5, so it stays sharp when drawn into
    // the logical rect.
    if (drawn_.isNull()) drawn_ = DocumentPaper::pageImage(*paper_->page, part_, sheet(), scale_ * ratio);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(rect());
    QPainterPath clip;
    clip.addRoundedRect(area, radius_, radius_);
    painter.setClipPath(clip);
    painter.drawImage(area, drawn_);
    painter.setClipping(false);
    if (outlined_) {
        painter.setPen(QPen(Theme::color(ColorRole::border), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), radius_, radius_);
    }
}

} // namespace kelvo
