#pragma once

#include <optional>
#include <string_view>

#include "core/base/Uuid.h"
#include "core/books/SimpleTransaction.h"
#include "core/dates/LocalDate.h"

namespace kelvo {

/// What the entry editor remembers from one new entry to the next, and the day another screen
/// offers for the next one.
struct EntryState {
    static constexpr std::string_view area = "entry";

    /// The kind of the last new entry, the editor's default.
    TransactionKind lastTransactionKind = TransactionKind::moneyOut;
    /// The bank account last used in the editor, offered first next time.
    std::optional<Uuid> lastBankAccountID;
    /// The date offered for the next new entry; the window shell sets it back to none when the
    /// editor sheet closes.
    std::optional<LocalDate> newEntryDate;

    friend bool operator==(const EntryState&, const EntryState&) = default;
};

} // namespace kelvo
