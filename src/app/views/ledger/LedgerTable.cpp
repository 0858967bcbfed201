#include "app/views/ledger/LedgerTable.h"

#include <QAbstractListModel>
#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <limits>
#include <unordered_map>

#include "app/l10n/Tr.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/layout/ActionEmptyState.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "app/views/kit/lists/ListGroupHeader.h"
#include "app/views/kit/model/SpokenText.h"
#include "app/views/ledger/LedgerRowPainter.h"
#include "app/views/ledger/model/LedgerModel.h"

namespace kelvo {

namespace {

// An account's heading: its name, its note and its line count where a group's total stands.
ListGroupHeader::Props headingProps(const Account& account, const LedgerItem& item) {
    return {
        QString::fromStdString(account.displayName()), QStringLiteral("book.closed"),      ColorRole::textTertiary, 0,
        LedgerFigures::linesText(item.lines),          LedgerFigures::headerNote(account), ColorRole::textTertiary};
}

} // namespace

/// The items of one ledger model as list rows, with the texts of line rows made when first
/// painted and kept until the next model. A snapshot shows the first 120 rows only.
class LedgerListModel : public QAbstractListModel {
public:
    struct Source {
        std::shared_ptr<const LedgerModel> model;
        std::shared_ptr<const LedgerNames> names;
        LedgerColumns columns;
        bool crossesYear = false;
        QString query;
        std::optional<Uuid> selected;
        /// The most rows shown: all (the largest size, which follows an edit of the model in
        /// place), 120 in a snapshot, 1 when only the opening row stays.
        std::size_t limit = 0;
    };

    /// Shows `source`; `top` is the row at the top of the viewport, none for an empty list.
    /// A new model of the same rows (the same count and kind at every position, so every height
    /// stays, and the same row at `top`) only repaints, which keeps the layout and the scroll
    /// position: an edit that moves amounts and balances costs no layout of every row. Anything
    /// else resets the rows; returns whether it did.
    bool setSource(Source source, std::optional<int> top) {
        const bool sameFrame = source.limit == source_.limit && source.columns == source_.columns &&
                               source.crossesYear == source_.crossesYear && source.query == source_.query;
        if (source.model == source_.model && sameFrame) {
            source_ = std::move(source);
            return false;
        }
        if (sameFrame && source_.model && source.model && sameRows(*source_.model, *source.model, top)) {
            source_ = std::move(source);
            repaint();
            return false;
        }
        beginResetModel();
        source_ = std::move(source);
        lines_.clear();
        endResetModel();
        return true;
    }
    [[nodiscard]] const Source& source() const { return source_; }
    /// Runs `change`, an edit of the shown model in place, inside a reset of the rows, or,
    /// where the rows keep their count and kinds (`keepsRows`), before they are painted again.
    void edit(bool keepsRows, const std::function<void()>& change) {
        if (!keepsRows) beginResetModel();
        change();
        if (!keepsRows) {
            lines_.clear();
            endResetModel();
        } else {
            repaint();
        }
    }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override {
        if (parent.isValid() || !source_.model) return 0;
        return static_cast<int>(std::min(source_.limit, source_.model->items().size()));
    }
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || role != Qt::AccessibleTextRole) return {};
        const LedgerItem& row = item(index.row());
        if (row.kind == LedgerItem::Kind::header) return ListGroupHeader::spokenText(headingProps(account(row), row));
        return LedgerRowPainter::spokenText(row, row.kind == LedgerItem::Kind::line ? &line(index.row()) : nullptr,
                                            source_.query, source_.columns);
    }
    [[nodiscard]] const LedgerItem& item(int row) const { return source_.model->items()[static_cast<std::size_t>(row)]; }
    [[nodiscard]] const Account& account(const LedgerItem& row) const {
        return source_.model->sections()[static_cast<std::size_t>(row.section)].account;
    }
    [[nodiscard]] const LedgerRows::LineView& line(int row) const {
        auto found = lines_.find(row);
        if (found == lines_.end()) {
            const LedgerItem& shown = item(row);
            found = lines_
                        .emplace(row, LedgerRows::lineView(shown, account(shown), *source_.names,
                                                           source_.columns.reporting, source_.crossesYear))
                        .first;
        }
        return found->second;
    }
    [[nodiscard]] bool selected(const LedgerItem& row) const {
        return row.kind == LedgerItem::Kind::line && source_.selected && row.row->entry().id == *source_.selected;
    }

private:
    // Drops the texts made for the rows, which the next paint makes again; the caller repaints
    // the list. Without `dataChanged`: a list view in list mode answers it, whatever the roles,
    // with a layout of every row, and these rows keep their heights; nothing of a row's data is
    // kept by the view but what its delegate paints. A screen reader, which reads the rows'
    // texts, is told, at the cost of that layout.
    void repaint() {
        lines_.clear();
        if (const int count = rowCount(); count > 0 && QAccessible::isActive())
            Q_EMIT dataChanged(index(0), index(count - 1), {Qt::AccessibleTextRole});
    }

    // Whether `after` shows as many rows as `before`, each of the same kind, and the row of
    // `top` under the same id.
    [[nodiscard]] bool sameRows(const LedgerModel& before, const LedgerModel& after, std::optional<int> top) const {
        const std::size_t count = std::min(source_.limit, before.items().size());
        if (std::min(source_.limit, after.items().size()) != count) return false;
        for (std::size_t i = 0; i < count; ++i)
            if (before.items()[i].kind != after.items()[i].kind) return false;
        const auto at = static_cast<std::size_t>(top.value_or(0));
        return !top || (at < count && before.items()[at].id == after.items()[at].id);
    }

    Source source_;
    mutable std::unordered_map<int, LedgerRows::LineView> lines_;
};

namespace {

// Paints the rows from the list model; account headings through one group header drawn
// into the row.
class LedgerDelegate : public QStyledItemDelegate {
public:
    LedgerDelegate(LedgerListModel& rows, QObject* parent) : QStyledItemDelegate(parent), rows_(rows) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const LedgerItem& item = rows_.item(index.row());
        const LedgerListModel::Source& source = rows_.source();
        if (item.kind == LedgerItem::Kind::header) {
            const Account& account = rows_.account(item);
            ListGroupHeader::paint(*painter, option.rect, headingProps(account, item), option.direction,
                                   option.widget ? option.widget->devicePixelRatioF() : 1.0);
            return;
        }
        const LedgerRowPainter::Frame frame{source.columns, option.direction,
                                            option.widget ? option.widget->devicePixelRatioF() : 1.0};
        LedgerRowPainter::paint(*painter, option.rect, item,
                                item.kind == LedgerItem::Kind::line ? &rows_.line(index.row()) : nullptr,
                                rows_.selected(item), source.query, frame);
    }
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
        return QSize(0, LedgerRows::height(rows_.item(index.row()), rows_.source().columns.tier));
    }

private:
    LedgerListModel& rows_;
};

// The column header row: 30 high on the app background.
class ColumnHeader : public QWidget {
public:
    explicit ColumnHeader(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("ledgerColumns"));
        setAccessibleName(SpokenText::joined(LedgerRowPainter::headerTitles(columns_)));
        setFixedHeight(30);
        Painting::followTheme(this);
    }
    void setColumns(const LedgerColumns& columns) {
        if (columns == columns_) return;
        columns_ = columns;
        setAccessibleName(SpokenText::joined(LedgerRowPainter::headerTitles(columns_)));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        LedgerRowPainter::paintHeader(painter, rect(), {columns_, layoutDirection(), devicePixelRatioF()});
    }

private:
    LedgerColumns columns_;
};

// The one-account closing row at the foot: exactly 40 high, a hairline on its top edge.
class ClosingFoot : public QWidget {
public:
    explicit ClosingFoot(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("ledgerClosing"));
        setFixedHeight(40);
        Painting::followTheme(this);
    }
    void set(const LedgerTable::Props& props) {
        props_ = &props;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!props_) return;
        QPainter painter(this);
        LedgerRowPainter::paintClosing(painter, rect(), props_->closingTitle, props_->closingDebit,
                                       props_->closingCredit, props_->closingAmount,
                                       {props_->columns, layoutDirection(), devicePixelRatioF()});
        Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::top, ColorRole::border, layoutDirection());
    }

private:
    const LedgerTable::Props* props_ = nullptr;
};

} // namespace

LedgerListView::LedgerListView(ViewContext& context, QWidget* parent)
    : ListView(parent), model_(new LedgerListModel) {
    setObjectName(QStringLiteral("ledgerRows"));
    setAccessibleName(kelvo::tr("General ledger"));
    model_->setParent(this);
    setModel(model_);
    setItemDelegate(new LedgerDelegate(*model_, this));
    setMouseTracking(false);
    followSnapshot(context);
    // The entry shown beside the ledger is the one the keys are on.
    setChoiceFollowsKeys(true);
}

bool LedgerListView::isLine(int row) const { return model_->item(row).kind == LedgerItem::Kind::line; }

std::optional<std::string> LedgerListView::topRowID() const {
    const QModelIndex index = indexAt(QPoint(1, 0));
    if (!index.isValid()) return std::nullopt;
    return model_->item(index.row()).id;
}

std::optional<std::string> LedgerListView::keysLineOf(const Uuid& entryID) const {
    const QModelIndex keys = currentIndex();
    if (!keys.isValid() || keys.row() >= model_->rowCount()) return std::nullopt;
    const LedgerItem& item = model_->item(keys.row());
    if (item.kind != LedgerItem::Kind::line || item.row->entry().id != entryID) return std::nullopt;
    return item.id;
}

void LedgerListView::reveal(const std::string& id, Anchor anchor) {
    const LedgerModel* model = model_->source().model.get();
    if (!model) return;
    const std::optional<std::size_t> position = model->indexOf(id);
    if (!position || static_cast<int>(*position) >= model_->rowCount()) return;
    const QModelIndex index = model_->index(static_cast<int>(*position));
    scrollTo(index, anchor == Anchor::centre ? PositionAtCenter : anchor == Anchor::top ? PositionAtTop : EnsureVisible);
}

bool LedgerListView::pressable(const QModelIndex& index) const {
    return model_->item(index.row()).kind == LedgerItem::Kind::line;
}

void LedgerListView::press(const QModelIndex& index) {
    const LedgerItem& item = model_->item(index.row());
    if (item.kind == LedgerItem::Kind::line && onSelectEntry) onSelectEntry(item.row->entry().id); // may rebuild the page
}

bool LedgerListView::isChosen(const QModelIndex& index) const {
    return index.isValid() && model_->selected(model_->item(index.row()));
}

void LedgerListView::mouseReleaseEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !index.isValid() || pressable(index))
        return ListView::mouseReleaseEvent(event); // may rebuild the page
    QListView::mouseReleaseEvent(event);
    const LedgerItem& item = model_->item(index.row());
    if (item.kind == LedgerItem::Kind::matchTotal) {
        const LedgerRowPainter::Frame frame{model_->source().columns, layoutDirection(), devicePixelRatioF()};
        if (LedgerRowPainter::clearSearchRect(visualRect(index), item, model_->source().query, frame)
                .contains(event->position().toPoint()) &&
            onClearSearch)
            onClearSearch();
    }
}

LedgerTable::LedgerTable(ViewContext& context, QWidget* parent) : QWidget(parent), context_(context) {
    setObjectName(QStringLiteral("ledgerTable"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    strip_ = new StatsStrip(this);
    column->addWidget(strip_);
    summary_ = new ListSummaryBar(this);
    summary_->setObjectName(QStringLiteral("ledgerSummary"));
    column->addWidget(summary_);
    noticeBox_ = new QWidget(this);
    auto* noticeLayout = new QVBoxLayout(noticeBox_);
    noticeLayout->setContentsMargins(24, 10, 24, 10);
    notice_ = new NoticeCard(noticeBox_);
    notice_->setObjectName(QStringLiteral("ledgerNotice"));
    noticeLayout->addWidget(notice_);
    column->addWidget(noticeBox_);
    header_ = new ColumnHeader(this);
    column->addWidget(header_);
    list_ = new LedgerListView(context, this);
    list_->onSelectEntry = [this](const Uuid& id) {
        if (onSelectEntry) onSelectEntry(id);
    };
    list_->onClearSearch = [this] {
        if (onClearSearch) onClearSearch();
    };
    column->addWidget(list_, 1);
    empty_ = new ActionEmptyState(this);
    empty_->setObjectName(QStringLiteral("ledgerEmpty"));
    column->addWidget(empty_, 1);
    closing_ = new ClosingFoot(this);
    column->addWidget(closing_);
}

LedgerTable::TopRow LedgerTable::topRow() const {
    const QModelIndex index = list_->indexAt(QPoint(1, 0));
    if (!index.isValid()) return {};
    return {index.row(), list_->rows().item(index.row()).id, list_->visualRect(index).top()};
}

void LedgerTable::keepTop(const TopRow& top, bool reset) {
    if (!top.row || context_.isSnapshot()) return;
    // Most edits leave the rows above the change where they were: the top row is looked for at
    // its place before the model's id index is made.
    const LedgerModel& model = *list_->rows().source().model;
    const std::vector<LedgerItem>& items = model.items();
    const auto at = static_cast<std::size_t>(*top.row);
    const std::optional<std::size_t> row =
        at < items.size() && items[at].id == top.id ? std::optional<std::size_t>(at) : model.indexOf(top.id);
    // Rows that kept their count and kinds kept their heights and the scroll with them.
    if (!reset && row == std::optional<std::size_t>(at)) return;
    if (row && static_cast<int>(*row) < list_->rows().rowCount()) {
        list_->scrollTo(list_->rows().index(static_cast<int>(*row)), QAbstractItemView::PositionAtTop);
        list_->verticalScrollBar()->setValue(list_->verticalScrollBar()->value() - top.offset);
    }
}

void LedgerTable::editModel(bool keepsRows, const std::function<void()>& change) {
    const TopRow top = topRow();
    list_->rows().edit(keepsRows, change);
    keepTop(top, !keepsRows);
    list_->viewport()->update();
}

bool LedgerTable::showsEmpty() const {
    const LedgerModel& model = *props_.model;
    if (model.sections().empty()) return true;
    return props_.singleAccount && !props_.query.isEmpty() && model.sections().front().matched == 0;
}

void LedgerTable::setProps(Props props) {
    props_ = std::move(props);
    const bool empty = showsEmpty();
    strip_->setVisible(props_.singleAccount);
    summary_->setVisible(!props_.singleAccount);
    if (props_.singleAccount) {
        strip_->setProps(props_.strip);
    } else {
        summary_->setProps(props_.summary);
    }
    noticeBox_->setVisible(props_.notice.has_value());
    if (props_.notice) notice_->setProps({props_.notice->symbol, props_.notice->text, NoticeTone::neutral, std::nullopt, std::nullopt});

    const bool rows = !empty || props_.singleAccount;
    header_->setVisible(rows);
    static_cast<ColumnHeader*>(header_)->setColumns(props_.columns);
    LedgerListModel::Source source;
    source.model = props_.model;
    source.names = props_.names;
    source.columns = props_.columns;
    source.crossesYear = props_.crossesYear;
    source.query = props_.query;
    source.selected = props_.selectedEntryID;
    source.limit = empty ? 1 : context_.isSnapshot() ? 120 : std::numeric_limits<std::size_t>::max();
    // The first row on screen stays where it was across a new model (an edit of the books); the
    // rows of a new search start at its first match.
    list_->setSearch(props_.query);
    const bool newSearch = list_->takeNewSearch();
    const TopRow top = topRow();
    const LedgerModel* before = list_->rows().source().model.get();
    const bool choiceMoved = list_->rows().source().selected != source.selected;
    const bool reset = list_->rows().setSource(std::move(source), top.row);
    if (choiceMoved && !reset) list_->followChoice();
    if (newSearch) list_->startAtFirstRow();
    else if (reset && before != props_.model.get()) keepTop(top, true);
    list_->setVisible(rows);
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    if (empty && props_.model->items().size() > 0) {
        // Only the opening row stays above the empty state.
        list_->setFixedHeight(LedgerRows::height(props_.model->items().front(), props_.columns.tier));
        layout->setStretchFactor(list_, 0);
    } else {
        list_->setMinimumHeight(0);
        list_->setMaximumHeight(QWIDGETSIZE_MAX);
        layout->setStretchFactor(list_, 1);
    }
    list_->viewport()->update();

    empty_->setVisible(empty);
    if (empty) {
        const LedgerFigures::Empty& shown = props_.empty;
        if (shown.kind == LedgerFigures::Empty::Kind::noResults) {
            empty_->setProps(ActionEmptyState::noResults(props_.query, shown.message, [this] {
                if (onClearSearch) onClearSearch();
            }));
        } else {
            empty_->setProps({shown.symbol, shown.title, shown.message, std::nullopt});
        }
    }
    closing_->setVisible(props_.singleAccount);
    static_cast<ClosingFoot*>(closing_)->set(props_);
}

} // namespace kelvo

#include "moc_LedgerTable.cpp"
