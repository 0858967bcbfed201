#pragma once

#include <cstdint>

#include "core/base/Error.h"

namespace kelvo {

/// Why paying, refunding, filing or taking back a tax return was refused. The books are left
/// as they were.
class TaxError : public WrittenError {
public:
    /// The refusals, in their fixed order.
    enum class Case : std::uint8_t {
        nothingOwed,     ///< "There is no tax to pay on this return."
        alreadyPaid,     ///< "This tax return is already paid."
        notAPayment,     ///< "That entry is not a payment of this tax return."
        nothingOwedBack, ///< "No refund is due on this tax return."
        notFiled,        ///< "This tax return has no filing that can be taken back."
    };

    /// The error of `errorCase`, with its sentence.
    explicit TaxError(Case errorCase);

    /// The case.
    [[nodiscard]] Case errorCase() const noexcept { return case_; }
    /// The sentence of `errorCase`.
    [[nodiscard]] static const char* sentence(Case errorCase) noexcept;
    /// The sentence the window app shows: `what()`, as written.
    using WrittenError::sentence;

    /// Same case.
    friend bool operator==(const TaxError& a, const TaxError& b) noexcept { return a.case_ == b.case_; }

private:
    Case case_;
};

} // namespace kelvo
