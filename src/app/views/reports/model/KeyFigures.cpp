/*
 * Turns a finished report into the tiles shown above it, then works out how they share a line and
 * what a screen reader says for them. figures() picks a builder by report kind; the builders read
 * amounts by row id and column, format them, and attach a second line that compares, checks or
 * notes. base() names the column to compare with, and several builders fall back to another second
 * line when it has none. rows() takes the finished tiles and tries value sizes through fits(), so
 * it runs after figures() and on the same report. Nothing is stored between calls, though the
 * period average reads the shared Format::state().
 */
#include "app/views/reports/model/KeyFigures.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

#include "app/l10n/CountText.h"
#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"
#include "app/views/kit/model/PeriodText.h"
#include "app/views/kit/model/SpokenText.h"
#include "app/views/reports/model/ReportCaptions.h"
#include "app/views/reports/model/ReportSettings.h"
#include "app/views/reports/model/ScreenReport.h"
#include "core/base/TextKey.h"
#include "core/chart/ControlChecks.h"
#include "core/money/Format.h"
#include "core/reports/AgingReport.h"
#include "core/reports/ReportMath.h"

namespace kelvo::KeyFigures {

namespace {

using Second = KeyFigure::Second;

// A row or cell without a value counts as zero, so a tile shows a zero amount instead of failing.
// A mistyped row id therefore goes unnoticed here and also yields zero.
Decimal valueOr(const Report& report, const char* id, int column) {
    return report.value(id, column).value_or(Decimal());
}

QString money(const ReportContext& context, const Decimal& amount, bool showPlus = false) {
    return QString::fromStdString(Format::money(amount, context.books.reporting, showPlus));
}

// Zero gets the neutral text colour, so an empty report looks neither good nor bad.
ColorRole signColor(const Decimal& amount) {
    if (amount.isZero()) return ColorRole::textPrimary;
    return amount.signum() > 0 ? ColorRole::positive : ColorRole::negative;
}

// The braces fill Second in the order its fields are declared: kind, text, passed, change, color.
// Reordering the struct means changing this and check() as well.
Second note(QString text) { return {Second::Kind::note, std::move(text), true, std::nullopt, ColorRole::textTertiary}; }

Second check(bool passed, QString text) {
    return {Second::Kind::check, std::move(text), passed, std::nullopt, passed ? ColorRole::positive : ColorRole::warning};
}

// The comparison line of a figure `value` against `baseValue`.
Second comparison(const ReportContext& context, const Report& report, int baseColumn, const Decimal& value,
                  const Decimal& baseValue, std::optional<bool> goodWhenUp) {
    Second line;
    line.kind = Second::Kind::compare;
    line.text = baseTitle(context, report, baseColumn) + QLatin1Char(' ') + FigureText::piece(money(context, baseValue));
    // When percentChange gives no result, `change` stays empty and the line shows the compared
    // amount alone.
    if (const std::optional<Decimal> fraction = ReportMath::percentChange(value, baseValue))
        line.change = ReportCaptions::percentSigned(*fraction);
    const Decimal moved = value - baseValue;
    // An unset goodWhenUp means the direction carries no judgement, as for assets or cash, so the
    // line stays neutral however far the figure moved.
    if (moved.isZero() || !goodWhenUp) {
        line.color = ColorRole::textSecondary;
    } else {
        const bool rose = moved.signum() > 0;
        // Good means the direction matches goodWhenUp. Going from 100 to 120 gives moved = 20 and
        // rose = true: positive when goodWhenUp is true, negative when it is false.
        line.color = rose == *goodWhenUp ? ColorRole::positive : ColorRole::negative;
    }
    return line;
}

// Reads the compared amount from row `id` in the base column, so `value` has to come from the same
// row for the two to be comparable. An empty result means there is no base column, which callers
// use as the signal to show another line.
std::optional<Second> compared(const ReportContext& context, const Report& report, const char* id,
                               const Decimal& value, std::optional<bool> goodWhenUp) {
    const std::optional<int> column = base(report);
    if (!column) return std::nullopt;
    return comparison(context, report, *column, value, valueOr(report, id, *column), goodWhenUp);
}

// Leaves `bar` unset; aging() fills it in afterwards for its age bar tile.
KeyFigure tile(QString label, QString value, ColorRole color, std::optional<Second> second = std::nullopt) {
    KeyFigure figure;
    figure.label = std::move(label);
    figure.value = std::move(value);
    figure.color = color;
    figure.second = std::move(second);
    return figure;
}

std::vector<KeyFigure> trialBalance(const ReportContext& context, const Report& report) {
    const Decimal total = valueOr(report, "total", 0);
    // A report that carries no check takes the passed branch, which also keeps the other branch
    // from reading the difference of an absent check.
    Second line = !report.check || report.check->passed
                      ? check(true, tr("Balanced · debits = credits"))
                      : check(false, tr("Off by %@ · debits and credits differ", FigureText::piece(money(context, report.check->difference))));
    return {tile(tr("Total"), money(context, total), ColorRole::textPrimary, line)};
}

// Reads its amounts from column 3 directly, not through summaryColumn(), so a change to this
// report's column order has to be carried over here.
std::vector<KeyFigure> realizedGains(const ReportContext& context, const Report& report) {
    const Decimal sales = valueOr(report, "sales.total", 3);
    const Decimal income = valueOr(report, "income.total", 3);
    const Decimal net = valueOr(report, "net", 3);
    std::optional<Second> nothingSold;
    // rfind with position 0 tests for a prefix only. The dot matters: "sale.7" counts as a sale,
    // while the total row "sales.total" does not.
    const bool anySale = std::any_of(report.rows.begin(), report.rows.end(),
                                     [](const ReportRow& row) { return row.id.rfind("sale.", 0) == 0; });
    if (!anySale) {
        const ReportRange range = ReportCaptions::reportRange(context, report);
        const QString period =
            range.from ? QString::fromStdString(PeriodText::range(*range.from, range.to)) : QString();
        nothingSold = note(tr("nothing sold in %@", period));
    }
    // Only the total is written with a plus sign when positive; the other two amounts rely on
    // their colour.
    return {tile(tr("Realized gains"), money(context, sales), signColor(sales), nothingSold),
            tile(tr("Income, net"), money(context, income), signColor(income)),
            tile(tr("Total"), money(context, net, true), signColor(net))};
}

// Spending is the sum of two rows, cost and operating, while income and net each come from one.
// That is why the spending comparison is put together here and the other two go through
// compared(), which reads a single row id.
std::vector<KeyFigure> profitAndLoss(const ReportContext& context, const Report& report, const ReportOptions& options) {
    const int summary = report.summaryColumn();
    const Decimal income = valueOr(report, "income.total", summary);
    const Decimal spending = valueOr(report, "cost.total", summary) + valueOr(report, "operating.total", summary);
    const Decimal net = valueOr(report, "net", summary);
    const bool cash = report.basis == ReportBasis::cash;
    // In a by-year report several years stand side by side, so the labels name the one the figures
    // come from. The bounds test protects the column lookup.
    QString suffix;
    if (report.isByYear() && summary < static_cast<int>(report.columns.size()))
        suffix = BidiText::separator() +
                 ReportCaptions::columnTitle(context, report.columns[static_cast<std::size_t>(summary)]);
    const std::optional<int> column = base(report);

    std::optional<Second> spendingLine;
    if (column) {
        const Decimal before = valueOr(report, "cost.total", *column) + valueOr(report, "operating.total", *column);
        Second line;
        line.kind = Second::Kind::compare;
        line.text = baseTitle(context, report, *column) + QLatin1Char(' ') + FigureText::piece(money(context, before));
        if (const std::optional<Decimal> fraction = ReportMath::percentChange(spending, before))
            line.change = ReportCaptions::percentSigned(*fraction);
        const int moved = (spending - before).signum();
        // Spending more is bad, so the colours run opposite to income: 500 against 400 before
        // gives moved = 1 and the negative colour, while 300 against 400 gives the positive one.
        line.color = moved == 0 ? ColorRole::textSecondary : (moved > 0 ? ColorRole::negative : ColorRole::positive);
        spendingLine = line;
    }

    // The net tile's second line goes by priority: the comparison if there is a base column, else
    // on cash basis the accrual result, else the margin. The order matters, since each later case
    // runs only while netLine is still empty.
    std::optional<Second> netLine = compared(context, report, "net", net, true);
    if (!netLine && cash) {
        ReportOptions accrual = options;
        accrual.basis = ReportBasis::accrual;
        // Builds the whole report a second time, so this path costs far more than the others. Only
        // the basis differs in the copied options, which is what lets the same `summary` index be
        // used to read the net from it.
        const Report books = buildScreenReport(context.books, context.today, ReportKind::profitAndLoss, accrual);
        netLine = note(tr("accrual basis: %@", FigureText::piece(money(context, valueOr(books, "net", summary)))));
    } else if (!netLine && income.signum() > 0) {
        // The positive income required above rules out division by zero and a margin on negative
        // income. Net 300 on income 1200 gives 0.25; the plus sign is removed because this is a
        // share, not a change.
        netLine = note(tr("%@ margin", FigureText::piece(ReportCaptions::percentSigned(net / income).remove(QLatin1Char('+')))));
    }
    return {tile((cash ? tr("Income received") : tr("Income")) + suffix, money(context, income),
                 income.isZero() ? ColorRole::textPrimary : ColorRole::positive,
                 compared(context, report, "income.total", income, true)),
            tile((cash ? tr("Expenses paid") : tr("Expenses")) + suffix, money(context, spending),
                 spending.isZero() ? ColorRole::textPrimary : ColorRole::negative, spendingLine),
            tile((cash ? tr("Net income · cash") : tr("Net income")) + suffix, money(context, net), signColor(net),
                 netLine)};
}

// Summarises a report split into months or quarters. The best and weakest periods come from the
// individual columns, while the total and the average start from the summary column.
std::vector<KeyFigure> periodFigures(const ReportContext& context, const Report& report, const ReportOptions& options) {
    // Each net is kept with its column index, so that the best and weakest can be named later even
    // though skipped columns leave gaps.
    std::vector<std::pair<int, Decimal>> pairs;
    for (std::size_t i = 0; i < report.columns.size(); ++i) {
        const ReportColumn& column = report.columns[i];
        // Columns that are not periods, such as a total, would otherwise win as the best period,
        // and unavailable ones would lower the average by raising the count.
        if (column.kind != ReportColumnKind::period || !column.available) continue;
        if (const std::optional<Decimal> net = report.value("net", static_cast<int>(i)))
            pairs.emplace_back(static_cast<int>(i), *net);
    }
    const Decimal total = valueOr(report, "net", report.summaryColumn());
    const bool quarters = options.layout == ReportLayout::byQuarter;
    const auto name = [&](int index) {
        const ReportColumn& column = report.columns[static_cast<std::size_t>(index)];
        if (quarters) return ReportCaptions::columnTitle(context, column);
        // A column without a start date is named by its end date instead.
        return ReportCaptions::date(column.from.value_or(column.to), "yMMMM", true);
    };
    std::optional<std::pair<int, Decimal>> best;
    std::optional<std::pair<int, Decimal>> weakest;
    for (const auto& pair : pairs) {
        // The strict comparisons keep the earliest period on a tie: with nets 50, 80, 80 the best
        // is the second column, not the third. With a single period, best and weakest are the same
        // one.
        if (!best || pair.second > best->second) best = pair;
        if (!weakest || pair.second < weakest->second) weakest = pair;
    }
    const int count = static_cast<int>(pairs.size());
    // Without periods the average is zero, which avoids dividing by zero. Otherwise the total is
    // divided by the number of periods that had a net: 1000 over 3 periods at a scale of 2 becomes
    // 333.33.
    const Decimal average =
        count == 0 ? Decimal() : (total / Decimal(count)).rounded(Format::state().reportingScale, RoundingMode::plain);
    const Decimal bestNet = best ? best->second : Decimal();
    const Decimal weakestNet = weakest ? weakest->second : Decimal();
    QString countText;
    if (quarters) {
        countText = trn("%ld quarters", "1 quarter", count);
    } else {
        countText = trn("%ld months", "1 month", count);
    }
    return {tile(tr("Net income"), money(context, total), signColor(total),
                 note(ReportCaptions::periodText(context, report))),
            tile(quarters ? tr("Best quarter") : tr("Best month"), money(context, bestNet), signColor(bestNet),
                 best ? std::optional<Second>(note(name(best->first))) : std::nullopt),
            tile(quarters ? tr("Weakest quarter") : tr("Weakest month"), money(context, weakestNet),
                 signColor(weakestNet), weakest ? std::optional<Second>(note(name(weakest->first))) : std::nullopt),
            tile(quarters ? tr("Quarterly average") : tr("Monthly average"), money(context, average),
                 signColor(average), note(countText))};
}

std::vector<KeyFigure> balanceSheet(const ReportContext& context, const Report& report) {
    const int summary = report.summaryColumn();
    const Decimal assets = valueOr(report, "assets.total", summary);
    const Decimal liabilities = valueOr(report, "liabilities.total", summary);
    const Decimal equity = valueOr(report, "equity.total", summary);
    const bool balanced = !report.check || report.check->passed;
    const Second checkLine =
        balanced ? check(true, tr("Balanced · assets = liabilities + equity"))
                 : check(false, tr("Off by %@ · assets differ from liabilities + equity",
                                   FigureText::piece(money(context, report.check->difference))));
    std::optional<Second> equityLine;
    // A failed check takes the place of the comparison, so an imbalance shows even when there is a
    // column to compare with. Having tested base() here, compared() is sure to return a line.
    if (base(report) && balanced) {
        equityLine = compared(context, report, "equity.total", equity, std::nullopt);
    } else {
        equityLine = checkLine;
    }
    // The comparisons pass no goodWhenUp, so growth in assets, liabilities or equity is shown
    // without a good or bad colour.
    return {tile(tr("Assets"), money(context, assets), ColorRole::textPrimary,
                 compared(context, report, "assets.total", assets, std::nullopt)),
            tile(tr("Liabilities"), money(context, liabilities), ColorRole::textPrimary,
                 compared(context, report, "liabilities.total", liabilities, std::nullopt)),
            tile(tr("Equity"), money(context, equity), ColorRole::textPrimary, equityLine)};
}

std::vector<KeyFigure> cashFlow(const ReportContext& context, const Report& report) {
    const int summary = report.summaryColumn();
    const Decimal start = valueOr(report, "cash.start", summary);
    const Decimal end = valueOr(report, "cash.end", summary);
    const Decimal change = valueOr(report, "change", summary);
    std::optional<LocalDate> startDate;
    std::optional<LocalDate> endDate;
    // The opening date comes from the first total column that has a start. Only if there is none
    // does the summary column's own start serve, while the closing date is always taken from the
    // summary column.
    for (const ReportColumn& column : report.columns) {
        if (column.kind == ReportColumnKind::total && column.from) {
            startDate = column.from;
            break;
        }
    }
    if (summary < static_cast<int>(report.columns.size())) {
        const ReportColumn& column = report.columns[static_cast<std::size_t>(summary)];
        if (!startDate) startDate = column.from;
        endDate = column.to;
    }
    const auto dateText = [](const std::optional<LocalDate>& day) {
        return day ? ReportCaptions::date(*day, "MMMd") : QString();
    };
    std::optional<Second> changeLine = compared(context, report, "change", change, std::nullopt);
    // Without a base column the change is shown relative to the opening cash, which must not be
    // zero. Dividing by the magnitude keeps the sign true when the opening balance is negative:
    // from -200 to -100 gives 100 / 200, a rise of 50%, where dividing by -200 would report a
    // fall.
    if (!changeLine && !start.isZero())
        changeLine = note(tr("%@ in the period",
                             FigureText::piece(ReportCaptions::percentSigned((end - start) / start.magnitude()))));
    const Second banks = !report.check || report.check->passed
                             ? check(true, tr("Matches the banks"))
                             : check(false, tr("Off by %@ against the banks", money(context, report.check->difference)));
    // The plus sign is requested only for a change other than zero.
    return {tile(tr("Cash on %@", dateText(startDate)), money(context, start), ColorRole::textPrimary),
            tile(tr("Net change"), money(context, change, !change.isZero()), signColor(change), changeLine),
            tile(tr("Cash on %@", dateText(endDate)), money(context, end), ColorRole::textPrimary, banks)};
}

// Ordered from the first bucket to the last; aging() relies on that order when it spreads the
// colours.
const ColorRole palette[] = {ColorRole::aging1, ColorRole::aging2, ColorRole::aging3, ColorRole::aging4,
                             ColorRole::aging5};

// Serves both receivables and payables, with `kind` selecting the documents to look at. The bucket
// amounts come from the report's rows, but the overdue amount and the control check are computed
// from the books as of the report's date.
std::vector<KeyFigure> aging(const ReportContext& context, const Report& report, const ReportOptions& options) {
    const bool receivables = report.kind == ReportKind::receivablesAging;
    const DocumentKind kind = receivables ? DocumentKind::invoice : DocumentKind::bill;
    const int columns = static_cast<int>(report.columns.size());
    // The last column holds the total owed, so the buckets are the columns before it. The lower
    // limit of 0 covers a report without columns.
    const int buckets = std::max(columns - 1, 0);
    const LocalDate asOf = report.columns.empty() ? context.today : report.columns.front().to;
    const ReportRow* owedRow = report.agingOwedRow();
    // Answers zero for a missing row, a column out of range or an empty cell. With no columns at
    // all, owedAt(columns - 1) asks for column -1 and depends on this.
    const auto owedAt = [&](int column) {
        if (!owedRow || column < 0 || column >= static_cast<int>(owedRow->values.size())) return Decimal();
        return owedRow->values[static_cast<std::size_t>(column)].value_or(Decimal());
    };
    const Decimal owed = owedAt(columns - 1);
    const AgingOverdue overdue = agingOverdue(context.books, kind, asOf);

    std::vector<KeyFigure::Segment> segments;
    const std::vector<AgingBucketTitle> titles = options.agingView.titles();
    const int colors = static_cast<int>(std::size(palette));
    for (int i = 0; i < buckets; ++i) {
        int k = i;
        // With up to five buckets each takes the colour at its own index. With more, the colours
        // are stretched over them so that the first and last keep the end colours: eight buckets
        // give i = 3 a spread of 4 * 3 / 7 = 1.71, hence colour 2, and the eight indexes run 0, 1,
        // 1, 2, 2, 3, 3, 4.
        if (colors < buckets) {
            const double spread = static_cast<double>(colors - 1) * i / std::max(columns - 2, 1);
            k = static_cast<int>(std::round(spread));
        }
        k = std::min(k, colors - 1);
        // Buckets holding nothing are added too; legend() later sorts them out from the ones to
        // draw. Bucket i must line up with titles[i], and a bucket past the titles gets an empty
        // one.
        segments.push_back({owedAt(i), palette[k],
                            i < static_cast<int>(titles.size())
                                ? ReportCaptions::agingTitle(titles[static_cast<std::size_t>(i)], false)
                                : QString(),
                            money(context, owedAt(i))});
    }

    std::optional<Second> controlLine;
    // No control check means no second line on the owed tile, rather than a line claiming a match.
    if (const std::optional<ControlCheck> control = controlCheck(context.books, kind, asOf)) {
        const Decimal difference = control->difference();
        if (difference.isZero()) {
            QStringList codes;
            // Account codes are wrapped as left-to-right text, so that they keep their order
            // inside a right-to-left sentence. If there are no codes to list, the account names
            // stand in.
            for (const Account& account : control->accounts)
                codes << BidiText::leftToRight(QString::fromStdString(account.code));
            controlLine = check(true, tr("Matches %@", codes.isEmpty() ? QString::fromStdString(control->accountNames())
                                                                       : ListText::joined(codes)));
        } else {
            controlLine = check(false, tr("Off by %@", money(context, difference)));
        }
    }

    QString count;
    if (receivables) {
        count = trn("%ld invoices", "1 invoice", overdue.documents);
    } else {
        count = trn("%ld bills", "1 bill", overdue.documents);
    }
    // Both amounts must be positive before a share is shown, which also keeps the division from
    // meeting a zero. With 250 overdue of 1000 owed the share is 0.25.
    if (owed.signum() > 0 && overdue.amount.signum() > 0)
        // The share is set among words, so it takes the number style's digits, as the count does.
        count = BidiText::joined({count, QString::fromStdString(CountText::percent(overdue.amount / owed))});
    // When the buckets are aged by invoice date, the overdue note says that it goes by due date,
    // since the two tiles then measure age differently.
    if (options.agingView.ageBy == AgingOptions::AgeBy::invoiceDate)
        count = tr("by due date") + BidiText::separator() + count;

    const ColorRole owedColor =
        owed.isZero() ? ColorRole::textPrimary : (receivables ? ColorRole::positive : ColorRole::negative);
    KeyFigure bar = tile(options.agingView.ageBy == AgingOptions::AgeBy::invoiceDate ? tr("By invoice date")
                                                                                     : tr("By age"),
                         QString(), ColorRole::textPrimary);
    // The bar tile has an empty value and no second line. fits() recognises it by `bar` and gives
    // it the space left over instead of a measured width.
    bar.bar = std::move(segments);
    return {tile(receivables ? tr("Owed to you") : tr("You owe"), money(context, owed), owedColor, controlLine),
            tile(tr("Overdue"), money(context, overdue.amount),
                 overdue.amount.isZero() ? ColorRole::textPrimary : ColorRole::warning,
                 overdue.documents >= 1 ? std::optional<Second>(note(count)) : std::nullopt),
            std::move(bar)};
}

// The width a tile without a bar needs: its value at `size` or its compare line (the compared
// figure, a gap, the change), whichever is wider, and the tile's padding. The compare line is
// drawn on one line and never elided, so a tile narrower than it would cut the change off.
double neededWidth(const KeyFigure& figure, double size, const ReportMeasurer& measurer) {
    // For a value 90 wide, a compare text of 100 and a change of 40, the line needs 100 + 6 + 40 =
    // 146, and the tile 146 + 32 = 178. Notes and checks are not measured, so a long one does not
    // widen the tile.
    double inner = figure.value.isEmpty() ? 0 : measured(measurer, figure.value, size, true);
    if (figure.second && figure.second->kind == KeyFigure::Second::Kind::compare) {
        double line = measured(measurer, figure.second->text, 11, true);
        if (figure.second->change) line += 6 + measured(measurer, *figure.second->change, 11, false);
        inner = std::max(inner, line);
    }
    return inner + 32;
}

} // namespace

std::optional<int> base(const Report& report) {
    // If the change column exists but is unavailable, the search goes on to the by-year case
    // instead of giving up.
    if (report.showsChange && report.columns.size() > 1 && report.columns[1].available) return 1;
    const int summary = report.summaryColumn();
    // The previous year is the column just before the summary, so a summary in column 0 has
    // nothing to compare with.
    if (report.isByYear() && summary > 0 && summary - 1 < static_cast<int>(report.columns.size()) &&
        report.columns[static_cast<std::size_t>(summary - 1)].available)
        return summary - 1;
    return std::nullopt;
}

QString baseTitle(const ReportContext& context, const Report& report, int index) {
    // An index outside the columns gives an empty title instead of reading past the end.
    if (index < 0 || index >= static_cast<int>(report.columns.size())) return {};
    const ReportColumn& column = report.columns[static_cast<std::size_t>(index)];
    if (column.kind == ReportColumnKind::period && column.from && column.from->day() == 1 &&
        column.to == column.to.endOfMonth() && column.from->month() == column.to.month())
        return ReportCaptions::date(*column.from, "MMM", true);
    return ReportCaptions::columnTitle(context, column);
}

std::vector<KeyFigure> figures(const ReportContext& context, const Report& report, const ReportOptions& options) {
    switch (report.kind) {
    case ReportKind::receivablesAging:
    case ReportKind::payablesAging: return aging(context, report, options);
    case ReportKind::trialBalance: return trialBalance(context, report);
    case ReportKind::realizedGains: return realizedGains(context, report);
    case ReportKind::balanceSheet: return balanceSheet(context, report);
    case ReportKind::cashFlow: return cashFlow(context, report);
    case ReportKind::profitAndLoss:
        // Month or quarter columns call for best, weakest and average tiles; otherwise the tiles
        // show income, expenses and net.
        return report.hasPeriodColumns() ? periodFigures(context, report, options)
                                         : profitAndLoss(context, report, options);
    }
    return {};
}

// A quarter of the strip after three gaps of 12 (36 in all), but at least 180. A width of 836
// gives 200; below 756 the minimum applies.
double slotWidth(double width) { return std::max((width - 36) / 4, 180.0); }

// Without a bar, the tiles share the line equally, so the widest one sets the width for all: three
// tiles of 200 need 600 + 24, or 600 + 46 with arrows. With a bar, the plain tiles take fixed
// slots and the bar gets the rest.
bool fits(const std::vector<KeyFigure>& tiles, double size, bool arrows, double width, const ReportMeasurer& measurer) {
    if (tiles.empty()) return true;
    const double n = static_cast<double>(tiles.size());
    const double gaps = (arrows ? 23 : 12) * (n - 1);
    double widest = 0;
    int plain = 0;
    bool anyBar = false;
    for (const KeyFigure& figure : tiles) {
        if (figure.bar) {
            anyBar = true;
            continue;
        }
        ++plain;
        widest = std::max(widest, neededWidth(figure, size, measurer));
    }
    if (!anyBar) return width >= gaps + widest * n;
    const double slot = slotWidth(width);
    if (plain > 0 && widest > slot) return false;
    // The bar needs at least 260. With two plain tiles at the 180 minimum and two gaps of 12, the
    // strip fits from 360 + 24 + 260 = 644 upwards.
    return width - slot * plain - gaps >= 260;
}

KeyFigureRows rows(const Report& report, const std::vector<KeyFigure>& tiles, double width,
                   const ReportMeasurer& measurer) {
    KeyFigureRows laid;
    std::vector<int> all;
    for (int i = 0; i < static_cast<int>(tiles.size()); ++i) all.push_back(i);
    if (report.kind == ReportKind::trialBalance) {
        laid.lone = true;
        laid.rows = {all};
        // The lone tile is measured against at most 420 even in a wider strip. The smaller size is
        // taken without measuring again, as there is no other layout to turn to.
        laid.valueSize = fits(tiles, 24, false, std::min(width, 420.0), measurer) ? 24 : 20;
        return laid;
    }
    const bool arrows = report.kind == ReportKind::cashFlow && !report.hasPeriodColumns();
    // The larger size is tried first, and the first one that fits on a single line wins.
    for (double size : {24.0, 20.0}) {
        if (fits(tiles, size, arrows, width, measurer)) {
            laid.rows = {all};
            laid.valueSize = size;
            laid.arrows = arrows;
            return laid;
        }
    }
    // When neither size fits, the tiles go two to a line at the smaller size, and `arrows` stays
    // false because the sequence is broken over lines. An odd count leaves the last tile alone:
    // three tiles become {0, 1} and {2}.
    laid.valueSize = 20;
    for (std::size_t i = 0; i < all.size(); i += 2) {
        std::vector<int> line{all[i]};
        if (i + 1 < all.size()) line.push_back(all[i + 1]);
        laid.rows.push_back(std::move(line));
    }
    return laid;
}

QString noneText(const std::vector<QString>& empty) {
    // An empty result lets callers leave the phrase out with a simple isEmpty() test.
    if (empty.empty()) return {};
    QStringList titles;
    for (const QString& title : empty) titles << title;
    return tr("%@: none", ListText::joined(titles));
}

// The `held` pointers refer to elements of `bar`, so the vector has to outlive the legend and must
// not be resized while it is in use; passing a temporary would leave them dangling.
BarLegend legend(const std::vector<KeyFigure::Segment>& bar) {
    BarLegend made;
    for (const KeyFigure::Segment& segment : bar) {
        // Zero and negative amounts both go to the empty list, since a segment's length cannot
        // show them.
        if (segment.amount > Decimal(0))
            made.held.push_back(&segment);
        else
            made.empty.push_back(segment.title);
    }
    return made;
}

QString spokenText(const KeyFigure& tile) {
    QStringList parts{tile.label, tile.value};
    if (tile.bar) {
        // The buckets drawn, each with what it holds, then apart the ones the legend calls none:
        // "Not due $336.30; 1–30 days, …: none", never a list that runs into the "none".
        const BarLegend drawn = legend(*tile.bar);
        QStringList buckets;
        for (const KeyFigure::Segment* segment : drawn.held)
            buckets << SpokenText::labelled(segment->title, segment->figure);
        if (const QString none = noneText(drawn.empty); !none.isEmpty()) buckets << none;
        parts << SpokenText::listed(buckets);
    }
    // The second line is spoken after the value or the buckets, with the compared figure before
    // its change, and an absent change is passed on as an empty string.
    if (tile.second) parts << tile.second->text << tile.second->change.value_or(QString());
    return SpokenText::joined(parts);
}

} // namespace kelvo::KeyFigures
