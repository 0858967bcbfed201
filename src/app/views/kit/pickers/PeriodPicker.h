#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/views/kit/PopoverHandle.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/model/PeriodModels.h"

class QVBoxLayout;

namespace kelvo {

namespace PickerParts {
class TitleButton;
}

/// A row of a period menu: a title, an optional detail and symbol, the selected look when on.
/// The detail (the dates a preset covers) is said after the title.
class PeriodMenuRow : public KitButton {
    Q_OBJECT
public:
    PeriodMenuRow(QString title, std::optional<QString> detail, std::optional<QString> symbol, bool on, bool back,
                  QWidget* parent = nullptr);
    [[nodiscard]] bool isOn() const { return on_; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QString> detail_;
    std::optional<QString> symbol_;
    bool on_;
    bool back_;
};

/// Makes the rows of a period menu's first page (its presets and the ways to another period) one
/// choice: one Tab stop on the row that is on, each heard as a radio button checked while on;
/// the arrows move among them and Return or Space takes one. Owned by `page`.
void makeOneChoice(QWidget* page, const std::vector<PeriodMenuRow*>& rows);

/// The twelve months of one year with arrows to the years around it; months after today's
/// are disabled. The caller holds the year. The keys pick too: the arrows move a cursor month
/// among those enabled, Return or Space picks it; each month is an element of its own for
/// assistive technologies.
class MonthGridView : public QWidget {
    Q_OBJECT
public:
    MonthGridView(int year, LocalDate today, std::function<bool(LocalDate)> marked, QWidget* parent = nullptr);
    std::function<void(int)> onYear;
    std::function<void(LocalDate)> onPick;
    [[nodiscard]] QRect cellRect(int month) const;
    [[nodiscard]] const std::vector<PeriodModel::MonthCell>& cells() const { return cells_; }
    /// The month (1 to 12) the keys stand on.
    [[nodiscard]] int cursor() const { return cursor_; }
    [[nodiscard]] QSize sizeHint() const override { return QSize(256, 28 + 2 + 3 * 30 + 2 * 4 + 2); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    /// Moves the cursor `by` months, to an enabled one only.
    void moveCursor(int by);
    int year_;
    std::vector<PeriodModel::MonthCell> cells_;
    int cursor_ = 1;
};

/// The period control of reports and lists: previous and next arrows around a title that
/// opens the presets, a month grid and a custom range. Reports choices through callbacks;
/// the caller stores the period and sets new props.
class PeriodPicker : public QWidget {
    Q_OBJECT
public:
    enum class Page { presets, months, range };
    struct Props {
        QString title;                    ///< shown as it is
        std::vector<std::string> presets; ///< English names
        PeriodModel::PeriodInputs period;
        /// The dates a preset covers, shown beside it; none: no dates.
        std::function<std::optional<DateRange>(const std::string&)> presetRange;
        bool locked = false;
        std::optional<QString> note;
        std::optional<int> width; ///< the least width, arrows included; a longer title widens it
    };
    explicit PeriodPicker(QWidget* parent = nullptr);
    void setProps(Props props);
    std::function<void(const std::string&)> onPreset;
    std::function<void(LocalDate)> onMonth;
    std::function<void(LocalDate, LocalDate)> onRange;

    [[nodiscard]] bool isOpen() const { return popover_.isOpen(); }
    [[nodiscard]] PopoverSurface* popover() const { return popover_.surface(); }
    [[nodiscard]] Page page() const { return page_; }
    /// Shows `page` in the open popover.
    void showPage(Page page);
    [[nodiscard]] QWidget* previous() const { return previous_; }
    [[nodiscard]] QWidget* next() const { return next_; }
    [[nodiscard]] QWidget* titleButton() const;

private:
    void step(int by);
    void report(const PeriodChoice& choice);
    QWidget* buildPage();
    void fillPage(class QVBoxLayout* layout);
    void fillPresets(class QVBoxLayout* layout);
    void fillMonths(class QVBoxLayout* layout);
    void fillRange(class QVBoxLayout* layout);
    void close();
    Props props_;
    class SymbolButton* previous_;
    class SymbolButton* next_;
    PickerParts::TitleButton* title_;
    PopoverHandle popover_{this};
    Page page_ = Page::presets;
    std::optional<int> year_;
    std::optional<LocalDate> from_;
    std::optional<LocalDate> to_;
};

} // namespace kelvo
