#pragma once

#include <QVariantAnimation>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "app/store/state/ReportOptions.h"
#include "app/views/reports/model/KeyFigures.h"
#include "app/views/reports/model/ReportTableFit.h"
#include "core/reports/Report.h"

namespace kelvo {

class AppStore;
class KeyFiguresStrip;
class NoticeCard;
class ReportHeaderLine;
class ReportResultLine;
class ReportTableList;
class TextLabel;
struct ReportRowView;

/// The scrolling content of a report screen: key figures, the closed-books notice, the table
/// with its header, result row and check line, and the footnote. Owns the table's view state
/// (columns stepped back, groups opened); works out the table's width and fit afresh at each
/// layout and builds the row views once per build, never per paint.
class ReportBody : public QWidget {
    Q_OBJECT
public:
    ReportBody(AppStore& store, QWidget* parent = nullptr);
    /// Shows `report` built with `options`, with `drilled` the account of the open ledger panel.
    void setReport(Report report, ReportOptions options, std::optional<Uuid> drilled);
    /// A click on a line that neither folds nor unfolds a group.
    std::function<void(const ReportRow&)> onOpen;
    [[nodiscard]] ReportTableList* table() const { return table_; }
    /// The table's fit at the last build.
    [[nodiscard]] const ReportTableFit& fit() const { return fit_; }
    /// The key figures shown: worked out once per state of the books and report asked for (a
    /// cash-basis profit and loss builds its accrual twin for them, an aging runs its checks),
    /// not again for a width, a step of the columns or a group opened.
    [[nodiscard]] std::shared_ptr<const std::vector<KeyFigure>> keyFigures() const {
        return keyFigures_ ? keyFigures_->tiles : nullptr;
    }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    [[nodiscard]] const std::vector<KeyFigure>& figuresFor(const ReportContext& context);
    void click(const ReportRowView& row);

    AppStore& store_;
    Report report_;
    ReportOptions options_;
    std::optional<Uuid> drilled_;
    bool shown_ = false;
    int shift_ = 0;
    std::set<std::string> opened_;
    double builtWidth_ = -1;
    /// The fit of the last build, which steps are measured against.
    ReportTableFit fit_;
    /// The glide of the moving columns after a step, from one column's pitch back to 0.
    QVariantAnimation slide_;
    /// Counts the changes of the books, of today and of the number formats.
    std::uint64_t revision_ = 0;
    struct Figures {
        std::uint64_t revision = 0;
        ReportOptions options;
        /// The report's kind, columns and basis (`Report::key`).
        std::string report;
        std::shared_ptr<const std::vector<KeyFigure>> tiles;
    };
    std::optional<Figures> keyFigures_;

    QWidget* column_;
    KeyFiguresStrip* figures_;
    QWidget* closedBox_;  ///< the notice and its space below; hidden together
    NoticeCard* closed_;
    ReportHeaderLine* header_;
    ReportTableList* table_;
    ReportResultLine* result_;
    TextLabel* footnote_;
    QWidget* warnings_;
};

} // namespace kelvo
