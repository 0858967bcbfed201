/*
 * Builds the refusals of a setup proposal. Each factory writes the English sentence first, then
 * fills the payload fields its case uses and leaves the others at their defaults.
 */
#include "core/setup/ProposalError.h"

#include <algorithm>
#include <utility>

namespace kelvo {

// The sentence must be composed before `code` is moved into the payload; the other way round it
// would read a moved-from string.
ProposalError ProposalError::unknownAccount(std::string code) {
    ProposalError error(Case::unknownAccount, "No account with code " + code + ", and the proposal doesn't add one.");
    error.text_ = std::move(code);
    return error;
}

ProposalError ProposalError::incompleteAccount(std::string code) {
    ProposalError error(Case::incompleteAccount,
                        "New account " + code +
                            " needs a name and a type (asset, liability, equity, income or expense).");
    error.text_ = std::move(code);
    return error;
}

ProposalError ProposalError::unknownTaxAccount(std::string code) {
    ProposalError error(Case::unknownTaxAccount,
                        "Tax code " + code + " needs a liability account for the tax (payable_account_code).");
    error.text_ = std::move(code);
    return error;
}

ProposalError ProposalError::openingInClosedPeriod(LocalDate date, LocalDate closed) {
    ProposalError error(Case::openingInClosedPeriod, "Opening balances on " + date.toString() +
                                                         " are in a closed period (closed through " +
                                                         closed.toString() + ").");
    error.date_ = date;
    error.closed_ = closed;
    return error;
}

// Given seven numbers, the sentence lists the first five, joined by commas, while the payload
// keeps all seven.
ProposalError ProposalError::entriesBeforeOpening(LocalDate date, std::vector<std::string> numbers) {
    std::string shown;
    for (std::size_t i = 0; i < std::min<std::size_t>(numbers.size(), 5); ++i) {
        if (i > 0) shown += ", ";
        shown += numbers[i];
    }
    // "is" or "are" follows the full count, so one number reads "but 12 is dated on or before it".
    ProposalError error(Case::entriesBeforeOpening,
                        "Opening balances on " + date.toString() + " must come before every other entry, but " + shown +
                            (numbers.size() == 1 ? " is" : " are") + " dated on or before it.");
    error.date_ = date;
    error.numbers_ = std::move(numbers);
    return error;
}

ProposalError ProposalError::noRate(CurrencyCode currency, LocalDate date) {
    // Reads `currency` for the sentence before the move below empties it.
    ProposalError error(Case::noRate, "No " + currency.rawValue() + " rate for " + date.toString() +
                                          ". Add one to rates or give the line a rate.");
    error.currency_ = std::move(currency);
    error.date_ = date;
    return error;
}

ProposalError ProposalError::badFiscalMonth(std::int64_t month) {
    // The month stays 64 bits wide, so a value far out of range is reported exactly as it was
    // given.
    ProposalError error(Case::badFiscalMonth,
                        "The fiscal year can't start in month " + std::to_string(month) + "; use 1\u201312.");
    error.month_ = month;
    return error;
}

// The case alone says everything, so no payload is set.
ProposalError ProposalError::noOpeningDate() {
    return ProposalError(Case::noOpeningDate, "Opening balances need a date: the day before the books start.");
}

} // namespace kelvo
