#pragma once

#include <QPointer>

#include <cstdint>
#include <memory>
#include <optional>

#include "app/views/investments/HoldingPanel.h"
#include "app/views/investments/model/InvestmentsBasis.h"
#include "app/views/investments/model/InvestmentsPage.h"
#include "app/views/kit/ScreenBase.h"

namespace kelvo {

class AppStore;
class DetailSplit;
class GroupBar;
class HeaderButton;
class HoldingPanel;
class HoldingsTable;
class InvestmentsEmpty;
class PanelMoreMenu;
class SoldOutPage;
class SummaryBandView;

/// The investments page: the header with "Update prices", the more menu and "Record trade";
/// the summary band with the allocation bar; the group bar; the grouped holdings table (or the
/// sold-out page); and the selected holding's panel beside the table or in its place. Books
/// without holdings show the empty page. What it shows lives in its own `InvestmentsPageState`
/// for as long as the page is shown; positions and rows are worked out again when the books,
/// the day or the state change.
class InvestmentsView : public ScreenBase {
    Q_OBJECT
public:
    InvestmentsView(AppStore& store, ViewContext& context, InvestmentsPageState state, QWidget* parent = nullptr);
    ~InvestmentsView() override;

    [[nodiscard]] const InvestmentsPageState& pageState() const { return state_; }
    /// Replaces the page's state.
    void setPageState(InvestmentsPageState state);
    template <typename Edit>
    void edit(Edit&& edit) {
        InvestmentsPageState copy = state_;
        std::forward<Edit>(edit)(copy);
        setPageState(std::move(copy));
    }
    [[nodiscard]] HoldingsTable* table() const { return table_; }
    [[nodiscard]] HoldingPanel* panel() const { return panel_; }

protected:
    void refresh() override;
    void onAppear() override;

private:
    void buildHeader();
    void refreshPanel(const InvestmentsPage::Data& data, bool replacesList);
    void openRowMenu(const Uuid& id, QRect anchor);
    void openNameMenu(const HoldingNameRef& name, QRect anchor);
    void confirmRemoval(const HoldingNameRemoval& removal);
    void updateRoom();

    AppStore& store_;
    InvestmentsPageState state_;
    bool booksChanged_ = true;
    /// Shared with the panel, which shows it until the next props arrive.
    std::shared_ptr<const InvestmentsBasis> basis_;
    std::uint64_t generation_ = 0;

    HeaderButton* prices_ = nullptr;
    PanelMoreMenu* more_ = nullptr;
    HeaderButton* record_ = nullptr;
    QWidget* top_ = nullptr;
    SummaryBandView* summary_ = nullptr;
    GroupBar* groupBar_ = nullptr;
    HoldingsTable* table_ = nullptr;
    SoldOutPage* soldOut_ = nullptr;
    DetailSplit* split_ = nullptr;
    QWidget* panelHost_ = nullptr;
    QWidget* aloneHost_ = nullptr;
    InvestmentsEmpty* empty_ = nullptr;
    QPointer<HoldingPanel> panel_;
    std::optional<Uuid> panelHolding_;
    /// The held-at or group name waiting for the user to confirm its removal.
    std::optional<HoldingNameRemoval> removing_;
};

} // namespace kelvo
