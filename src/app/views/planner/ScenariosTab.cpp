/*
 * Switches between the starters and the list with its detail, depending on whether the books have
 * a scenario to show. setData stores the books, the chosen scenario and the width, and show()
 * rebuilds the visible page from them and from compared_, the scenarios added to the chart. Clicks
 * in the children come back as callbacks: chart changes are handled here and followed by show(),
 * while selecting, duplicating and starting are passed on to the owner, whose answer arrives
 * through a later setData.
 */
#include "app/views/planner/ScenariosTab.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QStackedWidget>

#include "app/l10n/Tr.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/layout/Scroll.h"
#include "app/views/planner/ScenarioDetail.h"
#include "app/views/planner/ScenarioList.h"
#include "app/views/planner/ScenarioStarters.h"
#include "app/views/planner/model/PlannerBooks.h"
#include "app/views/planner/model/PlannerShell.h"
#include "app/views/planner/model/ScenarioModel.h"

namespace kelvo {

namespace {

// The 1-point line between the list column and the detail.
class ColumnRule : public QWidget {
public:
    explicit ColumnRule(QWidget* parent = nullptr) : QWidget(parent) {
        setFixedWidth(1);
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Theme::color(ColorRole::border));
    }
};

} // namespace

ScenariosTab::ScenariosTab(AppStore& store, ViewContext& context, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("plannerScenariosTab"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    stack_ = new QStackedWidget(this);
    column->addWidget(stack_);

    startersScroll_ = new ScrollArea(context, ScrollArea::Axis::vertical);
    startersScroll_->setAccessibleName(kelvo::tr("Scenarios"));
    starters_ = new ScenarioStarters(store);
    // The relays look up the tab's own callback when they fire, so the owner may set or replace it
    // after construction.
    starters_->onStart = [this](Scenario scenario) {
        if (onStart) onStart(std::move(scenario));
    };
    starters_->onBlank = [this] {
        if (onBlank) onBlank();
    };
    starters_->onAsk = [this](const QString& question) {
        if (onAsk) onAsk(question);
    };
    startersScroll_->setWidget(starters_);
    // The order of the two addWidget calls on the stack matters: show() picks the starters as page
    // 0 and the split as page 1.
    stack_->addWidget(startersScroll_);

    split_ = new QWidget;
    auto* row = new QHBoxLayout(split_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    listScroll_ = new ScrollArea(context, ScrollArea::Axis::vertical);
    listScroll_->setObjectName(QStringLiteral("plannerScenarioListScroll"));
    listScroll_->setAccessibleName(kelvo::tr("Scenarios"));
    list_ = new ScenarioList;
    // Selecting doesn't touch chosen_ here; the list moves to another scenario once the owner
    // passes the new choice to setData.
    list_->onSelect = [this](const Uuid& id) {
        if (onSelect) onSelect(id);
    };
    list_->onToggle = [this](const Uuid& id) { toggle(id); };
    listScroll_->setWidget(list_);
    listScroll_->setFixedWidth(300);
    row->addWidget(listScroll_);
    rule_ = new ColumnRule(split_);
    row->addWidget(rule_);
    detailScroll_ = new ScrollArea(context, ScrollArea::Axis::vertical);
    detailScroll_->setObjectName(QStringLiteral("plannerScenarioDetailScroll"));
    // Its content's controls are the stops: the one the keys reach is scrolled to.
    detailScroll_->setFocusPolicy(Qt::NoFocus);
    detail_ = new ScenarioDetail(store);
    detail_->onDuplicate = [this](const Scenario& scenario) {
        if (onDuplicate) onDuplicate(scenario);
    };
    // Removes the id outright, where toggle() would add it if it were missing. An id that isn't in
    // the list changes nothing.
    detail_->onUncompare = [this](const Uuid& id) {
        std::erase(compared_, id);
        show();
    };
    detail_->onSelect = [this](const Uuid& id) {
        if (onSelect) onSelect(id);
    };
    detail_->onToggle = [this](const Uuid& id) { toggle(id); };
    detailScroll_->setWidget(detail_);
    row->addWidget(detailScroll_, 1);
    stack_->addWidget(split_);
}

ScenariosTab::~ScenariosTab() = default;

// compared_ is left alone, so scenarios added to the chart stay added when the books, the choice
// or the width change.
void ScenariosTab::setData(std::shared_ptr<const PlannerBooks> books, const std::optional<Uuid>& chosen,
                           double contentWidth) {
    books_ = std::move(books);
    chosen_ = chosen;
    contentWidth_ = contentWidth;
    show();
}

// Does nothing without books or a shown scenario. What is on the chart now is worked out from the
// old compared_ before the result replaces it, because toggled() needs that state to tell adding
// from taking off.
void ScenariosTab::toggle(const Uuid& id) {
    if (!books_) return;
    const Scenario* shown = PlannerShell::shownScenario(books_->books().scenarios, chosen_);
    if (!shown) return;
    compared_ = ScenarioModel::toggled(compared_, id, ScenarioModel::charted(*shown, compared_, books_->books().scenarios),
                                       shown->id);
    show();
}

// Hides QWidget::show inside this class: a plain show() here rebuilds the page and doesn't make
// the tab visible. The shown pointer leads into the scenarios of books_, so it is good just as
// long as those books are held.
void ScenariosTab::show() {
    if (!books_) return;
    const Scenario* shown = PlannerShell::shownScenario(books_->books().scenarios, chosen_);
    if (!shown) {
        starters_->setBooks(books_);
        stack_->setCurrentIndex(0);
        return;
    }
    const bool wide = ScenarioModel::isWide(contentWidth_);
    // The list and the detail share this one immutable tab, so their rows and dots can't disagree.
    auto tab = std::make_shared<const ScenarioModel::Tab>(ScenarioModel::tab(*books_, *shown, compared_));
    listScroll_->setVisible(wide);
    rule_->setVisible(wide);
    // A narrow layout leaves the hidden list with its earlier tab; the next wide pass gives it the
    // current one before it is seen. The detail is told to be narrow instead.
    if (wide) list_->setTab(tab);
    detail_->setData(books_, tab, !wide);
    stack_->setCurrentIndex(1);
}

} // namespace kelvo

#include "moc_ScenariosTab.cpp"
