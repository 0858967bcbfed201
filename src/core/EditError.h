#pragma once

#include <cstdint>
#include <string>

#include "core/AccountRole.h"
#include "core/Error.h"

namespace kelvo {

/// A change of the chart, the contacts, the tax codes, the recurring items or the drafts that
/// the books refuse. `what()` is one complete sentence for the user (or, through a tool, for a
/// language model to pass on).
class EditError : public Error {
public:
    /// The refusals, in their fixed order.
    enum class Case : std::uint8_t {
        duplicateAccountCode, ///< another account already has the code (`text`)
        notADraft,            ///< the entry to delete (number in `text`) is posted or void
        accountInUse,         ///< the account (name in `text`) has entries or recurring items
        accountRequired,      ///< the account (name in `text`) holds `role` and would lose it
        notEligible,          ///< the account (name in `text`) cannot be given `role`
    };

    /// "Account code C is already used."
    [[nodiscard]] static EditError duplicateAccountCode(std::string code);
    /// "N is posted. Posted entries can’t be edited or deleted."
    [[nodiscard]] static EditError notADraft(std::string number);
    /// "A has entries, so it can be archived but not deleted."
    [[nodiscard]] static EditError accountInUse(std::string name);
    /// The account holds `role`; the sentence names the role and how to move it first.
    [[nodiscard]] static EditError accountRequired(std::string name, AccountRole role);
    /// The account cannot hold `role`.
    [[nodiscard]] static EditError notEligible(std::string name, AccountRole role);

    /// Which refusal.
    [[nodiscard]] Case errorCase() const noexcept { return case_; }
    /// The account code, entry number or account name the sentence names.
    [[nodiscard]] const std::string& text() const noexcept { return text_; }
    /// The role of `accountRequired` and `notEligible`; `receivable` for the other cases.
    [[nodiscard]] AccountRole role() const noexcept { return role_; }

    /// Same case, same text and, for the two role cases, the same role.
    friend bool operator==(const EditError& a, const EditError& b) {
        const bool roles = a.case_ != Case::accountRequired && a.case_ != Case::notEligible;
        return a.case_ == b.case_ && a.text_ == b.text_ && (roles || a.role_ == b.role_);
    }

private:
    EditError(Case errorCase, std::string text, AccountRole role, const std::string& sentence)
        : Error(sentence), case_(errorCase), text_(std::move(text)), role_(role) {}

    Case case_;
    std::string text_;
    AccountRole role_;
};

} // namespace kelvo
