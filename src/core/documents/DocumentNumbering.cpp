/*
 * Proposes and checks numbers for documents and journal entries. A proposal takes the highest
 * number in use from the index of documents, lets the books' numbering settings build the next
 * one, then steps past numbers that another document of the same kind holds. Quotes, credit notes
 * and branded invoices go through the same path with a series made on the spot, while invoices and
 * bills otherwise use the stored series. The functions that take a `NumberSeries` serve the
 * setting of a next number, and only `setNextNumber` changes the books.
 */
#include "core/documents/DocumentNumbering.h"

#include <limits>

#include "core/base/UnicodeText.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentIndex.h"
#include "core/ledger/JournalIndex.h"
#include "core/records/Brand.h"
#include "core/records/Journal.h"

namespace kelvo {

namespace {

/// The used numbers that matter for the next number after `prefix` in `group`: the highest.
std::vector<std::string> highestUsed(const Workspace& books, NumberGroup group, const std::string& prefix) {
    // Zero means no number with this prefix is in use. Otherwise the highest alone stands in for
    // the whole list, written without padding: prefix "CN-" and 12 give "CN-12".
    const std::int64_t high = DocumentIndex::highestNumber(books.documents, group, prefix);
    if (high == 0) return {};
    return {prefix + std::to_string(high)};
}

// Quotes and invoice credits count as invoices here, so a proposal for one of them is checked
// against the numbers of all three.
DocumentKind kindOf(NumberGroup group) {
    return group == NumberGroup::bills || group == NumberGroup::billCredits ? DocumentKind::bill
                                                                            : DocumentKind::invoice;
}

/// The next number of `series` above the highest of `group` that no other document of the
/// group's kind (but `excluding`) carries in any letter case: a number typed into another
/// series of the kind ("CN-0001" on an invoice) is passed over.
std::optional<std::string> proposal(const Workspace& books, const NumberingSettings::Series& series, NumberGroup group,
                                    LocalDate date, const std::optional<Uuid>& excluding = std::nullopt) {
    // Read outside the `try`: an error thrown while making the prefix reaches the caller instead
    // of becoming an empty result.
    const std::string prefix = books.numbering.prefix(series, date.year());
    try {
        std::string number = books.numbering.next(series, date.year(), highestUsed(books, group, prefix));
        // Each taken candidate is handed back as the only used number, so the next one lies above
        // it. If an invoice already carries "CN-0001", a credit note's first candidate is refused
        // and "CN-0002" is tried.
        while (numberInUse(books, number, kindOf(group), excluding)) {
            number = books.numbering.next(series, date.year(), std::span<const std::string>(&number, 1));
        }
        return number;
    } catch (const NumberingError&) {
        // No number can be proposed, which callers see as an empty result rather than an
        // exception.
        return std::nullopt;
    }
}

// These series are not part of the settings, so `setNextNumber` can't move them; they advance only
// through the documents in use.
const NumberingSettings::Series fixedSeries(std::string prefix) {
    return NumberingSettings::Series{std::move(prefix), 4, 1};
}

} // namespace

// The brand is passed on for invoices only; a brand set on a bill has no effect on its number.
std::optional<std::string> nextNumber(const Workspace& books, const BusinessDocument& document, LocalDate date) {
    if (document.isQuote()) return nextQuoteNumber(books, date);
    if (document.isCreditNote()) return nextCreditNumber(books, document.kind, date);
    return nextDocumentNumber(books, document.kind,
                              document.kind == DocumentKind::invoice ? document.brandID : std::nullopt, date);
}

std::optional<std::string> nextDocumentNumber(const Workspace& books, DocumentKind kind,
                                              const std::optional<Uuid>& brand, LocalDate date) {
    if (kind == DocumentKind::bill) return proposal(books, books.numbering.bills, NumberGroup::bills, date);
    if (brand) {
        for (const Brand& candidate : books.brands) {
            if (candidate.id != *brand) continue;
            // A brand brings its own prefix but shares the digit count of the books' invoices. The
            // stored next invoice number is not applied to it.
            const NumberingSettings::Series series{candidate.prefix, books.numbering.invoices.digits, 1};
            return proposal(books, series, NumberGroup::invoices, date);
        }
    }
    // Also reached when the brand's id is not among the books' brands.
    return proposal(books, books.numbering.invoices, NumberGroup::invoices, date);
}

std::optional<std::string> nextQuoteNumber(const Workspace& books, LocalDate date) {
    return proposal(books, fixedSeries("Q-"), NumberGroup::quotes, date);
}

std::optional<std::string> nextCreditNumber(const Workspace& books, DocumentKind kind, LocalDate date) {
    return kind == DocumentKind::invoice ? proposal(books, fixedSeries("CN-"), NumberGroup::invoiceCredits, date)
                                         : proposal(books, fixedSeries("VC-"), NumberGroup::billCredits, date);
}

// Looks only under the books' own prefix for the year of `date`; brands play no part.
std::optional<std::string> lastDocumentNumber(const Workspace& books, DocumentKind kind, LocalDate date) {
    const bool invoice = kind == DocumentKind::invoice;
    const NumberingSettings::Series& series = invoice ? books.numbering.invoices : books.numbering.bills;
    const std::string prefix = books.numbering.prefix(series, date.year());
    return books.numbering.last(series, date.year(),
                                highestUsed(books, invoice ? NumberGroup::invoices : NumberGroup::bills, prefix));
}

bool numberInUse(const Workspace& books, std::string_view number, DocumentKind kind,
                 const std::optional<Uuid>& excluding) {
    const std::string_view typed = trimmingSpacesAndTabs(number);
    // A blank number is never in use, so several documents may go without one.
    if (typed.empty()) return false;
    return DocumentIndex::numberTaken(books.documents, kind, typed, excluding);
}

// Credit notes of the invoice kind pass too, since only quotes are excluded.
bool numbersOnIssue(const BusinessDocument& document) {
    return document.kind == DocumentKind::invoice && !document.isQuote();
}

namespace {

const NumberingSettings::Series& seriesOf(const NumberingSettings& numbering, NumberSeries series) {
    switch (series) {
    case NumberSeries::invoices: return numbering.invoices;
    case NumberSeries::bills: return numbering.bills;
    case NumberSeries::entries: break;
    }
    return numbering.entries;
}

} // namespace

// Keeps list order, and includes empty and repeated numbers as well as those under other prefixes.
std::vector<std::string> usedNumbers(const Workspace& books, NumberSeries series) {
    std::vector<std::string> numbers;
    if (series == NumberSeries::entries) {
        numbers.reserve(books.entries.size());
        for (const JournalEntry& entry : books.entries) numbers.push_back(entry.number);
        return numbers;
    }
    const NumberGroup group = series == NumberSeries::invoices ? NumberGroup::invoices : NumberGroup::bills;
    for (const BusinessDocument& document : books.documents) {
        if (numberGroup(document) == group) numbers.push_back(document.number);
    }
    return numbers;
}

namespace {

// The highest number of `series` after `prefix`, from the books' number indexes (found once per
// state of the list) rather than a copy of every number taken.
std::int64_t highestIn(const Workspace& books, NumberSeries series, const std::string& prefix) {
    if (series == NumberSeries::entries) return JournalIndex::highestNumber(books.entries, prefix);
    return DocumentIndex::highestNumber(
        books.documents, series == NumberSeries::invoices ? NumberGroup::invoices : NumberGroup::bills, prefix);
}

} // namespace

// Unlike `proposal`, it doesn't step over numbers typed into another series, and a
// `NumberingError` is not caught here.
std::int64_t nextNumberValue(const Workspace& books, NumberSeries series, LocalDate date) {
    const NumberingSettings::Series& numbered = seriesOf(books.numbering, series);
    const std::string prefix = books.numbering.prefix(numbered, date.year());
    const std::int64_t high = highestIn(books, series, prefix);
    const std::vector<std::string> used = high == 0 ? std::vector<std::string>{} : std::vector{prefix + std::to_string(high)};
    return books.numbering.nextValue(numbered, date.year(), used);
}

std::int64_t lowestNextNumber(const Workspace& books, NumberSeries series, LocalDate date) {
    const std::string prefix = books.numbering.prefix(seriesOf(books.numbering, series), date.year());
    const std::int64_t high = highestIn(books, series, prefix);
    // With 41 as the highest the result is 42, and with none in use it is 1. The largest value is
    // returned as it is, because adding one would overflow.
    return high == std::numeric_limits<std::int64_t>::max() ? high : high + 1;
}

NextNumberProblem NextNumberProblem::tooLow(std::int64_t lowest) {
    return NextNumberProblem(Case::tooLow, lowest,
                             "Numbers only move forward. The lowest it takes is " + std::to_string(lowest) + ".");
}

NextNumberProblem NextNumberProblem::notANumber(std::int64_t lowest) {
    return NextNumberProblem(Case::notANumber, lowest,
                             "Enter a whole number, " + std::to_string(lowest) + " or higher.");
}

// Both checks come before the assignment, so a refused value leaves the settings untouched. With
// 41 in use, 0 throws `notANumber`, 41 throws `tooLow` and 42 is stored.
void setNextNumber(Workspace& books, std::int64_t value, NumberSeries series, LocalDate date) {
    const std::int64_t lowest = lowestNextNumber(books, series, date);
    if (value <= 0) throw NextNumberProblem::notANumber(lowest);
    if (value < lowest) throw NextNumberProblem::tooLow(lowest);
    switch (series) {
    case NumberSeries::invoices: books.numbering.invoices.next = value; break;
    case NumberSeries::bills: books.numbering.bills.next = value; break;
    case NumberSeries::entries: books.numbering.entries.next = value; break;
    }
}

} // namespace kelvo
