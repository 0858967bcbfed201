/*
 * Shows tax periods as one flat run of painted lines, group headers and rows mixed, with no widget
 * per line. TaxReturnList::setItems() hands the lines to TaxListModel, and TaxListDelegate reads
 * them back by index to paint and measure them. The list fixes its own height to the sum of its
 * lines, so the surrounding tab does the scrolling. A press goes out through onRow, and the chosen
 * row is whichever item arrives marked as selected.
 */
#include "app/views/taxes/TaxReturnList.h"

#include <QPainter>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include "app/views/kit/Painting.h"
#include "app/views/kit/lists/ListGroupHeader.h"
#include "app/views/kit/lists/TwoLineRow.h"

namespace kelvo {

namespace {

TwoLineRowModel paintedRow(const TaxRow& row) {
    TwoLineRowModel painted;
    painted.date = row.date;
    painted.number = row.number;
    painted.title = row.title;
    painted.selected = row.selected;
    painted.badgesBelow = row.chipsBelow;
    painted.icon = row.icon;
    painted.iconRole = ColorRole::textTertiary;
    for (const TaxChip& chip : row.chips)
        painted.badges.push_back(Badge::Props{chip.text, chip.foreground, chip.background, chip.symbol,
                                              chip.backgroundOpacity});
    painted.subtitle = row.subtitle;
    painted.amount = row.amount;
    painted.amountRole = row.amountRole;
    painted.amountDetail = row.amountDetail;
    return painted;
}

ListGroupHeader::Props headerProps(const TaxGroupHeader& header) {
    ListGroupHeader::Props props;
    props.title = header.title;
    props.symbol = header.symbol;
    props.color = header.color;
    props.count = header.count;
    // An empty total is left unset instead of being passed on as empty text.
    if (!header.total.isEmpty()) props.total = header.total;
    props.totalColor = ColorRole::textTertiary;
    return props;
}

class TaxListDelegate : public QStyledItemDelegate {
public:
    TaxListDelegate(TaxListModel* model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const double ratio = option.widget ? option.widget->devicePixelRatioF() : 1.0;
        const TaxListItem& item = model_->item(index.row());
        if (item.header) ListGroupHeader::paint(*painter, option.rect, headerProps(*item.header), option.direction, ratio);
        else if (item.row) TwoLineRow::paint(*painter, option.rect, paintedRow(*item.row), option.direction, ratio);
    }
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
        // contentHeight() adds up the same two constants, so a height changed here alone would
        // leave the list too short or too tall for its lines. The view sets the width, hence 0.
        return QSize(0, model_->item(index.row()).header ? TaxReturnList::headerHeight : TaxReturnList::rowHeight);
    }

private:
    TaxListModel* model_;
};

} // namespace

TaxListModel::TaxListModel(QObject* parent) : QAbstractListModel(parent) {}

void TaxListModel::setItems(std::vector<TaxListItem> items) {
    // With the line count unchanged only the contents are announced, which lets the view keep its
    // current index and position; a reset would drop them. An empty list replaced by an empty one
    // signals nothing, as it has no last index.
    if (items.size() == items_.size()) {
        items_ = std::move(items);
        if (!items_.empty()) Q_EMIT dataChanged(index(0), index(static_cast<int>(items_.size()) - 1));
        return;
    }
    beginResetModel();
    items_ = std::move(items);
    endResetModel();
}

// Headers are skipped but still counted: in a list that opens with a header, the first row has
// index 1.
int TaxListModel::indexOf(const std::string& key) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].row && items_[i].row->key == key) return static_cast<int>(i);
    return -1;
}

int TaxListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

// Only the spoken text is served through roles; the delegate takes everything it paints from
// item(). A line without a header has to hold a row, as it is read here unchecked.
QVariant TaxListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::AccessibleTextRole) return {};
    const TaxListItem& line = item(index.row());
    return line.header ? spokenText(*line.header) : spokenText(*line.row);
}

TaxReturnList::TaxReturnList(QWidget* parent) : ListView(parent), model_(new TaxListModel(this)) {
    setObjectName(QStringLiteral("taxReturnList"));
    setAccessibleName(kelvo::tr("Periods"));
    setModel(model_);
    setItemDelegate(new TaxListDelegate(model_, this));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The period shown beside the list is the one the keys are on.
    setChoiceFollowsKeys(true);
}

bool TaxReturnList::pressable(const QModelIndex& index) const { return model_->item(index.row()).row.has_value(); }

void TaxReturnList::press(const QModelIndex& index) {
    const TaxListItem& item = model_->item(index.row());
    if (item.row && onRow) onRow(item.row->key); // may rebuild the page
}

// Validity comes first, because item() throws for the row -1 of an invalid index.
bool TaxReturnList::isChosen(const QModelIndex& index) const {
    return index.isValid() && model_->item(index.row()).row && model_->item(index.row()).row->selected;
}

// The chosen row is read before the new lines replace the old ones, and the view follows it only
// if its position has changed. The height comes after the model, since it is summed from the new
// lines.
void TaxReturnList::setItems(std::vector<TaxListItem> items) {
    const int chosenBefore = chosenRow();
    model_->setItems(std::move(items));
    if (chosenRow() != chosenBefore) followChoice();
    setFixedHeight(contentHeight());
    viewport()->update();
}

// Two headers and five rows give 2 * 32 + 5 * 48 = 304.
int TaxReturnList::contentHeight() const {
    int height = 0;
    for (const TaxListItem& item : model_->items()) height += item.header ? headerHeight : rowHeight;
    return height;
}

QSize TaxReturnList::sizeHint() const { return QSize(600, contentHeight()); }
QSize TaxReturnList::minimumSizeHint() const { return QSize(200, contentHeight()); }

// An ignored event is passed on to the parent widget, which is how it reaches the tab.
void TaxReturnList::wheelEvent(QWheelEvent* event) {
    // The list never scrolls itself: the tab around it does.
    event->ignore();
}

} // namespace kelvo

#include "moc_TaxReturnList.cpp"
