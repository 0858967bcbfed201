#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/Error.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"

namespace kelvo {

/// Why a setup proposal cannot be applied. `what()` is the plain sentence tools hand to
/// agents; the app words the same cases in the user's language from the payload.
class ProposalError : public WrittenError {
public:
    /// The refusals, in their fixed order.
    enum class Case : std::uint8_t {
        unknownAccount,        ///< a code no account has (`text`)
        incompleteAccount,     ///< a new account without a name or a type (`text`: its code)
        unknownTaxAccount,     ///< a non-exempt tax code without a payable account (`text`: its code)
        openingInClosedPeriod, ///< the opening date (`date`) is in the period closed through `closed`
        entriesBeforeOpening,  ///< other entries (`numbers`) on or before the opening date (`date`)
        noRate,                ///< no rate of `currency` for `date`
        badFiscalMonth,        ///< the fiscal year start month (`month`) is outside 1 to 12
        noOpeningDate,         ///< no opening date anywhere
    };

    [[nodiscard]] static ProposalError unknownAccount(std::string code);
    [[nodiscard]] static ProposalError incompleteAccount(std::string code);
    [[nodiscard]] static ProposalError unknownTaxAccount(std::string code);
    [[nodiscard]] static ProposalError openingInClosedPeriod(LocalDate date, LocalDate closed);
    /// Keeps every number; the sentence shows the first five.
    [[nodiscard]] static ProposalError entriesBeforeOpening(LocalDate date, std::vector<std::string> numbers);
    [[nodiscard]] static ProposalError noRate(CurrencyCode currency, LocalDate date);
    [[nodiscard]] static ProposalError badFiscalMonth(std::int64_t month);
    [[nodiscard]] static ProposalError noOpeningDate();

    [[nodiscard]] Case errorCase() const noexcept { return case_; }
    /// The code of the three account and tax cases; empty otherwise.
    [[nodiscard]] const std::string& text() const noexcept { return text_; }
    /// The opening date of the opening cases, the rate date of `noRate`.
    [[nodiscard]] LocalDate date() const noexcept { return date_; }
    /// The closed-through date of `openingInClosedPeriod`.
    [[nodiscard]] LocalDate closed() const noexcept { return closed_; }
    /// The entry numbers of `entriesBeforeOpening`, all of them.
    [[nodiscard]] const std::vector<std::string>& numbers() const noexcept { return numbers_; }
    /// The currency of `noRate`.
    [[nodiscard]] const CurrencyCode& currency() const noexcept { return currency_; }
    /// The month of `badFiscalMonth`.
    [[nodiscard]] std::int64_t month() const noexcept { return month_; }

    /// Same case and payload.
    friend bool operator==(const ProposalError& a, const ProposalError& b) {
        return a.case_ == b.case_ && a.text_ == b.text_ && a.date_ == b.date_ && a.closed_ == b.closed_ &&
               a.numbers_ == b.numbers_ && a.currency_ == b.currency_ && a.month_ == b.month_;
    }

private:
    ProposalError(Case errorCase, const std::string& sentence) : WrittenError(sentence), case_(errorCase) {}

    Case case_;
    std::string text_;
    LocalDate date_;
    LocalDate closed_;
    std::vector<std::string> numbers_;
    CurrencyCode currency_;
    std::int64_t month_ = 0;
};

} // namespace kelvo
