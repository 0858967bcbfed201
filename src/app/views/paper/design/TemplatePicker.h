#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/views/paper/model/TemplateCards.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/Brand.h"

class QBoxLayout;
class QHBoxLayout;

namespace kelvo {

class ChoiceGroup;

class SamplePaperView;
class TextLabel;

/// The choice of invoice template as a row of cards, each with the top of a printed invoice in
/// its template (the books' latest invoice, else a sample marked so), optionally followed by a
/// row of accent colours. Compact cards carry the title alone; full-size cards add a line on
/// what the template is like. The caller owns the choice: a click leaves through `onPick` or
/// `onAccent`, and the caller sets new props.
class TemplatePicker : public QWidget {
    Q_OBJECT
public:
    struct Props {
        InvoiceTemplate selected = InvoiceTemplate::classic;
        std::optional<std::string> accent;
        /// The accent the cards print with when none is picked.
        std::optional<std::string> logoColor;
        std::optional<Brand> previewBrand;
        double cardWidth = 50;
        bool showsAccent = false;
        bool compactCards = true;
    };
    explicit TemplatePicker(QWidget* parent = nullptr);
    /// Shows the props over `books` on `today`; the thumbnails are drawn again only when what
    /// they print changes (`TemplateCards::Thumbnails`) or the cards are made anew.
    void setProps(const Props& props, const Workspace& books, LocalDate today);
    std::function<void(InvoiceTemplate)> onPick;
    /// A colour dot was clicked: its "#RRGGBB" text.
    std::function<void(const std::string&)> onAccent;

private:
    struct Card {
        InvoiceTemplate design;
        QWidget* button;
        SamplePaperView* thumbnail;
        QWidget* badge;
        TextLabel* title;
        /// Full-size cards only.
        TextLabel* description;
    };
    /// Makes the cards and the colour row again when the card size or the rows shown change;
    /// the old ones are deleted later, as one of them may be running the click that led here.
    void build(bool compact, bool showsAccent);
    QBoxLayout* column_;
    QWidget* content_ = nullptr;
    QHBoxLayout* cardsRow_ = nullptr;
    class AccentRow* accentRow_ = nullptr;
    std::vector<Card> cards_;
    /// The cards as one stop of the keys, made again with them (owned by their row).
    ChoiceGroup* choice_ = nullptr;
    std::optional<std::pair<bool, bool>> built_;
    /// What the thumbnails were last drawn from.
    TemplateCards::Thumbnails thumbnails_;
};

} // namespace kelvo
