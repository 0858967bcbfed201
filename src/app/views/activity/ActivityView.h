#pragma once

#include <QPointer>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/views/activity/model/ActivityPage.h"
#include "app/views/kit/ScreenBase.h"

namespace kelvo {

class ActionEmptyState;
class ActivityList;
class AppStore;
class ASelect;
class ChangePanel;
class DetailSplit;
class HeaderButton;
class LinkButton;
class NoResultsState;
class SearchField;
class Tabs;
class TextLabel;

/// The activity log: the books' change history day by day, the agents' changes of one request
/// folded into one row, the tabs "All", "To review" and "Undone", the search, kind and author
/// filters, the review banner and the selected change's panel. What it shows lives in its own
/// `ActivityPageState` while the page is shown; the history's facts are read once per state of
/// the books, so typing a search or switching a tab reads no record image again.
class ActivityView : public ScreenBase {
    Q_OBJECT
public:
    ActivityView(AppStore& store, ViewContext& context, std::string tab = "All",
                 std::optional<Uuid> selectedID = std::nullopt, QWidget* parent = nullptr);
    ~ActivityView() override;

    [[nodiscard]] const ActivityPageState& pageState() const { return state_; }
    /// Replaces the page's state and shows it.
    void setPageState(ActivityPageState state);
    template <typename Edit>
    void edit(Edit&& edit) {
        ActivityPageState copy = state_;
        std::forward<Edit>(edit)(copy);
        setPageState(std::move(copy));
    }
    [[nodiscard]] ActivityList* list() const { return list_; }
    /// The open change panel; none without a selection.
    [[nodiscard]] ChangePanel* panel() const;
    [[nodiscard]] SearchField* searchField() const { return search_; }

protected:
    void refresh() override;
    void onAppear() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildHeader();
    QWidget* buildFilterBar();
    QWidget* buildBanner();
    void takeRequests();
    void refreshPanel(const std::vector<ActivityItem>& items);
    void updateRoom();
    /// Tells the list how much of it the floating panel lies over.
    void updateCovered();

    AppStore& store_;
    ActivityPageState state_;
    std::unique_ptr<ActivityBasis> basis_;
    bool booksChanged_ = true;
    std::optional<std::vector<Uuid>> shownIDs_;
    std::optional<Uuid> scrolledTo_;

    Tabs* tabs_ = nullptr;
    HeaderButton* agentSettings_ = nullptr;
    SearchField* search_ = nullptr;
    TextLabel* count_ = nullptr;
    ASelect* kind_ = nullptr;
    ASelect* who_ = nullptr;
    QWidget* banner_ = nullptr;
    TextLabel* bannerText_ = nullptr;
    ActivityList* list_ = nullptr;
    DetailSplit* split_ = nullptr;
    QWidget* panelHost_ = nullptr;
    NoResultsState* noResults_ = nullptr;
    ActionEmptyState* empty_ = nullptr;
    QPointer<ChangePanel> panel_;
    std::optional<Uuid> panelFor_;
};

} // namespace kelvo
