/*
 * Draws the monthly budgets as a row of summary cards over a table of grouped budget rows, with a
 * note beneath. setProps derives the cards, groups and column widths from the props, then
 * stackCards and layoutPieces turn them into pieces_, a top-to-bottom run of bands measured from
 * tableTop(). Painting, mouse handling and the accessible rows all read that same run, so what is
 * drawn, clicked and spoken stays in step. Clicks and key presses change nothing here: they call
 * onFilter or onSelect, and the list shows the new choice once setProps brings it back.
 */
#include "app/views/planner/BudgetList.h"

#include <algorithm>

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QPainter>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/PaintedRows.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/RowPaint.h"
#include "app/views/kit/cards/OverviewCards.h"
#include "app/views/kit/controls/IconLink.h"
#include "app/views/planner/BudgetPanel.h"
#include "app/views/planner/model/PlannerBooks.h"

namespace kelvo {

namespace {

constexpr double listPadX = 32;
constexpr double listPadY = 20;
constexpr double rowSide = 16;
constexpr double tableHead = 32;
constexpr double groupHead = 34;
constexpr double rowHeight = 44;
constexpr double noLimitHeight = 40;
constexpr double noteHeight = 18;

// The column widths of the table, shared by its header and its rows.
struct Columns {
    // The account's name has no width here: it gets whatever these columns and the gaps between
    // them leave over.
    double spent = 110;
    // Holds the track, a gap of 10 and the share text of 44, as the row painting lays them out:
    // 180 + 10 + 44 = 234. Change one and the others must follow.
    double bar = 234;
    double barTrack = 180;
    double limit = 110;
    double left = 120;
    double chevron = 10;
};
Columns columns(bool tight) {
    Columns c;
    if (tight) {
        // The same sum with the shorter track: 90 + 10 + 44 = 144, so the share text keeps its
        // room and the track alone gives way.
        c.bar = 144;
        c.barTrack = 90;
    }
    return c;
}

// The columns with the widths their texts take: the "Left" column always; tight, the spent and
// limit columns too.
Columns fitted(bool tight, double left, double spent, double limit) {
    // Left may be wider than its default in either layout, so it is always replaced. The measured
    // spent and limit widths are never above their defaults, so they matter just where room is
    // short; otherwise both columns stay at 110.
    Columns c = columns(tight);
    c.left = left;
    if (tight) {
        c.spent = spent;
        c.limit = limit;
    }
    return c;
}

// Where the spent column starts in a row `inner` wide; the account's name ends 12 before it.
double spentStart(double inner, const Columns& c) {
    // Counts back from the trailing edge, with a gap of 12 between columns. With the default
    // widths the columns take 584 and the four gaps 48, so a row 904 wide starts its spent column
    // at 272. Nothing stops the result from going negative in a very narrow row.
    return inner - c.chevron - 12 - c.left - 12 - c.limit - 12 - c.bar - 12 - c.spent;
}

} // namespace

BudgetList::BudgetList(AppStore& store, QWidget* parent) : QWidget(parent), store_(store) {
    setObjectName(QStringLiteral("plannerBudgetList"));
    // Without tracking, Qt sends move events just while a button is held, and rows would not light
    // up under the pointer.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    inlinePanel_ = new BudgetPanel(store, true, this);
    inlinePanel_->hide();
    // Closing the panel does not hide it here. It asks for an empty selection, and the panel goes
    // when setProps lays the list out without one.
    inlinePanel_->onClose = [this] {
        if (onSelect) onSelect(std::nullopt);
    };
    setLimit_ = new IconLink(this);
    setLimit_->setObjectName(QStringLiteral("plannerSetLimit"));
    BooksLock::mark(setLimit_);
    setLimit_->setProps({kelvo::tr("Set a limit"), std::nullopt, false, Theme::system(12, QFont::Medium), ColorRole::accentText});
    // An empty budget opens the editor for a new one.
    setLimit_->onClick = [this] { store_.setSheet(EditorSheet{sheets::EditBudget{std::nullopt}}); };
    Painting::followTheme(this);
    // Its cards and rows are elements said by their words; Tab reaches the list, the arrows go
    // from card to row, and Return or Space works the one the keys are on as a click does.
    const auto at = [this](int index) -> const Element& { return elements_[static_cast<std::size_t>(index)]; };
    // The callbacks look things up in elements_ when they are called, so they survive a rebuild of
    // the list. The index is not checked, so it has to come from the current elements_;
    // listElements announces each rebuild for that reason.
    PaintedRows rows{[this] { return static_cast<int>(elements_.size()); },
                     [this, at](int index) { return elementText(at(index)); },
                     [this, at](int index) { return elementRect(at(index)); },
                     [this, at](int index) { return elementPressable(at(index)); },
                     [this, at](int index) { pressElement(at(index)); }};
    // "Set a limit" and the panel under a row stay in the tree beside the rows.
    rows.keepsChildren = true;
    // The budget whose panel is open.
    rows.chosen = [this, at](int index) {
        const Element& element = at(index);
        // The kind is tested first because index means a place in cards_ for a card and a place in
        // pieces_ for a piece.
        if (element.kind != Element::Kind::piece || !props_.selected) return false;
        const Piece& piece = pieces_[element.index];
        return piece.kind == Piece::Kind::row && groups_[piece.group].statuses[piece.index].budget.id == *props_.selected;
    };
    exposeRows(this, std::move(rows));
    cursor_ = new RowCursor(this);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(kelvo::tr("Budgets"));
}

QVariant BudgetList::inputMethodQuery(Qt::InputMethodQuery query) const {
    // The row the keys are on is where the focus is: the scroll area brings it into view.
    if (query == Qt::ImCursorRectangle) return cursor_->rect();
    return QWidget::inputMethodQuery(query);
}

// Flattens the screen into reading order: cards, column titles, table pieces, note. An element
// keeps an index into cards_ or pieces_, not a copy, so this must run again after either of them
// is rebuilt; layoutPieces does so as its last step.
void BudgetList::listElements() {
    elements_.clear();
    for (std::size_t i = 0; i < cards_.size(); ++i) elements_.push_back({Element::Kind::card, i});
    elements_.push_back({Element::Kind::columns, 0});
    // The open panel is a real child widget and is reached as such, so it gets no element. From
    // there on an element's place in the list and its piece's index no longer run in parallel.
    for (std::size_t i = 0; i < pieces_.size(); ++i)
        if (pieces_[i].kind != Piece::Kind::panel) elements_.push_back({Element::Kind::piece, i});
    elements_.push_back({Element::Kind::note, 0});
    rowsChanged(this);
    cursor_->rowsChanged();
}

QString BudgetList::elementText(const Element& element) const {
    switch (element.kind) {
    case Element::Kind::card: return BudgetModel::spokenText(cards_[element.index]);
    case Element::Kind::columns: return BudgetModel::spokenColumns();
    case Element::Kind::note: return note();
    case Element::Kind::piece: break;
    }
    const Piece& piece = pieces_[element.index];
    switch (piece.kind) {
    case Piece::Kind::group: return BudgetModel::spokenText(groups_[piece.group]);
    case Piece::Kind::row:
        // Built from the same BudgetModel::row as the painted row, so the spoken amounts match the
        // drawn ones.
        return BudgetModel::spokenText(
            BudgetModel::row(groups_[piece.group].statuses[piece.index], props_.books->reporting()));
    case Piece::Kind::noLimit: return BudgetModel::withoutLimitSentence(noLimit_);
    case Piece::Kind::panel: break;
    }
    // Reached for a panel piece, which listElements never adds, so the empty text is a fallback.
    return {};
}

QRect BudgetList::elementRect(const Element& element) const {
    const double top = tableTop();
    QRectF box;
    switch (element.kind) {
    // Returns early because cardRect has already gone through CardPaint::visual. The boxes of the
    // other kinds are still in left-to-right terms and get that step at the end.
    case Element::Kind::card: return cardRect(element.index).toRect();
    case Element::Kind::columns: box = QRectF(listPadX, top, width() - 2 * listPadX, tableHead); break;
    case Element::Kind::piece: {
        const Piece& piece = pieces_[element.index];
        box = QRectF(listPadX, top + piece.top, width() - 2 * listPadX, piece.height);
        break;
    }
    case Element::Kind::note:
        box = QRectF(listPadX, top + tableHeight_ + 16, width() - 2 * listPadX, noteHeight);
        break;
    }
    return CardPaint::visual(this, QRectF(rect()), box).toRect();
}

bool BudgetList::elementPressable(const Element& element) const {
    // A card can be pressed just when it carries a filter, the same test the mouse handlers use.
    if (element.kind == Element::Kind::card) return cards_[element.index].filter.has_value();
    return element.kind == Element::Kind::piece && pieces_[element.index].kind == Piece::Kind::row;
}

void BudgetList::pressElement(const Element& element) {
    // What a click on the card or the row does.
    if (!elementPressable(element)) return;
    if (element.kind == Element::Kind::card) {
        if (onFilter) onFilter(BudgetModel::tapped(props_.filter, cards_[element.index]));
        return;
    }
    const Piece& piece = pieces_[element.index];
    const Uuid id = groups_[piece.group].statuses[piece.index].budget.id;
    // Choosing the budget that is already open clears the selection, so the same press opens and
    // closes it. With nothing selected the comparison is false and the id is sent.
    if (onSelect) onSelect(props_.selected == id ? std::nullopt : std::optional<Uuid>(id));
}

QString BudgetList::note() const {
    // The doubled percent sign stands for a literal one in the format, and %@ takes the code of
    // the reporting currency.
    return kelvo::tr(
        "Bars turn orange at 80%% and red past the limit. Overview’s Needs attention shows both. Amounts in %@ at each day’s rate.",
        props_.books->reporting().rawValue());
}

// Needs books that are not null, since they are read at once. The order of the steps matters: the
// model data first, then the widths, then the card stacking, then the pieces, whose positions
// depend on the card height.
void BudgetList::setProps(Props props) {
    // Has to be compared before the move below overwrites the old selection.
    const bool choiceMoved = props.selected != props_.selected;
    props_ = std::move(props);
    const CurrencyCode& currency = props_.books->reporting();
    // Cards and the accounts without a limit are worked out from all statuses, while the groups
    // see the filtered ones. Choosing a filter card therefore shortens the table but leaves the
    // card figures as they were.
    cards_ = BudgetModel::cards(props_.statuses, props_.month, props_.closed, currency);
    groups_ = BudgetModel::groups(BudgetModel::filtered(props_.statuses, props_.filter), currency);
    noLimit_ = BudgetModel::withoutLimit(*props_.books, props_.statuses);
    // The column takes what its widest text needs, so an amount is never cut there; the
    // account column gives up the room.
    leftWidth_ = Columns{}.left;
    // Tight, the spent and limit columns take only what their amounts and titles need, so the
    // account's name keeps the room ("6500 · Legal & Professional" is not cut short).
    spentWidth_ = RowPaint::width(Theme::caption(), kelvo::tr("Spent")) + 2;
    limitWidth_ = RowPaint::width(Theme::caption(), kelvo::tr("Limit")) + 2;
    const QFont leftFont = Theme::amount(12, QFont::Medium);
    for (const BudgetModel::Group& group : groups_)
        for (const BudgetStatus& status : group.statuses) {
            const BudgetModel::Row row = BudgetModel::row(status, currency);
            leftWidth_ = std::max(leftWidth_, RowPaint::width(leftFont, row.left) + 2);
            // Measured in the DemiBold weight, which painting uses for some of the amounts, so
            // that a bold amount finds its room too.
            spentWidth_ = std::max(spentWidth_, RowPaint::width(Theme::amount(12, QFont::DemiBold), row.spent) + 2);
            limitWidth_ = std::max(limitWidth_, RowPaint::width(Theme::amount(12), row.limit) + 2);
        }
    // The caps keep one huge amount from squeezing out the account names. Left ends between 120
    // and 220, so a text needing 260 gets 220; spent and limit never pass their usual 110.
    leftWidth_ = std::min(leftWidth_, 220.0);
    spentWidth_ = std::min(spentWidth_, Columns{}.spent);
    limitWidth_ = std::min(limitWidth_, Columns{}.limit);
    stackCards();
    layoutPieces();
    // The keys stand on the budget whose panel opened (a budget opened from another screen).
    if (choiceMoved && props_.selected)
        if (const std::optional<int> chosen = chosenPaintedRow(this)) cursor_->setRow(*chosen);
    update();
}

// The room painting gives an account's name, worked out from the same fitted columns. At a width
// of 1000 with default columns, the row is 1000 - 64 - 32 = 904 wide, spent starts at 272, and the
// name gets 260.
double BudgetList::accountWidth() const {
    const Columns c = fitted(props_.narrow || props_.selected.has_value(), leftWidth_, spentWidth_, limitWidth_);
    return spentStart(width() - 2 * listPadX - 2 * rowSide, c) - 12;
}

// Padding, label, gap, value, gap, chip line, padding: 111 in all, or 131 with the context on its
// own line. paintEvent places its lines at 16, 39 and 75 from these same numbers, so the two must
// change together.
double BudgetList::cardHeight() const { return 16 + 15 + 8 + 28 + 8 + 20 + 16 + (stacked_ ? 20 : 0); }

// In a card 222 wide the text has 190. A chip of 70 takes 78 with its gap, so a context wider than
// 112 moves below it. A card without a chip never stacks.
bool BudgetList::stacks(const BudgetModel::Card& card, double width) {
    const double chip = card.chip ? CardPaint::chipSize(*card.chip).width() + 8 : 0;
    return chip > 0 && chip + RowPaint::width(Theme::system(11), card.context) > width - 32;
}

// Moves down by 20 when the cards stack, so stacked_ must be settled before anything is placed by
// it. Unstacked it is 20 + 111 + 16 = 147.
double BudgetList::tableTop() const { return listPadY + cardHeight() + 16; }

QRectF BudgetList::cardRect(std::size_t index) const {
    // Four cards share the width left by the two margins and three gaps of 16. At a width of 1000
    // that is (1000 - 64 - 48) / 4 = 222, so the second card starts at 270 and the fourth ends at
    // 968. stackCards repeats this sum.
    const double w = (width() - 2 * listPadX - 48) / 4;
    return CardPaint::visual(this, QRectF(rect()),
                             QRectF(listPadX + (w + 16) * static_cast<double>(index), listPadY, w, cardHeight()));
}

// Stacks the table from top to bottom, then places the child widgets and sets the list's own
// height. Tops are relative to the table, not to the widget, so whoever uses them adds tableTop()
// or subtracts it from the pointer.
void BudgetList::layoutPieces() {
    pieces_.clear();
    // Starts below the column titles, which are not a piece of their own.
    double y = tableHead;
    const BudgetStatus* open = nullptr;
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        pieces_.push_back({Piece::Kind::group, y, groupHead, g, 0});
        y += groupHead;
        for (std::size_t i = 0; i < groups_[g].statuses.size(); ++i) {
            pieces_.push_back({Piece::Kind::row, y, rowHeight, g, i});
            y += rowHeight;
            const BudgetStatus& status = groups_[g].statuses[i];
            // The panel opens under its row in the narrow layout alone. The filter may have
            // removed the selected budget from groups_; then open stays null and the panel is
            // hidden.
            if (props_.narrow && props_.selected == status.budget.id) {
                // Points into groups_, which nothing in this function changes, so it stays valid
                // until it is used below.
                open = &status;
                const double h = inlinePanel_->heightFor(static_cast<int>(width() - 2 * listPadX));
                pieces_.push_back({Piece::Kind::panel, y, h, g, i});
                y += h;
            }
        }
    }
    if (!noLimit_.empty()) {
        pieces_.push_back({Piece::Kind::noLimit, y, noLimitHeight, 0, 0});
        y += noLimitHeight;
    }
    // Includes the column titles. Two rows in one group give 32 + 34 + 88 = 154, and the note
    // starts 16 below that.
    tableHeight_ = y;
    const double top = tableTop();
    inlinePanel_->setVisible(open != nullptr);
    if (open) {
        inlinePanel_->setStatus(props_.books, *open, props_.month, props_.closed);
        for (const Piece& piece : pieces_)
            if (piece.kind == Piece::Kind::panel)
                inlinePanel_->setGeometry(CardPaint::visual(this, QRectF(rect()),
                                                            QRectF(listPadX + 1, top + piece.top, width() - 2 * listPadX - 2,
                                                                   piece.height))
                                              .toRect());
    }
    // The button shows together with the line about accounts without a limit, so it is never left
    // floating when that piece is missing.
    setLimit_->setVisible(!noLimit_.empty());
    for (const Piece& piece : pieces_)
        if (piece.kind == Piece::Kind::noLimit) {
            // The button sits at the trailing edge, centred in its band. Painting uses the same
            // size hint to end the sentence 12 before it.
            const QSize size = setLimit_->sizeHint();
            setLimit_->setGeometry(CardPaint::visual(this, QRectF(rect()),
                                                     QRectF(width() - listPadX - rowSide - size.width(),
                                                            top + piece.top + (noLimitHeight - size.height()) / 2,
                                                            size.width(), size.height()))
                                       .toRect());
        }
    // The height follows from the content: with tableTop() at 147 and a table of 154 it is 147 +
    // 154 + 16 + 18 + 20 = 355.
    setFixedHeight(static_cast<int>(top + tableHeight_ + 16 + noteHeight + listPadY));
    listElements();
}

void BudgetList::stackCards() {
    const double w = (width() - 2 * listPadX - 48) / 4;
    // One card that needs two lines makes all four taller, which keeps their bottoms level. The
    // other cards still draw their context beside the chip.
    stacked_ = std::ranges::any_of(cards_, [&](const BudgetModel::Card& card) { return stacks(card, w); });
}

void BudgetList::resizeEvent(QResizeEvent*) {
    // Until setProps has run there is nothing to lay out. Going on would also list the note as an
    // element, and its text reads the books.
    if (!props_.books) return;
    // A new width can change whether the cards stack, and with it where the table begins, so this
    // comes before the layout.
    stackCards();
    layoutPieces();
}

void BudgetList::mouseMoveEvent(QMouseEvent* event) {
    std::optional<std::size_t> over;
    const double y = event->position().y() - tableTop();
    // Rows are matched by height alone, so the side margins count as part of the row. The lower
    // edge is excluded, which gives a point between two rows to just one of them.
    for (std::size_t i = 0; i < pieces_.size(); ++i)
        if (pieces_[i].kind == Piece::Kind::row && y >= pieces_[i].top && y < pieces_[i].top + pieces_[i].height) over = i;
    bool onCard = false;
    for (std::size_t i = 0; i < cards_.size(); ++i) onCard = onCard || (cards_[i].filter && cardRect(i).contains(event->position()));
    setCursor(over || onCard ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // The pointer's shape is updated on every move, but a repaint is needed just when another row,
    // or none, is under it.
    if (over == hovering_) return;
    hovering_ = over;
    update();
}

bool BudgetList::event(QEvent* event) {
    // Tooltips are worked out here because the cards are painted, not widgets that could hold a
    // tip of their own. Other events go on to QWidget.
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    for (std::size_t i = 0; i < cards_.size(); ++i)
        if (cards_[i].filter && cardRect(i).contains(help->pos())) {
            QToolTip::showText(help->globalPos(), props_.filter == cards_[i].filter ? kelvo::tr("Show every budget")
                                                                                    : kelvo::tr("Show only these"),
                               this);
            return true;
        }
    // Takes down a tip left from a card once the pointer rests elsewhere, and the event still
    // counts as handled.
    QToolTip::hideText();
    return true;
}

void BudgetList::leaveEvent(QEvent*) {
    hovering_.reset();
    update();
}

void BudgetList::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    for (std::size_t i = 0; i < cards_.size(); ++i)
        if (cards_[i].filter && cardRect(i).contains(event->position())) {
            if (onFilter) onFilter(BudgetModel::tapped(props_.filter, cards_[i]));
            // Leaves at once, since the callback may have led to setProps and replaced cards_
            // under the loop.
            return;
        }
    const double y = event->position().y() - tableTop();
    for (const Piece& piece : pieces_) {
        if (piece.kind != Piece::Kind::row || y < piece.top || y >= piece.top + piece.height) continue;
        // A copy, not a reference: onSelect may bring new props that rebuild groups_ while the id
        // is still in use. The return after the call guards the loop over pieces_ in the same way.
        const Uuid id = groups_[piece.group].statuses[piece.index].budget.id;
        if (onSelect) onSelect(props_.selected == id ? std::nullopt : std::optional<Uuid>(id));
        return;
    }
}

void BudgetList::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A paint can arrive before the first setProps, and the code below reads the books.
    if (!props_.books) return;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const Qt::LayoutDirection direction = layoutDirection();

    // Summary cards; the filter cards show their selection with an outline.
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        const BudgetModel::Card& card = cards_[i];
        const QRectF box = cardRect(i);
        // Saved and restored so that painter state set while drawing the surface does not carry
        // over into the lines that follow.
        painter.save();
        CardPaint::surface(painter, box, false);
        painter.restore();
        if (card.filter && props_.filter == card.filter)
            Painting::roundedBox(painter, box.adjusted(0.75, 0.75, -0.75, -0.75), 8, QColor(0, 0, 0, 0),
                                 Theme::color(ColorRole::accentMark), 1.5);
        const RowPaint::Mirror m{box, rtl};
        const double inner = box.width() - 32;
        RowPaint::line(painter, m.at(16, box.top() + 16, inner, 15), card.label, Theme::uiSmall(), ColorRole::textTertiary);
        // A long value shrinks, down to 70% of its size, before it is cut.
        QFont value = Theme::amount(22, QFont::Medium);
        const double valueWidth = RowPaint::width(value, card.value);
        // With 190 of room, a value 250 wide goes from 22 to 16 pixels. One 380 wide would need 11
        // but stops at 15.
        if (valueWidth > inner) value.setPixelSize(std::max(15, static_cast<int>(22 * inner / valueWidth)));
        RowPaint::line(painter, m.at(16, box.top() + 39, inner, 28), card.value, value, ColorRole::textPrimary);
        // Chip and context side by side, or the context under the chip where they do not fit.
        double x = 16;
        double contextTop = box.top() + 75;
        if (card.chip) {
            const QSizeF size = CardPaint::chipSize(*card.chip);
            CardPaint::chip(painter, this, m.at(16, box.top() + 75, size.width(), size.height()).topLeft(), *card.chip);
            // Decided card by card: a card that stacks drops its context by 24 and keeps the full
            // width, while one that fits moves it past the chip.
            if (stacks(card, box.width())) contextTop += 24;
            else x += size.width() + 8;
        }
        RowPaint::line(painter, m.at(x, contextTop, box.width() - 16 - x, 20), card.context, Theme::system(11),
                       ColorRole::textTertiary);
    }

    // The table card.
    const double top = tableTop();
    const QRectF table(listPadX, top, width() - 2 * listPadX, tableHeight_);
    painter.save();
    CardPaint::surface(painter, table, false);
    painter.restore();
    const RowPaint::Mirror m{table.adjusted(rowSide, 0, -rowSide, 0), rtl};
    const double inner = table.width() - 2 * rowSide;
    // Has to be the same choice of columns as in accountWidth, or the width reported for names
    // would differ from the one drawn.
    const Columns c = fitted(props_.narrow || props_.selected.has_value(), leftWidth_, spentWidth_, limitWidth_);
    // Positions are found from the trailing edge inward, and spentStart repeats the same chain.
    // They are left-to-right offsets; m.at turns them round for right-to-left layouts.
    const double chevronX = inner - c.chevron;
    const double leftX = chevronX - 12 - c.left;
    const double limitX = leftX - 12 - c.limit;
    const double barX = limitX - 12 - c.bar;
    const double spentX = spentStart(inner, c);
    const QFont caption = Theme::caption();
    RowPaint::line(painter, m.at(0, top, spentX - 12, tableHead), kelvo::tr("Account"), caption, ColorRole::textTertiary);
    RowPaint::line(painter, m.at(spentX, top, c.spent, tableHead), kelvo::tr("Spent"), caption, ColorRole::textTertiary,
                   Qt::AlignTrailing);
    RowPaint::line(painter, m.at(barX, top, c.bar, tableHead), kelvo::tr("Of the limit"), caption, ColorRole::textTertiary);
    RowPaint::line(painter, m.at(limitX, top, c.limit, tableHead), kelvo::tr("Limit"), caption, ColorRole::textTertiary,
                   Qt::AlignTrailing);
    RowPaint::line(painter, m.at(leftX, top, c.left, tableHead), kelvo::tr("Left"), caption, ColorRole::textTertiary,
                   Qt::AlignTrailing);
    const CurrencyCode& currency = props_.books->reporting();
    for (std::size_t p = 0; p < pieces_.size(); ++p) {
        const Piece& piece = pieces_[p];
        const double y = top + piece.top;
        // One unit short of the table on both sides, so a filled band does not cover the card's
        // outer edge.
        const QRectF band(table.left() + 1, y, table.width() - 2, piece.height);
        switch (piece.kind) {
        case Piece::Kind::group: {
            const BudgetModel::Group& group = groups_[piece.group];
            painter.fillRect(band, Painting::tinted(ColorRole::bgHover, 0.5));
            Painting::hairline(painter, band, Painting::LineEdge::top, ColorRole::border, direction);
            const double tw = RowPaint::width(Theme::uiMedium(), group.title);
            RowPaint::line(painter, m.at(0, y, tw, groupHead), group.title, Theme::uiMedium(), ColorRole::textSecondary);
            RowPaint::line(painter, m.at(tw + 8, y, 40, groupHead), QString::fromStdString(L10n::number(static_cast<std::int64_t>(group.statuses.size()))), Theme::uiSmall(),
                           ColorRole::textTertiary);
            // Starts after the title, a gap of 8 and the count's 40, hence 48, and takes the rest
            // of the row.
            RowPaint::line(painter, m.at(tw + 48, y, inner - tw - 48, groupHead), group.totals, Theme::amount(11),
                           ColorRole::textTertiary, Qt::AlignTrailing);
            break;
        }
        case Piece::Kind::row: {
            const BudgetStatus& status = groups_[piece.group].statuses[piece.index];
            const bool selected = props_.selected == status.budget.id;
            // Selection wins over hover. In the narrow layout the row gets the quieter tint that
            // group heads also use.
            if (selected)
                painter.fillRect(band, props_.narrow ? Painting::tinted(ColorRole::bgHover, 0.5)
                                                     : Theme::color(ColorRole::accentSubtle));
            else if (hovering_ == p)
                painter.fillRect(band, Theme::color(ColorRole::bgHover));
            Painting::hairline(painter, band, Painting::LineEdge::top, ColorRole::border, direction);
            // Made with the same currency as in setProps, so the texts drawn are the ones the
            // column widths were measured from.
            const BudgetModel::Row row = BudgetModel::row(status, currency);
            RowPaint::line(painter, m.at(0, y, spentX - 12, rowHeight), row.account, Theme::uiMedium(), ColorRole::textPrimary);
            RowPaint::line(painter, m.at(spentX, y, c.spent, rowHeight), row.spent,
                           Theme::amount(12, row.spentBold ? QFont::DemiBold : QFont::Normal), row.spentColor,
                           Qt::AlignTrailing);
            LimitBar::paint(painter, m.at(barX, y + (rowHeight - 5) / 2, c.barTrack, 5), status, rtl);
            RowPaint::line(painter, m.at(barX + c.barTrack + 10, y, 44, rowHeight), row.share, Theme::amount(11),
                           row.shareColor, Qt::AlignTrailing);
            RowPaint::line(painter, m.at(limitX, y, c.limit, rowHeight), row.limit, Theme::amount(12),
                           ColorRole::textSecondary, Qt::AlignTrailing);
            RowPaint::line(painter, m.at(leftX, y, c.left, rowHeight), row.left, Theme::amount(12, QFont::Medium),
                           row.leftColor, Qt::AlignTrailing);
            painter.save();
            // The fainter chevron is set between save and restore, so the opacity does not reach
            // the next row.
            painter.setOpacity(hovering_ == p || selected ? 1 : 0.5);
            RowPaint::symbol(painter, m.at(chevronX, y, c.chevron, rowHeight),
                             props_.narrow && selected ? QStringLiteral("chevron.down") : QStringLiteral("chevron.forward"),
                             9, ColorRole::textTertiary, direction, devicePixelRatioF());
            painter.restore();
            break;
        }
        // The child widget placed by layoutPieces fills this band and paints itself.
        case Piece::Kind::panel: break;
        case Piece::Kind::noLimit: {
            Painting::hairline(painter, band, Painting::LineEdge::top, ColorRole::border, direction);
            RowPaint::symbol(painter, m.at(0, y, 12, noLimitHeight), QStringLiteral("plus"), 10, ColorRole::textTertiary,
                             direction, devicePixelRatioF());
            RowPaint::line(painter, m.at(20, y, inner - 20 - setLimit_->sizeHint().width() - 12, noLimitHeight),
                           BudgetModel::withoutLimitSentence(noLimit_), Theme::uiSmall(), ColorRole::textSecondary);
            break;
        }
        }
    }

    // The note under the table.
    const double noteY = top + tableHeight_ + 16;
    const RowPaint::Mirror note{QRectF(listPadX, noteY, width() - 2 * listPadX, noteHeight), rtl};
    RowPaint::symbol(painter, note.at(0, noteY, 12, noteHeight), QStringLiteral("bell"), 10, ColorRole::textTertiary,
                     direction, devicePixelRatioF());
    // Written as this->note() because the local mirror of the same name hides the method.
    RowPaint::line(painter, note.at(18, noteY, width() - 2 * listPadX - 18, noteHeight), this->note(),
                   Theme::system(11), ColorRole::textTertiary);
    // Drawn last, so that row fills and card surfaces do not cover the keyboard cursor.
    cursor_->paint(painter);
}

} // namespace kelvo

#include "moc_BudgetList.cpp"
