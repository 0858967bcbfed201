/*
 * Shows one file at a time in a single reused window, which stacks a PDF view and a scrolling
 * image label as two pages. A file is first tried as a PDF and, if that fails, as an image;
 * whichever reader succeeds decides the page brought forward. The window is titled and raised only
 * after one of them has succeeded.
 */
#include "app/views/entry/AttachmentPreview.h"

#include <QImageReader>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfView>
#include <QScrollArea>
#include <QStackedLayout>

#include "app/views/kit/Theme.h"

namespace kelvo {

AttachmentPreview& AttachmentPreview::shared() {
    // Lives until the program ends; never parented to a window that may close.
    static AttachmentPreview* window = new AttachmentPreview;
    return *window;
}

AttachmentPreview::AttachmentPreview(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("attachmentPreview"));
    resize(720, 860);
    pages_ = new QStackedLayout(this);
    pages_->setContentsMargins(0, 0, 0, 0);
    document_ = new QPdfDocument(this);
    pdf_ = new QPdfView(this);
    pdf_->setDocument(document_);
    pdf_->setPageMode(QPdfView::PageMode::MultiPage);
    pdf_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    pages_->addWidget(pdf_);
    imageScroll_ = new QScrollArea(this);
    imageScroll_->setAlignment(Qt::AlignCenter);
    imageScroll_->setFrameShape(QFrame::NoFrame);
    image_ = new QLabel(imageScroll_);
    image_->setAlignment(Qt::AlignCenter);
    imageScroll_->setWidget(image_);
    // Lets the label grow to fill the viewport, so a small picture sits in the middle while a
    // larger one scrolls.
    imageScroll_->setWidgetResizable(true);
    pages_->addWidget(imageScroll_);
}

bool AttachmentPreview::show(const std::filesystem::path& file, const QString& name) {
    const QString path = QString::fromStdString(file.string());
    if (document_->load(path) == QPdfDocument::Error::None) {
        pages_->setCurrentWidget(pdf_);
    } else {
        QImageReader reader(path);
        reader.setAutoTransform(true); // the picture as its orientation tag turns it
        const QImage picture = reader.read();
        // Leaves before the page, title or visibility is touched; the caller uses the false to try
        // another way of opening the file.
        if (picture.isNull()) return false;
        document_->close();
        image_->setPixmap(QPixmap::fromImage(picture));
        pages_->setCurrentWidget(imageScroll_);
    }
    setWindowTitle(name);
    // The two-argument show hides the inherited one, so the base class has to be named here.
    QWidget::show();
    raise();
    activateWindow();
    return true;
}

} // namespace kelvo

#include "moc_AttachmentPreview.cpp"
