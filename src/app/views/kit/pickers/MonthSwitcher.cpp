/*
 * Steps a screen from month to month and lets it jump to another through a popover menu. The
 * arrows, the menu's cells and its "This month" button all end in an onPick callback, and the
 * month shown changes only when the owner answers with new props. The menu is built at opening
 * from a copy of the switcher's props and keeps just a year and a cursor of its own. Its painting,
 * mouse, keys and accessible rows share cells_ and cellRect, so what is drawn is what can be
 * picked. A pick can destroy the widget that reports it, so it comes last in its handler.
 */
#include "app/views/kit/pickers/MonthSwitcher.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/PaintedRows.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/pickers/PickerParts.h"

namespace kelvo {

// The month's name with a chevron; its background shows the menu open or the pointer over it.
class MonthTitle : public KitButton {
public:
    explicit MonthTitle(QWidget* parent) : KitButton(parent) {
        setObjectName(QStringLiteral("monthTitle"));
        setAttribute(Qt::WA_Hover);
        setFixedHeight(28);
        setAccessibleName(kelvo::tr("Pick a month"));
    }
    void set(const QString& text, const QString& longText) {
        text_ = text;
        setAccessibleDescription(longText);
        // Adds up the offsets that paintEvent uses: 10 before the text, 6 between text and
        // chevron, 9 for the chevron and 10 after it. A text 60 wide gives 95.
        // MonthSwitcher::setProps reads this width back to size itself.
        setFixedWidth(10 + Painting::textWidth(font(), text) + 6 + 9 + 10);
        update();
    }
    /// Whether the month menu is open: the title then shows the active background.
    std::function<bool()> isOpen;

protected:
    [[nodiscard]] QFont font() const { return Theme::system(13, QFont::DemiBold); }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const Qt::LayoutDirection direction = layoutDirection();
        // The switcher sets isOpen after constructing the title, so an unset function counts as
        // closed.
        const bool open = isOpen && isOpen();
        if (open || underMouse())
            painter.fillRect(rect(), Theme::color(open ? ColorRole::bgActive : ColorRole::bgHover));
        painter.setFont(font());
        painter.setPen(Theme::color(ColorRole::textPrimary));
        const int textWidth = Painting::textWidth(font(), text_);
        // Positions are worked out from left to right and mirrored by visualRect: in a
        // right-to-left layout the text starts 10 from the right edge and the chevron lies to its
        // left.
        Painting::drawText(painter, QStyle::visualRect(direction, rect(), QRect(10, 0, textWidth, height())),
                           Qt::AlignLeading | Qt::AlignVCenter, text_);
        const QPixmap chevron =
            Painting::symbol(this, QStringLiteral("chevron.down"), 8, Icons::Weight::semibold, ColorRole::textTertiary);
        const int side = qRound(chevron.deviceIndependentSize().width());
        painter.drawPixmap(
            QStyle::visualRect(direction, rect(), QRect(10 + textWidth + 6, (height() - side) / 2, side, side))
                .topLeft(),
            chevron);
        Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::leading, ColorRole::border, direction);
        Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::trailing, ColorRole::border, direction);
    }

private:
    QString text_;
};

namespace {

// The "This month" text button of the menu's footer.
class TextButton : public KitButton {
public:
    TextButton(const QString& text, QWidget* parent) : KitButton(parent) {
        setText(text);
        setAccessibleName(text);
        QFont font = Theme::uiSmall();
        font.setWeight(QFont::Medium);
        setFont(font);
        // Measured with the medium weight already set, as the text is painted in that same font.
        setFixedSize(withRingRoom(QSize(Painting::textWidth(font, text), 20)));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(Theme::color(ColorRole::accentText));
        Painting::drawText(painter, clearOfRing(), Qt::AlignCenter, text());
    }
};

SymbolButton* yearArrow(const char* symbolName, const char* name, const QString& help, bool enabled, QWidget* parent) {
    auto* button = new SymbolButton(QString::fromLatin1(symbolName), 24, 11, Icons::Weight::semibold, parent);
    button->setObjectName(QString::fromLatin1(name));
    iconHelp(button, help);
    PickerParts::enableArrow(button, enabled);
    return button;
}

constexpr int menuWidth = 264;
// Top of the painted month cells: 12 of layout margin, 24 for the header and 10 of layout spacing,
// 46 in all. The cells are not in the layout, so a change to the margins or spacing in the
// constructor has to be repeated here.
constexpr int gridTop = 12 + 24 + 10;

} // namespace

// The year is read from props_ because the parameter has been moved from by then. This relies on
// props_ being declared before year_ in the class.
MonthSwitcherMenu::MonthSwitcherMenu(MonthSwitcherProps props, QWidget* parent)
    : QWidget(parent), props_(std::move(props)), year_(props_.month.year()) {
    setObjectName(QStringLiteral("monthMenu"));
    setAccessibleName(kelvo::tr("Pick a month"));
    setFixedWidth(menuWidth);
    // Both arrows start disabled; showYear, called further down, gives them their real state from
    // the bounds.
    previousYear_ = yearArrow("chevron.backward", "previousYear", kelvo::tr("Previous year"), false, this);
    nextYear_ = yearArrow("chevron.forward", "nextYear", kelvo::tr("Next year"), false, this);
    previousYear_->onClick = [this] { showYear(year_ - 1); };
    nextYear_->onClick = [this] { showYear(year_ + 1); };
    auto* header = new QHBoxLayout;
    header->addWidget(previousYear_);
    header->addStretch(1);
    header->addWidget(nextYear_);
    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(0, 8, 0, 0);
    if (props_.note) {
        QLabel* note = PickerParts::caption(*props_.note, Theme::system(11), ColorRole::textTertiary, this);
        note->setObjectName(QStringLiteral("note"));
        note->setWordWrap(false);
        footer->addWidget(note);
    }
    footer->addSpacing(8);
    footer->addStretch(1);
    auto* thisMonth = new TextButton(kelvo::tr("This month"), this);
    thisMonth->setObjectName(QStringLiteral("thisMonth"));
    thisMonth->onClick = [this] {
        // The date goes out as the first day of the month, like those of the cells.
        if (onPick) onPick(props_.current.startOfMonth()); // may close the menu
    };
    thisMonth_ = thisMonth;
    footer->addWidget(thisMonth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    layout->addLayout(header);
    // Keeps the space where paintEvent draws the cells: three rows of 30 with two gaps of 4, or
    // 98.
    layout->addSpacing(3 * 30 + 2 * 4);
    layout->addLayout(footer);
    // Has to come after both arrows are created, since it enables or disables them.
    showYear(year_);
    Painting::followTheme(this);
    // The menu opens with the keys on it, on the shown month.
    setFocusPolicy(Qt::StrongFocus);
    // The reference points into cells_, which showYear replaces, so it must not be kept beyond the
    // call.
    const auto cellAt = [this](int index) -> const MonthSwitch::Cell& { return cells_[static_cast<std::size_t>(index)]; };
    // The functions read cells_ each time they are called, so paging to another year needs no new
    // set of rows. A row's index is its month less one: row 4 is May.
    PaintedRows rows{[this] { return static_cast<int>(cells_.size()); },
                     [cellAt](int index) { return PickerParts::dateText(cellAt(index).first, "yMMMM", true); },
                     [this, cellAt](int index) { return cellRect(cellAt(index).first.month()); },
                     [cellAt](int index) { return cellAt(index).enabled; },
                     [this, cellAt](int index) {
                         if (cellAt(index).enabled && onPick) onPick(cellAt(index).first); // may delete the menu
                     },
                     [this, cellAt](int index) { return cellAt(index).first.month() == cursor_; }};
    // The year's arrows and the note beside the months stay in the tree.
    rows.keepsChildren = true;
    exposeRows(this, std::move(rows));
}

// Computes the cells of the year anew, then the state of the arrows and the cursor. The month in
// props_ is untouched, so paging picks nothing.
void MonthSwitcherMenu::showYear(int year) {
    year_ = year;
    cells_ = MonthSwitch::cells(year, props_.month, props_.current, props_.bounds);
    PickerParts::enableArrow(previousYear_, MonthSwitch::canPage(year, -1, props_.bounds));
    PickerParts::enableArrow(nextYear_, MonthSwitch::canPage(year, 1, props_.bounds));
    // The keys stand on the shown month in its year, else on today's, else on the first that
    // can be picked.
    const auto first = [this](auto&& wanted) -> std::optional<int> {
        for (const MonthSwitch::Cell& cell : cells_)
            if (cell.enabled && wanted(cell)) return cell.first.month();
        return std::nullopt;
    };
    // Only enabled cells count in the three searches. If the shown month is March 2024 and today's
    // is May 2025, paging to 2025 puts the cursor on 5, provided May is enabled. With no enabled
    // month it falls back to 1, which the key handler then refuses to pick.
    cursor_ = first([](const MonthSwitch::Cell& cell) { return cell.selected; })
                  .value_or(first([](const MonthSwitch::Cell& cell) { return cell.current; })
                                .value_or(first([](const MonthSwitch::Cell&) { return true; }).value_or(1)));
    rowsChanged(this);
    update();
}

void MonthSwitcherMenu::keyPressEvent(QKeyEvent* event) {
    // The layout direction goes in so that the left and right keys can follow the mirrored grid.
    if (const std::optional<int> step = PickerParts::monthGridStep(event->key(), layoutDirection())) {
        const int to = cursor_ + *step;
        // A step off the grid or onto a disabled month leaves the cursor where it is; it does not
        // skip ahead to the next enabled one. From 11, a step of 4 would give 15, beyond the
        // twelve months. The key counts as handled either way and does not reach the base class.
        if (to >= 1 && to <= static_cast<int>(cells_.size()) && cells_[static_cast<std::size_t>(to - 1)].enabled) {
            cursor_ = to;
            update();
            // Rows count from 0 and the cursor from 1.
            currentRowChanged(this, cursor_ - 1);
        }
        return;
    }
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        const MonthSwitch::Cell& cell = cells_[static_cast<std::size_t>(cursor_ - 1)];
        // The cursor can rest on a disabled month when the year has no enabled one, hence the
        // test. Nothing may touch the cell or the menu after the call.
        if (cell.enabled && onPick) onPick(cell.first); // may delete the menu
        return;
    }
    QWidget::keyPressEvent(event);
}

void MonthSwitcherMenu::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The cursor's ring is painted only while the menu has the focus, so gaining or losing it
    // needs a redraw.
    update();
}

void MonthSwitcherMenu::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

// Places the month in a grid of four columns. A cell is (264 - 24 - 12) / 4 = 57 wide and 30 high,
// with gaps of 4. July is row 1, column 2, so its box starts at x 12 + 2 * 61 = 134 and y 46 + 34
// = 80. A right-to-left layout mirrors the columns.
QRect MonthSwitcherMenu::cellRect(int month) const {
    const int row = (month - 1) / 4;
    const int column = (month - 1) % 4;
    const double cellWidth = (menuWidth - 24 - 3 * 4) / 4.0;
    const QRect logical(12 + qRound(column * (cellWidth + 4)), gridTop + row * 34, qRound(cellWidth), 30);
    return QStyle::visualRect(layoutDirection(), rect(), logical);
}

void MonthSwitcherMenu::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(Theme::system(13, QFont::DemiBold));
    painter.setPen(Theme::color(ColorRole::textPrimary));
    Painting::drawText(painter, QRect(0, 12, width(), 24), Qt::AlignCenter, QString::fromStdString(L10n::number(year_)));
    for (const MonthSwitch::Cell& cell : cells_) {
        const QRect box = cellRect(cell.first.month());
        if (cell.selected)
            Painting::roundedBox(painter, QRectF(box), 6, Theme::color(ColorRole::bgActive),
                                 Theme::color(ColorRole::borderStrong), 1);
        // The month the keys stand on: the focus ring of the fields.
        if (hasFocus() && cell.first.month() == cursor_)
            Painting::roundedBox(painter, QRectF(box).adjusted(-1, -1, 1, 1), 7, QColor(Qt::transparent),
                                 Theme::color(ColorRole::accent), 2);
        painter.setFont(Theme::system(12, cell.strong ? QFont::DemiBold : QFont::Normal));
        painter.setPen(Theme::color(cell.text));
        Painting::drawText(painter, box, Qt::AlignCenter, PickerParts::dateText(cell.first, "LLL", true));
    }
    // Comes to 46 + 90 + 8 + 10 = 154, the top of the footer's layout. The footer's own top margin
    // of 8 keeps its text clear of the line.
    const int footerTop = gridTop + 3 * 30 + 2 * 4 + 10;
    Painting::hairline(painter, QRectF(12, footerTop, width() - 24, 1), Painting::LineEdge::top, ColorRole::border,
                       layoutDirection());
}

// Tests the point against the same boxes that are painted, so a release in a gap or on a disabled
// month picks nothing.
void MonthSwitcherMenu::mouseReleaseEvent(QMouseEvent* event) {
    for (const MonthSwitch::Cell& cell : cells_) {
        if (!cell.enabled || !cellRect(cell.first.month()).contains(event->position().toPoint())) continue;
        if (onPick) onPick(cell.first); // may delete the menu
        // Leaves the loop at once: if the menu has been deleted, cells_ and the loop's position in
        // it are gone too.
        return;
    }
}

MonthSwitcher::MonthSwitcher(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("monthSwitcher"));
    title_ = new MonthTitle(this);
    popover_.setOpener(title_);
    title_->isOpen = [this] { return popover_.isOpen(); };
    const PickerParts::Arrows arrows =
        PickerParts::buildArrowRow(this, title_, kelvo::tr("Previous month"), kelvo::tr("Next month"));
    previous_ = arrows.previous;
    next_ = arrows.next;
    // The neighbouring month is worked out at the click, from the props of that moment, so
    // repeated clicks go on from whatever month the owner has set.
    previous_->onClick = [this] { pick(props_.month.addingMonths(-1)); };
    next_->onClick = [this] { pick(props_.month.addingMonths(1)); };
    title_->onClick = [this] {
        popover_.toggle(title_, Edge::bottom, [this] {
            // The menu takes a copy of the props, so a later setProps does not alter a menu that
            // is already open.
            auto* menu = new MonthSwitcherMenu(props_);
            menu->onPick = [this](LocalDate month) {
                // Closes first, because the pick may rebuild the screen that this switcher and its
                // popover belong to. The month is passed by value and does not depend on the menu.
                popover_.close();
                pick(month);
            };
            return menu;
        });
        // The title paints its background by whether the menu is open, which the toggle has just
        // changed.
        title_->update();
    };
}

// Defined here because the header only declares MonthTitle, and turning it into a QWidget pointer
// needs the full class.
QWidget* MonthSwitcher::titleButton() const { return title_; }

// Null while there is no popover surface, so callers must test the result.
MonthSwitcherMenu* MonthSwitcher::menu() const {
    PopoverSurface* surface = popover_.surface();
    return surface ? qobject_cast<MonthSwitcherMenu*>(surface->content()) : nullptr;
}

void MonthSwitcher::setProps(MonthSwitcherProps props) {
    props_ = std::move(props);
    // Sets the title's width, which the last line of this method reads, so it has to come first.
    // The visible text may be abbreviated for a narrow screen; the accessible description keeps
    // the long form.
    title_->set(PickerParts::dateText(props_.month, MonthSwitch::titleTemplate(props_.contentWidth), true),
                PickerParts::dateText(props_.month, "yMMMM", true));
    // An arrow is enabled by the month it would lead to and not by the one shown: in January 2024
    // the previous arrow depends on whether December 2023 is allowed.
    PickerParts::enableArrow(previous_, MonthSwitch::allowed(props_.month.addingMonths(-1), props_.bounds));
    PickerParts::enableArrow(next_, MonthSwitch::allowed(props_.month.addingMonths(1), props_.bounds));
    // 26 on each side for the arrows: a title 95 wide makes the switcher 147.
    setFixedSize(26 + title_->minimumWidth() + 26, 28);
}

void MonthSwitcher::pick(LocalDate month) {
    if (onPick) onPick(month); // may rebuild the screen
}

} // namespace kelvo

#include "moc_MonthSwitcher.cpp"
