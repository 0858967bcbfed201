#pragma once

#include <optional>

#include "core/base/Uuid.h"
#include "core/json/JsonCodingValues.h"
#include "core/json/JsonFields.h"

namespace kelvo {

/// The accounts the books chose for three jobs. The fields hold ids only: nothing keeps them
/// pointing at an existing account, and readers treat an id that matches no account as no
/// choice. All three absent means the same as no value at all: no account was chosen.
struct ControlAccounts {
    /// The receivables control account invoices post to.
    std::optional<Uuid> receivable;
    /// The payables control account bills post to.
    std::optional<Uuid> payable;
    /// The account exchange gains and losses are booked to.
    std::optional<Uuid> exchange;

    bool operator==(const ControlAccounts&) const = default;

    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

// Each record's coding is compiled once, in its own source.
extern template struct RecordCoding<ControlAccounts>;

} // namespace kelvo
