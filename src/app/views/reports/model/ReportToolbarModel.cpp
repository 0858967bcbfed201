/*
 * Turns a report kind, its options and the books into plain values for a toolbar and its menus to
 * draw, and turns a pick into a new set of options. Nothing is stored here: the pick functions
 * change their own copy of the options and return it, so a pick takes effect only once the caller
 * keeps the result. ReportSettings supplies the range for period reports and the as-of date for
 * position reports. A stored comparison counts only if comparisonInEffect lets it through; the
 * button title and the selected menu row both ask it, so they agree.
 */
#include "app/views/reports/model/ReportToolbarModel.h"

#include <algorithm>

#include "app/l10n/Tr.h"
#include "core/base/TextKey.h"
#include "app/views/kit/model/PeriodText.h"
#include "app/views/reports/model/ReportSettings.h"
#include "core/money/Format.h"
#include "core/reports/PeriodColumns.h"

namespace kelvo::ReportToolbarModel {

namespace {

// Books without a closing date count as closed through 1 January 1900, so the `locked` tests below
// need no separate case and come out false for an end date after that day.
LocalDate closedOr1900(const ReportContext& context) {
    return context.books.closedThrough.value_or(*LocalDate::make(1900, 1, 1));
}

} // namespace

Controls controls(ReportKind kind, const ReportOptions& options, bool ready, const std::vector<ReportLayout>& layouts) {
    Controls shown;
    shown.periodPicker = ReportSettings::isPeriod(kind) || kind == ReportKind::realizedGains;
    // A single layout leaves nothing to choose, so the control needs at least two.
    shown.layout = ReportSettings::isPeriod(kind) && layouts.size() >= 2;
    // A period report laid out by month, quarter or year hides the control, in line with
    // comparisonInEffect, which ignores the stored comparison there. For the other kinds the
    // layout plays no part in this test.
    shown.compare = ReportSettings::hasCompare(kind) &&
                    (!ReportSettings::isPeriod(kind) || options.layout == ReportLayout::single);
    shown.analyse = ReportSettings::canAnalyse(kind) && ready;
    return shown;
}

std::optional<DateRange> presetRange(const ReportContext& context, const std::string& preset) {
    // A name that is no known preset gives no range, whereas pickPreset falls back to this month
    // for the same name.
    const std::optional<DatePreset> found = DatePreset::fromStored(preset);
    if (!found) return std::nullopt;
    return found->range(context.today, context.fiscalStart(), 2, DatePreset::Use::periodReport);
}

PeriodPickerView periodPicker(const ReportContext& context, const ReportOptions& options) {
    const DateRange range = ReportSettings::range(options, context.today, context.fiscalStart());
    PeriodPickerView view;
    view.title = QString::fromStdString(PeriodText::range(range.from, range.to));
    for (const DatePreset& preset : DatePreset::periodReports()) view.presets.emplace_back(preset.rawValue());
    // The preset stays in the options after pickMonth or pickRange, so it is marked as selected
    // only while neither a month nor a custom start overrides it.
    if (!options.month && !options.customFrom) view.period.selectedPreset = std::string(options.preset.rawValue());
    if (options.month) {
        view.period.anchor = *options.month;
    } else {
        // The picker opens on the month of today, held within the range. With today 15 May, a
        // range of 1 January to 31 March clamps to 31 March and opens on March; a range of 1 July
        // to 30 September clamps to 1 July and opens on July.
        const LocalDate clamped = std::max(std::min(context.today, range.to), range.from);
        view.period.anchor = clamped.startOfMonth();
    }
    view.period.today = context.today;
    view.period.offersRange = true;
    view.period.shownRange = range;
    // Locked means closed up to the very last day: books closed through 31 March lock a range that
    // ends on 31 March, but not one that ends on 30 April.
    view.locked = closedOr1900(context) >= range.to;
    // Only the month's name is printed, so the year taken from today has no effect on the note.
    // The dereference relies on a fiscal start between 1 and 12.
    const LocalDate fiscalMonth = *LocalDate::make(context.today.year(), context.fiscalStart(), 1);
    view.note = tr("Years are your fiscal year (from %@)", ReportCaptions::date(fiscalMonth, "LLLL", false));
    return view;
}

AsOfPickerView asOfPicker(const ReportContext& context, const ReportOptions& options) {
    AsOfPickerView view;
    view.date = ReportSettings::asOfDate(options, context.today, context.fiscalStart());
    for (const AsOfPreset& preset : AsOfPreset::allCases())
        view.presets.push_back({std::string(preset.rawValue()), preset.date(context.today, context.fiscalStart())});
    // The same test as for a period, with the as-of day in place of the range's last day.
    view.locked = closedOr1900(context) >= view.date;
    return view;
}

std::vector<std::pair<ReportLayout, QString>> layoutChoices(const std::vector<ReportLayout>& layouts) {
    std::vector<std::pair<ReportLayout, QString>> choices;
    // Testing for one layout at a time fixes the order of the choices whatever the order of
    // `layouts`, and a layout listed twice still gives one choice.
    const auto has = [&](ReportLayout layout) { return std::find(layouts.begin(), layouts.end(), layout) != layouts.end(); };
    if (has(ReportLayout::single)) choices.emplace_back(ReportLayout::single, tr("Total"));
    if (has(ReportLayout::byMonth)) choices.emplace_back(ReportLayout::byMonth, trc("Months", "report"));
    if (has(ReportLayout::byQuarter)) choices.emplace_back(ReportLayout::byQuarter, trc("Quarters", "report"));
    if (has(ReportLayout::byYear)) choices.emplace_back(ReportLayout::byYear, trc("Years", "report"));
    if (choices.size() < 2) choices.clear();
    return choices;
}

std::optional<ClosedBadge> closedBadge(const ReportContext& context, const Report& report) {
    const ClosedState state = ReportCaptions::closedState(context, report);
    // There is no default case, so a compiler can warn when a new kind is added without a badge;
    // the return after the switch covers a value outside the enumerators.
    switch (state.kind) {
    case ClosedState::Kind::open: return std::nullopt;
    case ClosedState::Kind::closed: return ClosedBadge{trc("Final", "report"), tr("The books are closed for this whole period")};
    case ClosedState::Kind::partlyClosed:
        return ClosedBadge{tr("Partly final"),
                           tr("Figures up to %@ are final (books closed through that day); later ones can still change.",
                              ReportCaptions::date(state.through, "yMMMd"))};
    }
    return std::nullopt;
}

ReportOptions pickPreset(ReportOptions options, const std::string& name) {
    options.preset = DatePreset::fromStored(name).value_or(DatePreset::thisMonth);
    // A month or a custom range wins over the preset in periodPicker, so both have to go for the
    // preset to take effect.
    options.month.reset();
    options.customFrom.reset();
    options.customTo.reset();
    return options;
}

ReportOptions pickMonth(ReportOptions options, LocalDate month) {
    // The month replaces a custom range, but the preset is left as it was, hidden behind the month
    // until pickPreset sets it again.
    options.month = month;
    options.customFrom.reset();
    options.customTo.reset();
    return options;
}

ReportOptions pickRange(ReportOptions options, LocalDate from, LocalDate to) {
    options.month.reset();
    options.customFrom = from;
    options.customTo = to;
    return options;
}

ReportOptions pickAsOf(ReportOptions options, LocalDate date, LocalDate today, int fiscalStart) {
    // A date that falls on a preset is stored as that preset, whose date is worked out from today
    // and the fiscal start, so it can move on as today does. Any other date is stored as a fixed
    // day, with the old `asOf` left in place.
    if (const std::optional<AsOfPreset> preset = AsOfPreset::matching(date, today, fiscalStart)) {
        options.asOf = *preset;
        options.day.reset();
    } else {
        options.day = date;
    }
    options.month.reset();
    return options;
}

ReportOptions pickLayout(ReportOptions options, ReportLayout layout) {
    // Both fields take the same value, so they cannot differ after a pick.
    options.layout = layout;
    options.chosenLayout = layout;
    return options;
}

ReportComparison comparisonInEffect(ReportKind kind, const ReportOptions& options) {
    // The stored comparison itself is kept. With previousYear stored, a report by month gives
    // none, and going back to the single layout brings previousYear into effect again. The balance
    // sheet skips the layout test.
    if (options.layout != ReportLayout::single && kind != ReportKind::balanceSheet) return ReportComparison::none;
    return options.comparison;
}

std::optional<ReportColumn> compared(const ReportContext& context, ReportKind kind, const ReportOptions& options,
                                     ReportComparison comparison) {
    std::vector<ReportColumn> columns;
    if (kind == ReportKind::balanceSheet) {
        columns = positionColumns(context.books, ReportSettings::asOfDate(options, context.today, context.fiscalStart()),
                                  comparison);
    } else {
        const DateRange range = ReportSettings::range(options, context.today, context.fiscalStart());
        // The layout is fixed to single whatever the options say, because in a report by month the
        // second column would be another month and not the compared period.
        columns = periodColumns(context.books, range.from, range.to, ReportLayout::single, comparison, context.today);
    }
    // The first column is the report's own and the second the compared one, so fewer than two
    // means there is nothing to compare with.
    if (columns.size() < 2) return std::nullopt;
    return columns[1];
}

QString compareTitle(const ReportContext& context, ReportKind kind, const ReportOptions& options) {
    const ReportComparison comparison = comparisonInEffect(kind, options);
    if (comparison == ReportComparison::none) return tr("None");
    const std::optional<ReportColumn> column = compared(context, kind, options, comparison);
    // A comparison can be in effect and still have no column; the title is then empty, which keeps
    // it apart from "None".
    return column ? ReportCaptions::columnTitle(context, *column) : QString();
}

std::optional<QString> dates(const ReportContext& context, const std::optional<ReportColumn>& column) {
    if (!column) return std::nullopt;
    // A column without a start is a position on one day, so its end date alone is shown.
    if (!column->from) return ReportCaptions::date(column->to, "yMMMd");
    return QString::fromStdString(PeriodText::presetDates(*column->from, column->to, context.today));
}

std::vector<ReportMenuRow> compareRows(const ReportContext& context, ReportKind kind, const ReportOptions& options) {
    const ReportComparison inEffect = comparisonInEffect(kind, options);
    const bool sheet = kind == ReportKind::balanceSheet;
    std::vector<ReportMenuRow> rows;
    for (ReportComparison comparison :
         {ReportComparison::none, ReportComparison::previousPeriod, ReportComparison::previousYear}) {
        ReportMenuRow row;
        switch (comparison) {
        case ReportComparison::none: row.title = tr("None"); break;
        case ReportComparison::previousPeriod:
            row.title = sheet ? tr("End of previous month") : tr("Previous period");
            break;
        case ReportComparison::previousYear:
            row.title = sheet ? trc("End of last year", "report") : tr("Same period last year");
            break;
        }
        // The column is built for each comparison, not just the one in effect, so the menu can
        // show the dates before a pick. "None" has no column and no detail.
        if (comparison != ReportComparison::none) row.detail = dates(context, compared(context, kind, options, comparison));
        row.selected = comparison == inEffect;
        rows.push_back(std::move(row));
    }
    return rows;
}

QString menuTooltip(const MenuButton& button) {
    if (!button.compact) return {};
    if (!button.lead) return button.title;
    return *button.lead + QLatin1Char(' ') + button.title;
}

CompareMenu compareMenu(const ReportContext& context, ReportKind kind, const ReportOptions& options, bool compact) {
    CompareMenu menu;
    // The values are matched by position, so they must follow the field order of MenuButton:
    // symbol, lead, title, compact, width.
    menu.button = {QStringLiteral("arrow.left.arrow.right"), trc("Compare:", "report"),
                   compareTitle(context, kind, options), compact, 320};
    menu.rows = compareRows(context, kind, options);
    // Must stay in the order compareRows uses for its rows, as a row and its comparison are paired
    // by position.
    menu.comparisons = {ReportComparison::none, ReportComparison::previousPeriod, ReportComparison::previousYear};
    if (ReportSettings::isPeriod(kind))
        menu.note = tr("Like-for-like dates: a period still running is compared with the same number of days.");
    return menu;
}

ReportOptions pickComparison(ReportOptions options, ReportComparison comparison) {
    options.comparison = comparison;
    return options;
}

LayoutMenu layoutMenu(const std::vector<std::pair<ReportLayout, QString>>& choices, ReportLayout selection) {
    LayoutMenu menu;
    menu.button = {QStringLiteral("rectangle.split.3x1"), std::nullopt, QString(), true, 200};
    bool titled = false;
    for (const auto& [layout, label] : choices) {
        ReportMenuRow row;
        row.title = label;
        row.selected = layout == selection;
        // The first selected choice names the button. Without a match, or without choices, the
        // title stays empty.
        if (row.selected && !titled) {
            menu.button.title = label;
            titled = true;
        }
        menu.rows.push_back(std::move(row));
    }
    return menu;
}

ViewSections viewSections(ReportKind kind) {
    ViewSections sections;
    sections.basis = ReportSettings::hasBasis(kind);
    sections.aging = ReportSettings::isAging(kind);
    // Follows the same condition as the basis section, so the two appear together.
    sections.showsEmpty = ReportSettings::hasBasis(kind);
    sections.showsCodes = kind == ReportKind::profitAndLoss || kind == ReportKind::balanceSheet ||
                          kind == ReportKind::cashFlow || kind == ReportKind::trialBalance;
    sections.width = sections.aging ? 340 : 300;
    return sections;
}

std::vector<ReportScale> amountScales() { return {ReportScale::full, ReportScale::thousands, ReportScale::millions}; }

std::vector<ReportMenuRow> amountRows(const Report& report, const ReportOptions& options) {
    const Decimal largest = report.largestFigure();
    // What the scales can do depends on the largest figure of the report: it decides which are
    // offered and which one is shown, and it serves as the sample in each row.
    const std::vector<ReportScale> offered = offeredScales(largest);
    const ReportScale shown = shownScale(options.amounts, largest);
    std::vector<ReportMenuRow> rows;
    for (ReportScale scale : amountScales()) {
        ReportMenuRow row;
        row.title = ReportCaptions::menuLabel(scale);
        switch (scale) {
        case ReportScale::full:
            // The number of decimals comes from the shared format state and not from the
            // arguments, so the same report and options can give another text once that state
            // changes.
            row.detail = QString::fromStdString(Format::accounting(largest, Format::state().reportingScale));
            break;
        case ReportScale::thousands: {
            const Decimal quotient = largest / Decimal(1000);
            // Quotients below 100 keep one decimal: 45,600 reads as 45.6 K, while 250,000 has a
            // quotient of 250 and drops it.
            row.detail = QString::fromStdString(Format::accounting(quotient, quotient < Decimal(100) ? 1 : 0)) +
                         QStringLiteral(" K");
            break;
        }
        case ReportScale::millions:
            row.detail = QString::fromStdString(Format::accounting(largest / Decimal(1000000), 1)) + QStringLiteral(" M");
            break;
        }
        // Compares with the scale actually shown, which shownScale derives from the stored choice
        // and the figure, and not with the stored choice itself.
        row.selected = scale == shown;
        // A scale that is not offered keeps its row, disabled and with a reason, so the rows still
        // match amountScales position by position.
        row.enabled = std::find(offered.begin(), offered.end(), scale) != offered.end();
        if (!row.enabled) row.tooltip = tr("Your figures are already short: thousands would round them away.");
        rows.push_back(std::move(row));
    }
    return rows;
}

QString agingColumnsNote(const AgingOptions& options) {
    return tr("The columns read %@.", ReportCaptions::agingColumnsText(options));
}

QString showInvoicesNote(const AgingOptions& options) {
    return options.showsInvoices ? tr("Each invoice under its customer or vendor.")
                                 : tr("One row per customer or vendor.");
}

std::vector<QString> lengthLabels() {
    // The day lengths go through the plural lookup with their count; the month is a text of its
    // own, separate from 30 days.
    return {trn("%ld days", "1 day", 7), trn("%ld days", "1 day", 14), trn("%ld days", "1 day", 30), tr("1 month")};
}

} // namespace kelvo::ReportToolbarModel
