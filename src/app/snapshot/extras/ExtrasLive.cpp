// The first sections of the extras: the live store's detail screens, the books in which an
// agent prepared a reconciliation, an over-credited invoice, and books with agent changes
// waiting for approval.

#include "app/snapshot/extras/ExtrasShots.h"

#include <string>
#include <string_view>

#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/invoices/DocumentShots.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/BankingState.h"
#include "app/store/state/DocumentsState.h"
#include "app/store/state/ReconciliationState.h"
#include "app/views/goals/GoalsView.h"
#include "app/views/planner/PlannerView.h"
#include "app/views/recurring/RecurringView.h"
#include "core/agent/AgentToolbox.h"
#include "core/banking/ReconciliationStatement.h"
#include "core/books/WorkspaceCore.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentIssuing.h"
#include "core/documents/DocumentPayments.h"
#include "core/documents/QuotesAndCredits.h"
#include "core/json/JSONValue.h"
#include "core/ledger/Ledger.h"
#include "core/platform/Clock.h"
#include "core/records/Attachment.h"
#include "core/recurring/DueRecurring.h"
#include "core/samples/SampleLog.h"
#include "core/samples/SecondCompany.h"

namespace kelvo::Snapshot::Extras {

namespace {

// The books come back by value, so a caller may change its own Workspace freely: creditShots calls
// this again to get the invoice without the payment and credit note it has added to the first set.
Workspace liveSecondCompany() {
    SampleLog log("Second company sample: ");
    return SecondCompany::books(log);
}

// Runs `tool` on `books` as the agent "Claude Code"; a refusal is passed over.
std::optional<JSONValue> agentCall(Workspace& books, std::string_view tool, JSONValue input, LocalDate today,
                                   AgentPermission permission) {
    // Any exception derived from std::exception counts as a refusal and turns into an empty
    // optional. The callers either drop the answer or test it before reading from it, so a refused
    // tool costs some detail in a picture and does not end the run.
    try {
        return AgentToolbox::run(tool, input, books, today, "Claude Code", permission).result;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Lets a call spell its input as a brace list of name and value pairs. The object is taken by
// value and moved into the JSONValue, so a temporary list is not copied a second time.
JSONValue members(JSONValue::Object object) { return JSONValue(std::move(object)); }

// Pads with zeros to the year-month-day form the agent tools are given elsewhere in this section:
// LocalDate(2026, 10, 5) becomes "2026-10-05". That is ten characters and a terminator, which fit
// the buffer of 16.
std::string dayText(LocalDate day) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year(), day.month(), day.day());
    return text;
}

// The second company's books with the reconciliation of "1010" through 31 October 2026 that an
// agent prepared from a statement of every unticked line.
Workspace agentReconciliationBooks() {
    Workspace books = liveSecondCompany();
    const Account* bank = accountWithCode(books, "1010");
    // Without account 1010 the books go back as they were built, with no call to the agent tool.
    if (!bank) return books;
    const LocalDate statementDate(2026, 10, 31);
    // This draft is never added to the books. It only tells reconciliationStatus which account,
    // currency and date to list lines for; the reconciliation that is kept comes from the agent's
    // own call below.
    Reconciliation draft;
    draft.id = Uuid::random();
    draft.accountID = bank->id;
    draft.currency = CurrencyCode::usd();
    draft.statementDate = statementDate;
    // The header ends in a line feed; the lines after it are joined by one, with none after the
    // last: with nothing left unticked the statement is its header line alone.
    std::string csv = "Date,Description,Amount\n";
    std::string_view between;
    for (const ReconciliationStatus::Item& item : reconciliationStatus(books, draft).items) {
        // The fields are written without quotes, so a comma in a memo would start an extra column.
        // Each comma becomes a space in this copy, "Rent, October" turning into "Rent  October",
        // and the entry in the books keeps its text.
        std::string memo = item.entry.memo;
        for (char& c : memo)
            if (c == ',') c = ' ';
        // A line whose memo begins with "AWS" is put on 24 October whatever its date in the books,
        // so the statement can show another day than the ledger for it. The other lines keep their
        // entry's date.
        const LocalDate shown = item.entry.memo.starts_with("AWS") ? LocalDate(2026, 10, 24) : item.entry.date;
        csv += std::string(between) + dayText(shown) + "," + memo + "," + item.amount.toString();
        between = "\n";
    }
    // The closing balance is the ledger's own figure for the account through the statement date.
    // It is not added up from the CSV lines, which hold only what is still unticked.
    const std::string balance = ledgerOf(books).balance(*bank, statementDate).toString();
    (void)agentCall(books, "reconcile_account",
                    members({{"bank_account_code", JSONValue("1010")},
                             {"statement_date", JSONValue("2026-10-31")},
                             {"statement_balance", JSONValue(balance)},
                             {"csv", JSONValue(csv)}}),
                    statementDate, AgentPermission::ask);
    // The records are copied out, edited and put back as a new RecordList in the same order.
    std::vector<Reconciliation> reconciliations(books.reconciliations.begin(), books.reconciliations.end());
    // preparedBy marks the reconciliations to name. If the tool was refused and no other record
    // has it set, the list goes back unchanged.
    for (Reconciliation& reconciliation : reconciliations)
        if (reconciliation.preparedBy) reconciliation.statementFile = "mercury-oct.csv";
    books.reconciliations = RecordList<Reconciliation>(std::move(reconciliations));
    return books;
}

// Replaces the whole DocumentsState, so neither the selection nor the tab of the picture before
// carries over, and sets it ahead of the screen that shows it. Every kind but invoice opens the
// bills screen; quotes are reached through the invoice kind with the tab "Quotes". An empty
// `selected` means that no document is chosen.
void documentsPage(AppStore& store, DocumentKind kind, const std::string& tab, std::optional<Uuid> selected) {
    store.setState(DocumentsState{selected, tab});
    store.setScreen(kind == DocumentKind::invoice ? Screen::invoices : Screen::bills);
}

// Turns the result of a lookup into a selection: a null pointer, meaning nothing was found,
// becomes an empty optional and can go straight to documentsPage.
std::optional<Uuid> idOfDocument(const BusinessDocument* document) {
    return document ? std::optional<Uuid>(document->id) : std::nullopt;
}

// Drops the decimals by rounding to zero places, so 12.3 becomes 12. creditShots uses it to keep
// its part payment and its excess credit in round figures.
Decimal wholeUnits(const Decimal& amount) { return amount.rounded(0, RoundingMode::plain); }

} // namespace

// Ids are looked up in run.start and then selected in run.store, so both must hold the same
// records. The pictures share that one store, which makes the order matter: each sets its state
// first, and selections that could show up later are cleared afterwards. It also leaves
// invoice0211 and agentBooks in the run; reportShots reads the latter, so this must come first.
void liveDetails(Run& run) {
    AppStore& store = run.store;
    const Workspace& start = run.start;
    store.setScreen(Screen::planner);
    // The tab is chosen through the view's constructor, so these two pictures need a factory of
    // their own and not just a change of screen.
    run.screen("planner-scenarios", Screen::planner,
               [](const PageRoute&, AppStore& books, ViewContext& context) -> QWidget* {
                   return new PlannerView(books, context, {}, QStringLiteral("Scenarios"));
               });
    run.screen("planner-budgets", Screen::planner,
               [](const PageRoute&, AppStore& books, ViewContext& context) -> QWidget* {
                   return new PlannerView(books, context, {}, QStringLiteral("Budgets"));
               });
    store.setScreen(Screen::goals);
    // front() may not be called on an empty list, so books without goals pass an empty id to the
    // view.
    const std::optional<Uuid> goal = start.goals.empty() ? std::nullopt : std::optional<Uuid>(start.goals.front().id);
    run.screen("goal-detail", Screen::goals,
               [goal](const PageRoute&, AppStore& books, ViewContext& context) -> QWidget* {
                   return new GoalsView(books, context, GoalsServices{}, goal, "Active");
               });
    store.setScreen(Screen::journal);
    run.screen("journal");

    const BusinessDocument* invoice = documentNumbered(start, "INV-0211");
    const BusinessDocument* bill = documentNumbered(start, "BILL-0041");
    // A copy, kept in the run for use after this function. If the invoice is not found, the field
    // stays as it was.
    if (invoice) run.invoice0211 = *invoice;
    documentsPage(store, DocumentKind::invoice, "Unpaid", idOfDocument(invoice));
    run.screen("invoice-detail");
    documentsPage(store, DocumentKind::bill, "Unpaid", idOfDocument(bill));
    run.screen("bill-detail");

    store.setScreen(Screen::transactions);
    const JournalEntry* payroll = entryWithMemo(start, "Payroll · Jakarta team");
    store.setSelectedEntryID(payroll ? std::optional<Uuid>(payroll->id) : std::nullopt);
    run.screen("transaction-detail");
    // Cleared at once, since the store goes on to the next pictures and would still hold the
    // payroll entry.
    store.setSelectedEntryID(std::nullopt);

    documentsPage(store, DocumentKind::invoice, "Unpaid", idOfDocument(documentNumbered(start, "INV-0213")));
    run.screen("invoices-paid");

    // Takes the first item with "Jakarta" in its name, matching case. With no such item the id
    // stays empty and the view is still built.
    std::optional<Uuid> jakarta;
    for (const RecurringItem& item : start.recurring)
        if (item.name.find("Jakarta") != std::string::npos) {
            jakarta = item.id;
            break;
        }
    store.setScreen(Screen::recurring);
    run.screen("recurring-detail", Screen::recurring,
               [jakarta](const PageRoute&, AppStore& books, ViewContext& context) -> QWidget* {
                   return new RecurringView(books, context, jakarta);
               });

    store.setState(BankingState{idOf(accountWithCode(start, "1020"))});
    store.setScreen(Screen::banking);
    run.screen("banking-detail");

    const Contact* acme = contactWithName(start, "Acme Robotics");
    store.setFocusRecordID(acme ? std::optional<Uuid>(acme->id) : std::nullopt);
    store.setScreen(Screen::contacts);
    run.screen("contact-detail");
    // Like the selected entry above, the focused contact is taken back before other screens are
    // opened.
    store.setFocusRecordID(std::nullopt);

    // A default state, so the picture shows the start of a reconciliation and not one chosen
    // earlier.
    store.setState(ReconciliationState{});
    store.setScreen(Screen::reconciliation);
    run.screen("reconciliation-start");

    // These are separate books and do not touch run.store; reportShots opens them in a store of
    // its own.
    run.agentBooks = agentReconciliationBooks();
}

// Works on its own books and takes from the run only the file paths, so run.store stays untouched.
// The first half pays and credits an invoice past its total; the second opens a credit note form
// on books where nothing of that has happened.
void creditShots(const Run& run) {
    Workspace books = liveSecondCompany();
    const std::vector<TaxCode> codes = taxCodesOf(books);
    // Looks for the first issued invoice with no payments dated 1 October 2026 or later, as the
    // comparison leaves out 30 September itself. An invoice without payments is needed for the
    // sums below to come out as planned.
    const BusinessDocument* found = nullptr;
    for (const BusinessDocument& document : books.documents)
        if (document.kind == DocumentKind::invoice && document.status == DocumentStatus::issued &&
            document.payments.empty() && document.issueDate > LocalDate(2026, 9, 30)) {
            found = &document;
            break;
        }
    const Account* bank = accountWithCode(books, "1010");
    if (!found || !bank) return;
    // The invoice and the bank's id are copied because the calls below change `books`, and a
    // pointer into its lists need not stay valid through that.
    const BusinessDocument invoice = *found;
    const Uuid bankID = bank->id;
    const Decimal total = invoice.subtotal() + invoice.tax(codes);
    const Decimal part = wholeUnits(total / Decimal(2));
    // Credits the unpaid rest and a quarter of the payment on top. For a total of 1000.40 the part
    // is 500 and the credit 500.40 + 125 = 625.40, so payment and credit together exceed the
    // invoice by 125. That excess is what the refund form has to show.
    const Decimal credit = (total - part) + wholeUnits(part / Decimal(4));
    // An invoice in the reporting currency takes a rate of 1; otherwise the payment uses the
    // invoice's own rate, not one for the day of payment.
    const Decimal rate = invoice.currency == books.reporting ? Decimal(1) : invoice.rate;
    try {
        (void)recordPayment(books, invoice.id, LocalDate(2026, 10, 28), part, rate, bankID);
    } catch (const std::exception&) {
        // The invoice then shows only the credit.
    }
    // A try block of its own, so that a refused payment does not keep the credit note from being
    // tried.
    try {
        BusinessDocument note = newCreditNote(books, invoice.id, LocalDate(2026, 10, 30));
        // The new line borrows its account from the first line of the proposed note, so there must
        // be one. It is read before the lines are replaced by the single new one.
        if (!note.lines.empty()) {
            DocumentLine line;
            line.id = Uuid::random();
            line.description = "Hours not delivered in October";
            line.quantity = Decimal(1);
            line.unitPrice = credit;
            line.accountID = note.lines.front().accountID;
            note.lines = {line};
            note.memo = "Hours not delivered in October";
            // The note is saved before it is issued, because issue gets only its id and has to
            // find it in the books.
            saveDocument(books, note);
            issue(books, note.id);
        }
    } catch (const std::exception&) {
        // The invoice then keeps its part payment alone.
    }
    const std::unique_ptr<AppStore> credited = store(books);
    documentsPage(*credited, DocumentKind::invoice, "Unpaid", invoice.id);
    windowShot(*credited, run.file("invoice-credited"));
    // The document is read again from the store, since the copy in `invoice` dates from before the
    // payment and the credit.
    if (const BusinessDocument* paid = documentWithID(credited->workspace(), invoice.id))
        paymentShot(*credited, *paid, true, run.file("form-refund"));

    // Newly built books, where the invoice is matched by its number and not by its id. The note is
    // only handed to the editor and never saved.
    const std::unique_ptr<AppStore> fresh = store(liveSecondCompany());
    if (const BusinessDocument* same = documentNumbered(fresh->workspace(), invoice.number)) {
        try {
            const BusinessDocument note = newCreditNote(fresh->workspace(), same->id, LocalDate(2026, 10, 30));
            editorShot(*fresh, DocumentKind::invoice, note, std::nullopt, run.file("form-credit-note"));
        } catch (const std::exception&) {
            // Nothing to credit: no form.
        }
    }
}

// Builds one set of books with everything its pictures need, then opens a single store on it, so
// each change to `books` must come before that store is made. Calls with AgentPermission::ask
// supply the changes that wait for approval; the quotes use allow, because they must be in the
// books at once to be given a status.
void pendingShots(const Run& run) {
    Workspace books = liveSecondCompany();
    const LocalDate asked(2026, 10, 31);
    (void)agentCall(books, "set_exchange_rate",
                    members({{"currency", JSONValue("IDR")},
                             {"date", JSONValue("2026-11-03")},
                             {"units_per_reporting", JSONValue("16420")},
                             {"reason", JSONValue("Bank Indonesia mid rate")}}),
                    asked, AgentPermission::ask);
    (void)agentCall(books, "save_budget",
                    members({{"account_code", JSONValue("6100")},
                             {"monthly", JSONValue("900")},
                             {"reason", JSONValue("Your average is $812")}}),
                    asked, AgentPermission::ask);
    // The first issued bill serves twice: the agent asks to void it, and it receives the two
    // attachments.
    const BusinessDocument* issuedBill = nullptr;
    for (const BusinessDocument& document : books.documents)
        if (document.kind == DocumentKind::bill && document.status == DocumentStatus::issued) {
            issuedBill = &document;
            break;
        }
    if (issuedBill) {
        // The id is copied before the tool runs, as the call may change the documents that
        // issuedBill points into.
        const Uuid billID = issuedBill->id;
        (void)agentCall(
            books, "void_document",
            members({{"number", JSONValue(issuedBill->number)}, {"reason", JSONValue("Duplicate of an earlier bill")}}),
            asked, AgentPermission::ask);
        Attachment invoiceFile;
        invoiceFile.id = Uuid::random();
        invoiceFile.recordID = billID;
        invoiceFile.name = "figma-invoice-0108.pdf";
        invoiceFile.file = "x.pdf";
        invoiceFile.size = 86016;
        invoiceFile.added = kelvo::Clock::now();
        invoiceFile.addedBy = "Claude Code";
        Attachment receipt;
        receipt.id = Uuid::random();
        receipt.recordID = billID;
        receipt.name = "card-receipt.jpg";
        receipt.file = "y.jpg";
        receipt.size = 217088;
        receipt.added = kelvo::Clock::now();
        // Replaces the whole list, so these two are the only attachments left. The
        // bill-attachments picture relies on that when it takes the record of the first one as its
        // selection.
        books.attachments = RecordList<Attachment>(std::vector<Attachment>{invoiceFile, receipt});
    }
    // One quote to draft and the state to bring it to. Status 1 goes through acceptQuote, which
    // needs a date; 0 and 2 go through setQuoteStatus.
    struct Quote {
        const char* customer;
        const char* price;
        int status; // 0 open, 1 accepted, 2 declined
    };
    for (const Quote& quote :
         {Quote{"Halcyon Labs", "4800", 0}, Quote{"Acme Robotics", "9600", 1}, Quote{"Kestrel Media", "1800", 2}}) {
        const std::optional<JSONValue> answer =
            agentCall(books, "draft_document",
                      members({{"kind", JSONValue("quote")},
                               {"contact_name", JSONValue(quote.customer)},
                               {"due_date", JSONValue("2026-11-30")},
                               {"lines", JSONValue(JSONValue::Array{members({{"description", JSONValue("Brand sprint")},
                                                                             {"unit_price", JSONValue(quote.price)},
                                                                             {"account_code", JSONValue("4000")}})})}}),
                      LocalDate(2026, 10, 20), AgentPermission::allow);
        // The number is the only link from the tool's answer to the new document. A refusal, an
        // answer without "number" and a number that is not text all end in an empty `text`, and
        // the loop goes on to the next quote.
        const JSONValue* number = answer ? (*answer)["number"] : nullptr;
        const std::optional<std::string> text = number ? number->string() : std::nullopt;
        if (!text) continue;
        const BusinessDocument* drafted = documentNumbered(books, *text);
        if (!drafted) continue;
        // Copied for the same reason as the bill's id: accepting or changing the quote alters the
        // books that `drafted` points into.
        const Uuid id = drafted->id;
        try {
            if (quote.status == 1)
                (void)acceptQuote(books, id, LocalDate(2026, 10, 22));
            else
                setQuoteStatus(books, quote.status == 0 ? QuoteStatus::open : QuoteStatus::declined, id);
        } catch (const std::exception&) {
            // The quote keeps the status the agent gave it.
        }
    }

    const std::unique_ptr<AppStore> pending = store(books);
    sheetShot(*pending, sheets::Pending{}, run.file("form-pending"));
    pending->setScreen(Screen::overview);
    windowShot(*pending, run.file("overview-waiting"));
    // quoteStatus is set only on quotes as far as this search is concerned, so the first document
    // that has one is selected, in list order.
    std::optional<Uuid> quote;
    for (const BusinessDocument& document : pending->workspace().documents)
        if (document.quoteStatus) {
            quote = document.id;
            break;
        }
    documentsPage(*pending, DocumentKind::invoice, "Quotes", quote);
    windowShot(*pending, run.file("invoices-quotes"));
    // With no issued bill and no attachments in the books, the list is empty and the page opens
    // with nothing selected.
    const RecordList<Attachment>& files = pending->workspace().attachments;
    documentsPage(*pending, DocumentKind::bill, "Unpaid",
                  files.empty() ? std::nullopt : std::optional<Uuid>(files.front().recordID));
    windowShot(*pending, run.file("bill-attachments"));

    const Workspace& shown = pending->workspace();
    const Contact* customer = contactWithName(shown, "Juniper Foods");
    // Falls back to the first contact when "Juniper Foods" is not there; with no contacts at all
    // the statement picture is left out.
    if (!customer && !shown.contacts.empty()) customer = &shown.contacts.front();
    if (customer) sheetShot(*pending, sheets::CustomerStatement{customer->id}, run.file("form-statement"));

    // Credit notes share the invoice kind, so they need a test of their own. The break stands
    // outside the try, which means only the first match is tried: if no item can be made of it,
    // later invoices are not.
    for (const BusinessDocument& document : shown.documents) {
        if (document.kind != DocumentKind::invoice || document.status != DocumentStatus::issued ||
            document.isCreditNote())
            continue;
        try {
            const RecurringItem item = repeatingInvoice(shown, document.id, LocalDate(2026, 10, 31));
            sheetShot(*pending, sheets::Recurring{item}, run.file("form-repeating-invoice"));
        } catch (const std::exception&) {
            // No item can be made of it: no form.
        }
        break;
    }
    for (const BusinessDocument& document : shown.documents) {
        if (document.kind != DocumentKind::bill || document.status != DocumentStatus::issued || document.lines.empty())
            continue;
        try {
            // The item is a copy, and its schedule is overwritten before the sheet opens: daily
            // with an interval of 30, six times, with an amount that varies. Neither the bill nor
            // the books change.
            RecurringItem item = repeatingInvoice(shown, document.id, LocalDate(2026, 10, 31));
            item.frequency = frequency::Daily{};
            item.interval = 30;
            item.times = 6;
            item.amountVaries = true;
            sheetShot(*pending, sheets::Recurring{item}, run.file("form-repeating-bill"));
        } catch (const std::exception&) {
            // No item can be made of it: no form.
        }
        break;
    }
    // An empty optional in place of an item, so the form opens for a new one.
    sheetShot(*pending, sheets::Recurring{std::nullopt}, run.file("form-recurring-new"));
}

} // namespace kelvo::Snapshot::Extras
