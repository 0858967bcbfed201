#pragma once

#include <QString>

#include "core/agent/ChangeRecord.h"

namespace kelvo {

/// The words of the record a waiting change works on (`ChangeRecord`), in the interface
/// language, so every place that shows the change lets the user check what it touches.
class ChangeRecordText {
public:
    ChangeRecordText() = delete;

    /// The record where a change's title names it: its number; a draft without one by its
    /// kind and contact ("invoice for Acme Robotics", "bill", "credit note for Acme"), to fit
    /// both "Issue %@" and "Change draft %@"; "a document no longer in the books" when it is gone.
    [[nodiscard]] static QString reference(const ChangeRecord& record);
    /// The record as the user knows it, on a line of its own: "Draft invoice · Acme Robotics ·
    /// $3,600.00", "Invoice INV-0042 · Acme Robotics · $3,600.00", "Draft entry JE-1050 ·
    /// Consulting · $100.00"; "No longer in the books" when it is gone.
    [[nodiscard]] static QString line(const ChangeRecord& record);
};

} // namespace kelvo
