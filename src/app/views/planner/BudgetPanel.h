#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/planning/Budgets.h"

namespace kelvo {

class AppStore;
class PlannerBooks;
class StyledButton;
class SymbolButton;
class Toggle;

/// One budget in its month: the spending against the limit with its bar and chip, the last six
/// months against the limit, the posted entries behind the figure, the switch of the Overview's
/// warnings and the buttons that edit the limit or remove the budget. Floating beside the list,
/// with its header and close button, or inline under its row.
class BudgetPanel : public QWidget {
    Q_OBJECT
public:
    BudgetPanel(AppStore& store, bool inlineForm, QWidget* parent = nullptr);
    void setStatus(std::shared_ptr<const PlannerBooks> books, const BudgetStatus& status, LocalDate month, bool closed);
    [[nodiscard]] int heightFor(int width) const;
    [[nodiscard]] const BudgetStatus& status() const { return status_; }
    std::function<void()> onClose;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void place();
    [[nodiscard]] double contentHeight() const;
    AppStore& store_;
    bool inline_;
    std::shared_ptr<const PlannerBooks> books_;
    BudgetStatus status_;
    LocalDate month_;
    bool closed_ = false;
    SymbolButton* close_;
    Toggle* alerts_;
    StyledButton* remove_;
    StyledButton* edit_;
    class PlannerLink* ledger_;
    /// Where the last paint put each month's bar, with its month and amount as tooltip.
    mutable std::vector<std::pair<QRectF, QString>> bars_;
};

/// The limit bar: the share spent of the limit on a track, red and full past the limit with a
/// mark where the limit stands.
namespace LimitBar {
void paint(QPainter& painter, const QRectF& rect, const BudgetStatus& status, bool rightToLeft);
}

} // namespace kelvo
