#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/views/contacts/StatementPaper.h"
#include "app/views/contacts/model/StatementModel.h"
#include "app/views/kit/Painting.h"
#include "app/views/ledger/model/LedgerExport.h"
#include "app/views/ledger/model/LedgerModel.h"
#include "app/views/paper/AgentPDF.h"
#include "app/views/paper/DocumentPDF.h"
#include "app/views/paper/model/PaperPage.h"
#include "app/views/reports/ReportPaper.h"
#include "app/views/reports/ReportsAgentPDF.h"
#include "app/views/reports/model/AnalyticsPrint.h"
#include "app/views/reports/model/ForecastPrint.h"
#include "app/views/reports/model/MonthEndPack.h"
#include "app/views/reports/model/PrintLayout.h"
#include "app/views/reports/model/PrintedReport.h"
#include "app/views/taxes/TaxReturnPaper.h"
#include "app/views/taxes/model/ReturnPaper.h"
#include "core/agent/AgentTool.h"
#include "core/base/EnumCases.h"
#include "core/platform/FileIO.h"
#include "core/reports/AgingReport.h"
#include "core/reports/BalanceSheetReport.h"
#include "core/reports/CashFlowReport.h"
#include "core/reports/CustomerStatement.h"
#include "core/reports/PeriodColumns.h"
#include "core/reports/ProfitAndLossReport.h"
#include "core/reports/RealizedGainsReport.h"
#include "core/reports/TrialBalanceReport.h"
#include "core/samples/SampleData.h"
#include "core/tax/TaxReturn.h"
#include "support/CutFigures.h"
#include "support/LargeFigureBooks.h"
#include "support/ScopedLanguage.h"
#include "support/ScopedNumberLocale.h"
#include "support/TempFolder.h"
#include "support/Values.h"
#include "views/paper/PaperTestSupport.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;
using test::huge;
using test::LargeBooks;

// The languages of a page: its words, and the number style its figures are written in.
struct Language {
    AppLanguage language;
    const char* locale;
};
constexpr Language languages[] = {{AppLanguage::en, "en_US"}, {AppLanguage::de, "de_DE"}, {AppLanguage::zh, "zh_CN"}};
// The languages of longer words, written in the Latin script, which pdftotext reads back word
// for word: a column heading too long for its column shows in them.
constexpr Language longerWords[] = {{AppLanguage::de, "de_DE"},
                                    {AppLanguage::fr, "fr_FR"},
                                    {AppLanguage::es, "es_ES"},
                                    {AppLanguage::pt, "pt_BR"},
                                    {AppLanguage::id, "id_ID"}};

// Switches the texts, the formats and the number style for a scope.
struct InLanguage {
    explicit InLanguage(const Language& shown) : texts(shown.language), numbers(Locale(shown.locale), true) {}
    const test::ScopedLanguage texts;
    const test::ScopedNumberLocale numbers;
};

// `text` without its blanks (spaces, line and page breaks, the no-break and thin spaces of
// grouped figures): pdftotext reads a page's columns in its own order, and a figure's run
// stays whole inside it.
QString unspaced(const QString& text) {
    QString kept;
    for (const QChar c : text)
        if (!c.isSpace() && c != QChar(0x202F) && c != QChar(0x2009)) kept += c;
    return kept;
}

bool readsBack() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }

// The digits of `figure`.
int digits(const QString& figure) {
    return static_cast<int>(std::count_if(figure.begin(), figure.end(), [](QChar c) { return c.isDigit(); }));
}

// Asserts that the PDF at `path` reads back with no text cut short and every one of `figures`
// whole, none broken over two lines (a figure inside a wrapped label too), among them one of
// twenty-three digits.
void expectWhole(const std::filesystem::path& path, const std::vector<QString>& figures) {
    const std::optional<std::string> read = test::pdfText(path);
    ASSERT_TRUE(read);
    const QString text = QString::fromStdString(*read);
    // A figure cut short ("7,654,321.…", "1.253.044,…"); a name the page cuts ("4000 · Desig…") is
    // no figure.
    for (const QString& line : text.split(QLatin1Char('\n')))
        EXPECT_FALSE(test::cutFigure(line)) << "a figure cut short: " << line.toStdString();
    std::vector<QString> lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) lines.push_back(unspaced(line));
    const QString flat = unspaced(text);
    int most = 0;
    for (const QString& figure : figures) {
        const QString shown = unspaced(figure);
        if (digits(shown) == 0) continue;
        most = std::max(most, digits(shown));
        EXPECT_TRUE(flat.contains(shown)) << figure.toStdString() << " is not whole in\n" << read->substr(0, 4000);
        // Nor is an amount of it broken over two lines (one of a wrapped label: "SALES 8.625% on
        // 12,345,678,901,234,938,260,49" over "0.48"): it never runs on from one line to the next.
        for (const QString& word : Painting::amountWords(figure)) {
            const QString amount = unspaced(word);
            for (std::size_t at = 0; at + 1 < lines.size(); ++at) {
                const QString joined = lines[at] + lines[at + 1];
                for (qsizetype found = joined.indexOf(amount); found >= 0; found = joined.indexOf(amount, found + 1))
                    EXPECT_FALSE(found < lines[at].size() && found + amount.size() > lines[at].size())
                        << word.toStdString() << " is broken over the lines \"" << lines[at].toStdString()
                        << "\" and \"" << lines[at + 1].toStdString() << "\"";
            }
        }
    }
    EXPECT_GE(most, 23) << "the twenty-three-digit figure is printed";
}

// The words of `text` as pdftotext reads them back: its runs between blanks, in lower case.
std::vector<QString> readWords(const QString& text) {
    std::vector<QString> words;
    for (const QString& word :
         text.toLower().split(QRegularExpression(QStringLiteral("[\\s\\x{00A0}\\x{202F}\\x{2009}]+")),
                              Qt::SkipEmptyParts))
        words.push_back(word);
    return words;
}

// Asserts that every one of `headings` reads back from the PDF at `path` whole, word for word
// (a heading that wraps breaks between its words, never inside one): a word of a heading not
// read back whole is missing, or cut short where the page holds its beginning and an ellipsis
// ("anschaffungskost…").
void expectHeadings(const std::filesystem::path& path, const std::vector<QString>& headings) {
    const std::optional<std::string> read = test::pdfText(path);
    ASSERT_TRUE(read);
    const std::vector<QString> shown = readWords(QString::fromStdString(*read));
    for (const QString& heading : headings) {
        for (const QString& word : readWords(heading)) {
            if (!std::ranges::any_of(word, [](QChar c) { return c.isLetter(); })) continue;
            if (std::ranges::find(shown, word) != shown.end()) continue;
            const auto cut = std::ranges::find_if(shown, [&word](const QString& other) {
                return other.size() > 1 && other.endsWith(QChar(0x2026)) && word.startsWith(other.chopped(1));
            });
            if (cut != shown.end())
                ADD_FAILURE() << "the heading \"" << heading.toStdString() << "\" reads back cut: "
                              << cut->toStdString();
            else
                ADD_FAILURE() << "the heading \"" << heading.toStdString() << "\" is missing its word \""
                              << word.toStdString() << "\" in\n"
                              << read->substr(0, 3000);
        }
    }
}

// Every heading over the columns of the printed table of `printed`.
void tableHeadings(const PrintedReport& printed, std::vector<QString>& headings) {
    headings.push_back(printed.firstHeading);
    headings.insert(headings.end(), printed.columnTitles.begin(), printed.columnTitles.end());
    if (printed.report.showsChange) headings.push_back(trc("Change", "difference"));
}

// Every figure the printed table of `report` shows: its values, changes and percentages.
void tableFigures(const PrintedReport& printed, double pageWidth, std::vector<QString>& figures) {
    const PrintTableLayout layout(printed, pageWidth, ReportPaper::measurer());
    for (const ReportRow& row : printed.report.rows) {
        if (PrintTableLayout::isHeading(row)) continue;
        for (std::size_t i = 0; i < row.values.size(); ++i)
            if (row.values[i]) figures.push_back(layout.value(row.values[i], i).text);
        if (layout.showsChange() && layout.changeShown(row)) figures.push_back(layout.change(row).text);
        if (layout.showsPercent()) figures.push_back(layout.percent(row).text);
    }
}

void stripFigures(const std::vector<std::tuple<QString, QString, QString>>& strip, std::vector<QString>& figures) {
    for (const auto& [label, value, note] : strip) figures.push_back(value);
}

void listFigures(const std::optional<PrintListContent>& list, std::vector<QString>& figures) {
    if (!list) return;
    for (const auto& [name, value] : list->rows) figures.push_back(value);
    figures.push_back(list->total.second);
}

void cellFigures(const std::vector<QString>& cells, std::vector<QString>& figures) {
    for (std::size_t i = 1; i < cells.size(); ++i) figures.push_back(cells[i]);
}

// The books a page prints from: the books, their today and the bank whose ledger prints.
struct Source {
    const Workspace& books;
    LocalDate today;
    Account bank;
};

// A PDF as the window's export sheet writes it: its pages, the figures and the column headings
// printed on them.
struct Printed {
    std::vector<PrintedPage> pages;
    std::vector<QString> figures;
    std::vector<QString> headings;
};

// A report of the books as the report screens build it, on pages as the export sheet lays
// them out (a report by columns in landscape).
Printed reportPrinted(const Source& large, const Report& report, ReportWriterOptions options) {
    const ReportContext context{large.books, large.today};
    options.landscape = report.hasPeriodColumns();
    Printed printed;
    printed.pages = ReportPaper::reportPages(context, report, options);
    const PrintedReport prepared = PrintedReport::prepare(context, report, std::nullopt, options.amounts);
    tableFigures(prepared, options.pageWidth(), printed.figures);
    tableHeadings(prepared, printed.headings);
    return printed;
}

Printed packPrinted(const Source& large, const ReportWriterOptions& options) {
    const ReportContext context{large.books, large.today};
    const LocalDate month(2026, 12, 1);
    Printed printed;
    printed.pages = ReportPaper::packPages(context, month, defaultPackParts(), options, true);
    const PackLayout pack =
        MonthEndPack::layout(context, month, defaultPackParts(), options, true, ReportPaper::measurer());
    for (const PackStatement& statement : pack.statements) {
        tableFigures(statement.printed, pack.options.pageWidth(), printed.figures);
        tableHeadings(statement.printed, printed.headings);
    }
    for (const auto& [label, value, detail] : pack.cover.figures) printed.figures.push_back(value);
    return printed;
}

Printed analyticsPrinted(const Source& large, const ReportWriterOptions& options) {
    const ReportContext context{large.books, large.today};
    Printed printed;
    printed.pages = ReportPaper::analyticsPages(context, std::nullopt, 12, allAnalyticsSections(), options, 1, 1);
    const AnalyticsPeriod period = AnalyticsPeriod::of(large.books, large.today, std::nullopt, 12);
    for (const auto& sections : analyticsPageGroups(allAnalyticsSections(), !large.books.holdings.empty())) {
        const AnalyticsPageContent page = AnalyticsPrint::page(large.books, period, sections);
        for (const auto* strip : {&page.trends, &page.revenue, &page.cash, &page.investments})
            stripFigures(*strip, printed.figures);
        for (const std::vector<QString>& row : page.profitRows) cellFigures(row, printed.figures);
        printed.headings.insert(printed.headings.end(), page.profitHead.begin(), page.profitHead.end());
        for (const auto* list : {&page.moved, &page.costs, &page.sources}) {
            listFigures(*list, printed.figures);
            // A list's names wrap in their column as the headings do ("Veränderung des
            // Periodenergebnisses" beside its figure in half the page).
            if (!*list) continue;
            for (const auto& [name, value] : (*list)->rows) printed.headings.push_back(name);
            printed.headings.push_back((*list)->total.first);
        }
    }
    return printed;
}

Printed forecastPrinted(const Source& large, const ReportWriterOptions& options) {
    const ReportContext context{large.books, large.today};
    Printed printed;
    printed.pages = ReportPaper::forecastPages(context, std::nullopt, options, 1, 1);
    const ForecastPage page = ForecastPrint::page(
        large.books, large.today, ForecastPrint::rows(large.books, large.today, std::nullopt), std::nullopt);
    stripFigures(page.figures, printed.figures);
    for (const std::vector<QString>& row : page.table) cellFigures(row, printed.figures);
    cellFigures(page.total, printed.figures);
    printed.headings = page.head;
    return printed;
}

Printed ledgerPrinted(const Source& large, const ReportWriterOptions& options) {
    const ReportContext context{large.books, large.today};
    const LocalDate from(2026, 12, 1);
    const LocalDate to(2026, 12, 31);
    const LedgerNames names(large.books);
    const LedgerModel model(large.books, names, LedgerModel::Inputs{large.bank, from, to, "", large.today});
    const std::vector<LedgerPaper::Line> lines = LedgerExport::rows(large.books, names, model, from, to);
    Printed printed;
    printed.pages = ReportPaper::ledgerPages(context, lines, QStringLiteral("General ledger"), from, to, options);
    const std::vector<LedgerPaper::Line> shown = LedgerPaper::printedLines(lines);
    if (!shown.empty())
        for (const std::string& heading : shown.front()) printed.headings.push_back(QString::fromStdString(heading));
    for (std::size_t at = 1; at < shown.size(); ++at)
        for (std::size_t i = 0; i < shown[at].size(); ++i)
            if (LedgerPaper::trailing(i)) printed.figures.push_back(QString::fromStdString(shown[at][i]));
    return printed;
}

// The reports, the pack, the ledger and the insights, in English, German and Chinese on A4 and
// Letter: every figure reads back whole from the PDF the export sheet writes, the widest of
// twenty-three digits, the rest of nine; and in English and the languages of longer words every
// column heading reads back whole, wrapped at its words or set smaller, never cut.
// A report kind and how the export sheet prints it.
struct PrintCase {
    const char* name;
    std::function<Printed(const ReportWriterOptions&)> print;
};

// Every report kind as the export sheet prints it from `large`.
std::vector<PrintCase> printCases(const Source& large) {
    const Workspace& books = large.books;
    const LocalDate from(2026, 12, 1);
    const LocalDate to(2026, 12, 31);
    const auto columns = [&books, from, to, today = large.today](ReportLayout layout, ReportComparison comparison) {
        return periodColumns(books, from, to, layout, comparison, today);
    };
    return {
        {"balance sheet against the month before",
         [=, &books](const ReportWriterOptions& o) {
             return reportPrinted(
                 large, balanceSheetReport(books, positionColumns(books, to, ReportComparison::previousPeriod), false),
                 o);
         }},
        {"profit and loss against the month before",
         [=, &books](const ReportWriterOptions& o) {
             return reportPrinted(
                 large,
                 profitAndLossReport(books, columns(ReportLayout::single, ReportComparison::previousPeriod), false), o);
         }},
        {"profit and loss by month",
         [=, &books](const ReportWriterOptions& o) {
             return reportPrinted(
                 large,
                 profitAndLossReport(books,
                                     periodColumns(books, LocalDate(2026, 1, 1), to, ReportLayout::byMonth,
                                                   ReportComparison::none, large.today),
                                     false),
                 o);
         }},
        {"cash flow",
         [=, &books](const ReportWriterOptions& o) {
             return reportPrinted(
                 large, cashFlowReport(books, columns(ReportLayout::single, ReportComparison::previousPeriod)), o);
         }},
        {"trial balance",
         [=, &books](const ReportWriterOptions& o) { return reportPrinted(large, trialBalanceReport(books, to), o); }},
        {"receivables aging",
         [=, &books](const ReportWriterOptions& o) {
             return reportPrinted(large, agingReport(books, DocumentKind::invoice, to, AgingOptions::standard()), o);
         }},
        {"payables aging",
         [=, &books](const ReportWriterOptions& o) {
             return reportPrinted(large, agingReport(books, DocumentKind::bill, to, AgingOptions::standard()), o);
         }},
        {"realized gains",
         [=, &books](const ReportWriterOptions& o) { return reportPrinted(large, realizedGainsReport(books, from, to), o); }},
        {"general ledger", [large](const ReportWriterOptions& o) { return ledgerPrinted(large, o); }},
        {"month-end pack", [large](const ReportWriterOptions& o) { return packPrinted(large, o); }},
        {"analytics", [large](const ReportWriterOptions& o) { return analyticsPrinted(large, o); }},
        {"cash forecast", [large](const ReportWriterOptions& o) { return forecastPrinted(large, o); }},
    };
}

// The reports, the pack, the ledger and the insights, in English, German and Chinese on A4 and
// Letter: every figure reads back whole from the PDF the export sheet writes, the widest of
// twenty-three digits, the rest of nine; and in English and the languages of longer words every
// column heading reads back whole, wrapped at its words or set smaller, never cut, over the
// columns of such figures and over the narrow ones of the sample's.
TEST(FiguresOnPaperTest, EveryReportPrintsEveryFigureWholeInEveryLanguageAndPaper) {
    if (!readsBack()) GTEST_SKIP() << "pdftotext is not installed";
    const LargeBooks large;
    const test::ReportBooks sample(SampleData::demo());
    const auto bank = std::ranges::find_if(sample.books.accounts, [](const Account& a) { return a.isBank; });
    ASSERT_NE(bank, sample.books.accounts.end());
    const std::vector<PrintCase> wide = printCases(Source{large.books, large.today, large.bank});
    const std::vector<PrintCase> narrow = printCases(Source{sample.books, SampleData::demoToday(), *bank});
    test::TempFolder folder;
    const auto expectPrinted = [&](const std::vector<PrintCase>& cases, const Language& language, bool figures,
                                   bool headings) {
        const InLanguage shown(language);
        for (const PaperSize paper : {PaperSize::a4, PaperSize::letter}) {
            for (const PrintCase& c : cases) {
                SCOPED_TRACE(std::string(c.name) + " · " + std::string(enumName(language.language)) + " · " +
                             (paper == PaperSize::a4 ? "A4" : "Letter") + (figures ? "" : " · the sample"));
                ReportWriterOptions options;
                options.paper = paper;
                Printed printed = c.print(options);
                ReportWriterOptions written = options;
                written.landscape = !printed.pages.empty() &&
                                    printed.pages.front().frame.width() > printed.pages.front().frame.height();
                const std::filesystem::path file = folder / "report.pdf";
                ReportPaper::writePDF(printed.pages, written.pageWidth(), written.pageHeight(), file);
                if (figures) expectWhole(file, printed.figures);
                if (headings) {
                    EXPECT_FALSE(printed.headings.empty());
                    expectHeadings(file, printed.headings);
                }
            }
        }
    };
    for (const Language& language : languages)
        expectPrinted(wide, language, true, language.language == AppLanguage::en);
    // Every column heading of every report kind prints whole in the languages of longer words.
    for (const Language& language : longerWords) {
        expectPrinted(wide, language, true, true);
        expectPrinted(narrow, language, false, true);
    }
    expectPrinted(narrow, languages[0], false, true);
}

// Every figure a document's page prints: its lines' prices and amounts, its totals, the figure
// it leads with, what a credit note does to its invoice, and the terms of a payment plan.
std::vector<QString> documentFigures(const PaperPage& page) {
    std::vector<QString> figures;
    const auto add = [&figures](const std::string& text) { figures.push_back(QString::fromStdString(text)); };
    for (const PrintedLine& line : page.lines()) {
        add(page.number(line.price));
        add(page.number(line.amount));
    }
    for (const TotalRow& row : page.totalRows()) {
        add(row.value);
        // A tax's line names its base in its label ("SALES 8.625% on 12,345,…"), which wraps.
        for (const QString& word : Painting::amountWords(QString::fromStdString(row.label))) figures.push_back(word);
    }
    add(page.lead().value);
    for (const auto& [key, value] : page.creditEffectRows()) add(value);
    const auto [due, next] = page.dueTerms();
    if (page.request().request) {
        for (const Installment& item : due) add(page.number(item.open.signum() > 0 ? item.open : item.amount));
        if (next) add(page.number(next->amount));
    }
    for (const Installment& item : page.scheduleRows(std::nullopt)) add(page.number(item.amount));
    return figures;
}

// The headings over the columns of a document's page: its lines', its plan's terms' on an
// invoice in terms, and the terms' due now on a payment request.
std::vector<QString> documentHeadings(const PaperPage& page) {
    std::vector<QString> headings;
    const auto add = [&headings, &page](const char* key) { headings.push_back(QString::fromStdString(page.text(key))); };
    for (const char* key : {"Description", "Qty", "Unit price"}) add(key);
    headings.push_back(QString::fromStdString(page.amountTitle()));
    if (page.document().plan && !page.request().request)
        for (const char* key : {"Term", "Date", "Status", "Amount"}) add(key);
    if (page.request().request)
        for (const char* key : {"Term", "Due", "Amount"}) add(key);
    return headings;
}

// Invoices, bills, quotes, credit notes and a payment request of a plan's term, in English,
// German and Chinese on A4 and Letter, and an invoice in every design: every figure reads back
// whole from the PDF the window and the agents' export write; and in the languages of longer
// words, over these figures and over the sample's own invoice, every column heading reads back
// whole, in every design.
TEST(FiguresOnPaperTest, EveryDocumentPrintsEveryFigureWholeInEveryLanguageDesignAndPaper) {
    if (!readsBack()) GTEST_SKIP() << "pdftotext is not installed";
    LargeBooks large;
    BusinessDocument quote = large.largeDocument(DocumentKind::invoice, "Q-9001", large.customer.id, "2026-12-01");
    quote.quoteStatus = QuoteStatus::open;
    BusinessDocument credit = large.largeDocument(DocumentKind::invoice, "CN-9001", large.customer.id, "2026-12-05");
    credit.creditFor = large.invoice.id;
    credit.lines.pop_back();
    BusinessDocument planned = large.largeDocument(DocumentKind::invoice, "INV-9002", large.customer.id, "2026-12-01");
    PaymentPlan plan;
    for (const char* due : {"2027-01-31", "2027-02-28", "2027-03-31"}) {
        PaymentTerm term;
        term.id = Uuid::random();
        term.dueDate = day(due);
        term.amount = dec("4115226300411522630041.15");
        plan.terms.push_back(term);
    }
    planned.plan = plan;
    for (const BusinessDocument* added : {&quote, &credit, &planned}) large.books.documents.append(*added);
    const struct {
        const char* name;
        const BusinessDocument& document;
        std::optional<std::int64_t> term;
    } cases[] = {
        {"invoice", large.invoice, std::nullopt},
        {"bill", large.bill, std::nullopt},
        {"quote", quote, std::nullopt},
        {"credit note", credit, std::nullopt},
        {"invoice in terms", planned, std::nullopt},
        {"payment request", planned, 2},
    };
    const auto sampleInvoice = std::ranges::find_if(large.books.documents, [&](const BusinessDocument& d) {
        return d.kind == DocumentKind::invoice && d.status == DocumentStatus::issued && d.id != large.invoice.id &&
               d.lines.size() >= 2;
    });
    ASSERT_NE(sampleInvoice, large.books.documents.end());
    const BusinessDocument ordinary = *sampleInvoice;
    test::TempFolder folder;
    const auto expectDocument = [&](const BusinessDocument& document, std::optional<std::int64_t> term, PaperSize paper,
                                    std::optional<InvoiceTemplate> design, bool figures, bool headings) {
        PaperRequest request;
        request.document = document;
        request.request = term;
        request.paper = paper;
        request.templateDesign = design;
        const std::filesystem::path file = folder / "document.pdf";
        DocumentPDF::writeDocument(large.books, request, large.today, file);
        const PaperPage page(large.books, request, large.today);
        if (figures) expectWhole(file, documentFigures(page));
        if (headings) expectHeadings(file, documentHeadings(page));
    };
    const auto expectLanguage = [&](const Language& language, bool headings) {
        const InLanguage shown(language);
        large.books.profile.documentLanguage = std::string(enumName(language.language));
        for (const PaperSize paper : {PaperSize::a4, PaperSize::letter}) {
            for (const auto& c : cases) {
                SCOPED_TRACE(std::string(c.name) + " · " + std::string(enumName(language.language)) + " · " +
                             (paper == PaperSize::a4 ? "A4" : "Letter"));
                expectDocument(c.document, c.term, paper, std::nullopt, true, headings);
            }
        }
        for (const auto& [design, name] : enumCases(InvoiceTemplate{})) {
            SCOPED_TRACE(std::string(name) + " · " + std::string(enumName(language.language)));
            expectDocument(large.invoice, std::nullopt, PaperSize::a4, design, true, headings);
            expectDocument(planned, 1, PaperSize::letter, design, true, headings);
            if (headings) expectDocument(ordinary, std::nullopt, PaperSize::a4, design, false, true);
        }
    };
    for (const Language& language : languages) expectLanguage(language, language.language == AppLanguage::en);
    for (const Language& language : longerWords) expectLanguage(language, true);
}

// A customer's statement and a tax return of such figures, in every language, the statement's
// column headings whole.
TEST(FiguresOnPaperTest, AStatementAndATaxReturnPrintEveryFigureWhole) {
    if (!readsBack()) GTEST_SKIP() << "pdftotext is not installed";
    const LargeBooks large;
    const std::optional<CustomerStatement> statement = customerStatement(
        large.books, large.customer.id, std::nullopt, LocalDate(2026, 10, 1), LocalDate(2026, 12, 31));
    ASSERT_TRUE(statement);
    std::vector<TaxReturn> returns = taxReturns(large.books, large.today);
    ASSERT_FALSE(returns.empty());
    TaxReturn taxReturn = returns.front();
    taxReturn.taxableSales = dec(huge);
    taxReturn.taxablePurchases = dec("987654321.09");
    taxReturn.collected = dec("2469135780246913578024.69");
    taxReturn.reclaimed = dec("197530864.22");
    test::TempFolder folder;
    std::vector<Language> every(std::begin(languages), std::end(languages));
    every.insert(every.end(), std::begin(longerWords), std::end(longerWords));
    for (const Language& language : every) {
        const InLanguage shown(language);
        Workspace books = large.books;
        books.profile.documentLanguage = std::string(enumName(language.language));
        SCOPED_TRACE(enumName(language.language));
        const std::filesystem::path statementFile = folder / "statement.pdf";
        StatementPaper::writePDF(books, *statement, statementFile);
        const StatementPage page = StatementPage::of(books, *statement);
        if (language.language != AppLanguage::zh)
            expectHeadings(statementFile, {QString::fromStdString(page.header.label),
                                           QString::fromStdString(page.header.amount),
                                           QString::fromStdString(page.header.balance)});
        std::vector<QString> figures;
        for (const StatementPage::Row& row : page.rows)
            for (const std::string* figure : {&row.amount, &row.balance})
                figures.push_back(QString::fromStdString(*figure));
        for (const StatementPage::Meta& meta : page.meta)
            if (meta.figure)
                for (const std::string& value : meta.values) figures.push_back(QString::fromStdString(value));
        for (const auto& [title, figure] : page.aging) figures.push_back(QString::fromStdString(figure));
        figures.push_back(QString::fromStdString(page.balanceDue));
        expectWhole(statementFile, figures);

        const std::filesystem::path returnFile = folder / "return.pdf";
        writeFileAtomically(returnFile, TaxReturnPaper::pdf(books, taxReturn, large.today));
        figures.clear();
        const ReturnPaper::Page returnPage = ReturnPaper::page(taxReturn, QStringLiteral("Kelvo Studio"), large.today);
        for (const ReturnPaper::Line& line : returnPage.lines)
            figures.push_back(QString::fromStdString(Format::money(line.value, books.reporting)));
        expectWhole(returnFile, figures);
    }
}

// The agents' export writes the very pages the window does: the balance sheet, the trial
// balance, the profit and loss and the month-end pack through export_pdf, every figure whole.
TEST(FiguresOnPaperTest, TheAgentsExportPrintsEveryFigureWhole) {
    if (!readsBack()) GTEST_SKIP() << "pdftotext is not installed";
    const LargeBooks large;
    AgentPDF::install({.report = ReportsAgentPDF::make, .statement = StatementPaper::pdfBytes});
    test::TempFolder folder;
    const ReportContext context{large.books, large.today};
    const LocalDate to(2026, 12, 31);
    const auto previous = [&] {
        return periodColumns(large.books, LocalDate(2026, 12, 1), to, ReportLayout::single,
                             ReportComparison::previousPeriod, large.today);
    };
    const struct {
        const char* kind;
        std::function<Report()> report; // none: the month-end pack
    } cases[] = {
        {"balance_sheet",
         [&] {
             return balanceSheetReport(large.books, positionColumns(large.books, to, ReportComparison::previousPeriod),
                                       false);
         }},
        {"trial_balance", [&] { return trialBalanceReport(large.books, to); }},
        {"profit_and_loss", [&] { return profitAndLossReport(large.books, previous(), false); }},
        {"month_end_pack", nullptr},
    };
    for (const Language& language : languages) {
        const InLanguage shown(language);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.kind) + " · " + std::string(enumName(language.language)));
            const JSONValue reply = AgentPDF::exportPDF(
                JSONValue::makeObject(
                    {{"kind", c.kind}, {"from", "2026-12-01"}, {"to", "2026-12-31"}, {"month", "2026-12-01"}}),
                large.books, large.today, folder.path());
            const std::filesystem::path file = reply["path"]->string().value_or("");
            ReportWriterOptions options;
            options.paper = regionalPaper();
            Printed printed;
            if (c.report) {
                tableFigures(PrintedReport::prepare(context, c.report(), std::nullopt, ReportScale::full),
                             options.pageWidth(), printed.figures);
            } else {
                printed = packPrinted(Source{large.books, large.today, large.bank}, options);
            }
            expectWhole(file, printed.figures);
            std::filesystem::remove(file);
        }
    }
}

} // namespace
} // namespace kelvo
