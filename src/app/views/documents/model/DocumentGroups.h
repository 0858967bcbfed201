#pragma once

#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/views/kit/model/SummaryBar.h"
#include "core/documents/DocumentLists.h"
#include "core/records/RecurringItem.h"

namespace kelvo {

struct Workspace;

/// A bill a repeating item will make, and the day of that run.
struct RepeatingRun {
    RecurringItem item;
    LocalDate date;
    /// What the run is expected to be, in the item's currency.
    Decimal expected;
    friend bool operator==(const RepeatingRun&, const RepeatingRun&) = default;
};

/// One row of the documents list: a document (or one open term of it), or an upcoming bill.
struct GroupRow {
    /// A document's row is shared, never copied: by the lists of every state of the books that
    /// lists it unchanged (see `sharedUnpaidDocuments`), and by the list and its search results.
    std::variant<std::shared_ptr<const DocumentListRow>, std::shared_ptr<const RepeatingRun>> row;
    /// The row's amount in the reporting currency, as the group total adds it.
    Decimal reporting;
    /// What the row adds to a month's "%@ billed": its reporting total when issued and no
    /// credit note, else 0.
    Decimal billed;
    /// Where the row's document stands in the books' documents, for a row of the whole books'
    /// kept unpaid lists (the unpaid and drafts layouts); 0 for any other.
    std::size_t position = 0;

    [[nodiscard]] const DocumentListRow* document() const {
        const auto* shared = std::get_if<std::shared_ptr<const DocumentListRow>>(&row);
        return shared ? shared->get() : nullptr;
    }
    [[nodiscard]] const RepeatingRun* repeating() const {
        const auto* shared = std::get_if<std::shared_ptr<const RepeatingRun>>(&row);
        return shared ? shared->get() : nullptr;
    }
    /// The row's identity: the document row's id, or the item's id, "-" and the run's date.
    [[nodiscard]] std::string id() const;
};

/// The note under the repeating bills: the monthly figure of the other repeating payments.
struct RepeatingFooter {
    QString text; ///< "Repeating payments that aren’t bills, like payroll (%@ a month), live in Recurring."
};

/// One titled group of the documents list.
struct DocumentGroup {
    /// How the heading's total is written from the rows shown.
    enum class TotalStyle { sum, owedBack, back, billed, fixed };
    /// Which list of what is still owed the group shows, on the unpaid layout.
    enum class Role { other, refundDue, overdue, dueSoon, later, drafts, repeating };
    QString title; ///< translated; the group's identity
    QString symbol;
    ListTone tone = ListTone::neutral;
    Role role = Role::other;
    std::vector<GroupRow> rows;
    TotalStyle totalStyle = TotalStyle::sum;
    /// The total text (worked out from the rows, or given for `fixed`).
    std::optional<QString> total;
    std::optional<QString> note;
    std::optional<RepeatingFooter> footer;
};

// The groups of the invoices and bills pages per tab, their order and totals.
namespace DocumentGroups {

/// The tone of the page's own money: money in on the invoices page, out on the bills page.
[[nodiscard]] ListTone pageTone(DocumentKind kind);

/// The groups of `tab` for the page's filtered documents (in the books' order), as of `today`;
/// `listed` tells whether a document of the books is among them (the page's filters). The
/// unpaid and drafts layouts take their rows from the whole books' kept lists through `listed`,
/// so after an edit they cost the rows listed, never a copy or a walk of every document.
/// `withRepeating` appends the repeating bills on the bills page's unpaid layout.
[[nodiscard]] std::vector<DocumentGroup> groups(const Workspace& books, DocumentKind kind, std::string_view tab,
                                                std::span<const BusinessDocument* const> documents,
                                                const std::function<bool(const BusinessDocument&)>& listed,
                                                LocalDate today, bool withRepeating);

/// Where two states of the books' documents differ: the documents at [`front`, `beforeEnd`) of
/// the state before stand where those at [`front`, `afterEnd`) of the state after stand, and the
/// documents around them are the same stored records in both.
struct ChangedStretch {
    std::size_t front = 0;
    std::size_t beforeEnd = 0;
    std::size_t afterEnd = 0;
};

/// The groups `groups` makes for `books`, from `before`, the groups it made for the state of
/// the books before an edit of their documents alone (`changed`), the day, tab and filters
/// staying: on the unpaid layout the rows of the documents edited are made again and every
/// other row is moved over from `before` without reading its document. None on another layout,
/// or when the books' kept unpaid rows were placed afresh rather than carried over by the edit:
/// the groups are then to be made with `groups`. `before` is taken apart either way.
[[nodiscard]] std::optional<std::vector<DocumentGroup>>
followed(std::vector<DocumentGroup>&& before, const Workspace& books, DocumentKind kind, std::string_view tab,
         const std::function<bool(const BusinessDocument&)>& listed, LocalDate today, bool withRepeating,
         const ChangedStretch& changed);

/// The groups with only the document rows that `keep` accepts, their totals worked out again,
/// empty groups left out (the repeating group and month groups always stay). Sorting is not
/// redone: rows keep the order they had.
[[nodiscard]] std::vector<DocumentGroup> kept(const std::vector<DocumentGroup>& groups,
                                              const std::function<bool(const BusinessDocument&)>& keep,
                                              const CurrencyCode& reporting);

/// The row of a document on the "All" tab.
[[nodiscard]] DocumentListRow allRow(const Workspace& books, const BusinessDocument& document);

/// An amount of a repeating item in the reporting currency: divided by the item's rate unless
/// in the reporting currency or at a rate not above 0.
[[nodiscard]] Decimal reportingAmount(const Workspace& books, const RecurringItem& item, const Decimal& amount);

/// The repeating bills of the next 30 days (from tomorrow), with the monthly figure of the
/// other repeating payments in its footer; none when there is neither.
[[nodiscard]] std::optional<DocumentGroup> repeatingGroup(const Workspace& books, LocalDate today);

/// The ids of the documents in the groups' order, each once (the panel's previous and next).
[[nodiscard]] std::vector<Uuid> order(const std::vector<DocumentGroup>& groups);

} // namespace DocumentGroups
} // namespace kelvo
