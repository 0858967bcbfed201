/*
 * Builds the refusals of the editing rules, each in two forms. The factories compose the plain
 * English sentence that the base error carries, and keep the case, the user's text and any role
 * beside it. From those stored parts sentence() later picks a translatable text, falling back to
 * the English one when no text fits.
 */
#include "core/books/EditError.h"

namespace kelvo {

// The finished sentence goes to the base class, while the parts are kept separately because
// sentence() and the comparison work from them.
EditError::EditError(Case errorCase, std::string text, std::optional<AccountRole> role, const std::string& sentence)
    : Error(sentence), case_(errorCase), text_(std::move(text)), role_(role) {}

EditError EditError::duplicateAccountCode(std::string code) {
    // The sentence must be built before the code is moved into the error, since the moved-from
    // string can no longer be relied on. The other factories that name their text keep the same
    // order.
    const std::string sentence = "Account code " + code + " is already used.";
    return EditError(Case::duplicateAccountCode, std::move(code), std::nullopt, sentence);
}

EditError EditError::notADraft(std::string number) {
    const std::string sentence = number + " is posted. Posted entries can\u2019t be edited or deleted.";
    return EditError(Case::notADraft, std::move(number), std::nullopt, sentence);
}

EditError EditError::accountInUse(std::string name) {
    const std::string sentence = name + " has entries, so it can be archived but not deleted.";
    return EditError(Case::accountInUse, std::move(name), std::nullopt, sentence);
}

// The role supplies both the reason and the way out in the English sentence. It is also stored,
// because sentence() needs it to choose the text for that job.
EditError EditError::accountRequired(std::string name, AccountRole role) {
    const std::string sentence = name + " is " + std::string(rolePurpose(role)) +
                                 ", so it can\u2019t be deleted, archived or changed to another type. " +
                                 std::string(roleHowToChange(role));
    return EditError(Case::accountRequired, std::move(name), role, sentence);
}

EditError EditError::notEligible(std::string name, AccountRole role) {
    const std::string sentence = name + " can\u2019t be " + std::string(rolePurpose(role)) + ".";
    return EditError(Case::notEligible, std::move(name), role, sentence);
}

EditError EditError::duplicateTaxCode(std::string code) {
    const std::string sentence = "Tax code " + code + " is already used.";
    return EditError(Case::duplicateTaxCode, std::move(code), std::nullopt, sentence);
}

EditError EditError::taxRateOutOfRange(std::string code) {
    // The code does not appear in this sentence but is still kept, so text() can tell which tax
    // code was refused and two such errors compare equal only for the same code.
    return EditError(Case::taxRateOutOfRange, std::move(code), std::nullopt,
                     "A tax rate must be between 0 and 100 percent.");
}

namespace {

// Whole sentences per role, so that each language can word the job and the way out itself.
std::optional<TextKey> roleRequiredKey(AccountRole role) {
    // There is no default branch: a value outside the listed roles falls through to nullopt, and
    // sentence() then shows the English text. A new role needs a branch here and in roleRefusedKey
    // to get a text of its own.
    switch (role) {
    case AccountRole::receivable:
        return TextKey("%@ is the receivables account invoices post to, so it can’t be deleted, archived or changed "
                       "to another type. Choose another account for this job in its account form first.");
    case AccountRole::payable:
        return TextKey("%@ is the payables account bills post to, so it can’t be deleted, archived or changed to "
                       "another type. Choose another account for this job in its account form first.");
    case AccountRole::exchange:
        return TextKey("%@ is where exchange gains and losses are booked, so it can’t be deleted, archived or "
                       "changed to another type. Choose another account for this job in its account form first.");
    case AccountRole::onlyBank:
        return TextKey("%@ is your only bank account, so it can’t be deleted, archived or changed to another type. "
                       "Add another bank account first.");
    }
    return std::nullopt;
}

// The counterpart of roleRequiredKey for an account that cannot take the role. Each text has one
// placeholder, filled with the account name.
std::optional<TextKey> roleRefusedKey(AccountRole role) {
    switch (role) {
    case AccountRole::receivable: return TextKey("%@ can’t be the receivables account invoices post to.");
    case AccountRole::payable: return TextKey("%@ can’t be the payables account bills post to.");
    case AccountRole::exchange: return TextKey("%@ can’t be where exchange gains and losses are booked.");
    case AccountRole::onlyBank: return TextKey("%@ can’t be your only bank account.");
    }
    return std::nullopt;
}

} // namespace

ErrorSentence EditError::sentence() const {
    // Codes, numbers and names the user wrote keep their own direction in the sentence.
    const ErrorSentence::Value text{ErrorSentence::Kind::userText, text_};
    switch (case_) {
    case Case::duplicateAccountCode: return ErrorSentence::keyed(TextKey("Account code %@ is already used."), {text});
    case Case::notADraft:
        return ErrorSentence::keyed(TextKey("%@ is posted. Posted entries can’t be edited or deleted."), {text});
    case Case::accountInUse:
        return ErrorSentence::keyed(TextKey("%@ has entries, so it can be archived but not deleted."), {text});
    case Case::accountRequired:
        // A missing role and a role without a text both end in an empty key, which leaves the
        // switch for the fallback below.
        if (const std::optional<TextKey> key = role_ ? roleRequiredKey(*role_) : std::nullopt)
            return ErrorSentence::keyed(*key, {text});
        break;
    case Case::notEligible:
        if (const std::optional<TextKey> key = role_ ? roleRefusedKey(*role_) : std::nullopt)
            return ErrorSentence::keyed(*key, {text});
        break;
    case Case::duplicateTaxCode: return ErrorSentence::keyed(TextKey("Tax code %@ is already used."), {text});
    case Case::taxRateOutOfRange: return ErrorSentence::keyed(TextKey("A tax rate must be between 0 and 100 percent."));
    }
    // Reached when no keyed text was found; the English sentence built by the factory is shown as
    // it stands.
    return ErrorSentence::asWritten(what());
}

} // namespace kelvo
