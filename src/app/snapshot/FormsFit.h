#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/snapshot/SnapshotFrame.h"
#include "app/snapshot/SnapshotOptions.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/RecurringItem.h"
#include "core/tax/TaxReturn.h"

namespace kelvo {

class AppStore;

namespace Snapshot {

/// The records of the sample books the forms-fit sweep opens its editors with, found or made
/// by fixed rules; a record the books lack is absent and leaves out the forms it opens. Made
/// records (the padded journal entry, the eight-line recurring invoice, the built foreign
/// entry) are never put in the books.
struct FormsFitRecords {
    /// The first money-out or money-in entry in a foreign currency with the most categories;
    /// else the built draft "JE-9001" paid from the first foreign-currency bank.
    std::optional<JournalEntry> foreignMoney;
    /// The first posted transfer between two currencies.
    std::optional<JournalEntry> foreignTransfer;
    /// The posted free journal entry with the most lines, its lines repeated (new line ids)
    /// until it has at least 14.
    std::optional<JournalEntry> longJournal;
    /// The first recurring item named "PG&E…", else the first recurring bill.
    std::optional<RecurringItem> pgeItem;
    /// The first recurring entry (no document) in a foreign currency.
    std::optional<RecurringItem> foreignRecurring;
    /// The first recurring invoice, its lines replaced by eight numbered copies of its first
    /// (each with an id of its own).
    std::optional<RecurringItem> recurringInvoice;
    std::optional<BusinessDocument> longInvoice;
    std::optional<BusinessDocument> issuedBill;
    std::optional<BusinessDocument> issuedInvoice;
    std::optional<TaxReturn> firstTaxReturn;
    /// The first money account not archived: the statement import's.
    std::optional<Account> importBank;
    /// The money account with the longest name, archived ones included.
    std::optional<Account> longestBank;
    /// The first posted entry, the void sheet's fallback.
    std::optional<JournalEntry> firstPosted;
};

/// Finds and makes the records over `books` dated `today`.
[[nodiscard]] FormsFitRecords formsFitRecords(const Workspace& books, LocalDate today);

/// A copy of `books` with the coffee company's setup proposal stored (its id in `proposalID`)
/// and twelve long agent changes waiting in place of the books' own; its recurring items are
/// made only through the end of last month, so this month's runs are due.
[[nodiscard]] Workspace formsFitAgentBooks(const Workspace& books, std::optional<Uuid>& proposalID);

/// One form of the sweep: its file-name stem and how it is made.
struct FittedForm {
    std::string name;
    SnapshotView form;
};

/// The sweep's 49 forms in their order, those whose record the books lack left out: the main
/// store's for all but the proposal, the waiting changes and the due preview, which are the
/// agent store's. The stores must outlive the forms.
[[nodiscard]] std::vector<FittedForm> formsFitList(AppStore& main, AppStore& agent, std::optional<Uuid> proposalID,
                                                   const FormsFitRecords& records);

/// The window heights the forms are fitted to: the window's, 600 and 540, each once, tallest
/// first.
[[nodiscard]] std::vector<double> fitHeights(SnapshotSize window);

/// The forms-fit sweep ("--states forms-fit"): every editor form over the demo books (the
/// stress books with "--stress"), fitted at each of the fit heights, all forms at one height
/// before the next, each shot alone and measured with its report line, scrolled to its end when
/// it holds more than it shows. "--only" and a text keeps the forms whose name holds it.
/// Standard output is unbuffered from its start.
void renderFormsFit(const std::filesystem::path& folder);

} // namespace Snapshot

} // namespace kelvo
