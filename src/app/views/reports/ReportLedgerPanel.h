#pragma once

#include <QWidget>

#include <functional>

#include "app/views/reports/model/ReportDrill.h"

class QListView;
class QStyledItemDelegate;
class QVBoxLayout;

namespace kelvo {

class AppStore;
class HeaderButton;
class SymbolButton;
class TextLabel;
class ViewContext;

/// The panel beside a report that shows the ledger lines behind one account's figure: title,
/// agreement badge, the opening, movement and closing facts, the latest register lines (a list
/// model painted by a delegate) and a way on to the general ledger. Rebuilt by the screen
/// whenever the books, the report or the account change; holds the drill it shows.
class ReportLedgerPanel : public QWidget {
    Q_OBJECT
public:
    ReportLedgerPanel(AppStore& store, ViewContext& context, QWidget* parent = nullptr);
    /// Shows `drill` of the account `accountID` over `column`.
    void setDrill(ReportDrill drill, const Uuid& accountID, const ReportColumn& column);
    std::function<void()> onClose;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppStore& store_;
    ReportDrill drill_;
    Uuid accountID_;
    ReportColumn column_;
    TextLabel* title_;
    TextLabel* subtitle_;
    SymbolButton* close_;
    class Badge* badge_;
    QWidget* facts_;
    QListView* lines_;
    class ReportDrillLines* model_;
    /// The list's delegate, owned by the list.
    QStyledItemDelegate* delegate_;
    TextLabel* empty_;
    HeaderButton* open_;
};

} // namespace kelvo
