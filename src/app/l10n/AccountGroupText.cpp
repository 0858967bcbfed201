#include "app/l10n/AccountGroupText.h"

#include "app/l10n/Tr.h"
#include "core/chart/AccountGroups.h"

namespace kelvo {

QString accountGroupText(std::string_view stored) {
    for (const AccountType type :
         {AccountType::asset, AccountType::liability, AccountType::equity, AccountType::income, AccountType::expense}) {
        for (const std::string_view builtIn : suggestedGroups(type)) {
            if (builtIn == stored) return tr(builtIn);
        }
    }
    return QString::fromUtf8(stored.data(), static_cast<qsizetype>(stored.size()));
}

} // namespace kelvo
