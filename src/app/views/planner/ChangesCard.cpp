/*
 * Shows one scenario's changes as painted rows under a header, with real switch widgets and an add
 * button laid over the painting. Data comes in through setTab(), which matches the number of
 * switches to the changes, sets the card's height, lays out the children and then tells the
 * accessible rows and the key cursor. Painting, hit testing, row rectangles and spoken words all
 * read the same tab_ and the same header and row heights, so a change of geometry has to reach
 * them together. The card never edits a change itself: it reports through onSwitch, onOpen and
 * onAdd.
 */
#include "app/views/planner/ChangesCard.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "app/l10n/Tr.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/PaintedRows.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/RowPaint.h"
#include "app/views/kit/cards/OverviewCards.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/model/SpokenText.h"
#include "core/base/TextKey.h"

namespace kelvo {

namespace {

constexpr double changesSide = 16;
constexpr double changesAmountWidth = 150;
constexpr double changesEffectWidth = 96;
// Height of the note that stands in for the rows; heightFor(), rowRect() and paintEvent() have to
// agree on it.
constexpr double changesEmptyHeight = 48;

// Shared by paintEvent() and rowText(), so the note is spoken in the same words as it is shown.
QString noChanges() {
    return kelvo::tr("No changes yet. Add a hire, a client leaving or a price rise and see what it does to cash.");
}

} // namespace

ChangesCard::ChangesCard(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("plannerChangesCard"));
    // Without tracking, Qt sends move events only while a button is held, and the row highlight
    // would not follow the pointer.
    setMouseTracking(true);
    add_ = new HeaderButton(HeaderButton::Kind::secondary, this);
    add_->setObjectName(QStringLiteral("plannerAddChange"));
    BooksLock::mark(add_);
    add_->setProps({textKey("Add change"), std::nullopt, ColorRole::accent, ColorRole::onAccent, false, true});
    // onAdd is looked up at the click, so it may be set after construction or left empty.
    add_->onClick = [this] {
        if (onAdd) onAdd();
    };
    Painting::followTheme(this);
    // The changes (or the note of none) are its rows; the switches and "Add change" stay in
    // the tree beside them.
    PaintedRows rows{[this] { return tab_ ? static_cast<int>(std::max<std::size_t>(tab_->changes.size(), 1)) : 0; },
                     [this](int index) { return rowText(static_cast<std::size_t>(index)); },
                     [this](int index) { return rowRect(static_cast<std::size_t>(index)); },
                     [this](int index) { return tab_ && static_cast<std::size_t>(index) < tab_->changes.size(); },
                     [this](int index) {
                         // The note of no changes counts as row 0 although there is no change
                         // behind it; this bound keeps it from opening anything.
                         if (tab_ && static_cast<std::size_t>(index) < tab_->changes.size() && onOpen)
                             onOpen(tab_->changes[static_cast<std::size_t>(index)].adjustment);
                     }};
    rows.keepsChildren = true;
    exposeRows(this, std::move(rows));
    cursor_ = new RowCursor(this);
    // Focus comes by Tab only; a click on the card does not take it.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(kelvo::tr("Changes"));
}

QVariant ChangesCard::inputMethodQuery(Qt::InputMethodQuery query) const {
    // The row the keys are on is where the focus is: the scroll area brings it into view.
    if (query == Qt::ImCursorRectangle) return cursor_->rect();
    return QWidget::inputMethodQuery(query);
}

// The rectangle spans the full width, so it is the same in both layout directions. Row 2 starts at
// 46 + 2 * 52 = 150; the note of no changes is row 0 with its own height.
QRect ChangesCard::rowRect(std::size_t index) const {
    const double height = tab_ && tab_->changes.empty() ? changesEmptyHeight : rowHeight;
    return QRectF(0, headerHeight + rowHeight * static_cast<double>(index), width(), height).toAlignedRect();
}

QString ChangesCard::rowText(std::size_t index) const {
    if (!tab_ || index >= tab_->changes.size()) return noChanges();
    const ScenarioModel::Change& change = tab_->changes[index];
    // The amount says when it falls ("once") itself; the effect is read under its heading.
    return SpokenText::joined({change.title, change.detail, change.amount, SpokenText::labelled(tab_->byHeading, change.effect)});
}

// The tab must not be null: it is read straight away. The other methods accept a missing tab only
// because none is set before the first call.
void ChangesCard::setTab(std::shared_ptr<const ScenarioModel::Tab> tab) {
    tab_ = std::move(tab);
    // Switches are reused from one tab to the next and only the surplus at the end goes.
    // deleteLater() keeps a switch alive until control is back in the event loop, which matters if
    // its own click led here.
    while (toggles_.size() > tab_->changes.size()) {
        toggles_.back()->deleteLater();
        toggles_.pop_back();
    }
    while (toggles_.size() < tab_->changes.size()) {
        auto* toggle = new Toggle(Toggle::Style::switchStyle, this);
        // The index is the switch's own place and stays right, since switches are added and
        // removed only at the end. The handler looks the change up when clicked, so a reused
        // switch speaks for the change now at its place.
        const std::size_t index = toggles_.size();
        toggle->setObjectName(QStringLiteral("plannerChangeSwitch%1").arg(index));
        BooksLock::mark(toggle);
        toggle->onToggle = [this, index](bool on) {
            if (tab_ && index < tab_->changes.size() && onSwitch) onSwitch(tab_->changes[index].adjustment, on);
        };
        // A child added to a parent that is already visible stays hidden until it is shown.
        toggle->show();
        toggles_.push_back(toggle);
    }
    // Runs over the reused switches too, which still hold the state and title of the previous tab.
    for (std::size_t i = 0; i < toggles_.size(); ++i) {
        const bool on = tab_->changes[i].adjustment.isOn;
        toggles_[i]->setProps({QString(), on, true});
        toggles_[i]->setToolTip(on ? kelvo::tr("Leave this change out") : kelvo::tr("Count this change"));
        toggles_[i]->setAccessibleName(tab_->changes[i].title);
    }
    // The card says its count and its column headings; its rows say each change.
    setAccessibleDescription(SpokenText::joined({tab_->changesCount, kelvo::tr("Each month"), tab_->byHeading}));
    setFixedHeight(heightFor(width()));
    place();
    // Told last, because the row callbacks read tab_ and the card's size, and both must be the new
    // ones by then.
    rowsChanged(this);
    cursor_->rowsChanged();
    update();
}

// Width plays no part, as the rows do not wrap. Three changes give 46 + 3 * 52 = 202, none gives
// 46 + 48 = 94, and no tab leaves the header's 46.
int ChangesCard::heightFor(int) const {
    if (!tab_) return static_cast<int>(headerHeight);
    const double rows = tab_->changes.empty() ? changesEmptyHeight : rowHeight * static_cast<double>(tab_->changes.size());
    return static_cast<int>(headerHeight + rows);
}

void ChangesCard::resizeEvent(QResizeEvent*) { place(); }

// Positions are worked out left to right and CardPaint::visual() fits them to the layout
// direction. A switch 20 high in row 1 gets y = 46 + 52 + (52 - 20) / 2 = 114.
void ChangesCard::place() {
    const QRectF bounds(rect());
    const QSize add = add_->sizeHint();
    add_->setGeometry(
        CardPaint::visual(this, bounds, QRectF(width() - changesSide - add.width(), (headerHeight - add.height()) / 2, add.width(), add.height()))
            .toRect());
    for (std::size_t i = 0; i < toggles_.size(); ++i) {
        const QSize size = toggles_[i]->sizeHint();
        const double y = headerHeight + rowHeight * static_cast<double>(i) + (rowHeight - size.height()) / 2;
        toggles_[i]->setGeometry(CardPaint::visual(this, bounds, QRectF(changesSide, y, size.width(), size.height())).toRect());
    }
}

std::optional<std::size_t> ChangesCard::rowAt(double y) const {
    // The header has to be ruled out before the division: y = 30 gives -16 / 52, which the cast
    // would cut to 0 and take for the first row. With y = 150 the result is 104 / 52 = row 2.
    if (!tab_ || y < headerHeight) return std::nullopt;
    const auto index = static_cast<std::size_t>((y - headerHeight) / rowHeight);
    if (index >= tab_->changes.size()) return std::nullopt;
    return index;
}

void ChangesCard::mouseMoveEvent(QMouseEvent* event) {
    const std::optional<std::size_t> row = rowAt(event->position().y());
    // Moves within one row end here, so the card repaints only when the row changes.
    if (row == hovering_) return;
    hovering_ = row;
    setCursor(row ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

void ChangesCard::leaveEvent(QEvent*) {
    hovering_.reset();
    update();
}

void ChangesCard::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // A row from rowAt() implies that tab_ is set and the index is in range, so neither is checked
    // again.
    if (const std::optional<std::size_t> row = rowAt(event->position().y()); row && onOpen)
        onOpen(tab_->changes[*row].adjustment);
}

void ChangesCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF bounds(rect());
    CardPaint::surface(painter, bounds, false);
    if (!tab_) return;
    const RowPaint::Mirror m{bounds, layoutDirection() == Qt::RightToLeft};
    const QFont title = Theme::system(13, QFont::DemiBold);
    const QString heading = kelvo::tr("Changes");
    const double w = RowPaint::width(title, heading);
    RowPaint::line(painter, m.at(changesSide, 0, w, headerHeight), heading, title, ColorRole::textPrimary);
    RowPaint::line(painter, m.at(changesSide + w + 12, 0, 120, headerHeight), tab_->changesCount, Theme::amount(11),
                   ColorRole::textTertiary);
    // The column headings end 12 before the button. At a width of 600 with a button of 110 this is
    // 462; an 80 wide effect heading then takes 382 to 462 and "Each month" 240 to 370.
    const double addLeft = width() - changesSide - add_->sizeHint().width() - 12;
    // The month heading grows with its translation so a longer language is not cut short.
    const double byWidth = std::max(80.0, RowPaint::width(Theme::uiSmall(), tab_->byHeading));
    RowPaint::line(painter, m.at(addLeft - byWidth, 0, byWidth, headerHeight), tab_->byHeading, Theme::uiSmall(),
                   ColorRole::textTertiary, Qt::AlignTrailing);
    RowPaint::line(painter, m.at(addLeft - byWidth - 12 - 130, 0, 130, headerHeight), kelvo::tr("Each month"), Theme::uiSmall(),
                   ColorRole::textTertiary, Qt::AlignTrailing);
    Painting::hairline(painter, QRectF(0, 0, width(), headerHeight), Painting::LineEdge::bottom, ColorRole::border,
                       layoutDirection());
    if (tab_->changes.empty()) {
        painter.setFont(Theme::uiSmall());
        painter.setPen(Theme::color(ColorRole::textTertiary));
        Painting::drawText(painter, m.at(changesSide, headerHeight, width() - 2 * changesSide, changesEmptyHeight),
                           Qt::AlignLeading | Qt::AlignVCenter | Qt::TextWordWrap,
                           noChanges());
        return;
    }
    const double switchWidth = toggles_.empty() ? 34 : toggles_.front()->sizeHint().width();
    for (std::size_t i = 0; i < tab_->changes.size(); ++i) {
        const ScenarioModel::Change& change = tab_->changes[i];
        const double top = headerHeight + rowHeight * static_cast<double>(i);
        const QRectF row(0, top, width(), rowHeight);
        // The fill stays one pixel inside the card's sides, and in the last row inside its bottom
        // too, so the card's edge is not painted over.
        if (hovering_ == i) painter.fillRect(row.adjusted(1, 0, -1, i + 1 == tab_->changes.size() ? -1 : 0), Theme::color(ColorRole::bgHover));
        const bool on = change.adjustment.isOn;
        // A change that is switched off has its title and amount dimmed, while the effect keeps
        // the colour the model gave it.
        const ColorRole text = on ? ColorRole::textPrimary : ColorRole::textTertiary;
        const double textLeft = changesSide + switchWidth + 12;
        // The columns are measured back from the trailing side, past the chevron. At a width of
        // 600 the effect starts at 466 and the amount at 316; with a 34 wide switch the text
        // starts at 62 and has 246 left.
        const double effectLeft = width() - changesSide - 10 - 12 - changesEffectWidth;
        const double amountLeft = effectLeft - changesAmountWidth;
        const double textWidth = amountLeft - 8 - textLeft;
        RowPaint::line(painter, m.at(textLeft, top + 9, textWidth, 17), change.title, Theme::uiMedium(), text);
        RowPaint::line(painter, m.at(textLeft, top + 28, textWidth, 15), change.detail, Theme::system(11),
                       ColorRole::textTertiary);
        RowPaint::line(painter, m.at(amountLeft, top, changesAmountWidth, rowHeight), change.amount, Theme::amount(12, QFont::Medium),
                       text, Qt::AlignTrailing);
        RowPaint::line(painter, m.at(effectLeft, top, changesEffectWidth, rowHeight), change.effect, Theme::amount(12),
                       change.effectColor, Qt::AlignTrailing);
        // The opacity is for the chevron alone; without the restore it would fade the hairline and
        // the rows after it.
        painter.save();
        painter.setOpacity(hovering_ == i ? 1 : 0.5);
        RowPaint::symbol(painter, m.at(width() - changesSide - 10, top, 10, rowHeight), QStringLiteral("chevron.forward"), 9,
                         ColorRole::textTertiary, layoutDirection(), devicePixelRatioF());
        painter.restore();
        if (i + 1 < tab_->changes.size())
            Painting::hairline(painter, row, Painting::LineEdge::bottom, ColorRole::borderSubtle, layoutDirection());
    }
    cursor_->paint(painter);
}

} // namespace kelvo

#include "moc_ChangesCard.cpp"
