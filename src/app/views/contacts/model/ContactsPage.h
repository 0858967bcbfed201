#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/store/ShellLayout.h"
#include "app/views/kit/model/Colors.h"
#include "app/views/kit/model/SummaryBar.h"
#include "core/analytics/ContactSummaries.h"
#include "core/books/SharedBooks.h"
#include "core/records/Contact.h"

namespace kelvo {

/// What the contacts page is filtered by: its tab, search and open-balance filter. Lives with
/// the page and starts afresh with each one.
struct ContactsFilters {
    /// "All", "Customers", "Vendors" or "Archived" (the tab's English title).
    std::string tab = "All";
    std::string query;
    bool openOnly = false;
    friend bool operator==(const ContactsFilters&, const ContactsFilters&) = default;
};

/// The summaries of the books' contacts, keyed by id: worked out in one walk over documents and
/// entries per state of the books and day, and read by the page, its rows and the panel.
using ContactSummaries = std::unordered_map<Uuid, ContactSummary>;

/// What the contacts page shows, as plain values: its sections of rows, the summary bar, the
/// count line, the empty and no-results states and the room it asks of the window.
namespace ContactsPage {

/// The tabs, in their order; each is its own English title.
inline constexpr std::array<std::string_view, 4> tabs{"All", "Customers", "Vendors", "Archived"};

/// One row: a contact of the books (pointing into the list's books) with its summary and the
/// figure of its section (what it owes among the customers, what it is owed among the vendors).
struct Row {
    const Contact* contact = nullptr;
    ContactSummary summary;
    Decimal amount;
};

/// One section of the list.
struct Section {
    /// "Customers" or "Vendors", English.
    std::string title;
    /// "building.2" or "storefront".
    std::string symbol;
    ContactGroup group = ContactGroup::customers;
    std::vector<Row> rows;
    /// The sum of the rows' amounts.
    Decimal total;
};

/// What stands in place of the list.
enum class Content : std::uint8_t { list, noResults, empty };

/// The page's list for `filters`: the books' contacts paired with their summaries (a contact
/// missing from `summaries` counts as having none), cut by tab and search, split into sections,
/// filtered by open balance and sorted, with the totals over every contact of the books.
struct List {
    /// The books the rows point into, held for as long as the list is: a list painted after the
    /// open books moved on, before the page takes the change in, still reads whole contacts.
    SharedBooks books;
    std::vector<Section> sections;
    /// Totals of every contact, archived ones included, whatever the filters.
    Decimal receivable;
    Decimal payable;
    Decimal overdueReceivable;
    /// The ids of the contacts shown, each once (a contact in both sections counts once).
    std::unordered_set<Uuid> visible;
    /// The contacts the tab holds before search and filter.
    std::size_t tabTotal = 0;
    /// The books hold at least one contact.
    bool hasContacts = false;
    Content content = Content::empty;
    /// The query trimmed of spaces and tabs.
    std::string trimmedQuery;

    /// Any section has a row.
    [[nodiscard]] bool hasRows() const;
};
[[nodiscard]] List build(SharedBooks books, const ContactSummaries& summaries, const ContactsFilters& filters);

/// The summary bar's four figures: what customers owe, the late part of it, what vendors are
/// owed, and the net of the first and third.
[[nodiscard]] std::vector<SummaryFigure> figures(const List& list);
/// "1 contact", "%ld contacts" or "%ld of %ld contacts".
[[nodiscard]] QString countLine(std::size_t shown, std::size_t total);

/// The empty state's texts: symbol, title and message (English keys).
struct EmptyTexts {
    const char* symbol = "person.2";
    const char* title = nullptr;
    const char* message = nullptr;
};
[[nodiscard]] EmptyTexts emptyTexts(const List& list);
/// The no-results state's message (English key): none in "All" without the filter.
[[nodiscard]] std::optional<const char*> noResultsMessage(const ContactsFilters& filters);

/// The room the page asks of the window: 560 wide, wanting 960 with a contact selected.
[[nodiscard]] PageRoom room(bool selected);

/// The selection once the visible contacts change from `before` to `after`: kept while it is
/// among them, else cleared. A first showing (`before` none) or an unchanged set keeps any
/// selection, also one that is not shown.
[[nodiscard]] std::optional<Uuid> keptSelection(const std::optional<Uuid>& selected,
                                                const std::optional<std::unordered_set<Uuid>>& before,
                                                const std::unordered_set<Uuid>& after);

/// One row as it is painted.
struct RowView {
    QString name;
    /// The first of email, phone, address and contact person, else "No email or phone yet".
    QString detail;
    QString terms;
    QString lastActivity;
    QString amount;
    ColorRole amountRole = ColorRole::textPrimary;
    /// The agent that last changed the contact.
    std::optional<QString> agent;
    /// "%ld overdue", when something is.
    std::optional<QString> overdue;
    bool selected = false;
};
/// The view of `row` in `currency`; `agent` names the agent that last touched a contact. The
/// last activity's day has its year when that is not `today`'s.
[[nodiscard]] RowView rowView(const Row& row, const CurrencyCode& currency, LocalDate today,
                              const std::optional<Uuid>& selected,
                              const std::function<std::optional<std::string>(const Uuid&)>& agent);

/// What a screen reader says for a row: its name, the agent that changed it, what is overdue,
/// its first detail, its terms, its last activity and its open balance, as shown.
[[nodiscard]] QString spokenText(const RowView& row);

/// `text` kept left to right as one piece, for numbers such as a phone or a tax ID: on a
/// right-to-left screen "+1 415 555 0192" would otherwise read from its end.
[[nodiscard]] QString leftToRight(const std::string& text);

/// The width of the name column's least room, and the fixed columns, in points.
inline constexpr double termsWidth = 80;
inline constexpr double activityWidth = 100;
inline constexpr double amountWidth = 130;

} // namespace ContactsPage

} // namespace kelvo
