#pragma once

#include <QAbstractListModel>

#include <functional>
#include <string>
#include <vector>

#include "app/views/kit/lists/ListView.h"
#include "app/views/taxes/model/TaxRows.h"

namespace kelvo {

/// The painted lines of a return list, one per item: a group header or a row. Set anew once
/// per change of the page's returns or state, never per paint or scroll.
class TaxListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit TaxListModel(QObject* parent = nullptr);
    void setItems(std::vector<TaxListItem> items);
    [[nodiscard]] const TaxListItem& item(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    [[nodiscard]] const std::vector<TaxListItem>& items() const { return items_; }
    /// The index of the row with `key`, or -1.
    [[nodiscard]] int indexOf(const std::string& key) const;
    [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<TaxListItem> items_;
};

/// A list of group headers and return rows painted from their view models, as tall as all its
/// lines (the tab around it scrolls). A click on a row leaves through `onRow` with its key.
class TaxReturnList : public ListView {
    Q_OBJECT
public:
    explicit TaxReturnList(QWidget* parent = nullptr);
    void setItems(std::vector<TaxListItem> items);
    [[nodiscard]] TaxListModel& listModel() const { return *model_; }
    /// The height of all lines.
    [[nodiscard]] int contentHeight() const;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    std::function<void(const std::string&)> onRow;

    /// The heights of a header and of a row.
    static constexpr int headerHeight = 32;
    static constexpr int rowHeight = 48;

protected:
    void wheelEvent(QWheelEvent* event) override;
    [[nodiscard]] bool pressable(const QModelIndex& index) const override;
    void press(const QModelIndex& index) override;
    /// The row of the period the page shows.
    [[nodiscard]] bool isChosen(const QModelIndex& index) const override;

private:
    TaxListModel* model_;
};

} // namespace kelvo
