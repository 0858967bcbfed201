#include "app/views/planner/BudgetsTab.h"

#include <QPainter>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/cards/OverviewCards.h"
#include "app/views/kit/layout/Scroll.h"
#include "app/views/planner/BudgetList.h"
#include "app/views/planner/BudgetPanel.h"
#include "app/views/planner/SuggestedBudgetsCard.h"
#include "app/views/planner/model/BudgetModel.h"
#include "app/views/planner/model/PlannerBooks.h"

namespace kelvo {

BudgetsTab::BudgetsTab(AppStore& store, ViewContext& context, QWidget* parent)
    : QWidget(parent), store_(store), context_(context) {
    setObjectName(QStringLiteral("plannerBudgetsTab"));
    scroll_ = new ScrollArea(context, ScrollArea::Axis::vertical, true, this);
    scroll_->setObjectName(QStringLiteral("plannerBudgetsScroll"));
    scroll_->setAccessibleName(kelvo::tr("Budgets"));
    content_ = new QWidget;
    content_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    list_ = new BudgetList(store, content_);
    list_->onFilter = [this](std::optional<std::string> filter) {
        filter_ = std::move(filter);
        show();
    };
    list_->onSelect = [this](std::optional<Uuid> id) { select(id); };
    column->addWidget(list_);
    suggested_ = new SuggestedBudgetsCard(store, content_);
    auto* suggestedBox = new QWidget(content_);
    auto* suggestedColumn = new QVBoxLayout(suggestedBox);
    suggestedColumn->setContentsMargins(40, 40, 40, 40);
    suggestedColumn->addWidget(suggested_);
    suggestedBox_ = suggestedBox;
    suggested_->setMaximumWidth(720);
    column->addWidget(suggestedBox);
    scroll_->setWidget(content_);
    panel_ = new BudgetPanel(store, false, this);
    panel_->hide();
    panel_->onClose = [this] { select(std::nullopt); };
}

BudgetsTab::~BudgetsTab() = default;

void BudgetsTab::setData(std::shared_ptr<const PlannerBooks> books, LocalDate month, const std::optional<Uuid>& openBudget,
                         double contentWidth) {
    books_ = std::move(books);
    month_ = month;
    contentWidth_ = contentWidth;
    if (!opened_) {
        opened_ = true;
        selectedID_ = openBudget;
    }
    show();
}

void BudgetsTab::select(std::optional<Uuid> id) {
    selectedID_ = id;
    show();
}

void BudgetsTab::resizeEvent(QResizeEvent*) { place(); }

void BudgetsTab::show() {
    if (!books_) return;
    const std::vector<BudgetStatus> statuses = budgetStatus(books_->analytics(), month_);
    const bool empty = statuses.empty();
    const bool closed = BudgetModel::isClosed(books_->books(), month_, books_->today());
    const bool wide = BudgetModel::isWide(contentWidth_);
    list_->setVisible(!empty);
    suggestedBox_->setVisible(empty);
    if (empty) {
        suggested_->setBooks(books_);
    } else {
        list_->setProps({books_, month_, statuses, filter_, selectedID_, !wide, closed});
    }
    const BudgetStatus* selected = nullptr;
    if (!empty && wide && selectedID_)
        for (const BudgetStatus& status : statuses)
            if (status.budget.id == *selectedID_) {
                selected = &status;
                break;
            }
    panel_->setVisible(selected != nullptr);
    if (selected) {
        panel_->setStatus(books_, *selected, month_, closed);
        panel_->raise();
    }
    place();
}

void BudgetsTab::place() {
    const bool side = !panel_->isHidden();
    const int panelWidth = 360;
    scroll_->setGeometry(
        CardPaint::visual(this, QRectF(rect()), QRectF(0, 0, side ? width() - panelWidth - 16 : width(), height())).toRect());
    if (side) {
        const int h = std::min(height() - 40, panel_->heightFor(panelWidth));
        panel_->setGeometry(CardPaint::visual(this, QRectF(rect()), QRectF(width() - panelWidth - 16, 20, panelWidth, h)).toRect());
    }
}

} // namespace kelvo

#include "moc_BudgetsTab.cpp"
