#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QString>
#include <QStringList>

#include "core/agent/DescribedValue.h"
#include "core/dates/LocalDate.h"

namespace kelvo {

struct AgentProposal;
class ProposalError;
struct PendingChange;
struct Workspace;

/// The language of texts that the core writes for the user and of names written into the
/// books: the core formats them in English, and these hooks put them into the interface
/// language or the books' own language. Needs no display. The `kelvo` command, which links no
/// Qt, installs a names hook of its own (`moduleLocalizedNames`) over the same tables.
class BooksLanguage {
public:
    BooksLanguage() = delete;

    /// Installs the hooks into the core, once per process: the provider client's messages with
    /// one text argument then pass through the interface language's tables, the names the
    /// core writes into books (accounts it creates) through the books' own language, and the
    /// core reads the interface language in use (`L10n::language`).
    static void install();

    /// `format` translated into the interface language, `argument` filled into its placeholder
    /// by the checked formatter (so a stray "%n" in either stays text).
    [[nodiscard]] static std::string localize(std::string_view format, std::string_view argument);

    /// `text` in the language the books' business profile names for its documents; in the
    /// interface language when the profile names none, or one the program does not offer.
    [[nodiscard]] static std::string localizedName(std::string_view text, const Workspace& books);
};

/// The one-line title of a change an agent left waiting: its summary looked up as a key in the
/// interface language (the summary itself when it has no translation), its arguments filled in
/// as `pendingArgument` shows what the summary says each is, each in a first-strong isolate in a right-to-left interface
/// so a Latin subject ("Travel · 6400", a contact's name in quotation marks) keeps its order and
/// its marks their places. The summary comes from the books file, which any agent
/// program can write: it only ever passes the checked formatter, which reads nothing but the
/// arguments given. The document or entry the change works on is named as `books` know it now
/// (`ChangeRecordText::reference`), so a draft given by its id never shows that id.
[[nodiscard]] QString pendingTitle(const PendingChange& change, const Workspace& books);

/// One argument of a waiting change as its title shows it, by what it is: a day written
/// "YYYY-MM-DD" as a medium date of the interface language; an amount or a number written as a
/// plain decimal (digits, at most one leading "-", points) in the number locale with grouping
/// and the decimals it has (an amount at least two, when not whole); a text, and anything that
/// does not read as its kind, as it stands (a ticker "7203" is no number).
[[nodiscard]] std::string pendingArgument(const std::string& text, DescribedValue kind);

/// The user's sentence for why a setup proposal cannot be applied, in the interface language
/// with medium dates; none for none.
[[nodiscard]] std::optional<QString> proposalErrorText(const std::optional<ProposalError>& error);

/// The summary lines of a setup proposal in the interface language, one per part it holds, in
/// this order: accounts, opening balances (with their date, else `openingDate`, the books'
/// opening date), contacts, tax codes, business profile, settings, exchange rates. Empty for an
/// empty proposal.
[[nodiscard]] QStringList proposalParts(const AgentProposal& proposal, std::optional<LocalDate> openingDate);

} // namespace kelvo
