#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <QString>

#include "core/books/WorkspaceCore.h"
#include "core/money/Locale.h"
#include "core/records/Holding.h"

namespace kelvo {

/// What the holding editor holds while the user types: the holding's type, names, currency,
/// valuation and, for bonds and deposits, its terms, as typed. The record is made from it only
/// when saving; nothing is written to the books before.
struct HoldingEditorForm {
    /// The stored holding being edited; none for a new one.
    std::optional<Holding> original;
    InvestmentType type = InvestmentType::stocks;
    std::string name;
    std::string symbol;
    std::string unit;
    std::string heldAt;
    CurrencyCode currency;
    std::string group;
    /// "default", "market" or "cost".
    std::string valuation = "default";
    std::string rate;
    bool hasMaturity = false;
    LocalDate maturity;
    std::int64_t every = 0;

    /// The form of the holding (a new one when none), with a preset place or group.
    [[nodiscard]] static HoldingEditorForm open(const std::optional<Holding>& holding, const CurrencyCode& reporting,
                                                LocalDate today, std::optional<std::string> heldAt,
                                                std::optional<std::string> group, const Locale& locale);

    /// How many trades name the edited holding (0 for a new one).
    [[nodiscard]] std::int64_t tradeCount(const Workspace& books) const;
    /// The books' valuation of the chosen type.
    [[nodiscard]] InvestmentValuation defaultValuation(const Workspace& books) const;
    /// The valuation the control shows: the choice, or the default while none is made.
    [[nodiscard]] InvestmentValuation shownValuation(const Workspace& books) const;
    /// The hint under the valuation control.
    [[nodiscard]] QString valuationHint(const Workspace& books) const;
    /// The account the holding books to, as text.
    [[nodiscard]] QString accountText(const Workspace& books) const;
    /// The unit field's placeholder.
    [[nodiscard]] QString unitPlaceholder() const;
    /// The sheet's title.
    [[nodiscard]] QString title() const;
    /// A name is typed.
    [[nodiscard]] bool canSave() const;

    /// The record saving stores.
    [[nodiscard]] Holding record(const Workspace& books, const Locale& locale) const;
    /// Saves `made` (this form's `record`) into the books. A new holding is added. An edit applies the fields the
    /// user changed since `opened` (this form as the editor opened) to the holding with that id
    /// as it is now, so what an agent changed meanwhile stays; `RecordGone` when the holding was
    /// removed, a refusal when its type or currency changes while trades name it.
    void save(Workspace& books, const HoldingEditorForm& opened, const Holding& made, const Locale& locale) const;
    /// Archives or restores the holding with `id` as it is now; `RecordGone` when there is none.
    static void setArchived(Workspace& books, const Uuid& id, bool archived);

    friend bool operator==(const HoldingEditorForm&, const HoldingEditorForm&) = default;
};

} // namespace kelvo
