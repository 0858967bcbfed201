#pragma once

#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"

namespace kelvo {

/// The bank reconciliation the entry editor ticks new entries in.
struct ReconcilingContext {
    Uuid id;
    LocalDate statementDate;
    friend bool operator==(const ReconcilingContext&, const ReconcilingContext&) = default;
};

} // namespace kelvo
