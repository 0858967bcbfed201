#pragma once

#include <cstdint>

#include "core/base/Error.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"

namespace kelvo {

/// Why the posting of a statement import was refused; `what()` is an English sentence, and the
/// window shows `sentence()`. The books are unchanged when it is thrown.
class ImportError : public Error {
public:
    /// What was refused, in the fixed order of the cases.
    enum class Case : std::uint8_t {
        noRate,          ///< no exchange rate of `currency` on or before `date`
        notABankAccount, ///< the account is missing or is no bank or card account
    };

    /// "There’s no <currency> rate for <date>. Add one in Settings → Currencies, then import
    /// again."
    [[nodiscard]] static ImportError noRate(const CurrencyCode& currency, LocalDate date);
    /// "Choose a bank or card account to import into."
    [[nodiscard]] static ImportError notABankAccount();

    [[nodiscard]] Case errorCase() const noexcept { return case_; }
    /// The sentence the window app shows: the tables' text of the case with its values.
    [[nodiscard]] ErrorSentence sentence() const override;

    /// The currency of `noRate`.
    [[nodiscard]] const CurrencyCode& currency() const noexcept { return currency_; }
    /// The line date of `noRate`.
    [[nodiscard]] LocalDate date() const noexcept { return date_; }

    /// Same case and payload.
    friend bool operator==(const ImportError& a, const ImportError& b) {
        return a.case_ == b.case_ && a.currency_ == b.currency_ && a.date_ == b.date_;
    }

private:
    ImportError(Case errorCase, CurrencyCode currency, LocalDate date, const std::string& sentence);

    Case case_;
    CurrencyCode currency_;
    LocalDate date_;
};

} // namespace kelvo
