#pragma once

#include <cstdint>

#include "core/base/Error.h"

namespace kelvo {

/// Why a simple transaction form gives no lines. Carries no values; `what()` is a short sentence the
/// callers may word their own way.
class TransactionBuildError : public WrittenError {
public:
    /// The refusals, in the order they are checked.
    enum class Case : std::uint8_t {
        noAmount,      ///< a split, the amount or the received amount not above 0
        noCategory,    ///< money in or out without splits
        sameAccount,   ///< a transfer to its own account in its own currency
        noDestination, ///< a transfer without a destination account
        noFeeAccount,  ///< a fee above 0 without a fee account
    };
    /// The error of `errorCase`.
    explicit TransactionBuildError(Case errorCase);
    /// What was refused.
    [[nodiscard]] Case errorCase() const noexcept { return case_; }

private:
    Case case_;
};

} // namespace kelvo
