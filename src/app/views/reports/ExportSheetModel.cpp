/*
 * Turns an export target, the sheet's current choices and the store's books into the texts, rows,
 * checks and file name that the export sheet shows. The functions write nothing to disk and keep
 * nothing between calls; each works out its answer from its arguments, so a changed choice takes
 * effect on the next call. `initial` makes the starting choices, and the functions of the
 * namespace then read them together with the same target. Where both apply, the pack choice is
 * looked at before the target's kind, because a sheet opened for a report can be exporting a
 * month-end pack instead. Reports described as they will be written are built through
 * `exportReport`, so that the comparison choice reaches the page count, the row count and the name
 * alike.
 */
#include "app/views/reports/ExportSheetModel.h"

#include <QStringList>

#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FileName.h"
#include "app/views/reports/model/ForecastPrint.h"
#include "app/views/reports/model/ReportPage.h"
#include "app/views/reports/model/ReportPagination.h"
#include "app/views/reports/model/ReportSettings.h"
#include "core/base/TextKey.h"
#include "core/books/BooksStart.h"
#include "core/money/Format.h"
#include "core/reports/ReportAnalysis.h"
#include "core/reports/ReportNotes.h"

namespace kelvo {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

QString companyName(const Workspace& books) { return q(ReportCaptions::companyName(books)); }

// A name kept in its own direction inside a sentence of a right-to-left language, so that its
// full stop or comma stays where it was typed.
QString isolated(const QString& text) { return BidiText::firstStrong(text); }

// Gives a pointer into `books.accounts`, not a copy, so it must not be kept across a change of the
// books. Null covers both no id and an id that no account has; callers show the wording for all
// accounts or the general ledger in either case.
const Account* accountWith(const Workspace& books, const std::optional<Uuid>& id) {
    if (!id) return nullptr;
    for (const Account& account : books.accounts)
        if (account.id == *id) return &account;
    return nullptr;
}

// The password as counted: spaces and tabs at both ends left out, characters counted.
std::size_t passwordLength(const std::string& password) {
    // The two loops narrow the half-open range [start, end): for " ab\t" they stop at 1 and 3,
    // which leaves two characters. For text of blanks alone, start reaches end, the second loop
    // does not run and the length is 0.
    std::size_t start = 0;
    std::size_t end = password.size();
    while (start < end && (password[start] == ' ' || password[start] == '\t')) ++start;
    while (end > start && (password[end - 1] == ' ' || password[end - 1] == '\t')) --end;
    // Counting goes through UCS-4 because the bytes of UTF-8 would count "é" as two, and QString's
    // own size would count an emoji outside the basic plane as two.
    return static_cast<std::size_t>(QString::fromStdString(password.substr(start, end - start)).toUcs4().size());
}

QString pagesText(std::size_t count) {
    return trn("%ld pages", "1 page", static_cast<std::int64_t>(count));
}

} // namespace

// The starting choices, built on the defaults of `ExportChoices`. The pack flag has to be settled
// before the month, since the month is chosen by it.
ExportChoices ExportChoices::initial(const AppStore& store, const ExportTarget& target, bool pack) {
    ExportChoices choices;
    choices.paper = regionalPaper();
    // A ledger starts as CSV, everything else as PDF.
    choices.pdf = target.kind != ExportTarget::Kind::ledger;
    // Set although a ledger starts as CSV, so that switching it to PDF gives a landscape page
    // without a further choice.
    if (target.kind == ExportTarget::Kind::ledger) choices.landscape = true;
    if (target.kind == ExportTarget::Kind::report && ReportSettings::isPeriod(target.report))
        choices.landscape = ReportOptionsStore::options(store, target.report).layout != ReportLayout::single;
    choices.pack = pack || target.kind == ExportTarget::Kind::pack;
    // Books without holdings have no investments card to print.
    if (store.workspace().holdings.empty()) choices.sections.erase(AnalyticsSection::investments);
    // A pack starts on the month `MonthEndPack` proposes for today, anything else on the current
    // month.
    choices.month = choices.pack ? MonthEndPack::initialMonth(store.today()) : store.today().startOfMonth();
    // The analytics page's own range, so "as on the page" is what the page shows.
    if (target.months) choices.months = *target.months;
    return choices;
}

namespace ExportSheetModel {

QString title(const AppStore& store, const ExportTarget& target, const ExportChoices& choices) {
    if (choices.pack) return tr("Month-end pack");
    switch (target.kind) {
    case ExportTarget::Kind::pack: return tr("Month-end pack");
    // An aging is named for the side its options show, the same as its screen.
    case ExportTarget::Kind::report:
        // The kind shown can differ from the kind targeted, so the stored options are read before
        // the title is looked up.
        return tr("Export %@", ReportCaptions::kindTitle(
                                   ReportPage::shownKind(target.report, ReportOptionsStore::options(store, target.report))));
    case ExportTarget::Kind::insight: return tr("Export %@", tr(target.insight));
    case ExportTarget::Kind::ledger: return tr("Export %@", tr("General ledger"));
    case ExportTarget::Kind::taxReturn: return tr("Export %@", tr("tax return"));
    }
    return {};
}

// The line under the title. Of the choices it reads only the pack flag: a report is described with
// the options stored for its screen, so turning the comparison off in the sheet leaves this line
// as it was.
QString subtitle(const AppStore& store, const ExportTarget& target, const ExportChoices& choices) {
    const Workspace& books = store.workspace();
    if (choices.pack)
        return tr("One PDF with a cover, the statements and their checks, for your accountant, investors or bank.");
    switch (target.kind) {
    case ExportTarget::Kind::pack:
        return tr("One PDF with a cover, the statements and their checks, for your accountant, investors or bank.");
    case ExportTarget::Kind::report: {
        const ReportContext context = ReportOptionsStore::context(store);
        const Report report = ReportOptionsStore::report(store, target.report);
        QStringList parts;
        // An empty period is skipped so that the joined line gets no separator without text beside
        // it.
        if (const QString period = ReportCaptions::periodText(context, report); !period.isEmpty()) parts << period;
        if (const std::optional<QString> compared = ReportCaptions::comparisonText(context, report)) parts << *compared;
        parts << q(books.reporting.rawValue());
        return BidiText::joined(parts);
    }
    case ExportTarget::Kind::ledger: {
        const Account* account = accountWith(books, target.accountID);
        return BidiText::joined({account ? q(account->displayName()) : tr("All accounts"),
                                 ReportCaptions::range(target.from, target.to), q(books.reporting.rawValue())});
    }
    case ExportTarget::Kind::insight:
        // An insight other than analytics is worded as the forecast. The scenario is named only
        // while the books still have it; otherwise the plain forecast sentence is used.
        if (!isAnalytics(target)) {
            if (const std::optional<Scenario> scenario = ForecastPrint::scenarioWith(books, target.scenario))
                return tr("Your forecast with “%@” applied, for the next 12 months.", isolated(q(scenario->name)));
            return tr("Ending cash for the next 12 months, and how it’s built.");
        }
        return tr("The same figures and cards you see on the page, for %@.", isolated(companyName(books)));
    case ExportTarget::Kind::taxReturn: {
        // The return is looked up afresh, so the line is empty once the books no longer yield it.
        const std::optional<TaxReturn> found = taxReturn(store, target);
        if (!found) return {};
        return ReportCaptions::range(found->period.start, found->period.end) + BidiText::separator() + q(books.reporting.rawValue());
    }
    }
    return {};
}

// Builds the report as it will be exported. The options are a local copy, so leaving out the
// comparison here does not change what the report's own screen shows.
Report exportReport(const AppStore& store, ReportKind kind, const ExportChoices& choices) {
    ReportOptions options = ReportOptionsStore::options(store, kind);
    if (!choices.comparison) options.comparison = ReportComparison::none;
    return ReportOptionsStore::report(store, kind, options);
}

ReportWriterOptions writerOptions(const AppStore& store, const ExportTarget& target, const ExportChoices& choices) {
    ReportWriterOptions options;
    options.branded = choices.branded;
    options.commentary = choices.commentary;
    options.paper = choices.paper;
    options.landscape = choices.landscape;
    // Only a report target has stored options for its amounts; other kinds keep the default of
    // `ReportWriterOptions`. The target decides this, not the pack flag, so a pack started from a
    // report takes over that report's amounts setting.
    if (target.kind == ExportTarget::Kind::report)
        options.amounts = ReportOptionsStore::options(store, target.report).amounts;
    return options;
}

// Says what the export will produce. For reports, analytics and packs the page count comes from
// the real pagination with `measurer`, which makes this a costly call compared with the other
// texts.
QString summary(const AppStore& store, const ExportTarget& target, const ExportChoices& choices,
                const PrintMeasurer& measurer) {
    const QString paper = tr(paperName(choices.paper));
    // Makes the pack's statements anew on each call. A caller that already holds them can call
    // `packSummary` directly and spare that work.
    if (choices.pack) return packSummary(store, target, choices, packReports(store, choices), measurer);
    switch (target.kind) {
    case ExportTarget::Kind::report: {
        const Report report = exportReport(store, target.report, choices);
        if (!choices.pdf) return trn("CSV · %ld rows", "CSV · 1 row", static_cast<std::int64_t>(report.rows.size()));
        const ReportContext context = ReportOptionsStore::context(store);
        const ReportWriterOptions options = writerOptions(store, target, choices);
        // The note is passed along even when the commentary is switched off; `options.commentary`
        // carries that choice into the pagination.
        const PrintedReport printed = PrintedReport::prepare(context, report, reportNote(store.workspace(), report),
                                                             options.amounts);
        const std::size_t pages = ReportPagination::bodies(printed, context, options, measurer).size();
        return BidiText::joined({QStringLiteral("PDF"), pagesText(pages), paper});
    }
    case ExportTarget::Kind::ledger:
        return choices.pdf ? BidiText::joined({QStringLiteral("PDF"), paper}) : tr("CSV · every account shown");
    case ExportTarget::Kind::taxReturn:
        if (!choices.pdf) return QStringLiteral("CSV");
        // The CSV choice counts only beside a PDF. With CSV as the format there is a single file,
        // whatever `taxCSV` holds, and the branch above has already returned.
        return choices.taxCSV ? tr("PDF + CSV · 2 files") : QStringLiteral("PDF");
    case ExportTarget::Kind::insight: {
        if (!isAnalytics(target)) return choices.pdf ? QStringLiteral("PDF · ") + paper : QStringLiteral("CSV");
        if (!choices.pdf) return tr("CSV · one row per month");
        // Each group of cards counts as one page, so the number of groups is the page count and no
        // text needs measuring.
        const auto groups = analyticsPageGroups(chosenSections(store, choices), true);
        return QStringLiteral("PDF · ") + pagesText(groups.size());
    }
    case ExportTarget::Kind::pack: return paper;
    }
    return {};
}

QString hint(const ExportTarget& target, const ExportChoices& choices) {
    const bool pdf = choices.pdf;
    switch (target.kind) {
    case ExportTarget::Kind::ledger:
        // The ledger prints landscape unless the paper choice says otherwise; the hint names the one chosen.
        if (!pdf) return tr("Every line, as on screen");
        return choices.landscape ? tr("Your letterhead, landscape") : tr("Your letterhead, portrait");
    case ExportTarget::Kind::taxReturn: return pdf ? tr("The return on your letterhead") : tr("Every taxed line");
    case ExportTarget::Kind::insight:
        if (isAnalytics(target) && !pdf) return tr("Month by month, for spreadsheets");
        return pdf ? tr("Branded, ready to share") : tr("For spreadsheets and your accountant");
    default: return pdf ? tr("Branded, ready to share") : tr("For spreadsheets and your accountant");
    }
}

// The rows of the include list, in the order they are shown. A pack gets none, and a tax return at
// most the row for its CSV. The rest get the logo row for a PDF, and only reports go on to the
// analysis and comparison rows, so a ledger or insight as CSV ends with an empty list.
std::vector<ExportIncludeItem> includeItems(const AppStore& store, const ExportTarget& target,
                                            const ExportChoices& choices) {
    std::vector<ExportIncludeItem> items;
    const Workspace& books = store.workspace();
    if (target.kind == ExportTarget::Kind::pack) return items;
    if (target.kind == ExportTarget::Kind::taxReturn) {
        if (!choices.pdf) return items;
        ExportIncludeItem lines;
        lines.field = ExportIncludeItem::Field::taxCSV;
        lines.title = tr("Tax lines as a CSV next to the PDF");
        // The password is applied to the PDF alone, so the row says that the file beside it stays
        // readable as soon as protection is chosen.
        lines.detail = choices.protect ? tr("Plain text: the password protects the PDF only")
                                       : tr("Same name, one file each, as Taxes saves today");
        items.push_back(std::move(lines));
        return items;
    }
    if (choices.pdf) {
        ExportIncludeItem logo;
        logo.field = ExportIncludeItem::Field::branded;
        logo.title = tr("Logo and company details");
        logo.detail = tr("%@ · from Business profile", isolated(companyName(books)));
        logo.edits = true;
        items.push_back(std::move(logo));
    }
    if (target.kind != ExportTarget::Kind::report) return items;

    const ReportContext context = ReportOptionsStore::context(store);
    // Built with the stored options rather than through `exportReport`. With the comparison
    // switched off, that one would ask for a report without a comparison, and the row that
    // switches it on again could disappear from the list.
    const Report report = ReportOptionsStore::report(store, target.report);
    if (choices.pdf) {
        // The analysis is offered only for a PDF and only when a note exists for this very report.
        if (const std::optional<ReportNote> note = reportNote(books, report)) {
            ExportIncludeItem ai;
            ai.field = ExportIncludeItem::Field::commentary;
            ai.title = tr("AI analysis");
            // The note stores an instant, which is turned into a calendar day before it is worded.
            QString detail = tr("Written with AI on %@", ReportCaptions::date(LocalDate::fromInstant(
                                                                                  note->created, DateCalendar::current),
                                                                              "yMMMd"));
            if (note->edited) detail += BidiText::separator() + tr("edited by you");
            // A note hidden in the panel is still listed; being hidden only adds to the
            // description.
            if (!note->includeInExport) detail += BidiText::separator() + tr("hidden in the panel");
            ai.detail = detail;
            // Collects the figures quoted in the note's text that are not among the report's own.
            // The badge's flag is true when there are none; otherwise the badge lists them, so
            // that the user sees which numbers to check before sharing.
            const std::vector<std::string> unknown =
                ReportAnalysis::unknownFigures(noteAllText(*note), report.figures());
            if (unknown.empty()) {
                ai.badge = std::pair{tr("Matches the figures"), true};
            } else {
                QStringList numbers;
                for (const std::string& number : unknown) numbers << q(number);
                ai.badge = std::pair{tr("Quotes %@", ListText::joined(numbers)), false};
            }
            items.push_back(std::move(ai));
        }
    }
    // The size test guards `columns[1]`, the compared column, which is read for the title.
    if (report.showsChange && report.columns.size() >= 2) {
        ExportIncludeItem comparison;
        comparison.field = ExportIncludeItem::Field::comparison;
        comparison.title = tr("Comparison with %@", ReportCaptions::columnTitle(context, report.columns[1]));
        comparison.detail = report.kind == ReportKind::profitAndLoss ? tr("Adds the Change and % columns")
                                                                     : tr("Adds the Change column");
        items.push_back(std::move(comparison));
    }
    return items;
}

// The end of the exported period while it is still open, none once the books are closed through
// it. With books closed through 31 March, a period ending 31 March gives none and one ending 30
// April gives 30 April. Insights and pack targets give none here; a pack's month is judged by
// `packOpenEnd`.
std::optional<LocalDate> openEnd(const AppStore& store, const ExportTarget& target) {
    std::optional<LocalDate> end;
    switch (target.kind) {
    case ExportTarget::Kind::report:
        end = ReportCaptions::reportRange(ReportOptionsStore::context(store),
                                          ReportOptionsStore::report(store, target.report))
                  .to;
        break;
    case ExportTarget::Kind::ledger: end = target.to; break;
    case ExportTarget::Kind::taxReturn: {
        // A return gone meanwhile has no period to close: the export says it is gone.
        const std::optional<TaxReturn> found = taxReturn(store, target);
        if (!found) return std::nullopt;
        end = found->period.end;
        break;
    }
    default: return std::nullopt;
    }
    // Books never closed stand in as closed through 1 January 1900, so any later end counts as
    // open. `end` surely holds a value here, because each case that sets none has returned.
    const LocalDate closed = store.workspace().closedThrough.value_or(LocalDate(1900, 1, 1));
    if (closed < *end) return end;
    return std::nullopt;
}

// Names the month in which the period ends, not the whole period: for a quarter ending 31 March
// 2024 the notice speaks of March 2024.
QString openNotice(LocalDate end, bool pdf) {
    return ListText::sentences(
        {tr("%@ isn’t closed yet.", ReportCaptions::date(end.startOfMonth(), "yMMMM", true)),
         pdf ? tr("The PDF is marked “Open · figures can change”.") : tr("These lines can still change.")});
}

QString passwordHint(const ExportChoices& choices) {
    // An empty password gives no hint, so the sheet does not complain before anything is typed;
    // `cannotExport` still holds the export back. The minimum of 6 is tested in both functions and
    // has to stay the same in both, or the button would be blocked without a reason shown.
    if (!choices.protect || choices.password.empty() || passwordLength(choices.password) >= 6) return {};
    return kelvo::tr("Use at least 6 characters.");
}

bool cannotExport(const ExportTarget& target, const ExportChoices& choices) {
    // A pack is written as a PDF whatever the format choice says, so the password rule applies to
    // it even when `pdf` is false.
    const bool pdfOut = choices.pdf || choices.pack;
    if (pdfOut && choices.protect && passwordLength(choices.password) < 6) return true;
    // The sheet only ever holds cards the books can print (see `initial`).
    if (!choices.pack && target.kind == ExportTarget::Kind::insight && isAnalytics(target) && choices.pdf &&
        choices.sections.empty())
        return true;
    // One part other than the cover and the commentary is enough. An empty set of parts runs
    // through the loop without a match and is refused as well.
    if (choices.pack) {
        // Cover and commentary alone make no pack.
        for (const PackPart part : choices.parts)
            if (part != PackPart::cover && part != PackPart::commentary) return false;
        return true;
    }
    (void)target;
    return false;
}

// The proposed file name. Each branch builds plain text, and `safeFileName` is applied to it
// before the extension is added, so account, company and period names may hold characters that a
// file name cannot.
std::string fileName(const AppStore& store, const ExportTarget& target, const ExportChoices& choices) {
    std::string name;
    if (choices.pack) {
        name = (companyName(store.workspace()) + u' ' + tr("Month-end pack") + u' ' +
                ReportCaptions::date(choices.month, "yMMMM"))
                   .toStdString();
        return safeFileName(name) + ".pdf";
    }
    switch (target.kind) {
    case ExportTarget::Kind::report: {
        // The report is built with the choices, so the period in the name is that of the report
        // being exported.
        const Report report = exportReport(store, target.report, choices);
        name = (ReportCaptions::kindTitle(report.kind) + u' ' +
                ReportCaptions::periodText(ReportOptionsStore::context(store), report))
                   .toStdString();
        break;
    }
    case ExportTarget::Kind::ledger: {
        const Account* account = accountWith(store.workspace(), target.accountID);
        // Both ends of the range are in the name, joined by an en dash, so exports of the same
        // account for different periods get different names.
        name = (account ? account->displayName() : tr("General ledger").toStdString()) + " " + target.from.toString() +
               "\u2013" + target.to.toString();
        break;
    }
    case ExportTarget::Kind::insight: {
        // An analytics file is named for the month its page shows, a forecast for today's.
        const LocalDate month =
            isAnalytics(target)
                ? AnalyticsPeriod::of(store.workspace(), store.today(), target.month, choices.months).month
                : store.today().startOfMonth();
        name = (companyName(store.workspace()) + u' ' + tr(target.insight) + u' ' +
                ReportCaptions::date(month, "yMMMM"))
                   .toStdString();
        break;
    }
    // Reached by a tax return, and by a pack target whose pack choice is off; both are named by
    // the sheet's title.
    default: name = title(store, target, choices).toStdString(); break;
    }
    // A pack target ends in .pdf even when the format choice is CSV.
    return safeFileName(name) + (choices.pdf || target.kind == ExportTarget::Kind::pack ? ".pdf" : ".csv");
}

// Tells the two insights apart by their untranslated name, the same text that is passed to `tr`
// for titles. Changing the text in the target without changing it here would turn the analytics
// export into a forecast. The target's kind is not tested, so callers test it themselves.
bool isAnalytics(const ExportTarget& target) { return target.insight == "Analytics"; }

std::vector<AnalyticsSection> availableSections(const AppStore& store) {
    std::vector<AnalyticsSection> sections;
    for (const AnalyticsSection section : allAnalyticsSections())
        if (section != AnalyticsSection::investments || !store.workspace().holdings.empty()) sections.push_back(section);
    return sections;
}

// The chosen cards limited to those the books can print now. Investments drop out when the books
// have no holdings, even if the choices still contain that card.
std::set<AnalyticsSection> chosenSections(const AppStore& store, const ExportChoices& choices) {
    std::set<AnalyticsSection> chosen;
    for (const AnalyticsSection section : availableSections(store))
        if (choices.sections.contains(section)) chosen.insert(section);
    return chosen;
}

// Finds the target's return by working out all returns again for today and comparing the account
// and the first day of the period. None means the target is no tax return, names no account, or
// its return no longer exists; callers have to expect the last case while the sheet is open.
std::optional<TaxReturn> taxReturn(const AppStore& store, const ExportTarget& target) {
    if (target.kind != ExportTarget::Kind::taxReturn || !target.accountID) return std::nullopt;
    // The match is moved out of the list made for this call, which is dropped on return.
    for (TaxReturn& found : taxReturns(store.workspace(), store.today()))
        if (found.account.id == *target.accountID && found.period.start == target.from) return std::move(found);
    return std::nullopt;
}

QString ledgerTitle(const AppStore& store, const ExportTarget& target) {
    const Account* account = accountWith(store.workspace(), target.accountID);
    return account ? q(account->displayName()) : tr("General ledger");
}

QString exportLabel(const ExportChoices& choices) {
    if (choices.pack) return tr("Export pack…");
    return choices.pdf ? tr("Export PDF…") : tr("Export CSV…");
}

// The months offered for a pack, newest first: the current one and up to eleven before it, none
// from before the books began. With today in May 2024 and books starting on 20 March 2024, the
// list is May, April, March. The start is taken back to the first of its month, as otherwise March
// would be lost.
std::vector<LocalDate> packMonths(const AppStore& store) {
    const Workspace& books = store.workspace();
    const LocalDate start = booksStart(books).value_or(LocalDate(1900, 1, 1));
    std::vector<LocalDate> months;
    for (int n = 0; n >= -11; --n) {
        const LocalDate month = store.today().startOfMonth().addingMonths(n);
        if (month >= start.startOfMonth()) months.push_back(month);
    }
    return months;
}

// Lays out the whole pack to count its pages. `statements` must have been made for the same month
// and comparison as `choices`, since they are used as given.
QString packSummary(const AppStore& store, const ExportTarget& target, const ExportChoices& choices,
                    const std::vector<Report>& statements, const PrintMeasurer& measurer) {
    const PackLayout pack = MonthEndPack::layout(ReportOptionsStore::context(store), choices.month, choices.parts,
                                                 writerOptions(store, target, choices), statements, measurer);
    return pagesText(static_cast<std::size_t>(pack.pageCount())) + BidiText::separator() + tr(paperName(choices.paper));
}

// Makes all five statements whichever parts are chosen. The result therefore depends only on the
// books, the month and the comparison, and ticking a part on or off needs no new statements;
// `packSummary` passes the chosen parts to the layout separately.
std::vector<Report> packReports(const AppStore& store, const ExportChoices& choices) {
    return MonthEndPack::reports(store.workspace(), choices.month,
                                 {PackPart::profitAndLoss, PackPart::balanceSheet, PackPart::cashFlow,
                                  PackPart::trialBalance, PackPart::receivables},
                                 choices.packCompare);
}

// Describes one statement of the pack: a report over a period gets the whole month as a range, one
// at a date gets the month's last day.
QString packDetail(const AppStore& store, const Report& report, const ExportChoices& choices) {
    const LocalDate first = choices.month.startOfMonth();
    const QString base = ReportSettings::isPeriod(report.kind) ? ReportCaptions::range(first, first.endOfMonth())
                                                               : ReportCaptions::date(first.endOfMonth(), "yMMMd");
    const ReportContext context = ReportOptionsStore::context(store);
    if (report.kind == ReportKind::trialBalance) {
        const int startMonth = context.fiscalStart();
        // The latest start of a fiscal year that is not after the pack's month. With a start in
        // April, February 2024 gives 1 April 2023 and May 2024 gives 1 April 2024. The trial
        // balance returns here, so it names no comparison.
        const LocalDate fiscal(first.month() < startMonth ? first.year() - 1 : first.year(), startMonth, 1);
        return base + BidiText::separator() + tr("fiscal year from %@", ReportCaptions::date(fiscal, "MMMd"));
    }
    if (choices.packCompare && report.showsChange && report.columns.size() >= 2)
        return tr("%@ against %@", base, ReportCaptions::columnTitle(context, report.columns[1]));
    return base;
}

// The descriptions of the parts that are not statements. None tells the caller that the part has
// no text here; statements are described by `packDetail`.
std::optional<QString> extraDetail(const AppStore& store, PackPart part, const std::vector<Report>& statements) {
    switch (part) {
    case PackPart::cover: return tr("Income, expenses, net income and the checks");
    case PackPart::commentary: {
        // The commentary goes with the three statements that carry one.
        int noted = 0;
        // Counts over the statements handed in, not over the parts chosen, so leaving a statement
        // out of the pack does not lower the number. The total of 3 in the text matches the three
        // kinds tested here.
        for (const Report& report : statements)
            if ((report.kind == ReportKind::profitAndLoss || report.kind == ReportKind::balanceSheet ||
                 report.kind == ReportKind::cashFlow) &&
                reportNote(store.workspace(), report))
                ++noted;
        if (noted == 0) return tr("None yet: analyse the month’s reports first");
        return tr("%@ of 3 statements have one · the others go without", std::to_string(noted));
    }
    case PackPart::analytics: return tr("One page, the cards from Analytics");
    case PackPart::forecast: return tr("One page, the next 12 months from Planner");
    default: return std::nullopt;
    }
}

// The last day of the pack's month while that month is open. The closing date is compared with
// today when the month is still running, as later days cannot have been closed yet. On 15 May,
// books closed through 30 April give 31 May, while books closed through 15 May give none.
std::optional<LocalDate> packOpenEnd(const AppStore& store, const ExportChoices& choices) {
    const LocalDate end = choices.month.endOfMonth();
    const LocalDate closed = store.workspace().closedThrough.value_or(LocalDate(1900, 1, 1));
    if (closed < std::min(store.today(), end)) return end;
    return std::nullopt;
}

} // namespace ExportSheetModel

} // namespace kelvo
