/*
 * Puts stored books data and agents' proposals into words in the interface language. pendingTitle
 * takes a change's raw arguments, formats each by its kind through pendingArgument and fills the
 * summary with them. proposalErrorText and proposalParts do the same job for a proposal, giving
 * the sentence for what is wrong with it and the list of what it contains.
 */
#include "app/services/BooksLanguage.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <vector>

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/services/BooksLanguageModule.h"
#include "app/services/ChangeRecordText.h"
#include "app/views/kit/model/BidiText.h"
#include "core/agent/AgentToolbox.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Format.h"
#include "core/records/AgentProposal.h"
#include "core/records/PendingChange.h"
#include "core/setup/ProposalError.h"

namespace kelvo {

std::string BooksLanguage::localize(std::string_view format, std::string_view argument) {
    const FormatArgument filled[] = {FormatArgument(argument)};
    return L10n::text(format, filled);
}

std::string BooksLanguage::localizedName(std::string_view text, const Workspace& books) {
    return L10n::string(text, namesLanguage(books, L10n::language()));
}

namespace {

std::string mediumDate(LocalDate day) { return Format::date(day, "yMMMd"); }

} // namespace

// Formats one raw argument for display. Text that does not read fully as the date or number its
// kind promises comes back unchanged, so odd input is shown as written rather than lost.
std::string pendingArgument(const std::string& text, DescribedValue kind) {
    using Kind = DescribedValue;
    if (kind == Kind::date) {
        // Only text of exactly ten characters, as in "2024-03-05", is tried as a date.
        const std::optional<LocalDate> day = text.size() == 10 ? LocalDate::parse(text) : std::nullopt;
        return day ? mediumDate(*day) : text;
    }
    // Empty text has to leave here: it would pass the character check below, which finds nothing
    // to object to.
    if (kind == Kind::text || text.empty()) return text;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool digit = c >= '0' && c <= '9';
        // Refuses what a plain number does not contain before it is parsed: "1e5", "+3" and
        // "1,000" are returned as they are. Something like "1.2.3" passes this check and is left
        // to the parser.
        if (!digit && c != '.' && !(c == '-' && i == 0)) return text;
    }
    const std::optional<Decimal> number = Decimal::parse(text);
    if (!number) return text;
    // Every decimal the value has, none of its trailing zeros; money at least cents.
    int decimals = std::max(0, -number->exponent());
    while (decimals > 0 && number->rounded(decimals - 1, RoundingMode::plain) == *number) --decimals;
    // The loop above drops a decimal as long as rounding it away leaves the value equal. 12.500
    // thus ends at one decimal, which an amount raises to two, while 12.00 ends at none and stays
    // there even as an amount.
    if (kind == Kind::amount && decimals > 0) decimals = std::max(decimals, 2);
    // The grouped digits of the magnitude, the program's own minus before a negative one.
    const std::string digits = Format::accounting(number->magnitude(), decimals);
    return number->isNegative() ? std::string(Format::minusSign) + digits : digits;
}

// Builds the title in three steps: choose the arguments, format them, then pick the singular or
// counted form of the summary. When the change matches a record in the books, the record supplies
// the arguments in place of those stored with the change.
QString pendingTitle(const PendingChange& change, const Workspace& books) {
    const bool rightToLeft = BidiText::interfaceIsRightToLeft();
    const std::span<const DescribedValue> kinds = AgentToolbox::describedValues(change.summary);
    std::vector<std::string> given = change.arguments;
    if (const std::optional<ChangeRecord> record = ChangeRecord::of(change, books))
        given = record->arguments(change, ChangeRecordText::reference(*record).toStdString());
    std::vector<FormatArgument> arguments;
    arguments.reserve(given.size());
    for (std::size_t i = 0; i < given.size(); ++i) {
        // A summary may describe fewer values than it is given; the surplus arguments are shown as
        // plain text.
        const std::string shown = pendingArgument(given[i], i < kinds.size() ? kinds[i] : DescribedValue::text);
        // In a right-to-left interface each argument is isolated, so that a Latin name or a number
        // does not reorder the words around it.
        arguments.emplace_back(rightToLeft ? BidiText::isolated(shown) : shown);
    }
    // A summary that counts takes the form its count asks for ("1 holding", "5 holdings").
    if (const char* one = AgentToolbox::oneForm(change.summary); one != nullptr && !given.empty()) {
        // The count is read from the raw argument, not the formatted one, whose grouping or
        // isolation marks would stop the parse.
        const std::string& written = given.front();
        std::int64_t count = 0;
        const auto [end, error] = std::from_chars(written.data(), written.data() + written.size(), count);
        // The whole text must be a number: "5" gives the count 5, while "5 shares" stops early and
        // falls through to the plain form below.
        if (error == std::errc() && end == written.data() + written.size())
            return QString::fromStdString(L10n::countText(change.summary, one, count, arguments));
    }
    return QString::fromStdString(L10n::text(change.summary, arguments));
}

std::optional<QString> proposalErrorText(const std::optional<ProposalError>& error) {
    if (!error) return std::nullopt;
    using C = ProposalError::Case;
    // There is no default, so the compiler can warn when a new error case has no text here.
    switch (error->errorCase()) {
    case C::unknownAccount: return tr("No account with code %@, and the proposal doesn’t add one.", error->text());
    case C::incompleteAccount:
        return tr("New account %@ needs a name and a type (asset, liability, equity, income or expense).",
                  error->text());
    case C::unknownTaxAccount:
        return tr("Tax code %@ needs a liability account for the tax (payable_account_code).", error->text());
    case C::openingInClosedPeriod:
        return tr("Opening balances on %@ are in a closed period (closed through %@).", mediumDate(error->date()),
                  mediumDate(error->closed()));
    case C::entriesBeforeOpening: {
        const std::vector<std::string>& numbers = error->numbers();
        std::string list;
        // Lists at most the first five entry numbers, as "12, 15, 18", to keep the message short;
        // the comma goes before each one but the first. The sentence after it is chosen by the
        // full number of entries.
        for (std::size_t i = 0; i < numbers.size() && i < 5; ++i) list += (i ? ", " : "") + numbers[i];
        return numbers.size() == 1
                   ? tr("Opening balances on %@ must come before every other entry, but %@ is dated on or before it.",
                        mediumDate(error->date()), list)
                   : tr("Opening balances on %@ must come before every other entry, but %@ are dated on or before it.",
                        mediumDate(error->date()), list);
    }
    case C::noRate:
        return tr("No %@ rate for %@. Add one to rates or give the line a rate.", error->currency().rawValue(),
                  mediumDate(error->date()));
    case C::badFiscalMonth:
        // The bounds are filled like the month, so all three are written in the number style's digits.
        return tr("The fiscal year can’t start in month %ld; use %ld–%ld.", static_cast<long>(error->month()), 1L, 12L);
    case C::noOpeningDate: return tr("Opening balances need a date: the day before the books start.");
    }
    return std::nullopt;
}

// Lists only what the proposal holds, in a fixed order, so an empty proposal gives an empty list.
QStringList proposalParts(const AgentProposal& proposal, std::optional<LocalDate> openingDate) {
    QStringList parts;
    // The %ld in the texts below takes a long, which a size is not.
    const auto n = [](std::size_t size) { return static_cast<long>(size); };
    if (!proposal.accounts.empty()) {
        parts << trn("%ld accounts", "1 account", n(proposal.accounts.size()));
    }
    if (proposal.openingBalances) {
        // The date in the proposal itself wins over `openingDate`; with neither, the part is named
        // without a date.
        const std::optional<LocalDate> day =
            proposal.openingBalances->date ? proposal.openingBalances->date : openingDate;
        parts << (day ? tr("Opening balances · %@", Format::date(*day, "yMMMd")) : tr("Opening balances"));
    }
    if (!proposal.contacts.empty()) {
        parts << trn("%ld contacts", "1 contact", n(proposal.contacts.size()));
    }
    if (!proposal.taxCodes.empty()) {
        parts << trn("%ld tax codes", "1 tax code", n(proposal.taxCodes.size()));
    }
    if (proposal.profile) parts << tr("Business profile");
    if (proposal.settings) parts << tr("Settings");
    if (!proposal.rates.empty()) {
        parts << trn("%ld exchange rates", "1 exchange rate", n(proposal.rates.size()));
    }
    return parts;
}

} // namespace kelvo
