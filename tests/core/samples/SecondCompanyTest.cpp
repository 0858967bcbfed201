// The second company's books: the plain books' figures and records, the three variants, the
// change history and the logo.

#include <map>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/books/WorkspaceEditing.h"
#include "core/documents/DocumentFigures.h"
#include "core/investments/HoldingPositions.h"
#include "core/ledger/Ledger.h"
#include "core/records/Brand.h"
#include "core/records/Budget.h"
#include "core/records/ChangeSet.h"
#include "core/records/Goal.h"
#include "core/records/InvestmentRevaluation.h"
#include "core/records/Reconciliation.h"
#include "core/records/ReportNote.h"
#include "core/records/Scenario.h"
#include "core/samples/SecondCompany.h"
#include "support/SampleBooks.h"
#include "support/ServicesBooks.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::dec;

// Finds the first document with this number by a linear walk and returns null when there is none.
// The pointer leads into `books.documents`, so the workspace has to outlive it and the list must
// not change while it is in use.
const BusinessDocument* documentNumbered(const Workspace& books, std::string_view number) {
    for (const auto& document : books.documents) {
        if (document.number == number) return &document;
    }
    return nullptr;
}

// Income less expenses of the posted entries from `from` to `to`, in the reporting currency.
Decimal netIncome(const Workspace& books, LocalDate from, LocalDate to) {
    // Entry lines name their account only by id, so the types are indexed first instead of
    // searching the chart for each line.
    std::map<Uuid, AccountType> types;
    for (const auto& account : books.accounts) types[account.id] = account.type;
    Decimal net;
    for (const auto& entry : books.entries) {
        // Both end dates count as inside the period, and drafts and voided entries are left out.
        if (entry.status != EntryStatus::posted || entry.date < from || entry.date > to) continue;
        for (const auto& line : entry.lines) {
            const auto type = types[line.accountID];
            // Subtracting relies on a signed amount with debits positive: a credit to income then
            // raises the net and a debit to an expense lowers it. Balance sheet lines are passed
            // over.
            if (type == AccountType::income || type == AccountType::expense) net -= line.reportingAmount(2);
        }
    }
    return net;
}

TEST(SecondCompanyTest, ChartRatesAndOpeningEntry) {
    const Workspace w = test::secondCompanySample();
    EXPECT_EQ(w.name, "Rovovidav Studio");
    ASSERT_EQ(w.accounts.size(), 22u);
    // These two positions pin the order of the chart. Code 2400 directly follows 2150 although
    // 2200 exists too, so this chart is not sorted by code.
    EXPECT_EQ(w.accounts[8].code, "2150");
    EXPECT_EQ(w.accounts[9].code, "2400");
    EXPECT_EQ(test::withCode(w, "1020").currencies,
              (std::vector<CurrencyCode>{CurrencyCode::usd(), CurrencyCode::idr()}));
    EXPECT_TRUE(test::withCode(w, "2200").isBank);
    EXPECT_EQ(w.taxCodes[0].rate, dec("0.08625"));
    // The rate depends on the day asked for: 16,400 rupiah to the dollar at the end of September,
    // 16,250 by the middle of October.
    EXPECT_EQ(w.rates.rate(CurrencyCode::idr(), test::day("2026-09-30")), dec("16400"));
    EXPECT_EQ(w.rates.rate(CurrencyCode::idr(), test::day("2026-10-15")), dec("16250"));
    EXPECT_EQ(w.closedThrough, test::day("2026-09-30"));

    const JournalEntry& opening = w.entries.front();
    EXPECT_EQ(opening.number, "JE-1032");
    ASSERT_EQ(opening.lines.size(), 12u);
    // The last line carries the balancing credit. Against debits of 268,664.66 it leaves 65,205.80
    // for the other credits of a balanced entry.
    EXPECT_EQ(opening.lines.back().credit, dec("203458.86"));
    EXPECT_EQ(opening.totalDebits(2), dec("268664.66"));
    EXPECT_EQ(nextEntryNumber(w, test::day("2026-11-02")), "JE-1051");
}

TEST(SecondCompanyTest, OctoberFiguresAndLinks) {
    const Workspace w = test::secondCompanySample();
    const Ledger ledger = ledgerOf(w);
    EXPECT_EQ(ledger.nativeBalance(test::withCode(w, "1010"), CurrencyCode::usd(), test::day("2026-10-31")).amount,
              dec("151117.37"));
    EXPECT_EQ(netIncome(w, test::day("2026-10-01"), test::day("2026-10-31")), dec("35766.27"));

    // Maps entry number to memo for the entries that came from a recurring item. The whole map is
    // compared, so an extra recurring entry fails the test just as a missing one does.
    std::map<std::string, std::string> sources;
    for (const auto& entry : w.entries) {
        if (entry.source.kind() == EntrySource::Kind::recurring) sources[entry.number] = entry.memo;
    }
    EXPECT_EQ(sources, (std::map<std::string, std::string>{{"JE-1040", "Payroll · US team"},
                                                           {"JE-1041", "Payroll · Jakarta team"},
                                                           {"JE-1043", "Figma — annual subscription"}}));
    // The books end with an agent's draft. `netIncome` skips it because it is not posted, so it
    // has no part in the October figure above.
    EXPECT_EQ(w.entries.back().status, EntryStatus::draft);
    EXPECT_EQ(w.entries.back().source, EntrySource::agent("Claude"));
}

TEST(SecondCompanyTest, DocumentsContactsAndFinishing) {
    const Workspace w = test::secondCompanySample();
    // Totals and balances are worked out from the tax codes passed in, so one list is made here
    // and used for each document below.
    const std::vector<TaxCode> codes(w.taxCodes.begin(), w.taxCodes.end());
    ASSERT_EQ(w.documents.size(), 11u);
    const auto* sale = documentNumbered(w, "INV-0214");
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(sale->total(codes), dec("40397.17"));
    EXPECT_EQ(sale->dueDate, test::day("2026-11-23"));
    const auto* paid = documentNumbered(w, "INV-0213");
    ASSERT_NE(paid, nullptr);
    EXPECT_TRUE(paid->balanceDue(codes).isZero());
    EXPECT_EQ(documentNumbered(w, "INV-0219")->status, DocumentStatus::draft);
    // What the documents written beside the journal leave open, by kind and currency (INV-0214,
    // the October sale turned into an invoice, is the journal's own receivable).
    std::map<std::string, Decimal> open;
    for (const BusinessDocument& document : w.documents) {
        // Drafts and quotes claim no money yet, and a credit note works the other way round, so
        // none of them belongs in the sums of open invoices and bills.
        if (document.status != DocumentStatus::issued || document.isQuote() || document.isCreditNote() ||
            document.number == "INV-0214")
            continue;
        // The key joins prefix and currency, as in "INV SGD", so amounts in different currencies
        // are never added together. A missing key starts from zero. A settled document adds zero
        // but still creates its key, so a currency with nothing open would show up in the
        // comparison.
        open[std::string(documentPrefix(document.kind)) + " " + document.currency.rawValue()] +=
            document.balanceDue(codes);
    }
    EXPECT_EQ(open, (std::map<std::string, Decimal>{
                        {"INV USD", dec("12900")}, {"INV SGD", dec("8072.40")}, {"BILL USD", dec("4562.60")}}));

    std::vector<std::string> names;
    for (const auto& contact : w.contacts) names.push_back(contact.name);
    // The order is compared as well as the names, so the contacts have to stay alphabetical.
    EXPECT_EQ(names,
              (std::vector<std::string>{"Acme Robotics", "Brightline Co.", "Cooley LLP", "Halcyon Labs",
                                        "Harbor Goods Co.", "Jakarta team", "Juniper Foods", "Kestrel Media",
                                        "Northgate Partners", "Orbit Health", "PG&E", "Studio Contractors LLC"}));
    const auto halcyon = std::find_if(w.contacts.begin(), w.contacts.end(),
                                      [](const Contact& contact) { return contact.name == "Halcyon Labs"; });
    EXPECT_EQ(halcyon->documentLanguage, "id");
    EXPECT_EQ(halcyon->paymentTermsDays, 30);

    ASSERT_EQ(w.taxFilings.size(), 1u);
    EXPECT_EQ(w.taxFilings[0].amount, dec("2140.33"));
    ASSERT_EQ(w.reconciliations.size(), 1u);
    EXPECT_EQ(w.reconciliations[0].completedOn, test::day("2026-10-02"));
    EXPECT_EQ(w.setup.markedDone.size(), 6u);
    ASSERT_EQ(w.reportNotes.size(), 1u);
    EXPECT_EQ(w.reportNotes[0].drafter, "Claude Code");
    EXPECT_EQ(w.budgets.size(), 5u);
    EXPECT_EQ(w.scenarios.size(), 1u);
    EXPECT_EQ(w.goals.size(), 5u);
}

TEST(SecondCompanyTest, HistoryHoldsTheFourChangeSets) {
    const Workspace w = test::secondCompanySample();
    const double base = test::day("2026-10-31").utcDate();
    ASSERT_EQ(w.history.size(), 4u);
    // The offsets rise from one change set to the next, so the history is kept with the oldest
    // first.
    const std::vector<double> times{base + 33'300, base + 35'892, base + 37'872, base + 38'520};
    for (std::size_t i = 0; i < times.size(); ++i) {
        // The times are doubles compared exactly, so the sample has to reach the very same value
        // and not merely a close one.
        EXPECT_EQ(w.history[i].date, times[i]) << i;
    }
    EXPECT_EQ(w.history[0].author, ChangeAuthor::agent("Codex", std::nullopt));
    EXPECT_EQ(w.history[1].author, ChangeAuthor::user());
    EXPECT_EQ(w.history[3].author, ChangeAuthor::agent("Claude Code", "chat"));
    ASSERT_EQ(w.agentSettings.apps.size(), 2u);
    // The first app was last seen at the moment of the fourth change set, so the two values have
    // to be moved together.
    EXPECT_EQ(w.agentSettings.apps[0].lastSeen, base + 38'520);
}

TEST(SecondCompanyTest, LogoIsA256PixelRgbaPng) {
    const auto& bytes = SecondCompany::logo().bytes();
    // A PNG starts with 8 signature bytes and a 25-byte IHDR chunk, 33 in all. Stopping here on a
    // shorter file keeps the fixed offsets below within the data.
    ASSERT_GT(bytes.size(), 33u);
    const std::vector<std::uint8_t> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), bytes.begin()));
    // Reads four bytes as a big-endian number, as PNG stores them: 0, 0, 1, 0 gives 256. Each
    // shifted byte is widened to 32 unsigned bits first, since a high byte moved up by 24 would
    // not fit a signed int. The caller has to make sure that `at + 3` is within the data.
    const auto word = [&](std::size_t at) {
        return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
               (std::uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
    };
    // The chunk's length takes bytes 8 to 11, so its type starts at 12 and its data, width first
    // and then height, at 16.
    EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR");
    EXPECT_EQ(word(16), 256u);
    EXPECT_EQ(word(20), 256u);
    EXPECT_EQ(bytes[24], 8);
    // Colour type 6 means red, green, blue and alpha, here with the 8 bits per channel checked
    // above.
    EXPECT_EQ(bytes[25], 6);
    EXPECT_EQ(test::secondCompanySample().profile.logoPNG, SecondCompany::logo());
}

TEST(SecondCompanyTest, HistoryVariantKeepsTheBankAtTheEndOfSeptember) {
    const Workspace plain = test::secondCompanySample();
    const Workspace w = test::secondCompanyWithHistorySample();
    EXPECT_EQ(w.entries.size(), plain.entries.size() + 35);
    EXPECT_EQ(w.entries.front().date, test::day("2026-04-30"));
    // The earlier months are numbered from JE-0901, below the plain books' JE-1032, so the two
    // ranges stay apart.
    EXPECT_EQ(w.entries[1].number, "JE-0901");
    // The account is looked up by code in the workspace being measured, because an id from one
    // build need not exist in another.
    const auto balance = [](const Workspace& books, const char* day) {
        return ledgerOf(books).nativeBalance(test::withCode(books, "1010"), CurrencyCode::usd(), test::day(day)).amount;
    };
    // The added months have to lead to exactly the bank balance the plain books open with.
    // Changing one of their bank amounts without a counterpart breaks this line.
    EXPECT_EQ(balance(w, "2026-09-30"), balance(plain, "2026-09-30"));
    EXPECT_EQ(balance(w, "2026-04-30"), dec("69676"));
    EXPECT_EQ(netIncome(w, test::day("2026-05-01"), test::day("2026-05-31")), dec("7243"));
    EXPECT_EQ(netIncome(w, test::day("2026-09-01"), test::day("2026-09-30")), dec("20533"));
    EXPECT_EQ(w.profile.openingDate, test::day("2026-04-30"));
}

TEST(SecondCompanyTest, InvestmentsVariantHoldsTheTreasury) {
    const Workspace w = test::secondCompanyWithInvestmentsSample();
    ASSERT_EQ(w.holdings.size(), 8u);
    EXPECT_EQ(w.trades.size(), 11u);
    EXPECT_EQ(w.revaluations.size(), 1u);
    EXPECT_EQ(w.holdings[0].prices.size(), 8u);
    EXPECT_TRUE(w.holdings[4].prices.empty());
    // Holdings refer to their account by id alone. Collecting the chart's ids shows that none of
    // them points to an account these books lack.
    std::unordered_set<Uuid> accounts;
    for (const auto& account : w.accounts) accounts.insert(account.id);
    for (const auto& holding : w.holdings) {
        EXPECT_TRUE(accounts.contains(holding.accountID)) << holding.name;
    }
    EXPECT_EQ(position(w, w.holdings[6], test::day("2026-10-31")).quantity, dec("0.25"));
}

TEST(SecondCompanyTest, DemoVariantAddsBrandDocumentsItemGoalAndValuation) {
    const Workspace w = test::secondCompanyDemoSample();
    ASSERT_EQ(w.brands.size(), 1u);
    // Both pointers stay null when nothing matches, which the assertions after the loop catch. The
    // loop runs to the end, so the last match would win if there were several.
    const BusinessDocument* workshops = nullptr;
    const BusinessDocument* quote = nullptr;
    for (const auto& document : w.documents) {
        if (document.brandID == w.brands[0].id) workshops = &document;
        if (document.isQuote()) quote = &document;
    }
    ASSERT_NE(workshops, nullptr);
    EXPECT_TRUE(workshops->number.starts_with("LAB-"));
    EXPECT_EQ(workshops->status, DocumentStatus::issued);
    ASSERT_TRUE(workshops->hasPlan());
    // Index 2 is the third term of the plan, which is only reached once `hasPlan` has been
    // confirmed.
    EXPECT_EQ(workshops->plan->terms[2].amount, dec("3000.00"));
    ASSERT_NE(quote, nullptr);
    EXPECT_EQ(quote->status, DocumentStatus::draft);
    EXPECT_EQ(w.recurring.back().name, "PG&E electricity");
    EXPECT_EQ(w.recurring.back().amount.amount, dec("412"));
    EXPECT_EQ(w.recurring.back().amountVaries, true);
    // The goal starts from the value of the investments variant on 31 October. A change to that
    // variant's trades or prices therefore moves the demo books' goal as well.
    EXPECT_EQ(w.goals.back().startValue,
              investmentsValue(test::secondCompanyWithInvestmentsSample(), test::day("2026-10-31")));
    ASSERT_TRUE(w.valuation.has_value());
    EXPECT_EQ(w.valuation->basis, CompanyValuation::Basis::arr);
}

TEST(SecondCompanyTest, TwoBuildsDifferOnlyInIds) {
    SampleLog log("Sample: ");
    // Ids are left out of the comparison because they differ from build to build. Any other
    // difference means that a build depends on something besides its fixed inputs.
    test::expectSameWithoutIds(SecondCompany::demo(log), test::secondCompanyDemoSample());
}

} // namespace
} // namespace kelvo
