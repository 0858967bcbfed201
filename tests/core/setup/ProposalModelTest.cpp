/*
 * Checks how an agent's setup proposal is judged empty, merged with a later one, stored in a
 * workspace, and recorded once it is settled, and pins the wording of the proposal errors. Small
 * builders fill in just the fields a test cares about. The tests hand those values to merge,
 * propose or noteOutcome, which change their first argument in place, then compare what is left in
 * it. Most of the checks are about matching: which entries count as the same one, and where a
 * replaced entry ends up.
 */
#include <gtest/gtest.h>

#include "core/books/WorkspaceCore.h"
#include "core/records/Contact.h"
#include "core/setup/ProposalError.h"
#include "core/setup/Proposals.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;

// Only the code and the name are set. Without a name the change carries just a code, which is
// enough where a test only counts or matches accounts.
AgentProposal::AccountChange account(std::string code, std::optional<std::string> name = std::nullopt) {
    AgentProposal::AccountChange change;
    change.code = std::move(code);
    change.name = std::move(name);
    return change;
}

AgentProposal::ContactChange contact(std::string name, std::optional<std::string> email = std::nullopt) {
    AgentProposal::ContactChange change;
    change.name = std::move(name);
    change.email = std::move(email);
    return change;
}

// Draws a new id on each call, so the id in a result tells which of the input proposals it came
// from.
AgentProposal proposalOf(std::string agent, double created) {
    AgentProposal proposal;
    proposal.id = Uuid::random();
    proposal.agent = std::move(agent);
    proposal.created = created;
    return proposal;
}

TEST(ProposalModelTest, EmptinessIgnoresTheNoteButNotAnEmptyOpeningPart) {
    AgentProposal proposal = proposalOf("Scribe", 1);
    proposal.note = "From the balance sheet";
    EXPECT_TRUE(proposal.isEmpty());
    // Nothing is filled in here: that the optional part is present is enough to make the proposal
    // count as non-empty.
    proposal.openingBalances = AgentProposal::OpeningBalances{};
    EXPECT_FALSE(proposal.isEmpty());
}

TEST(ProposalModelTest, MergeReplacesMatchingChangesInPlaceAndAppendsTheRest) {
    AgentProposal earlier = proposalOf("Scribe", 1);
    earlier.accounts = {account("4000", "Sales"), account("5000", "Costs")};
    earlier.contacts = {contact("Acme Ltd", "a@acme.test")};
    earlier.taxCodes = {AgentProposal::TaxCodeChange{"vat", "Old", std::nullopt, std::nullopt, std::nullopt}};
    earlier.rates = {ExchangeRate{CurrencyCode::eur(), day("2026-01-01"), dec("0.9")},
                     ExchangeRate{CurrencyCode::eur(), day("2026-02-01"), dec("0.8")}};
    AgentProposal::ProfileChange profile;
    profile.legalName = "Acme";
    profile.phone = "123";
    earlier.profile = profile;
    earlier.note = "first";

    AgentProposal later = proposalOf("Scribe", 2);
    // Account codes match exactly. "4000" replaces the first entry, while " 4000" with its leading
    // space and "4000a" match nothing and are appended: 2 + 2 = 4 accounts.
    later.accounts = {account("4000", "Revenue"), account(" 4000", "Blank"), account("4000a", "Other")};
    // Contact names match without regard to case, but spaces count: "ACME Ltd" replaces "Acme
    // Ltd", and "Acme Ltd " is added as a second contact.
    later.contacts = {contact("ACME Ltd"), contact("Acme Ltd ")};
    // Tax codes also ignore case, so "VAT" takes the place of "vat" and the list stays at one.
    later.taxCodes = {AgentProposal::TaxCodeChange{"VAT", "New", std::nullopt, std::nullopt, std::nullopt}};
    // A rate is matched by currency and date together. The January rate is replaced and the
    // February one stays, but unlike an account the new rate moves behind it.
    later.rates = {ExchangeRate{CurrencyCode::eur(), day("2026-01-01"), dec("0.95")}};
    // Sets the email alone, so a merge field by field would leave the earlier legal name and phone
    // in place and fail the comparison below.
    AgentProposal::ProfileChange onlyEmail;
    onlyEmail.email = "x@y.test";
    later.profile = onlyEmail;

    // Copied first because merge writes into earlier.
    const Uuid id = earlier.id;
    merge(earlier, later);
    EXPECT_EQ(earlier.id, id);
    EXPECT_EQ(earlier.created, 2);
    ASSERT_EQ(earlier.accounts.size(), 4u);
    EXPECT_EQ(earlier.accounts[0].name, "Revenue");
    EXPECT_EQ(earlier.accounts[1].code, "5000");
    EXPECT_EQ(earlier.accounts[2].code, " 4000");
    EXPECT_EQ(earlier.accounts[3].code, "4000a");
    ASSERT_EQ(earlier.contacts.size(), 2u);
    EXPECT_EQ(earlier.contacts[0].name, "ACME Ltd");
    EXPECT_EQ(earlier.contacts[0].email, std::nullopt) << "replaced whole";
    ASSERT_EQ(earlier.taxCodes.size(), 1u);
    EXPECT_EQ(earlier.taxCodes[0].name, "New");
    ASSERT_EQ(earlier.rates.size(), 2u);
    EXPECT_EQ(earlier.rates[1].unitsPerReporting, dec("0.95")) << "the later rate goes to the end";
    EXPECT_EQ(earlier.profile, onlyEmail) << "the profile is replaced whole";
    EXPECT_EQ(earlier.note, "first") << "a later proposal without a note keeps the earlier one";
}

TEST(ProposalModelTest, ProposeMergesIntoTheSameAgentsProposalByExactName) {
    Workspace books;
    // The two agent names differ only in case, and the lower-case one is stored first. A search
    // that ignored case would find it first and change the wrong proposal.
    AgentProposal lower = proposalOf("scribe", 1);
    lower.accounts = {account("1000")};
    AgentProposal upper = proposalOf("Scribe", 1);
    upper.accounts = {account("2000")};
    books.proposals.append(lower);
    books.proposals.append(upper);

    AgentProposal later = proposalOf("Scribe", 5);
    later.accounts = {account("3000")};
    // The returned proposal is the stored one after merging: it has the id of upper and the
    // creation time of later.
    const AgentProposal stored = propose(books, later);
    EXPECT_EQ(stored.id, upper.id);
    EXPECT_EQ(stored.created, 5);
    ASSERT_EQ(books.proposals.size(), 2u);
    EXPECT_EQ(books.proposals[0], lower);
    EXPECT_EQ(books.proposals[1].accounts.size(), 2u);

    // No proposal from this agent is stored, so it is appended as it is and returned unchanged.
    const AgentProposal other = proposalOf("Codex", 6);
    EXPECT_EQ(propose(books, other), other);
    EXPECT_EQ(books.proposals.size(), 3u);
}

TEST(ProposalModelTest, ErrorSentencesAreExact) {
    // One more than five would do to show the cut: the sentence names the first five entries,
    // while numbers() still returns all seven.
    const std::vector<std::string> seven{"JE-1", "JE-2", "JE-3", "JE-4", "JE-5", "JE-6", "JE-7"};
    const std::pair<ProposalError, std::string> cases[] = {
        {ProposalError::unknownAccount("9999"), "No account with code 9999, and the proposal doesn't add one."},
        {ProposalError::incompleteAccount("1300"),
         "New account 1300 needs a name and a type (asset, liability, equity, income or expense)."},
        {ProposalError::unknownTaxAccount("VAT"),
         "Tax code VAT needs a liability account for the tax (payable_account_code)."},
        {ProposalError::openingInClosedPeriod(day("2024-06-30"), day("2024-12-31")),
         "Opening balances on 2024-06-30 are in a closed period (closed through 2024-12-31)."},
        {ProposalError::entriesBeforeOpening(day("2025-12-31"), seven),
         "Opening balances on 2025-12-31 must come before every other entry, but JE-1, JE-2, JE-3, JE-4, JE-5 are "
         "dated on or before it."},
        {ProposalError::entriesBeforeOpening(day("2025-12-31"), {"JE-9"}),
         "Opening balances on 2025-12-31 must come before every other entry, but JE-9 is dated on or before it."},
        {ProposalError::noRate(CurrencyCode::eur(), day("2025-12-31")),
         "No EUR rate for 2025-12-31. Add one to rates or give the line a rate."},
        {ProposalError::badFiscalMonth(13), "The fiscal year can't start in month 13; use 1\u201312."},
        {ProposalError::noOpeningDate(), "Opening balances need a date: the day before the books start."},
    };
    for (const auto& [error, sentence] : cases) EXPECT_EQ(error.what(), sentence);
    EXPECT_EQ(ProposalError::entriesBeforeOpening(day("2025-12-31"), seven).numbers().size(), 7u);
}

TEST(ProposalModelTest, NotingKeepsTheTwentyNewestOutcomes) {
    Workspace books;
    const Uuid first = Uuid::random();
    // The counter doubles as the date. The 21 calls have dates 0 to 20, so dropping the oldest
    // leaves 1 to 20. Only the first call gets a known id, so that its loss can be checked.
    for (int i = 0; i < 21; ++i) {
        noteOutcome(books, i == 0 ? first : Uuid::random(), "Scribe", std::nullopt, ProposalOutcome::Result::applied,
                    i);
    }
    ASSERT_EQ(books.proposalOutcomes.size(), 20u);
    EXPECT_NE(books.proposalOutcomes.front().id, first);
    EXPECT_EQ(books.proposalOutcomes.front().date, 1);
    EXPECT_EQ(books.proposalOutcomes.back().date, 20);

    AgentProposal proposal = proposalOf("Scribe", 1);
    proposal.note = "why";
    // This overload takes the id, agent and note from the proposal itself, where the calls above
    // pass them one by one.
    noteOutcome(books, proposal, ProposalOutcome::Result::discarded, 30);
    EXPECT_EQ(books.proposalOutcomes.back(),
              (ProposalOutcome{proposal.id, "Scribe", "why", ProposalOutcome::Result::discarded, 30}));
}

} // namespace
} // namespace kelvo
