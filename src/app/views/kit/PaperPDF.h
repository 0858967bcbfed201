#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QPageSize>
#include <QPdfWriter>
#include <QString>

#include <memory>
#include <string>

namespace kelvo {

/// A PDF painted in memory, the one way the program's printed pages (documents, reports,
/// statements, tax returns) become a PDF: a `QPdfWriter` at 72 dots per inch, a point being a
/// dot as `PaperText` measures, on pages of one size without margins. Paint on `writer()`,
/// end the painter, then take `bytes()`.
class PaperPDF {
public:
    /// Pages of `size`; `title` becomes the document's title when not empty.
    explicit PaperPDF(const QPageSize& size, const QString& title = QString());
    ~PaperPDF();
    PaperPDF(const PaperPDF&) = delete;
    PaperPDF& operator=(const PaperPDF&) = delete;

    /// The device to paint on, until `bytes()`.
    [[nodiscard]] QPdfWriter& writer();

    /// The finished file, its fonts' text maps corrected (`PDFTextMaps`) so its text reads as
    /// painted; empty when nothing was written. Ends the writer: call once, after the painter
    /// has ended.
    [[nodiscard]] std::string bytes();

private:
    QByteArray written_;
    QBuffer buffer_;
    std::unique_ptr<QPdfWriter> writer_;
};

} // namespace kelvo
