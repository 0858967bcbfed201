#include "core/books/EditError.h"

namespace kelvo {

EditError::EditError(Case errorCase, std::string text, std::optional<AccountRole> role, const std::string& sentence)
    : Error(sentence), case_(errorCase), text_(std::move(text)), role_(role) {}

EditError EditError::duplicateAccountCode(std::string code) {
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
    return EditError(Case::taxRateOutOfRange, std::move(code), std::nullopt,
                     "A tax rate must be between 0 and 100 percent.");
}

} // namespace kelvo
