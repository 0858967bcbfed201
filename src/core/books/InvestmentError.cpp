/*
 * Builds each investment refusal as one case plus a finished English sentence. The factories that
 * take a value also keep it in the one field their case uses; the other fields stay at their
 * defaults, which equality relies on because it compares every field. Callers show the text
 * through sentence(), which only closedPeriod turns into a translatable key.
 */
#include "core/books/InvestmentError.h"

#include "core/base/TextKey.h"

namespace kelvo {

InvestmentError InvestmentError::sellingMoreThanHeld(Decimal held) {
    InvestmentError error(Case::sellingMoreThanHeld,
                          "That\u2019s more than the " + held.toString() + " held on that date.");
    error.held_ = held;
    return error;
}

InvestmentError InvestmentError::hasTrades(std::string name) {
    // The name is copied into the sentence first; only then may the next line move it into the
    // payload.
    InvestmentError error(Case::hasTrades, name + " has trades, so it can be archived but not deleted.");
    error.text_ = std::move(name);
    return error;
}

InvestmentError InvestmentError::managedAccount(std::string account) {
    InvestmentError error(Case::managedAccount,
                          account + " follows your holdings. Record a trade on Investments instead of posting to it.");
    error.text_ = std::move(account);
    return error;
}

InvestmentError InvestmentError::closedPeriod(LocalDate date) {
    InvestmentError error(Case::closedPeriod,
                          date.toString() + " is in a closed period. Pick a later date, or reopen the books.");
    error.date_ = date;
    return error;
}

ErrorSentence InvestmentError::sentence() const {
    if (case_ == Case::closedPeriod) {
        // The key repeats the wording given in closedPeriod, with "%@" where the date goes, so
        // both must change together. The date is passed as text already formatted by toString(),
        // the same form the written sentence has.
        return ErrorSentence::keyed(TextKey("%@ is in a closed period. Pick a later date, or reopen the books."),
                                    {{ErrorSentence::Kind::text, date_.toString()}});
    }
    return WrittenError::sentence();
}

InvestmentError InvestmentError::unknownHolding() {
    return InvestmentError(Case::unknownHolding, "That holding isn\u2019t in these books.");
}

InvestmentError InvestmentError::noQuantity() {
    return InvestmentError(Case::noQuantity, "Enter a quantity and a price.");
}

InvestmentError InvestmentError::noAmount() { return InvestmentError(Case::noAmount, "Enter an amount."); }

InvestmentError InvestmentError::noCashAccount() {
    return InvestmentError(Case::noCashAccount, "Choose the bank or cash account the money moved through.");
}

InvestmentError InvestmentError::noSplitRatio() {
    return InvestmentError(Case::noSplitRatio,
                           "Enter how many new units each old one became, e.g. 2 for a 2-for-1 split.");
}

InvestmentError InvestmentError::noRate() { return InvestmentError(Case::noRate, "Enter an exchange rate above zero."); }

} // namespace kelvo
