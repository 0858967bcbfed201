#include "app/services/BooksLanguage.h"

#include <vector>

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "core/base/EnumCases.h"
#include "core/books/LocalizedName.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Format.h"
#include "core/provider/AIClient.h"
#include "core/records/AgentProposal.h"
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

QStringList proposalParts(const AgentProposal& proposal, std::optional<LocalDate> openingDate) {
    QStringList parts;
    // One takes the singular text; every other count goes through the plural's placeholder.
    const auto count = [](std::size_t n, const QString& one, const QString& many) { return n == 1 ? one : many; };
    const auto n = [](std::size_t size) { return static_cast<long>(size); };
    if (!proposal.accounts.empty()) {
        parts << count(proposal.accounts.size(), tr("1 account"), tr("%ld accounts", n(proposal.accounts.size())));
    }
    if (proposal.openingBalances) {
        const std::optional<LocalDate> day =
            proposal.openingBalances->date ? proposal.openingBalances->date : openingDate;
        parts << (day ? tr("Opening balances · %@", Format::formatted(*day, "yMMMd", false, Format::state().language))
                      : tr("Opening balances"));
    }
    if (!proposal.contacts.empty()) {
        parts << count(proposal.contacts.size(), tr("1 contact"), tr("%ld contacts", n(proposal.contacts.size())));
    }
    if (!proposal.taxCodes.empty()) {
        parts << count(proposal.taxCodes.size(), tr("1 tax code"), tr("%ld tax codes", n(proposal.taxCodes.size())));
    }
    if (proposal.profile) parts << tr("Business profile");
    if (proposal.settings) parts << tr("Settings");
    if (!proposal.rates.empty()) {
        parts << count(proposal.rates.size(), tr("1 exchange rate"), tr("%ld exchange rates", n(proposal.rates.size())));
    }
    return parts;
}

} // namespace kelvo
