/*
 * Checks how an agent's proposal changes a set of books: apply() writes it, preview() shows the
 * outcome beforehand, and balancingAccount() finds or makes the equity account that takes the
 * difference of the opening balances. Tests fill in the fixture's proposal, apply it to the
 * fixture's books and read the result. Both persist within a test, so a part left in the proposal
 * is applied again by the next call unless it is replaced or cleared. A refused proposal must
 * leave the books equal to a copy taken before.
 */
#include <gtest/gtest.h>

#include "core/books/EditError.h"
#include "core/books/EntryEditError.h"
#include "core/books/LocalizedName.h"
#include "core/records/Contact.h"
#include "core/records/LedgerError.h"
#include "core/records/Reconciliation.h"
#include "core/setup/OpeningBalances.h"
#include "core/setup/ProposalApply.h"
#include "core/setup/ProposalPreview.h"
#include "support/DocumentShop.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;
using Status = ProposalPreview::Status;

// A positive balance stands on the account's own side and a negative one on the other. When
// currency is given without a rate, the rate has to come from elsewhere, such as the proposal's
// rates; the fourth argument puts one on the line itself.
AgentProposal::OpeningLine line(std::string code, const char* balance, std::optional<CurrencyCode> currency = {},
                                std::optional<const char*> rate = {}) {
    AgentProposal::OpeningLine made{std::move(code), dec(balance), std::move(currency), std::nullopt};
    if (rate) made.rate = dec(*rate);
    return made;
}

// Sets the code alone. Fields left unset ask for no change, so on an existing account this by
// itself previews as unchanged.
AgentProposal::AccountChange accountChange(std::string code) {
    AgentProposal::AccountChange change;
    change.code = std::move(code);
    return change;
}

class ProposalApplyTest : public ::testing::Test, protected test::Shop {
protected:
    AgentProposal proposal;

    // The agent's name matters to the checks: apply() stores it in setup.doneBy for the steps it
    // completes.
    ProposalApplyTest() {
        proposal.id = Uuid::random();
        proposal.agent = "Scribe";
    }

    // Replaces the whole opening part, lines included, so nothing from an earlier call in the same
    // test is left over.
    void openOn(const char* date, std::vector<AgentProposal::OpeningLine> lines) {
        proposal.openingBalances = AgentProposal::OpeningBalances{day(date), std::move(lines), std::nullopt};
    }

    /// The refusal of applying the proposal, checking that the books stayed as they were.
    std::string refusal() {
        // A full copy, so a change anywhere in the books shows up. The comparison is an EXPECT
        // because GoogleTest's ASSERT macros can't be used in a function that returns a value.
        const Workspace before = books;
        try {
            apply(books, proposal);
        } catch (const std::exception& error) {
            EXPECT_EQ(books, before) << error.what();
            return error.what();
        }
        // Reached when apply() succeeded, in which case the books have changed. The empty text
        // then fails a comparison with any expected message.
        return "";
    }

    // Points into books and gives nullptr when no account has the code, so callers assert on it
    // before reading. The code must match exactly.
    [[nodiscard]] const Account* withCode(std::string_view code) const {
        for (const Account& each : books.accounts) {
            if (each.code == code) return &each;
        }
        return nullptr;
    }
};

TEST_F(ProposalApplyTest, EachRefusalLeavesTheBooksUntouched) {
    // Puts a valid rate and a valid new account ahead of the faulty part, so there is something to
    // undo if changes were written as they were met. It assigns and doesn't append, so calling it
    // again also drops the faulty account of the previous case.
    const auto withRate = [&] {
        proposal.rates = {ExchangeRate{CurrencyCode::eur(), day("2026-01-01"), dec("0.9")}};
        AgentProposal::AccountChange added = accountChange("1020");
        added.name = "Savings";
        added.type = AccountType::asset;
        proposal.accounts = {added};
    };

    withRate();
    AgentProposal::AccountChange blank = accountChange("1030");
    // A name made of spaces counts as missing, so the account is incomplete.
    blank.name = "   ";
    blank.type = AccountType::asset;
    proposal.accounts.push_back(blank);
    EXPECT_EQ(refusal(), ProposalError::incompleteAccount("1030").what());

    withRate();
    AgentProposal::AccountChange renumbered = accountChange("1100");
    // 1010 already belongs to another account, so the new number would clash.
    renumbered.newCode = "1010";
    proposal.accounts.push_back(renumbered);
    EXPECT_EQ(refusal(), EditError::duplicateAccountCode("1010").what());

    withRate();
    proposal.taxCodes = {AgentProposal::TaxCodeChange{"GST", "GST", dec("0.1"), std::nullopt, std::nullopt}};
    EXPECT_EQ(refusal(), ProposalError::unknownTaxAccount("GST").what()) << "a new sales code needs a payable account";
    // The fifth field names the tax account. Left out, as above, a new sales code is refused for
    // lacking one; given as 9999, it is refused because no such account exists.
    proposal.taxCodes = {AgentProposal::TaxCodeChange{"GST", std::nullopt, std::nullopt, std::nullopt, "9999"}};
    EXPECT_EQ(refusal(), ProposalError::unknownAccount("9999").what());
    // Cleared so that the next refusal can only come from the settings.
    proposal.taxCodes.clear();

    // Months run from 1 to 12, so 13 and 0 test both ends just outside the range.
    proposal.settings = AgentProposal::SettingsChange{13, std::nullopt};
    EXPECT_EQ(refusal(), ProposalError::badFiscalMonth(13).what());
    proposal.settings = AgentProposal::SettingsChange{0, std::nullopt};
    EXPECT_EQ(refusal(), ProposalError::badFiscalMonth(0).what());
    proposal.settings.reset();

    openOn("2025-12-31", {line("9999", "10")});
    EXPECT_EQ(refusal(), ProposalError::unknownAccount("9999").what());
    // The proposal's one rate is for EUR, so nothing converts GBP.
    openOn("2025-12-31", {line("1010", "10", CurrencyCode("GBP"))});
    EXPECT_EQ(refusal(), ProposalError::noRate(CurrencyCode("GBP"), day("2025-12-31")).what());
    // The GBP line is still there without a rate, yet the missing date is what gets reported: a
    // rate is looked up for a date, so the date has to be settled first.
    proposal.openingBalances->date.reset();
    EXPECT_EQ(refusal(), ProposalError::noOpeningDate().what());
}

TEST_F(ProposalApplyTest, AppliesEveryPartAndMarksTheAgentsSteps) {
    AgentProposal::AccountChange added = accountChange("1020");
    added.name = "  Savings ";
    added.type = AccountType::asset;
    // Matching a group ignores case, outer spaces and repeated inner ones, so this joins "Current
    // assets" and doesn't start a second group.
    added.group = "  current   ASSETS ";
    added.isBank = true;
    proposal.accounts = {added};
    // The first changes the existing VAT code; the second adds EX. An exempt code is accepted with
    // no rate and no account, unlike the new sales code refused in the test above.
    proposal.taxCodes = {
        AgentProposal::TaxCodeChange{"vat", "VAT 11", dec("0.11"), std::nullopt, std::nullopt},
        AgentProposal::TaxCodeChange{"EX", std::nullopt, std::nullopt, TaxCode::Kind::exempt, std::nullopt}};
    AgentProposal::ContactChange person;
    person.name = " acme ";
    // An empty string clears the stored value, while an unset field would leave it alone.
    person.email = "";
    person.kind = "vendor";
    AgentProposal::ContactChange blankName;
    // A contact whose name is blank is passed over without a refusal, which is why the books still
    // hold one contact afterwards.
    blankName.name = "  ";
    proposal.contacts = {person, blankName};
    AgentProposal::ProfileChange profile;
    profile.legalName = "Shop Ltd";
    profile.showTaxID = false;
    proposal.profile = profile;
    proposal.settings = AgentProposal::SettingsChange{4, dec("0.22")};

    // The stored contact is given an email first; without one, the check that the proposal clears
    // it would pass even if nothing had been done.
    books.contacts.replace(0, [&] {
        Contact acme = customer;
        acme.email = "old@acme.test";
        return acme;
    }());
    apply(books, proposal);

    const Account* savings = withCode("1020");
    ASSERT_NE(savings, nullptr);
    EXPECT_EQ(savings->name, "Savings");
    EXPECT_EQ(savings->group, "Current assets") << "joins the existing group under its spelling";
    EXPECT_TRUE(savings->isBank);
    ASSERT_EQ(books.taxCodes.size(), 2u);
    EXPECT_EQ(books.taxCodes[0].code, "VAT") << "matched ignoring case, stored spelling kept";
    EXPECT_EQ(books.taxCodes[0].rate, dec("0.11"));
    ASSERT_EQ(books.contacts.size(), 1u);
    EXPECT_EQ(books.contacts[0].name, "Acme");
    EXPECT_EQ(books.contacts[0].email, std::nullopt);
    EXPECT_EQ(books.contacts[0].kind, Contact::Kind::vendor);
    EXPECT_EQ(books.profile.legalName, "Shop Ltd");
    EXPECT_EQ(books.profile.taxIDOnInvoices, false);
    EXPECT_EQ(books.tax.fiscalYearStartMonth, 4);
    EXPECT_EQ(books.tax.incomeTaxRate, dec("0.22"));
    // These four steps each had a part in the proposal. Opening balances had none, so that step
    // must stay unmarked.
    for (const SetupStep step :
         {SetupStep::chartOfAccounts, SetupStep::bankAccounts, SetupStep::profile, SetupStep::taxCodes}) {
        EXPECT_TRUE(books.setup.markedDone.contains(step));
        EXPECT_EQ(books.setup.doneBy.at(step), "Scribe");
    }
    EXPECT_FALSE(books.setup.markedDone.contains(SetupStep::openingBalances));
}

TEST_F(ProposalApplyTest, OpeningEntryTakesEachBalanceOnItsSideAndBalancesOnEquity) {
    // Dated 1 December and used for an opening on 31 December, so a rate from an earlier day
    // serves.
    proposal.rates = {ExchangeRate{CurrencyCode::eur(), day("2025-12-01"), dec("0.9")}};
    // Covers each way a line can fall: an asset on its debit side, a liability on its credit side,
    // a negative asset that turns into a credit, a zero, and a foreign balance of 90 EUR, worth 90
    // / 0.9 = 100.
    openOn("2025-12-31", {line("1010", "1000"), line("2000", "400"), line("1100", "-200"), line("1300", "0"),
                          line("1010", "90", CurrencyCode::eur())});
    apply(books, proposal);

    const JournalEntry* entry = openingEntry(books);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->memo, "Opening balances");
    EXPECT_EQ(books.profile.openingDate, day("2025-12-31"));
    // Four balances are not zero, and the equity line that closes the gap makes five. The lines
    // keep the proposal's order, with equity last.
    ASSERT_EQ(entry->lines.size(), 5u) << "a zero balance gives no line";
    EXPECT_EQ(entry->lines[0].debit, dec("1000"));
    EXPECT_EQ(entry->lines[1].credit, dec("400"));
    EXPECT_EQ(entry->lines[2].credit, dec("200"));
    EXPECT_EQ(entry->lines[3].rate, dec("0.9"));
    const Account* equity = withCode("3900");
    ASSERT_NE(equity, nullptr);
    EXPECT_EQ(equity->name, "Opening balance equity");
    EXPECT_EQ(entry->lines[4].accountID, equity->id);
    EXPECT_EQ(entry->lines[4].credit, dec("500")) << "1000 - 400 - 200 + 100";
    EXPECT_TRUE(books.setup.markedDone.contains(SetupStep::openingBalances));
    EXPECT_EQ(books.setup.startingPoint, StartingPoint::openingBalances);

    // Running again keeps the entry's id and number; all-zero balances remove it.
    const Uuid id = entry->id;
    // Copied out, like the id, because `entry` points into books that the next apply() rewrites.
    const std::string number = entry->number;
    // Here the two sides agree at 300 each, with 3900 given outright, so there is no difference
    // left to balance.
    openOn("2025-12-31", {line("1010", "300"), line("3900", "300")});
    apply(books, proposal);
    ASSERT_NE(openingEntry(books), nullptr);
    EXPECT_EQ(openingEntry(books)->id, id);
    EXPECT_EQ(openingEntry(books)->number, number);
    // The entry goes, but the opening date still moves to the new day, and no account is added for
    // a difference of zero.
    openOn("2026-01-31", {line("1010", "0")});
    const std::size_t accounts = books.accounts.size();
    apply(books, proposal);
    EXPECT_EQ(openingEntry(books), nullptr);
    EXPECT_EQ(books.profile.openingDate, day("2026-01-31"));
    EXPECT_EQ(books.accounts.size(), accounts);
}

TEST_F(ProposalApplyTest, BalancingAccountSkipsTakenCodesAndArchivedAccounts) {
    // 3900 is the right type but archived, and 3901 is in use by an asset, so neither can serve
    // and the next free code is 3902.
    for (const auto& [code, type, archived] :
         {std::tuple{"3900", AccountType::equity, true}, {"3901", AccountType::asset, false}}) {
        Account taken;
        taken.id = Uuid::random();
        taken.code = code;
        taken.name = "Taken";
        taken.type = type;
        taken.isArchived = archived;
        books.accounts.append(taken);
    }
    // The hook stays installed until it is replaced, beyond the end of this test, so it is cleared
    // below before the checks; left in place, it would alter the names other tests expect.
    setLocalizedName([](std::string_view name, const Workspace&) { return "Ekuitas " + std::string(name); });
    const Account made = balancingAccount(books, std::nullopt);
    setLocalizedName({});
    EXPECT_EQ(made.code, "3902");
    EXPECT_EQ(made.name, "Ekuitas Opening balance equity");
    EXPECT_EQ(balancingAccount(books, std::nullopt).id, made.id) << "found again by its localized name";
    // A code given outright has to exist: it is refused and no account is made for it. Only
    // without a code may one be created.
    EXPECT_THROW((void)balancingAccount(books, std::string("7777")), ProposalError);
}

// Books an earlier version kept in another language hold the account under the name it gave
// then, on whatever code was free: it is found again under that name, not made a second time.
TEST_F(ProposalApplyTest, BalancingAccountFindsTheNameAnEarlierVersionGaveIt) {
    Account taken;
    taken.id = Uuid::random();
    // Takes the usual code with an account of another type, so the balancing account can't be
    // recognised by its number and has to be found by name.
    taken.code = "3900";
    taken.name = "Loan to a partner";
    taken.type = AccountType::asset;
    books.accounts.append(taken);
    // The brackets mark a name made by this run, so it can't be mistaken for one of the former
    // names below.
    setLocalizedName([](std::string_view name, const Workspace&) { return "[" + std::string(name) + "]"; });
    for (const char* former : {"期首残高の純資産", "期初余额权益", "Eröffnungsbilanzkapital", "Capitaux d’ouverture",
                               "Patrimonio de apertura", "Patrimônio de abertura"}) {
        SCOPED_TRACE(former);
        // Each name gets its own copy of the books; in shared books, the account kept for one name
        // could satisfy the search for the next.
        Workspace older = books;
        Account kept;
        kept.id = Uuid::random();
        kept.code = "3901";
        kept.name = former;
        kept.type = AccountType::equity;
        older.accounts.append(kept);
        const std::size_t accounts = older.accounts.size();
        EXPECT_EQ(balancingAccount(older, std::nullopt).id, kept.id);
        // An unchanged count, taken after the kept account was added, shows that none was made
        // beside it.
        EXPECT_EQ(older.accounts.size(), accounts);
    }
    // A name of the owner's own is no such name: the account is made.
    Account own;
    own.id = Uuid::random();
    own.code = "3901";
    own.name = "Capital de départ";
    own.type = AccountType::equity;
    // Added to the books themselves, which now have 3900 and 3901 taken, so the account that is
    // made gets 3902.
    books.accounts.append(own);
    const Account made = balancingAccount(books, std::nullopt);
    setLocalizedName({});
    EXPECT_EQ(made.code, "3902");
    EXPECT_EQ(made.name, "[Opening balance equity]");
}

TEST_F(ProposalApplyTest, OpeningRefusalsForClosedPeriodsAndEarlierEntries) {
    // The opening falls on the last closed day itself, which still counts as closed.
    books.closedThrough = day("2024-12-31");
    openOn("2024-12-31", {line("1010", "10")});
    EXPECT_EQ(refusal(), ProposalError::openingInClosedPeriod(day("2024-12-31"), day("2024-12-31")).what());

    books.closedThrough.reset();
    // Makes JE-1 to JE-7 well before the opening date, without any lines; the seventh is void, so
    // the refusal must list exactly the first six.
    for (int i = 1; i <= 7; ++i) {
        JournalEntry draft;
        draft.id = Uuid::random();
        draft.number = "JE-" + std::to_string(i);
        draft.date = day("2025-06-01");
        draft.status = i == 7 ? EntryStatus::void_ : EntryStatus::draft;
        books.entries.append(draft);
    }
    openOn("2025-12-31", {line("1010", "10")});
    EXPECT_EQ(
        refusal(),
        ProposalError::entriesBeforeOpening(day("2025-12-31"), {"JE-1", "JE-2", "JE-3", "JE-4", "JE-5", "JE-6"}).what())
        << "drafts count, void entries do not";
}

TEST_F(ProposalApplyTest, ReplacingAnOpeningEntryMatchedInAFinishedReconciliationIsRefused) {
    openOn("2025-12-31", {line("1010", "100")});
    apply(books, proposal);
    // A copy, since its number and line id are needed after the proposal has changed.
    const JournalEntry opening = *openingEntry(books);
    Reconciliation done;
    done.id = Uuid::random();
    done.accountID = account("Bank account").id;
    done.currency = CurrencyCode::usd();
    done.statementDate = day("2026-01-31");
    // Ties the reconciliation to the opening entry's line for 1010, the first in the proposal.
    // With completedOn set below, the reconciliation counts as finished.
    done.clearedLineIDs = {opening.lines[0].id};
    done.completedOn = day("2026-02-01");
    books.reconciliations.append(done);

    // Going from 100 to 250 means replacing the entry, and with it the line already cleared.
    openOn("2025-12-31", {line("1010", "250")});
    EXPECT_EQ(refusal(), EntryEditError::reconciled(opening.number, day("2026-01-31")).what());
}

// A lone line makes no entry to record, so its rate once went unchecked: the call said it was
// applied and the earlier opening entry was gone. Every line's rate is checked first.
TEST_F(ProposalApplyTest, ALineRateNotAboveZeroIsRefusedWhateverTheLinesAndKeepsTheOpening) {
    // Puts a real opening entry in the books first, so that losing it in a refused call would be
    // noticed.
    openOn("2025-12-31", {line("1010", "1000")});
    apply(books, proposal);
    ASSERT_NE(openingEntry(books), nullptr);
    // The first two are lone lines with a rate of 0 and below 0. The others add a sound line, once
    // after the bad one and once before it, so neither the number of lines nor their order may
    // hide the rate.
    const std::vector<std::vector<AgentProposal::OpeningLine>> cases{
        {line("1010", "10", CurrencyCode::eur(), "0")},
        {line("1010", "10", CurrencyCode::eur(), "-1")},
        {line("1010", "10", CurrencyCode::eur(), "0"), line("2000", "10")},
        {line("2000", "10"), line("1010", "10", CurrencyCode::eur(), "-0.9")},
    };
    for (std::size_t n = 0; n < cases.size(); ++n) {
        SCOPED_TRACE(n);
        openOn("2025-12-31", cases[n]);
        EXPECT_EQ(refusal(), "Exchange rates must be greater than zero.");
        // The preview has to refuse with the same words as apply(), so a proposal can't look fine
        // beforehand and then fail.
        const ProposalPreview shown = preview(books, proposal);
        EXPECT_FALSE(shown.canApply());
        EXPECT_EQ(shown.error, "Exchange rates must be greater than zero.");
    }
}

TEST_F(ProposalApplyTest, PreviewListsStatusesWithoutTouchingTheBooks) {
    AgentProposal::AccountChange renumbered = accountChange("1100");
    renumbered.newCode = "1110";
    AgentProposal::AccountChange regrouped = accountChange("1510");
    regrouped.group = "Stock";
    AgentProposal::AccountChange archived = accountChange("1400");
    archived.archive = true;
    // Archived along with a new name, and still listed as archived: that status wins over changed.
    archived.name = "Prepaid";
    AgentProposal::AccountChange same = accountChange("1500");
    AgentProposal::AccountChange added = accountChange("1600");
    added.name = "Vehicles";
    added.type = AccountType::asset;
    proposal.accounts = {renumbered, regrouped, archived, same, added};
    openOn("2025-12-31", {line("1010", "1000")});
    AgentProposal::ContactChange named;
    named.name = "acme";
    proposal.contacts = {named};
    AgentProposal::ProfileChange profile;
    profile.email = "";
    profile.showTaxID = true;
    proposal.profile = profile;
    proposal.settings = AgentProposal::SettingsChange{7, dec("0.12345")};

    const Workspace before = books;
    const ProposalPreview result = preview(books, proposal);
    EXPECT_EQ(books, before);
    ASSERT_TRUE(result.canApply()) << result.error.value_or("");

    std::map<std::string, Status> statuses;
    // Keyed by the code after the change, so the renumbered account appears as 1110; its old code
    // 1100 is found in row.before.
    for (const auto& row : result.accounts) statuses[row.account.code] = row.status;
    EXPECT_EQ(statuses, (std::map<std::string, Status>{{"1010", Status::unchanged},
                                                       {"1110", Status::renamed},
                                                       {"1510", Status::changed},
                                                       {"1400", Status::archived},
                                                       {"1500", Status::unchanged},
                                                       {"1600", Status::new_},
                                                       {"3900", Status::new_}}));
    // Seven rows are listed: the five proposed accounts, 1010 with its opening balance, and 3900,
    // made to balance it. The rest of the accounts count as untouched.
    EXPECT_EQ(result.untouchedAccounts, static_cast<int>(result.after->accounts.size()) - 7);
    for (const auto& row : result.accounts) {
        if (row.account.code == "1010" || row.account.code == "3900") {
            EXPECT_EQ(row.opening, dec("1000")) << "a credit on equity reads positive too";
        }
        if (row.account.code == "1110") {
            EXPECT_EQ(row.before->code, "1100");
        }
    }
    ASSERT_TRUE(result.balancingLine);
    EXPECT_EQ(result.balancingLine->credit, dec("1000"));
    ASSERT_EQ(result.contacts.size(), 1u);
    // "acme" matches the stored contact ignoring case and asks for nothing else, so a match by
    // name alone is no change.
    EXPECT_EQ(result.contacts[0].status, Status::unchanged);
    EXPECT_EQ(result.profile, (std::vector<ProposalPreview::Field>{{"Email", ""}}));
    // The rate 0.12345 is 12.345%, shown rounded to two decimals as 12.35%. The opening date is
    // listed here too, although it comes from the opening balances and not from the settings.
    EXPECT_EQ(result.settings, (std::vector<ProposalPreview::Field>{{"Fiscal year starts", "7"},
                                                                    {"Income tax rate", "12.35%"},
                                                                    {"Opening balances are dated", "2025-12-31"}}));
}

TEST_F(ProposalApplyTest, PreviewReportsTheFailureWithOrWithoutAProblem) {
    openOn("2025-12-31", {line("9999", "5")});
    ProposalPreview failed = preview(books, proposal);
    EXPECT_FALSE(failed.canApply());
    // A ProposalError is kept as a value as well as text. Other refusals, such as the EditError
    // below, fill in only the text, so `problem` being empty doesn't mean that the proposal can be
    // applied; canApply() tells that.
    EXPECT_EQ(failed.problem, ProposalError::unknownAccount("9999"));
    EXPECT_EQ(failed.error, ProposalError::unknownAccount("9999").what());
    EXPECT_TRUE(failed.accounts.empty());

    // Removed so that its unknown account can't be the failure reported for the second case.
    proposal.openingBalances.reset();
    AgentProposal::AccountChange clash = accountChange("1100");
    clash.newCode = "1010";
    proposal.accounts = {clash};
    failed = preview(books, proposal);
    EXPECT_FALSE(failed.canApply());
    EXPECT_FALSE(failed.problem);
    EXPECT_EQ(failed.error, EditError::duplicateAccountCode("1010").what());
}

} // namespace
} // namespace kelvo
