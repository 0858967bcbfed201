/*
 * Builds the tax report text in three passes: pick and order the posted entries in the date range,
 * index contacts, accounts and tax codes by id, then append a row for each line that concerns tax.
 * The lists and maps hold pointers into `books`, so its records must stay in place until the text
 * is done.
 */
#include "core/tax/TaxLinesExport.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/base/CSVText.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/Contact.h"
#include "core/tax/TaxReturn.h"

namespace kelvo {

namespace {

// The first record of `list` for each id, as the first match in list order wins.
template <typename T>
std::unordered_map<Uuid, const T*> firstByID(const RecordList<T>& list) {
    std::unordered_map<Uuid, const T*> byID;
    byID.reserve(list.size());
    // `emplace` leaves an id that is already there alone, which is what keeps the first of two
    // duplicates.
    for (const T& record : list) byID.emplace(record.id, &record);
    return byID;
}

// Null both for no id and for an id without a record; the caller turns either into an empty field.
template <typename T>
const T* find(const std::unordered_map<Uuid, const T*>& byID, const std::optional<Uuid>& id) {
    if (!id) return nullptr;
    auto found = byID.find(*id);
    return found == byID.end() ? nullptr : found->second;
}

} // namespace

std::string taxLinesCSV(const Workspace& books, LocalDate from, LocalDate to) {
    std::string text =
        "Date,Entry,Description,Contact,Account,Tax code,Rate,Debit,Credit,Currency,Exchange rate,Amount (" +
        books.reporting.rawValue() + ")\n";

    std::vector<const JournalEntry*> entries;
    for (const JournalEntry& entry : books.entries) {
        if (entry.status == EntryStatus::posted && from <= entry.date && entry.date <= to) entries.push_back(&entry);
    }
    // Numbers compare as text, so on one date "10" comes before "9".
    std::stable_sort(entries.begin(), entries.end(), [](const JournalEntry* a, const JournalEntry* b) {
        if (a->date != b->date) return a->date < b->date;
        return a->number < b->number;
    });

    const auto contacts = firstByID(books.contacts);
    const auto accounts = firstByID(books.accounts);
    const auto taxCodes = firstByID(books.taxCodes);
    // Lets in lines on a tax account that have no tax code, such as a payment of the tax.
    std::unordered_set<Uuid> taxAccountIDs;
    for (const TaxAccount& taxAccount : taxAccounts(books)) taxAccountIDs.insert(taxAccount.account.id);
    const int scale = books.reporting.minorUnits();

    for (const JournalEntry* entry : entries) {
        for (const JournalLine& line : entry->lines) {
            if (!line.taxCodeID && !taxAccountIDs.contains(line.accountID)) continue;
            // The entry's contact stands in only when the line names none; a line contact without
            // a record gives an empty name.
            const Contact* contact = find(contacts, line.contactID ? line.contactID : entry->contactID);
            const Account* account = find(accounts, std::optional<Uuid>(line.accountID));
            const TaxCode* code = find(taxCodes, line.taxCodeID);
            // The order must match the header's twelve columns. The rate is stored as a fraction,
            // so 0.2 is multiplied by 100 before the percent sign.
            const std::array<std::string, 12> fields{
                entry->date.toString(),
                entry->number,
                entry->memo,
                contact ? contact->name : std::string(),
                account ? account->displayName() : std::string(),
                code ? code->code : std::string(),
                code ? (code->rate * Decimal(100)).toString() + "%" : std::string(),
                line.debit.toString(),
                line.credit.toString(),
                line.currency.rawValue(),
                line.rate.toString(),
                line.reportingAmount(scale).toString(),
            };
            appendCSVRow(text, fields);
        }
    }
    return text;
}

} // namespace kelvo
