/*
 * Builds the popover for a single day: a header with the day's title, count and net, the day's
 * events as rows, and a footer with cash figures and a button for a new entry. The constructor
 * derives one view from the events, and the header and footer figures keep references to it, so
 * that view has to live as long as they do. The events themselves are then moved into the row
 * list. Line heights come from small shared functions, so that the drawing and the size hint
 * agree. Closing and adding leave through callbacks that the owner sets.
 */
#include "app/views/calendar/DayPopover.h"

#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

#include "app/l10n/Tr.h"
#include "app/views/calendar/CalendarBars.h"
#include "app/views/calendar/CalendarPaint.h"
#include "app/views/calendar/CalendarRows.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"

namespace kelvo {

namespace {

QFont titleFont() { return Theme::system(13, QFont::DemiBold); }
QFont countFont() { return Theme::system(11); }
QFont cashFont() { return Theme::amount(16, QFont::DemiBold); }
QFont lineFont() { return Theme::amount(11); }
// The minimum keeps the usual spacing with small fonts, while the font's own height takes over
// when it is larger, so text is not cut off. The other line helpers do the same.
int titleLine() { return std::max(17, QFontMetrics(titleFont()).height()); }
int countLine() { return std::max(14, QFontMetrics(countFont()).height()); }
// With the minimum line heights this is 12 + 17 + 2 + 14 + 12 = 57. The paint code places the two
// lines with the same 12 and 2, so they must change together.
int popoverHeaderHeight() { return 12 + titleLine() + 2 + countLine() + 12; }
int cashLabelLine() { return std::max(14, QFontMetrics(Theme::system(11)).height()); }
// The label line, a gap of 2 and the cash line: 14 + 2 + 21 = 37 with the minimum heights.
int footerTextHeight() { return cashLabelLine() + 2 + std::max(21, QFontMetrics(cashFont()).height()); }

// The header: the day, its count and net, and the close button; drawn by the popover.
class PopoverHeader : public QWidget {
public:
    PopoverHeader(const DayPopoverModel::View& view, QWidget* parent) : QWidget(parent), view_(view) {
        setFixedHeight(popoverHeaderHeight());
        close_ = new SymbolButton(QStringLiteral("xmark"), 16, 10, Icons::Weight::semibold, this);
        close_->setObjectName(QStringLiteral("dayPopoverClose"));
        close_->setRole(ColorRole::textTertiary);
        iconHelp(close_, kelvo::tr("Close"));
        Painting::followTheme(this);
    }
    // Public so that the popover can connect its click to onClose.
    SymbolButton* close_;

protected:
    void resizeEvent(QResizeEvent*) override {
        // The button is not in a layout, so it is placed by hand on each resize, 16 in from the
        // trailing edge.
        close_->setGeometry(CalendarPaint::visual(rect(), QRect(width() - 16 - 16, 12 + 2, 16, 16), layoutDirection()));
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const Qt::LayoutDirection direction = layoutDirection();
        // The space left of the close button: margin 16, button 16 and gap 8. At a width of 320
        // the texts end at 280; a net figure 60 wide is then drawn from 220, and the title ends at
        // 212.
        int trailing = width() - 16 - 16 - 8;
        if (view_.net) {
            const int w = CalendarPaint::width(Theme::amount(13, QFont::DemiBold), *view_.net);
            trailing -= w;
            CalendarPaint::text(painter, rect(), QRect(trailing, 12, w, titleLine()), Qt::AlignTrailing | Qt::AlignVCenter,
                                *view_.net, Theme::amount(13, QFont::DemiBold), Theme::color(view_.netRole), direction);
            trailing -= 8;
        }
        CalendarPaint::text(painter, rect(), QRect(16, 12, trailing - 16, titleLine()), Qt::AlignLeading | Qt::AlignVCenter,
                            view_.title, titleFont(), Theme::color(ColorRole::textPrimary), direction);
        // Uses the same limit as the title, so the count also stops short of the net figure's
        // column.
        CalendarPaint::text(painter, rect(), QRect(16, 12 + titleLine() + 2, trailing - 16, countLine()),
                            Qt::AlignLeading | Qt::AlignVCenter, view_.count, countFont(),
                            Theme::color(ColorRole::textTertiary), direction);
        Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::border, direction);
    }

private:
    // A reference to the popover's own view, not a copy, so the header must not outlive the
    // popover.
    const DayPopoverModel::View& view_;
};

// The footer's figures: the cash at the end of the day and the day's money in and out.
class PopoverFigures : public QWidget {
public:
    PopoverFigures(const DayPopoverModel::View& view, QWidget* parent) : QWidget(parent), view_(view) {
        setFixedHeight(footerTextHeight());
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const Qt::LayoutDirection direction = layoutDirection();
        const QRect whole = rect();
        CalendarPaint::text(painter, whole, QRect(0, 0, width() / 2, cashLabelLine()), Qt::AlignLeading | Qt::AlignVCenter,
                            trKit("Cash at end of day"), Theme::system(11), Theme::color(ColorRole::textTertiary),
                            direction);
        // The cash figure takes the rest of the height below its label and up to two thirds of the
        // width, more than the label gets because its font is larger.
        CalendarPaint::text(painter, whole, QRect(0, cashLabelLine() + 2, width() * 2 / 3, height() - cashLabelLine() - 2),
                            Qt::AlignLeading | Qt::AlignVCenter,
                            view_.cash, cashFont(), Theme::color(ColorRole::textPrimary), direction);
        // Two lines at the trailing end, on the bottom edge: "In" and "Out" 6 before their figures.
        const struct {
            QString label;
            QString value;
            ColorRole role;
            int y;
        } lines[] = {{trKit("In"), view_.moneyIn, ColorRole::positive, height() - 2 * 15 - 2},
                     {trKit("Out"), view_.moneyOut, ColorRole::negative, height() - 15}};
        for (const auto& line : lines) {
            const int valueWidth = CalendarPaint::width(lineFont(), line.value);
            const int labelWidth = CalendarPaint::width(Theme::system(11), line.label);
            CalendarPaint::text(painter, whole, QRect(width() - valueWidth, line.y, valueWidth, 15),
                                Qt::AlignTrailing | Qt::AlignVCenter, line.value, lineFont(), Theme::color(line.role),
                                direction);
            // Each label follows the width of its own figure, so the two labels do not line up
            // when the figures differ in length.
            CalendarPaint::text(painter, whole, QRect(width() - valueWidth - 6 - labelWidth, line.y, labelWidth, 15),
                                Qt::AlignTrailing | Qt::AlignVCenter, line.label, Theme::system(11),
                                Theme::color(ColorRole::textTertiary), direction);
        }
    }

private:
    const DayPopoverModel::View& view_;
};

// Collects addresses of the vector's own elements, which is why the loop takes them by reference.
// The pointers hold only as long as the vector is neither changed nor destroyed.
std::vector<const CalendarEvent*> pointers(const std::vector<CalendarEvent>& events) {
    std::vector<const CalendarEvent*> result;
    for (const CalendarEvent& event : events) result.push_back(&event);
    return result;
}

} // namespace

DayPopover::DayPopover(AppStore& store, LocalDate day, std::vector<CalendarEvent> events, const DayCash& cashAtEnd,
                       const CurrencyCode& currency, QWidget* parent)
    : QWidget(parent),
      view_(DayPopoverModel::view(day, pointers(events), cashAtEnd, currency)),
      rows_(new CalendarRowList(store, this)),
      newButton_(new BlueButton(this)) {
    setObjectName(QStringLiteral("dayPopover"));
    setFixedWidth(DayPopoverModel::width);
    auto* header = new PopoverHeader(view_, this);
    header_ = header;
    // The callback is read when the click comes, so the owner may set it after construction, and
    // an empty one is skipped. The local copy keeps the function alive if closing destroys this
    // popover together with its onClose member. The other two callbacks below follow the same
    // pattern.
    header->close_->onClick = [this] {
        if (const std::function<void()> close = onClose) close();
    };
    std::vector<CalendarRowList::Row> rows;
    // Takes over the by-value parameter's events instead of copying them; nothing after this loop
    // reads their content.
    for (CalendarEvent& event : events) rows.push_back({std::move(event), false});
    rows_->setRows(std::move(rows), currency);
    rows_->setAccessibleName(view_.title);
    // Leads to the same onClose as the close button, so the owner has a single way out to handle.
    rows_->done = [this] {
        if (const std::function<void()> close = onClose) close();
    };
    footer_ = new QWidget(this);
    auto* footerColumn = new QVBoxLayout(footer_);
    // These margins, the spacing of 10 and the button's 28 are added up again in sizeHint(), so a
    // change here needs the same change there.
    footerColumn->setContentsMargins(16, 16, 16, 16);
    footerColumn->setSpacing(10);
    footerColumn->addWidget(new PopoverFigures(view_, footer_));
    newButton_->setObjectName(QStringLiteral("dayPopoverNew"));
    BooksLock::mark(newButton_);
    newButton_->setProps({view_.newButton, false, 28, 10, true});
    // Lets the button fill the footer's width while its height stays fixed.
    newButton_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    newButton_->onClick = [this] {
        if (const std::function<void()> add = onNewOnDay) add();
    };
    footerColumn->addWidget(newButton_);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header_);
    column->addWidget(rows_);
    column->addWidget(footer_);
}

// Adds the header, the rows and the footer's parts in the order of the layout. With minimum line
// heights the fixed part is 57 + 16 + 37 + 10 + 28 + 16 = 164, so rows 120 high give 284.
QSize DayPopover::sizeHint() const {
    return {DayPopoverModel::width, popoverHeaderHeight() + rows_->sizeHint().height() + 16 + footerTextHeight() + 10 + 28 + 16};
}

void DayPopover::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Drawn by the popover because the footer is a plain widget with no painting of its own. A
    // parent paints before its children, and the footer's top margin of 16 keeps its contents
    // clear of the line.
    Painting::hairline(painter, QRectF(footer_->geometry()), Painting::LineEdge::top, ColorRole::border,
                       layoutDirection());
}

} // namespace kelvo

#include "moc_DayPopover.cpp"
