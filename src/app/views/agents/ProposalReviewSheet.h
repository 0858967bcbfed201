#pragma once

#include <QWidget>

#include <functional>
#include <string>

#include "app/views/kit/form/FormHost.h"
#include "core/records/AgentProposal.h"
#include "core/setup/ProposalPreview.h"

class QScrollArea;

namespace kelvo {

class AppStore;
class SheetFooter;
class ViewContext;

/// The sheet in which the user looks at an agent's setup proposal and applies or discards it.
/// What applying would do is worked out on a copy of the open books (`preview`) and shown in
/// tabs of part tables; nothing is recorded while the sheet is open. "Apply setup" applies the
/// whole proposal as one change by the agent, or nothing; "Discard" asks first. A proposal
/// that no longer applies says why and cannot be applied. Its form is the tab the user chose;
/// the form host works the preview out again when the books change, and its parts, made once,
/// follow. `close` ends the sheet (the host clears the store's sheet).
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
    /// Chooses the tab `key`, as a click on it does (the snapshot renderer).
    void selectTab(const std::string& key);

    static constexpr int sheetWidth = 780;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildHeader();
    void buildContent();
    void buildPinned();
    void buildFooter();
    void apply();
    void discard();

    AppStore& store_;
    ViewContext& context_;
    AgentProposal proposal_;
    std::function<void()> close_;
    /// The form: the tab the user chose last; the one shown falls back to the first while it is
    /// gone.
    FormHost<std::string>* host_;
    /// Worked out at each refresh before any part reads them: the preview again only after the
    /// books changed.
    bool stale_ = true;
    ProposalPreview preview_;
    std::vector<std::string> tabs_;
    std::string shown_;
    QScrollArea* scroll_ = nullptr;
    SheetFooter* footer_ = nullptr;
};

} // namespace kelvo
