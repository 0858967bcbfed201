#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include "core/records/Scenario.h"

class QStackedWidget;

namespace kelvo {

class AppStore;
class PlannerBooks;
class ScenarioDetail;
class ScenarioList;
class ScenarioStarters;
class ScrollArea;
class ViewContext;

/// The Scenarios tab: the starters while the books hold no scenario; else the list of
/// scenarios (wide) or a row of chips (narrow) beside the shown scenario's detail. It keeps the
/// scenarios added to its chart while it lives, apart from the Forecast tab's compared list.
class ScenariosTab : public QWidget {
    Q_OBJECT
public:
    ScenariosTab(AppStore& store, ViewContext& context, QWidget* parent = nullptr);
    ~ScenariosTab() override;
    void setData(std::shared_ptr<const PlannerBooks> books, const std::optional<Uuid>& chosen, double contentWidth);

    [[nodiscard]] const std::vector<Uuid>& compared() const { return compared_; }
    [[nodiscard]] ScenarioDetail* detail() const { return detail_; }
    [[nodiscard]] ScenarioStarters* starters() const { return starters_; }
    /// Puts a scenario on the chart or takes it off (a click on its dot).
    void toggle(const Uuid& id);
    /// Forgets the scenarios added to the chart, as a tab shown anew starts without them.
    void reset() { compared_.clear(); }

    std::function<void(const Uuid&)> onSelect;
    std::function<void(const Scenario&)> onDuplicate;
    std::function<void(Scenario)> onStart;
    std::function<void()> onBlank;
    std::function<void(const QString&)> onAsk;

private:
    void show();
    std::shared_ptr<const PlannerBooks> books_;
    std::optional<Uuid> chosen_;
    double contentWidth_ = 1200;
    std::vector<Uuid> compared_;
    QStackedWidget* stack_;
    ScrollArea* startersScroll_;
    ScenarioStarters* starters_;
    QWidget* split_;
    ScrollArea* listScroll_;
    QWidget* rule_;
    ScenarioList* list_;
    ScrollArea* detailScroll_;
    ScenarioDetail* detail_;
};

} // namespace kelvo
