#pragma once

#include <QPointer>

#include <cstdint>
#include <memory>
#include <optional>

#include "app/views/kit/ScreenBase.h"
#include "app/views/recurring/RecurringPanel.h"
#include "app/views/recurring/model/RecurringPage.h"

namespace kelvo {

class ActionEmptyState;
class AppStore;
class ASelect;
class DetailSplit;
class DueButton;
class FromBillsNotice;
class HeaderButton;
class ListSummaryBar;
class RecurringList;
class RecurringPanel;
class RecurringResultNotice;
class SearchField;
class SymbolButton;
class Tabs;

/// The recurring page: the tabs, the due button, "View calendar" and "New recurring" in the
/// header; the search and kind filter; the figures; a notice; the grouped list (or an empty
/// state); and the selected item's panel beside the list or in its place. What it shows lives
/// in its own `RecurringPageState` for as long as the page is shown; the facts of the items
/// are worked out once per state of the books and day, so typing a search or changing a tab
/// walks no entry again.
class RecurringView : public ScreenBase {
    Q_OBJECT
public:
    RecurringView(AppStore& store, ViewContext& context, std::optional<Uuid> selectedID, QWidget* parent = nullptr);
    ~RecurringView() override;

    [[nodiscard]] const RecurringPageState& pageState() const { return state_; }
    /// Replaces the page's state (the snapshot renderer presets it).
    void setPageState(RecurringPageState state);
    /// Runs `edit` on the page's state and shows the result.
    template <typename Edit>
    void edit(Edit&& edit) {
        RecurringPageState copy = state_;
        std::forward<Edit>(edit)(copy);
        setPageState(std::move(copy));
    }
    [[nodiscard]] RecurringList* list() const { return list_; }
    [[nodiscard]] SearchField* searchField() const { return search_; }
    [[nodiscard]] RecurringPanel* panel() const { return panel_; }

protected:
    void refresh() override;
    void onAppear() override;

private:
    void buildHeader();
    void buildFilterBar(QWidget* bar);
    void refreshHeader(const RecurringBasis& basis);
    void refreshPanel(const std::vector<Uuid>& order, bool replacesList);
    void openDuePreview();
    void openMenu(const Uuid& id, QRect anchor);
    void noteRun(const RecurringRun& run);
    void updateRoom();

    AppStore& store_;
    RecurringPageState state_;
    bool booksChanged_ = true;
    /// Shared with the panel, which shows it until the next props arrive.
    std::shared_ptr<const RecurringBasis> basis_;
    std::uint64_t generation_ = 0;

    QWidget* trailing_ = nullptr;
    Tabs* tabs_ = nullptr;
    Tabs* plainTabs_ = nullptr;
    DueButton* due_ = nullptr;
    HeaderButton* calendar_ = nullptr;
    HeaderButton* newItem_ = nullptr;
    SearchField* search_ = nullptr;
    QWidget* searchSpacer_ = nullptr;
    ASelect* kind_ = nullptr;
    SymbolButton* clearKind_ = nullptr;
    ListSummaryBar* summary_ = nullptr;
    QWidget* resultHolder_ = nullptr;
    RecurringResultNotice* result_ = nullptr;
    QWidget* fromBillsHolder_ = nullptr;
    FromBillsNotice* fromBills_ = nullptr;
    RecurringList* list_ = nullptr;
    ActionEmptyState* emptyList_ = nullptr;
    QWidget* noItems_ = nullptr;
    DetailSplit* split_ = nullptr;
    QWidget* listColumn_ = nullptr;
    QWidget* panelHost_ = nullptr;
    QWidget* aloneHost_ = nullptr;
    QWidget* top_ = nullptr;
    QPointer<RecurringPanel> panel_;
    std::optional<Uuid> panelItem_;
    bool duePreviewOpen_ = false;
};

} // namespace kelvo
