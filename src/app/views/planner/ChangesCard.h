#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "app/views/planner/model/ScenarioModel.h"

namespace kelvo {

class HeaderButton;
class RowCursor;
class Toggle;

/// The changes of the shown scenario: a header with the count switched on, the column titles
/// and "Add change", then one row per change with its switch, title, detail, amount and effect
/// on the ending cash. A click on a row opens the change in its editor; Tab reaches the rows,
/// the arrows go from one to the next and Return or Space opens the one the keys are on. Each
/// row is an element said by its words, the card by its title, count and column headings.
class ChangesCard : public QWidget {
    Q_OBJECT
public:
    explicit ChangesCard(QWidget* parent = nullptr);
    void setTab(std::shared_ptr<const ScenarioModel::Tab> tab);
    [[nodiscard]] int heightFor(int width) const;
    [[nodiscard]] Toggle* toggle(std::size_t index) const { return toggles_.at(index); }

    std::function<void(const Adjustment& change, bool on)> onSwitch;
    std::function<void(const Adjustment& change)> onOpen;
    std::function<void()> onAdd;

    static constexpr double headerHeight = 46;
    static constexpr double rowHeight = 52;

protected:
    [[nodiscard]] QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void place();
    [[nodiscard]] std::optional<std::size_t> rowAt(double y) const;
    [[nodiscard]] QRect rowRect(std::size_t index) const;
    /// The words of the row at `index`: a change's, or the note of no changes.
    [[nodiscard]] QString rowText(std::size_t index) const;
    std::shared_ptr<const ScenarioModel::Tab> tab_;
    std::vector<Toggle*> toggles_;
    HeaderButton* add_;
    std::optional<std::size_t> hovering_;
    RowCursor* cursor_;
};

} // namespace kelvo
