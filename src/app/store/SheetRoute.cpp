/*
 * Turns an editor sheet, a variant of payloads, into either a route that says which editor opens
 * and with which records, or a refusal carrying a reason to show. sheetRoute visits the payload,
 * sets the editor kind and looks up the records that the payload only names; the small finders
 * before it return a copy or an empty optional. An empty result becomes a refusal, except for a
 * scenario, where it only means that the change counts as new. Payloads that need no lookup travel
 * on unchanged inside the route's sheet. editorTitle then maps an editor kind to its English
 * title.
 */
#include "app/store/SheetRoute.h"

#include <algorithm>

#include "app/l10n/Tr.h"
#include "core/documents/DocumentIndex.h"
#include "core/documents/QuotesAndCredits.h"
#include "core/ledger/Ledger.h"

namespace kelvo {
namespace {

// The first document of the books with `id`, as a copy.
std::optional<BusinessDocument> documentWith(const Workspace& books, const Uuid& id) {
    // The position is valid only for this documents list as it is now, so it is used at once and
    // not kept.
    const std::optional<std::size_t> at = DocumentIndex::firstPosition(books.documents, id);
    if (!at) return std::nullopt;
    return books.documents[*at];
}

// The first return of the tax account `accountID` whose period starts on `start`.
std::optional<TaxReturn> taxReturnWith(const Workspace& books, LocalDate today, const Uuid& accountID,
                                       LocalDate start) {
    // The loop variable is a non-const reference so that the match can be moved out of the list
    // instead of copied. Account and period start must both match, as one account can have returns
    // for several periods.
    for (TaxReturn& found : taxReturns(books, today)) {
        if (found.account.id == accountID && found.period.start == start) return std::move(found);
    }
    return std::nullopt;
}

// Walks the list from the front, so with duplicate ids the first record wins. The result is a
// copy, which stays valid when the list changes later, and is empty when no id matches.
template <typename T>
std::optional<T> firstWith(const RecordList<T>& list, const Uuid& id) {
    for (const T& record : list) {
        if (record.id == id) return record;
    }
    return std::nullopt;
}

// Built at each call rather than held in a constant, so the text is translated when the refusal is
// made.
QString gone() { return tr("That record is no longer in the books, so its editor was closed."); }

} // namespace

// Requires a non-null `inputs.books`, although the field defaults to null; the other inputs may
// stay empty. The result holds a refusal whenever one was set, however much of the route was
// already filled.
std::variant<SheetRoute, SheetRefusal> sheetRoute(const EditorSheet& sheet, const SheetInputs& inputs,
                                                  const std::function<BusinessDocument()>& newQuote) {
    const Workspace& books = *inputs.books;
    SheetRoute route;
    // The whole sheet is kept, so a branch that sets only the editor kind still hands its payload
    // on.
    route.sheet = sheet;
    route.today = inputs.today;
    // Each case fills the route; a refusal leaves through the return value.
    std::optional<SheetRefusal> refusal;
    // The branches are chosen at compile time by the exact payload type. A type that matches none
    // would still compile and leave the editor at its default, `entry`, so a new sheet case needs
    // its own branch here.
    std::visit(
        [&](const auto& payload) {
            using T = std::decay_t<decltype(payload)>;
            if constexpr (std::is_same_v<T, sheets::Entry>) {
                route.editor = EditorKind::entry;
                // With today 10 March and a new-entry date of 3 March, the editor treats 3 March
                // as today; without that date it gets 10 March.
                route.today = inputs.newEntryDate.value_or(inputs.today);
                route.kind = inputs.lastTransactionKind;
                route.bankID = inputs.lastBankAccountID;
                route.entry = payload.entry;
            } else if constexpr (std::is_same_v<T, sheets::NewEntry>) {
                route.editor = EditorKind::entry;
                // The reconciliation's date is applied after this one and so wins: with today 5
                // May, a new-entry date of 2 May and a statement dated 30 April, the route gets 30
                // April.
                route.today = inputs.newEntryDate.value_or(inputs.today);
                // A new entry joins the reconciliation in progress, on its statement date.
                if (inputs.reconciling) route.today = inputs.reconciling->statementDate;
                route.kind = payload.kind;
                // A bank account named by the sheet goes before the last one used; when neither is
                // set, the route has no preferred account.
                route.bankID = payload.bankID ? payload.bankID : inputs.lastBankAccountID;
            } else if constexpr (std::is_same_v<T, sheets::EditAccount> || std::is_same_v<T, sheets::NewAccount>) {
                // Creating and editing share this editor, and `isNew` stays false for both because
                // only scenario changes set it; the two are told apart by the type of the sheet in
                // the route.
                route.editor = EditorKind::account;
            } else if constexpr (std::is_same_v<T, sheets::BankAccount>) {
                route.editor = EditorKind::bankAccount;
            } else if constexpr (std::is_same_v<T, sheets::RenameGroup>) {
                route.editor = EditorKind::renameGroup;
                // A group lives in its accounts: one that none of its type holds any more (an
                // agent moved them all) is gone, and renaming it would change nothing.
                const bool held =
                    std::any_of(books.accounts.begin(), books.accounts.end(), [&](const Account& account) {
                        return account.type == payload.type && account.group == payload.name;
                    });
                if (!held) refusal = SheetRefusal{gone()};
            } else if constexpr (std::is_same_v<T, sheets::Recurring>) {
                route.editor = EditorKind::recurring;
            } else if constexpr (std::is_same_v<T, sheets::EditContact>) {
                route.editor = EditorKind::contact;
            } else if constexpr (std::is_same_v<T, sheets::EditTaxCode>) {
                route.editor = EditorKind::taxCode;
            } else if constexpr (std::is_same_v<T, sheets::Document>) {
                route.editor = EditorKind::document;
                route.document = payload.document;
            } else if constexpr (std::is_same_v<T, sheets::NewDocument>) {
                route.editor = EditorKind::document;
            } else if constexpr (std::is_same_v<T, sheets::Payment> || std::is_same_v<T, sheets::Refund>) {
                // Payments and refunds differ only in the `refund` flag, which also picks the
                // title in editorTitle. Both need the document itself, so a missing one refuses
                // the sheet.
                route.editor = EditorKind::payment;
                route.refund = std::is_same_v<T, sheets::Refund>;
                route.document = documentWith(books, payload.documentID);
                if (!route.document) refusal = SheetRefusal{gone()};
            } else if constexpr (std::is_same_v<T, sheets::CreditNote>) {
                route.editor = EditorKind::document;
                // A failure here is an answer for the user rather than an error to pass on: the
                // exception's message, read as UTF-8, becomes the reason of the refusal. The draft
                // is dated with the store's today, not with the new-entry date.
                try {
                    route.document = newCreditNote(books, payload.documentID, inputs.today);
                } catch (const std::exception& error) {
                    refusal = SheetRefusal{QString::fromUtf8(error.what())};
                }
            } else if constexpr (std::is_same_v<T, sheets::TaxPayment> || std::is_same_v<T, sheets::TaxRefund>) {
                route.editor = EditorKind::taxPayment;
                route.refund = std::is_same_v<T, sheets::TaxRefund>;
                // The sheet names a return by account and period start, not by an id of its own.
                // If the returns worked out from the current books have none starting on that day,
                // the sheet is refused.
                route.taxReturn = taxReturnWith(books, inputs.today, payload.accountID, payload.periodStart);
                if (!route.taxReturn) refusal = SheetRefusal{gone()};
            } else if constexpr (std::is_same_v<T, sheets::TaxFilingSheet>) {
                route.editor = EditorKind::taxFiling;
                route.taxReturn = taxReturnWith(books, inputs.today, payload.accountID, payload.periodStart);
                if (!route.taxReturn) refusal = SheetRefusal{gone()};
            } else if constexpr (std::is_same_v<T, sheets::EditAdjustment>) {
                route.editor = EditorKind::adjustment;
                // New unless its scenario already holds a change with its id (or the scenario is gone).
                route.isNew = true;
                // A missing scenario is not refused, unlike a missing document or proposal: the
                // loop is skipped and `isNew` stays true.
                if (const auto scenario = firstWith(books.scenarios, payload.scenarioID)) {
                    for (const Adjustment& adjustment : scenario->adjustments) {
                        if (adjustment.id == payload.adjustment.id) route.isNew = false;
                    }
                }
            } else if constexpr (std::is_same_v<T, sheets::EditBudget>) {
                route.editor = EditorKind::budget;
            } else if constexpr (std::is_same_v<T, sheets::EditGoal>) {
                route.editor = EditorKind::goal;
            } else if constexpr (std::is_same_v<T, sheets::Export>) {
                route.editor = EditorKind::exportSheet;
            } else if constexpr (std::is_same_v<T, sheets::ImportStatement>) {
                route.editor = EditorKind::importStatement;
            } else if constexpr (std::is_same_v<T, sheets::Proposal>) {
                route.editor = EditorKind::proposal;
                // The proposal is copied into the route, so the editor shows it as it was when the
                // sheet opened.
                route.proposal = firstWith(books.proposals, payload.proposalID);
                if (!route.proposal) refusal = SheetRefusal{gone()};
            } else if constexpr (std::is_same_v<T, sheets::CustomerStatement>) {
                route.editor = EditorKind::customerStatement;
            } else if constexpr (std::is_same_v<T, sheets::EditHolding> || std::is_same_v<T, sheets::NewHolding>) {
                route.editor = EditorKind::holding;
            } else if constexpr (std::is_same_v<T, sheets::RenameHoldingName>) {
                route.editor = EditorKind::renameHoldingName;
            } else if constexpr (std::is_same_v<T, sheets::NewTrade> || std::is_same_v<T, sheets::EditTrade>) {
                route.editor = EditorKind::trade;
            } else if constexpr (std::is_same_v<T, sheets::HoldingPrice> || std::is_same_v<T, sheets::Prices>) {
                route.editor = EditorKind::prices;
            } else if constexpr (std::is_same_v<T, sheets::ImportTrades>) {
                route.editor = EditorKind::importTrades;
            } else if constexpr (std::is_same_v<T, sheets::VoidEntry>) {
                route.editor = EditorKind::voidEntry;
                // The ledger gives a pointer, null for an unknown id. The entry is copied, so the
                // route doesn't depend on the ledger, and an entry still empty afterwards means
                // that the lookup failed.
                if (const JournalEntry* entry = ledgerOf(books).entry(payload.entryID)) route.entry = *entry;
                if (!route.entry) refusal = SheetRefusal{gone()};
            } else if constexpr (std::is_same_v<T, sheets::AIProvider>) {
                route.editor = EditorKind::aiProvider;
            } else if constexpr (std::is_same_v<T, sheets::Pending>) {
                route.editor = EditorKind::pendingChanges;
            } else if constexpr (std::is_same_v<T, sheets::CompanyValue>) {
                route.editor = EditorKind::companyValue;
            } else if constexpr (std::is_same_v<T, sheets::NewQuote>) {
                route.editor = EditorKind::document;
                // `newQuote` is empty by default, and calling an empty std::function throws.
                // Without it the document editor is routed with no draft.
                if (newQuote) route.document = newQuote();
            } else if constexpr (std::is_same_v<T, sheets::InvestmentSettingsSheet>) {
                route.editor = EditorKind::investmentSettings;
            } else if constexpr (std::is_same_v<T, sheets::AppSettings>) {
                route.editor = EditorKind::appSettings;
            }
        },
        sheet);
    if (refusal) return *refusal;
    return route;
}

// `refund` changes the titles of the two payment editors and is ignored for the others. The views
// point at string literals, so they never dangle.
std::string_view editorTitle(EditorKind editor, bool refund) {
    using E = EditorKind;
    // There is no default case, so compilers that check enum switches can warn when a new
    // EditorKind lacks a title.
    switch (editor) {
    case E::entry: return "Transaction";
    case E::account: return "Account";
    case E::bankAccount: return "Money account";
    case E::renameGroup: return "Rename group";
    case E::recurring: return "Recurring item";
    case E::contact: return "Contact";
    case E::taxCode: return "Tax code";
    case E::document: return "Document";
    case E::payment: return refund ? "Record refund" : "Record payment";
    case E::taxPayment: return refund ? "Record tax refund" : "Record tax payment";
    case E::taxFiling: return "Mark as filed";
    case E::adjustment: return "Scenario change";
    case E::budget: return "Budget";
    case E::goal: return "Goal";
    case E::exportSheet: return "Export";
    case E::importStatement: return "Import bank statement";
    case E::proposal: return "Setup proposal";
    case E::customerStatement: return "Customer statement";
    case E::holding: return "Holding";
    case E::renameHoldingName: return "Rename";
    case E::trade: return "Trade";
    case E::prices: return "Update prices";
    case E::importTrades: return "Import trades";
    case E::voidEntry: return "Void entry";
    case E::aiProvider: return "AI provider";
    case E::pendingChanges: return "Pending changes";
    case E::companyValue: return "Company value";
    case E::investmentSettings: return "Investment settings";
    case E::appSettings: return "Settings";
    }
    // Reached only by a value outside the named kinds.
    return "Editor";
}

} // namespace kelvo
