/*
 * Holds the fixed table of agent areas with their English titles and details, and looks texts up
 * in it. `title` and `detail` both search through `rowOf` and fall back to a text of their own
 * when an area has no row.
 */
#include "app/services/AgentAreaText.h"

#include <array>

#include "core/base/TextKey.h"

namespace kelvo {

namespace {

using A = AgentArea;

// The size is part of the type: an eleventh row does not compile until the number is raised, and a
// number above the rows given leaves rows with null texts at the end.
constexpr std::array<AgentAreaText::Row, 10> areaRows{{
    {A::read, textKey("Read books & reports"), textKey("Accounts, entries, reports, activity, contacts")},
    {A::transactions, textKey("Transactions & categories"),
     textKey("Record and import transactions, categories, rates, rules")},
    {A::journal, textKey("Journal entries"), textKey("Record, edit, post and void entries")},
    {A::documents, textKey("Invoices & bills"),
     textKey("Create, edit, issue, credit and void them; payments and refunds")},
    {A::contacts, textKey("Contacts"), textKey("Add and edit customers and vendors")},
    {A::reconciliation, textKey("Reconciliation"),
     textKey("Tick statement lines against the books; finishing needs Allow")},
    {A::planning, textKey("Planning"), textKey("Recurring items, budgets, goals and scenarios")},
    {A::settings, textKey("Accounts & settings"),
     textKey("Chart of accounts, opening balances, tax codes, business details")},
    {A::brands, textKey("Brands"), textKey("Add and change brands; delete only brands without invoices")},
    {A::investments, textKey("Investments"), textKey("Holdings, trades, prices and month-end revaluation")},
}};

// The pointer leads into the static table, so it stays valid; null means the area has no row.
const AgentAreaText::Row* rowOf(AgentArea area) {
    for (const AgentAreaText::Row& row : areaRows)
        if (row.area == area) return &row;
    return nullptr;
}

} // namespace

std::span<const AgentAreaText::Row> AgentAreaText::rows() { return areaRows; }

const char* AgentAreaText::title(AgentArea area) {
    const Row* row = rowOf(area);
    return row ? row->title : enumName(area).data();
}

// An area without a row gives an empty text rather than null.
const char* AgentAreaText::detail(AgentArea area) {
    const Row* row = rowOf(area);
    return row ? row->detail : "";
}

} // namespace kelvo
