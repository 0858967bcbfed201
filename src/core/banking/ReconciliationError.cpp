/*
 * Builds the errors thrown for refused reconciliation steps. The factories go through the private
 * constructor, which writes the plain English text once for the base class and keeps the case and
 * its payload; `sentence()` later rebuilds a translatable form for `coversFinished` and leaves the
 * other cases to the base.
 */
#include "core/banking/ReconciliationError.h"

#include <string>

namespace kelvo {

namespace {

std::string sentence(ReconciliationError::Case errorCase, const Decimal& difference,
                     const std::optional<LocalDate>& through) {
    using Case = ReconciliationError::Case;
    switch (errorCase) {
    case Case::notBalanced:
        return "The difference is " + difference.toString() + ". Tick or untick entries until it\u2019s zero.";
    case Case::alreadyFinished: return "This reconciliation is finished and can\u2019t be changed.";
    case Case::nothingToUndo: return "There\u2019s no finished reconciliation to reopen.";
    case Case::alreadyOpen: return "Finish or discard the reconciliation in progress first.";
    case Case::nothingTicked:
        return "Nothing is ticked. Tick what\u2019s on the statement, or confirm the statement shows no "
               "transactions for this period.";
    case Case::coversFinished:
        return "The statement through " + (through ? through->toString() : std::string()) +
               " is already reconciled. Start a statement that ends after it, or reopen that one.";
    }
    // Reached only for a value outside the named cases, since each of those returns above.
    return {};
}

} // namespace

// The qualified `kelvo::sentence` is needed: inside the class the plain name finds the member
// `sentence()`, which hides the free function. The text is made from the parameters because the
// base is initialised before the members.
ReconciliationError::ReconciliationError(Case errorCase, Decimal difference, std::optional<LocalDate> through)
    : WrittenError(kelvo::sentence(errorCase, difference, through)),
      case_(errorCase),
      difference_(difference),
      through_(through) {}

ErrorSentence ReconciliationError::sentence() const {
    // Without a date there is nothing to put in the slot, so that case also falls back to the
    // base's sentence.
    if (case_ == Case::coversFinished && through_)
        return ErrorSentence::keyed(
            TextKey("The statement through %@ is already reconciled. Start a statement that ends after it, or reopen that one."),
            {{ErrorSentence::Kind::date, through_->toString()}});
    return WrittenError::sentence();
}

ReconciliationError ReconciliationError::coversFinished(LocalDate through) {
    return ReconciliationError(Case::coversFinished, Decimal(), through);
}

ReconciliationError ReconciliationError::notBalanced(Decimal difference) {
    return ReconciliationError(Case::notBalanced, difference);
}

ReconciliationError ReconciliationError::make(Case errorCase) { return ReconciliationError(errorCase, Decimal()); }

} // namespace kelvo
