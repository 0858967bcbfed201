/*
 * Builds sample books holding bills in many conditions, then draws the bill page, its forms and
 * its popovers from them into image files. billsBooks runs every sample through the ordinary
 * saving, issuing, paying, crediting and voiding calls, and keeps each bill's id under a short
 * key. renderBillsStates looks bills up by those keys to choose what each picture shows. A narrow
 * window gets a short set of page pictures and stops there. A wide one goes on to the forms and
 * ends with renderBillsDriven, which clicks its way to menus, alerts and changed forms.
 */
#include "app/snapshot/bills/BillsStates.h"

#include <QDateTime>
#include <QSizeF>

#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/contacts/ContactsStates.h"
#include "app/snapshot/invoices/DocumentShots.h"
#include "app/store/AppStoreCore.h"
#include "app/views/documents/model/PanelModel.h"
#include "core/books/WorkspaceCore.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentIssuing.h"
#include "core/documents/DocumentNumbering.h"
#include "core/documents/DocumentPayments.h"
#include "core/documents/DocumentVoiding.h"
#include "core/documents/QuotesAndCredits.h"
#include "core/records/Attachment.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

// One line of a sample bill. A null unit leaves the document line's unit unset, and account is a
// code looked up in the books, not an id.
struct BillLine {
    const char* description;
    std::int64_t quantity;
    Decimal price;
    const char* unit;
    bool discount;
    const char* account;
};

// A sample bill as plain values. The due date is the issue date plus days, so 30 November with 14
// days falls due on 14 December. A null reference or memo is left unset, and issue false leaves
// the bill as a draft.
struct Bill {
    const char* key;
    const char* vendor;
    LocalDate issued;
    std::int64_t days;
    CurrencyCode currency;
    std::vector<BillLine> lines;
    const char* reference;
    const char* memo;
    bool issue;
};

// Reads cents from text so that 318.40 stays exact instead of passing through a double. The parse
// result is dereferenced unchecked, so the text must be a valid decimal.
Decimal amount(const char* text) { return *Decimal::parse(text); }

// The instant of `day` of December 2026 at 10:00 on this computer's clock.
double localMorning(int day) {
    // Ten o'clock is local time, so the instant differs between time zones while the clock time
    // shown stays the same. A day outside 1 to 31 gives an invalid moment, and the current time is
    // used in its place.
    const QDateTime moment(QDate(2026, 12, day), QTime(10, 0));
    const qint64 seconds = moment.isValid() ? moment.toSecsSinceEpoch() : QDateTime::currentSecsSinceEpoch();
    // Moves the zero point from the Unix epoch to 978,307,200 seconds after it, the scale the
    // attachment's added time is given in.
    return static_cast<double>(seconds) - 978'307'200.0;
}

// Turns the plain sample values into documents in the fixture's workspace. A failure in a core
// call is caught here, so one bad sample doesn't stop the rest from being built.
class Builder {
public:
    // The workspace must already hold its accounts, because the two banks are looked up once,
    // here. If a code is missing, its bank id keeps its default value.
    explicit Builder(BillsFixture& fixture) : fixture_(fixture), books_(fixture.workspace) {
        if (const Account* usd = accountCoded(books_, "1010")) dollarBank_ = usd->id;
        if (const Account* multi = accountCoded(books_, "1020")) otherBank_ = multi->id;
    }

    // US dollars convert at 1 without a lookup. Another currency takes the books' rate for that
    // day, or 1 when they have none.
    Decimal rateFor(const CurrencyCode& currency, LocalDate day) const {
        if (currency == CurrencyCode::usd()) return Decimal(1);
        return books_.rates.rate(currency, day).value_or(Decimal(1));
    }

    // Saves the bill before issuing it, since issue finds the document in the books by its id.
    // Returns the id for later calls to pay, credit or void.
    Uuid make(const Bill& bill) {
        BusinessDocument document;
        document.id = Uuid::random();
        document.kind = DocumentKind::bill;
        // The number is drawn from the books as they stand at this call, so the order of the make
        // calls matters to the numbering. If none can be given, it stays empty.
        document.number = nextDocumentNumber(books_, DocumentKind::bill, std::nullopt, bill.issued).value_or("");
        document.contactID = contactNamed(books_, bill.vendor);
        document.issueDate = bill.issued;
        document.dueDate = bill.issued.addingDays(bill.days);
        document.currency = bill.currency;
        document.rate = rateFor(bill.currency, bill.issued);
        for (const BillLine& spec : bill.lines) document.lines.push_back(lineOf(spec));
        if (bill.memo) document.memo = bill.memo;
        if (bill.reference) document.reference = bill.reference;
        try {
            saveDocument(books_, document);
            if (bill.issue) issue(books_, document.id);
        } catch (const std::exception& error) {
            say(std::string("couldn't make ") + bill.key + ": " + error.what());
        }
        // Reached after a failure too, so a key can lead to an id the books don't hold. Readers
        // therefore go through documentIn and check its result.
        fixture_.ids[bill.key] = document.id;
        return document.id;
    }

    // Records a payment of the given amount, or of everything still open when none is given. An
    // unknown id does nothing.
    void pay(const Uuid& id, LocalDate date, std::optional<Decimal> given) {
        const std::optional<BusinessDocument> bill = documentIn(books_, id);
        if (!bill) return;
        const std::vector<TaxCode> codes = taxCodesOf(books_);
        // Open is billed less paid less credited: a bill of 2,200 with no payments or credits
        // gives 2,200. A credit note counts as zero, so paying one needs an explicit amount.
        const Decimal open = bill->isCreditNote() ? Decimal()
                                                  : bill->billedTotal(codes) - bill->amountPaid() - bill->amountCredited();
        // Dollar bills are paid from account 1010 and all other currencies from 1020. The rate
        // passed below is the one for the payment date, not the issue date.
        const Uuid bank = bill->currency == CurrencyCode::usd() ? dollarBank_ : otherBank_;
        try {
            (void)recordPayment(books_, id, date, given.value_or(open), rateFor(bill->currency, date), bank);
        } catch (const std::exception& error) {
            say("couldn't pay " + bill->number + ": " + error.what());
        }
    }

    // Credits part of a bill with a single line. A null key means the note is made but can't be
    // looked up from the fixture afterwards.
    void credit(const Uuid& id, LocalDate date, const BillLine& spec, const char* memo, const char* key) {
        BusinessDocument note;
        try {
            note = newCreditNote(books_, id, date);
        } catch (const std::exception&) {
            // With no note to fill in there is nothing to save, so this sample is skipped without
            // a message.
            return;
        }
        // Replaces whatever lines the new note came with, so that it credits just this line and
        // not the whole bill.
        note.lines = {lineOf(spec)};
        note.memo = memo;
        try {
            saveDocument(books_, note);
            issue(books_, note.id);
            if (key) fixture_.ids[key] = note.id;
        } catch (const std::exception& error) {
            say(std::string("couldn't make credit: ") + error.what());
        }
    }

private:
    /// The document line a line of the fixture describes.
    [[nodiscard]] DocumentLine lineOf(const BillLine& spec) const {
        DocumentLine line;
        line.id = Uuid::random();
        line.description = spec.description;
        line.quantity = Decimal(spec.quantity);
        line.unitPrice = spec.price;
        if (spec.unit) line.unit = spec.unit;
        // The discount is always 10 percent: two nodes at 1,240 make 2,480, less 248, which leaves
        // 2,232.
        if (spec.discount) line.discount = LineDiscount{LineDiscountKind::percent, Decimal(10)};
        if (const Account* account = accountCoded(books_, spec.account)) line.accountID = account->id;
        return line;
    }

    // Both members are references, and books_ is the workspace inside fixture_, so the fixture
    // must outlive the builder.
    BillsFixture& fixture_;
    Workspace& books_;
    Uuid dollarBank_;
    Uuid otherBank_;
};

// Gives nothing for an unknown key. The fixture is const here, so the map is searched with find,
// as its index operator would need to insert.
std::optional<Uuid> keyed(const BillsFixture& fixture, const std::string& key) {
    const auto found = fixture.ids.find(key);
    return found == fixture.ids.end() ? std::nullopt : std::optional<Uuid>(found->second);
}

} // namespace

// Starts from the demo books and adds bills dated November and December 2026. The workspace is
// filled before the builder is made, because its constructor reads the accounts. Payments, credits
// and the void come after the bill they act on.
BillsFixture billsBooks() {
    BillsFixture fixture;
    fixture.workspace = SampleData::demo();
    Builder build(fixture);
    const CurrencyCode usd = CurrencyCode::usd();
    const Uuid hosting = build.make({"hosting", "Amazon Web Services", LocalDate(2026, 12, 3), 30, usd,
                                     {{"Reserved compute for December", 2, Decimal(1240), "nodes", true, "5000"},
                                      {"Storage and data transfer", 1, amount("318.40"), nullptr, false, "5000"},
                                      {"Business support plan", 1, Decimal(100), nullptr, false, "6100"}},
                                     "AWS-2026-12-0317", "Annual commitment discount applied to compute", true});
    build.make({"software", "Figma", LocalDate(2026, 12, 15), 30, usd,
                {{"Organisation seats for 12 editors", 12, Decimal(144), "seats", false, "6100"}}, "FIG-48213", nullptr,
                true});
    build.make({"utility", "PG&E", LocalDate(2026, 11, 30), 14, usd,
                {{"Studio electricity for November", 1, amount("391.20"), nullptr, false, "6200"}}, nullptr, nullptr,
                true});
    // Two lines of 3,200 and 1,600 make 4,800 before any tax. The payment of 2,000 below leaves
    // 2,800 open, so the bill is part paid.
    const Uuid partpaid = build.make({"partpaid", "Studio Contractors LLC", LocalDate(2026, 11, 20), 30, usd,
                                      {{"Motion design support for October", 1, Decimal(3200), nullptr, false, "5100"},
                                       {"Illustration pack of 8 icons", 1, Decimal(1600), nullptr, false, "5100"}},
                                      "SC-2380", nullptr, true});
    build.pay(partpaid, LocalDate(2026, 12, 22), Decimal(2000));
    // The payment below names no amount, so pay settles the full open sum.
    const Uuid paid = build.make({"paid", "Cooley LLP", LocalDate(2026, 11, 12), 30, usd,
                                  {{"Contract review", 1, Decimal(2200), nullptr, false, "6500"}}, "CL-77104", nullptr,
                                  true});
    build.pay(paid, LocalDate(2026, 12, 18), std::nullopt);
    // The order makes a refund due: 1,450 is paid in full on 2 December and 380 is credited on 9
    // December, so billed less paid less credited comes to minus 380.
    const Uuid refund = build.make({"refund", "Apple Store for Business", LocalDate(2026, 11, 18), 14, usd,
                                    {{"A refurbished laptop", 1, Decimal(1450), nullptr, false, "1500"}}, "W8812345",
                                    nullptr, true});
    build.pay(refund, LocalDate(2026, 12, 2), std::nullopt);
    build.credit(refund, LocalDate(2026, 12, 9),
                 {"Return of faulty charger bundle", 1, Decimal(380), nullptr, false, "1500"},
                 "Return of faulty charger bundle", "credit");
    // Credited with no payment: ten seats at 120 make 1,200, the credit takes off two seats or
    // 240, and 960 stays open before any tax. That note gets no key.
    const Uuid credited = build.make({"credited", "Figma", LocalDate(2026, 11, 3), 45, usd,
                                      {{"Organisation seats for 10 editors", 10, Decimal(120), "seats", false, "6100"}},
                                      "FIG-47160", nullptr, true});
    build.credit(credited, LocalDate(2026, 11, 20), {"Two seats removed", 2, Decimal(120), "seats", false, "6100"},
                 "Two seats removed", nullptr);
    // The foreign currency sample: 24,000,000 and 6,400,000 make 30,400,000 rupiah. Seventeen days
    // from 20 December puts the due date in the next year, on 6 January.
    build.make({"idr", "Jakarta team", LocalDate(2026, 12, 20), 17, CurrencyCode::idr(),
                {{"Jasa ilustrasi · Desember", 1, Decimal(24'000'000), nullptr, false, "5100"},
                 {"Lembur akhir pekan", 1, Decimal(6'400'000), nullptr, false, "5100"}},
                "JKT-1220", nullptr, true});
    // The one bill here that is saved but not issued.
    build.make({"draft", "Figma", LocalDate(2026, 12, 28), 30, usd,
                {{"Organisation renewal for 12 editors", 12, Decimal(144), "seats", false, "6100"}}, nullptr,
                "Renewal due Feb 18", false});
    // Issued first, then voided below by its id. If voiding fails, the message is printed and
    // building goes on.
    const Uuid voided = build.make({"void", "Apple Store for Business", LocalDate(2026, 12, 8), 14, usd,
                                    {{"A display ordered twice", 1, Decimal(699), nullptr, false, "1500"}}, nullptr,
                                    nullptr, true});
    try {
        voidDocument(fixture.workspace, voided);
    } catch (const std::exception& error) {
        say(std::string("couldn't void: ") + error.what());
    }
    // Two attachments on the hosting bill, one without an addedBy value and one with it. Naming
    // the tuple type on the first row lets the second be written as plain braces.
    for (const auto& [name, file, size, day, by] :
         {std::tuple<const char*, const char*, std::int64_t, int, const char*>{"aws-invoice-2026-12.pdf", "a.pdf", 312480, 4,
                                                                               nullptr},
          {"support-plan-quote.png", "b.png", 704100, 5, "Claude Code"}}) {
        Attachment attachment;
        attachment.id = Uuid::random();
        attachment.recordID = hosting;
        attachment.name = name;
        attachment.file = file;
        attachment.size = size;
        attachment.added = localMorning(day);
        if (by) attachment.addedBy = std::string(by);
        fixture.workspace.attachments.append(attachment);
    }
    return fixture;
}

// Draws the page pictures and, in a wide window, the forms and the driven stage too. The fixture
// is built once and stays const, so each picture starts from the same books.
void renderBillsStates(const std::filesystem::path& folder) {
    // Turns off buffering on standard output, so text written there appears at once and isn't lost
    // if the run ends abruptly.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const SnapshotSize window = windowSize();
    // Below 1,200 wide, page file names gain a "narrow-" prefix, so both runs can share a folder
    // without overwriting each other.
    const bool narrow = window.width < 1200;
    const std::string prefix = narrow ? "narrow-" : "";
    const BillsFixture fixture = billsBooks();
    const Workspace& books = fixture.workspace;
    for (const auto& [key, id] : fixture.ids) {
        const std::optional<BusinessDocument> document = documentIn(books, id);
        // Prints which number each key received, with a question mark when the books hold no
        // document for it.
        say(key + " → " + (document ? document->number : std::string("?")));
    }
    // Draws one page picture. Without a key nothing is selected, and an unknown key has the same
    // effect through keyed.
    const auto page = [&](const std::string& name, const std::string& tab, const std::optional<std::string>& key,
                          const Workspace& shown, bool chat = false, bool folded = false,
                          std::optional<QSizeF> size = std::nullopt, bool prefixed = true) {
        // The tab may be passed as "Draft", but the page is asked for "Drafts"; other names go
        // through unchanged.
        documentsPage(shown, DocumentKind::bill, tab == "Draft" ? "Drafts" : tab, key ? keyed(fixture, *key) : std::nullopt,
                      folder / ((prefixed ? prefix : std::string()) + name + ".png"), chat, folded, size);
    };
    const Workspace empty = emptyDocumentBooks();
    page("unpaid", "Unpaid", std::nullopt, books);
    page("unpaid-selected", "Unpaid", "utility", books);
    if (narrow) {
        page("draft", "Draft", "draft", books);
        page("paid", "Paid", std::nullopt, books);
        page("all", "All", std::nullopt, books);
        page("chat-folded", "Unpaid", "hosting", books, true, true);
        page("empty-books", "Unpaid", std::nullopt, empty);
        // The detail, form and driven pictures below are made only in a wide window.
        return;
    }
    Workspace withoutDrafts = books;
    // Walks from the end so that erasing an entry doesn't shift the ones still to be visited. With
    // three documents the indexes are 2, 1, 0, and with none the test fails before anything is
    // read.
    for (std::size_t i = withoutDrafts.documents.size(); i-- > 0;)
        if (withoutDrafts.documents[i].status == DocumentStatus::draft) withoutDrafts.documents.erase(i);
    page("draft", "Draft", std::nullopt, books);
    page("draft-selected", "Draft", "draft", books);
    page("paid", "Paid", std::nullopt, books);
    page("paid-selected", "Paid", "paid", books);
    page("all", "All", std::nullopt, books);
    page("all-voided-selected", "All", "void", books);
    page("chat", "Unpaid", std::nullopt, books, true);
    page("chat-selected", "Unpaid", "hosting", books, true);
    page("chat-folded", "Unpaid", "hosting", books, true, true, QSizeF(1280, 900));
    page("draft-nothing-here", "Drafts", std::nullopt, withoutDrafts);
    page("empty-books", "Unpaid", std::nullopt, empty);
    // One picture for each condition a selected bill can show, each paired with the tab it is
    // opened under. The refund sample is paid but opened under Unpaid, since money is still owed
    // back on it.
    for (const auto& [suffix, key, tab] : {std::tuple<const char*, const char*, const char*>{"due-soon-three-lines", "hosting", "Unpaid"},
                                          {"later", "software", "Unpaid"},
                                          {"overdue", "utility", "Unpaid"},
                                          {"part-paid", "partpaid", "Unpaid"},
                                          {"paid", "paid", "Paid"},
                                          {"refund-due", "refund", "Unpaid"},
                                          {"credited", "credited", "Unpaid"},
                                          {"vendor-credit", "credit", "Paid"},
                                          {"foreign-rupiah", "idr", "Unpaid"},
                                          {"draft", "draft", "Draft"},
                                          {"void", "void", "All"}})
        page(std::string("detail-") + suffix, tab, std::string(key), books);

    // One store serves all the form pictures, and its own date is used as today, which keeps the
    // new credit note in step with the forms.
    const std::unique_ptr<AppStore> forms = store(books);
    const LocalDate today = forms->today();
    const auto document = [&](const char* key) { return documentIn(books, keyed(fixture, key)); };
    // Without a document the editor shows a new bill. A contact is given only for the new bill
    // that starts from a vendor.
    const auto form = [&](const char* name, const std::optional<BusinessDocument>& shown,
                          const std::optional<Uuid>& contact = std::nullopt) {
        editorShot(*forms, DocumentKind::bill, shown, contact, folder / (std::string("form-") + name + ".png"));
    };
    form("new-bill", std::nullopt);
    form("new-bill-from-contact-rupiah", std::nullopt, contactNamed(books, "Jakarta team"));
    form("edit-draft", document("draft"));
    form("correct-issued", document("hosting"));
    form("details-locked-part-paid", document("partpaid"));
    form("edit-rupiah", document("idr"));
    if (const std::optional<Uuid> hosting = keyed(fixture, "hosting")) {
        try {
            // The note goes straight to the editor and isn't saved, because books is const here.
            // If it can't be made, this one picture is left out.
            form("vendor-credit-new", newCreditNote(books, *hosting, today));
        } catch (const std::exception&) {
        }
    }
    if (const std::optional<Uuid> utility = keyed(fixture, "utility"))
        repeatShot(*forms, *utility, folder / "form-repeat-bill.png");
    // The last value tells paymentShot to draw a refund instead of a payment. A key whose document
    // isn't found is skipped.
    for (const auto& [name, key, refund] : {std::tuple<const char*, const char*, bool>{"payment", "utility", false},
                                           {"payment-part-paid", "partpaid", false},
                                           {"payment-rupiah", "idr", false},
                                           {"refund", "refund", true}}) {
        if (const std::optional<BusinessDocument> shown = document(key))
            paymentShot(*forms, *shown, refund, folder / (std::string("form-") + name + ".png"));
    }
    renderBillsDriven(folder, fixture);
}

// Reaches its states through clicks, not by setting them up directly. Control names such as
// "documentMore" must match those in the views.
void renderBillsDriven(const std::filesystem::path& folder, const BillsFixture& fixture) {
    const Workspace& books = fixture.workspace;
    const auto file = [&](const std::string& name) { return folder / (name + ".png"); };
    // Gives each run its own store, so that what one run clicks can't show up in the next. The
    // drive works on that store and is declared after it, so it is also destroyed first. The tab
    // isn't translated here, so callers must pass "Drafts", not "Draft".
    const auto driven = [&](const std::string& tab, const char* key, const std::function<void(Drive&, AppStore&)>& steps) {
        const std::unique_ptr<AppStore> shown = documentsStore(books, DocumentKind::bill, tab, keyed(fixture, key));
        const std::unique_ptr<Drive> drive = documentsDrive(*shown);
        steps(*drive, *shown);
        drive->close();
    };
    // Finds a menu action's row by building the same footer model for the bill, so the callers
    // need no fixed row numbers. The index is right only while the popover lists its rows in the
    // model's order. Gives nothing if the document or the action is absent.
    const auto menuRow = [&](AppStore& store, const char* key, PanelAction action) -> std::optional<int> {
        const std::optional<BusinessDocument> document = documentIn(store.workspace(), keyed(fixture, key));
        if (!document) return std::nullopt;
        PanelInputs inputs;
        inputs.books = &store.workspace();
        inputs.today = store.today();
        const PanelModel::Footer footer = PanelModel::footer(*document, inputs);
        for (std::size_t i = 0; i < footer.menu.size(); ++i)
            if (footer.menu[i].action == action) return static_cast<int>(i);
        return std::nullopt;
    };
    driven("Unpaid", "utility", [&](Drive& drive, AppStore& store) {
        drive.click("documentMore");
        drive.shotPopover(file("popover-more-menu"));
        // The row is clicked only if the menu is open and offers the action. The two shots after
        // it are taken either way.
        if (drive.popover()) {
            if (const std::optional<int> row = menuRow(store, "utility", PanelAction::voidDocument))
                clickPopoverRow(drive, *row);
        }
        drive.shotSheet(file("alert-void-bill"));
        drive.shot(file("all-alert-void-bill"));
    });
    driven("Unpaid", "partpaid", [&](Drive& drive, AppStore&) {
        drive.click("documentMore");
        drive.shotPopover(file("popover-more-menu-paid"));
    });
    driven("Unpaid", "hosting", [&](Drive& drive, AppStore&) {
        if (drive.click("attachmentMenu")) drive.shotPopover(file("popover-attachment-menu"));
    });
    driven("Unpaid", "partpaid", [&](Drive& drive, AppStore&) {
        clickRemovePayment(drive);
        drive.shotSheet(file("alert-remove-payment"));
    });
    // Deleting is looked up on the draft bill, as voiding was on an issued one. The run stops at
    // the alert, so the deletion is never confirmed.
    driven("Drafts", "draft", [&](Drive& drive, AppStore& store) {
        drive.click("documentMore");
        if (drive.popover()) {
            if (const std::optional<int> row = menuRow(store, "draft", PanelAction::deleteDraft))
                clickPopoverRow(drive, *row);
        }
        drive.shotSheet(file("alert-delete-draft"));
    });
    const std::unique_ptr<AppStore> forms = store(books);
    // Each control gets a new editor, closed after its shot, so an open popover can't carry over
    // into the next picture. The store behind the editors is shared.
    for (const auto& [name, control] : {std::pair<const char*, const char*>{"popover-vendor", "editorContact"},
                                        {"popover-date", "editorIssueDate"},
                                        {"popover-currency", "editorBillCurrency"},
                                        {"popover-account", "lineAccount"},
                                        {"popover-tax", "lineTax"}}) {
        const std::unique_ptr<Drive> drive = editorDrive(*forms, DocumentKind::bill);
        drive->click(control);
        drive->shotPopover(file(name));
        drive->close();
    }
    // These clicks change the form itself and open no popover, so the whole window is drawn.
    for (const auto& [name, control] : {std::pair<const char*, const char*>{"form-state-discount", "editorAddDiscount"},
                                        {"form-state-add-line", "editorAddLine"}}) {
        const std::unique_ptr<Drive> drive = editorDrive(*forms, DocumentKind::bill);
        drive->click(control);
        // The form grows by what the click opened: the shot follows it.
        drive->window().refit();
        drive->shot(file(name));
        drive->close();
    }
    // Uses the unpaid dollar bill to open the payment form, and is skipped if that bill isn't in
    // the books.
    if (const std::optional<BusinessDocument> utility = documentIn(books, keyed(fixture, "utility"))) {
        const std::unique_ptr<Drive> drive = paymentDrive(*forms, *utility);
        drive->click("paymentAccount");
        drive->shotPopover(file("popover-payment-account"));
        drive->close();
    }
}

} // namespace kelvo::Snapshot
