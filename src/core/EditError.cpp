/*
 * Builds the refusals for changes to the books, each with its case, the text it concerns and a
 * finished sentence. The sentence is put together before the text is moved into the error, because
 * a moved-from string can no longer be relied on.
 */
#include "core/EditError.h"

#include <utility>

namespace kelvo {

EditError EditError::duplicateAccountCode(std::string code) {
    std::string sentence = "Account code " + code + " is already used.";
    // This case has no role; `receivable` only fills the field, and operator== ignores it here.
    return EditError(Case::duplicateAccountCode, std::move(code), AccountRole::receivable, sentence);
}

EditError EditError::notADraft(std::string number) {
    std::string sentence = number + " is posted. Posted entries can\u2019t be edited or deleted.";
    return EditError(Case::notADraft, std::move(number), AccountRole::receivable, sentence);
}

EditError EditError::accountInUse(std::string name) {
    std::string sentence = name + " has entries, so it can be archived but not deleted.";
    return EditError(Case::accountInUse, std::move(name), AccountRole::receivable, sentence);
}

EditError EditError::accountRequired(std::string name, AccountRole role) {
    // The only bank holds its role by being the single one, so a second bank account is what frees
    // it; the other roles are moved by choosing another account.
    const char* fix = role == AccountRole::onlyBank ? "Add another bank account first."
                                                    : "Choose another account for this job in its account form first.";
    std::string sentence = name + " is " + std::string(phrase(role)) +
                           ", so it can\u2019t be deleted, archived or changed to another type. " + fix;
    return EditError(Case::accountRequired, std::move(name), role, sentence);
}

EditError EditError::notEligible(std::string name, AccountRole role) {
    std::string sentence = name + " can\u2019t be " + std::string(phrase(role)) + ".";
    return EditError(Case::notEligible, std::move(name), role, sentence);
}

} // namespace kelvo
