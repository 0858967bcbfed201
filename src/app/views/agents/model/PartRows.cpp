/*
 * Supplies the part tables with their upper-cased column titles and with the coloured pill of a
 * row's status.
 */
#include "app/views/agents/model/PartRows.h"

#include <QLocale>

#include "app/l10n/Tr.h"
#include "core/base/TextKey.h"
#include "core/money/Format.h"

namespace kelvo {

QString partColumnTitle(const char* key) {
    // Null is tested before the key is read, so a column without a title may pass either null or
    // an empty key.
    if (key == nullptr || *key == '\0') return {};
    const QLocale locale(QString::fromStdString(Format::state().language));
    // Casing follows the language's own rules: in Turkish, i becomes İ.
    return locale.toUpper(tr(key));
}

PartPill statusPill(ProposalPreview::Status status) {
    using S = ProposalPreview::Status;
    switch (status) {
    case S::new_: return {QString::fromUtf8(textKey("New")), ColorRole::positive, ColorRole::positiveSubtle};
    case S::changed: return {QString::fromUtf8(textKey("Changed")), ColorRole::accentText, ColorRole::accentSubtle};
    case S::renamed: return {QString::fromUtf8(textKey("Renamed")), ColorRole::warning, ColorRole::warningSubtle};
    case S::archived: return {QString::fromUtf8(textKey("Archived")), ColorRole::textSecondary, ColorRole::bgHover};
    case S::unchanged: return {QString::fromUtf8(textKey("Kept")), ColorRole::textTertiary, ColorRole::bgHover};
    }
    return {};
}

} // namespace kelvo
