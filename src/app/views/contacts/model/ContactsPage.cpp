/*
 * Builds the list of the contacts page from the books, the contact summaries and the filters, and
 * words what is shown around it. build does the main work in one walk over the contacts, then
 * sorts and totals each section and decides what the page shows in place of an empty list. figures
 * and emptyTexts read the finished list, and rowView turns one of its rows into texts, from which
 * spokenText makes the spoken line. Rows point at contacts inside the books the list holds, so a
 * row must not be used after its list is gone.
 */
#include "app/views/contacts/model/ContactsPage.h"

#include <algorithm>
#include <utility>

#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/PeriodText.h"
#include "app/views/kit/model/SpokenText.h"
#include "core/base/TextKey.h"
#include "core/base/UnicodeText.h"
#include "core/money/Format.h"
#include "core/records/Contact.h"

namespace kelvo::ContactsPage {

namespace {

// Returns a reference, either into the map or to one shared blank summary, so the result is good
// only while the map stays unchanged. The lookup never adds an entry.
const ContactSummary& summaryOf(const ContactSummaries& summaries, const Uuid& id) {
    static const ContactSummary none;
    const auto found = summaries.find(id);
    return found == summaries.end() ? none : found->second;
}

// Archived contacts show in their own tab alone, and the other tabs leave them out. Customers and
// vendors are told apart later, by the sections.
bool inTab(const Contact& contact, std::string_view tab) { return (tab == "Archived") == contact.isArchived; }

Section section(ContactGroup group) {
    Section made;
    made.group = group;
    made.title = group == ContactGroup::customers ? textKey("Customers") : textKey("Vendors");
    made.symbol = group == ContactGroup::customers ? "building.2" : "storefront";
    return made;
}

// The first detail a contact has, for the row's second line; an address reads on one line.
std::optional<QString> firstDetail(const Contact& contact) {
    // The order of this list is the order of preference. It holds the addresses of the fields, so
    // the phone can be recognised below by which field it is and kept left to right.
    for (const std::optional<std::string>* field :
         {&contact.email, &contact.phone, &contact.address, &contact.contactPerson}) {
        if (!*field) continue;
        if (field == &contact.phone) return leftToRight(**field);
        std::string text = **field;
        std::string line;
        // Joins the lines of an address with commas: "12 High St\r\nLeeds\n" becomes "12 High St,
        // Leeds". The carriage return is dropped, and a line break at the very start or end adds
        // no comma.
        for (std::size_t at = 0; at < text.size(); ++at) {
            if (text[at] == '\r') continue;
            if (text[at] == '\n') {
                if (!line.empty() && at + 1 < text.size()) line += ", ";
                continue;
            }
            line += text[at];
        }
        return QString::fromStdString(line);
    }
    return std::nullopt;
}

} // namespace

// Asking whether sections is empty would not do, since build makes one or two of them even when no
// contact fits.
bool List::hasRows() const {
    return std::any_of(sections.begin(), sections.end(), [](const Section& s) { return !s.rows.empty(); });
}

// held must hold books, as they are read without a test.
List build(SharedBooks held, const ContactSummaries& summaries, const ContactsFilters& filters) {
    List list;
    list.books = std::move(held);
    // Taken from the list and not from held, which has just been moved from.
    const Workspace& books = *list.books;
    list.hasContacts = !books.contacts.empty();
    list.trimmedQuery = std::string(UnicodeText::trimmingBlanks(filters.query));
    std::vector<ContactGroup> groups;
    if (filters.tab == "Customers") groups = {ContactGroup::customers};
    else if (filters.tab == "Vendors") groups = {ContactGroup::vendors};
    else groups = {ContactGroup::customers, ContactGroup::vendors};
    for (ContactGroup group : groups) list.sections.push_back(section(group));

    for (const Contact& contact : books.contacts) {
        const ContactSummary& summary = summaryOf(summaries, contact.id);
        // The totals are added before the first test that can skip a contact; further down they
        // would change with the tab and the search.
        list.receivable += summary.receivable;
        list.payable += summary.payable;
        list.overdueReceivable += summary.overdueReceivable;
        if (!inTab(contact, filters.tab)) continue;
        ++list.tabTotal;
        if (!contact.matches(filters.query)) continue;
        // A contact can enter both sections, each time with the amount of that side.
        for (Section& shown : list.sections) {
            if (!includes(shown.group, contact.kind, summary)) continue;
            const Decimal amount = balance(shown.group, summary);
            // Tested per section: with the filter on, a contact on both sides that owes 50 and is
            // owed nothing stays among the customers and drops out of the vendors.
            if (filters.openOnly && amount.signum() <= 0) continue;
            shown.rows.push_back({&contact, summary, amount});
        }
    }
    for (Section& shown : list.sections) {
        // Larger amounts first, then names in code point order (UTF-8 bytes compare so), then
        // the books' order.
        std::stable_sort(shown.rows.begin(), shown.rows.end(), [](const Row& a, const Row& b) {
            if (a.amount != b.amount) return a.amount > b.amount;
            return a.contact->name < b.contact->name;
        });
        // Unlike the totals above, a section's total covers only the rows shown. visible is a set,
        // so a contact in both sections is held once.
        for (const Row& row : shown.rows) {
            shown.total += row.amount;
            list.visible.insert(row.contact->id);
        }
    }
    // A search of blanks alone does not count as one here. When only the tab or the open filter
    // leaves no rows, the page is empty, not without results.
    if (list.hasRows()) list.content = Content::list;
    else if (list.hasContacts && !list.trimmedQuery.empty()) list.content = Content::noResults;
    else list.content = Content::empty;
    return list;
}

std::vector<SummaryFigure> figures(const List& list) {
    std::vector<SummaryFigure> shown(4);
    shown[0].label = textKey("Customers owe you");
    shown[0].amount = list.receivable;
    shown[0].tone = ListTone::moneyIn;
    shown[1].label = textKey("Late");
    shown[1].amount = list.overdueReceivable;
    shown[1].tone = ListTone::warning;
    shown[2].label = textKey("You owe vendors");
    shown[2].amount = list.payable;
    shown[2].tone = ListTone::moneyOut;
    shown[3].label = textKey("Net");
    // The late amount is already part of the receivable and is not subtracted again: 500 owed to
    // you, 200 of it late, and 300 owed to vendors give a net of 200.
    shown[3].amount = list.receivable - list.payable;
    shown[3].tone = ListTone::net;
    return shown;
}

// With 3 of 12 shown, 12 is passed first and 3 second, and the numbered placeholders put them back
// in reading order.
QString countLine(std::size_t shown, std::size_t total) {
    if (shown == total) {
        return trn("%ld contacts", "1 contact", static_cast<std::int64_t>(shown));
    }
    // The noun follows the total, so the total picks its form ("٣ من ١٢ جهة اتصال").
    return trn("%2$ld of %1$ld contacts", "%2$ld of 1 contact", static_cast<std::int64_t>(total),
               static_cast<std::int64_t>(shown));
}

EmptyTexts emptyTexts(const List& list) {
    EmptyTexts texts;
    if (!list.hasContacts) {
        texts.title = textKey("No contacts yet");
        texts.message = textKey("Add customers and vendors to tag entries, invoices and bills.");
    } else {
        // Reached when the books have contacts but the tab or the open filter leaves none to show.
        texts.title = textKey("Nothing matches");
        texts.message = textKey("Try another tab, search or filter.");
    }
    return texts;
}

std::optional<const char*> noResultsMessage(const ContactsFilters& filters) {
    // In "All" without the open filter only the search can be hiding contacts, so there is no
    // other tab or filter to suggest.
    if (filters.openOnly || filters.tab != "All") return textKey("Try another tab or filter, or clear the search.");
    return std::nullopt;
}

QString leftToRight(const std::string& text) {
    return BidiText::isolated(QString::fromStdString(text), BidiText::Isolate::leftToRight);
}

PageRoom room(bool selected) { return PageRoom{560, selected ? 960.0 : 560.0}; }

std::optional<Uuid> keptSelection(const std::optional<Uuid>& selected,
                                  const std::optional<std::unordered_set<Uuid>>& before,
                                  const std::unordered_set<Uuid>& after) {
    // With A selected, going from {A, B} to {B} clears it. If A was already hidden and the set
    // stays {B}, it is kept, because equal sets return before the lookup.
    if (!selected || !before || *before == after) return selected;
    return after.contains(*selected) ? selected : std::nullopt;
}

// row.contact must not be null. agent may be an empty function, and then no row gets an agent.
RowView rowView(const Row& row, const CurrencyCode& currency, LocalDate today, const std::optional<Uuid>& selected,
                const std::function<std::optional<std::string>(const Uuid&)>& agent) {
    const Contact& contact = *row.contact;
    RowView view;
    view.name = QString::fromStdString(contact.name);
    const std::optional<QString> detail = firstDetail(contact);
    view.detail = detail ? *detail : tr("No email or phone yet");
    view.terms = contact.paymentTermsDays ? trn("%ld days to pay", "1 day to pay", *contact.paymentTermsDays)
                                          : QStringLiteral("—");
    view.lastActivity =
        row.summary.lastActivity
            ? QString::fromStdString(PeriodText::presetDates(*row.summary.lastActivity, *row.summary.lastActivity, today))
            : QStringLiteral("—");
    // Only an exact zero becomes a dash in the fainter colour; a negative amount is still written
    // out.
    if (row.amount.isZero()) {
        view.amount = QStringLiteral("—");
        view.amountRole = ColorRole::textTertiary;
    } else {
        view.amount = QString::fromStdString(Format::money(row.amount, currency));
        view.amountRole = ColorRole::textPrimary;
    }
    if (agent) {
        if (const std::optional<std::string> name = agent(contact.id)) view.agent = QString::fromStdString(*name);
    }
    if (row.summary.overdueCount >= 1) view.overdue = trn("%ld overdue", "1 overdue", row.summary.overdueCount);
    view.selected = selected && *selected == contact.id;
    return view;
}

// Built from the texts of the painted row, so both say the same. A missing agent or overdue text
// goes in as an empty string.
QString spokenText(const RowView& row) {
    return SpokenText::joined({row.name, row.agent ? tr("Made by %@", *row.agent) : QString(),
                               row.overdue.value_or(QString()), row.detail, row.terms, row.lastActivity, row.amount});
}

} // namespace kelvo::ContactsPage
