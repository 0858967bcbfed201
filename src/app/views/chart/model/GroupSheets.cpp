/*
 * Builds the texts and figures for renaming or merging a group of accounts, reading the books
 * without changing them. Groups are matched by their stored name, while accountGroupText supplies
 * the wording on screen, so the two can differ for one group. The rename check turns typed text
 * back into a stored name where it can and reports a clash with another group. The merge side
 * lists the possible targets and previews the combined count.
 */
#include "app/views/chart/model/GroupSheets.h"

#include "app/l10n/AccountGroupText.h"
#include "app/l10n/CountText.h"
#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/PickerOptions.h"
#include "core/base/UnicodeText.h"
#include "core/books/WorkspaceCore.h"
#include "core/chart/AccountGroups.h"

namespace kelvo::GroupSheets {

QString subtitle(const std::string& name, int count, AccountType type) {
    const QString section = tr(PickerOptions::sectionTitle(type));
    return BidiText::joined(
        {accountGroupText(name), trn("%ld accounts in %@", "1 account in %2$@", count, section)});
}

GroupFigures figures(const Workspace& books, const ChartBalances& balances, AccountType type, const std::string& name) {
    GroupFigures result;
    for (const Account& account : books.accounts) {
        // The group name is compared exactly, without folding, so "Office" and "office" are
        // counted as two groups.
        if (account.type != type || account.group != name) continue;
        ++result.count;
        // An account missing from balances still counts but adds nothing: two accounts, one with
        // 40 and one without an entry, give count 2 and total 40.
        if (const auto found = balances.find(account.id); found != balances.end()) result.total += found->second;
    }
    return result;
}

std::string shownName(const std::string& name) { return accountGroupText(name).toStdString(); }

Rename rename(const Workspace& books, AccountType type, const std::string& name, const std::string& typed) {
    Rename result;
    result.cleaned = cleanGroupName(typed);
    // Both sides are cleaned so that untouched text compares equal even where cleaning alters the
    // shown name. Falling back to the stored name then makes canConfirm false below.
    if (result.cleaned == cleanGroupName(shownName(name))) result.cleaned = name;
    result.existing = existingGroup(books, result.cleaned, type);
    if (!result.existing && !result.cleaned.empty()) {
        // Another built-in group typed as the interface shows it.
        const std::string wanted = UnicodeText::folded(result.cleaned, true);
        for (std::string& other : accountGroups(books, type)) {
            if (UnicodeText::folded(shownName(other), true) == wanted) {
                result.existing = std::move(other);
                break;
            }
        }
    }
    // The lookup may return the group being renamed, which must not be offered as a merge into
    // itself.
    if (result.existing == name) result.existing.reset();
    result.canConfirm = !result.cleaned.empty() && result.cleaned != name;
    return result;
}

QString renameNote(int count) {
    return ListText::sentences({count == 1 ? tr("Renames it on its account.")
                                           : trn("Renames it on all %ld accounts.", "Renames it on its account.", count),
                                tr("Nothing in the books changes.")});
}

std::vector<std::string> targets(const Workspace& books, AccountType type, const std::string& name) {
    std::vector<std::string> result = accountGroups(books, type);
    std::erase(result, name);
    return result;
}

QString previewLine(const std::string& from, int fromCount, const std::string& into, int intoCount) {
    // Counts in the number style's digits; each name in its own isolate, and in a right-to-left
    // line the arrow points left, the way the line reads.
    const auto group = [](const std::string& name, int count) {
        return BidiText::firstStrong(accountGroupText(name)) + QStringLiteral(" (") +
               QString::fromStdString(CountText::decimal(Decimal(count), 0)) + QLatin1Char(')');
    };
    const QString arrow = BidiText::interfaceIsRightToLeft() ? QStringLiteral(" \u2190 ") : QStringLiteral(" \u2192 ");
    // The counts are simply added, so the two names must be different groups or accounts would
    // count twice.
    return group(from, fromCount) + QStringLiteral(" + ") + group(into, intoCount) + arrow +
           group(into, fromCount + intoCount);
}

} // namespace kelvo::GroupSheets
