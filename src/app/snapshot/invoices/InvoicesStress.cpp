/*
 * Renders the invoices page and its forms, sheets and previews over the stress books, printing
 * progress as it goes. One const set of books feeds everything. The documents shown come either
 * from the named picks or from a scan for the longest invoice and the first issued yen and dollar
 * ones, and they travel as pointers that may be null. Page shots come first; a narrow window ends
 * the run after them, so the forms, payment sheets, statements and previews belong to the wide run
 * alone. A null document leaves a page without a selection, but skips the form or sheet that needs
 * it.
 */
#include <QSizeF>

#include <cstdio>

#include "app/l10n/L10n.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/contacts/ContactsStates.h"
#include "app/snapshot/invoices/DocumentShots.h"
#include "app/snapshot/invoices/InvoicesStates.h"
#include "app/snapshot/ledger/LedgerFixture.h"
#include "app/snapshot/paper/InvoicePreview.h"
#include "app/store/AppStoreCore.h"
#include "app/views/documents/model/DocumentActions.h"
#include "core/base/EnumCases.h"
#include "core/books/WorkspaceCore.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/QuotesAndCredits.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

// The result points into `picks`, so it holds only while that vector lives unchanged. The first
// pick of a name wins, and a name without a pick gives null, which the callers below handle.
const BusinessDocument* pickIn(const std::vector<InvoicePick>& picks, std::string_view name) {
    for (const InvoicePick& pick : picks)
        if (pick.name == name) return &pick.document;
    return nullptr;
}

} // namespace

// `books` and `picks` are const locals that own all the documents pointed to below, so those
// pointers stay good until the function returns.
void renderInvoicesStress(const std::filesystem::path& folder) {
    // Without a buffer each line reaches the output as it is printed, so progress shows while
    // later shots are still rendering.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const Clock::time_point start = Clock::now();
    const SnapshotSize window = windowSize();
    // A width of 1199 is narrow, 1200 is not. Only the page shots carry the prefix; the forms need
    // none, since a narrow run returns before them.
    const bool narrow = window.width < 1200;
    const std::string prefix = narrow ? "narrow-" : "";
    // The run's language is set before anything is built, so the books' names, the line below
    // and every shot agree on it ("--language", else the stress runs' own).
    if (const std::optional<AppLanguage> language = Snapshot::language()) L10n::use(*language);
    const Workspace books = SampleData::stress();
    say("stress books built in " + secondsSince(start) + " s · language " + std::string(enumName(L10n::language())));
    printStressSummary(books);
    const std::vector<InvoicePick> picks = invoicePicks(books);
    const std::vector<TaxCode> codes = taxCodesOf(books);

    // These point into `books.documents` and stay null when the books have no match.
    const BusinessDocument* big = nullptr;
    const BusinessDocument* yen = nullptr;
    const BusinessDocument* dollars = nullptr;
    for (const BusinessDocument& document : books.documents) {
        // Quotes and credit notes share the invoice kind, so they are ruled out by their own
        // marks.
        if (document.kind != DocumentKind::invoice || document.quoteStatus || document.isCreditNote()) continue;
        // Strictly greater keeps the earliest of equals: with line counts 3, 25, 25 the second
        // document stays. Status isn't asked here, unlike for the yen and dollar picks, which is
        // why the tab for `big` is worked out by `tabOf`.
        if (!big || document.lines.size() > big->lines.size()) big = &document;
        if (!yen && document.currency.rawValue() == "JPY" && document.status == DocumentStatus::issued) yen = &document;
        if (!dollars && document.currency == CurrencyCode::usd() && document.status == DocumentStatus::issued)
            dollars = &document;
    }
    const std::unique_ptr<AppStore> lookup = store(books);
    // The label is used only for a missing document, as in "none for jpy"; a found one is
    // described by number, state, currency and line count.
    const auto has = [&](const char* label, const BusinessDocument* document) -> std::string {
        if (!document) return std::string("none for ") + label;
        return document->number + " [" + DocumentActions::documentState(books, *document, lookup->today()).title + "] " +
               document->currency.rawValue() + " lines " + std::to_string(document->lines.size());
    };
    say("  big: " + has("big", big) + " · jpy: " + has("jpy", yen) + " · usd: " + has("usd", dollars));
    // The first test that holds decides, so a quote in draft goes to Quotes rather than Drafts,
    // and `isPaid` is asked only of documents that are neither. Without a document the page opens
    // on All.
    const auto tabOf = [&](const BusinessDocument* document) -> std::string {
        if (!document) return "All";
        if (document->quoteStatus) return "Quotes";
        if (document->status == DocumentStatus::draft) return "Drafts";
        if (isPaid(*document, codes)) return "Paid";
        return "Unpaid";
    };
    const auto idOf = [](const BusinessDocument* document) {
        return document ? std::optional<Uuid>(document->id) : std::nullopt;
    };
    // A null `selected` still takes the shot, with nothing selected. The prefix goes into the file
    // name but not into the printed line: a narrow run writes "narrow-unpaid.png" and reports
    // "unpaid".
    const auto page = [&](const std::string& name, const std::string& tab, const BusinessDocument* selected,
                          bool chat = false, bool folded = false) {
        const Clock::time_point shot = Clock::now();
        documentsPage(books, DocumentKind::invoice, tab, idOf(selected), folder / (prefix + name + ".png"), chat, folded);
        say("  " + name + ": " + secondsSince(shot) + " s");
    };
    page("unpaid", "Unpaid", nullptr);
    page("unpaid-selected-25-lines", tabOf(big), big);
    page("quotes-selected", "Quotes", pickIn(picks, "quote-open"));
    // The narrow run ends here with five pages: the three above and these two.
    if (narrow) {
        page("draft-selected", "Drafts", pickIn(picks, "draft"));
        page("chat-folded", "Unpaid", big, true, true);
        return;
    }
    page("all", "All", nullptr);
    page("paid", "Paid", nullptr);
    page("draft", "Drafts", nullptr);
    page("detail-plan", "Unpaid", pickIn(picks, "plan"));
    page("detail-jpy", tabOf(yen), yen);
    page("detail-usd", tabOf(dollars), dollars);
    page("detail-credit-note", "Paid", pickIn(picks, "credit-note"));
    page("detail-draft", "Drafts", pickIn(picks, "draft"));
    page("chat-selected", "Unpaid", big, true);

    const std::unique_ptr<AppStore> forms = store(books);
    const LocalDate today = forms->today();
    // To the editor no document means a new one, so `needed` tells the two cases apart. Without
    // it, books lacking a yen invoice would give a blank form under the name "form-edit-jpy.png".
    const auto form = [&](const std::string& name, const BusinessDocument* document, bool needed) {
        if (needed && !document) {
            say("no document for form-" + name);
            return;
        }
        editorShot(*forms, DocumentKind::invoice, document ? std::optional<BusinessDocument>(*document) : std::nullopt,
                   std::nullopt, folder / ("form-" + name + ".png"));
    };
    form("new-invoice", nullptr, false);
    form("edit-25-lines", big, true);
    form("edit-plan", pickIn(picks, "plan"), true);
    form("edit-jpy", yen, true);
    form("edit-draft", pickIn(picks, "draft"), true);
    form("edit-quote", pickIn(picks, "quote-open"), true);
    if (big) {
        // The credit note is built for this shot and isn't added to `books`. An exception from
        // building or rendering it drops this one image, and the run goes on to the payment
        // sheets.
        try {
            const BusinessDocument credit = newCreditNote(books, big->id, today);
            editorShot(*forms, DocumentKind::invoice, credit, std::nullopt, folder / "form-credit-note-25-lines.png");
        } catch (const std::exception&) {
        }
    }
    // One loop covers payments and the refund; the flag is true just for the refund-due pick. A
    // missing document is reported by name and the rest still run.
    for (const auto& [name, document, refund] :
         {std::tuple<const char*, const BusinessDocument*, bool>{"payment-25-lines", big, false},
          {"payment-jpy", yen, false},
          {"payment-plan", pickIn(picks, "plan"), false},
          {"refund", pickIn(picks, "refund-due"), true}}) {
        if (!document) {
            say(std::string("no document for ") + name);
            continue;
        }
        paymentShot(*forms, *document, refund, folder / ("form-" + std::string(name) + ".png"));
    }
    // The statement of the longest invoice's customer and of the yen invoice's, this quarter; a
    // document without a contact has none.
    const PeriodChoice quarter = PeriodChoice::ofPreset(DatePreset::thisQuarter);
    for (const auto& [name, document] :
         {std::pair<const char*, const BusinessDocument*>{"long-customer", big}, {"tokyo", yen}})
        if (document && document->contactID)
            render(statementSheet(*forms, *document->contactID, quarter), std::nullopt,
                   folder / ("form-statement-" + std::string(name) + ".png"));
    // Previews are skipped without a line when their document is missing.
    if (big) renderInvoicePreview("25-lines", *big, std::nullopt, books, folder);
    if (yen) renderInvoicePreview("jpy", *yen, std::nullopt, books, folder);
    if (const BusinessDocument* plan = pickIn(picks, "plan")) renderInvoicePreview("plan-request", *plan, 2, books, folder);
    designLookShot(books, folder / "design-look.png");
    // Counted from the start of the function, so it includes building the books as well as every
    // shot.
    say("done in " + secondsSince(start) + " s");
}

} // namespace kelvo::Snapshot
