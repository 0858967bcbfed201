#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/books/WorkspaceCore.h"
#include "core/documents/DocumentFigures.h"

namespace kelvo {

// What documents still owe, grouped for the documents screens and reports: a refund to pay
// back, money overdue, due soon, due later, and drafts; a document with a plan is listed once
// per open term. Computed on demand: one walk over the documents given, or for the whole books
// from the rows kept with the state of their documents (see `sharedUnpaidDocuments`).

/// One line of a documents list: a whole document or one open term of it.
struct DocumentListRow {
    /// The document, as a copy.
    BusinessDocument document;
    /// The plan term the row stands for; none for the whole document.
    std::optional<Installment> term;
    /// The date by which the row is due.
    LocalDate dueDate;
    /// The row's amount in the document's currency.
    Decimal amount;

    /// The document id's text, followed by "-" and the term number for a term.
    [[nodiscard]] std::string id() const;

    friend bool operator==(const DocumentListRow&, const DocumentListRow&) = default;
};

/// The grouped lists, each sorted by due date, then document number as text.
struct UnpaidDocuments {
    std::vector<DocumentListRow> refundDue;
    std::vector<DocumentListRow> overdue;
    std::vector<DocumentListRow> dueSoon;
    std::vector<DocumentListRow> later;
    std::vector<DocumentListRow> drafts;

    /// Overdue, then due soon, then later.
    [[nodiscard]] std::vector<DocumentListRow> open() const&;
    /// The same rows moved out of lists about to be thrown away, without copying a document.
    [[nodiscard]] std::vector<DocumentListRow> open() &&;

    friend bool operator==(const UnpaidDocuments&, const UnpaidDocuments&) = default;
};

/// The open rows of one issued invoice or bill (not a credit note or quote): one per
/// installment with an open part; a term only for a document with a plan.
[[nodiscard]] std::vector<DocumentListRow> openRows(const BusinessDocument& document, std::span<const TaxCode> codes);

/// Whether `unpaidDocuments` lists `document` in any group: a draft (not a quote), or an issued
/// invoice or bill (not a credit note or quote) with a refund due or an installment open. What
/// it says depends on the document and the tax codes alone, never on the date.
[[nodiscard]] bool listedAsUnpaid(const BusinessDocument& document, std::span<const TaxCode> codes);

/// A row of the whole books' unpaid lists as they are kept: the row, shared by every state of
/// the books that lists it unchanged, and the place of its document in the books' documents.
struct SharedListRow {
    std::shared_ptr<const DocumentListRow> row;
    std::size_t position = 0;
};

/// The whole books' unpaid lists grouped as `unpaidDocuments` groups them, in the same order,
/// with their rows shared rather than copied. The rows are kept with the state of the
/// documents (see `RecordList::attachment`): the first question on a state places its open
/// documents, and appending or replacing one document carries them over by that document's
/// rows alone, so a run of edits and questions costs the documents edited and a copy of the
/// lists' row pointers at most, never a copy of a document. `keep` holds the rows the spans
/// show; the lists stay valid while it lives.
struct SharedUnpaidDocuments {
    std::shared_ptr<const void> keep;
    std::span<const SharedListRow> refundDue;
    std::span<const SharedListRow> overdue;
    std::span<const SharedListRow> dueSoon;
    std::span<const SharedListRow> later;
    std::span<const SharedListRow> drafts;
};
[[nodiscard]] SharedUnpaidDocuments sharedUnpaidDocuments(const Workspace& books, LocalDate today,
                                                          std::int64_t soonDays);

/// Carries the kept unpaid rows of `documents` (when its state has them) over to the state in
/// which the document at `at` is `document` (an append when `at` is the size): the rows to
/// attach to that state once it is made, or null. Called by `DocumentIndex` around its edits.
[[nodiscard]] std::shared_ptr<void> movedUnpaidRows(RecordList<BusinessDocument>& documents, std::size_t at,
                                                    const BusinessDocument& document);
/// Attaches what `movedUnpaidRows` gave to the state after the edit.
void attachUnpaidRows(const RecordList<BusinessDocument>& documents, std::shared_ptr<void> rows);

/// `documents` grouped as of `today`, with a due-soon window of `soonDays` days.
[[nodiscard]] UnpaidDocuments unpaidDocuments(const Workspace& books, std::span<const BusinessDocument> documents,
                                              LocalDate today, std::int64_t soonDays);

/// Every document of `books` grouped as `unpaidDocuments` groups them, in the same order; its
/// cost follows the documents listed, not the books (after the first question on a state of
/// the documents, which walks them once).
[[nodiscard]] UnpaidDocuments unpaidDocuments(const Workspace& books, LocalDate today, std::int64_t soonDays);

/// Money received on `documents` in the `days` days up to `today` (today included), in the
/// reporting currency; refunds lower it.
[[nodiscard]] Decimal paidRecently(const Workspace& books, std::span<const BusinessDocument> documents, LocalDate today,
                                   std::int64_t days);

/// `amount` of `document`'s currency in the reporting currency at the document's rate, rounded;
/// as it stands for the reporting currency or a rate not above zero.
[[nodiscard]] Decimal reportingValue(const Workspace& books, const BusinessDocument& document, const Decimal& amount);

/// `amount` of `document`'s currency in the reporting currency, unrounded: at the document's
/// rate, or, where it has none above zero, at the books' rate of its issue date; none when
/// neither is there (the amount can't be counted with reporting-currency figures).
[[nodiscard]] std::optional<Decimal> convertedValue(const Workspace& books, const BusinessDocument& document,
                                                    const Decimal& amount);

/// The sum of the rows' reporting values, each rounded before it is added.
[[nodiscard]] Decimal reportingTotal(const Workspace& books, std::span<const DocumentListRow> rows);

/// Whether `search` (trimmed) occurs in the contact name, number, reference, memo or a line
/// description, ignoring case and diacritics; a blank search matches every document.
[[nodiscard]] bool documentMatches(const BusinessDocument& document, std::string_view search,
                                   const std::optional<std::string>& contactName);

} // namespace kelvo
