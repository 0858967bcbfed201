/*
 * Shows weeks of entries as one flat list in which each week gives a heading row followed by its
 * entry rows. The view's setProps() hands the data to the model, which maps row numbers to weeks
 * and entries and caches what an entry row shows; the delegate paints from that cache, and the
 * tooltips find the badges through the same placeRow() as the painting. Lookups also run the other
 * way, from an entry or an id to its row, for scrolling and selection. The cached row data depends
 * on the props and the width, so a change of either empties the cache.
 */
#include "app/views/ledger/TransactionListView.h"

#include <QAbstractListModel>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "app/l10n/Tr.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/AIBadge.h"
#include "app/views/kit/controls/Labels.h"
#include "app/views/kit/lists/ListGroupHeader.h"
#include "core/dates/DatePreset.h"

namespace kelvo {

/// One row per week heading and per entry, in list order, with the entry rows' view models
/// made when first asked for.
class TransactionListModel : public QAbstractListModel {
public:
    struct Row {
        std::size_t week = 0;
        /// The entry's place in its week; none for the heading.
        std::optional<std::size_t> entry;
    };

    void setProps(TransactionListView::Props props, double width) {
        beginResetModel();
        // Has to run before props_ is replaced: reindex() tells weeks apart by address, and while
        // both lists are alive, an equal address means the same week. Until a row has been asked
        // for by id there is no index to keep up.
        if (indexed_) reindex(props_.weeks, props.weeks);
        props_ = std::move(props);
        width_ = width;
        weekRows_.clear();
        lastWeek_ = 0;
        views_.clear();
        weekRows_.reserve(props_.weeks.size());
        int rows = 0;
        for (const TransactionsList::SharedWeek& week : props_.weeks) {
            // Weeks of 3 and 2 entries give headings at rows 0 and 4 and 7 rows in all. A week
            // without entries still takes its heading row, so the numbers strictly ascend.
            weekRows_.push_back(rows);
            rows += 1 + static_cast<int>(week->entries.size());
        }
        rowCount_ = rows;
        endResetModel();
    }
    void setWidth(double width) {
        if (width == width_) return;
        width_ = width;
        // Only the cached views depend on the width. Row heights are fixed by the delegate, so no
        // model reset is needed.
        views_.clear();
    }
    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rowCount_; }
    // The list's layout asks for the index of every row after each change: the bounds are
    // checked here, without the two virtual calls of the base class's check.
    [[nodiscard]] QModelIndex index(int row, int column = 0, const QModelIndex& parent = {}) const override {
        return !parent.isValid() && column == 0 && row >= 0 && row < rowCount_ ? createIndex(row, 0) : QModelIndex();
    }
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override {
        // The delegate paints from row(), header() and view() directly; the spoken text is the
        // only thing served through a role.
        if (!index.isValid() || role != Qt::AccessibleTextRole) return {};
        const Row shown = row(index.row());
        if (!shown.entry) {
            const TransactionsSummary::WeekHeader& header = props_.headers[shown.week];
            QStringList words{header.title, header.total.value_or(QString()), header.note.value_or(QString())};
            // A missing total or note became an empty string above; dropping those keeps stray
            // commas out of the spoken heading.
            words.removeAll(QString());
            return words.join(QStringLiteral(", "));
        }
        return TransactionRows::spokenText(view(index.row()));
    }
    // Splits a row number into its week and the place within it. `index` must lie in 0 to
    // rowCount_ - 1, as the result is used unchecked to subscript the weeks and headers.
    [[nodiscard]] Row row(int index) const {
        // The list's layout asks for every row in order: the week of the row asked before, or
        // the next, answers without a search.
        const auto holds = [&](std::size_t week) {
            return week < weekRows_.size() && weekRows_[week] <= index &&
                   (week + 1 == weekRows_.size() || index < weekRows_[week + 1]);
        };
        if (!holds(lastWeek_)) {
            if (holds(lastWeek_ + 1)) {
                ++lastWeek_;
            } else {
                // Finds the last heading at or above the row. With headings at 0 and 4, row 5
                // gives the end of the list, so week 1; it is then 1 within the week, which is
                // entry 0. Row 4 is 0 within it and so the heading itself.
                const auto after = std::upper_bound(weekRows_.begin(), weekRows_.end(), index);
                lastWeek_ = static_cast<std::size_t>(after - weekRows_.begin()) - 1;
            }
        }
        const int within = index - weekRows_[lastWeek_];
        return {lastWeek_, within == 0 ? std::nullopt : std::optional<std::size_t>(within - 1)};
    }
    // For entry rows only: a heading has no entry to dereference. Callers check row().entry or
    // pressable() first, and the same holds for view().
    [[nodiscard]] const TransactionsList::Entry& entry(int index) const {
        const Row shown = row(index);
        return props_.weeks[shown.week]->entries[*shown.entry];
    }
    // Headers are looked up by the week's number, so props_.headers must run parallel to
    // props_.weeks.
    [[nodiscard]] const TransactionsSummary::WeekHeader& header(int index) const { return props_.headers[row(index).week]; }
    // Built on first request and kept by row number. The reference stays good while other rows are
    // added to the map, but not past setProps() or setWidth(), which clear it.
    [[nodiscard]] const TransactionRows::RowView& view(int index) const {
        auto found = views_.find(index);
        if (found == views_.end())
            found = views_.emplace(index, TransactionRows::rowView(*entry(index), props_.journals, width_, props_.inputs)).first;
        return found->second;
    }
    [[nodiscard]] std::optional<int> rowOf(const Uuid& id) const {
        if (!indexed_) {
            indexed_ = true;
            // The first request indexes every week, as nothing was there before; later changes go
            // through setProps() and touch only the weeks that differ.
            reindex({}, props_.weeks);
        }
        const auto found = listed_.find(id);
        return found == listed_.end() ? std::nullopt : placeOf(*found->second);
    }
    /// The row of `listed`'s id, found by its place in list order (the week of its date, then
    /// its date and number) when it still has them, else by id.
    [[nodiscard]] std::optional<int> rowOf(const JournalEntry& listed) const {
        // `listed` may come from an earlier list. If its date or place has changed since, the
        // search by place finds nothing and the id leads to the entry as it is listed now.
        if (const std::optional<int> row = placeOf(listed)) return row;
        return rowOf(listed.id);
    }
    [[nodiscard]] const TransactionListView::Props& props() const { return props_; }

private:
    // The row of the entry listed as `listed` is, by its place in list order: the week of its
    // date, then its date and number; none when no entry with its id stands there.
    [[nodiscard]] std::optional<int> placeOf(const JournalEntry& listed) const {
        const LocalDate start = DatePreset::weekStart(listed.date, props_.weekStart);
        // Weeks run from the latest to the earliest, hence the reversed comparison. With weeks
        // starting on days 20, 13 and 6 and a start of 13, the search passes 20 and stops at 13; a
        // start of 14 would stop there too, which is why equality is tested next.
        const auto week = std::lower_bound(props_.weeks.begin(), props_.weeks.end(), start,
                                           [](const TransactionsList::SharedWeek& w, LocalDate day) { return w->start > day; });
        if (week == props_.weeks.end() || (*week)->start != start) return std::nullopt;
        const std::vector<TransactionsList::Entry>& entries = (*week)->entries;
        const auto before = [](const TransactionsList::Entry& a, const JournalEntry& b) {
            return TransactionsList::listedBefore(*a, b);
        };
        // Entries that the list order cannot tell apart stand side by side, so the search starts
        // at the first of them and walks on until one sorts after `listed`; the id picks the right
        // one. The 1 added to the result skips the heading: the second entry of a week headed at
        // row 4 is row 6.
        for (auto at = std::lower_bound(entries.begin(), entries.end(), listed, before);
             at != entries.end() && !TransactionsList::listedBefore(listed, **at); ++at)
            if ((*at)->id == listed.id)
                return weekRows_[static_cast<std::size_t>(week - props_.weeks.begin())] + 1 +
                       static_cast<int>(at - entries.begin());
        return std::nullopt;
    }

    // Brings the listed entries by id from the weeks `before` to the weeks `after`: an edit of
    // the books makes again only the weeks it touched, and only their entries are looked at.
    void reindex(const std::vector<TransactionsList::SharedWeek>& before,
                 const std::vector<TransactionsList::SharedWeek>& after) const {
        // Weeks are compared by address, not content: a week present in both lists is taken as
        // unchanged and its entries are left alone.
        std::unordered_set<const TransactionsList::Week*> kept;
        kept.reserve(after.size());
        for (const TransactionsList::SharedWeek& week : after) kept.insert(week.get());
        std::unordered_set<const TransactionsList::Week*> had;
        had.reserve(before.size());
        for (const TransactionsList::SharedWeek& week : before) {
            had.insert(week.get());
            if (kept.contains(week.get())) continue;
            for (const TransactionsList::Entry& entry : week->entries) {
                const auto found = listed_.find(entry->id);
                // An id may by now point to another entry object, for instance when it occurred
                // twice; only the mapping that belongs to the dropped week is removed.
                if (found != listed_.end() && found->second == entry) listed_.erase(found);
            }
        }
        // Adding comes after removing. An entry that moved from one week to another would
        // otherwise be put in and then erased again with its old week.
        for (const TransactionsList::SharedWeek& week : after) {
            if (had.contains(week.get())) continue;
            for (const TransactionsList::Entry& entry : week->entries) listed_.insert_or_assign(entry->id, entry);
        }
    }

    TransactionListView::Props props_;
    double width_ = 800;
    int rowCount_ = 0;
    /// The row of each week's heading, ascending.
    std::vector<int> weekRows_;
    /// The week of the row last asked for.
    mutable std::size_t lastWeek_ = 0;
    /// Every listed entry by id, made when a row is first asked for by id and from then on kept
    /// with the weeks (see `reindex`), so a change of the list costs the weeks it touched.
    mutable bool indexed_ = false;
    mutable std::unordered_map<Uuid, TransactionsList::Entry> listed_;
    // Keyed by row number, so the contents are valid for one set of props and one width. Mutable
    // because const lookups fill it.
    mutable std::unordered_map<int, TransactionRows::RowView> views_;
};

namespace {

constexpr int rowPadding = 24;
constexpr int rowGap = 12;
constexpr int rowHeight = 48;

// Where the badges of a row go, left to right from `x` on the line at `y`.
struct BadgePlace {
    std::optional<QRect> status;
    std::optional<QRect> agent;
    std::optional<QRect> lock;
    // From the first badge's left edge to the last one's right edge, without the gap after it; 0
    // when there is no badge.
    int width = 0;
};

int agentWidth(const QString& name, bool compact) { return AIBadge::sizeFor(name, compact).width(); }

BadgePlace placeBadges(const TransactionRows::RowView& row, bool compact, int x, int y) {
    BadgePlace place;
    int at = x;
    const auto add = [&](int width, int height) {
        const QRect box(at, y + (20 - height) / 2, width, height);
        at += width + 6;
        return box;
    };
    if (row.status) {
        const Badge::Props props{QString::fromUtf8(row.status->text), row.status->foreground, row.status->background,
                                 row.status->symbol};
        place.status = add(Badge::widthFor(props, trKit(row.status->text)), 20);
    }
    if (row.agent) place.agent = add(agentWidth(*row.agent, compact), 20);
    if (row.closedMark) place.lock = add(qRound(Icons::pixelsForPoints(9)), 12);
    // Takes off the gap added after the last badge: boxes of 60 and 20 move `at` by 92 and give a
    // width of 86.
    place.width = at > x ? at - x - 6 : 0;
    return place;
}

// The parts of an entry row, in logical left-to-right coordinates of `rect`.
struct RowPlace {
    QRect date;
    QRect number;
    QRect symbol;
    QRect title;
    QRect detail;
    QRect amount;
    QRect foreign;
    BadgePlace badges;
    bool badgesOnTitle = false;
};

// Works out where everything in an entry row goes, as if the text ran left to right; callers
// mirror the boxes with QStyle::visualRect(). Painting and tooltips both call it, so a badge
// answers where it is seen.
RowPlace placeRow(const QRect& rect, const TransactionRows::RowView& row) {
    RowPlace place;
    // The two text lines form a block 34 high, which leaves 7 above it in a row of 48.
    const int top = rect.top() + (rect.height() - 34) / 2;
    int x = rect.left() + rowPadding;
    place.date = QRect(x, top, 64, 16);
    place.number = QRect(x, top + 18, 64, 14);
    x += 64 + rowGap;
    place.symbol = QRect(x, rect.top(), 14, rect.height());
    x += 14 + rowGap;
    const QFont amountFont = Theme::amount(12, QFont::Medium);
    int amountWidth = Painting::textWidth(amountFont, row.amount);
    if (row.foreign) amountWidth = std::max(amountWidth, Painting::textWidth(Theme::amount(10), *row.foreign));
    // QRect::right() is the last pixel inside the box, so 1 is added to get the edge. For a row
    // 600 wide starting at 0, `right` is 576; an amount 80 wide starts at 496, and the title runs
    // from 126 to an edge of 484.
    const int right = rect.right() + 1 - rowPadding;
    const int amountTop = rect.top() + (rect.height() - (row.foreign ? 16 + 1 + 13 : 16)) / 2;
    place.amount = QRect(right - amountWidth, amountTop, amountWidth, 16);
    if (row.foreign) place.foreign = QRect(right - amountWidth, amountTop + 17, amountWidth, 13);
    const int textRight = right - amountWidth - rowGap;
    const int width = textRight - x;
    place.title = QRect(x, top - 1, width, 18);
    place.detail = QRect(x, top + 18, width, 16);
    place.badgesOnTitle = !row.badgesBelow && row.hasBadges();
    if (place.badgesOnTitle) {
        // Placed once at 0 just to learn the total width, then again so that the last badge ends
        // at the text's right edge.
        BadgePlace probe = placeBadges(row, row.compactAgent, 0, 0);
        place.badges = placeBadges(row, row.compactAgent, textRight - probe.width, place.title.top() - 1);
        // In that row, badges 86 wide start at 398 and the title's last pixel is 393, which leaves
        // 4 between them. The maximum keeps the title from turning inside out when the badges take
        // all the room.
        place.title.setRight(std::max(place.title.left(), textRight - probe.width - 4 - 1));
    } else if (row.hasBadges()) {
        // On the detail line the agent badge is always the compact one, whatever row.compactAgent
        // says; paintBadges() repeats this choice. The detail text then starts 6 after the badges
        // and may be left with no width at all.
        place.badges = placeBadges(row, true, x, place.detail.top() - 2);
        place.detail.setLeft(x + place.badges.width + 6);
    }
    return place;
}

// Paints both kinds of row straight from the model's own methods rather than through data(). It
// holds the model by reference; the view is the parent of both.
class TransactionDelegate : public QStyledItemDelegate {
public:
    TransactionDelegate(TransactionListModel& rows, QObject* parent) : QStyledItemDelegate(parent), rows_(rows) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const Qt::LayoutDirection direction = option.direction;
        // Headings are dealt with first and return, because view() needs an entry row.
        if (!rows_.row(index.row()).entry) {
            const TransactionsSummary::WeekHeader& header = rows_.header(index.row());
            ListGroupHeader::paint(*painter, option.rect,
                                   {header.title, QStringLiteral("calendar"), ColorRole::textTertiary, header.count,
                                    header.total, header.note, header.totalColor},
                                   direction, option.widget ? option.widget->devicePixelRatioF() : 1.0);
            return;
        }
        const TransactionRows::RowView& row = rows_.view(index.row());
        const double ratio = option.widget ? option.widget->devicePixelRatioF() : 1.0;
        const QRect& whole = option.rect;
        const auto visual = [&](const QRect& logical) { return QStyle::visualRect(direction, whole, logical); };
        painter->save();
        painter->setClipRect(whole);
        painter->setLayoutDirection(direction);
        Painting::selectedRow(*painter, QRectF(whole), row.selected, direction);
        // A voided entry is dimmed, except while selected. The opacity applies to all that follows
        // until it is set back to 1 before the hairline, so the line between rows looks alike
        // everywhere.
        painter->setOpacity(row.voided && !row.selected ? 0.6 : 1);
        const RowPlace place = placeRow(whole, row);
        const auto text = [&](const QRect& logical, const QString& shown, QFont font, ColorRole role, bool struck,
                              Qt::Alignment align = Qt::AlignLeading) {
            font.setStrikeOut(struck);
            // The detail box can have a negative width when badges or the contact used up the
            // line, so it is clamped to 0. The text and the font both come back from the fitting
            // and both have to be used.
            const Painting::FittedLine line = Painting::keepingFigures(font, shown, std::max(0, logical.width()));
            painter->setFont(line.font);
            painter->setPen(Theme::color(role));
            Painting::drawText(*painter, visual(logical), static_cast<int>(align | Qt::AlignVCenter), line.text);
        };
        text(place.date, row.date, Theme::uiSmall(), ColorRole::textSecondary, false);
        text(place.number, row.number, Theme::amount(10.5), ColorRole::textTertiary, row.voided);
        const QPixmap symbol = Icons::pixmap(row.symbol, qRound(Icons::pixelsForPoints(11)), Icons::Weight::semibold,
                                             row.symbolRole, direction, ratio);
        // The pixmap's size is in device pixels; dividing by its ratio gives the logical size
        // needed for centring.
        const QSizeF size = QSizeF(symbol.size()) / symbol.devicePixelRatio();
        const QRect symbolBox = visual(place.symbol);
        painter->drawPixmap(QPointF(symbolBox.left() + (symbolBox.width() - size.width()) / 2,
                                    symbolBox.top() + (symbolBox.height() - size.height()) / 2),
                            symbol);
        text(place.title, row.memo, Theme::uiMedium(), row.voided ? ColorRole::textSecondary : ColorRole::textPrimary,
             row.voided);
        paintBadges(*painter, row, place, whole, direction, ratio);
        // The detail line: the contact, a dot, the accounts.
        QRect detail = place.detail;
        if (row.contact) {
            const int dot = Painting::textWidth(Theme::uiSmall(), QStringLiteral("·"));
            // A long contact leaves the accounts up to a third of the line, so the dot never
            // stands before nothing.
            const int accountsRoom =
                row.accounts ? std::min(Painting::textWidth(Theme::uiSmall(), *row.accounts), detail.width() / 3) + dot + 12 : 0;
            const int width = std::min(std::max(0, detail.width() - accountsRoom),
                                       Painting::textWidth(Theme::uiSmall(), *row.contact));
            text(QRect(detail.left(), detail.top(), width, detail.height()), *row.contact, Theme::uiSmall(),
                 ColorRole::textSecondary, false);
            detail.setLeft(detail.left() + width + 6);
            if (row.accounts) {
                text(QRect(detail.left(), detail.top(), dot, detail.height()), QStringLiteral("·"), Theme::uiSmall(),
                     ColorRole::textDisabled, false);
                detail.setLeft(detail.left() + dot + 6);
            }
        }
        if (row.accounts) text(detail, *row.accounts, Theme::uiSmall(), ColorRole::textTertiary, false);
        text(place.amount, row.amount, Theme::amount(12, QFont::Medium), row.amountRole, row.voided, Qt::AlignTrailing);
        if (row.foreign) text(place.foreign, *row.foreign, Theme::amount(10), ColorRole::textTertiary, false, Qt::AlignTrailing);
        painter->setOpacity(1);
        Painting::hairline(*painter, QRectF(whole), Painting::LineEdge::bottom, ColorRole::borderSubtle, direction);
        painter->restore();
    }

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
        // The height depends on the kind of row alone, so a new width never moves rows. The width
        // of 0 asks for no room of its own.
        return QSize(0, rows_.row(index.row()).entry ? rowHeight : 32);
    }

private:
    void paintBadges(QPainter& painter, const TransactionRows::RowView& row, const RowPlace& place, const QRect& whole,
                     Qt::LayoutDirection direction, double ratio) const {
        const auto visual = [&](const QRect& logical) { return QStyle::visualRect(direction, whole, logical); };
        if (place.badges.status) {
            // Must match the properties measured in placeBadges(), or the badge would not fit the
            // box reserved for it.
            const Badge::Props props{QString::fromUtf8(row.status->text), row.status->foreground,
                                     row.status->background, row.status->symbol};
            Badge::paint(painter, visual(*place.badges.status), props, trKit(row.status->text), direction, ratio);
        }
        if (place.badges.agent) {
            // Repeats the choice made by placeRow(): compact below the title, as the row says when
            // on it. A different answer here would paint a badge of another width than the one
            // placed.
            const bool compact = !place.badgesOnTitle || row.compactAgent;
            AIBadge::paint(painter, QRect(visual(*place.badges.agent).topLeft(), AIBadge::sizeFor(*row.agent, compact)),
                           *row.agent, compact, direction, ratio);
        }
        if (place.badges.lock) {
            const QPixmap lock = Icons::pixmap(QStringLiteral("lock"), qRound(Icons::pixelsForPoints(9)),
                                               Icons::Weight::regular, ColorRole::textTertiary, direction, ratio);
            painter.drawPixmap(visual(*place.badges.lock).topLeft(), lock);
        }
    }
    TransactionListModel& rows_;
};

} // namespace

TransactionListView::TransactionListView(ViewContext& context, QWidget* parent)
    : ListView(parent), model_(new TransactionListModel) {
    setObjectName(QStringLiteral("transactionRows"));
    setAccessibleName(kelvo::tr("Transactions"));
    // setModel() does not take ownership, so the view is made the parent and deletes the model;
    // the delegate gets its parent the same way.
    model_->setParent(this);
    setModel(model_);
    setItemDelegate(new TransactionDelegate(*model_, this));
    followSnapshot(context);
    // The entry shown beside the list is the one the keys are on.
    setChoiceFollowsKeys(true);
}

void TransactionListView::setProps(Props props) {
    // The first entry row on screen stays where it was; the rows of a new search start at its
    // first match.
    const bool newSearch = takeNewSearch();
    TransactionsList::Entry top;
    int offset = 0;
    // Read before the model changes, while row numbers and positions still belong to the old list.
    // When a heading is at the top, or the list is empty, `top` stays unset and no position is
    // restored.
    const QModelIndex first = indexAt(QPoint(1, 1));
    if (first.isValid() && model_->row(first.row()).entry) {
        // Copied, not referenced: the list this entry stands in is replaced before the entry is
        // looked up again.
        top = model_->entry(first.row());
        offset = visualRect(first).top();
    }
    // The widget's own width stands in while the viewport has none.
    model_->setProps(std::move(props), viewport()->width() > 0 ? viewport()->width() : width());
    if (newSearch) {
        startAtFirstRow();
    } else if (top) {
        if (const std::optional<int> row = model_->rowOf(*top)) {
            scrollTo(model_->index(*row), PositionAtTop);
            // Puts back the part of the row that was scrolled off. A row whose top was at -20 is
            // first brought to the top edge, then the bar goes 20 further. If the entry is gone
            // from the new list, neither step is taken.
            verticalScrollBar()->setValue(verticalScrollBar()->value() - offset);
        }
    }
}

const TransactionListView::Props& TransactionListView::props() const { return model_->props(); }

std::optional<int> TransactionListView::rowOf(const Uuid& entryID) const { return model_->rowOf(entryID); }

// Scrolls only as far as needed to show the row; an id that is not listed leaves the list as it
// is.
void TransactionListView::reveal(const Uuid& entryID) {
    if (const std::optional<int> row = model_->rowOf(entryID)) scrollTo(model_->index(*row), EnsureVisible);
}

// Week headings cannot be pressed or chosen. The index must be valid, since row() does not check
// its range.
bool TransactionListView::pressable(const QModelIndex& index) const {
    return static_cast<bool>(model_->row(index.row()).entry);
}

void TransactionListView::press(const QModelIndex& index) {
    if (pressable(index) && onSelect) onSelect(model_->entry(index.row())->id); // may rebuild the page
}

bool TransactionListView::isChosen(const QModelIndex& index) const {
    const std::optional<Uuid>& selected = props().inputs.selectedID;
    // pressable() stands before entry() on purpose: a heading has no entry to compare.
    return selected && pressable(index) && model_->entry(index.row())->id == *selected;
}

int TransactionListView::chosenRow() const {
    const std::optional<Uuid>& selected = props().inputs.selectedID;
    // -1 means no row, either because nothing is selected or because the selected entry is not in
    // this list.
    return selected ? rowOf(*selected).value_or(-1) : -1;
}

bool TransactionListView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        if (index.isValid() && model_->row(index.row()).entry) {
            const TransactionRows::RowView& row = model_->view(index.row());
            const QRect whole = visualRect(index);
            // Laid out anew from the row's present rectangle, so nothing about badge positions has
            // to be kept between painting and hovering.
            const RowPlace place = placeRow(whole, row);
            const auto hit = [&](const std::optional<QRect>& box) {
                // The box is grown by 3 on each side to be easier to hit, then mirrored as in
                // painting. Badges stand 6 apart, so the grown boxes of two neighbours meet but do
                // not overlap.
                return box && QStyle::visualRect(layoutDirection(), whole, box->adjusted(-3, -3, 3, 3)).contains(help->pos());
            };
            if (hit(place.badges.lock)) {
                QToolTip::showText(help->globalPos(), TransactionRows::closedHelp(), viewport());
                return true;
            }
            if (hit(place.badges.agent)) {
                QToolTip::showText(help->globalPos(), kelvo::tr("Made by %@", *row.agent), viewport());
                return true;
            }
        }
        // Anywhere else a tooltip still showing from a badge is taken down. The event counts as
        // handled, so the base class does not look for a tooltip of its own.
        QToolTip::hideText();
        return true;
    }
    // The cached views are dropped before the base class handles the resize, so rows painted from
    // then on are made for the new width.
    if (event->type() == QEvent::Resize) model_->setWidth(viewport()->width());
    return QListView::viewportEvent(event);
}

} // namespace kelvo

#include "moc_TransactionListView.cpp"
