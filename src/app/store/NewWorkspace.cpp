/*
 * Turns the sheet's choices into a workspace in two steps: the starter template builds the books,
 * then profile and fiscal year are set on top.
 */
#include "app/store/NewWorkspace.h"

#include "app/l10n/L10n.h"
#include "core/books/StarterBooks.h"

namespace kelvo {

Workspace newWorkspaceBooks(const NewWorkspace& choice, AppLanguage interfaceLanguage) {
    const AppLanguage booksLanguage = resolved(choice.language);
    // Names the callback translates come out in the books' language, whatever language the
    // interface is in.
    Workspace books =
        starter(choice.name, choice.reporting, choice.chartTemplate, choice.tax, choice.taxRate,
                [booksLanguage](std::string_view english) { return L10n::string(english, booksLanguage); });
    BusinessProfile profile;
    profile.logoPNG = choice.logo;
    profile.logoSymbol = choice.logoSymbol;
    profile.logoColor = choice.logoColor;
    profile.openingDate = choice.openingDate;
    // Documents follow the interface language unless the books are in another one.
    if (booksLanguage != interfaceLanguage) profile.documentLanguage = std::string(enumName(booksLanguage));
    // Replaces the profile as a whole, so nothing `starter` may have put there survives.
    books.profile = std::move(profile);
    books.tax.fiscalYearStartMonth = choice.fiscalStart;
    return books;
}

} // namespace kelvo
