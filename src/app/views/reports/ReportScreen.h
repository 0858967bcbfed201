#pragma once

#include <optional>

#include "app/store/state/ReportOptions.h"
#include "app/views/kit/ScreenBase.h"

namespace kelvo {

class ActionEmptyState;
class AnalysisPanel;
class AppStore;
class DetailSplit;
class ReportBody;
class ReportLedgerPanel;
class ReportToolbar;
class ScrollArea;
class Tabs;

/// The page of one report kind (the aging page shows receivables or payables): the header, the
/// toolbar, the report body or an empty state, and the ledger panel of a clicked account. The
/// report is built from the store's books and the kind's options when either changes; the
/// account of the ledger panel lives with the page and is cleared by any change of options.
class ReportScreen : public ScreenBase {
    Q_OBJECT
public:
    ReportScreen(AppStore& store, ViewContext& context, ReportKind kind, QWidget* parent = nullptr);
    ~ReportScreen() override;

    [[nodiscard]] ReportBody* body() const { return body_; }
    /// The analysis pane, shown while the store's analysis flag is on.
    [[nodiscard]] AnalysisPanel* analysis() const { return analysis_; }
    /// The account whose ledger panel is open.
    [[nodiscard]] const std::optional<Uuid>& drill() const { return drill_; }
    /// Opens (or, for the account already shown, closes) the ledger panel of `account`.
    void toggleDrill(const Uuid& account);

protected:
    void refresh() override;
    void onAppear() override;
    void onLeave() override;

private:
    void buildHeader();
    void updateRoom(double panel);

    AppStore& store_;
    ReportKind kind_;
    std::optional<Uuid> drill_;
    std::optional<ReportOptions> lastOptions_;
    Tabs* tabs_ = nullptr;
    ReportToolbar* toolbar_;
    ScrollArea* scroll_;
    ReportBody* body_;
    ActionEmptyState* empty_;
    QWidget* emptyButtons_;
    QWidget* emptyHost_;
    ReportLedgerPanel* panel_;
    AnalysisPanel* analysis_;
    DetailSplit* split_;
};

} // namespace kelvo
