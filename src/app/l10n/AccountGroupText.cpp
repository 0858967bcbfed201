#include "app/l10n/AccountGroupText.h"

#include <array>

#include "app/l10n/Tr.h"
#include "core/banking/BankAccounts.h"
#include "core/chart/AccountGroups.h"
#include "core/investments/InvestmentAccounts.h"
#include "core/samples/SampleGroups.h"

namespace kelvo {

namespace {

// The groups the program files the accounts it makes by itself under, stored in English and
// named where they are made: a new money account's (core/banking) and a holding's account
// (core/investments).
constexpr std::array<std::string_view, 3> ownGroups{cashAndBankGroupName, creditCardsGroupName, investmentGroupName};

} // namespace

QString accountGroupText(std::string_view stored) {
    for (const std::string_view builtIn : ownGroups) {
        if (builtIn == stored) return tr(builtIn);
    }
    for (const std::string_view sample : SampleGroups::all) {
        if (sample == stored) return tr(sample);
    }
    for (const AccountType type :
         {AccountType::asset, AccountType::liability, AccountType::equity, AccountType::income, AccountType::expense}) {
        for (const std::string_view builtIn : suggestedGroups(type)) {
            if (builtIn == stored) return tr(builtIn);
        }
    }
    return QString::fromUtf8(stored.data(), static_cast<qsizetype>(stored.size()));
}

} // namespace kelvo
