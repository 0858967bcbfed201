#include "app/views/kit/controls/DateField.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include "app/l10n/L10n.h"
#include "app/l10n/RegionPreferences.h"
#include "app/views/kit/Icons.h"
#include "app/views/kit/PaintedRows.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/model/MonthGrid.h"
#include "core/money/Format.h"

namespace kelvo {

namespace {

constexpr int calendarPadding = 10;
constexpr int calendarWidth = 250;
constexpr int calendarSpacing = 6;
constexpr int cellHeight = 26;
constexpr int columnGap = 2;
constexpr int headerHeight = 22;
constexpr int weekdayHeight = 14;
constexpr int footerHeight = 28;

QString dateText(LocalDate date, const char* pattern, bool standalone) {
    return QString::fromStdString(Format::date(date, pattern, standalone));
}

// The plain text button of the calendar's footer.
class TextButton : public KitButton {
public:
    TextButton(const QString& title, QWidget* parent) : KitButton(parent) {
        setText(title);
        setAccessibleName(title);
        setFont(Theme::uiSmall());
        setFixedSize(withRingRoom(QSize(Painting::textWidth(font(), title), 22)));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        feedback_.apply(painter);
        painter.setPen(Theme::color(ColorRole::accentText));
        Painting::drawText(painter, clearOfRing(), Qt::AlignLeading | Qt::AlignVCenter, text());
    }
};

// The footer's top hairline.
class Footer : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::top, ColorRole::border, layoutDirection());
    }
};

} // namespace

MonthCalendar::MonthCalendar(LocalDate selection, LocalDate month, LocalDate today, QWidget* parent)
    : QWidget(parent), selection_(selection), month_(month.startOfMonth()), today_(today),
      weekStart_(RegionPreferences::firstWeekday()), title_(new QLabel(this)) {
    setObjectName(QStringLiteral("monthCalendar"));
    setFocusPolicy(Qt::StrongFocus);
    // The keys start on the picked day where it is shown, else on the first of the month.
    const bool shown = selection.year() == month_.year() && selection.month() == month_.month();
    cursor_ = shown ? selection : month_;
    setFixedWidth(calendarWidth);
    setAutoFillBackground(false);
    Painting::followTheme(this);

    title_->setObjectName(QStringLiteral("monthTitle"));
    title_->setTextFormat(Qt::PlainText);
    title_->setFont(Theme::uiMedium());
    QPalette palette = title_->palette();
    palette.setColor(QPalette::WindowText, Theme::color(ColorRole::textSecondary));
    title_->setPalette(palette);
    title_->setGeometry(calendarPadding, calendarPadding, calendarWidth - 2 * calendarPadding - 48, headerHeight);
    const auto arrow = [this](const char* symbol, const char* name, int by, int x) {
        auto* button = new SymbolButton(QString::fromLatin1(symbol), 22, 11, Icons::Weight::regular, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setRole(ColorRole::textSecondary);
        iconHelp(button, trKit(by < 0 ? "Previous month" : "Next month"));
        button->onClick = [this, by] { stepMonth(by); };
        button->move(QStyle::visualRect(layoutDirection(), QRect(0, 0, calendarWidth, 1), QRect(x, 0, 22, 1)).left(),
                     calendarPadding);
    };
    arrow("chevron.backward", "previousMonth", -1, calendarWidth - calendarPadding - 46);
    arrow("chevron.forward", "nextMonth", 1, calendarWidth - calendarPadding - 22);

    footer_ = new Footer(this);
    auto* todayButton = new TextButton(trKit("Today"), footer_);
    todayButton->setObjectName(QStringLiteral("today"));
    todayButton->onClick = [this] {
        if (onPick) onPick(today_); // may delete the calendar
    };
    auto* footerLayout = new QHBoxLayout(footer_);
    footerLayout->setContentsMargins(0, 4, 0, 0);
    footerLayout->addWidget(todayButton);
    footerLayout->addStretch(1);
    refreshTitle();
    const auto dayOf = [this](int index) { return *LocalDate::make(month_.year(), month_.month(), index + 1); };
    PaintedRows days{[this] { return MonthGrid::of(month_).days; },
                     [dayOf](int index) { return dateText(dayOf(index), "yMMMMEEEEd", false); },
                     [this](int index) { return cellRect(index + 1); },
                     [](int) { return true; },
                     [this, dayOf](int index) {
                         if (onPick) onPick(dayOf(index)); // may delete the calendar
                     },
                     [this, dayOf](int index) { return dayOf(index) == cursor_; }};
    // The picked day is the selected one, as it is drawn filled; the day the keys stand on is
    // only focused, as it is drawn ringed (a month with the picked day in another shows none).
    days.chosen = [this, dayOf](int index) { return dayOf(index) == selection_; };
    // The month's arrows and Today stand in the tree after the days.
    days.keepsChildren = true;
    exposeRows(this, std::move(days));
}

void MonthCalendar::refreshTitle() {
    title_->setText(dateText(month_, "yMMMM", true));
    // The grid of days is called by the month it shows.
    setAccessibleName(title_->text());
    const int rows = MonthGrid::of(month_, weekStart_).rows;
    const int top = gridTop() + rows * cellHeight + (rows - 1) * calendarSpacing + calendarSpacing;
    footer_->setGeometry(calendarPadding, top, calendarWidth - 2 * calendarPadding, footerHeight);
    setFixedHeight(top + footerHeight + calendarPadding);
    updateGeometry();
    update();
    // Open in a popover, the popover takes the new height before the day the keys go to is told:
    // a month of more or fewer weeks moves no day after a screen reader was told where it is.
    if (OverlayLayer::holds(this)) OverlayLayer::of(this)->refit();
}

void MonthCalendar::stepMonth(int by) {
    month_ = month_.addingMonths(by);
    // The cursor stays on its day of the month, or the month's last where it has fewer.
    cursor_ = *LocalDate::make(month_.year(), month_.month(), std::min(cursor_.day(), MonthGrid::of(month_).days));
    refreshTitle();
    rowsChanged(this);
}

void MonthCalendar::moveCursor(LocalDate day) {
    const bool sameMonth = day.year() == month_.year() && day.month() == month_.month();
    cursor_ = day;
    if (!sameMonth) {
        month_ = day.startOfMonth();
        refreshTitle();
        rowsChanged(this);
    }
    update();
    currentRowChanged(this, day.day() - 1);
}

void MonthCalendar::keyPressEvent(QKeyEvent* event) {
    // Left and right follow the reading direction: the day after lies to the right in
    // left-to-right, to the left in right-to-left.
    const int along = layoutDirection() == Qt::RightToLeft ? -1 : 1;
    switch (event->key()) {
    case Qt::Key_Left: moveCursor(cursor_.addingDays(-along)); return;
    case Qt::Key_Right: moveCursor(cursor_.addingDays(along)); return;
    case Qt::Key_Up: moveCursor(cursor_.addingDays(-7)); return;
    case Qt::Key_Down: moveCursor(cursor_.addingDays(7)); return;
    case Qt::Key_PageUp: stepMonth(-1); return;
    case Qt::Key_PageDown: stepMonth(1); return;
    case Qt::Key_Home: moveCursor(cursor_.startOfMonth()); return;
    case Qt::Key_End:
        moveCursor(*LocalDate::make(cursor_.year(), cursor_.month(), MonthGrid::of(cursor_.startOfMonth()).days));
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (onPick) onPick(cursor_); // may delete the calendar
        return;
    default: QWidget::keyPressEvent(event);
    }
}

void MonthCalendar::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void MonthCalendar::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

int MonthCalendar::gridTop() const {
    return calendarPadding + headerHeight + calendarSpacing + weekdayHeight + calendarSpacing;
}

QRect MonthCalendar::cell(int row, int column) const {
    const double columnWidth = (calendarWidth - 2 * calendarPadding - 6.0 * columnGap) / 7;
    const int left = calendarPadding + qRound(column * (columnWidth + columnGap));
    const int right = calendarPadding + qRound(column * (columnWidth + columnGap) + columnWidth);
    const QRect logical(left, gridTop() + row * (cellHeight + calendarSpacing), right - left, cellHeight);
    return QStyle::visualRect(layoutDirection(), rect(), logical);
}

QRect MonthCalendar::cellRect(int day) const {
    const MonthGrid grid = MonthGrid::of(month_, weekStart_);
    const int index = grid.lead + day - 1;
    return cell(index / 7, index % 7);
}

QSize MonthCalendar::sizeHint() const { return QSize(calendarWidth, height()); }

void MonthCalendar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) refreshTitle();
    QWidget::changeEvent(event);
}

void MonthCalendar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Theme::color(ColorRole::bgElevated));
    painter.setFont(Theme::system(10));
    painter.setPen(Theme::color(ColorRole::textTertiary));
    const std::vector<std::string> headers = MonthGrid::weekdayHeaders(Format::state().language, weekStart_);
    for (int column = 0; column < 7; ++column) {
        const QRect below = cell(0, column);
        Painting::drawText(
            painter,
            QRect(below.left(), calendarPadding + headerHeight + calendarSpacing, below.width(), weekdayHeight),
            Qt::AlignCenter, QString::fromStdString(headers[static_cast<std::size_t>(column)]));
    }
    const MonthGrid grid = MonthGrid::of(month_, weekStart_);
    const bool selectedMonth = selection_.year() == month_.year() && selection_.month() == month_.month();
    const bool todayMonth = today_.year() == month_.year() && today_.month() == month_.month();
    const bool cursorMonth = hasFocus() && cursor_.year() == month_.year() && cursor_.month() == month_.month();
    for (int day = 1; day <= grid.days; ++day) {
        const QRect box = cellRect(day);
        const bool selected = selectedMonth && selection_.day() == day;
        const bool isToday = todayMonth && today_.day() == day;
        if (selected)
            Painting::roundedBox(painter, QRectF(box), 5, Theme::color(ColorRole::accent), QColor(), 0);
        else if (isToday)
            Painting::roundedBox(painter, QRectF(box), 5, QColor(Qt::transparent),
                                 Theme::color(ColorRole::borderStrong), 1);
        // The day the keys stand on: the focus ring of the fields, around the cell.
        if (cursorMonth && cursor_.day() == day)
            Painting::roundedBox(painter, QRectF(box).adjusted(-1, -1, 1, 1), 6, QColor(Qt::transparent),
                                 Theme::color(ColorRole::accent), 2);
        painter.setFont(Theme::system(12, selected ? QFont::DemiBold : QFont::Normal));
        painter.setPen(Theme::color(selected ? ColorRole::onAccent : ColorRole::textPrimary));
        Painting::drawText(painter, box, Qt::AlignCenter, QString::fromStdString(L10n::number(day)));
    }
}

void MonthCalendar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    const int days = MonthGrid::of(month_).days;
    for (int day = 1; day <= days; ++day) {
        if (!cellRect(day).contains(at)) continue;
        const LocalDate picked = *LocalDate::make(month_.year(), month_.month(), day);
        if (onPick) onPick(picked); // may delete the calendar
        return;
    }
}

ADateField::ADateField(QWidget* parent) : KitButton(parent) {
    setObjectName(QStringLiteral("dateField"));
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    onClick = [this] { toggle(); };
    showsFieldFocus();
    nameAsFallback(shownText()); // until a row names it
}

namespace {

// The field's width with `text` whole in it: its padding, the text, the gap and the icon.
int fieldWidthFor(const QString& text) {
    return 10 + Painting::textWidth(Theme::ui(), text) + 4 + qRound(Icons::pixelsForPoints(11)) + 10;
}

} // namespace

void ADateField::setProps(const Props& props) {
    if (props == props_) return;
    const bool otherYear = props.date.year() != props_.date.year();
    props_ = props;
    nameAsFallback(shownText());
    if (otherYear) fitWidth();
    updateGeometry();
    update();
}

QString ADateField::shownText() const { return dateText(props_.date, "yMMMd", false); }

QSize ADateField::sizeHint() const { return QSize(fieldWidthFor(shownText()), 30); }

void ADateField::setLeastWidth(int width) {
    leastWidth_ = width;
    fitWidth();
}

void ADateField::fitWidth() {
    if (!leastWidth_) return;
    // Each month at its last day and at the 20th and 28th: the month names and the widest days.
    int widest = *leastWidth_;
    for (int month = 1; month <= 12; ++month) {
        const LocalDate first(props_.date.year(), month, 1);
        for (const LocalDate day : {first.addingDays(19), first.addingDays(27), first.endOfMonth()})
            widest = std::max(widest, fieldWidthFor(dateText(day, "yMMMd", false)));
    }
    setFixedWidth(widest);
}

void ADateField::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange && !isEnabled()) popover_.close();
    if (event->type() == QEvent::LanguageChange) fitWidth();
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::LanguageChange) update();
    KitButton::changeEvent(event);
}

void ADateField::toggle() {
    const QPointer<ADateField> self(this);
    popover_.toggle(this, Edge::bottom, [this, self] {
        auto* calendar = new MonthCalendar(props_.date, props_.date.startOfMonth(), props_.today);
        calendar->onPick = [self](LocalDate day) {
            if (!self) return;
            // The field shows the day picked before the calendar gives it the keys back, laid
            // out for its width: it is told where it is drawn. Its form confirms it a turn on.
            self->setProps({day, self->props_.today});
            self->popover_.close();
            if (self->onChange) self->onChange(day); // may delete the field
        };
        return calendar;
    });
}

void ADateField::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The accent border while the calendar is open or the keys are on the field.
    const bool focused = popover_.isOpen() || hasFieldFocus();
    Painting::fieldChrome(painter, QRectF(rect()), focused, !isEnabled());
    const QRect area = rect().adjusted(10, 0, -10, 0);
    const int side = qRound(Icons::pixelsForPoints(11));
    const QRect icon = QStyle::visualRect(layoutDirection(), rect(),
                                          QRect(area.right() - side + 1, (height() - side) / 2, side, side));
    painter.drawPixmap(icon.topLeft(), Icons::pixmap(QStringLiteral("calendar"), side, Icons::Weight::regular,
                                                     ColorRole::textTertiary, layoutDirection(), devicePixelRatioF()));
    painter.setFont(Theme::ui());
    painter.setPen(Theme::color(isEnabled() ? ColorRole::textPrimary : ColorRole::textDisabled));
    const QRect text = QStyle::visualRect(layoutDirection(), rect(), area.adjusted(0, 0, -(side + 4), 0));
    Painting::drawText(painter, text, Qt::AlignLeading | Qt::AlignVCenter,
                       painter.fontMetrics().elidedText(shownText(), Qt::ElideRight, text.width()));
}

} // namespace kelvo

#include "moc_DateField.cpp"
