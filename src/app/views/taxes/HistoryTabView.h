#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/views/taxes/model/HistoryTab.h"

namespace kelvo {

class ActionEmptyState;
class ADropdown;
class Tabs;
class TaxReturnList;
class TextLabel;
class ViewContext;

/// The History tab's bar: the filter tabs with their counts, and the fiscal-year menu.
class HistoryBar : public QWidget {
    Q_OBJECT
public:
    explicit HistoryBar(QWidget* parent = nullptr);
    void setProps(const HistoryTab::Tab& tab, const std::string& filter, const std::optional<LocalDate>& year,
                  int fiscalMonth);
    std::function<void(const std::string&)> onFilter;
    std::function<void(std::optional<LocalDate>)> onYear;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Tabs* filters_;
    ADropdown* years_;
    QWidget* yearLabel_;
};

/// The History tab's list: the settled returns by fiscal year, or its empty state. What it
/// shows comes from the page.
class HistoryTabView : public QWidget {
    Q_OBJECT
public:
    explicit HistoryTabView(ViewContext& context, QWidget* parent = nullptr);
    void setProps(std::vector<TaxListItem> items, std::optional<HistoryTab::Empty> empty);
    [[nodiscard]] TaxReturnList* list() const { return list_; }
    std::function<void(const std::string&)> onRow;
    std::function<void()> onShowAll;

private:
    TaxReturnList* list_;
    ActionEmptyState* empty_;
};

} // namespace kelvo
