#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/l10n/AppLanguage.h"
#include "core/base/Uuid.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

// What the document preview window shows besides the pages: its request, title, page count,
// term choices, zoom steps and the proposed export name. Plain values, no widgets.

/// The document a preview window shows and the plan term whose payment request it shows first
/// (none: the whole document). One window per distinct request.
struct DocumentPreviewRequest {
    Uuid documentID;
    std::optional<std::int64_t> term;
    friend bool operator==(const DocumentPreviewRequest&, const DocumentPreviewRequest&) = default;
};

namespace PreviewModel {

/// The window title: the shown number (the translated "Draft" for a draft without one), and
/// "-" and the term while a term is printed.
[[nodiscard]] std::string title(const BusinessDocument& document, std::optional<std::int64_t> term);
/// "1 page" or "%ld pages" in the interface language.
[[nodiscard]] std::string pageCount(int pages);
/// The term select's options: the whole invoice, then each plan term's payment request; empty
/// unless the document is issued with a plan.
[[nodiscard]] std::vector<std::pair<std::optional<std::int64_t>, std::string>> termOptions(
    const BusinessDocument& document);
/// Zoom steps: none is "fit the window". Out from fit gives 0.75, in from fit 1.25; the scale
/// stays within 0.5 and 3; the middle button switches between fit and 1.
[[nodiscard]] std::optional<double> zoomOut(std::optional<double> scale);
[[nodiscard]] std::optional<double> zoomIn(std::optional<double> scale);
[[nodiscard]] std::optional<double> zoomToggle(std::optional<double> scale);
/// "Fit" (translated) or the percentage, "125%".
[[nodiscard]] std::string zoomLabel(std::optional<double> scale);
/// The proposed file name of an export: the title made safe, and ".pdf".
[[nodiscard]] std::string exportName(const std::string& title);

/// The language a document of the contact `contactID` prints in by default: the contact's
/// document language, else the business's, else the interface language; a code that names no
/// language of the program gives the interface language.
[[nodiscard]] AppLanguage defaultPrintLanguage(const Workspace& books, const std::optional<Uuid>& contactID);
/// The print-language select's options: no language of its own ("Customer’s · Deutsch", the
/// default language's own name), then each language of the program by its own name, valued by
/// its code.
[[nodiscard]] std::vector<std::pair<std::optional<std::string>, std::string>> languageOptions(
    const Workspace& books, const BusinessDocument& document);
/// Whether the window offers to move the document to another brand: an invoice that is no
/// credit note, in books with brands.
[[nodiscard]] bool offersBrands(const Workspace& books, const BusinessDocument& document);
/// The brand select's options: the business itself (the books' name), then each brand.
[[nodiscard]] std::vector<std::pair<std::optional<Uuid>, std::string>> brandOptions(const Workspace& books);

} // namespace PreviewModel

} // namespace kelvo
