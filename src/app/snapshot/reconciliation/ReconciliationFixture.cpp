/*
 * Builds the sets of demo books that reconciliation screens are shot from, keyed by short names.
 * One set of books gets a month of bank movements, and copies of it, or of the untouched demo
 * books, are each pushed into one state: gap explained, gap open, nothing ticked, item carried
 * over, no bank account. A shared session builder derives the statement balance from the books'
 * own items, so the gap in a variant follows from the offset and ticks it is given. Order matters,
 * because several variants start from the stored "ai" books. Errors while booking or saving are
 * caught, so one failed step doesn't stop the later variants.
 */
#include "app/snapshot/reconciliation/ReconciliationFixture.h"

#include <array>

#include "app/snapshot/Snapshot.h"
#include "core/banking/ReconciliationStatement.h"
#include "core/banking/Reconciling.h"
#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceEditing.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

const CurrencyCode usd = CurrencyCode::usd();

struct Movement {
    int day;
    const char* counter;
    const char* memo;
    // Signed from the bank's side: positive is money in, negative is money out.
    int amount;
};

// The row count must match the array size: a missing row would be filled with null text pointers,
// which the booking loop can't handle. The "Mailchimp" memo is looked up by its prefix later, so
// rewording it changes the "aiNear" books.
constexpr std::array<Movement, 11> november{{
    {3, "4000", "Acme Robotics · retainer, November", 6500},
    {6, "6100", "Notion · team plan", -96},
    {9, "6200", "Studio rent, San Francisco · November", -3400},
    {12, "4000", "Northgate Partners · deck, final invoice", 4200},
    {14, "2200", "Amex payment", -1860},
    {17, "5000", "AWS · October usage", -1480},
    {19, "4000", "Orbit Health · design system audit, 50% on delivery", 5000},
    {21, "6300", "Mailchimp · campaign credits", -59},
    {24, "4100", "Gumroad payout · templates and UI kits", 1730},
    {28, "5100", "Studio Contractors LLC · illustration batch, 14 spot illustrations for the spring launch", -2750},
    {29, "6800", "Card reader fee", -12},
}};

// Gives a pointer into the books' own accounts, or null for an unknown code. Use it before
// changing those books.
const Account* byCode(const Workspace& books, std::string_view code) {
    for (const Account& account : books.accounts) {
        if (account.code == code) return &account;
    }
    return nullptr;
}

// The caller passes zero for the side that isn't used. The rate is 1 because these lines are in
// USD only.
JournalLine line(const Uuid& account, const Decimal& debit, const Decimal& credit) {
    JournalLine made;
    made.id = Uuid::random();
    made.accountID = account;
    made.debit = debit;
    made.credit = credit;
    made.currency = usd;
    made.rate = Decimal(1);
    return made;
}

// An entry of `amount` on the bank against `counter`, numbered for its date.
JournalEntry movement(const Workspace& books, const Uuid& bank, const Uuid& counter, LocalDate date, std::string memo,
                      const Decimal& amount) {
    JournalEntry entry;
    entry.id = Uuid::random();
    // The number is worked out from the entries already in `books`, so record each movement there
    // before making the next one.
    entry.number = nextEntryNumber(books, date);
    entry.date = date;
    entry.memo = std::move(memo);
    entry.status = EntryStatus::posted;
    // Lines carry no sign, so direction is shown by side: 6500 debits the bank and credits the
    // counter account, while -96 debits the counter account with 96 and credits the bank.
    const Decimal size = amount.magnitude();
    entry.lines = amount.signum() > 0 ? std::vector<JournalLine>{line(bank, size, Decimal()), line(counter, Decimal(), size)}
                                      : std::vector<JournalLine>{line(counter, size, Decimal()), line(bank, Decimal(), size)};
    return entry;
}

std::optional<Reconciliation> openOf(const Workspace& books, const Uuid& account) {
    return openReconciliation(books, account, usd);
}

// Drops a failed save without a message; the caller then goes on with the books as they are.
void saveQuietly(Workspace& books, const Reconciliation& session) {
    try {
        saveReconciliation(books, session);
    } catch (const std::exception&) {
    }
}

} // namespace

// Knows the demo's bank accounts and the reserve added under "1030"; any other code gives none.
std::optional<Uuid> ReconciliationFixture::id(std::string_view code) const {
    const auto found = ids.find(std::string(code));
    if (found == ids.end()) return std::nullopt;
    return found->second;
}

Reconciliation reconciliationSession(Workspace& books, const Uuid& account, const CurrencyCode& currency, LocalDate date,
                                     const Decimal& off, std::optional<std::string> preparedBy, std::size_t leaving,
                                     const TickTest& tick) {
    // Clears the way for this account and currency only, so an open session of the same account in
    // another currency stays.
    if (const std::optional<Reconciliation> open = openReconciliation(books, account, currency))
        discardReconciliation(books, open->id);
    Reconciliation session;
    session.id = Uuid::random();
    session.accountID = account;
    session.currency = currency;
    session.statementDate = date;
    // Taken while nothing is ticked yet; account, currency and date must be set before this
    // because the status is worked out from the session.
    const ReconciliationStatus status = reconciliationStatus(books, session);
    Decimal sum;
    for (const ReconciliationStatus::Item& item : status.items) sum = sum + item.amount;
    // With every item ticked, the statement differs from the ticked total by exactly `off`. Each
    // unticked item adds its own amount to that gap.
    session.statementBalance = status.beginningBalance + sum + off;
    // The last `leaving` items stay unticked: 12 items with 1 left gives 11 kept, indexes 0 to 10.
    // Asking to leave as many as there are, or more, ticks none and avoids wrapping below zero.
    const std::size_t kept = leaving >= status.items.size() ? 0 : status.items.size() - leaving;
    for (std::size_t i = 0; i < status.items.size(); ++i) {
        const bool accepted = !tick || tick(status.items[i]);
        // An item needs both: the test must accept it (an empty test accepts all) and it must lie
        // before the cut.
        if (accepted && i < kept) session.clearedLineIDs.insert(status.items[i].line.id);
    }
    session.preparedBy = std::move(preparedBy);
    try {
        saveReconciliation(books, session);
    } catch (const std::exception& error) {
        say(std::string("couldn't save the session: ") + error.what());
    }
    return session;
}

// Each variant works on its own copy of the books, so changes in one don't show in another.
ReconciliationFixture reconciliationBooks() {
    ReconciliationFixture fixture;
    const Workspace demo = SampleData::demo();
    for (const Account& account : demo.accounts) {
        if (account.isBank) fixture.ids[account.code] = account.id;
    }
    // Throws when the demo books lack this code, and nothing here catches it.
    const Uuid checking = fixture.ids.at("1010");
    const Uuid card = fixture.ids.at("2200");
    fixture.books["base"] = demo;
    const LocalDate statement(2026, 11, 30);

    Workspace eleven = demo;
    for (const Movement& row : november) {
        const Account* counter = byCode(eleven, row.counter);
        if (!counter) continue;
        JournalEntry entry = movement(eleven, checking, counter->id, LocalDate(2026, 11, row.day), row.memo, Decimal(row.amount));
        try {
            record(eleven, std::move(entry));
        } catch (const std::exception& error) {
            // A movement that can't be recorded is reported and left out; the remaining rows are
            // still booked.
            say(std::string("couldn't book ") + row.memo + ": " + error.what());
        }
    }

    {
        Workspace ai = eleven;
        // Everything is ticked and the statement is 18 lower, which the one unmatched line of -18
        // accounts for in full. The session is saved a second time below, under the same id, to
        // add the file name and that line.
        Reconciliation session = reconciliationSession(ai, checking, usd, statement, Decimal(-18), "Claude Code", 0);
        session.statementFile = "Mercury statement Nov 2026.pdf";
        session.unmatched = std::vector<StatementLineNote>{
            {LocalDate(2026, 11, 27), "International wire fee", Decimal(-18), std::nullopt}};
        saveQuietly(ai, session);
        fixture.books["ai"] = ai;
    }
    {
        Workspace near = fixture.books["ai"];
        // Points into the entries of `near`, so it is read before the save changes those books.
        const JournalEntry* mailchimp = nullptr;
        for (const JournalEntry& entry : near.entries) {
            if (entry.memo.starts_with("Mailchimp")) {
                mailchimp = &entry;
                break;
            }
        }
        if (std::optional<Reconciliation> session = openOf(near, checking); session && mailchimp) {
            for (const JournalLine& entryLine : mailchimp->lines) {
                // Only the bank side of the entry can be ticked here; its other line belongs to
                // the counter account.
                if (entryLine.accountID == checking) session->clearedLineIDs.erase(entryLine.id);
            }
            // Takes back the -18 offset. With the -59 line unticked, the gap is now -59, the same
            // as the unmatched line that names this entry's number.
            session->statementBalance = session->statementBalance + Decimal(18);
            session->unmatched = std::vector<StatementLineNote>{
                {LocalDate(2026, 11, 17), "MAILCHIMP *CAMPAIGN", Decimal(-59), mailchimp->number}};
            saveQuietly(near, *session);
        }
        fixture.books["aiNear"] = near;
    }
    {
        Workspace two = fixture.books["ai"];
        if (std::optional<Reconciliation> session = openOf(two, checking)) {
            // The gap grows from -18 to -48, matching the two unmatched lines of -18 and -30.
            session->statementBalance = session->statementBalance - Decimal(30);
            if (!session->unmatched) session->unmatched = std::vector<StatementLineNote>{};
            session->unmatched->push_back({LocalDate(2026, 11, 30), "Interest charge · overdraft", Decimal(-30), std::nullopt});
            saveQuietly(two, *session);
        }
        fixture.books["aiTwoLines"] = two;
    }
    {
        Workspace fee = fixture.books["ai"];
        try {
            const Account* fees = byCode(fee, "6800");
            if (fees) {
                JournalEntry entry = movement(fee, checking, fees->id, LocalDate(2026, 11, 27), "International wire fee",
                                              Decimal(-18));
                // Kept because the entry is moved into the books on the next line, and its line
                // ids are needed for ticking.
                const JournalEntry recorded = entry;
                record(fee, std::move(entry));
                if (std::optional<Reconciliation> session = openOf(fee, checking)) {
                    for (const JournalLine& entryLine : recorded.lines) {
                        // Ticking the new -18 line lowers the ticked total by 18, which closes the
                        // gap.
                        if (entryLine.accountID == checking) session->clearedLineIDs.insert(entryLine.id);
                    }
                    saveReconciliation(fee, *session);
                }
            }
        } catch (const std::exception& error) {
            say(std::string("couldn't book the fee: ") + error.what());
        }
        fixture.books["fee"] = fee;
    }
    // Starts from the books with the November movements. With no offset, "one" and "two" have a
    // gap equal to their last one or two items, "blank" has the sum of all items, and "zero" has
    // none.
    const auto variant = [&](const char* key, const Decimal& off, std::size_t leaving, const TickTest& tick = {}) {
        Workspace books = eleven;
        reconciliationSession(books, checking, usd, statement, off, std::nullopt, leaving, tick);
        fixture.books[key] = books;
    };
    variant("one", Decimal(), 1);
    variant("two", Decimal(), 2);
    variant("none", Decimal::fromParts(false, 777, -2), 0);
    variant("blank", Decimal(), 0, [](const ReconciliationStatus::Item&) { return false; });
    variant("zero", Decimal(), 0);
    {
        Workspace carry = eleven;
        if (std::optional<Reconciliation> open = openOf(carry, checking)) discardReconciliation(carry, open->id);
        try {
            reopenLastReconciliation(carry, checking, usd);
            if (std::optional<Reconciliation> october = openOf(carry, checking)) {
                const ReconciliationStatus status = reconciliationStatus(carry, *october);
                // Goes backwards to untick the last outgoing item, so that it is left over for the
                // next statement.
                for (auto item = status.items.rbegin(); item != status.items.rend(); ++item) {
                    if (item->amount.signum() < 0) {
                        october->clearedLineIDs.erase(item->line.id);
                        break;
                    }
                }
                // Worked out again because the first status still counts the item just unticked.
                // Taking its ticked total as the statement balance leaves no gap when the session
                // is finished.
                const ReconciliationStatus again = reconciliationStatus(carry, *october);
                october->statementBalance = again.clearedBalance();
                saveReconciliation(carry, *october);
                finishReconciliation(carry, october->id, LocalDate(2026, 11, 4), false);
            }
        } catch (const std::exception& error) {
            say(std::string("couldn't build the carried item: ") + error.what());
        }
        // Items dated before 1 November stay unticked: one of 31 October is left open, one of 1
        // November is ticked.
        reconciliationSession(carry, checking, usd, statement, Decimal(), std::nullopt, 0,
                              [](const ReconciliationStatus::Item& item) { return !(item.entry.date < LocalDate(2026, 11, 1)); });
        fixture.books["carry"] = carry;
    }
    {
        Workspace fresh = demo;
        if (std::optional<Reconciliation> open = openOf(fresh, checking)) discardReconciliation(fresh, open->id);
        fixture.books["fresh"] = fresh;
    }
    {
        Workspace cardBooks = demo;
        reconciliationSession(cardBooks, card, usd, statement, Decimal(), std::nullopt, 1);
        fixture.books["card"] = cardBooks;
    }
    {
        Workspace wise = demo;
        if (const std::optional<Uuid> multi = fixture.id("1020")) {
            // Two sessions on one account, one per currency. This one ticks items up to and
            // including 20 November, while its statement balance counts the later ones too.
            reconciliationSession(wise, *multi, CurrencyCode::idr(), statement, Decimal(), std::nullopt, 0,
                                  [](const ReconciliationStatus::Item& item) { return !(LocalDate(2026, 11, 20) < item.entry.date); });
            reconciliationSession(wise, *multi, CurrencyCode::sgd(), statement, Decimal(), std::nullopt, 0);
        }
        fixture.books["wise"] = wise;
    }
    {
        Workspace reserveStart = demo;
        Account reserve;
        reserve.id = Uuid::random();
        reserve.code = "1030";
        reserve.name = "Savings Reserve";
        reserve.type = AccountType::asset;
        reserve.group = "Cash and bank";
        reserve.isBank = true;
        reserve.currencies = {usd};
        try {
            save(reserveStart, reserve);
        } catch (const std::exception& error) {
            say(std::string("couldn't add the reserve: ") + error.what());
        }
        // Added by hand, since the loop above saw only the demo's accounts.
        fixture.ids["1030"] = reserve.id;
        fixture.books["reserveStart"] = reserveStart;
        Workspace reserveBooks = reserveStart;
        // No entry uses the new account yet, so there is nothing to tick and the statement balance
        // is just the beginning balance.
        reconciliationSession(reserveBooks, reserve.id, usd, statement, Decimal(), std::nullopt, 0);
        fixture.books["reserve"] = reserveBooks;
    }
    {
        Workspace noBanks = demo;
        for (std::size_t i = 0; i < noBanks.accounts.size(); ++i) {
            Account account = noBanks.accounts[i];
            if (!account.isBank) continue;
            account.isBank = false;
            // The changed copy has to be written back, as editing `account` alone leaves the books
            // as they were. The fixture's ids still list these accounts.
            noBanks.accounts.replace(i, account);
        }
        fixture.books["noBanks"] = noBanks;
    }
    return fixture;
}

} // namespace kelvo::Snapshot
