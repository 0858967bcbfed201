/*
 * Words the parts of a report that are not figures, such as column headings, covered periods, row
 * labels, aging buckets and scales, and formats scaled amounts and percentages. The functions keep
 * no state of their own, but their results depend on the current language and number format held
 * by `L10n` and `Format`, so a text must be built again after either changes. `reportRange`
 * decides which dates a report covers, and `periodText` and `closedState` build on it.
 * `columnTitle` likewise serves both the table headings and the comparison sentence.
 */
#include "app/views/reports/model/ReportCaptions.h"

#include <QStringList>

#include <cmath>
#include <cstdio>

#include "app/l10n/AccountGroupText.h"
#include "app/l10n/AppLanguage.h"
#include "app/l10n/L10n.h"
#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/model/HoldingTexts.h"
#include "core/base/BidiText.h"
#include "core/base/TextKey.h"
#include "core/base/UnicodeText.h"
#include "core/money/Format.h"
#include "core/reports/ReportBooks.h"

namespace kelvo {

int ReportContext::fiscalStart() const { return reportFiscalStartMonth(books); }

namespace ReportCaptions {

namespace {

QString text(const std::string& value) { return QString::fromStdString(value); }

// A number inside a caption (a year, a quarter, a bucket's days): no grouping, in the
// number style's digits, as the dates and amounts beside it are written.
std::string plain(int value) { return L10n::number(value); }

// True for one or more complete calendar months: 1 February to 31 March qualifies, 1 February to
// 30 March does not. A column without a start never does, so callers may dereference `from` once
// this holds.
bool isWholeMonths(const ReportColumn& column) {
    return column.from && column.from->day() == 1 && column.to == column.to.endOfMonth();
}

// The months from the fiscal start month to `month`, 0 to 11.
int monthsIntoYear(int month, int fiscalStart) { return ((month - fiscalStart) % 12 + 12) % 12; }

} // namespace

std::string language() { return Format::state().language; }

QString date(LocalDate day, std::string_view dateTemplate, bool standalone) {
    return QString::fromStdString(Format::date(day, dateTemplate, standalone));
}

QString longDate(LocalDate day) { return date(day, "yMMMMd"); }

// Gives nothing when no entry falls before the books' start. The sentence dereferences
// `booksStart`, so it relies on a non-empty list meaning that the books have a start date.
std::optional<QString> entriesBeforeBooksText(const ReportContext& context, const Report& report,
                                              std::optional<LocalDate> chosenFrom) {
    const std::vector<JournalEntry> entries = entriesBeforeBooks(context.books, report, chosenFrom);
    if (entries.empty()) return std::nullopt;
    std::vector<std::string> numbers;
    numbers.reserve(entries.size());
    for (const JournalEntry& entry : entries) numbers.push_back(entry.number);
    return tr("Entries dated before your books start (%@) count in the opening balances, not in this report: %@.",
              date(*booksStart(context.books), "yMMMd"), QString::fromStdString(ListText::joined(numbers)));
}

QString range(LocalDate from, LocalDate to) { return text(Format::range(from, to, Format::RangeStyle::medium)); }

// Tries the most specific wording first: the column's kind, then a fiscal year, a single month, a
// quarter, twelve whole months, and finally the two dates. The order matters, because a later test
// would also accept columns an earlier one names better.
QString columnTitle(const ReportContext& context, const ReportColumn& column) {
    const int fiscalStart = context.fiscalStart();
    switch (column.kind) {
    case ReportColumnKind::total: return tr("Total");
    case ReportColumnKind::label: return tr(column.label);
    case ReportColumnKind::asOf: return date(column.to, "yMMMd");
    case ReportColumnKind::period: break;
    }
    // A period without a start can only be named by the day it ends.
    if (!column.from) return date(column.to, "yMMMd");
    const LocalDate from = *column.from;
    if (column.isYear) {
        // Finds the first day of the fiscal year the column starts in. With an April start, a
        // column from 1 April 2025 gives 1 April 2025, while one from 1 February 2026 falls before
        // April and also goes back to 2025. `fiscalStart` must be 1 to 12, or there is no date to
        // dereference.
        const LocalDate start = *LocalDate::make(from.month() < fiscalStart ? from.year() - 1 : from.year(), fiscalStart, 1);
        const LocalDate end = start.addingMonths(12).addingDays(-1);
        // A fiscal year that does not start in January is named by the calendar year of its last
        // month: 11 months on from April 2025 is March 2026, hence "FY 2026".
        const QString year = fiscalStart == 1 ? text(plain(from.year())) : tr("FY %@", plain(from.addingMonths(11).year()));
        // A column that stops short of the fiscal year's last day is marked, so that a part year
        // is not read as a full one.
        return column.to < end ? tr("%@ to date", year) : year;
    }
    if (isWholeMonths(column)) {
        const LocalDate to = column.to;
        // The stand-alone form of the month is asked for, as the heading has no sentence around
        // it.
        if (from.year() == to.year() && from.month() == to.month()) return date(from, "yMMM", true);
        // Quarters count from the fiscal start. With an April start, July is 3 months in and opens
        // Q2, and January is 9 months in and opens Q4. A three-month span from May is 1 month in,
        // so it is no quarter and falls through to the dates.
        const int into = monthsIntoYear(from.month(), fiscalStart);
        if (into % 3 == 0 && to == from.addingMonths(2).endOfMonth())
            return tr("Q%@ %@", plain(into / 3 + 1), plain(to.year()));
        // Catches a full fiscal year in a column not flagged `isYear`. Here the column is known to
        // be complete, so the year of its last day names it and no "to date" is needed.
        if (from.month() == fiscalStart && to == from.addingMonths(11).endOfMonth())
            return fiscalStart == 1 ? text(plain(from.year())) : tr("FY %@", plain(to.year()));
    }
    return range(from, column.to);
}

// Aging columns are matched to the bucket titles by position, so both must run in the same order.
// Columns beyond the buckets, such as a total, take their ordinary title.
std::vector<QString> columnTitles(const ReportContext& context, const Report& report) {
    std::vector<QString> titles;
    titles.reserve(report.columns.size());
    if (report.kind == ReportKind::receivablesAging || report.kind == ReportKind::payablesAging) {
        const std::vector<AgingBucketTitle> buckets = context.aging.titles();
        for (std::size_t i = 0; i < report.columns.size(); ++i)
            titles.push_back(i < buckets.size() ? agingTitle(buckets[i], false)
                                                : columnTitle(context, report.columns[i]));
        return titles;
    }
    for (const ReportColumn& column : report.columns) titles.push_back(columnTitle(context, column));
    return titles;
}

namespace {

// These kinds report movements between two dates; the others show a position on one day, so their
// ranges carry no start.
bool coversPeriod(ReportKind kind) {
    return kind == ReportKind::profitAndLoss || kind == ReportKind::cashFlow || kind == ReportKind::realizedGains;
}

} // namespace

// An empty start in the result means "as of" the end date. A report without columns is taken to
// stand at today.
ReportRange reportRange(const ReportContext& context, const Report& report) {
    if (report.columns.empty()) return {std::nullopt, context.today};
    ReportRange range{std::nullopt, report.columns.front().to};
    if (!coversPeriod(report.kind)) return range;
    range.from = report.columns.front().from;
    if (report.isByYear()) {
        // Spans from the first column's start to the last column's end, which requires the years
        // to run from earliest to latest.
        range.to = report.columns.back().to;
        return range;
    }
    // A total column covers the whole period where the first column may hold only a part. With
    // January, February, March and a total to 31 March, the first column alone would end the range
    // on 31 January.
    for (const ReportColumn& column : report.columns) {
        if (column.kind != ReportColumnKind::total) continue;
        range.to = column.to;
        // A total without a start of its own keeps the first column's.
        if (column.from) range.from = column.from;
        break;
    }
    return range;
}

// Empty when there are no columns. A report over a period whose start is unknown falls back to the
// "As of" wording, since a range needs both dates.
QString periodText(const ReportContext& context, const Report& report) {
    if (report.columns.empty()) return {};
    const ReportRange covered = reportRange(context, report);
    if (coversPeriod(report.kind) && covered.from) return range(*covered.from, covered.to);
    return tr("As of %@", date(report.columns.front().to, "yMMMd"));
}

// The comparison is read from the second column, so it needs both the change flag and at least two
// columns. The column's kind picks the wording: a day, a month within a sentence, or the same
// title as its heading.
std::optional<QString> comparisonText(const ReportContext& context, const Report& report) {
    if (!report.showsChange || report.columns.size() < 2) return std::nullopt;
    const ReportColumn& second = report.columns[1];
    if (second.kind == ReportColumnKind::asOf) return tr("compared with %@", date(second.to, "yMMMd"));
    // A month inside the sentence takes the form a sentence writes ("comparé à nov. 2026"), not
    // the heading's stand-alone one ("Nov. 2026").
    if (second.kind == ReportColumnKind::period && second.from && !second.isYear && isWholeMonths(second) &&
        second.from->year() == second.to.year() && second.from->month() == second.to.month())
        return tr("compared with %@", date(*second.from, "yMMM"));
    return tr("compared with %@", columnTitle(context, second));
}

// Compares the last closed day with the covered range. Books closed through 31 March make a
// January to March report closed, a January to June one partly closed, and leave an April to June
// one open. Without a start in the range, partly closed cannot occur.
ClosedState closedState(const ReportContext& context, const Report& report) {
    const std::optional<LocalDate> closed = context.books.closedThrough;
    if (!closed) return {};
    const ReportRange covered = reportRange(context, report);
    if (*closed >= covered.to) return {ClosedState::Kind::closed, *closed};
    if (covered.from && *closed >= *covered.from) return {ClosedState::Kind::partlyClosed, *closed};
    return {};
}

QString basisText(const Report& report) {
    return report.basis == ReportBasis::cash ? tr("Cash basis") : tr("Accrual basis");
}

// `shortForm` drops the unit only from the day buckets: "31–60 days" becomes "31–60", and "Over 90
// days" becomes "Over 90". Month buckets read the same in both forms.
QString agingTitle(const AgingBucketTitle& title, bool shortForm) {
    const std::string span = plain(title.from) + "\u2013" + plain(title.to);
    switch (title.kind) {
    case AgingBucketTitle::Case::current: return tr("Current");
    case AgingBucketTitle::Case::days: return shortForm ? text(span) : tr("%@ days", span);
    case AgingBucketTitle::Case::overDays:
        return shortForm ? tr("Over %@", plain(title.from)) : tr("Over %@ days", plain(title.from));
    case AgingBucketTitle::Case::months:
        // The range from 0 to 1 has its own sentence, as "0–1 months" would read badly; the
        // open-ended case below treats a single month likewise.
        return title.from == 0 && title.to == 1 ? tr("Up to 1 month") : tr("%@ months", span);
    case AgingBucketTitle::Case::overMonths:
        return title.from == 1 ? tr("Over 1 month") : tr("Over %@ months", plain(title.from));
    }
    return {};
}

QString agingColumnsText(const AgingOptions& options) {
    QStringList parts;
    for (const AgingBucketTitle& title : options.titles()) parts << agingTitle(title, true);
    return ListText::joined(parts);
}

// Lowers the first letter of a name placed inside a sentence, in the listed languages only;
// German, for one, keeps capitals on its nouns.
QString sentenceCase(const QString& value) {
    const AppLanguage language = L10n::language();
    if (language != AppLanguage::en && language != AppLanguage::id && language != AppLanguage::es &&
        language != AppLanguage::fr && language != AppLanguage::pt)
        return value;
    // The size test guards `at(1)`. A capital second letter marks an abbreviation, so "Operating"
    // becomes "operating" while "VAT" stays as it is.
    if (value.size() < 2 || !value.at(1).isLower()) return value;
    return value.left(1).toLower() + value.mid(1);
}

namespace {

QString soldQuantity(const std::string& written) {
    // A sale's row carries its quantity and the holding's unit in English ("12 shares"): the
    // unit is the interface's word in the form of the count, as on the investments screen; a
    // unit of the user's own has no translation and shows as typed. The count keeps the
    // decimals it has (2.5 units), as the quantity column beside it writes it.
    const std::size_t space = written.find(' ');
    // Only the first space splits the text, so a unit of several words stays whole. Text without a
    // space, or not starting with a number, gives no quantity and is returned unchanged below.
    const std::optional<Decimal> quantity =
        space == std::string::npos ? std::nullopt : Decimal::parse(written.substr(0, space));
    if (!quantity) return text(written);
    return HoldingTexts::countedUnits(*quantity, HoldingTexts::neededDecimals(*quantity),
                                      std::string_view(written).substr(space + 1));
}

} // namespace

// Goes from the special rows to the general ones: dated sales, documents, untranslated names, two
// realized-gains wordings, then the translated label with its argument. An earlier branch wins, so
// a new case belongs above any that would also match it.
QString label(const ReportRow& row, const Report& report) {
    // Account group rows and their totals carry the group's stored name, which may be a group
    // the program names itself.
    const bool accountGroup = row.id.find(".group.") != std::string::npos;
    // `lowers` puts the argument in sentence case, so "Operating" can read "Total operating".
    // Without an argument it has no effect.
    const auto translated = [&](bool lowers) {
        if (row.argument) {
            const QString argument = accountGroup ? accountGroupText(*row.argument)
                                     : row.id.starts_with("sale.") ? soldQuantity(*row.argument)
                                                                   : text(*row.argument);
            const QString shown = lowers ? sentenceCase(argument) : argument;
            // A group's total, of accounts or of a holding's sales, puts the group's name where
            // the language puts it ("運営合計", "トヨタ自動車合計").
            if (row.label == "Total %@") return trc("Total %@", "group", shown);
            return tr(row.label, shown);
        }
        return tr(row.label);
    };
    // Comes before the document branch so that a dated realized-gains detail row shows its date
    // first, even if it also has a document.
    if (row.style == ReportRowStyle::detail && report.kind == ReportKind::realizedGains && row.date)
        return date(*row.date, "yMMMd") + QStringLiteral(" \u00B7 ") + translated(false);
    // Labels and arguments of document rows are shown as stored, without translation. An argument
    // takes precedence over the date, and only a row without one gets the "due" wording.
    if (row.style == ReportRowStyle::detail && row.documentID) {
        if (row.argument) return text(row.label) + QStringLiteral(" \u00B7 ") + text(*row.argument);
        // The numbered placeholders let a translation put the date before the label.
        if (row.date) return tr("%1$@ · due %2$@", row.label, date(*row.date, "yMMMd"));
        return text(row.label);
    }
    if (!row.translate) return accountGroup ? accountGroupText(row.label) : text(row.label);
    // The realized gains' section of holdings sold shares its English word with the revenue
    // account of the starter charts ("Sales"), which other languages name apart.
    if (report.kind == ReportKind::realizedGains && row.id == "sales") return trc("Sales", "holdings sold");
    // Its income is what the holdings paid (dividends, interest), which other languages name
    // apart from a business's income.
    if (report.kind == ReportKind::realizedGains && row.id == "income.total")
        return trc("Total income", "investment income");
    // Arguments in a realized-gains report can be the names of holdings, which must keep their
    // capitals; the other reports lower theirs.
    return translated(report.kind != ReportKind::realizedGains);
}

// Counts from the row's date to the end of the first column: due 31 March and reported as of 12
// April is 12 days. An item due that day or later gives nothing, and so does a row with an
// argument, whose label shows no due date.
std::optional<int> daysLate(const ReportRow& row, const Report& report) {
    if (report.kind != ReportKind::receivablesAging && report.kind != ReportKind::payablesAging) return std::nullopt;
    if (row.style != ReportRowStyle::detail || row.argument || !row.date || report.columns.empty()) return std::nullopt;
    const std::int64_t days = report.columns.front().to.daysSince(*row.date);
    if (days <= 0) return std::nullopt;
    return static_cast<int>(days);
}

QString currencyText(ReportScale scale, std::string_view code) {
    // A `string_view` need not end in a null character, so the length is passed along.
    const QString currency = QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size()));
    switch (scale) {
    case ReportScale::full: return currency;
    case ReportScale::thousands: return tr("%@, in thousands", currency);
    case ReportScale::millions: return tr("%@, in millions", currency);
    }
    return currency;
}

// Full amounts follow the decimals set in the shared format state; the shortened scales have fixed
// ones.
int scaleDecimals(ReportScale scale) {
    switch (scale) {
    case ReportScale::full: return Format::state().reportingScale;
    case ReportScale::thousands: return 0;
    case ReportScale::millions: return 1;
    }
    return 0;
}

QString scaledText(ReportScale scale, const Decimal& amount) {
    const int decimals = scaleDecimals(scale);
    const Decimal quotient = amount / divisor(scale);
    // The test is on the rounded quotient, so an amount too small for its scale prints as a dash
    // and not as a zero: 40,000 in millions is 0.04, which rounds to 0.0 at one decimal.
    if (quotient.rounded(decimals, RoundingMode::plain).isZero()) return QStringLiteral("\u2014");
    return text(Format::accounting(quotient, decimals));
}

QString menuLabel(ReportScale scale) {
    switch (scale) {
    // The context "amounts" lets translators word "Full" for this use alone.
    case ReportScale::full: return trc("Full", "amounts");
    case ReportScale::thousands: return tr("In thousands");
    case ReportScale::millions: return tr("In millions");
    }
    return {};
}

// Takes a fraction, not a percentage: 0.125 is passed on as 12.5, with one decimal.
QString percentSigned(const Decimal& fraction) {
    return text(Format::signedPercent(fraction * Decimal(100), 1, RoundingMode::plain));
}

// Returns source texts rather than translations; `kindTitle` and the print preparation translate
// them when they need them, so the result follows the current language.
const char* kindTitleKey(ReportKind kind) noexcept {
    switch (kind) {
    case ReportKind::profitAndLoss: return textKey("Profit and loss");
    case ReportKind::balanceSheet: return textKey("Balance sheet");
    case ReportKind::cashFlow: return textKey("Cash flow");
    case ReportKind::trialBalance: return textKey("Trial balance");
    case ReportKind::receivablesAging: return textKey("Receivables aging");
    case ReportKind::payablesAging: return textKey("Payables aging");
    case ReportKind::realizedGains: return textKey("Realized gains and investment income");
    }
    return "";
}

QString kindTitle(ReportKind kind) { return tr(kindTitleKey(kind)); }

// A legal name of nothing but blanks counts as absent. One with other characters is returned as
// stored, including blanks around it, since trimming serves only the test.
std::string companyName(const std::optional<std::string>& legalName, const std::string& booksName) {
    if (legalName && !UnicodeText::trimmingBlanks(*legalName).empty()) return *legalName;
    return booksName;
}

std::string companyName(const Workspace& books) { return companyName(books.profile.legalName, books.name); }

} // namespace ReportCaptions

} // namespace kelvo

