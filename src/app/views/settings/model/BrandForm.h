#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"
#include "core/records/Brand.h"

namespace kelvo {

struct Workspace;

/// The brand editor's copy of one brand: the brand as edited, whether it has bank details of
/// its own, and the brand as the books held it when the editor opened. Nothing reaches the books
/// until the sheet saves `savedOver` the brand as the books hold it then.
struct BrandForm {
    Brand draft;
    bool ownBank = false;
    /// The brand as stored when the editor opened; none for a new brand.
    std::optional<Brand> original;

    /// A form over `brand`, its own bank details chosen when one of its blocks is not blank.
    [[nodiscard]] static BrandForm of(const Brand& brand);
    /// A form over `brand` opened over `books`: the brand stored under its id, if any, is the
    /// original the edits are told from.
    [[nodiscard]] static BrandForm opened(const Brand& brand, const Workspace& books);

    /// No brand of the books has the draft's id.
    [[nodiscard]] bool isNew(const Workspace& books) const;
    /// Sets the name; the prefix follows it while it is empty or still the suggestion for the
    /// name before.
    void rename(const std::string& name);
    /// Save is offered: the name keeps text once any blank is trimmed, the prefix once spaces
    /// and tabs are.
    [[nodiscard]] bool canSave() const;
    /// The sheet's title: "New brand" for a new one, else the name as typed.
    [[nodiscard]] QString title(const Workspace& books) const;
    /// Under the prefix: the number the brand's next invoice would get on `today` with the
    /// prefix as typed, or "Each brand numbers its own invoices." without a prefix.
    [[nodiscard]] QString nextHint(const Workspace& books, LocalDate today) const;

    /// Chooses the brand's own bank details; a brand without blocks gets one empty block.
    void chooseOwnBank();
    /// Chooses the business's bank details; the blocks stay in the draft but are not saved.
    void chooseBusinessBank() { ownBank = false; }
    /// Adds an empty block for the first of `choices` no block names (none when all are).
    void addBlock(const std::vector<CurrencyCode>& choices);

    /// The brand as it is saved: without bank details unless its own are chosen.
    [[nodiscard]] Brand saved() const;
    /// The brand to store over `current`, the brand as the books hold it now (none for a new
    /// one): each field the form edits and the user changed since it opened comes from the form,
    /// every other field (the design, a phone an agent set meanwhile) stays as `current` has it.
    [[nodiscard]] Brand savedOver(const Brand* current) const;
    /// The form differs from the brand it opened on in what it saves (always for a new brand).
    [[nodiscard]] bool changed() const;

    /// Bank names with currency codes of the blocks that are not blank, joined with ", ";
    /// "No bank details yet" when none is left.
    [[nodiscard]] static QString paymentLine(const std::optional<std::vector<PaymentDetails>>& details);
    /// The delete prompt's message for a brand with `count` documents in books named `booksName`.
    [[nodiscard]] static QString deleteMessage(std::int64_t count, const QString& booksName);
};

} // namespace kelvo
