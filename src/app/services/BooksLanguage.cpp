#include "app/services/BooksLanguage.h"

#include <vector>

#include "app/l10n/L10n.h"
#include "core/base/EnumCases.h"
#include "core/books/LocalizedName.h"
#include "core/books/Workspace.h"
#include "core/provider/AIClient.h"
#include "core/records/PendingChange.h"

namespace kelvo {

void BooksLanguage::install() {
    AIClient::setLocalize(&BooksLanguage::localize);
    setLocalizedName(&BooksLanguage::localizedName);
}

std::string BooksLanguage::localize(std::string_view format, std::string_view argument) {
    const FormatArgument filled[] = {FormatArgument(argument)};
    return L10n::text(format, filled);
}

std::string BooksLanguage::localizedName(std::string_view text, const Workspace& books) {
    const std::optional<std::string>& named = books.profile.documentLanguage;
    std::optional<AppLanguage> language = named ? enumFromName<AppLanguage>(*named) : std::nullopt;
    // "system" names no language of the books: the interface language stands in.
    if (!language || *language == AppLanguage::system) language = L10n::language();
    return L10n::string(text, *language);
}

QString pendingTitle(const PendingChange& change) {
    const std::vector<FormatArgument> arguments(change.arguments.begin(), change.arguments.end());
    return QString::fromStdString(L10n::text(change.summary, arguments));
}

} // namespace kelvo
