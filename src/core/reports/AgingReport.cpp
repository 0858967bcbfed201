/*
 * Spreads the open balances of one document kind over aging buckets in the reporting currency,
 * each row holding one cell per bucket and the total in its last cell. agingReport goes through
 * the documents once, sending negative amounts to a credits list and the others to a group per
 * contact, and only then sorts, sums and writes the rows. agingOverdue runs the same report with
 * the standard options and reads its figures back from the finished rows, so it depends on the
 * cell order and the row styles chosen here.
 */
#include "core/reports/AgingReport.h"

#include <algorithm>
#include <unordered_map>

#include "core/documents/DocumentFigures.h"
#include "core/records/Contact.h"
#include "core/reports/AccountRows.h"

namespace kelvo {

namespace {

// One contact's document rows while the report is being built. Without a name the group is
// labelled "No contact".
struct Group {
    std::string key;
    std::optional<std::string> name;
    std::vector<ReportRow> documents;
};

} // namespace

Report agingReport(const Workspace& books, DocumentKind kind, LocalDate asOf, const AgingOptions& options) {
    const int buckets = options.bucketCount();
    const int width = buckets + 1;
    const std::size_t totalColumn = static_cast<std::size_t>(buckets);
    const bool receivables = kind == DocumentKind::invoice;

    Report report{.kind = receivables ? ReportKind::receivablesAging : ReportKind::payablesAging};
    std::vector<std::string> keys = options.columnKeys();
    keys.emplace_back("Total");
    for (std::string& key : keys) {
        report.columns.push_back(ReportColumn{.kind = ReportColumnKind::label, .label = std::move(key), .to = asOf});
    }

    std::unordered_map<Uuid, std::string> names;
    for (const Contact& contact : books.contacts) names.emplace(contact.id, contact.name);
    const auto nameOf = [&](const std::optional<Uuid>& id) -> std::optional<std::string> {
        if (!id) return std::nullopt;
        const auto found = names.find(*id);
        return found == names.end() ? std::nullopt : std::optional(found->second);
    };
    const CurrencyCode& reporting = books.reporting;
    const int scale = reporting.minorUnits();
    const std::vector<TaxCode> taxCodes = books.taxCodes.toVector();

    std::vector<Group> groups;
    std::unordered_map<std::string, std::size_t> groupAt;
    std::vector<ReportRow> credits;
    for (const BusinessDocument& document : books.documents) {
        if (document.kind != kind || document.status != DocumentStatus::issued || document.issueDate > asOf) continue;
        // The balance is the one on `asOf`, so a document settled by then leaves no row.
        const Decimal balance = document.balanceDue(taxCodes, asOf);
        if (balance.isZero()) continue;
        const auto converted = [&](const Decimal& value) {
            // The rate divides: 110.00 at a rate of 1.1 becomes 100.00. A rate of zero or below
            // cannot be divided by sensibly, so such a value passes through unconverted.
            if (document.currency == reporting || document.rate <= Decimal()) return value;
            return (value / document.rate).rounded(scale, RoundingMode::plain);
        };
        const Decimal amount = converted(balance);
        const std::vector<Installment> parts =
            balance > Decimal() ? openInstallments(document, taxCodes, true, asOf) : std::vector<Installment>();
        ReportValues values(static_cast<std::size_t>(width));
        // Every installment shares the document's issue date, so aging by invoice date needs no
        // split. With fewer than two parts, too, the whole amount lands in one cell.
        if (options.ageBy == AgingOptions::AgeBy::invoiceDate || parts.size() < 2) {
            const LocalDate due = parts.size() == 1 ? parts.front().dueDate : document.dueDate;
            values[static_cast<std::size_t>(options.bucket(asOf, due, document.issueDate))] = amount;
        } else {
            for (const Installment& part : parts) {
                auto& cell = values[static_cast<std::size_t>(options.bucket(asOf, part.dueDate, document.issueDate))];
                // Two installments can fall into the same bucket, so the cell is added to, not
                // overwritten.
                cell = cell.value_or(Decimal()) + converted(part.open);
            }
        }
        Decimal filled;
        std::size_t lastFilled = 0;
        for (std::size_t i = 0; i < totalColumn; ++i) {
            if (values[i]) {
                filled += *values[i];
                lastFilled = i;
            }
        }
        // Parts are rounded one by one and may miss the rounded whole. With two decimals, 100 at a
        // rate of 3 is 33.33, but two halves of 50 give 16.67 each, 33.34 together; the last
        // filled bucket takes the -0.01 so that the buckets add up to the total.
        if (filled != amount) values[lastFilled] = values[lastFilled].value_or(Decimal()) + (amount - filled);
        values[totalColumn] = amount;

        ReportRow row{.id = "doc." + document.id.toString(),
                      .label = document.number,
                      .translate = false,
                      .style = ReportRowStyle::detail,
                      .values = std::move(values),
                      .documentID = document.id,
                      .date = parts.empty() ? document.dueDate : parts.front().dueDate,
                      .indent = 1};
        if (amount.isNegative()) {
            // A credit is not aged: its bucket cells are emptied and only the total stays. It also
            // skips the groups, so it never lowers what a contact is shown to owe.
            for (std::size_t i = 0; i < totalColumn; ++i) row.values[i].reset();
            row.argument = nameOf(document.contactID);
            credits.push_back(std::move(row));
            continue;
        }
        const std::string key = document.contactID ? document.contactID->toString() : "none";
        // The map holds positions, not references, because `groups` may reallocate as it grows.
        const auto [at, added] = groupAt.try_emplace(key, groups.size());
        if (added) groups.push_back(Group{key, nameOf(document.contactID), {}});
        groups[at->second].documents.push_back(std::move(row));
    }

    // A missing name sorts as "~", behind names that begin with an ASCII letter or digit.
    std::ranges::stable_sort(groups, {}, [](const Group& g) { return g.name.value_or("~"); });
    std::vector<ReportValues> contactValues;
    for (Group& group : groups) {
        std::vector<ReportValues> lists;
        // The values are copied here because the document rows themselves are moved into the
        // report below.
        for (const ReportRow& row : group.documents) lists.push_back(row.values);
        ReportValues sums = sumValues(lists, width);
        contactValues.push_back(sums);
        report.rows.push_back(ReportRow{.id = "contact." + group.key,
                                        .label = group.name.value_or("No contact"),
                                        .translate = !group.name,
                                        .style = ReportRowStyle::group,
                                        .values = std::move(sums)});
        if (options.showsInvoices) {
            std::ranges::stable_sort(group.documents, {}, [](const ReportRow& row) { return *row.date; });
            std::ranges::move(group.documents, std::back_inserter(report.rows));
        }
    }
    ReportValues totals = sumValues(contactValues, width);
    // With no documents the sums may have missing cells; filling them with zero gives a full total
    // row and lets the balance below dereference the total cell.
    for (auto& v : totals) v = v.value_or(Decimal());
    if (credits.empty()) {
        report.rows.push_back(computedRow("total", "Total", ReportRowStyle::grand, std::move(totals)));
        return report;
    }
    report.rows.push_back(
        computedRow("owed", receivables ? "Total owed to you" : "Total you owe", ReportRowStyle::total, totals));
    report.rows.push_back(computedRow("credits", receivables ? "Credits and overpayments" : "Credits from suppliers",
                                      ReportRowStyle::section));
    std::ranges::stable_sort(credits, [](const ReportRow& a, const ReportRow& b) {
        const std::string left = a.argument.value_or("~");
        const std::string right = b.argument.value_or("~");
        return left != right ? left < right : a.label < b.label;
    });
    Decimal creditTotal;
    // Only the total cell of a credit row is certain to hold a value.
    for (const ReportRow& row : credits) creditTotal += *row.values[totalColumn];
    std::ranges::move(credits, std::back_inserter(report.rows));
    const auto onlyTotal = [&](Decimal value) {
        ReportValues values(static_cast<std::size_t>(width));
        values[totalColumn] = value;
        return values;
    };
    report.rows.push_back(
        computedRow("credits.total", "Total credits", ReportRowStyle::subtotal, onlyTotal(creditTotal)));
    // The credit total is negative, so adding it nets the two sides: 500 owed and -80 in credits
    // leave a balance of 420.
    report.rows.push_back(
        computedRow("total", "Balance", ReportRowStyle::grand, onlyTotal(*totals[totalColumn] + creditTotal)));
    return report;
}

AgingOverdue agingOverdue(const Workspace& books, DocumentKind kind, LocalDate asOf) {
    const Report report = agingReport(books, kind, asOf, AgingOptions::standard());
    AgingOverdue overdue;
    const ReportRow* owed = report.agingOwedRow();
    const auto overdueCells = [](const ReportRow& row) {
        // Drops the first cell ("Current") and the last ("Total"): the standard options give 5
        // buckets and 6 cells, of which the middle 4 are overdue. Rows with fewer than two cells,
        // such as headings, must be caught first, or the unsigned subtraction would wrap around.
        return row.values.size() < 2 ? std::span<const std::optional<Decimal>>()
                                     : std::span(row.values).subspan(1, row.values.size() - 2);
    };
    if (owed != nullptr) {
        for (const auto& v : overdueCells(*owed)) overdue.amount += v.value_or(Decimal());
    }
    for (const ReportRow& row : report.rows) {
        // An argument marks a credit row here. A credit without a contact name has none, but its
        // empty bucket cells keep it out of the count all the same.
        if (row.style != ReportRowStyle::detail || row.argument) continue;
        const auto cells = overdueCells(row);
        // A document counts once, however many of its installments are overdue.
        if (std::ranges::any_of(cells, [](const auto& v) { return v && !v->isZero(); })) ++overdue.documents;
    }
    return overdue;
}

} // namespace kelvo
