/*
 * Builds books for the contacts screen and draws that screen, its editors and its statements into
 * PNG files. contactsBooks makes the workspace and a map from short keys to contact ids, keyed
 * turns a key into an optional id, and the page and view builders turn an id into a window or a
 * form. renderContactsStates runs them in order and takes a shorter set of shots when the window
 * is narrow. The views hold the store by reference, so a store has to stay alive until the render
 * that uses it has returned.
 */
#include "app/snapshot/contacts/ContactsStates.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "app/screens/PaperParts.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/invoices/DocumentShots.h"
#include "app/store/AppStoreCore.h"
#include "app/views/contacts/ContactEditor.h"
#include "app/views/contacts/StatementPaper.h"
#include "app/views/contacts/StatementSheet.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"
#include "core/documents/DocumentIssuing.h"
#include "core/documents/DocumentNumbering.h"
#include "core/history/HistoryRecording.h"
#include "core/records/ChangeSet.h"
#include "core/reports/CustomerStatement.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

// The first account coded `code`, else the first of `type`.
Uuid postingAccount(const Workspace& books, std::string_view code, AccountType type) {
    // The code wins over the type: a chart with an account coded 4000 uses it whatever its type
    // is, and the type is tried when no account has that code.
    if (const Account* coded = accountCoded(books, code)) return coded->id;
    for (const Account& account : books.accounts)
        if (account.type == type) return account.id;
    // A default id rather than a failure. The caller puts it on the document line, and saving or
    // issuing decides whether that is accepted.
    return Uuid();
}

// Makes a one-line document in US dollars, saves it and then issues it in `books`. When a step
// throws, the catch prints a line and returns; nothing here takes back a document that was saved
// before issue threw.
void addDocument(Workspace& books, DocumentKind kind, const Uuid& contact, LocalDate issued, const char* description,
                 std::int64_t price, const Uuid& account) {
    BusinessDocument document;
    document.id = Uuid::random();
    document.kind = kind;
    // The number comes from the books as they are at this call, so a document has to be in the
    // books before the next of its kind is made. No number becomes an empty one, which the save
    // below accepts or refuses.
    document.number = nextDocumentNumber(books, kind, std::nullopt, issued).value_or("");
    document.contactID = contact;
    document.issueDate = issued;
    // Thirty days on: issued 20 December 2026 falls due on 19 January 2027.
    document.dueDate = issued.addingDays(30);
    document.currency = CurrencyCode::usd();
    document.rate = Decimal(1);
    DocumentLine line;
    line.id = Uuid::random();
    line.description = description;
    line.quantity = Decimal(1);
    line.unitPrice = Decimal(price);
    line.accountID = account;
    document.lines.push_back(std::move(line));
    try {
        // Saved first, because issue is given the id alone and has to find the document in the
        // books.
        saveDocument(books, document);
        issue(books, document.id);
    } catch (const std::exception& error) {
        say(std::string("couldn't make ") + std::string(enumName(kind)) + " for " + description + ": " + error.what());
    }
}

Uuid addContact(Workspace& books, Contact contact) {
    // The id is taken before the move, since `contact` must not be read after it.
    const Uuid id = contact.id;
    save(books, std::move(contact));
    return id;
}

// Prints the codes as a quoted list: USD and IDR give ["USD", "IDR"], no codes give []. The
// separator is written before an item when i is not 0, so none trails.
std::string currencyList(const std::vector<CurrencyCode>& codes) {
    std::string text = "[";
    for (std::size_t i = 0; i < codes.size(); ++i) text += (i ? ", \"" : "\"") + codes[i].rawValue() + "\"";
    return text + "]";
}

// Looks the id up in `books` and returns a pointer into its contacts, good until that list
// changes. No id and an id that is not found both give null, so callers test once.
const Contact* contactWith(const Workspace& books, const std::optional<Uuid>& id) {
    if (!id) return nullptr;
    for (const Contact& contact : books.contacts)
        if (contact.id == *id) return &contact;
    return nullptr;
}

} // namespace

ContactsFixture contactsBooks() {
    ContactsFixture fixture;
    Workspace& books = fixture.workspace;
    // `books` refers to the fixture's own workspace, so what is added below ends up in the result.
    books = SampleData::demo();
    for (const auto& [key, name] : {std::pair<const char*, const char*>{"acme", "Acme Robotics"},
                                    {"halcyon", "Halcyon Labs"},
                                    {"juniper", "Juniper Foods"},
                                    {"harbor", "Harbor Goods Co."},
                                    {"brightline", "Brightline Co."},
                                    {"bluebird", "Bluebird Café"},
                                    {"jakarta", "Jakarta team"},
                                    {"contractors", "Studio Contractors LLC"},
                                    {"aws", "Amazon Web Services"},
                                    {"pge", "PG&E"},
                                    {"cooley", "Cooley LLP"}}) {
        // A name the demo books lack is printed and gets no key. keyed then gives none for it, and
        // the shots that ask for it are skipped or drawn without that contact.
        if (const std::optional<Uuid> id = contactNamed(books, name)) fixture.ids[key] = *id;
        else say(std::string("no contact ") + name);
    }
    // Both accounts are looked up once and shared: the invoices post to income and the bill to
    // expense.
    const Uuid income = postingAccount(books, "4000", AccountType::income);
    const Uuid expense = postingAccount(books, "6100", AccountType::expense);

    Contact both(Uuid::random(), "Marlow & Finch Studio", Contact::Kind::both, std::string("studio@marlowfinch.example"));
    both.phone = "+1 415 555 0192";
    both.address = "218 Alder Street\nPortland, OR 97204";
    both.paymentTermsDays = 30;
    fixture.ids["both"] = addContact(books, both);
    // Invoice and bill together put this contact on both sides of the books: 4800 to receive, due
    // 2 December, and 1150 to pay, due 3 January.
    addDocument(books, DocumentKind::invoice, both.id, LocalDate(2026, 11, 2), "Identity workshop", 4800, income);
    addDocument(books, DocumentKind::bill, both.id, LocalDate(2026, 12, 4), "Printed samples", 1150, expense);

    // Gets a phone number and no document, so its panel has no activity to list.
    Contact nobody(Uuid::random(), "Nimbus Café", Contact::Kind::customer);
    nobody.phone = "+1 503 555 0148";
    fixture.ids["nobody"] = addContact(books, nobody);
    // addDocument works in dollars, so this contact gets a dollar invoice beside whatever the demo
    // books hold for it.
    if (const std::optional<Uuid> juniper = keyed(fixture, "juniper"))
        addDocument(books, DocumentKind::invoice, *juniper, LocalDate(2026, 12, 20), "Packaging proofs · US launch", 2600,
                    income);

    // A vendor added as an agent adds one: recorded in the history as the agent's change.
    const Workspace before = books;
    Contact tidewater(Uuid::random(), "Tidewater Supply Co.", Contact::Kind::vendor,
                      std::string("orders@tidewatersupply.example"));
    // The vendor is saved into this copy alone, so `before` still lacks it and recordChange gets
    // two states that differ by one contact. Taking `before` after the save would leave no
    // difference to record.
    Workspace after = books;
    save(after, tidewater);
    // The recording carries the prompt, while the author and the moment are passed beside it. The
    // moment works out as 1,798,700,000 - 978,307,200 = 820,392,800 seconds.
    ChangeRecording recording;
    recording.prompt = "Add Tidewater Supply Co. as a vendor";
    // 2026-12-31 06:53:20 UTC, counted from 2001-01-01.
    constexpr double agentMoment = 1'798'700'000.0 - 978'307'200.0;
    (void)recordChange(after, before, ChangeAuthor::agent("Claude Code", std::string("chat")), agentMoment, recording);
    // Replaces the fixture's books with the state that was saved to and passed to recordChange;
    // without this line the vendor would not be found below.
    books = after;
    if (const std::optional<Uuid> agent = contactNamed(books, "Tidewater Supply Co.")) fixture.ids["agent"] = *agent;
    return fixture;
}

// Uses find rather than [], which would insert an empty id for an unknown key and does not compile
// on a const map.
std::optional<Uuid> keyed(const ContactsFixture& fixture, const std::string& key) {
    const auto found = fixture.ids.find(key);
    return found == fixture.ids.end() ? std::nullopt : std::optional<Uuid>(found->second);
}

std::unique_ptr<AppStore> contactsStore(const Workspace& books, const std::optional<Uuid>& selected, bool chat,
                                        bool folded) {
    std::unique_ptr<AppStore> made = store(books);
    // toggleSidebar flips the state, so it is called when the store starts in the other one.
    // Calling it regardless would unfold a sidebar that was already folded.
    if (made->isSidebarCollapsed() != folded) made->toggleSidebar(false);
    made->setFocusRecordID(selected);
    made->setScreen(Screen::contacts);
    made->setChatOpen(chat);
    return made;
}

void contactsPage(const Workspace& books, const std::optional<Uuid>& selected, const std::filesystem::path& file,
                  bool chat, bool folded, std::optional<QSizeF> size) {
    // Kept in a local so that the store outlives the render, which draws a view built on a
    // reference to it.
    const std::unique_ptr<AppStore> shown = contactsStore(books, selected, chat, folded);
    render(rootView(*shown), size.value_or(windowPoints()), file);
}

Workspace booksWithoutContacts(const std::string& name) {
    Workspace books = starter(name, CurrencyCode::idr(), ChartTemplate::services, TaxStyle::none, Decimal());
    // Clears the list whatever the starter puts in it, so the page shows its empty state even if
    // the template gains contacts.
    books.contacts = {};
    return books;
}

// Returns a function that builds the editor later, when render calls it with a context. The
// contact and the paper parts are copied into it, so the caller's may go; `store` is held by
// reference and has to outlive the view.
SnapshotView contactEditor(AppStore& store, const std::optional<Contact>& contact) {
    const DocumentPaperParts parts = documentPaperParts();
    return [&store, contact, parts](ViewContext& context) -> QWidget* {
        return new ContactEditor(store, context, contact, parts, {});
    };
}

// Works like contactEditor: the id and the period are copied, the store is referenced, and the
// sheet is made when the view runs.
SnapshotView statementSheet(AppStore& store, const Uuid& contactID, const PeriodChoice& period) {
    return [&store, contactID, period](ViewContext& context) -> QWidget* {
        return new StatementSheet(store, context, contactID, period, {});
    };
}

void statementPage(AppStore& store, const Uuid& contactID, const std::filesystem::path& file) {
    const LocalDate today = store.today();
    // With today at 31 December 2026 this goes back to 31 October and then to 1 October, so the
    // page covers two full months and the current one up to today.
    const LocalDate from = today.addingMonths(-2).startOfMonth();
    const std::optional<CustomerStatement> statement =
        customerStatement(store.workspace(), contactID, std::nullopt, from, today);
    // No file is written then, so a PNG that did not appear can mean a contact without a
    // statement.
    if (!statement) return;
    const StatementPage page = StatementPage::of(store.workspace(), *statement);
    // The page as it prints, black on white, on a letter sheet.
    class Printed : public QWidget {
    public:
        // Takes the page by value and moves it in, so the widget owns what it paints and does not
        // depend on the caller's copy.
        explicit Printed(StatementPage page) : page_(std::move(page)) {}

    protected:
        void paintEvent(QPaintEvent*) override {
            // What paint returns is dropped: the widget keeps the size given to render below and
            // does not grow with the content.
            QPainter painter(this);
            (void)StatementPaper::paint(&painter, page_, true, StatementPaper::printWidth);
        }

    private:
        StatementPage page_;
    };
    render([page](ViewContext&) -> QWidget* { return new Printed(page); },
           QSizeF(StatementPaper::printWidth, StatementPaper::printMinimumHeight), file);
}

// Prints the fixture's contacts, then draws whole pages, forms at their own size and the driven
// stages. A narrow window gets four pages and the driven stage and returns before the forms store
// is built.
void renderContactsStates(const std::filesystem::path& folder) {
    // Unbuffered output makes a line appear as soon as it is printed, so the log shows how far a
    // run got if it stops midway.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const Clock::time_point start = Clock::now();
    const SnapshotSize window = windowSize();
    // A width of 1199 is narrow and 1200 is not. The prefix keeps the page files of both widths
    // apart in one folder: narrow-all.png beside all.png.
    const bool narrow = window.width < 1200;
    const std::string prefix = narrow ? "narrow-" : "";
    const ContactsFixture fixture = contactsBooks();
    const Workspace& books = fixture.workspace;
    // The map is ordered, so the keys print alphabetically and two runs can be compared line by
    // line. An id with no contact in the books prints ? and an empty kind.
    for (const auto& [key, id] : fixture.ids) {
        const Contact* contact = contactWith(books, id);
        say(key + " → " + (contact ? contact->name : std::string("?")) + " [" +
            (contact ? std::string(enumName(contact->kind)) : std::string()) + "] statement currencies " +
            currencyList(statementCurrencies(books, id)));
    }
    const Workspace blank = booksWithoutContacts();
    // A key the fixture lacks gives no selection, and the shot is still made under its name. Keys
    // are looked up in the fixture even when `shown` is another workspace, so the blank books are
    // drawn without one.
    const auto page = [&](const std::string& name, const std::optional<std::string>& key, const Workspace& shown,
                          bool chat = false, bool folded = false, std::optional<QSizeF> size = std::nullopt) {
        contactsPage(shown, key ? keyed(fixture, *key) : std::nullopt, folder / (prefix + name + ".png"), chat, folded,
                     size);
    };
    page("all", std::nullopt, books);
    page("all-selected", "acme", books);
    if (narrow) {
        page("chat-folded", "acme", books, true, true);
        page("empty-books", std::nullopt, blank);
        renderContactsDriven(folder, fixture, true);
        return;
    }
    page("all-chat", std::nullopt, books, true);
    page("all-chat-selected", "acme", books, true);
    // Chat and folded sidebar together, at 1280 x 900 whatever the window size of the run.
    page("all-chat-folded", "acme", books, true, true, QSizeF(1280, 900));
    page("empty-books", std::nullopt, blank);
    // The first of a pair names the file and the second selects the contact, so harbor is drawn
    // into detail-customer-paid-up.png. The names describe the demo data; a change there can leave
    // a name that no longer fits its picture.
    for (const auto& [name, key] : {std::pair<const char*, const char*>{"customer-overdue", "acme"},
                                    {"customer-foreign-indonesian", "halcyon"},
                                    {"customer-two-currencies", "juniper"},
                                    {"customer-paid-up", "harbor"},
                                    {"customer-and-vendor", "both"},
                                    {"vendor-open-bills", "contractors"},
                                    {"vendor-rupiah", "jakarta"},
                                    {"vendor-bare", "aws"},
                                    {"vendor-phone-only", "pge"},
                                    {"no-activity", "nobody"},
                                    {"ai-made", "agent"}})
        page(std::string("detail-") + name, std::string(key), books);

    // One store serves the form shots below, so a form has to leave it unchanged for the next one.
    const std::unique_ptr<AppStore> forms = contactsStore(books, std::nullopt);
    // No prefix, because a narrow run has returned by now. No size is passed either, which leaves
    // the form at its own.
    const auto form = [&](const std::string& name, const SnapshotView& view) {
        render(view, std::nullopt, folder / ("form-" + name + ".png"));
    };
    const auto stored = [&](const char* key) -> std::optional<Contact> {
        const Contact* contact = contactWith(books, keyed(fixture, key));
        return contact ? std::optional<Contact>(*contact) : std::nullopt;
    };
    form("new", contactEditor(*forms, std::nullopt));
    // The test matters: contactEditor without a contact opens a blank form, which would then be
    // saved under an edit name.
    for (const auto& [name, key] : {std::pair<const char*, const char*>{"edit-customer", "acme"},
                                    {"edit-foreign-indonesian", "halcyon"},
                                    {"edit-vendor", "contractors"},
                                    {"edit-both", "both"},
                                    {"edit-bare", "nobody"},
                                    {"edit-archived", "bluebird"}})
        if (const std::optional<Contact> contact = stored(key)) form(name, contactEditor(*forms, contact));
    const PeriodChoice quarter = PeriodChoice::ofPreset(DatePreset::thisQuarter);
    // statementSheet needs a real id, so a missing key skips its shot here, where the pages would
    // be drawn without a selection.
    for (const auto& [name, key] : {std::pair<const char*, const char*>{"statement-acme", "acme"},
                                    {"statement-halcyon-indonesian", "halcyon"},
                                    {"statement-juniper-two-currencies", "juniper"},
                                    {"statement-both", "both"}})
        if (const std::optional<Uuid> id = keyed(fixture, key)) form(name, statementSheet(*forms, *id, quarter));
    // These go through the printed page rather than the sheet, and they are PNG files too, for
    // example form-export-pdf-acme.png.
    for (const auto& [name, key] : {std::pair<const char*, const char*>{"acme", "acme"},
                                    {"halcyon-indonesian", "halcyon"}})
        if (const std::optional<Uuid> id = keyed(fixture, key))
            statementPage(*forms, *id, folder / (std::string("form-export-pdf-") + name + ".png"));
    // A missing key is not skipped here: the empty optional goes to editorShot as it is.
    for (const auto& [name, kind, key] :
         {std::tuple<const char*, DocumentKind, const char*>{"new-invoice-from-acme", DocumentKind::invoice, "acme"},
          {"new-invoice-from-halcyon", DocumentKind::invoice, "halcyon"},
          {"new-bill-from-vendor", DocumentKind::bill, "contractors"},
          {"new-bill-from-both", DocumentKind::bill, "both"}})
        editorShot(*forms, kind, std::nullopt, keyed(fixture, key), folder / (std::string("form-") + name + ".png"));

    // A narrow run has returned above, so the flag is false and the forms' driven stage follows
    // the page's.
    renderContactsDriven(folder, fixture, false);
    say("done in " + secondsSince(start) + " s");
}

} // namespace kelvo::Snapshot
