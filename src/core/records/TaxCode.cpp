#include "core/records/TaxCode.h"

#include "core/base/HashCombine.h"

namespace kelvo {

std::string_view TaxCode::rawValue(Kind kind) noexcept {
    switch (kind) {
    case Kind::sales: return "sales";
    case Kind::purchase: return "purchase";
    case Kind::withholding: return "withholding";
    case Kind::exempt: return "exempt";
    }
    return "sales";
}

std::optional<TaxCode::Kind> TaxCode::kindFromRawValue(std::string_view text) noexcept {
    for (Kind kind : allKinds()) {
        if (rawValue(kind) == text) return kind;
    }
    return std::nullopt;
}

Money TaxCode::tax(const Money& amount) const { return Money(amount.amount * rate, amount.currency).rounded(); }

} // namespace kelvo

std::size_t std::hash<kelvo::TaxCode>::operator()(const kelvo::TaxCode& code) const noexcept {
    std::size_t seed = std::hash<kelvo::Uuid>{}(code.id);
    kelvo::hashCombine(seed, std::hash<std::string>{}(code.code));
    kelvo::hashCombine(seed, std::hash<std::string>{}(code.name));
    kelvo::hashCombine(seed, std::hash<kelvo::Decimal>{}(code.rate));
    kelvo::hashCombine(seed, std::hash<std::string_view>{}(kelvo::TaxCode::rawValue(code.kind)));
    kelvo::hashOptional(seed, code.payableAccountID);
    kelvo::hashOptional(seed, code.filing);
    return seed;
}

std::size_t std::hash<kelvo::TaxSummary>::operator()(const kelvo::TaxSummary& summary) const noexcept {
    std::size_t seed = std::hash<kelvo::TaxCode>{}(summary.code);
    kelvo::hashCombine(seed, std::hash<kelvo::LocalDate>{}(summary.from));
    kelvo::hashCombine(seed, std::hash<kelvo::LocalDate>{}(summary.to));
    kelvo::hashCombine(seed, std::hash<kelvo::Decimal>{}(summary.taxableBase));
    kelvo::hashCombine(seed, std::hash<kelvo::Decimal>{}(summary.collected));
    kelvo::hashCombine(seed, std::hash<kelvo::Decimal>{}(summary.paid));
    return seed;
}
