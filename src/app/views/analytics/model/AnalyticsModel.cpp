/*
 * Derives from the books, a month and a range the data the analytics cards share, and the labels
 * written from it. buildAnalyticsModel fixes the selected month first, then asks for the profit
 * periods that hang on it. The AnalyticsRange functions do the month arithmetic for paging and for
 * the stored choice, and the rest turns dates into range labels, report options and a chat
 * question.
 */
#include "app/views/analytics/model/AnalyticsModel.h"

#include <algorithm>

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/views/analytics/model/AnalyticsText.h"
#include "core/money/Format.h"
#include "core/preferences/Preferences.h"

namespace kelvo {

std::vector<ProfitPeriod> AnalyticsModel::booked() const {
    std::vector<ProfitPeriod> result;
    std::copy_if(months.begin(), months.end(), std::back_inserter(result),
                 [](const ProfitPeriod& period) { return period.inBooks; });
    return result;
}

LocalDate AnalyticsModel::rangeFrom() const {
    // With no months the selected month stands in. A start of 15 March 2025 in a range beginning
    // January 2025 gives 1 March; a start in 2024 leaves 1 January.
    const LocalDate first = months.empty() ? month : months.front().start;
    return start ? std::max(first, start->startOfMonth()) : first;
}

namespace {

bool beganInsideRange(const AnalyticsModel& model) {
    const auto booked = std::count_if(model.months.begin(), model.months.end(),
                                      [](const ProfitPeriod& period) { return period.inBooks; });
    // Fewer booked months than the range means that part of it lies outside the books: 9 of 12
    // gives the "since" label, 12 of 12 the plain count.
    return booked < model.range;
}

} // namespace

QString AnalyticsModel::rangeLabel() const {
    if (beganInsideRange(*this)) return trc("since %@", "a month", AnalyticsText::date(rangeFrom(), "yMMM", false));
    return kelvo::trn("%ld months", "1 month", range);
}

QString AnalyticsModel::rangeShort() const {
    if (beganInsideRange(*this)) return trc("since %@", "a month", AnalyticsText::date(rangeFrom(), "LLL", false));
    return kelvo::trn("%ld mo", "1 mo", range);
}

// Compared by whole months: with a start of 15 March 2025, March counts as the first month and
// April does not.
bool AnalyticsModel::isFirstMonth() const { return !start || month <= start->startOfMonth(); }

AnalyticsModel buildAnalyticsModel(const AnalyticsBooks& books, LocalDate today, LocalDate month, int range) {
    AnalyticsModel model;
    model.books = &books;
    model.today = today;
    model.month = month.startOfMonth();
    // A count below one would leave the cards without a month to read.
    model.range = std::max(range, 1);
    model.c = books.books().reporting;
    const bool current = model.month.year() == today.year() && model.month.month() == today.month();
    model.asOf = current ? today : model.month.endOfMonth();
    model.start = books.analyticsStart();
    model.months = profitMonths(books, model.month, model.range, today);
    // Ends `range` months before the selected month, so it meets `months` without overlap: for
    // June 2025 and 12, it ends in June 2024.
    model.prior = profitMonths(books, model.month.addingMonths(-model.range), model.range, today);
    model.quarterly = model.range > 12;
    // The chart stays put while the selection pages inside the last `range` months.
    const LocalDate chartEnd =
        AnalyticsRange::monthsBetween(model.month, today) < model.range ? today.startOfMonth() : model.month;
    if (model.quarterly) {
        // Three months to a bar: a range of 24 gives 8 quarters.
        model.chart = profitQuarters(books, chartEnd, model.range / 3, today);
        model.selected = profitQuarters(books, model.month, 1, today).front();
    } else {
        model.chart = profitMonths(books, chartEnd, model.range, today);
        // Relies on the range being at least 1, as set above, and on the months running oldest
        // first.
        model.selected = model.months.back();
    }
    model.previous = profitMonths(books, model.month.addingMonths(-1), 1, today).front();
    model.cashMonths = profitMonths(books, chartEnd, 12, today);
    return model;
}

namespace AnalyticsRange {

int stored(const Preferences& preferences) {
    const std::optional<std::int64_t> value = preferences.value(key).integer();
    if (!value) return 12;
    // Clamped while still 64 bits wide, so the cast to int cannot lose anything. Other values pass
    // through as they are; effective() is what maps them to a valid choice.
    return static_cast<int>(std::clamp<std::int64_t>(*value, -1000, 1000));
}

void store(Preferences& preferences, int range) { preferences.set(key, JSONValue(range)); }

int effective(int stored) noexcept { return stored == 6 || stored == 12 || stored == 24 ? stored : 12; }

std::int64_t monthsBetween(LocalDate from, LocalDate to) noexcept {
    // Widened before the multiplication so that it cannot overflow an int. November 2024 to
    // February 2025 is 1 * 12 + (2 - 11) = 3; the result is negative when `to` is the earlier
    // month.
    return (static_cast<std::int64_t>(to.year()) - from.year()) * 12 + (to.month() - from.month());
}

LocalDate selectedMonth(LocalDate today, int offset) { return today.startOfMonth().addingMonths(offset); }

int earliestOffset(const std::optional<LocalDate>& start, LocalDate today) noexcept {
    // A missing start is replaced by today, which gives 0, and a start in a later month gives 0
    // too. March 2024 seen from June 2025 gives -15.
    const std::int64_t months = monthsBetween(start.value_or(today), today);
    return months > 0 ? static_cast<int>(-months) : 0;
}

int pickOffset(LocalDate date, LocalDate today, int earliest) noexcept {
    // Counted from today to the date, so past months are negative and later ones are held at 0.
    // `earliest` must not be above 0, as std::clamp needs ordered bounds; earliestOffset() keeps
    // to that.
    return static_cast<int>(std::clamp<std::int64_t>(monthsBetween(today, date), earliest, 0));
}

} // namespace AnalyticsRange

QString analyticsRangeText(LocalDate from, LocalDate to) {
    const auto date = [](LocalDate day, std::string_view dateTemplate) {
        return AnalyticsText::date(day, dateTemplate, false);
    };
    if (from.year() == to.year() && from.month() == to.month()) return date(from, "yMMM");
    const QString dash = QStringLiteral("\u2013");
    if (from.year() != to.year()) return date(from, "yMMM") + dash + date(to, "yMMM");
    // Within one year the year is written once: on the first month where the language puts the
    // year in front, otherwise after the second month.
    if (Format::yearLeadsMonth()) return date(from, "yMMM") + dash + date(to, "LLL");
    return date(from, "LLL") + dash + date(to, "LLL") + QLatin1Char(' ') +
           QString::fromStdString(L10n::number(to.year()));
}

QString quarterLabel(LocalDate date, bool shortForm) {
    // The quarter as the interface language names it ("Q2", "T2", "الربع الثاني"); the short
    // form sets it beside the year's last two digits in the order its translation gives.
    if (!shortForm) return AnalyticsText::date(date, "yQQQ");
    return trc("%@ ’%@", "a quarter and its year’s last two digits", AnalyticsText::date(date, "QQQ"),
               AnalyticsText::date(date, "yy"));
}

namespace AnalyticsReports {

ReportOptions periodOptions(ReportOptions options, LocalDate from, LocalDate to) {
    if (from.year() == to.year() && from.month() == to.month()) {
        // The month and the custom dates exclude each other, so each branch clears the other's
        // fields in the options it was given.
        options.month = from.startOfMonth();
        options.customFrom.reset();
        options.customTo.reset();
        options.layout = ReportLayout::single;
        return options;
    }
    options.month.reset();
    options.customFrom = from;
    options.customTo = to;
    // January to December 2025 is 11 months apart and stays by month; January 2025 to January 2026
    // is 12 apart and goes by quarter.
    options.layout = AnalyticsRange::monthsBetween(from, to) >= 12 ? ReportLayout::byQuarter : ReportLayout::byMonth;
    return options;
}

} // namespace AnalyticsReports

QString explainQuestion(const AnalyticsModel& model) {
    return kelvo::tr("Explain what moved net income between %@ and %@: which accounts and contacts changed, and why.",
                     AnalyticsText::date(model.month.addingMonths(-1), "yMMMM"),
                     AnalyticsText::date(model.month, "yMMMM"));
}

} // namespace kelvo
