#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "core/base/Uuid.h"
#include "core/books/SimpleTransaction.h"
#include "core/dates/LocalDate.h"
#include "core/provider/AIProviderKind.h"
#include "core/records/Account.h"
#include "core/records/Budget.h"
#include "core/records/BusinessDocument.h"
#include "core/records/Contact.h"
#include "core/records/Goal.h"
#include "core/records/Holding.h"
#include "core/records/InvestmentTrade.h"
#include "core/records/InvestmentType.h"
#include "core/records/Journal.h"
#include "core/records/RecurringItem.h"
#include "core/records/Scenario.h"
#include "core/records/TaxCode.h"
#include "core/tradefiles/TradeFile.h"

/// The modal editors of the main window, one case each with what the editor needs. One is open
/// at a time (`AppStore::sheet`); `sheetID` tells the window shell whether an assignment is the
/// sheet already open (same id) or a fresh editor (another id).
namespace kelvo::sheets {

struct Entry {
    std::optional<JournalEntry> entry;
};
struct NewEntry {
    TransactionKind kind;
    std::optional<Uuid> bankID;
};
struct EditAccount {
    std::optional<Account> account;
};
struct NewAccount {
    AccountType type;
    std::optional<std::string> group;
    bool isBank = false;
};
struct BankAccount {
    std::optional<Account> account;
};
struct RenameGroup {
    AccountType type;
    std::string name;
};
struct Recurring {
    std::optional<RecurringItem> item;
};
struct EditContact {
    std::optional<Contact> contact;
};
struct EditTaxCode {
    std::optional<TaxCode> taxCode;
};
struct Document {
    DocumentKind kind;
    std::optional<BusinessDocument> document;
};
struct NewDocument {
    DocumentKind kind;
    Uuid contactID;
};
struct Payment {
    Uuid documentID;
};
struct Refund {
    Uuid documentID;
};
struct CreditNote {
    Uuid documentID;
};
struct TaxPayment {
    Uuid accountID;
    LocalDate periodStart;
};
struct TaxRefund {
    Uuid accountID;
    LocalDate periodStart;
};
struct TaxFilingSheet {
    Uuid accountID;
    LocalDate periodStart;
};
struct EditAdjustment {
    Uuid scenarioID;
    Adjustment adjustment;
};
struct EditBudget {
    std::optional<Budget> budget;
};
struct EditGoal {
    std::optional<Goal> goal;
};
/// The export of a report, insight, ledger, tax return or pack, by the target's text identity.
struct Export {
    std::string targetID;
    /// The general ledger's search for a ledger target, as the page applies it; not part of
    /// the identity (two ledger exports that differ only by it are the same sheet).
    std::string query;
};
/// A bank statement file to import, by the file's id, with the money account proposed for it
/// (none when the books have none to propose).
struct ImportStatement {
    Uuid fileID;
    std::optional<Uuid> bankID;
};
struct Proposal {
    Uuid proposalID;
};
struct CustomerStatement {
    Uuid contactID;
};
/// What the user typed into a new trade's editor, kept while the holding editor its "+ New
/// holding…" opened takes its place. Made and read by the investments screens, which define it
/// beside the trade editor's form; the store only carries it.
struct TypedTrade;
struct NewTrade {
    std::optional<Uuid> holdingID;
    TradeKind kind;
    /// The trade as it was typed, when the editor opens again after a holding was added for it
    /// (or that editor was left); none for a fresh trade.
    std::shared_ptr<const TypedTrade> typed = {};
};
struct EditHolding {
    std::optional<Holding> holding;
    /// The new trade the holding is added for: the trade's editor takes the holding editor's
    /// place again when it closes, with the new holding chosen once it is added.
    std::optional<NewTrade> forTrade = {};
};
struct NewHolding {
    std::optional<std::string> heldAt;
    std::optional<std::string> group;
};
struct RenameHoldingName {
    HoldingNameKind kind;
    std::string name;
};
struct EditTrade {
    InvestmentTrade trade;
};
struct HoldingPrice {
    Uuid holdingID;
};
/// A broker trade file to import, by the file's id.
struct ImportTrades {
    Uuid fileID;
    /// The file read for the import, shared so that copies of the sheet stay cheap; none for a
    /// sheet opened without one.
    std::shared_ptr<const TradeFile> file;
};
struct VoidEntry {
    Uuid entryID;
};
struct AIProvider {
    std::optional<AIProviderKind> kind;
    std::optional<Uuid> providerID;
    int step = 0;
};
struct Pending {};
struct CompanyValue {};
struct NewQuote {};
struct Prices {};
struct InvestmentSettingsSheet {};
/// The app's own settings, over the welcome screen while no books are open: the sections that
/// keep this computer's preferences, at the section the settings state remembers.
struct AppSettings {};

} // namespace kelvo::sheets

namespace kelvo {

/// One of the main window's editor sheets.
using EditorSheet =
    std::variant<sheets::Entry, sheets::NewEntry, sheets::EditAccount, sheets::NewAccount, sheets::BankAccount,
                 sheets::RenameGroup, sheets::Recurring, sheets::EditContact, sheets::EditTaxCode, sheets::Document,
                 sheets::NewDocument, sheets::Payment, sheets::Refund, sheets::CreditNote, sheets::TaxPayment,
                 sheets::TaxRefund, sheets::TaxFilingSheet, sheets::EditAdjustment, sheets::EditBudget,
                 sheets::EditGoal, sheets::Export, sheets::ImportStatement, sheets::Proposal, sheets::CustomerStatement,
                 sheets::EditHolding, sheets::NewHolding, sheets::RenameHoldingName, sheets::NewTrade,
                 sheets::EditTrade, sheets::HoldingPrice, sheets::ImportTrades, sheets::VoidEntry, sheets::AIProvider,
                 sheets::Pending, sheets::CompanyValue, sheets::NewQuote, sheets::Prices,
                 sheets::InvestmentSettingsSheet, sheets::AppSettings>;

/// The sheet's text identity ("entry-new", "account-new-income-Sales-bank", ...). Pure.
[[nodiscard]] std::string sheetID(const EditorSheet& sheet);

/// Whether the sheet changes the books: every one but an export, a customer's statement, an AI
/// provider's settings and the app settings (the app's own, kept outside the books) and what
/// agents left waiting (read first; approving or applying it is the change, which books that
/// take no change keep off). Pure.
[[nodiscard]] bool changesBooks(const EditorSheet& sheet);

/// Whether the sheet is the app's own, neither reading nor changing any books: an AI provider's
/// settings and the app settings. Only these open while no books are open (the welcome shows,
/// the sample waiting behind it unseen). Pure.
[[nodiscard]] bool isTheAppsOwn(const EditorSheet& sheet);

/// The sheet that takes the place of `sheet` when it closes without saving: the new trade a
/// holding editor was opened for, as it was typed; none for every other sheet. Pure.
[[nodiscard]] std::optional<EditorSheet> sheetAfterClosing(const EditorSheet& sheet);

} // namespace kelvo
