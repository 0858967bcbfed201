#pragma once

#include <QByteArray>
#include <QWidget>

#include <optional>

#include "app/views/paper/model/PreviewModel.h"

class QBuffer;
class QLabel;
class QPdfDocument;
class QStackedWidget;

namespace kelvo {

class AppStore;
class ActionEmptyState;
class ASelect;
class ElidingLabel;
class PaperPages;
class HeaderButton;
class SymbolButton;
class KitButton;

/// The window that shows one document page by page, exactly as its PDF will be: the whole
/// document or the payment request of one plan term, with zoom, print and "Export PDF". It
/// makes the PDF again whenever the books change and reloads the pages only when the bytes
/// differ. Lives on the main thread; the store outlives it.
class DocumentPreviewWindow : public QWidget {
    Q_OBJECT
public:
    DocumentPreviewWindow(AppStore& store, DocumentPreviewRequest request, QWidget* parent = nullptr);
    ~DocumentPreviewWindow() override;

    [[nodiscard]] const DocumentPreviewRequest& request() const noexcept { return request_; }
    /// The term printed now; none: the whole document.
    [[nodiscard]] std::optional<std::int64_t> term() const noexcept { return term_; }
    void setTerm(std::optional<std::int64_t> term);
    /// The zoom; none fits the page to the window.
    void setScale(std::optional<double> scale);
    /// The PDF bytes shown now; empty when none could be made.
    [[nodiscard]] const QByteArray& pdf() const noexcept { return data_; }

    /// Opens the preview for `request`, or brings its window to the front when one is open.
    static DocumentPreviewWindow* open(AppStore& store, const DocumentPreviewRequest& request);

    /// As wide as the toolbar's title, selects, chip and buttons need side by side, at least
    /// 1100; 1000 tall.
    [[nodiscard]] QSize sizeHint() const override;

private:
    void refresh();
    void print();
    void exportPDF();
    [[nodiscard]] const BusinessDocument* document() const;

    AppStore& store_;
    DocumentPreviewRequest request_;
    std::optional<std::int64_t> term_;
    std::optional<double> scale_;
    QByteArray data_;
    QByteArray loaded_;
    QWidget* toolbar_;
    ElidingLabel* titleLabel_;
    QLabel* pagesLabel_;
    ASelect* termSelect_;
    ASelect* brandSelect_;
    ASelect* languageSelect_;
    QLabel* chip_;
    QWidget* paperBar_;
    QLabel* paperIcon_;
    ElidingLabel* paperNote_;
    QWidget* paperRule_;
    SymbolButton* zoomOut_;
    KitButton* zoomMiddle_;
    SymbolButton* zoomIn_;
    HeaderButton* printButton_;
    HeaderButton* exportButton_;
    QStackedWidget* stack_;
    PaperPages* view_;
    QPdfDocument* pages_;
    QBuffer* buffer_;
    ActionEmptyState* empty_;
};

} // namespace kelvo
