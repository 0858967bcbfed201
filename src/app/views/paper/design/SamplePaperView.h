#pragma once

#include <QImage>
#include <QWidget>

#include <memory>
#include <optional>

#include "app/views/paper/model/PaperPage.h"
#include "core/books/SharedBooks.h"

namespace kelvo {

/// A printed page resolved over the books it holds, shared by every view that draws a slice of
/// it; it stays whole however the open books move on.
struct HeldPaper {
    SharedBooks books;
    std::unique_ptr<PaperPage> page;

    /// The page of `request` over `books` on `today`.
    [[nodiscard]] static std::shared_ptr<const HeldPaper> make(SharedBooks books, const PaperRequest& request,
                                                               LocalDate today);
};

/// One sheet of a printed page at a zoom: the slice `part` (none: the document from its start)
/// on white, in print inks whatever the theme, clipped to the sheet's size with corners of
/// `radius` and outlined 1 point in the theme's border colour. Drawn once per page or zoom and
/// kept as a picture until either changes.
class SamplePaperView : public QWidget {
    Q_OBJECT
public:
    explicit SamplePaperView(QWidget* parent = nullptr);
    /// Shows `part` of `paper` at `scale`, `radius` rounding its corners, `outlined` in the
    /// border colour; the view takes the sheet's width times the scale and `shown` points of its
    /// height (none: the whole sheet).
    void setPaper(std::shared_ptr<const HeldPaper> paper, std::optional<PagePart> part, double scale, double radius,
                  bool outlined = true, std::optional<double> shown = std::nullopt);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    [[nodiscard]] QSizeF sheet() const;
    std::shared_ptr<const HeldPaper> paper_;
    std::optional<PagePart> part_;
    double scale_ = 1;
    double radius_ = 0;
    bool outlined_ = true;
    std::optional<double> shown_;
    QImage drawn_;
};

} // namespace kelvo
