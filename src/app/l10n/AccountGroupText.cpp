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
// named where they are made: a new money account's (core/banking).
constexpr std::array<std::string_view, 2> ownGroups{cashAndBankGroupName, creditCardsGroupName};

// The groups whose English words also name an account or a screen, which the tables name apart
// in a context of their own: a holding's account's (core/investments), and the groups outside
// operations that investment results are filed under (core/chart).
constexpr std::array<ContextKey, 3> placedGroups{investmentGroupKey, otherIncomeGroupKey, otherExpensesGroupKey};

} // namespace

QString accountGroupText(std::string_view stored) {
    for (const std::string_view builtIn : ownGroups) {
        if (builtIn == stored) return tr(builtIn);
    }
    for (const ContextKey& placed : placedGroups) {
        if (placed.key.view() == stored) return trc(placed.key.view(), placed.context);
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
