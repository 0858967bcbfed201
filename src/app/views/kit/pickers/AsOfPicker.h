#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "app/views/kit/PopoverHandle.h"
#include "app/views/kit/model/PeriodModels.h"

class QVBoxLayout;

namespace kelvo {

class SymbolButton;
namespace PickerParts {
class TitleButton;
}

/// The date control of positions at one date (reports at a date, the balances of the chart of
/// accounts): arrows stepping from month end to month end around an "As of" title that opens
/// named dates, a grid of month ends and one day of the user's choice. Does not own the date:
/// reports a choice through `onPick`; the caller stores it and sets new props.
class AsOfPicker : public QWidget {
    Q_OBJECT
public:
    enum class Page { presets, months, day };
    struct Props {
        LocalDate date;
        LocalDate today;
        std::vector<PeriodModel::NamedDate> presets; ///< English names, in menu order
        bool locked = false;                         ///< the books are closed for the whole period up to the date
        std::optional<int> width;
    };
    explicit AsOfPicker(QWidget* parent = nullptr);
    void setProps(Props props);
    std::function<void(LocalDate)> onPick;

    [[nodiscard]] bool isOpen() const { return popover_.isOpen(); }
    [[nodiscard]] PopoverSurface* popover() const { return popover_.surface(); }
    [[nodiscard]] Page page() const { return page_; }
    /// Shows `page` in the open popover.
    void showPage(Page page);
    [[nodiscard]] QWidget* previous() const;
    [[nodiscard]] QWidget* next() const;
    [[nodiscard]] QWidget* titleButton() const;

private:
    QWidget* buildPage();
    void fillPage(class QVBoxLayout* layout);
    void fillPresets(class QVBoxLayout* layout);
    void fillMonths(class QVBoxLayout* layout);
    void fillDay(class QVBoxLayout* layout);
    /// Closes the popover, then reports `date`; the caller may rebuild the screen.
    void choose(LocalDate date);
    Props props_;
    SymbolButton* previous_;
    PickerParts::TitleButton* title_;
    SymbolButton* next_;
    PopoverHandle popover_{this};
    Page page_ = Page::presets;
    std::optional<int> year_;
    std::optional<LocalDate> typed_;
};

} // namespace kelvo
