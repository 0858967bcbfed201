#include "app/views/chat/MessageList.h"

#include <algorithm>
#include <unordered_map>

#include <QEvent>
#include <QScrollBar>
#include <QTimer>

#include "app/l10n/Tr.h"
#include "app/views/kit/ViewContext.h"

namespace kelvo {

namespace {

// How far beyond the visible part rows are made, and beyond which made rows are dropped.
constexpr int overscan = 600;
constexpr int keepRange = 1800;

} // namespace

MessageList::MessageList(ViewContext& context, Rows rows, QWidget* parent)
    : QAbstractScrollArea(parent), context_(context), source_(std::move(rows)) {
    setObjectName(QStringLiteral("messageList"));
    // Tab stops on the list to scroll it by keys: a screen reader says what it holds.
    setAccessibleName(kelvo::tr("Messages"));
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
    reload();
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
    for (auto& [key, row] : old)
        if (row.widget) row.widget->deleteLater();
    rows_ = std::move(next);
    relayout();
}

void MessageList::refreshRow(std::size_t index) {
    if (index >= rows_.size()) return;
    Row& row = rows_[index];
    if (row.widget) source_.update(row.widget, index);
    row.measured = false;
    relayout();
}

void MessageList::refreshAll() {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (!rows_[i].widget) continue;
        source_.update(rows_[i].widget, i);
        rows_[i].measured = false;
    }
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
    row.widget = widget;
    row.measured = false;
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
    // Rows far from the view let go of their widgets (their measured height stays).
    if (!snapshot) {
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            Row& row = rows_[i];
            if (!row.widget) continue;
            if (tops_[i] + row.height < value - keepRange || tops_[i] > value + viewHeight + keepRange) {
                row.widget->removeEventFilter(this);
                row.widget->deleteLater();
                row.widget = nullptr;
            }
        }
    }
    placing_ = true;
    const int maximum = std::max(0, total_ - viewHeight);
    bar->setRange(0, snapshot ? 0 : maximum);
    bar->setPageStep(std::max(1, viewHeight));
    bar->setValue(value);
    placing_ = false;
    place();
    setAtBottom(snapshot || value >= maximum - 1);
    if (snapshot) updateGeometry();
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
    // A row whose content changed its size (a block opened, cards came) is measured again.
    if (event->type() == QEvent::LayoutRequest && !placing_) {
        for (Row& row : rows_) {
            if (row.widget == watched) {
                row.measured = false;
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

} // namespace kelvo
