/*
 * Answers a report request from an agent: JSON input goes in, and a JSON object with columns, rows
 * and sometimes a check comes out. reportData settles the day or period first, hands it to one of
 * three report builders, and then flattens whichever Report came back through one shared tail. The
 * helpers above it each translate one piece: the kind's name, a column heading, a row label, a
 * row. An unknown kind or a reversed period is thrown as a ToolError before a report is built.
 */
#include <algorithm>

#include "core/agent/AgentToolbox.h"
#include "core/reports/AgingReport.h"
#include "core/reports/RealizedGainsReport.h"
#include "core/reports/ReportBooks.h"
#include "core/reports/ReportComposition.h"
#include "core/reports/TrialBalanceReport.h"
#include "core/worktools/WorkTools.h"

namespace kelvo {

namespace {

enum class ToolReport : std::uint8_t { cashFlow, trialBalance, agingReceivables, agingPayables, realizedGains };

// Missing, non-string and unknown values all give nullopt, which reportData turns into a single
// ToolError. A new kind needs its name here and in that error's list, and a branch of its own in
// reportData, whose last else would otherwise treat it as payables aging.
std::optional<ToolReport> toolReport(const JSONValue* value) {
    if (value == nullptr || value->kind() != JSONValue::Kind::string) return std::nullopt;
    const std::string name = *value->string();
    if (name == "cash_flow") return ToolReport::cashFlow;
    if (name == "trial_balance") return ToolReport::trialBalance;
    if (name == "aging_receivables") return ToolReport::agingReceivables;
    if (name == "aging_payables") return ToolReport::agingPayables;
    if (name == "realized_gains") return ToolReport::realizedGains;
    return std::nullopt;
}

std::string columnText(const ReportColumn& column) {
    switch (column.kind) {
    case ReportColumnKind::label: return column.label;
    case ReportColumnKind::asOf: return "as of " + column.to.toString();
    case ReportColumnKind::period:
    case ReportColumnKind::total: break;
    }
    // A column without a start day keeps the separator, so its text begins with the dash and then
    // gives the end day.
    return (column.from ? column.from->toString() : std::string()) + " \u2013 " + column.to.toString();
}

std::string rowLabel(const ReportRow& row) {
    if (!row.argument) return row.label;
    std::string label = row.label;
    // The search resumes after the inserted text, so an argument that itself contains "%@" isn't
    // expanded again and the loop ends. With "Total %@" and "Sales", the match is at 6, the label
    // becomes "Total Sales" and the next search starts at 11.
    for (std::size_t at = label.find("%@"); at != std::string::npos; at = label.find("%@", at + row.argument->size())) {
        label.replace(at, 2, *row.argument);
    }
    return label;
}

/// A row with its values under the report's columns; the income rows of realized gains have
/// columns of their own, which their section's heading names, and give only the values under
/// them, so an agent never reads a withheld tax as a cost.
JSONValue rowJSON(const Report& report, const ReportRow& row, const CurrencyCode& reporting) {
    const bool captioned = RealizedIncome::underCaptions(report, row);
    const std::size_t first = captioned ? RealizedIncome::firstColumn : 0;
    // A row may hold fewer values than there are captions, so the end is capped at the row's size;
    // if it stops before firstColumn, the loop doesn't run and the values are empty.
    const std::size_t last =
        captioned ? std::min(row.values.size(), first + RealizedIncome::captions.size()) : row.values.size();
    JSONValue::Array values;
    for (std::size_t i = first; i < last; ++i) {
        const std::optional<Decimal>& value = row.values[i];
        // A missing value stays in the array as null, so later values keep their place under the
        // columns. The index counts from the report's first column even for captioned rows, which
        // is what countsUnits needs to tell units from money.
        values.push_back(!value                   ? JSONValue()
                         : countsUnits(report, i) ? AgentToolbox::number(*value)
                                                  : AgentToolbox::amount(*value, reporting));
    }
    JSONValue::Object members{{"label", JSONValue(rowLabel(row))},
                              {"style", JSONValue(enumName(row.style))},
                              {"values", JSONValue(std::move(values))}};
    if (RealizedIncome::heads(report, row)) {
        JSONValue::Array captions;
        for (const char* caption : RealizedIncome::captions) captions.emplace_back(caption);
        members.emplace("columns", JSONValue(std::move(captions)));
    }
    if (row.date) members.emplace("due", JSONValue(row.date->toString()));
    return JSONValue(std::move(members));
}

} // namespace

JSONValue reportData(const JSONValue& input, const Workspace& books, LocalDate today) {
    // The as-of day is read for every kind, so a bad one is refused even on a period report.
    const LocalDate asOf = input["as_of"] != nullptr ? AgentToolbox::asOf(input["as_of"], books, today)
                                                     : AgentToolbox::date(input["to"]).value_or(today);
    // Stays only for trial balance and aging; the period kinds replace the whole object with from
    // and to.
    JSONValue::Object answer{{"as_of", JSONValue(asOf.toString())}};
    const std::optional<ToolReport> kind = toolReport(input["kind"]);
    if (!kind) {
        throw ToolError("kind must be cash_flow, trial_balance, aging_receivables, aging_payables or realized_gains");
    }

    Report report;
    if (*kind == ToolReport::cashFlow || *kind == ToolReport::realizedGains) {
        // Without a period in the input, the report covers the whole current month, including days
        // still to come.
        LocalDate from = today.startOfMonth();
        LocalDate to = today.endOfMonth();
        if (const auto given = AgentToolbox::period(input, books, today, DatePreset::Use::periodReport)) {
            const auto& [start, end] = *given;
            // An open side is filled in so that the period can't run backwards. With only an end
            // of 20 February, it starts on 1 February; with only a start of 5 April and today 10
            // March, it ends on 5 April, not today.
            from = start ? *start : (end ? end->startOfMonth() : today.startOfMonth());
            to = end ? *end : std::max(from, today);
        }
        // Reached only when both ends were given, since the defaults above keep from on or before
        // to.
        if (to < from) throw ToolError("from must be on or before to");
        answer = JSONValue::Object{{"from", JSONValue(from.toString())}, {"to", JSONValue(to.toString())}};
        report = *buildReport(books, ReportRequest{.kind = *kind == ToolReport::cashFlow ? ReportKind::cashFlow
                                                                                          : ReportKind::realizedGains,
                                                   .from = from,
                                                   .to = to});
        // The answer has room for one note: the one about days before the books wins, and the
        // opening position is looked at only when there is none.
        if (std::optional<std::string> note = AgentToolbox::beforeBooksNote(books, from, to)) {
            answer.emplace("note", JSONValue(std::move(*note)));
        } else if (std::optional<std::string> left =
                       AgentToolbox::openingPositionNote(books, entriesBeforeBooks(books, report))) {
            answer.emplace("note", JSONValue(std::move(*left)));
        }
    } else if (*kind == ToolReport::trialBalance) {
        report = trialBalanceReport(books, asOf);
    } else {
        // The aging layout is fixed here, so receivables and payables differ only in the document
        // kind and take just the day from the input.
        AgingOptions options;
        options.ageBy = AgingOptions::AgeBy::dueDate;
        options.periods = 4;
        options.length = AgingOptions::Length::days30;
        options.showsInvoices = true;
        report = agingReport(books, *kind == ToolReport::agingReceivables ? DocumentKind::invoice : DocumentKind::bill,
                             asOf, options);
    }

    JSONValue::Array columns;
    for (const ReportColumn& column : report.columns) columns.emplace_back(columnText(column));
    JSONValue::Array rows;
    rows.reserve(report.rows.size());
    for (const ReportRow& row : report.rows) rows.push_back(rowJSON(report, row, books.reporting));
    answer.emplace("currency", JSONValue(books.reporting.rawValue()));
    answer.emplace("columns", JSONValue(std::move(columns)));
    answer.emplace("rows", JSONValue(std::move(rows)));
    // The key is left out, not set to null, for a report that has no check.
    if (report.check) {
        answer.emplace("check", JSONValue::makeObject(
                                    {{"label", JSONValue(report.check->label)},
                                     {"passed", JSONValue(report.check->passed)},
                                     {"difference", AgentToolbox::amount(report.check->difference, books.reporting)}}));
    }
    return JSONValue(std::move(answer));
}

} // namespace kelvo
