#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "core/base/Uuid.h"
#include "core/records/ImportRule.h"

namespace kelvo {

class TextMeasurer;

/// The "Bank import" settings' rule editor: the new rule being written, what keeps it from being
/// saved, the rule it saves, and the texts of a rule's row and of its delete prompt.
namespace ImportRulesModel {

/// A new rule being written; lives in the view only.
struct Draft {
    std::string text;
    std::optional<Uuid> accountID;
    std::optional<Uuid> contactID;
    friend bool operator==(const Draft&, const Draft&) = default;
};

/// The text without blanks (spaces of any width and tabs, not line breaks) at either end.
[[nodiscard]] std::string trimmed(std::string_view text);
/// What keeps the draft from being saved; none when it can be.
[[nodiscard]] std::optional<QString> problem(const Draft& draft);
/// The rule a draft saves: a new id, the trimmed text, its account and contact, no uses; none
/// while it has a problem.
[[nodiscard]] std::optional<ImportRule> rule(const Draft& draft);
/// "12×": the uses as a count (no grouping, the number style's digits: "١٢×" in
/// Arabic) and the sign.
[[nodiscard]] QString usesText(std::int64_t uses);
/// The delete prompt's title and message for the rule at `position` (from 1).
struct DeletePrompt {
    QString title;
    QString message;
    friend bool operator==(const DeletePrompt&, const DeletePrompt&) = default;
};
[[nodiscard]] DeletePrompt deletePrompt(const ImportRule& rule, std::size_t position);

/// The width of one of the table's picker columns (category, contact): as wide as the widest of
/// `shown` (what its pickers show) with the picker's padding and chevron, never narrower than
/// `least` nor wider than `most`, so a contact's name shows whole while the match column,
/// which needs only its title's width, gives up the room.
[[nodiscard]] int pickerColumnWidth(const std::vector<QString>& shown, const TextMeasurer& measurer, int least,
                                    int most);

} // namespace ImportRulesModel

} // namespace kelvo
