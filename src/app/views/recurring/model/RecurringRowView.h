#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "app/views/kit/model/Colors.h"
#include "app/views/recurring/model/RecurringBasis.h"

namespace kelvo {

/// One row of the recurring list as it is painted: every text, colour and symbol worked out
/// from the item's facts, so painting reads nothing else.
struct RecurringRowView {
    struct Badge {
        QString text; ///< translated
        ColorRole foreground = ColorRole::textSecondary;
        ColorRole background = ColorRole::bgActive;
        std::optional<QString> symbol;
        friend bool operator==(const Badge&, const Badge&) = default;
    };
    Uuid id;
    QString dateLine;
    ColorRole dateColor = ColorRole::textSecondary;
    /// The first date line in the medium weight (a due date).
    bool dateStrong = false;
    QString dateDetail;
    ColorRole detailColor = ColorRole::textTertiary;
    QString symbol;
    QString name;
    std::vector<Badge> badges;
    /// The badges stand on the second line (a list narrower than 600).
    bool badgesBelow = false;
    QString line2;
    QString amount;
    ColorRole amountColor = ColorRole::textPrimary;
    std::optional<QString> caption;
    friend bool operator==(const RecurringRowView&, const RecurringRowView&) = default;
};

namespace RecurringRows {

/// Row heights and widths, in points.
inline constexpr int rowHeight = 48;
inline constexpr int headerHeight = 32;
inline constexpr int dateWidth = 74;
inline constexpr int symbolWidth = 18;
inline constexpr int inset = 24;
inline constexpr int spacing = 12;

/// The row of the item in a list `listWidth` wide.
[[nodiscard]] RecurringRowView row(const RecurringBasis& basis, const RecurringFacts& facts, double listWidth);
/// The second line: rule, what a run does, and the accounts or contact, joined by " · ".
[[nodiscard]] QString line2(const RecurringBasis& basis, const RecurringFacts& facts);
/// What a screen reader says for `row`: its date and the detail under it, its name, badges and
/// second line, its amount and caption, as shown.
[[nodiscard]] QString spokenText(const RecurringRowView& row);

} // namespace RecurringRows

} // namespace kelvo
