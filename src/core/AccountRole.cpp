#include "core/AccountRole.h"

namespace kelvo {

std::optional<AccountRole> AccountRole::fromRawValue(std::string_view text) noexcept {
    for (AccountRole role : allCases()) {
        if (role.rawValue() == text) return role;
    }
    return std::nullopt;
}

std::string_view AccountRole::rawValue() const noexcept {
    switch (value_) {
    case receivable: return "receivable";
    case payable: return "payable";
    case exchange: return "exchange";
    case onlyBank: return "onlyBank";
    }
    return {};
}

std::string_view AccountRole::purpose() const noexcept {
    switch (value_) {
    case receivable: return "the receivables account invoices post to";
    case payable: return "the payables account bills post to";
    case exchange: return "where exchange gains and losses are booked";
    case onlyBank: return "your only bank account";
    }
    return {};
}

std::string_view AccountRole::howToChange() const noexcept {
    return value_ == onlyBank ? "Add another bank account first."
                              : "Choose another account for this job in its account form first.";
}

bool AccountRole::allows(const Account& account) const noexcept {
    if (account.isArchived) return false;
    switch (value_) {
    case receivable: return account.type == AccountType::asset && !account.isBank;
    case payable: return account.type == AccountType::liability && !account.isBank;
    case exchange: return account.type == AccountType::income || account.type == AccountType::expense;
    case onlyBank: return account.isBank && account.type == AccountType::asset;
    }
    return false;
}

} // namespace kelvo
