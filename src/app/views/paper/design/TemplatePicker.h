#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/books/WorkspaceCore.h"
#include "core/records/Brand.h"

class QHBoxLayout;

namespace kelvo {

class AccentDots;
class SamplePaperView;
class TextLabel;

/// The choice of invoice template as a row of small cards, each with the top of a printed
/// invoice in its template: the books' latest invoice, else a sample marked so; optionally a row
/// of accent colours under them. The caller owns the choice: a click leaves through `onPick` (or
/// `onAccent` for a colour), and the caller sets new props.
class TemplatePicker : public QWidget {
    Q_OBJECT
public:
    struct Props {
        InvoiceTemplate selected = InvoiceTemplate::classic;
        std::optional<std::string> accent;
        std::optional<Brand> previewBrand;
        double cardWidth = 50;
        /// Used for the cards and the colour row where `accent` is none.
        std::optional<std::string> logoColor;
        /// Small titles only; otherwise each card also says what its template is like.
        bool compact = true;
        bool showsAccent = false;
    };
    explicit TemplatePicker(QWidget* parent = nullptr);
    /// Shows the props over `books` on `today`; the thumbnails are drawn again.
    void setProps(const Props& props, const Workspace& books, LocalDate today);
    std::function<void(InvoiceTemplate)> onPick;
    std::function<void(const std::string&)> onAccent;

private:
    struct Card {
        InvoiceTemplate design;
        QWidget* button;
        SamplePaperView* thumbnail;
        QWidget* badge;
        TextLabel* title;
        TextLabel* description;
    };
    std::vector<Card> cards_;
    QHBoxLayout* cardRow_;
    QWidget* accents_;
    AccentDots* dots_;
};

} // namespace kelvo
