#pragma once

#include <array>
#include <vector>

#include "app/views/settings/SettingsPage.h"
#include "core/documents/DocumentNumbering.h"

namespace kelvo {

class ASelect;
class SeriesField;
class TextLabel;
class Toggle;
class SettingRow;

/// The numbering page: the invoice, bill and journal entry series as a table of prefix, digits,
/// next number and the number the next one gets (with the last used), and the switch that
/// starts numbering again each year from the coming year. Each change is one step of the books.
/// The table is built once; its cells follow the books and the page's width.
class NumberingSettingsView : public SettingsPage {
    Q_OBJECT
public:
    NumberingSettingsView(AppStore& store, ViewContext& context, QWidget* parent = nullptr);

    void setDigits(NumberSeries series, int digits);
    void setYearly(bool on);
    [[nodiscard]] SeriesField* prefixField(NumberSeries series) const;
    [[nodiscard]] SeriesField* nextField(NumberSeries series) const;

protected:
    void refresh() override;

private:
    struct Cells {
        TextLabel* last = nullptr;
        SeriesField* prefix = nullptr;
        ASelect* digits = nullptr;
        SeriesField* next = nullptr;
        TextLabel* preview = nullptr;
        QWidget* previewChip = nullptr;
    };
    void layoutColumns();

    std::array<Cells, 3> cells_;
    std::vector<QWidget*> prefixColumn_;
    std::vector<QWidget*> digitsColumn_;
    std::vector<QWidget*> nextColumn_;
    std::vector<QWidget*> previewColumn_;
    Toggle* yearly_ = nullptr;
    TextLabel* yearlyHint_ = nullptr;
};

} // namespace kelvo
