#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Error.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/BusinessDocument.h"

namespace kelvo {

// Numbers of invoices, bills, quotes and credit notes, and the books' side of the number
// series. Proposing a number never changes the books: the next proposal is derived again from
// the numbers the documents carry, so a number becomes used only once a document holding it is
// stored. Every proposal is one walk over the documents.

/// The next number for `document` on `date`: a quote's, a credit note's for its kind, else the
/// invoice (under its brand) or bill series'. Never a number a document of the kind already
/// carries in any letter case (`numberInUse`): such a number is passed over. None when the series has no higher number
/// left (its highest used counter is the largest a number can hold): the user then types one.
[[nodiscard]] std::optional<std::string> nextNumber(const Workspace& books, const BusinessDocument& document,
                                                    LocalDate date);
/// The next invoice (under `brand` when a brand of the books has that id) or bill number.
[[nodiscard]] std::optional<std::string> nextDocumentNumber(const Workspace& books, DocumentKind kind,
                                                            const std::optional<Uuid>& brand, LocalDate date);
/// The next quote number ("Q-0001"), quotes of both kinds counting.
[[nodiscard]] std::optional<std::string> nextQuoteNumber(const Workspace& books, LocalDate date);
/// The next credit note number of `kind` ("CN-0001" for invoices, "VC-0001" for bills).
[[nodiscard]] std::optional<std::string> nextCreditNumber(const Workspace& books, DocumentKind kind, LocalDate date);
/// The highest invoice or bill number used in the kind's own series for `date`'s year.
[[nodiscard]] std::optional<std::string> lastDocumentNumber(const Workspace& books, DocumentKind kind, LocalDate date);
/// Whether another document of `kind` (not `excluding`) carries `number`, trimmed of spaces
/// and tabs, ignoring letter case. An empty number is never in use.
[[nodiscard]] bool numberInUse(const Workspace& books, std::string_view number, DocumentKind kind,
                               const std::optional<Uuid>& excluding);
/// Whether issuing numbers the document: an invoice that is not a quote.
[[nodiscard]] bool numbersOnIssue(const BusinessDocument& document);

/// The three number series of the books.
enum class NumberSeries : std::uint8_t { invoices, bills, entries };

/// The numbers taken in `series`, in the order of the records: invoices or bills that are
/// neither quotes nor credit notes (any status), or every journal entry.
[[nodiscard]] std::vector<std::string> usedNumbers(const Workspace& books, NumberSeries series);
/// The value the next number of `series` takes in `date`'s year. Throws `NumberingError` when
/// the series has no higher number left.
[[nodiscard]] std::int64_t nextNumberValue(const Workspace& books, NumberSeries series, LocalDate date);
/// The lowest value `series`' next number may be set to for `date`'s year: one above the
/// highest used (the largest value when that is already the highest).
[[nodiscard]] std::int64_t lowestNextNumber(const Workspace& books, NumberSeries series, LocalDate date);

/// A next number the settings refuse.
class NextNumberProblem : public WrittenError {
public:
    enum class Case : std::uint8_t {
        tooLow,     ///< below the lowest value the series accepts (`lowest`)
        notANumber, ///< zero or negative
    };
    /// "Numbers only move forward. The lowest it takes is <lowest>."
    [[nodiscard]] static NextNumberProblem tooLow(std::int64_t lowest);
    /// "Enter a whole number, <lowest> or higher."
    [[nodiscard]] static NextNumberProblem notANumber(std::int64_t lowest);

    [[nodiscard]] Case errorCase() const noexcept { return case_; }
    /// The lowest value the series accepts.
    [[nodiscard]] std::int64_t lowest() const noexcept { return lowest_; }

private:
    NextNumberProblem(Case errorCase, std::int64_t lowest, const std::string& sentence)
        : WrittenError(sentence), case_(errorCase), lowest_(lowest) {}
    Case case_;
    std::int64_t lowest_;
};

/// Sets `series`' next value to `value`. Throws `NextNumberProblem`, changing nothing:
/// `notANumber` when `value` is not above 0, `tooLow` when it is below `lowestNextNumber`.
void setNextNumber(Workspace& books, std::int64_t value, NumberSeries series, LocalDate date);

} // namespace kelvo
