#pragma once

#include <cstdint>

#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"

namespace kelvo {

/// Why a posted entry may not be changed through the entry operations.
class EntryLock {
public:
    /// The reasons, in the order they are tested.
    enum class Kind : std::uint8_t {
        closed,     ///< dated on or before the books' closed-through date
        document,   ///< posted an invoice or bill, one of its billed terms, or one of its payments
        investment, ///< made by an investment trade or revaluation
        taxFiling,  ///< pays a filed tax return
    };

    /// The books are closed through `closedThrough`.
    [[nodiscard]] static EntryLock closed(LocalDate closedThrough) {
        return EntryLock(Kind::closed, closedThrough, {});
    }
    /// The entry belongs to the document with id `documentID`.
    [[nodiscard]] static EntryLock document(Uuid documentID) { return EntryLock(Kind::document, {}, documentID); }
    /// The entry was made by a trade or revaluation.
    [[nodiscard]] static EntryLock investment() { return EntryLock(Kind::investment, {}, {}); }
    /// The entry pays a filed tax return.
    [[nodiscard]] static EntryLock taxFiling() { return EntryLock(Kind::taxFiling, {}, {}); }

    /// The reason.
    [[nodiscard]] Kind kind() const noexcept { return kind_; }
    /// The closed-through date of a `closed` lock.
    [[nodiscard]] LocalDate closedThrough() const noexcept { return closedThrough_; }
    /// The owning document's id of a `document` lock.
    [[nodiscard]] const Uuid& documentID() const noexcept { return documentID_; }

    /// Same reason and payload.
    friend bool operator==(const EntryLock&, const EntryLock&) = default;

private:
    EntryLock(Kind kind, LocalDate closedThrough, Uuid documentID)
        : kind_(kind), closedThrough_(closedThrough), documentID_(documentID) {}

    Kind kind_;
    LocalDate closedThrough_;
    Uuid documentID_;
};

} // namespace kelvo
