#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/books/WorkspaceCore.h"
#include "core/records/Brand.h"

namespace kelvo {

class SamplePaperView;

/// The choice of invoice template as a row of small cards, each with the top of a printed
/// invoice in its template: the books' latest invoice, else a sample marked so. The caller owns
/// the choice: a click leaves through `onPick`, and the caller sets new props.
class TemplatePicker : public QWidget {
    Q_OBJECT
public:
    struct Props {
        InvoiceTemplate selected = InvoiceTemplate::classic;
        std::optional<std::string> accent;
        std::optional<Brand> previewBrand;
        double cardWidth = 50;
    };
    explicit TemplatePicker(QWidget* parent = nullptr);
    /// Shows the props over `books` on `today`; the thumbnails are drawn again.
    void setProps(const Props& props, const Workspace& books, LocalDate today);
    std::function<void(InvoiceTemplate)> onPick;

private:
    struct Card {
        InvoiceTemplate design;
        QWidget* button;
        SamplePaperView* thumbnail;
        QWidget* badge;
    };
    std::vector<Card> cards_;
};

} // namespace kelvo
