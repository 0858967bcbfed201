/*
 * Prepares the books behind the invoice snapshots and draws the full set of page, form, payment
 * and preview images. The sample books are first extended with a yen invoice, a voided one, a
 * credit note and a draft recorded as an agent's work. Then one document is picked for each named
 * state by running a list of rules over the books, and the shots ask for their document by that
 * name. A state that no document meets has no pick, so code using the picks has to cope with a
 * missing name. Narrow windows get only a short set of pages; wider ones go on to the forms, the
 * previews and the driven scenes.
 */
#include "app/snapshot/invoices/InvoicesStates.h"

#include <QSizeF>

#include <cstdio>
#include <functional>
#include <optional>

#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/invoices/DocumentShots.h"
#include "app/snapshot/paper/InvoicePreview.h"
#include "app/store/AppStoreCore.h"
#include "app/views/documents/DocumentEditor.h"
#include "app/views/documents/model/DocumentActions.h"
#include "core/books/WorkspaceCore.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentIssuing.h"
#include "core/documents/DocumentNumbering.h"
#include "core/documents/DocumentVoiding.h"
#include "core/documents/QuotesAndCredits.h"
#include "core/history/HistoryRecording.h"
#include "core/records/Brand.h"
#include "core/records/ChangeSet.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

// 2026-12-31 06:53:20 UTC, in seconds since 2001-01-01.
constexpr double agentMoment = 1'798'700'000.0 - 978'307'200.0;

// Quantity and price are whole numbers in the invoice's currency: quantity 2 at 450000 makes a
// line of 900,000. No tax code is set, and the id is new on each call.
DocumentLine fixtureLine(std::string description, std::int64_t quantity, std::int64_t price, const Uuid& account) {
    DocumentLine line;
    line.id = Uuid::random();
    line.description = std::move(description);
    line.quantity = Decimal(quantity);
    line.unitPrice = Decimal(price);
    line.accountID = account;
    return line;
}

// A new draft invoice of the fixture, numbered now.
BusinessDocument fixtureInvoice(const Workspace& books, const Uuid& contact, const CurrencyCode& currency,
                                const Decimal& rate, std::vector<DocumentLine> lines) {
    // A fixed date, not today's, so the invoice carries the same dates in each run.
    const LocalDate issued(2026, 12, 20);
    BusinessDocument document;
    document.id = Uuid::random();
    document.kind = DocumentKind::invoice;
    // The number is the next one free in `books` as they are now. An invoice has to be saved
    // before the next is built, or both would be offered the same number. If none can be given, it
    // stays empty.
    document.number = nextDocumentNumber(books, DocumentKind::invoice, std::nullopt, issued).value_or("");
    document.contactID = contact;
    document.issueDate = issued;
    // Thirty days after 2026-12-20 is 2027-01-19.
    document.dueDate = issued.addingDays(30);
    document.currency = currency;
    document.rate = rate;
    document.lines = std::move(lines);
    return document;
}

// Saving comes first because issuing finds the document by its id in the books. Failures are
// reported and returned as false, so one bad fixture does not end the run. When only the issuing
// throws, nothing here takes the saved document out again.
bool savedAndIssued(Workspace& books, const BusinessDocument& document, bool issueIt) {
    try {
        saveDocument(books, document);
        if (issueIt) issue(books, document.id);
        return true;
    } catch (const std::exception& error) {
        say(std::string("couldn't make invoice: ") + error.what());
        return false;
    }
}

// Returns a pointer into `picks`, or null when the state has no pick.
const InvoicePick* pickNamed(const std::vector<InvoicePick>& picks, std::string_view name) {
    for (const InvoicePick& pick : picks)
        if (pick.name == name) return &pick;
    return nullptr;
}

// A copy of the picked document, in the optional form that the editor shots take directly.
std::optional<BusinessDocument> picked(const std::vector<InvoicePick>& picks, std::string_view name) {
    const InvoicePick* pick = pickNamed(picks, name);
    return pick ? std::optional<BusinessDocument>(pick->document) : std::nullopt;
}

// Quotes and credit notes are stored with the invoice kind too, so checking the kind alone would
// let them through.
bool plainInvoice(const BusinessDocument& d) { return !d.quoteStatus && !d.isCreditNote(); }


} // namespace

Workspace invoicesBooks() {
    Workspace books = SampleData::demo();
    // Account 4000 is preferred; otherwise the first income account takes its place.
    const Account* income = accountCoded(books, "4000");
    if (!income) {
        for (const Account& account : books.accounts)
            if (account.type == AccountType::income) {
                income = &account;
                break;
            }
    }
    // Fixture lines need an account, so without one the sample books are returned unchanged.
    if (!income) return books;
    // The id is copied out here because `income` points into books that are changed below.
    const Uuid account = income->id;
    if (const std::optional<Uuid> acme = contactNamed(books, "Acme Robotics")) {
        // A foreign invoice with Japanese and Latin text in its lines. It totals 2 × 450,000 +
        // 120,000 = 1,020,000 yen, which at a rate of 150 is 6,800 in the reporting currency.
        BusinessDocument a = fixtureInvoice(books, *acme, CurrencyCode("JPY"), Decimal(150),
                                            {fixtureLine("ブランドガイドライン · 第一段階", 2, 450000, account),
                                             fixtureLine("Kickoff workshop in Tokyo", 1, 120000, account)});
        a.reference = "TKY-1220";
        savedAndIssued(books, a, true);
    } else {
        say("no customer Acme Robotics");
    }
    if (const std::optional<Uuid> halcyon = contactNamed(books, "Halcyon Labs")) {
        const BusinessDocument b = fixtureInvoice(books, *halcyon, CurrencyCode::usd(), Decimal(1),
                                                  {fixtureLine("Landing page refresh", 1, 3400, account)});
        // Voiding is tried only after the invoice was both saved and issued.
        if (savedAndIssued(books, b, true)) {
            try {
                voidDocument(books, b.id);
            } catch (const std::exception&) {
                // The voided state is then missing from the picks; nothing else depends on it.
            }
        }
    } else {
        say("no customer Halcyon Labs");
    }
    const std::vector<TaxCode> codes = taxCodesOf(books);
    // Looks for an issued plain invoice in the reporting currency that a single payment settled in
    // full. A credit note against an invoice that is already paid leaves money to give back, which
    // the refund shots need.
    for (const BusinessDocument& document : books.documents) {
        if (document.kind != DocumentKind::invoice || document.quoteStatus || document.isCreditNote() ||
            document.status != DocumentStatus::issued || !isPaid(document, codes) || document.payments.size() != 1 ||
            document.currency != books.reporting)
            continue;
        try {
            BusinessDocument credit = newCreditNote(books, document.id, LocalDate(2026, 12, 22));
            credit.memo = "Work not delivered, refund the difference";
            // A failed save does not stop the attempt to issue. If that throws as well, the outer
            // handler ends it and the run continues without an issued credit note.
            try {
                saveDocument(books, credit);
            } catch (const std::exception&) {
            }
            issue(books, credit.id);
        } catch (const std::exception&) {
        }
        // Only the first match is used, whether or not the credit note worked. Stopping here is
        // also required: the saves above change the list this loop walks, so neither the iteration
        // nor `document` may be used afterwards.
        break;
    }
    // Taken after the other fixtures and just before the agent's draft, so the change recorded
    // below covers that draft alone. A copy taken earlier would credit the agent with the yen
    // invoice, the voiding and the credit note too.
    const Workspace before = books;
    if (const std::optional<Uuid> brightline = contactNamed(books, "Brightline Co.")) {
        BusinessDocument c = fixtureInvoice(books, *brightline, CurrencyCode::usd(), Decimal(1),
                                            {fixtureLine("Website care · January", 1, 5200, account)});
        c.reference = "BL-2027-01";
        // Passing false keeps it a draft, which the "agent" pick lists under its draft tab.
        savedAndIssued(books, c, false);
    } else {
        say("no customer Brightline Co.");
    }
    // The author has to be of the agent kind for the draft to count as an agent's work rather than
    // the user's own.
    ChangeAuthor agent;
    agent.kind = ChangeAuthor::Kind::agent;
    agent.name = "Claude Code";
    agent.via = "chat";
    ChangeRecording recording;
    recording.prompt = "Draft January's retainer invoice for Brightline";
    (void)recordChange(books, before, agent, agentMoment, recording);
    return books;
}

// Goes through the rules in order and takes the first document that meets each one. The rules are
// independent, so one document can stand under several names, for example "sent" and "discount".
// States with no match are reported and left out.
std::vector<InvoicePick> invoicePicks(const Workspace& books) {
    // A store is needed only for today's date and for the marks on documents an agent has changed.
    const std::unique_ptr<AppStore> lookup = store(books);
    const LocalDate today = lookup->today();
    const std::vector<TaxCode> codes = taxCodesOf(books);
    // The state is compared by its displayed title, so rewording a title such as "Part paid" would
    // leave the rules that test for it without a match.
    const auto state = [&](const BusinessDocument& d) { return DocumentActions::documentState(books, d, today).title; };
    const auto agent = [&](const BusinessDocument& d) { return lookup->agentMark(d.id) != nullptr; };
    // `name` becomes the pick's name and part of file names, and `tab` is where the page lists the
    // document. The value "Draft" is turned into the page's "Drafts" by the code that opens the
    // tab.
    struct Rule {
        const char* name;
        const char* tab;
        std::function<bool(const BusinessDocument&)> test;
    };
    const CurrencyCode reporting = books.reporting;
    // The tests capture the local values by reference, so this list must not leave the function.
    // Its order is also the order of the picks.
    const std::vector<Rule> rules = {
        {"overdue", "Unpaid",
         [&](const BusinessDocument& d) {
             // Keeps to the plain case: an overdue invoice with a plan, in a foreign currency or
             // with even a small payment is passed over.
             return plainInvoice(d) && state(d) == "Overdue" && !d.hasPlan() && d.currency == reporting &&
                    d.amountPaid().isZero();
         }},
        {"sent", "Unpaid",
         [&](const BusinessDocument& d) {
             // Invoices with a brand are excluded here and have a rule of their own below.
             return plainInvoice(d) && state(d) == "Sent" && !d.hasPlan() && d.currency == reporting && !d.brandID;
         }},
        {"part-paid", "Unpaid", [&](const BusinessDocument& d) { return plainInvoice(d) && state(d) == "Part paid" && !d.hasPlan(); }},
        {"plan", "Unpaid", [&](const BusinessDocument& d) { return d.hasPlan() && d.status == DocumentStatus::issued; }},
        {"foreign", "Unpaid",
         [&](const BusinessDocument& d) {
             // Tests the status and the balance rather than the title, so the invoice may be sent,
             // overdue or part paid.
             return plainInvoice(d) && d.currency != reporting && d.status == DocumentStatus::issued &&
                    !isPaid(d, codes) && !d.hasPlan();
         }},
        {"refund-due", "Unpaid", [&](const BusinessDocument& d) { return state(d) == "Refund due"; }},
        {"brand", "Unpaid",
         [&](const BusinessDocument& d) { return plainInvoice(d) && d.brandID && d.status == DocumentStatus::issued; }},
        {"agent", "Draft", [&](const BusinessDocument& d) { return agent(d); }},
        {"discount", "Unpaid",
         [&](const BusinessDocument& d) {
             // The discount is judged by its total, so a discount that comes to zero does not
             // count.
             return plainInvoice(d) && !discountTotal(d).isZero() && d.status == DocumentStatus::issued;
         }},
        {"paid", "Paid", [&](const BusinessDocument& d) { return plainInvoice(d) && state(d) == "Paid" && !d.hasPlan(); }},
        {"paid-plan", "Paid", [&](const BusinessDocument& d) { return plainInvoice(d) && state(d) == "Paid" && d.hasPlan(); }},
        {"credit-note", "Paid",
         [&](const BusinessDocument& d) { return d.isCreditNote() && d.status == DocumentStatus::issued; }},
        {"draft", "Draft",
         [&](const BusinessDocument& d) { return d.status == DocumentStatus::draft && !d.quoteStatus && !agent(d); }},
        {"void", "All", [&](const BusinessDocument& d) { return d.status == DocumentStatus::voided && !d.quoteStatus; }},
        {"quote-open", "Quotes",
         [&](const BusinessDocument& d) { return d.quoteStatus == QuoteStatus::open && !isExpired(d, today); }},
        {"quote-expired", "Quotes", [&](const BusinessDocument& d) { return d.quoteStatus && isExpired(d, today); }},
        {"quote-accepted", "Quotes", [&](const BusinessDocument& d) { return d.quoteStatus == QuoteStatus::accepted; }},
        {"quote-declined", "Quotes", [&](const BusinessDocument& d) { return d.quoteStatus == QuoteStatus::declined; }},
    };
    std::vector<InvoicePick> picks;
    for (const Rule& rule : rules) {
        const BusinessDocument* found = nullptr;
        for (const BusinessDocument& document : books.documents) {
            // The kind is checked before the rule, so bills never reach the tests, some of which
            // look only at the status.
            if (document.kind == DocumentKind::invoice && rule.test(document)) {
                found = &document;
                break;
            }
        }
        if (!found) {
            say(std::string("  no ") + rule.name);
            continue;
        }
        // The pick holds its own copy of the document and stays usable when the books are gone.
        picks.push_back({rule.name, *found, rule.tab});
        say("  " + std::string(rule.name) + ": " + found->number + " [" + state(*found) + "] " +
            found->currency.rawValue() + " lines " + std::to_string(found->lines.size()) + (found->hasPlan() ? " plan" : "") +
            " brand " + (found->brandID ? "true" : "false"));
    }
    return picks;
}

void renderInvoicesStates(const std::filesystem::path& folder) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const Clock::time_point start = Clock::now();
    const SnapshotSize window = windowSize();
    // 1199 counts as narrow and 1200 does not. The prefix keeps both runs apart in one folder:
    // unpaid.png and narrow-unpaid.png.
    const bool narrow = window.width < 1200;
    const std::string prefix = narrow ? "narrow-" : "";
    const Workspace books = invoicesBooks();
    std::size_t invoices = 0, quotes = 0;
    for (const BusinessDocument& document : books.documents) {
        // A quote is stored as an invoice and counts in both totals: 7 invoices and 3 quotes are
        // reported as 10 documents with 3 quotes.
        if (document.kind == DocumentKind::invoice) ++invoices;
        if (document.quoteStatus) ++quotes;
    }
    say("invoices: " + std::to_string(invoices) + " documents (quotes " + std::to_string(quotes) + ")");
    const std::vector<InvoicePick> picks = invoicePicks(books);
    // An empty id leaves the page with nothing selected, so a page shot is still drawn when the
    // pick is missing.
    const auto idOf = [&](std::string_view name) -> std::optional<Uuid> {
        const InvoicePick* pick = pickNamed(picks, name);
        return pick ? std::optional<Uuid>(pick->document.id) : std::nullopt;
    };
    // Fixes the kind, the folder and the prefix for the page shots. Without a size the run's
    // window size applies.
    const auto page = [&](const std::string& name, const std::string& tab, std::optional<Uuid> selected,
                          const Workspace& shown, bool chat = false, bool folded = false,
                          std::optional<QSizeF> size = std::nullopt) {
        documentsPage(shown, DocumentKind::invoice, tab, selected, folder / (prefix + name + ".png"), chat, folded, size);
    };
    page("unpaid", "Unpaid", std::nullopt, books);
    if (narrow) {
        page("unpaid-selected", "Unpaid", idOf("overdue"), books);
        page("quotes", "Quotes", std::nullopt, books);
        page("draft-selected", "Drafts", idOf("draft"), books);
        page("paid", "Paid", std::nullopt, books);
        page("chat-folded", "Unpaid", idOf("part-paid"), books, true, true);
        // A narrow run ends here: the forms, previews and driven scenes below are drawn only at
        // the wider size.
        return;
    }
    Workspace withoutDrafts = books;
    // Runs backwards because erasing moves the later documents down: going forwards, erasing index
    // 3 would put the old index 4 in its place and skip it. The condition tests before it
    // decrements, so the unsigned index ends cleanly at 0 and an empty list is never entered.
    for (std::size_t i = withoutDrafts.documents.size(); i-- > 0;) {
        const BusinessDocument& document = withoutDrafts.documents[i];
        // Quotes stay even when their status is draft. `document` refers to the element being
        // erased and must not be used after this.
        if (document.status == DocumentStatus::draft && !document.quoteStatus) withoutDrafts.documents.erase(i);
    }
    const Workspace empty = emptyDocumentBooks();
    page("unpaid-selected", "Unpaid", idOf("overdue"), books);
    page("quotes", "Quotes", std::nullopt, books);
    page("quotes-selected", "Quotes", idOf("quote-open"), books);
    page("draft", "Drafts", std::nullopt, books);
    page("draft-selected", "Drafts", idOf("draft"), books);
    page("paid", "Paid", std::nullopt, books);
    page("paid-selected", "Paid", idOf("paid"), books);
    page("all", "All", std::nullopt, books);
    page("chat", "Unpaid", idOf("part-paid"), books, true);
    // This shot has a fixed size, so it looks the same whatever window size the run uses.
    page("chat-folded", "Unpaid", idOf("part-paid"), books, true, true, QSizeF(1280, 900));
    page("empty-books", "Unpaid", std::nullopt, empty);
    page("empty-books-quotes", "Quotes", std::nullopt, empty);
    page("nothing-here", "Drafts", std::nullopt, withoutDrafts);
    // One detail page for each pick, with the document selected on the tab that lists it.
    for (const InvoicePick& pick : picks)
        page("detail-" + pick.name, pick.tab == "Draft" ? "Drafts" : pick.tab, pick.document.id, books);

    // The editor forms.
    const std::unique_ptr<AppStore> forms = store(books);
    const LocalDate today = forms->today();
    // `shown` replaces the books for a form whose document differs from the one in `books`; null
    // means the ordinary books.
    const auto form = [&](const std::string& name, const std::optional<BusinessDocument>& document,
                          const std::optional<Uuid>& contact = std::nullopt, const Workspace* shown = nullptr) {
        const std::unique_ptr<AppStore> own = store(shown ? *shown : books);
        editorShot(*own, DocumentKind::invoice, document, contact, folder / ("form-" + name + ".png"));
    };
    form("new-invoice", std::nullopt);
    form("new-invoice-for-customer", std::nullopt, contactNamed(books, "Orbit Health"));
    // The quote exists only for this shot and is not added to the books.
    editorShot(*forms, DocumentKind::invoice, newQuote(books, today), std::nullopt, folder / "form-new-quote.png");
    // A missing pick arrives here as an empty document, which the editor takes as a new one; the
    // file then shows the same form as form-new-invoice.
    form("edit-draft", picked(picks, "draft"));
    form("edit-correct", picked(picks, "sent"));
    form("edit-locked", picked(picks, "part-paid"));
    form("edit-plan", picked(picks, "plan"));
    form("edit-foreign", picked(picks, "foreign"));
    form("edit-discount", picked(picks, "discount"));
    form("edit-brand", picked(picks, "brand"));
    form("edit-quote", picked(picks, "quote-open"));
    form("edit-quote-declined", picked(picks, "quote-declined"));
    if (const std::optional<BusinessDocument> plan = picked(picks, "plan")) {
        // The plan's draft form needs a plan that is not yet issued, so the issued one is turned
        // back into a draft in a copy of the books.
        Workspace planDraft = books;
        for (std::size_t i = 0; i < planDraft.documents.size(); ++i) {
            if (planDraft.documents[i].id != plan->id) continue;
            BusinessDocument draft = planDraft.documents[i];
            // Changing the status is not enough: the ledger entry, the payments and each term's
            // billing date and entry belong to the issued document. Leaving them would give a
            // draft that already looks billed or paid.
            draft.status = DocumentStatus::draft;
            draft.entryID.reset();
            draft.payments.clear();
            if (draft.plan) {
                for (PaymentTerm& term : draft.plan->terms) {
                    term.billedOn.reset();
                    term.entryID.reset();
                }
            }
            // The draft is put into the copied books as well as passed to the form, so the editor
            // and its store agree about the document.
            planDraft.documents.replace(i, draft);
            form("edit-plan-draft", draft, std::nullopt, &planDraft);
            break;
        }
    }
    // The credit notes are made for the shot and not saved. An invoice that cannot be credited
    // makes newCreditNote throw, and only that image is left out.
    for (const auto& [label, pickName] : {std::pair<const char*, const char*>{"credit-note-sent", "sent"},
                                          {"credit-note-part-paid", "part-paid"},
                                          {"credit-note-paid", "paid"}}) {
        const std::optional<BusinessDocument> credited = picked(picks, pickName);
        if (!credited) continue;
        try {
            form(label, newCreditNote(books, credited->id, today));
        } catch (const std::exception&) {
        }
    }
    // The last value opens the sheet for a refund instead of a payment; only the document with
    // money to give back uses it.
    for (const auto& [name, pickName, refund] : {std::tuple<const char*, const char*, bool>{"payment", "sent", false},
                                                 {"payment-part-paid", "part-paid", false},
                                                 {"payment-foreign", "foreign", false},
                                                 {"payment-plan", "plan", false},
                                                 {"refund", "refund-due", true}}) {
        const std::optional<BusinessDocument> document = picked(picks, pickName);
        if (!document) {
            say(std::string("no document for ") + name);
            continue;
        }
        paymentShot(*forms, *document, refund, folder / ("form-" + std::string(name) + ".png"));
    }
    // The repeat sheet of the sent invoice: the recurring editor on the item that repeats it,
    // not stored. Without the invoice, or one that cannot repeat, it is left out.
    if (const std::optional<BusinessDocument> sent = picked(picks, "sent"))
        repeatShot(*forms, sent->id, folder / "form-repeat-invoice.png");
    // Only the plan's row passes a term, which makes its preview a payment request; the others
    // show the whole document.
    for (const auto& [name, pickName, term] :
         {std::tuple<const char*, const char*, std::optional<std::int64_t>>{"invoice", "part-paid", std::nullopt},
          {"overdue", "overdue", std::nullopt},
          {"paid", "paid", std::nullopt},
          {"draft", "draft", std::nullopt},
          {"quote", "quote-open", std::nullopt},
          {"credit-note", "credit-note", std::nullopt},
          {"payment-request", "plan", 2},
          {"brand", "brand", std::nullopt}}) {
        if (const std::optional<BusinessDocument> document = picked(picks, pickName))
            renderInvoicePreview(name, *document, term, books, folder);
    }
    designLookShot(books, folder / "design-look.png");
    // The driven scenes get the same books and picks, so they show the same documents as the
    // stills above.
    renderInvoicesDriven(folder, books, picks);
    say("done in " + secondsSince(start) + " s");
}

} // namespace kelvo::Snapshot
