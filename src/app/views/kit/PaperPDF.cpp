/*
 * Collects a PDF in memory: the writer writes through `buffer_` into `written_`, which `bytes`
 * reads once both are finished.
 */
#include "app/views/kit/PaperPDF.h"

#include <QMarginsF>
#include <QPageLayout>

#include "app/views/kit/FontTwins.h"
#include "app/views/kit/PDFTextMaps.h"

namespace kelvo {

// The members' declaration order matters: the writer is destroyed before the buffer it writes to,
// and the buffer before its array.
PaperPDF::PaperPDF(const QPageSize& size, const QString& title) : buffer_(&written_) {
    buffer_.open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(&buffer_);
    writer_->setResolution(72);
    writer_->setCreator(QStringLiteral("Kelvo"));
    if (!title.isEmpty()) writer_->setTitle(title);
    writer_->setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point));
}

PaperPDF::~PaperPDF() = default;

// After `bytes` has reset `writer_` there is no object left to refer to.
QPdfWriter& PaperPDF::writer() { return *writer_; }

std::string PaperPDF::bytes() {
    // The writer puts the file's last objects into the buffer as it goes.
    writer_.reset();
    buffer_.close();
    if (written_.isEmpty()) return {};
    return PDFTextMaps::corrected(std::string(written_.constData(), static_cast<std::size_t>(written_.size())),
                                  FontTwins::of);
}

} // namespace kelvo
