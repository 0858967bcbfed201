#pragma once

#include <QWidget>

#include <functional>
#include <string>

#include "core/records/AgentProposal.h"
#include "core/setup/ProposalPreview.h"

class QScrollArea;
class QVBoxLayout;

namespace kelvo {

class AppStore;
class Banner;
class HeaderButton;
class OpeningTotalsView;
class Tabs;
class TextLabel;
class ViewContext;

/// The sheet in which the user looks at an agent's setup proposal and applies or discards it.
/// What applying would do is worked out on a copy of the open books (`preview`) and shown in
/// tabs of part tables; nothing is recorded while the sheet is open. "Apply setup" applies the
/// whole proposal as one change by the agent, or nothing; "Discard" asks first. A proposal
/// that no longer applies says why and cannot be applied. Every change of the open books shows
/// at once. `close` ends the sheet (the host clears the store's sheet).
class ProposalReviewSheet : public QWidget {
    Q_OBJECT
public:
    /// Reviews `proposal`, the copy of the books' proposal handed over when the sheet opened.
    ProposalReviewSheet(AppStore& store, ViewContext& context, AgentProposal proposal, std::function<void()> close,
                        QWidget* parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override;

    /// The preview shown now.
    [[nodiscard]] const ProposalPreview& preview() const { return preview_; }
    /// The tab shown now ("" without tabs).
    [[nodiscard]] const std::string& shownTab() const { return shown_; }
    /// Chooses the tab `key`, as a click on it does.
    void selectTab(const std::string& key);

    static constexpr int sheetWidth = 780;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    void showTab();
    void apply();
    void discard();

    AppStore& store_;
    ViewContext& context_;
    AgentProposal proposal_;
    std::function<void()> close_;
    ProposalPreview preview_;
    /// The tab the user chose last; the one shown falls back to the first while it is gone.
    std::string tab_;
    std::string shown_;
    std::vector<std::string> tabs_;

    TextLabel* title_;
    TextLabel* note_;
    QWidget* chips_;
    QWidget* tabStrip_;
    Tabs* tabsControl_;
    QScrollArea* scroll_;
    QWidget* part_ = nullptr;
    QWidget* pinned_;
    Banner* problem_;
    OpeningTotalsView* totals_;
    QWidget* footer_;
    QWidget* problemLabel_;
    HeaderButton* apply_;
};

} // namespace kelvo
