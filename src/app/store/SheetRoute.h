#pragma once

#include <functional>
#include <optional>
#include <variant>

#include <QString>

#include "app/store/EditorSheet.h"
#include "app/store/ReconcilingContext.h"
#include "core/records/AgentProposal.h"
#include "core/tax/TaxReturn.h"

namespace kelvo {

/// The editors the main window presents, one per editor view of the program; several sheet
/// cases open the same editor.
enum class EditorKind : std::uint8_t {
    entry,
    account,
    bankAccount,
    renameGroup,
    recurring,
    contact,
    taxCode,
    document,
    payment,
    taxPayment,
    taxFiling,
    adjustment,
    budget,
    goal,
    exportSheet,
    importStatement,
    proposal,
    customerStatement,
    holding,
    renameHoldingName,
    trade,
    prices,
    importTrades,
    voidEntry,
    aiProvider,
    pendingChanges,
    companyValue,
    investmentSettings,
    appSettings,
};

/// What the sheet host reads from the store besides the sheet.
struct SheetInputs {
    const Workspace* books = nullptr;
    LocalDate today;
    std::optional<LocalDate> newEntryDate;
    TransactionKind lastTransactionKind = TransactionKind::moneyOut;
    std::optional<Uuid> lastBankAccountID;
    std::optional<ReconcilingContext> reconciling;
};

/// The editor a sheet opens and what it is given: the sheet's own payload, the day it treats
/// as today, and the records the host looked up in the books (copies: the books may change
/// while the editor is open).
struct SheetRoute {
    EditorKind editor = EditorKind::entry;
    EditorSheet sheet;
    /// The editor's today: for a new entry the reconciliation's statement date, for an entry
    /// the new-entry date when one is offered, else the store's today.
    LocalDate today;
    /// The entry editor's kind and preferred bank account.
    std::optional<TransactionKind> kind;
    std::optional<Uuid> bankID;
    /// The document of a payment, refund or credit note (a fresh draft for a credit note or
    /// a quote).
    std::optional<BusinessDocument> document;
    std::optional<JournalEntry> entry;
    std::optional<AgentProposal> proposal;
    std::optional<TaxReturn> taxReturn;
    /// A payment sheet or tax payment sheet that records a refund.
    bool refund = false;
    /// A scenario change that is not in its scenario yet.
    bool isNew = false;
};

/// Why a sheet opens no editor: the record it names is gone, or the document can't take a
/// credit note. Shown in a toast as the sheet closes.
struct SheetRefusal {
    QString reason;
};

/// Turns the sheet into its editor, looking up in the books what the case names by id. A
/// record the books no longer hold gives a refusal instead of an editor with nothing in it.
/// `newQuote` makes the quote draft a `newQuote` sheet opens with. Reads the books once per
/// call; look-ups go through the books' indexes where they have one.
[[nodiscard]] std::variant<SheetRoute, SheetRefusal> sheetRoute(const EditorSheet& sheet, const SheetInputs& inputs,
                                                                const std::function<BusinessDocument()>& newQuote = {});

/// The English title of an editor, shown on its sheet until the editor itself is built.
[[nodiscard]] std::string_view editorTitle(EditorKind editor, bool refund = false);

} // namespace kelvo
