#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

#include "app/views/kit/controls/Buttons.h"
#include "core/dates/LocalDate.h"

class QLabel;
class QVBoxLayout;

/// The pieces the period and as-of pickers share: the joined row of two arrows around a title
/// button, the title button itself, and the page mechanics of their popover menus.
namespace kelvo::PickerParts {

/// `date` in the date template `pattern` in the interface language.
[[nodiscard]] QString dateText(LocalDate date, const char* pattern, bool standalone);

/// The title button: a calendar or lock, the title cut in the middle, a chevron; separators
/// along both edges.
class TitleButton : public KitButton {
public:
    explicit TitleButton(QWidget* parent);
    /// Shows `title`; a fixed width of `width` less both arrows, else the title's own.
    void set(const QString& title, bool locked, std::optional<int> width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
    bool locked_ = false;
};

/// The joined control laid into `owner`: previous arrow, `title`, next arrow in a rounded
/// outlined frame, at its own fixed size. The widgets become children of `owner`.
struct Arrows {
    SymbolButton* previous;
    SymbolButton* next;
};
[[nodiscard]] Arrows buildArrowRow(QWidget* owner, QWidget* title, const QString& previousHelp,
                                   const QString& nextHelp);

/// Enables or disables the next arrow with its colour.
void enableArrow(SymbolButton* arrow, bool enabled);

/// How far a key moves the cursor of a grid of twelve months, four to a row, in `direction`
/// (Left and Right a month, Up and Down a row); none for another key.
[[nodiscard]] std::optional<int> monthGridStep(int key, Qt::LayoutDirection direction);

/// A wrapping caption or message of a menu page.
[[nodiscard]] QLabel* caption(const QString& text, const QFont& font, ColorRole role, QWidget* parent);

/// A divider between the rows of a menu page, 4 points of space on each side.
void addDivider(QVBoxLayout* layout);

/// Replaces the page shown in `content` (laid out by a `QVBoxLayout`) by what `fill` adds,
/// then refits the popover. The row that asked may be on the stack, so old children go later.
void replacePage(QWidget* content, const std::function<void(QVBoxLayout*)>& fill);

} // namespace kelvo::PickerParts
