#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/base/Decimal.h"
#include "core/dates/LocalDate.h"
#include "core/records/BusinessDocument.h"
#include "core/records/TaxCode.h"

namespace kelvo {

/// One dated part of what a document asks for: a plan term, or the whole document.
struct DocumentInstallment {
    /// The term's position from 1 in due-date order; none for a whole document.
    std::optional<int> term;
    /// The number of installments of the document.
    int count = 1;
    LocalDate dueDate;
    Decimal amount;
    /// What stays unpaid of it, never below zero.
    Decimal open;
    /// Whether it has been billed: always for a whole document or a plan billed up front; for
    /// a plan billed each term, when the term was billed on or before the day.
    bool billed = true;
};

/// The installments of `document` seen at the end of `asOf`: one per plan term in due-date
/// order, the payments and credits dated by then applied to the terms in that order; else one
/// for the whole document, open by its balance due. What aging and statements need of a
/// document's terms, read from the record alone.
[[nodiscard]] std::vector<DocumentInstallment> documentInstallments(const BusinessDocument& document,
                                                                    std::span<const TaxCode> codes, LocalDate asOf);

} // namespace kelvo
