#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/books/WorkspaceCore.h"
#include "core/records/BusinessDocument.h"

namespace kelvo::Snapshot {

/// One invoice chosen for a named state, and the tab of the invoices page that lists it.
struct InvoicePick {
    std::string name;
    BusinessDocument document;
    std::string tab;
};

/// The invoice states' books: the demo books with a yen invoice with a Japanese line, a voided
/// invoice, a credit note that leaves a refund due, and a draft an agent prepared.
[[nodiscard]] Workspace invoicesBooks();
/// One document per named state, by fixed rules, with its tab; prints a line per pick.
[[nodiscard]] std::vector<InvoicePick> invoicePicks(const Workspace& books);

/// The "invoices" states: the page in its tabs and selections, every pick's panel, the editor
/// forms and payment sheets, the previews, then the driven popovers and alerts.
void renderInvoicesStates(const std::filesystem::path& folder);
/// The driven stage: popovers, confirmations and form states reached by clicks.
void renderInvoicesDriven(const std::filesystem::path& folder, const Workspace& books,
                          const std::vector<InvoicePick>& picks);
/// The "invoices" states over the stress books, with timings.
void renderInvoicesStress(const std::filesystem::path& folder);
/// The "document-editor" states: the paper strip for customers in and out of the books'
/// currency and language, a brand with fixed separators, a foreign vendor's bill, the draft
/// preview, a payment with an exchange loss and the customer picker.
void renderDocumentEditorStates(const std::filesystem::path& folder);

} // namespace kelvo::Snapshot
