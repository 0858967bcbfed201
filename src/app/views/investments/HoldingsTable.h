#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/views/investments/model/HoldingsTableLayout.h"
#include "app/views/kit/lists/ListView.h"

namespace kelvo {

class ViewContext;
class HoldingsTableModel;

/// One line of the holdings table: the header row, a group's heading or a holding's row.
struct HoldingsTableItem {
    enum class Kind : std::uint8_t { header, group, row };
    Kind kind = Kind::row;
    /// A heading: the group without its rows, and its value and gain texts.
    std::optional<HoldingGroup> group;
    int count = 0;
    QString groupValue;
    QString groupGain;
    /// The heading's share of the whole, in words beside its name (`HoldingGroups::shareText`).
    QString groupShare;
    ColorRole groupGainColor = ColorRole::textTertiary;
    /// A row, with the notes and badges of the columns shown.
    std::optional<HoldingRow> row;
    std::vector<QString> notes;
    std::vector<HoldingMark> badges;
    friend bool operator==(const HoldingsTableItem&, const HoldingsTableItem&) = default;
};

/// The holdings table of the investments page: a list view over prepared lines keyed by holding
/// and group (no widget per row), painted by a delegate in the measured columns. A click selects
/// a row; a right click asks for its menu; a click on a heading's ellipsis asks for the name's
/// menu. The page owns the selection and sets new lines.
class HoldingsTable : public ListView {
    Q_OBJECT
public:
    struct Props {
        std::vector<HoldingsTableItem> items;
        HoldingsWidths widths;
        HoldingsTableFit fit = HoldingsTableFit::full;
        bool byPlace = false;
        std::optional<Uuid> selectedID;
    };
    HoldingsTable(ViewContext& context, QWidget* parent = nullptr);
    void setProps(Props props);
    [[nodiscard]] const Props& props() const;

    /// The lines of `groups` in `fit`: the header, then each group's heading and rows.
    [[nodiscard]] static std::vector<HoldingsTableItem> items(const std::vector<HoldingGroup>& groups,
                                                              HoldingsTableFit fit, bool byPlace,
                                                              const CurrencyCode& reporting, LocalDate today);

    std::function<void(const Uuid&)> onSelect;
    /// The row's menu, to open at `anchor` (viewport coordinates).
    std::function<void(const Uuid&, QRect anchor)> onMenu;
    /// The menu of the name a heading stands for, to open at `anchor`.
    std::function<void(const HoldingNameRef&, QRect anchor)> onNameMenu;

    /// Where the ellipsis of line `row`'s heading lies, in viewport coordinates as painted (right
    /// to left too); empty for a line that is no heading or stands for no name.
    [[nodiscard]] QRect nameMenuButton(int row) const;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    [[nodiscard]] bool pressable(const QModelIndex& index) const override;
    void press(const QModelIndex& index) override;
    /// The selected holding's row.
    [[nodiscard]] bool isChosen(const QModelIndex& index) const override;
    [[nodiscard]] int chosenRow() const override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    HoldingsTableModel* model_;
};

} // namespace kelvo
