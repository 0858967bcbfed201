#pragma once

#include <QString>

#include <optional>

#include "core/chart/RoleSwitchPreview.h"
#include "core/money/CurrencyCode.h"

namespace kelvo {

/// The texts of the sheet that moves a control job to another account, from its preview.
namespace RoleSwitch {

struct Texts {
    QString title;
    /// The first sentence, the second where the role has one, and the third, a blank apart.
    QString explanation;
    QString confirm;
    /// The open-documents notice; none when no document is open on the old account.
    std::optional<QString> openNotice;
    QString fromBalance;
    QString toBalance;
};
[[nodiscard]] Texts texts(const RoleSwitchPreview& preview, const CurrencyCode& reporting);

} // namespace RoleSwitch
} // namespace kelvo
