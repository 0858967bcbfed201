/*
 * Decides whether a rule being typed can be saved, builds the rule once it can, and words the
 * texts and picker widths around it. The trimmed text is the shared ground: the check tests it for
 * emptiness, the saved rule stores it and the delete prompt quotes it, so a text of blanks alone
 * counts as empty in each.
 */
#include "app/views/banking/model/ImportRulesModel.h"

#include <algorithm>
#include <cmath>

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/OptionList.h"
#include "app/views/kit/model/TextMeasurer.h"

namespace kelvo::ImportRulesModel {

namespace {

bool isBlank(QChar c) {
    // A tab is a control character, not a space separator, so it needs its own test; no-break and
    // ideographic spaces fall under the category.
    return c == u'\t' || (c.category() == QChar::Separator_Space);
}

} // namespace

std::string trimmed(std::string_view text) {
    const QString value = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    qsizetype from = 0;
    qsizetype to = value.size();
    while (from < to && isBlank(value[from])) ++from;
    while (to > from && isBlank(value[to - 1])) --to;
    return value.mid(from, to - from).toStdString();
}

std::optional<QString> problem(const Draft& draft) {
    const bool text = !trimmed(draft.text).empty();
    if (!text && !draft.accountID) return tr("Type the text to match and choose a category.");
    if (!text) return tr("Type the text to match.");
    if (!draft.accountID) return tr("Choose a category.");
    return std::nullopt;
}

std::optional<ImportRule> rule(const Draft& draft) {
    if (problem(draft)) return std::nullopt;
    // With no problem reported, accountID holds a value and can be dereferenced.
    return ImportRule{Uuid::random(), trimmed(draft.text), *draft.accountID, draft.contactID, 0};
}

QString usesText(std::int64_t uses) {
    // A count beside its sign, not an amount: the number style's digits, as other counts show.
    return QString::fromStdString(L10n::number(uses)) + QStringLiteral("×");
}

DeletePrompt deletePrompt(const ImportRule& rule, std::size_t position) {
    const std::string text = trimmed(rule.text);
    return {tr("Delete rule %ld?", static_cast<long>(position)),
            text.empty() ? tr("Imports stop using it. Past entries don’t change.")
                         : tr("“%@”: imports stop using it. Past entries don’t change.",
                              BidiText::firstStrong(QString::fromStdString(text)))};
}

int pickerColumnWidth(const std::vector<QString>& shown, const TextMeasurer& measurer, int least, int most) {
    double widest = least;
    for (const QString& text : shown)
        widest = std::max(widest, OptionListModel::hugWidth(text.toStdString(), most, false, measurer));
    // Rounding up keeps a fraction from cutting the text: 150.2 becomes 151. std::clamp needs
    // ordered bounds, so a `most` below `least` is raised to `least`.
    return std::clamp(static_cast<int>(std::ceil(widest)), least, std::max(least, most));
}

} // namespace kelvo::ImportRulesModel
