#pragma once

#include <QWidget>

#include <functional>

#include "app/store/state/ReportOptions.h"
#include "core/reports/Report.h"

class QHBoxLayout;

namespace kelvo {

class AppStore;

/// The row of controls over a report: period or as-of picker, layout, comparison, the final and
/// view badges, the view menu, Analyse and Export. Holds no state of its own: it is rebuilt from
/// the kind's options and the report on screen, and every pick stores new options through the
/// report screen's `onOptions`.
class ReportToolbar : public QWidget {
    Q_OBJECT
public:
    struct Props {
        ReportKind kind = ReportKind::profitAndLoss;
        ReportKind shownKind = ReportKind::profitAndLoss;
        ReportOptions options;
        bool ready = false;
        bool compact = false;
        bool analysisOpen = false;
    };
    ReportToolbar(AppStore& store, QWidget* parent = nullptr);
    /// Builds the controls for `props` over `report`.
    void setProps(const Props& props, const Report& report);
    std::function<void(const ReportOptions&)> onOptions;
    std::function<void()> onAnalyse;
    [[nodiscard]] QSize sizeHint() const override { return {900, 48}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppStore& store_;
    QHBoxLayout* row_;
    /// The view menu, a child kept across rebuilds.
    class ReportViewMenu* view_ = nullptr;
};

} // namespace kelvo
