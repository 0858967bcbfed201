#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/views/kit/lists/ListGroupHeader.h"
#include "app/views/kit/lists/ListView.h"
#include "app/views/recurring/model/RecurringRowView.h"

namespace kelvo {

class ViewContext;
class RecurringListModel;

/// One line of the recurring list: a group's header or an item's row.
struct RecurringListItem {
    std::optional<ListGroupHeader::Props> header;
    std::optional<RecurringRowView> row;
};

/// The grouped list of the recurring page: a list view over the rows' values, keyed by item id,
/// painted by a delegate (no widget per row). A click selects a row; a right click asks for
/// the row's menu. The page owns the selection and sets new items.
class RecurringList : public ListView {
    Q_OBJECT
public:
    struct Props {
        std::vector<RecurringListItem> items;
        std::optional<Uuid> selectedID;
    };
    RecurringList(ViewContext& context, QWidget* parent = nullptr);
    void setProps(Props props);
    [[nodiscard]] const Props& props() const;
    /// Where the row of the item lies now; empty when it is not listed.
    [[nodiscard]] QRect rowRect(const Uuid& id) const;

    std::function<void(const Uuid&)> onSelect;
    /// The item's menu, to open at `anchor` (viewport coordinates).
    std::function<void(const Uuid&, QRect anchor)> onMenu;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    [[nodiscard]] bool pressable(const QModelIndex& index) const override;
    void press(const QModelIndex& index) override;
    /// The selected item's row.
    [[nodiscard]] bool isChosen(const QModelIndex& index) const override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    RecurringListModel* model_;
};

} // namespace kelvo
