/*
 * Answers questions about an editor sheet held as a variant: the id that names it, whether it
 * counts as changing the books, whether it belongs to the app itself, and which sheet follows when
 * it closes. `sheetID` hands the variant to `SheetIDs`, where the overload for its case joins a
 * fixed prefix with the record, owner or presets the sheet was opened with. Nothing is stored, so
 * equal contents give equal ids.
 */
#include "app/store/EditorSheet.h"

#include "core/base/EnumCases.h"

namespace kelvo {
namespace {

// Without a record the id ends in "new", so two blank sheets of one case share an id, such as
// "goal-new".
template <typename Record>
std::string idOrNew(const std::optional<Record>& record) {
    return record ? record->id.toString() : std::string("new");
}

// A missing id becomes an empty part while the dashes around it stay: a new trade without a
// holding starts "trade-new--", followed by its kind.
std::string idOrNothing(const std::optional<Uuid>& id) { return id ? id->toString() : std::string(); }

// Every kind other than a bill gets "invoice".
std::string documentWord(DocumentKind kind) { return kind == DocumentKind::bill ? "bill" : "invoice"; }

std::string named(std::string_view name) { return std::string(name); }

// The id of each case; overloads picked by `std::visit`.
struct SheetIDs {
    std::string operator()(const sheets::Entry& s) const { return "entry-" + idOrNew(s.entry); }
    std::string operator()(const sheets::NewEntry& s) const {
        return "entry-new-" + named(enumName(s.kind)) + "-" + idOrNothing(s.bankID);
    }
    std::string operator()(const sheets::EditAccount& s) const { return "account-" + idOrNew(s.account); }
    // The presets are part of the id, so opening with another type or group gives another id. A
    // bank account without a group ends in "--bank": one dash stands before the empty group, the
    // other belongs to the suffix.
    std::string operator()(const sheets::NewAccount& s) const {
        return "account-new-" + named(enumName(s.type)) + "-" + s.group.value_or("") + (s.isBank ? "-bank" : "");
    }
    std::string operator()(const sheets::BankAccount& s) const { return "bank-account-" + idOrNew(s.account); }
    // A group is named by its type and its current name, so the same group has another id once
    // renamed.
    std::string operator()(const sheets::RenameGroup& s) const {
        return "group-" + named(enumName(s.type)) + "-" + s.name;
    }
    std::string operator()(const sheets::Recurring& s) const { return "recurring-" + idOrNew(s.item); }
    std::string operator()(const sheets::EditContact& s) const { return "contact-" + idOrNew(s.contact); }
    std::string operator()(const sheets::EditTaxCode& s) const { return "tax-" + idOrNew(s.taxCode); }
    std::string operator()(const sheets::Document& s) const { return documentWord(s.kind) + "-" + idOrNew(s.document); }
    // The contact sets this apart from a `Document` sheet without a record, whose id stops at
    // "invoice-new" or "bill-new".
    std::string operator()(const sheets::NewDocument& s) const {
        return documentWord(s.kind) + "-new-" + s.contactID.toString();
    }
    std::string operator()(const sheets::Payment& s) const { return "payment-" + s.documentID.toString(); }
    std::string operator()(const sheets::Refund& s) const { return "refund-" + s.documentID.toString(); }
    std::string operator()(const sheets::CreditNote& s) const { return "credit-" + s.documentID.toString(); }
    std::string operator()(const sheets::TaxPayment& s) const {
        return taxReturn("tax-payment-", s.accountID, s.periodStart);
    }
    std::string operator()(const sheets::TaxRefund& s) const {
        return taxReturn("tax-refund-", s.accountID, s.periodStart);
    }
    std::string operator()(const sheets::TaxFilingSheet& s) const {
        return taxReturn("tax-filing-", s.accountID, s.periodStart);
    }
    std::string operator()(const sheets::EditAdjustment& s) const { return "adjustment-" + s.adjustment.id.toString(); }
    std::string operator()(const sheets::EditBudget& s) const { return "budget-" + idOrNew(s.budget); }
    std::string operator()(const sheets::EditGoal& s) const { return "goal-" + idOrNew(s.goal); }
    std::string operator()(const sheets::Export& s) const { return "export-" + s.targetID; }
    std::string operator()(const sheets::ImportStatement& s) const { return "import-" + s.fileID.toString(); }
    std::string operator()(const sheets::Proposal& s) const { return "proposal-" + s.proposalID.toString(); }
    std::string operator()(const sheets::CustomerStatement& s) const { return "statement-" + s.contactID.toString(); }
    std::string operator()(const sheets::EditHolding& s) const { return "holding-" + idOrNew(s.holding); }
    // With neither preset the id is "holding-new--", which still differs from the "holding-new" of
    // an `EditHolding` sheet without a holding.
    std::string operator()(const sheets::NewHolding& s) const {
        return "holding-new-" + s.heldAt.value_or("") + "-" + s.group.value_or("");
    }
    std::string operator()(const sheets::RenameHoldingName& s) const {
        return "holding-name-" + named(enumName(s.kind)) + "-" + s.name;
    }
    std::string operator()(const sheets::NewTrade& s) const {
        return "trade-new-" + idOrNothing(s.holdingID) + "-" + named(enumName(s.kind));
    }
    std::string operator()(const sheets::EditTrade& s) const { return "trade-" + s.trade.id.toString(); }
    // The holding's id after the dash keeps this apart from the plain "prices" of the `Prices`
    // sheet.
    std::string operator()(const sheets::HoldingPrice& s) const { return "prices-" + s.holdingID.toString(); }
    std::string operator()(const sheets::ImportTrades& s) const { return "import-trades-" + s.fileID.toString(); }
    std::string operator()(const sheets::VoidEntry& s) const { return "void-entry-" + s.entryID.toString(); }
    // The step is part of the id, so the same provider at another step counts as another sheet.
    // Without a kind or a provider the id starts "ai-provider-any-new-".
    std::string operator()(const sheets::AIProvider& s) const {
        return "ai-provider-" + (s.kind ? named(enumName(*s.kind)) : std::string("any")) + "-" +
               (s.providerID ? s.providerID->toString() : std::string("new")) + "-" + std::to_string(s.step);
    }
    // From here on the contents are ignored: two sheets of one of these cases have the same id
    // whatever they hold.
    std::string operator()(const sheets::Pending&) const { return "pending"; }
    std::string operator()(const sheets::CompanyValue&) const { return "company-value"; }
    std::string operator()(const sheets::NewQuote&) const { return "quote-new"; }
    std::string operator()(const sheets::Prices&) const { return "prices"; }
    std::string operator()(const sheets::InvestmentSettingsSheet&) const { return "investment-settings"; }
    std::string operator()(const sheets::AppSettings&) const { return "app-settings"; }

    // A tax return is named by its account and the first day of its period; the prefix tells its
    // payment, refund and filing sheets apart.
    static std::string taxReturn(const char* prefix, const Uuid& accountID, LocalDate periodStart) {
        return prefix + accountID.toString() + "-" + periodStart.toString();
    }
};

} // namespace

// `std::visit` needs an overload for each case of the variant, so a new kind of sheet does not
// compile until `SheetIDs` can name it.
std::string sheetID(const EditorSheet& sheet) { return std::visit(SheetIDs{}, sheet); }

// Lists the exceptions, so a new kind of sheet counts as changing the books until it is named
// here. The app's own sheets are left out through `isTheAppsOwn`, which keeps the two answers from
// both being true.
bool changesBooks(const EditorSheet& sheet) {
    return !std::holds_alternative<sheets::Export>(sheet) && !std::holds_alternative<sheets::CustomerStatement>(sheet) &&
           !isTheAppsOwn(sheet) && !std::holds_alternative<sheets::Pending>(sheet) &&
           !std::holds_alternative<sheets::Proposal>(sheet);
}

bool isTheAppsOwn(const EditorSheet& sheet) {
    return std::holds_alternative<sheets::AIProvider>(sheet) || std::holds_alternative<sheets::AppSettings>(sheet);
}

// Only a holding editor that carries a `forTrade` leads on to another sheet, a copy of what it
// carries. With any other case `get_if` gives null, and nothing follows.
std::optional<EditorSheet> sheetAfterClosing(const EditorSheet& sheet) {
    if (const auto* holding = std::get_if<sheets::EditHolding>(&sheet); holding && holding->forTrade)
        return EditorSheet{*holding->forTrade};
    return std::nullopt;
}

} // namespace kelvo
