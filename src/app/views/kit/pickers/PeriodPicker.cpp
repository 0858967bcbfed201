/*
 * Draws and runs a period control: arrows step the period, and a title opens a popover with three
 * pages, namely presets, a month grid and a custom range. The picker never changes the period
 * itself; a choice leaves through a callback, and the owner answers by calling setProps with the
 * new period. Pages are not updated in place: a new year, a new date or a switch of page changes a
 * member and then rebuilds the popover's content from it. Callbacks may destroy the widgets that
 * call them, so handlers close the popover first and touch nothing afterwards.
 */
#include "app/views/kit/pickers/PeriodPicker.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "app/views/kit/Icons.h"
#include "app/views/kit/PaintedRows.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/controls/ChoiceGroup.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/model/PeriodText.h"
#include "app/views/kit/pickers/PickerParts.h"
#include "core/base/TextKey.h"
#include "core/money/Format.h"

namespace kelvo {

namespace {

using PickerParts::caption;
using PickerParts::dateText;

// The negative outline over a date field whose date breaks the range.
class InvalidOutline : public QWidget {
public:
    // The outline is a child of the field, so it is drawn over it, moves with it and is deleted
    // with it. It lets mouse events through, because it covers the whole field and would otherwise
    // swallow the clicks meant for it.
    explicit InvalidOutline(QWidget* field) : QWidget(field) {
        setObjectName(QStringLiteral("invalidOutline"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        field->installEventFilter(this);
        setGeometry(field->rect());
    }

protected:
    // Only the size has to be followed, since a child's position is relative to its field.
    // Returning false lets the field handle its own events as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) setGeometry(static_cast<QWidget*>(watched)->rect());
        return false;
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 6, QColor(Qt::transparent), Theme::color(ColorRole::negative), 1);
    }
};

} // namespace

// The detail is read back from detail_ in the body, because the parameter of the same purpose has
// already been moved from.
PeriodMenuRow::PeriodMenuRow(QString title, std::optional<QString> detail, std::optional<QString> symbol, bool on,
                             bool back, QWidget* parent)
    : KitButton(parent), detail_(std::move(detail)), symbol_(std::move(symbol)), on_(on), back_(back) {
    setText(title);
    setAccessibleName(title);
    if (detail_) setAccessibleDescription(*detail_);
    setFixedHeight(28);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Sums the parts laid out by paintEvent: a margin of 10 on both sides, 8 of slack after the title,
// and a gap of 12 before each trailing part. A title 60 wide with a detail 80 wide gives 20 + 60 +
// 8 + 12 + 80 = 180, and a symbol adds 25 more.
QSize PeriodMenuRow::sizeHint() const {
    int width = 20 + Painting::textWidth(Theme::uiMedium(), text()) + 8;
    if (detail_) width += 12 + Painting::textWidth(Theme::uiSmall(), *detail_);
    if (symbol_) width += 12 + 13;
    return QSize(width, 28);
}

// Lays the row out from both ends inwards: left and right mark the space still free, each part
// takes its share, and the title gets what remains. In a row 256 wide with a detail 80 wide and no
// symbol, right goes from 246 to 154 and the title gets 144. Positions are worked out left to
// right, and visual mirrors them for right-to-left layouts.
void PeriodMenuRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const Qt::LayoutDirection direction = layoutDirection();
    const auto visual = [&](const QRect& r) { return QStyle::visualRect(direction, rect(), r); };
    if (on_) Painting::roundedBox(painter, QRectF(rect()), 5, Theme::color(ColorRole::bgActive), QColor(), 0);
    int left = 10;
    int right = width() - 10;
    if (back_) {
        const QPixmap chevron = Painting::symbol(this, QStringLiteral("chevron.backward"), 10, Icons::Weight::semibold,
                                                 ColorRole::textTertiary);
        // The size in logical units is needed here, as the pixmap holds more pixels than that on a
        // high-density screen.
        const int side = qRound(chevron.deviceIndependentSize().width());
        painter.drawPixmap(visual(QRect(left, (height() - side) / 2, side, side)).topLeft(), chevron);
        left += side + 6;
    }
    if (symbol_) {
        const QPixmap icon = Painting::symbol(this, *symbol_, 11, Icons::Weight::regular, ColorRole::textTertiary);
        const int side = qRound(icon.deviceIndependentSize().width());
        painter.drawPixmap(visual(QRect(right - side, (height() - side) / 2, side, side)).topLeft(), icon);
        right -= side + 12;
    }
    if (detail_) {
        painter.setFont(Theme::uiSmall());
        painter.setPen(Theme::color(ColorRole::textTertiary));
        const int w = Painting::textWidth(painter.font(), *detail_);
        Painting::drawText(painter, visual(QRect(right - w, 0, w, height())), Qt::AlignTrailing | Qt::AlignVCenter,
                           *detail_);
        right -= w + 12;
    }
    painter.setFont(on_ || back_ ? Theme::uiMedium() : Theme::ui());
    painter.setPen(Theme::color(ColorRole::textPrimary));
    // The width is clamped at 0, because a long detail can push right past left.
    Painting::drawText(painter, visual(QRect(left, 0, std::max(0, right - left), height())),
                       Qt::AlignLeading | Qt::AlignVCenter, text());
}

void makeOneChoice(QWidget* page, const std::vector<PeriodMenuRow*>& rows) {
    (new ChoiceGroup(page, rows, ChoiceArrows::move))->chooseWhere(rows, [](const PeriodMenuRow* row) { return row->isOn(); });
}

// A grid shows one year for its whole life, and cells_ is filled once here; another year means
// another grid. The methods below rely on cells_ being in month order, with month m at index m -
// 1. The arrows are real buttons, while the year and the months are painted.
MonthGridView::MonthGridView(int year, LocalDate today, std::function<bool(LocalDate)> marked, QWidget* parent)
    : QWidget(parent), year_(year), cells_(PeriodModel::monthCells(year, today, marked)) {
    setObjectName(QStringLiteral("monthGrid"));
    setFixedHeight(sizeHint().height());
    auto* back = new SymbolButton(QStringLiteral("chevron.backward"), 24, 11, Icons::Weight::regular, this);
    back->setObjectName(QStringLiteral("previousYear"));
    back->setRole(ColorRole::textSecondary);
    // In PeriodPicker this handler replaces the page the grid stands on, so no member may be used
    // after the call.
    back->onClick = [this] {
        if (onYear) onYear(year_ - 1); // may rebuild the page
    };
    auto* forward = new SymbolButton(QStringLiteral("chevron.forward"), 24, 11, Icons::Weight::regular, this);
    forward->setObjectName(QStringLiteral("nextYear"));
    forward->setRole(ColorRole::textSecondary);
    forward->setEnabled(PeriodModel::canShowNextYear(year, today));
    forward->onClick = [this] {
        if (onYear) onYear(year_ + 1); // may rebuild the page
    };
    auto* header = new QHBoxLayout;
    header->setContentsMargins(10, 2, 10, 2);
    header->addWidget(back);
    header->addStretch(1);
    header->addWidget(forward);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(header);
    layout->addStretch(1);
    Painting::followTheme(this);
    setFocusPolicy(Qt::StrongFocus);
    // The keys start on the marked month, else on the first one that can be picked.
    for (const PeriodModel::MonthCell& cell : cells_)
        if (cell.on && cell.enabled) {
            // The first match wins: for a period from March to May the cursor starts at 3. Without
            // a match cursor_ keeps its initial 1.
            cursor_ = cell.first.month();
            break;
        }
    // Captures only this, so copies of it inside the callbacks below stay usable after the
    // constructor returns.
    const auto cellAt = [this](int index) -> const PeriodModel::MonthCell& { return cells_[static_cast<std::size_t>(index)]; };
    // Rows count from 0 while months and cursor_ count from 1, which is why the callbacks go
    // through first.month() instead of using the index directly.
    PaintedRows months{[this] { return static_cast<int>(cells_.size()); },
                       [cellAt](int index) { return dateText(cellAt(index).first, "yMMMM", true); },
                       [this, cellAt](int index) { return cellRect(cellAt(index).first.month()); },
                       [cellAt](int index) { return cellAt(index).enabled; },
                       [this, cellAt](int index) {
                           if (cellAt(index).enabled && onPick) onPick(cellAt(index).first); // may delete the grid
                       },
                       [this, cellAt](int index) { return cellAt(index).first.month() == cursor_; }};
    // The months of the period, drawn marked, are the selected ones; the month the keys stand
    // on, drawn ringed, is only focused.
    months.chosen = [cellAt](int index) { return cellAt(index).on; };
    exposeRows(this, std::move(months));
}

// A step that would leave the year or land on a disabled month is dropped; the cursor neither
// wraps nor skips ahead. From month 11 a step of 4 gives 15, so it stays at 11. The range test
// must come before the lookup in cells_.
void MonthGridView::moveCursor(int by) {
    const int to = cursor_ + by;
    if (to < 1 || to > static_cast<int>(cells_.size()) || !cells_[static_cast<std::size_t>(to - 1)].enabled) return;
    cursor_ = to;
    update();
    // Takes the row index, not the month: moving to July reports row 6.
    currentRowChanged(this, cursor_ - 1);
}

// A step key counts as handled even when the cursor cannot move. The layout direction is passed
// along so that the step can follow the mirrored grid.
void MonthGridView::keyPressEvent(QKeyEvent* event) {
    if (const std::optional<int> step = PickerParts::monthGridStep(event->key(), layoutDirection())) {
        moveCursor(*step);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
        // The constructor can leave the cursor on its initial month without checking that it is
        // enabled, so that is tested here before picking.
        const PeriodModel::MonthCell& cell = cells_[static_cast<std::size_t>(cursor_ - 1)];
        if (cell.enabled && onPick) onPick(cell.first); // may delete the grid
        return;
    }
    default: QWidget::keyPressEvent(event);
    }
}

// The ring around the cursor month is painted only while the grid has focus, so gaining or losing
// focus needs a repaint.
void MonthGridView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void MonthGridView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

// The single source of month positions, shared by painting, mouse hits and the exposed rows, so
// that these agree. Months fill rows of four, below the 28 high header. At width 256 a cell is
// (256 - 8 - 12) / 4 = 59 wide; month 7 falls in row 1, column 2, at x = 4 + 2 * 63 = 130 and y =
// 30 + 34 = 64.
QRect MonthGridView::cellRect(int month) const {
    const int row = (month - 1) / 4;
    const int column = (month - 1) % 4;
    // Kept as a fraction and rounded per cell, so that rounding errors do not add up across the
    // row.
    const double cellWidth = (width() - 8 - 3 * 4) / 4.0;
    const QRect logical(4 + qRound(column * (cellWidth + 4)), 28 + 2 + row * 34, qRound(cellWidth), 30);
    return QStyle::visualRect(layoutDirection(), rect(), logical);
}

void MonthGridView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(Theme::uiMedium());
    painter.setPen(Theme::color(ColorRole::textSecondary));
    // The year in the number style's digits, as the month names beside it.
    Painting::drawText(painter, QRect(0, 0, width(), 28), Qt::AlignCenter, dateText(LocalDate(year_, 1, 1), "y", true));
    for (const PeriodModel::MonthCell& cell : cells_) {
        const QRect box = cellRect(cell.first.month());
        if (cell.fill) Painting::roundedBox(painter, QRectF(box), 6, Theme::color(*cell.fill), QColor(), 0);
        // The month the keys stand on: the focus ring of the fields.
        if (hasFocus() && cell.first.month() == cursor_)
            Painting::roundedBox(painter, QRectF(box).adjusted(-1, -1, 1, 1), 7, QColor(Qt::transparent),
                                 Theme::color(ColorRole::accent), 2);
        // Font and pen are set again for each cell, because the painter keeps the previous cell's
        // settings.
        painter.setFont(cell.on ? Theme::uiMedium() : Theme::ui());
        painter.setPen(Theme::color(cell.text));
        Painting::drawText(painter, box, Qt::AlignCenter, dateText(cell.first, "MMM", true));
    }
}

// Picks on release. A release in a gap between cells or on a disabled month does nothing. The
// return straight after onPick matters: the loop runs over cells_, which may be gone by then.
void MonthGridView::mouseReleaseEvent(QMouseEvent* event) {
    for (const PeriodModel::MonthCell& cell : cells_) {
        if (!cell.enabled || !cellRect(cell.first.month()).contains(event->position().toPoint())) continue;
        if (onPick) onPick(cell.first); // may delete the grid
        return;
    }
}

PeriodPicker::PeriodPicker(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("periodPicker"));
    title_ = new PickerParts::TitleButton(this);
    popover_.setOpener(title_);
    const PickerParts::Arrows arrows =
        PickerParts::buildArrowRow(this, title_, trc("Previous period", "step"), trc("Next period", "step"));
    previous_ = arrows.previous;
    next_ = arrows.next;
    previous_->onClick = [this] { step(-1); };
    // The page, the year and the draft dates are reset before the toggle, because buildPage reads
    // them. The popover therefore opens on the presets, with nothing left from an earlier visit.
    title_->onClick = [this] {
        page_ = Page::presets;
        year_.reset();
        from_.reset();
        to_.reset();
        popover_.toggle(title_, Edge::bottom, [this] { return buildPage(); });
    };
    next_->onClick = [this] { step(1); };
}

QWidget* PeriodPicker::titleButton() const { return title_; }

// The title is set first, since its minimum width is read for the fixed size below: a title of 150
// gives 26 + 150 + 26 = 202. A page that is already open is not rebuilt here; it shows the new
// props when it is next filled.
void PeriodPicker::setProps(Props props) {
    props_ = std::move(props);
    title_->set(props_.title, props_.locked, props_.width);
    PickerParts::enableArrow(next_, PeriodModel::canMoveOn(props_.period));
    // The title's width is always fixed, so the whole control is too: 26 for each arrow.
    setFixedSize(26 + title_->minimumWidth() + 26, 28);
}

// Works from the period in props_ and stores nothing, so a second step moves further only once the
// owner has set the new period.
void PeriodPicker::step(int by) { report(PeriodModel::step(props_.period, by)); }

// A month takes precedence over a range, and a choice that is neither is dropped silently. Presets
// do not pass through here; their rows call onPreset directly.
void PeriodPicker::report(const PeriodChoice& choice) {
    if (const std::optional<LocalDate> month = choice.monthDate()) {
        if (onMonth) onMonth(*month); // may rebuild the screen
    } else if (const std::optional<DateRange> range = choice.customRange()) {
        if (onRange) onRange(range->from, range->to);
    }
}

void PeriodPicker::close() { popover_.close(); }

QWidget* PeriodPicker::buildPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("periodMenu"));
    // 272 less the two margins of 8 leaves 256, the width the month grid asks for. The wider page
    // makes room for the dates beside the presets.
    page->setFixedWidth(props_.presetRange ? 340 : 272);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(2);
    fillPage(layout);
    return page;
}

// Serves both the first build and later replacements. The fill methods get the page from
// layout->parentWidget(), so the layout must already be set on its page when it arrives here.
void PeriodPicker::fillPage(QVBoxLayout* layout) {
    switch (page_) {
    case Page::presets: fillPresets(layout); break;
    case Page::months: fillMonths(layout); break;
    case Page::range: fillRange(layout); break;
    }
}

// Without an open surface only page_ changes, and the next click on the title sets it back to the
// presets.
void PeriodPicker::showPage(Page page) {
    page_ = page;
    if (PopoverSurface* surface = popover_.surface())
        PickerParts::replacePage(surface->content(), [this](QVBoxLayout* layout) { fillPage(layout); });
}

// The row that is on is decided in order: the selected preset, else the month row if the shown
// range is a whole month, else the custom row if there is a shown range. With no preset selected,
// 1 to 31 March marks the month row and 5 to 20 March the custom one.
void PeriodPicker::fillPresets(QVBoxLayout* layout) {
    QWidget* page = layout->parentWidget();
    const PeriodModel::PeriodInputs& period = props_.period;
    std::vector<PeriodMenuRow*> rows;
    for (const std::string& name : props_.presets) {
        std::optional<QString> detail;
        if (props_.presetRange)
            if (const std::optional<DateRange> range = props_.presetRange(name))
                detail = name == "All time"
                             ? kelvo::tr("since %@", dateText(range->from, "yMMMd", false))
                             : QString::fromStdString(PeriodText::presetDates(range->from, range->to, period.today));
        auto* row = new PeriodMenuRow(trKit(name), detail, std::nullopt, period.selectedPreset == name, false, page);
        // The name is captured by copy, as the loop variable refers into props_, which a later
        // setProps replaces.
        row->onClick = [this, name] {
            close();
            if (onPreset) onPreset(name); // may rebuild the screen
        };
        layout->addWidget(row);
        rows.push_back(row);
    }
    PickerParts::addDivider(layout);
    const bool wholeMonth = PeriodModel::isWholeMonth(period.shownRange);
    auto* month = new PeriodMenuRow(trKit("Pick a month"), std::nullopt, QStringLiteral("chevron.forward"),
                                    !period.selectedPreset && wholeMonth, false, page);
    month->setObjectName(QStringLiteral("pickMonth"));
    month->onClick = [this] { showPage(Page::months); };
    layout->addWidget(month);
    rows.push_back(month);
    if (period.offersRange) {
        auto* custom = new PeriodMenuRow(trc("Custom range…", "menu"), std::nullopt, QStringLiteral("calendar"),
                                         !period.selectedPreset && period.shownRange && !wholeMonth, false, page);
        custom->setObjectName(QStringLiteral("customRange"));
        custom->onClick = [this] { showPage(Page::range); };
        layout->addWidget(custom);
        rows.push_back(custom);
    }
    // Runs once the list of rows is complete, so the month and custom rows join the presets in the
    // same choice.
    makeOneChoice(page, rows);
    if (props_.note) {
        QLabel* note = caption(*props_.note, Theme::system(11), ColorRole::textTertiary, page);
        note->setContentsMargins(10, 6, 10, 2);
        layout->addWidget(note);
    }
}

void PeriodPicker::fillMonths(QVBoxLayout* layout) {
    QWidget* page = layout->parentWidget();
    auto* back = new PeriodMenuRow(trKit("Pick a month"), std::nullopt, std::nullopt, false, true, page);
    back->setObjectName(QStringLiteral("back"));
    back->onClick = [this] { showPage(Page::presets); };
    layout->addWidget(back);
    // A copy, which the callback below copies again, so the grid does not depend on props_ staying
    // as it is.
    const PeriodModel::PeriodInputs period = props_.period;
    auto* grid = new MonthGridView(
        year_.value_or(period.anchor.year()), period.today,
        [period](LocalDate first) { return PeriodModel::monthMarked(period, first); }, page);
    // The year is kept in the picker because the grid is thrown away here. With an anchor in 2024
    // the first grid shows 2024; the back arrow stores 2023, and the rebuilt page reads it through
    // value_or.
    grid->onYear = [this](int year) {
        year_ = year;
        showPage(Page::months);
    };
    grid->onPick = [this](LocalDate first) {
        close();
        if (onMonth) onMonth(first); // may rebuild the screen
    };
    layout->addWidget(grid);
    // The keys go on in the months once the page shows: the row that opened it is gone.
    QTimer::singleShot(0, grid, [grid] {
        // The grid is the timer's context object, so this call is dropped if the grid is destroyed
        // first. The check covers a grid that still exists but is not on screen.
        if (grid->isVisible()) grid->setFocus(Qt::OtherFocusReason);
    });
}

void PeriodPicker::fillRange(QVBoxLayout* layout) {
    QWidget* page = layout->parentWidget();
    auto* back = new PeriodMenuRow(trKit("Custom range"), std::nullopt, std::nullopt, false, true, page);
    back->setObjectName(QStringLiteral("back"));
    back->onClick = [this] { showPage(Page::presets); };
    layout->addWidget(back);
    // The draft combines the period with the dates picked so far on this page, which stay in from_
    // and to_ across rebuilds.
    const PeriodModel::RangeDraft draft = PeriodModel::rangeDraft(props_.period, from_, to_);
    auto* columns = new QHBoxLayout;
    columns->setContentsMargins(10, 4, 10, 0);
    columns->setSpacing(8);
    const auto column = [&](const QString& title, LocalDate date, const char* name, bool invalid) {
        auto* stack = new QVBoxLayout;
        stack->setSpacing(3);
        stack->addWidget(caption(title, Theme::system(11), ColorRole::textTertiary, page));
        auto* field = new ADateField(page);
        field->setObjectName(QString::fromLatin1(name));
        field->setProps({date, props_.period.today});
        // Not stored, because the field owns it. Only the To field is ever marked.
        if (invalid) new InvalidOutline(field);
        stack->addWidget(field);
        columns->addLayout(stack);
        return field;
    };
    ADateField* from = column(trc("From", "date"), draft.from, "from", false);
    ADateField* to = column(trc("To", "date"), draft.to, "to", !draft.valid);
    // Each new date rebuilds the whole page, so the outline, the message and the Show button
    // follow from one fresh draft. With From on 10 May and To on 3 May they report an invalid
    // range; changing To to 12 May builds the page again without the warnings.
    from->onChange = [this](LocalDate day) {
        from_ = day;
        showPage(Page::range);
    };
    to->onChange = [this](LocalDate day) {
        to_ = day;
        showPage(Page::range);
    };
    layout->addLayout(columns);
    if (!draft.valid) {
        QLabel* message =
            caption(kelvo::tr("To is before From. Pick a date on or after %@.", dateText(draft.from, "yMMMd", false)),
                    Theme::uiSmall(), ColorRole::negative, page);
        message->setObjectName(QStringLiteral("invalidRange"));
        message->setContentsMargins(10, 4, 10, 0);
        layout->addWidget(message);
    }
    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(10, 6, 10, 2);
    footer->setSpacing(8);
    if (!draft.valid) {
        // Either the hint or the empty stretch takes the spare width, which keeps the Show button
        // at the trailing end.
        footer->addWidget(
            caption(trKit("Nothing changes until the range is valid; the page keeps the last good period."),
                    Theme::system(11), ColorRole::textTertiary, page),
            1);
    } else {
        footer->addStretch(1);
    }
    auto* show = new StyledButton(page);
    show->setObjectName(QStringLiteral("show"));
    show->setProps({textKey("Show"), true, false, draft.valid});
    // The draft is captured by value, so the button reports exactly the dates that its page shows.
    show->onClick = [this, draft] {
        if (!draft.valid) return;
        close();
        if (onRange) onRange(draft.from, draft.to); // may rebuild the screen
    };
    footer->addWidget(show);
    layout->addLayout(footer);
}

} // namespace kelvo

#include "moc_PeriodPicker.cpp"
