#pragma once

#include <QWidget>

#include <functional>
#include <memory>

#include "app/views/kit/PopoverHandle.h"
#include "app/views/planner/model/ScenarioModel.h"

class QScrollArea;

namespace kelvo {

class AppStore;
class ChangesCard;
class HeaderButton;
class PlannerBooks;
class ScenarioChart;
class ScenarioChips;
class ScenarioTiles;
class ScenarioTitle;
class SymbolButton;
class TextField;
class TextLabel;

/// The detail column of the Scenarios tab: the scenario's name (renamed in place), its outcome
/// sentences, "Duplicate" and the "More" menu (Rename, Export, Delete…); four figure tiles
/// against the plain forecast; the chart; and its changes. In the narrow layout the scenario
/// chips stand above it.
class ScenarioDetail : public QWidget {
    Q_OBJECT
public:
    explicit ScenarioDetail(AppStore& store, QWidget* parent = nullptr);
    void setData(std::shared_ptr<const PlannerBooks> books, std::shared_ptr<const ScenarioModel::Tab> tab, bool narrow);
    [[nodiscard]] ScenarioChart* chart() const { return chart_; }
    [[nodiscard]] ChangesCard* changes() const { return changes_; }
    [[nodiscard]] bool isRenaming() const { return renaming_; }
    void startRenaming();
    /// Ends renaming and saves the typed name when it is new and not blank.
    void rename(const QString& typed);
    void cancelRenaming();
    void toggleMenu();

    std::function<void(const Scenario&)> onDuplicate;
    std::function<void(const Uuid&)> onUncompare;
    std::function<void(const Uuid&)> onSelect;
    std::function<void(const Uuid&)> onToggle;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    [[nodiscard]] QWidget* menu();
    AppStore& store_;
    std::shared_ptr<const PlannerBooks> books_;
    std::shared_ptr<const ScenarioModel::Tab> tab_;
    bool narrow_ = false;
    bool renaming_ = false;
    QScrollArea* chipsScroll_;
    ScenarioChips* chips_;
    ScenarioTitle* title_;
    TextField* nameField_;
    TextLabel* summary_;
    HeaderButton* duplicate_;
    SymbolButton* more_;
    ScenarioTiles* tiles_;
    ScenarioChart* chart_;
    ChangesCard* changes_;
    PopoverHandle popover_{this};
};

} // namespace kelvo
