#pragma once

#include <QWidget>

#include <functional>

#include "app/store/DocumentPaperParts.h"
#include "core/records/BusinessDocument.h"

class QLabel;
class QVBoxLayout;

namespace kelvo {

class AppStore;
class ViewContext;

/// The paged preview of a document being edited, as it will print, before anything is saved:
/// the whole document on one page first, then (a turn of the event loop later) the pages split
/// as its PDF is. It changes nothing and only closes ("Done", Escape). The store outlives it.
class DraftPreview : public QWidget {
    Q_OBJECT
public:
    DraftPreview(AppStore& store, ViewContext& context, DocumentPaperParts parts, BusinessDocument document,
                 std::function<void()> done, QWidget* parent = nullptr);

    /// The pages shown now.
    [[nodiscard]] int pageCount() const noexcept { return pages_.count; }
    /// Splits the document over its pages now (as the preview does once it is shown).
    void split();

    [[nodiscard]] QSize sizeHint() const override;

private:
    void showPages();

    AppStore& store_;
    DocumentPaperParts parts_;
    BusinessDocument document_;
    std::function<void()> done_;
    PrintedPages pages_;
    QLabel* count_;
    QWidget* column_;
    QVBoxLayout* pagesLayout_;
};

} // namespace kelvo
