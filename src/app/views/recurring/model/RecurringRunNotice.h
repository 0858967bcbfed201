#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "core/base/Uuid.h"
#include "core/recurring/RecurringRuns.h"
#include "core/records/BusinessDocument.h"

namespace kelvo {
struct Workspace;
}

namespace kelvo {

/// What one making of recurring runs produced, as the page's result banner tells it.
struct RecurringRunNotice {
    struct Document {
        Uuid id;
        /// Empty for an invoice made as a draft (numbered when issued).
        std::string number;
        DocumentKind kind = DocumentKind::invoice;
        bool issued = false;
    };
    /// The draft entries made, in the run's order.
    std::vector<Uuid> draftEntries;
    /// The entries posted at once, in the run's order.
    std::vector<Uuid> postedEntries;
    /// The invoices and bills made, in the run's order.
    std::vector<Document> documents;

    /// The summary of `run`.
    [[nodiscard]] static RecurringRunNotice of(const RecurringRun& run);
    /// "Made 4: 2 draft entries to confirm, 1 entry recorded and invoice INV-0042, issued."
    [[nodiscard]] QString text() const;
    /// How many records the run made.
    [[nodiscard]] std::size_t made() const { return draftEntries.size() + postedEntries.size() + documents.size(); }
    /// The notice of what is still in `books` of what the run made: an undo takes records
    /// away, and the banner speaks only of those that are there. None when the run made
    /// records and none is left, so nothing is left to tell. Looks each id up once.
    [[nodiscard]] std::optional<RecurringRunNotice> keptIn(const Workspace& books) const;

    /// The same drafts in order, the same posted count and the same document ids in order;
    /// numbers, kinds and issued flags are not compared.
    friend bool operator==(const RecurringRunNotice& a, const RecurringRunNotice& b);
};

} // namespace kelvo
