#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/Uuid.h"
#include "core/records/BusinessDocument.h"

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

} // namespace PreviewModel

} // namespace kelvo
