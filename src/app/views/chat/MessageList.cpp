#include "app/views/chat/MessageList.h"

#include <algorithm>
#include <unordered_map>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTimer>
#include <QVariant>

#include "app/l10n/Tr.h"
#include "app/views/kit/AccessibleFactories.h"
#include "app/views/kit/AccessibleLeaf.h"
#include "app/views/kit/TabOrder.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/model/SpokenText.h"

namespace kelvo {

namespace {

// How far beyond the visible part rows are made, and beyond which made rows are dropped.
constexpr int overscan = 600;
constexpr int keepRange = 1800;
// The room kept above or below a row the keys bring into sight.
constexpr int revealMargin = 8;

// Marks a widget that is a row of a message list (its element is one of the list's items).
constexpr const char* rowMark = "kelvoMessageListRow";

MessageList* listOfRow(const QWidget* row) {
    for (QWidget* up = row ? row->parentWidget() : nullptr; up; up = up->parentWidget())
        if (auto* list = qobject_cast<MessageList*>(up)) return list;
    return nullptr;
}

// The list to assistive technologies: a list whose items are its rows in order, the made ones
// by their widgets' elements, the others by elements of their words (not the viewport and the
// scroll bar, which are the list's machinery).
class ListElement : public QAccessibleWidget {
public:
    explicit ListElement(MessageList* list) : QAccessibleWidget(list, QAccessible::List) {}
    [[nodiscard]] int childCount() const override { return static_cast<int>(items().size()); }
    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        const std::vector<std::size_t> rows = items();
        if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) return nullptr;
        const std::size_t row = rows[static_cast<std::size_t>(index)];
        if (QWidget* widget = list()->rowWidget(row)) return QAccessible::queryAccessibleInterface(widget);
        return list()->unmadeElement(row);
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        for (int index = 0; index < childCount(); ++index)
            if (this->child(index) == child) return index;
        return -1;
    }
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override {
        for (int index = 0; index < childCount(); ++index)
            if (QAccessibleInterface* item = child(index); item && item->rect().contains(x, y)) return item;
        return nullptr;
    }
    [[nodiscard]] QAccessibleInterface* focusChild() const override {
        const std::optional<std::size_t> row = list()->rowHolding(QApplication::focusWidget());
        if (!row) return nullptr;
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(list()->rowWidget(*row));
        QAccessibleInterface* inner = item ? item->focusChild() : nullptr;
        return inner ? inner : item;
    }

private:
    [[nodiscard]] MessageList* list() const { return static_cast<MessageList*>(widget()); }
    // The rows that are items of the list.
    [[nodiscard]] std::vector<std::size_t> items() const {
        std::vector<std::size_t> rows;
        for (std::size_t row = 0; row < list()->rowCount(); ++row)
            if (list()->spoken(row)) rows.push_back(row);
        return rows;
    }
};

// A made row to assistive technologies: an item of its list (its parent is the list, not the
// viewport the widget stands in), said by its widget's name, else by the row's words.
class RowElement : public QAccessibleWidget {
public:
    explicit RowElement(QWidget* row) : QAccessibleWidget(row, QAccessible::ListItem) {}
    [[nodiscard]] QAccessibleInterface* parent() const override {
        if (MessageList* list = listOfRow(widget())) return QAccessible::queryAccessibleInterface(list);
        return QAccessibleWidget::parent();
    }
    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        // In plain words, as the row's words are read, not as they are drawn.
        const QString own = QAccessibleWidget::text(kind);
        if (kind != QAccessible::Name || !own.isEmpty()) return SpokenText::plain(own);
        MessageList* list = listOfRow(widget());
        const std::optional<std::size_t> row = list ? list->rowHolding(widget()) : std::nullopt;
        return row ? SpokenText::plain(list->spoken(*row).value_or(QString())) : QString();
    }
};

// A row not made yet: an item said by its words, where it will lie, out of sight; the keys
// reach it through the list, which makes it.
class UnmadeElement : public AccessibleLeaf {
public:
    UnmadeElement(MessageList* list, QString key) : list_(list), key_(std::move(key)) {}
    [[nodiscard]] bool isValid() const override { return list_ && at().has_value(); }
    [[nodiscard]] QAccessibleInterface* parent() const override {
        return list_ ? QAccessible::queryAccessibleInterface(list_.data()) : nullptr;
    }
    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        const std::optional<std::size_t> row = at();
        return kind == QAccessible::Name && row ? SpokenText::plain(list_->spoken(*row).value_or(QString())) : QString();
    }
    [[nodiscard]] QRect rect() const override {
        const std::optional<std::size_t> row = at();
        if (!row) return {};
        const QRect local = list_->rowRect(*row);
        return {list_->viewport()->mapToGlobal(local.topLeft()), local.size()};
    }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::ListItem; }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state;
        state.offscreen = true;
        return state;
    }
    [[nodiscard]] QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }

private:
    [[nodiscard]] std::optional<std::size_t> at() const {
        if (!list_) return std::nullopt;
        for (std::size_t row = 0; row < list_->rowCount(); ++row)
            if (!list_->rowWidget(row) && list_->spoken(row) && list_->rowKey(row) == key_) return row;
        return std::nullopt;
    }
    QPointer<MessageList> list_;
    QString key_;
};

QAccessibleInterface* listFactory(const QString&, QObject* object) {
    if (auto* list = qobject_cast<MessageList*>(object)) return new ListElement(list);
    if (auto* row = qobject_cast<QWidget*>(object); row && row->property(rowMark).toBool()) return new RowElement(row);
    return nullptr;
}

} // namespace

MessageList::MessageList(ViewContext& context, Rows rows, QWidget* parent)
    : QAbstractScrollArea(parent), context_(context), source_(std::move(rows)) {
    static const bool installed = [] {
        installAccessibleFactory(&listFactory);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("messageList"));
    setAccessibleName(kelvo::tr("Messages"));
    // The rows take the keys, not the list: Tab goes from one row's controls to the next. A
    // click between them gives the list the keys, which then scroll it.
    setFocusPolicy(Qt::ClickFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(context_.isSnapshot() ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(24);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (placing_) return;
        // The user scrolled: the list follows the end only while it is on screen.
        stick_ = verticalScrollBar()->value() >= verticalScrollBar()->maximum() - 1;
        relayout();
    });
    connect(qApp, &QApplication::focusChanged, this, &MessageList::focusMoved);
    reload();
}

MessageList::~MessageList() {
    holdInSight(nullptr);
    for (const auto& [key, id] : unmade_) QAccessible::deleteAccessibleInterface(id);
}

int MessageList::rowWidth() const { return std::max(40, viewport()->width() - 2 * inset); }

void MessageList::reload() {
    std::unordered_map<QString, Row> old;
    for (Row& row : rows_) old.emplace(row.key, std::move(row));
    const std::size_t count = source_.count();
    std::vector<Row> next(count);
    for (std::size_t i = 0; i < count; ++i) {
        next[i].key = source_.key(i);
        const auto found = old.find(next[i].key);
        if (found != old.end()) {
            next[i] = std::move(found->second);
            old.erase(found);
        }
    }
    // Rows gone take their widgets with them.
    for (auto& [key, row] : old) {
        if (row.widget) row.widget->deleteLater();
        if (const auto leaf = unmade_.find(key); leaf != unmade_.end()) {
            QAccessible::deleteAccessibleInterface(leaf->second);
            unmade_.erase(leaf);
        }
    }
    rows_ = std::move(next);
    chainDirty_ = true;
    relayout();
    itemsChanged();
}

namespace {

// A made row is said by its words (`spoken`, unless its widget is named): a row given new
// words tells them, as a label given a new text does.
void tellWords(QWidget* row) {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent told(row, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&told);
}

} // namespace

void MessageList::refreshRow(std::size_t index) {
    if (index >= rows_.size()) return;
    Row& row = rows_[index];
    if (row.widget) {
        source_.update(row.widget, index);
        tellWords(row.widget);
    }
    row.measured = false;
    chainDirty_ = true;
    relayout();
}

void MessageList::refreshAll() {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (!rows_[i].widget) continue;
        source_.update(rows_[i].widget, i);
        tellWords(rows_[i].widget);
        rows_[i].measured = false;
    }
    chainDirty_ = true;
    relayout();
}

void MessageList::scrollToBottom() {
    stick_ = true;
    relayout();
}

std::size_t MessageList::madeRows() const {
    return static_cast<std::size_t>(std::count_if(rows_.begin(), rows_.end(), [](const Row& row) { return row.widget; }));
}

void MessageList::build(std::size_t index) {
    Row& row = rows_[index];
    if (row.widget) return;
    QWidget* widget = source_.make(index, viewport());
    widget->installEventFilter(this);
    // An item of the list to assistive technologies; an element made for it before, as it was
    // named, goes, so the next one asked for is the item.
    widget->setProperty(rowMark, true);
    if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
    if (const auto leaf = unmade_.find(row.key); leaf != unmade_.end()) {
        QAccessible::deleteAccessibleInterface(leaf->second);
        unmade_.erase(leaf);
    }
    row.widget = widget;
    row.measured = false;
    chainDirty_ = true;
    widget->show();
}

void MessageList::offsets() {
    tops_.resize(rows_.size());
    int y = inset;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        tops_[i] = y;
        y += rows_[i].height + (i + 1 < rows_.size() ? spacing : 0);
    }
    total_ = y + inset;
}

void MessageList::scheduleRelayout() {
    if (scheduled_) return;
    scheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        scheduled_ = false;
        relayout();
    });
}

void MessageList::relayout() {
    if (placing_) return;
    const int width = rowWidth();
    if (width != measuredWidth_) {
        for (Row& row : rows_) row.measured = false;
    }
    const bool snapshot = context_.isSnapshot();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (!rows_[i].widget && !rows_[i].measured) rows_[i].height = source_.estimate ? source_.estimate(i, width) : 40;
    }
    // The row at the top of the view and how far into it the view stands, kept in place
    // while rows above it change their height (unless the list follows its end).
    offsets();
    QScrollBar* bar = verticalScrollBar();
    int value = snapshot ? 0 : bar->value();
    std::size_t anchor = 0;
    int anchorOffset = 0;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (tops_[i] + rows_[i].height + spacing > value) {
            anchor = i;
            anchorOffset = value - tops_[i];
            break;
        }
    }
    const int viewHeight = viewport()->height();
    for (int pass = 0; pass < 4; ++pass) {
        bool changed = false;
        const int from = value - overscan;
        const int to = value + viewHeight + overscan;
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            const bool near = snapshot || (tops_[i] + rows_[i].height >= from && tops_[i] <= to);
            if (!near) continue;
            build(i);
            const int before = rows_[i].height;
            const bool wasMeasured = rows_[i].measured && measuredWidth_ == width;
            measuredWidth_ = measuredWidth_ == width ? width : measuredWidth_;
            if (!wasMeasured) {
                Row& row = rows_[i];
                QWidget* widget = row.widget;
                row.height = std::max(0, widget->hasHeightForWidth() ? widget->heightForWidth(width) : widget->sizeHint().height());
                row.measured = true;
                if (row.height != before) changed = true;
            }
        }
        measuredWidth_ = width;
        offsets();
        const int maximum = std::max(0, total_ - viewHeight);
        if (snapshot)
            value = 0;
        else if (stick_)
            value = maximum;
        else if (anchor < rows_.size())
            value = std::clamp(tops_[anchor] + anchorOffset, 0, maximum);
        if (!changed) break;
    }
    // Rows far from the view let go of their widgets (their measured height stays), but the
    // one the keys are in.
    bool dropped = false;
    if (!snapshot) {
        const QWidget* focus = QApplication::focusWidget();
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            Row& row = rows_[i];
            if (!row.widget) continue;
            if (focus && (focus == row.widget || row.widget->isAncestorOf(focus))) continue;
            if (tops_[i] + row.height < value - keepRange || tops_[i] > value + viewHeight + keepRange) {
                row.widget->removeEventFilter(this);
                row.widget->deleteLater();
                row.widget = nullptr;
                dropped = true;
            }
        }
    }
    if (dropped) chainDirty_ = true;
    placing_ = true;
    const int maximum = std::max(0, total_ - viewHeight);
    bar->setRange(0, snapshot ? 0 : maximum);
    bar->setPageStep(std::max(1, viewHeight));
    bar->setValue(value);
    placing_ = false;
    place();
    setAtBottom(snapshot || value >= maximum - 1);
    if (snapshot) updateGeometry();
    if (chainDirty_) {
        chainRows();
        itemsChanged();
    }
    if (inSight_ && inSight_->hasFocus()) reveal(inSight_);
}

void MessageList::place() {
    const int value = verticalScrollBar()->value();
    const int width = rowWidth();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        QWidget* widget = rows_[i].widget;
        if (!widget) continue;
        QRect box(inset, tops_[i] - value, width, rows_[i].height);
        if (rtl) box.moveLeft(viewport()->width() - inset - width);
        if (widget->geometry() != box) widget->setGeometry(box);
    }
}

void MessageList::setAtBottom(bool atBottom) {
    if (atBottom == atBottom_) return;
    atBottom_ = atBottom;
    Q_EMIT atBottomChanged(atBottom);
}

void MessageList::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    relayout();
}

void MessageList::scrollContentsBy(int, int) { place(); }

bool MessageList::eventFilter(QObject* watched, QEvent* event) {
    // The user acts again: what the keys went to is no longer held in sight.
    const QEvent::Type type = event->type();
    if (inSight_ && (type == QEvent::KeyPress || type == QEvent::MouseButtonPress || type == QEvent::Wheel))
        holdInSight(nullptr);
    // A row whose content changed its size (a block opened, cards came) is measured again.
    if (event->type() == QEvent::LayoutRequest && !placing_) {
        for (Row& row : rows_) {
            if (row.widget == watched) {
                row.measured = false;
                // Its controls may have changed too (a card's buttons made again).
                chainDirty_ = true;
                scheduleRelayout();
                break;
            }
        }
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

bool MessageList::viewportEvent(QEvent* event) { return QAbstractScrollArea::viewportEvent(event); }

bool MessageList::hasHeightForWidth() const { return context_.isSnapshot(); }

int MessageList::heightForWidth(int width) const {
    // In a snapshot run: every row measured at that width.
    auto* self = const_cast<MessageList*>(this);
    const int inner = std::max(40, width - 2 * inset);
    int y = inset;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        self->build(i);
        QWidget* widget = rows_[i].widget;
        const int height = widget->hasHeightForWidth() ? widget->heightForWidth(inner) : widget->sizeHint().height();
        y += height + (i + 1 < rows_.size() ? spacing : 0);
    }
    return y + inset;
}

QSize MessageList::sizeHint() const {
    if (!context_.isSnapshot()) return {360, 400};
    const int width = viewport()->width() > 40 ? this->width() : 380;
    return {width, heightForWidth(width)};
}

// MARK: - Rows to the keys and to assistive technologies

QWidget* MessageList::rowWidget(std::size_t index) const { return index < rows_.size() ? rows_[index].widget.data() : nullptr; }

std::optional<QString> MessageList::spoken(std::size_t index) const {
    if (index >= rows_.size() || !source_.spoken) return std::nullopt;
    return source_.spoken(index);
}

QString MessageList::rowKey(std::size_t index) const { return index < rows_.size() ? rows_[index].key : QString(); }

QRect MessageList::rowRect(std::size_t index) const {
    if (index >= rows_.size() || index >= tops_.size()) return {};
    return {inset, tops_[index] - verticalScrollBar()->value(), rowWidth(), rows_[index].height};
}

std::optional<std::size_t> MessageList::rowHolding(const QWidget* widget) const {
    if (!widget || !viewport()->isAncestorOf(widget)) return std::nullopt;
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (QWidget* row = rows_[i].widget; row && (row == widget || row->isAncestorOf(widget))) return i;
    return std::nullopt;
}

QAccessibleInterface* MessageList::unmadeElement(std::size_t index) const {
    if (index >= rows_.size() || rows_[index].widget) return nullptr;
    const QString& key = rows_[index].key;
    auto found = unmade_.find(key);
    if (found == unmade_.end())
        found = unmade_.emplace(key, QAccessible::registerAccessibleInterface(
                                         new UnmadeElement(const_cast<MessageList*>(this), key))).first;
    return QAccessible::accessibleInterface(found->second);
}

void MessageList::itemsChanged() {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}

QWidget* MessageList::makeRow(std::size_t index) {
    if (index >= rows_.size()) return nullptr;
    if (!rows_[index].widget) {
        // Scrolled to where the row stands, which makes it; measured, it may stand elsewhere.
        offsets();
        stick_ = false;
        verticalScrollBar()->setValue(std::clamp(tops_[index] - revealMargin, 0, verticalScrollBar()->maximum()));
        relayout();
    }
    return rows_[index].widget;
}

std::vector<QWidget*> MessageList::stopsOfRow(std::size_t index) {
    QWidget* row = makeRow(index);
    return row ? TabOrder::shownStops(row) : std::vector<QWidget*>{};
}

bool MessageList::focusRow(std::size_t from, int step, bool first, Qt::FocusReason reason) {
    for (auto at = static_cast<std::ptrdiff_t>(from); at >= 0 && at < static_cast<std::ptrdiff_t>(rows_.size()); at += step) {
        const std::vector<QWidget*> stops = stopsOfRow(static_cast<std::size_t>(at));
        if (stops.empty()) continue;
        (first ? stops.front() : stops.back())->setFocus(reason);
        return true;
    }
    return false;
}

void MessageList::reveal(const QWidget* widget) {
    const std::optional<std::size_t> row = rowHolding(widget);
    if (!row || *row >= tops_.size() || context_.isSnapshot()) return;
    QWidget* rowWidget = rows_[*row].widget;
    const int top = tops_[*row] + (widget == rowWidget ? 0 : widget->mapTo(rowWidget, QPoint(0, 0)).y());
    const int bottom = top + widget->height();
    QScrollBar* bar = verticalScrollBar();
    const int value = bar->value();
    const int view = viewport()->height();
    int target = value;
    if (top < value || bottom - top > view)
        target = top - revealMargin;
    else if (bottom > value + view)
        target = bottom - view + revealMargin;
    target = std::clamp(target, 0, bar->maximum());
    if (target != value) bar->setValue(target);
}

void MessageList::focusMoved(QWidget* old, QWidget* now) {
    if (movingFocus_) return;
    const std::optional<std::size_t> row = rowHolding(now);
    if (!row) {
        holdInSight(nullptr);
        return;
    }
    holdInSight(now);
    const bool fromOutside = !old || !viewport()->isAncestorOf(old);
    const QRect shown = rowRect(*row);
    if (fromOutside && !shown.intersects(viewport()->rect())) {
        // Tab came in on the first row made, above what is in sight (Shift+Tab on the last,
        // below it): the keys start at the first row in sight (the last) instead.
        const bool above = shown.bottom() < 0;
        std::optional<std::size_t> inSight;
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            if (!rowRect(i).intersects(viewport()->rect()) || !rows_[i].widget || TabOrder::shownStops(rows_[i].widget).empty())
                continue;
            if (!inSight || !above) inSight = i;
            if (above) break;
        }
        if (inSight) {
            movingFocus_ = true;
            focusRow(*inSight, above ? 1 : -1, above, above ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            movingFocus_ = false;
            holdInSight(QApplication::focusWidget());
            reveal(QApplication::focusWidget());
            return;
        }
    }
    reveal(now);
}

void MessageList::holdInSight(QWidget* widget) {
    if (widget && !inSight_) qApp->installEventFilter(this);
    if (!widget && inSight_) qApp->removeEventFilter(this);
    inSight_ = widget;
}

void MessageList::chainRows() {
    chainDirty_ = false;
    QWidget* before = this;
    for (const Row& row : rows_) {
        if (!row.widget) continue;
        for (QWidget* stop : TabOrder::shownStops(row.widget)) {
            if (before->nextInFocusChain() != stop) QWidget::setTabOrder(before, stop);
            before = stop;
        }
    }
}

bool MessageList::focusNextPrevChild(bool next) {
    QWidget* focus = QApplication::focusWidget();
    const std::optional<std::size_t> row = rowHolding(focus);
    if (!row) return QAbstractScrollArea::focusNextPrevChild(next);
    if (chainDirty_) chainRows();
    const std::vector<QWidget*> stops = TabOrder::shownStops(rows_[*row].widget);
    // Where the keys are among the row's stops: the stop that is, or holds, the focused widget.
    std::ptrdiff_t at = -1;
    for (std::size_t i = 0; i < stops.size(); ++i)
        if (stops[i] == focus || stops[i]->isAncestorOf(focus)) at = static_cast<std::ptrdiff_t>(i);
    const std::ptrdiff_t to = at + (next ? 1 : -1);
    if (at >= 0 && to >= 0 && to < static_cast<std::ptrdiff_t>(stops.size())) {
        stops[static_cast<std::size_t>(to)]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    // On to the next row that has a stop, made now if it was not; past the last row (the first)
    // the keys leave the list as the window's order has it.
    if (next ? *row + 1 < rows_.size() && focusRow(*row + 1, 1, true, Qt::TabFocusReason)
             : *row > 0 && focusRow(*row - 1, -1, false, Qt::BacktabFocusReason))
        return true;
    return QAbstractScrollArea::focusNextPrevChild(next);
}

void MessageList::keyPressEvent(QKeyEvent* event) {
    const std::optional<std::size_t> row = rowHolding(QApplication::focusWidget());
    const int key = event->key();
    const bool moves = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Home || key == Qt::Key_End;
    if (!row || !moves || (event->modifiers() & ~Qt::KeypadModifier)) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    // From one row to the row before or after it that takes the keys itself (a message).
    const auto takesKeys = [this](std::size_t i) {
        QWidget* widget = makeRow(i);
        return widget && (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled();
    };
    std::optional<std::size_t> target;
    if (key == Qt::Key_Home || key == Qt::Key_End) {
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            const std::size_t at = key == Qt::Key_Home ? i : rows_.size() - 1 - i;
            if (takesKeys(at)) {
                target = at;
                break;
            }
        }
    } else {
        const int step = key == Qt::Key_Up ? -1 : 1;
        for (auto at = static_cast<std::ptrdiff_t>(*row) + step; at >= 0 && at < static_cast<std::ptrdiff_t>(rows_.size()); at += step)
            if (takesKeys(static_cast<std::size_t>(at))) {
                target = static_cast<std::size_t>(at);
                break;
            }
    }
    event->accept();
    if (target && rows_[*target].widget) rows_[*target].widget->setFocus(Qt::OtherFocusReason);
}

} // namespace kelvo
