/*
 * Builds the sample books that the ledger, transactions and empty shots are taken over, and offers
 * lookups into them. The fixtures start from demo or starter books and change their own copy,
 * adding entries through one helper that finds accounts by code and prints a refusal instead of
 * throwing. Lookups scan from the front and return the first match; those that return pointers
 * point into the books passed in, so the books must outlive them and their lists stay unchanged
 * meanwhile. A stress summary prints counts from the same records.
 */
#include "app/snapshot/ledger/LedgerFixture.h"

#include <QDateTime>

#include <algorithm>
#include <sstream>

#include "app/snapshot/Snapshot.h"
#include "core/books/EntryEditing.h"
#include "core/books/StarterBooks.h"
#include "core/documents/DocumentFigures.h"
#include "core/records/Account.h"
#include "core/records/Attachment.h"
#include "core/records/Contact.h"
#include "core/records/Holding.h"
#include "core/records/InvestmentTrade.h"
#include "core/records/Reconciliation.h"
#include "core/records/RecurringItem.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

// Null for an unknown code. `add` turns that into a refusal and `accountID` into no id.
const Account* withCode(const Workspace& books, std::string_view code) {
    for (const Account& account : books.accounts)
        if (account.code == code) return &account;
    return nullptr;
}

// Matches the whole name exactly. An unknown name gives no id, and the entry is then passed on
// without a contact.
std::optional<Uuid> contactNamed(const Workspace& books, std::string_view name) {
    for (const Contact& contact : books.contacts)
        if (contact.name == name) return contact.id;
    return std::nullopt;
}

// One line of an entry to add: the account's code, the side (`debit` false means credit) and the
// amount in dollars.
struct Typed {
    std::string_view code;
    bool debit;
    Decimal amount;
};

// Records a posted (or draft) entry of the typed lines in dollars, saying so when refused.
void add(Workspace& books, const char* number, LocalDate date, const char* memo, std::initializer_list<Typed> lines,
         std::optional<Uuid> contact, EntryStatus status = EntryStatus::posted) {
    JournalEntry entry;
    entry.id = Uuid::random();
    entry.number = number;
    entry.date = date;
    entry.memo = memo;
    entry.status = status;
    entry.contactID = contact;
    try {
        for (const Typed& typed : lines) {
            const Account* account = withCode(books, typed.code);
            // Thrown before `record` is reached, so an unknown code leaves the books without any
            // part of the entry. The catch below prints it together with whatever `record`
            // refuses.
            if (!account) throw std::runtime_error("no account " + std::string(typed.code));
            // The lines are in dollars at a rate of 1, whatever currency the account has.
            entry.lines.push_back(typed.debit ? JournalLine::makeDebit(*account, typed.amount, CurrencyCode::usd(), Decimal(1))
                                              : JournalLine::makeCredit(*account, typed.amount, CurrencyCode::usd(), Decimal(1)));
        }
        record(books, entry);
    } catch (const std::exception& error) {
        say("couldn't add " + std::string(number) + ": " + error.what());
    }
}

// Ten in the morning, local time, on a day of December 2026, so the resulting number depends on
// the machine's time zone. A day the month doesn't have, such as 32, makes the moment invalid and
// the current time is used instead.
double at(int dayOfMonth) {
    const QDateTime moment(QDate(2026, 12, dayOfMonth), QTime(10, 0));
    const qint64 seconds = moment.isValid() ? moment.toSecsSinceEpoch() : QDateTime::currentSecsSinceEpoch();
    return static_cast<double>(seconds - 978307200);
}

} // namespace

Workspace ledgerBooks() {
    Workspace books = SampleData::demo();
    add(books, "JE-0124", LocalDate(2026, 12, 15), "Reclass · hosting costs to software",
        {{"6100", true, Decimal(1240)}, {"5000", false, Decimal(1240)}}, std::nullopt);
    // Three lines that balance: debits of 620 and 180 against a credit of 800.
    add(books, "JE-0126", LocalDate(2026, 12, 20), "Vendor invoice · hosting and tools",
        {{"5000", true, Decimal(620)}, {"6100", true, Decimal(180)}, {"1010", false, Decimal(800)}},
        contactNamed(books, "Amazon Web Services"));
    return books;
}

Workspace transactionsBooks(bool open) {
    Workspace books = SampleData::demo();
    // Done before the entries are added, so `record` already sees the books without a closing
    // date.
    if (open) books.closedThrough.reset();
    add(books, "JE-0124", LocalDate(2026, 12, 15), "Reclass · hosting costs to software",
        {{"6100", true, Decimal(1240)}, {"5000", false, Decimal(1240)}}, std::nullopt);
    add(books, "JE-0125", LocalDate(2026, 12, 18), "Seat add-on · Design team",
        {{"6100", true, Decimal(96)}, {"1010", false, Decimal(96)}}, contactNamed(books, "Figma"));
    add(books, "JE-0126", LocalDate(2026, 12, 20), "Vendor invoice · hosting and tools",
        {{"5000", true, Decimal(620)}, {"6100", true, Decimal(180)}, {"1010", false, Decimal(800)}},
        contactNamed(books, "Amazon Web Services"));
    // The document figures take the codes as a vector, so they are copied out once before the
    // loop.
    const std::vector<TaxCode> codes(books.taxCodes.begin(), books.taxCodes.end());
    for (const BusinessDocument& document : books.documents) {
        // Passes over anything but an issued dollar invoice that still has an open installment.
        if (document.kind != DocumentKind::invoice || document.status != DocumentStatus::issued ||
            document.currency != CurrencyCode::usd() || openInstallments(document, codes).empty())
            continue;
        // This `open` is an amount and hides the flag of the same name inside the loop. An invoice
        // billed at 1000 with 300 paid and 200 credited gives 500, which the draft debits to 1010
        // and credits to 4000.
        const Decimal open = document.isCreditNote()
                                 ? Decimal()
                                 : document.billedTotal(codes) - document.amountPaid() - document.amountCredited();
        add(books, "JE-0127", LocalDate(2026, 12, 29), "Payment from customer",
            {{"1010", true, open}, {"4000", false, open}}, document.contactID, EntryStatus::draft);
        // The first match is enough, so there is at most one draft. Leaving at once also means the
        // loop never steps on through books that `add` has just changed.
        break;
    }
    // Both attachments are tied to the payout by its id; if the books have no such entry, neither
    // is added.
    if (const JournalEntry* payout = entryNumbered(books, "JE-0118")) {
        Attachment pdf;
        pdf.id = Uuid::random();
        pdf.recordID = payout->id;
        pdf.name = "stripe-payout-2026-12-04.pdf";
        pdf.file = "a.pdf";
        pdf.size = 184220;
        pdf.added = at(5);
        books.attachments.append(pdf);
        Attachment png;
        png.id = Uuid::random();
        png.recordID = payout->id;
        png.name = "bank-notice.png";
        png.file = "b.png";
        png.size = 912400;
        png.added = at(6);
        png.addedBy = "Claude Code";
        books.attachments.append(png);
    }
    return books;
}

Workspace emptyBooks() {
    Workspace books = starter("Dental Care", CurrencyCode::idr(), ChartTemplate::services, TaxStyle::none, Decimal());
    // Cleared after the starter books are made, so the accounts they come with stay while no entry
    // does.
    books.entries = {};
    books.closedThrough.reset();
    return books;
}

// No code and an unknown code both give no id, so a caller can't tell them apart.
std::optional<Uuid> accountID(const Workspace& books, std::optional<std::string_view> code) {
    if (!code) return std::nullopt;
    const Account* account = withCode(books, *code);
    return account ? std::optional<Uuid>(account->id) : std::nullopt;
}

const JournalEntry* entryNumbered(const Workspace& books, std::string_view number) {
    for (const JournalEntry& entry : books.entries)
        if (entry.number == number) return &entry;
    return nullptr;
}

const JournalEntry* entryWithMemo(const Workspace& books, std::string_view memo) {
    // `substr` stops at the end of a shorter memo, which then simply doesn't match. "Reclass"
    // finds "Reclass · hosting costs to software", and an empty `memo` matches the first entry.
    for (const JournalEntry& entry : books.entries)
        if (std::string_view(entry.memo).substr(0, memo.size()) == memo) return &entry;
    return nullptr;
}

void printStressSummary(const Workspace& books) {
    std::size_t posted = 0;
    std::size_t voided = 0;
    std::size_t drafts = 0;
    std::size_t most = 0;
    for (const JournalEntry& entry : books.entries) {
        // Each comparison adds 1 when true and 0 when false, so one pass fills all three counts.
        posted += entry.status == EntryStatus::posted;
        voided += entry.status == EntryStatus::void_;
        drafts += entry.status == EntryStatus::draft;
        // Stays 0 when there are no entries.
        most = std::max(most, entry.lines.size());
    }
    std::ostringstream line;
    line << "entries " << books.entries.size() << " (posted " << posted << ", void " << voided << ", draft " << drafts
         << ") \u00B7 most lines " << most;
    say(line.str());
    // Empties the stream for the next line; otherwise the second print would repeat the first in
    // front of it.
    line.str({});
    line << "accounts " << books.accounts.size() << " \u00B7 contacts " << books.contacts.size() << " \u00B7 documents "
         << books.documents.size() << " \u00B7 recurring " << books.recurring.size() << " \u00B7 holdings "
         << books.holdings.size() << " \u00B7 trades " << books.trades.size();
    say(line.str());
    line.str({});
    line << "reconciliations " << books.reconciliations.size() << " \u00B7 tax filings " << books.taxFilings.size()
         << " \u00B7 closed through "
         << (books.closedThrough ? "Optional(" + books.closedThrough->toString() + ")" : std::string("nil"));
    say(line.str());
}

} // namespace kelvo::Snapshot
