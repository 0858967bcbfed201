#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/tax/TaxPaymentCandidates.h"
#include "core/tax/TaxReturn.h"

namespace kelvo {

struct Workspace;

/// The tax filing sheet's state and what it shows: the day a return was filed and how its tax
/// was paid (not yet, by an entry already in the books, or outside these books). A return with
/// nothing charged or reclaimed is filed as a nil return. The return and its candidate entries
/// are fixed for the sheet's life. Pure apart from the formats' state.
struct TaxFilingForm {
    /// How the tax was paid.
    enum class How : std::uint8_t { notPaid, inBooks, outside };

    TaxReturn taxReturn;
    /// The entries that could be the payment, taken when the sheet opens.
    std::vector<TaxPaymentCandidate> candidates;
    LocalDate date;
    How how = How::notPaid;
    /// The entry chosen as the payment (`inBooks`).
    std::optional<Uuid> entryID;
    /// The account the tax account is cleared against (`outside`).
    std::optional<Uuid> outsideID;

    /// The form as the sheet opens: dated today; the way `how`, or by an entry of exactly the
    /// owed amount when there is one, else not paid; the owner's equity account for outside.
    [[nodiscard]] static TaxFilingForm open(const TaxReturn& taxReturn, const Workspace& books, LocalDate today,
                                            std::optional<How> how);

    /// Collected less reclaimed.
    [[nodiscard]] Decimal net() const { return taxReturn.computedOwed(); }
    /// Nothing was charged or reclaimed.
    [[nodiscard]] bool isNilReturn() const { return net().isZero(); }
    /// What remains of a part-paid return, else the net.
    [[nodiscard]] Decimal owed() const;

    /// "Mark correction filed" for a changed return, else "Mark as filed", in English (translated
    /// where shown).
    [[nodiscard]] QString title(LocalDate today) const;
    /// The return and period, what is owed and the due date.
    [[nodiscard]] QString subtitle(const Workspace& books, LocalDate today) const;
    /// The text of the way "in my books" when no entry could be the payment.
    [[nodiscard]] QString noEntryText(const Workspace& books) const;
    /// The ways can be chosen: "in my books" only with candidates.
    [[nodiscard]] bool canChoose(How way) const { return way != How::inBooks || !candidates.empty(); }
    /// The way shown chosen.
    [[nodiscard]] bool isChosen(How way) const { return canChoose(way) && how == way; }
    /// The rows of the entry list: the first six candidates.
    [[nodiscard]] std::vector<TaxPaymentCandidate> listed() const;
    /// The accounts the tax can be cleared against outside these books: the owner's equity, then
    /// liabilities that are no bank, card or tax account.
    [[nodiscard]] std::vector<Uuid> outsideAccounts(const Workspace& books) const;
    /// The confirming button may be pressed.
    [[nodiscard]] bool canFile() const;

    /// Files the return on `books` (the edit path's copy); throws what the books refuse.
    void commit(Workspace& books, LocalDate today) const;
};

} // namespace kelvo
