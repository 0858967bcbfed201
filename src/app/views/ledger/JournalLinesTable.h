#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/views/kit/Painting.h"
#include "app/views/kit/model/FigureColumns.h"
#include "app/views/ledger/model/EntryDetailModel.h"
#include "core/records/Journal.h"

namespace kelvo {

class AccountIndex;
class RowCursor;

/// The lines of one journal entry as a small bordered table: a header row, one row per shown
/// line (account, an optional foreign-currency note, debit or credit), a button that folds a
/// long entry to a few telling lines, and the total. Account names can be links into the general
/// ledger. Painted in one widget; its height follows its width. Each row and the fold button is
/// an element for assistive technologies, named by its words (an amount after its column's
/// heading); Tab brings the keys to the links and the fold, Return or Space acts as a click.
class JournalLinesTable : public QWidget {
    Q_OBJECT
public:
    struct Options {
        bool showTotal = true;
        bool collapsible = true;
        bool linksAccounts = true;
    };
    /// An empty table, folded, until `setEntry` gives it an entry.
    explicit JournalLinesTable(Options options, QWidget* parent = nullptr);

    /// Shows `entry`, folded again when `fold`; `accounts` names the accounts (shared).
    void setEntry(JournalEntry entry, std::shared_ptr<const AccountIndex> accounts, const CurrencyCode& reporting,
                  int reportingScale, bool fold);

    /// A click on a linked account: the line.
    std::function<void(const JournalLine&)> onOpen;

    [[nodiscard]] bool expanded() const { return expanded_; }
    /// Folds or unfolds the lines.
    void toggle();
    /// Where the fold button is; empty when there is none.
    [[nodiscard]] QRect foldRect() const;
    /// The rows shown (header first, total last when shown).
    [[nodiscard]] const std::vector<EntryDetailModel::Lines::Row>& shownRows() const { return rows_; }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

    [[nodiscard]] QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Placed {
        int top = 0;
        int height = 0;
        QStringList account;
        QStringList sub;
    };
    void rebuild();
    [[nodiscard]] std::vector<Placed> place(int width) const;
    [[nodiscard]] int firstColumnWidth(int width) const;
    /// The account column and the two figure columns at `width`: the figures at their widest,
    /// drawn smaller where the accounts would keep less than their least room.
    [[nodiscard]] FigureColumns columns(int width) const;
    [[nodiscard]] int rowAt(QPoint point) const;
    [[nodiscard]] bool isLineRow(int row) const;
    /// The row of `rows_` that element `index` stands for; none for the fold button.
    [[nodiscard]] std::optional<std::size_t> rowOfElement(int index) const;

    JournalEntry entry_;
    std::shared_ptr<const AccountIndex> accounts_;
    CurrencyCode reporting_;
    int scale_ = 2;
    Options options_;
    bool expanded_ = false;
    std::vector<std::size_t> shown_;
    std::vector<EntryDetailModel::Lines::Row> rows_;
    double columnWidth_ = 96;
    /// The widest debit or credit shown, in the total's font.
    Painting::Widest figures_;
    int hovered_ = -1;
    RowCursor* cursor_;
};

} // namespace kelvo
