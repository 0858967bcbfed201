#pragma once

#include <QWidget>

#include <functional>

#include "app/store/DocumentPaperParts.h"
#include "app/views/kit/form/FormHost.h"
#include "core/records/BusinessDocument.h"

namespace kelvo {

class AppStore;
class SheetFooter;
class ViewContext;

/// The paged preview of a document being edited, as it will print, before anything is saved:
/// the whole document on one page first, then (a turn of the event loop later) the pages split
/// as its PDF is. It changes nothing and only closes ("Done", Escape). Its form is whether the
/// pages are split yet; the count, the pages and the footer follow it through the form host,
/// each made once. The window's overlay layer sizes it: as tall as its pages up to the room
/// the window leaves, the pages scrolling beyond. The store outlives it.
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

    static constexpr int sheetWidth = 640;

private:
    struct Split {
        bool split = false;
    };

    AppStore& store_;
    DocumentPaperParts parts_;
    BusinessDocument document_;
    std::function<void()> done_;
    FormHost<Split>* host_;
    /// The pages of the form's state, worked out at each refresh before any part reads them.
    PrintedPages pages_;
    QWidget* header_ = nullptr;
    QWidget* column_ = nullptr;
    SheetFooter* footer_ = nullptr;
};

} // namespace kelvo
