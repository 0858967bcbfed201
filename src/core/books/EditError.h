#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/base/Error.h"
#include "core/books/AccountRole.h"

namespace kelvo {

/// A change of the chart, the tax codes, the contacts, the recurring items or the control
/// accounts that the editing rules refuse. `what()` is one complete English sentence (through a
/// tool, for a language model to pass on); the window shows `sentence()`. The books are
/// unchanged when it is thrown.
class EditError : public Error {
public:
    /// What was refused, in the fixed order of the cases.
    enum class Case : std::uint8_t {
        duplicateAccountCode, ///< another account already has the code (`text`: the code)
        notADraft,            ///< the entry to delete is not a draft (`text`: its number)
        accountInUse,         ///< the account to delete has entries (`text`: its name)
        accountRequired,      ///< the account holds `role` and would lose it (`text`: its name)
        notEligible,          ///< the account cannot be given `role` (`text`: its name)
        duplicateTaxCode,     ///< another tax code has the code, letter case aside (`text`: the code)
        taxRateOutOfRange,    ///< a tax code's rate below 0 or above 100 % (`text`: the code)
    };

    /// "Account code <code> is already used."
    [[nodiscard]] static EditError duplicateAccountCode(std::string code);
    /// "<number> is posted. Posted entries can’t be edited or deleted."
    [[nodiscard]] static EditError notADraft(std::string number);
    /// "<name> has entries, so it can be archived but not deleted."
    [[nodiscard]] static EditError accountInUse(std::string name);
    /// "<name> is <purpose>, so it can’t be deleted, archived or changed to another type. <fix>"
    [[nodiscard]] static EditError accountRequired(std::string name, AccountRole role);
    /// "<name> can’t be <purpose>."
    [[nodiscard]] static EditError notEligible(std::string name, AccountRole role);

    /// "Tax code <code> is already used."
    [[nodiscard]] static EditError duplicateTaxCode(std::string code);
    /// "A tax rate must be between 0 and 100 percent."
    [[nodiscard]] static EditError taxRateOutOfRange(std::string code);

    /// The case.
    [[nodiscard]] Case errorCase() const noexcept { return case_; }
    /// The sentence the window app shows: the tables' text of the case with its values.
    [[nodiscard]] ErrorSentence sentence() const override;

    /// The code, number or account name the sentence names.
    [[nodiscard]] const std::string& text() const noexcept { return text_; }
    /// The role of `accountRequired` and `notEligible`; nullopt otherwise.
    [[nodiscard]] std::optional<AccountRole> role() const noexcept { return role_; }

    /// Same case, equal text and, for the two role cases, the same role.
    friend bool operator==(const EditError& a, const EditError& b) {
        return a.case_ == b.case_ && a.text_ == b.text_ && a.role_ == b.role_;
    }

private:
    EditError(Case errorCase, std::string text, std::optional<AccountRole> role, const std::string& sentence);

    Case case_;
    std::string text_;
    std::optional<AccountRole> role_;
};

} // namespace kelvo
