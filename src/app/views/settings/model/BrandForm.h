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

/// The brand editor's copy of one brand: the brand as edited and whether it has bank details
/// of its own. Nothing reaches the books until the sheet saves `saved()`.
struct BrandForm {
    Brand draft;
    bool ownBank = false;

    /// A form over `brand`, its own bank details chosen when one of its blocks is not blank.
    [[nodiscard]] static BrandForm of(const Brand& brand);

    /// No brand of the books has the draft's id.
    [[nodiscard]] bool isNew(const Workspace& books) const;
    /// Sets the name; the prefix follows it while it is empty or still the suggestion for the
    /// name before.
    void rename(const std::string& name);
    /// Save is offered: name and prefix keep text once spaces and tabs are trimmed.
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

    /// Bank names with currency codes of the blocks that are not blank, joined with ", ";
    /// "No bank details yet" when none is left.
    [[nodiscard]] static QString paymentLine(const std::optional<std::vector<PaymentDetails>>& details);
    /// The delete prompt's message for a brand with `count` documents in books named `booksName`.
    [[nodiscard]] static QString deleteMessage(std::int64_t count, const QString& booksName);
};

} // namespace kelvo
