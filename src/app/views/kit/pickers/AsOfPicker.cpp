/*
 * Shows one date between two arrows and offers others in a popover with three pages. The arrows
 * report a month end straight through `onPick`; a choice in the popover goes through `choose`,
 * which closes it first. `page_`, `year_` and `typed_` hold where the user is within one opening,
 * and the page builders read them, so they are set before a page is filled. The date shown changes
 * only when the caller passes new props.
 */
#include "app/views/kit/pickers/AsOfPicker.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/pickers/PeriodPicker.h"
#include "app/views/kit/pickers/PickerParts.h"
#include "core/base/TextKey.h"

namespace kelvo {

AsOfPicker::AsOfPicker(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("asOfPicker"));
    title_ = new PickerParts::TitleButton(this);
    popover_.setOpener(title_);
    const PickerParts::Arrows arrows =
        PickerParts::buildArrowRow(this, title_, kelvo::tr("Previous month end"), kelvo::tr("Next month end"));
    previous_ = arrows.previous;
    next_ = arrows.next;
    // The handlers read `props_` at the click, so they follow the latest `setProps` without being
    // wired again.
    previous_->onClick = [this] {
        if (onPick) onPick(PeriodModel::previousMonthEnd(props_.date, props_.today)); // may rebuild the screen
    };
    next_->onClick = [this] {
        // The date is checked here as well as in `setProps`, so a click that gets through at today
        // or later reports nothing.
        if (props_.date < props_.today && onPick) onPick(PeriodModel::nextMonthEnd(props_.date, props_.today));
    };
    title_->onClick = [this] {
        // Reset before `toggle`, because `buildPage` fills whichever page `page_` names: each
        // opening starts at the presets, with no year or day left from the last one.
        page_ = Page::presets;
        year_.reset();
        typed_.reset();
        popover_.toggle(title_, Edge::bottom, [this] { return buildPage(); });
    };
}

QWidget* AsOfPicker::previous() const { return previous_; }
QWidget* AsOfPicker::next() const { return next_; }
QWidget* AsOfPicker::titleButton() const { return title_; }

void AsOfPicker::setProps(Props props) {
    props_ = std::move(props);
    title_->set(kelvo::tr("As of %@", PickerParts::dateText(props_.date, "yMMMd", false)), props_.locked, props_.width);
    PickerParts::enableArrow(next_, props_.date < props_.today);
    // The title is set first because its minimum width enters the sum: a title of 120 makes the
    // control 172 wide, with 26 at each side for an arrow.
    setFixedSize(26 + title_->minimumWidth() + 26, 28);
}

// `date` is taken by value, so it does not depend on the row or field of the page being closed.
void AsOfPicker::choose(LocalDate date) {
    popover_.close();
    if (onPick) onPick(date); // may rebuild the screen
}

QWidget* AsOfPicker::buildPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("asOfMenu"));
    page->setFixedWidth(320);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(2);
    fillPage(layout);
    return page;
}

void AsOfPicker::fillPage(QVBoxLayout* layout) {
    switch (page_) {
    case Page::presets: fillPresets(layout); break;
    case Page::months: fillMonths(layout); break;
    case Page::day: fillDay(layout); break;
    }
}

void AsOfPicker::showPage(Page page) {
    // Stored before the refill, since `fillPage` switches on it. With the popover closed only the
    // member changes, and the next click on the title sets it back to the presets.
    page_ = page;
    if (PopoverSurface* surface = popover_.surface())
        PickerParts::replacePage(surface->content(), [this](QVBoxLayout* layout) { fillPage(layout); });
}

void AsOfPicker::fillPresets(QVBoxLayout* layout) {
    QWidget* page = layout->parentWidget();
    // None when no preset is chosen; an empty optional equals no name, so no preset row is marked
    // then.
    const std::optional<std::string> chosen = PeriodModel::chosen(props_.presets, props_.date);
    std::vector<PeriodMenuRow*> rows;
    for (const PeriodModel::NamedDate& preset : props_.presets) {
        auto* row = new PeriodMenuRow(QString::fromStdString(L10n::textInContext(preset.name, "as of")),
                                      PickerParts::dateText(preset.date, "yMMMd", false), std::nullopt,
                                      chosen == preset.name, false, page);
        row->onClick = [this, date = preset.date] { choose(date); };
        layout->addWidget(row);
        rows.push_back(row);
    }
    PickerParts::addDivider(layout);
    // With no preset chosen, exactly one of the two rows below is marked, by whether the date
    // counts as a month end. With one chosen, neither is.
    const bool monthEnd = PeriodModel::countsAsMonthEnd(props_.date, props_.today);
    auto* months = new PeriodMenuRow(trc("Pick a month end", "menu"), std::nullopt, QStringLiteral("chevron.forward"),
                                     !chosen && monthEnd, false, page);
    months->setObjectName(QStringLiteral("pickMonthEnd"));
    months->onClick = [this] { showPage(Page::months); };
    layout->addWidget(months);
    auto* day = new PeriodMenuRow(trc("On a date…", "menu"), std::nullopt, QStringLiteral("calendar"),
                                  !chosen && !monthEnd, false, page);
    day->setObjectName(QStringLiteral("onADate"));
    day->onClick = [this] { showPage(Page::day); };
    layout->addWidget(day);
    // Added after the presets to keep the list in the order shown on the page, and before
    // `makeOneChoice`, which takes the whole list.
    rows.push_back(months);
    rows.push_back(day);
    makeOneChoice(page, rows);
}

void AsOfPicker::fillMonths(QVBoxLayout* layout) {
    QWidget* page = layout->parentWidget();
    auto* back = new PeriodMenuRow(trc("Pick a month end", "menu"), std::nullopt, std::nullopt, false, true, page);
    back->setObjectName(QStringLiteral("back"));
    back->onClick = [this] { showPage(Page::presets); };
    layout->addWidget(back);
    // The grid names a month by its first day, so the date is brought to the same form: 31 March
    // becomes 1 March and matches that cell. The lambda keeps its own copy because the grid
    // outlives this call.
    const LocalDate shownMonth = props_.date.startOfMonth();
    auto* grid = new MonthGridView(
        year_.value_or(props_.date.year()), props_.today, [shownMonth](LocalDate first) { return first == shownMonth; },
        page);
    // Turning the year reports nothing: it is kept in `year_` and the page is filled again, now
    // with that year instead of the date's own. It lasts through a visit to the presets, until the
    // title is clicked again.
    grid->onYear = [this](int year) {
        year_ = year;
        showPage(Page::months);
    };
    // The cell gives the first of the month; `monthEndPick` turns it into the date to report.
    grid->onPick = [this](LocalDate first) { choose(PeriodModel::monthEndPick(first, props_.today)); };
    layout->addWidget(grid);
}

void AsOfPicker::fillDay(QVBoxLayout* layout) {
    QWidget* page = layout->parentWidget();
    auto* back = new PeriodMenuRow(kelvo::tr("On a date"), std::nullopt, std::nullopt, false, true, page);
    back->setObjectName(QStringLiteral("back"));
    back->onClick = [this] { showPage(Page::presets); };
    layout->addWidget(back);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(10, 4, 10, 2);
    row->setSpacing(8);
    auto* field = new ADateField(page);
    field->setObjectName(QStringLiteral("day"));
    field->setProps({typed_.value_or(props_.date), props_.today});
    field->onChange = [this](LocalDate day) {
        // Kept before the page is filled again, because the new field starts from `typed_`. The
        // day is only a draft until the button is pressed.
        typed_ = day;
        showPage(Page::day);
    };
    row->addWidget(field);
    row->addStretch(1);
    auto* show = new StyledButton(page);
    show->setObjectName(QStringLiteral("show"));
    show->setProps({textKey("Show"), true, false, true});
    // With no day entered, this reports the date already shown and closes the popover.
    show->onClick = [this] { choose(typed_.value_or(props_.date)); };
    row->addWidget(show);
    layout->addLayout(row);
}

} // namespace kelvo

#include "moc_AsOfPicker.cpp"
