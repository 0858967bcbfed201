/*
 * Builds one fixed agent proposal part by part: account changes, opening balances, contacts, a tax
 * code, the company profile and settings. The small helpers fill in the fields they are given, and
 * kopiProposal sets any others before it copies the results into the proposal. Account codes tie
 * the parts together, so one account must have the same text everywhere: 2100 is an account
 * change, an opening balance and the account of the tax code.
 */
#include "app/snapshot/SnapshotData.h"

#include "core/platform/Clock.h"
#include "core/records/Contact.h"

namespace kelvo::SnapshotData {

namespace {

using Change = AgentProposal::AccountChange;
using Line = AgentProposal::OpeningLine;

} // namespace

// Takes text, not a double, so 0.11 is not first rounded to a binary fraction. The result is
// dereferenced unchecked, so the text must parse.
Decimal exact(const char* text) { return *Decimal::parse(text); }

// Fields beyond these four keep their defaults until the caller sets them, as kopiProposal does
// for savings.
Change accountChange(std::string code, std::optional<std::string> name, std::optional<AccountType> type,
                     std::optional<std::string> group) {
    Change change;
    change.code = std::move(code);
    change.name = std::move(name);
    change.type = type;
    change.group = std::move(group);
    return change;
}

AgentProposal::ContactChange contactChange(std::string name, std::string kind, std::optional<std::string> email,
                                           std::optional<std::string> taxID) {
    AgentProposal::ContactChange change;
    change.name = std::move(name);
    change.kind = std::move(kind);
    change.email = std::move(email);
    change.taxID = std::move(taxID);
    return change;
}

AgentProposal kopiProposal() {
    using T = AccountType;
    AgentProposal proposal;
    proposal.id = Uuid::random();
    proposal.agent = "Claude Code";
    proposal.created = Clock::now();
    proposal.note = "From kopi-2025.xlsx: your chart of accounts, balances on Dec 31, 2025, customers and suppliers, "
                    "and VAT at 11%.";

    Change savings = accountChange("1020", "Mandiri Savings", T::asset, "Current assets");
    savings.isBank = true;
    savings.currencies = std::vector<CurrencyCode>{CurrencyCode("IDR")};
    // Carries just the code and the archive flag, so name, type and group stay unset.
    Change archived;
    archived.code = "6800";
    archived.archive = true;
    // The braces copy savings and archived, so both must be complete by now. 1010 and 4000 give a
    // name alone.
    proposal.accounts = {accountChange("1010", "BCA Operating", std::nullopt),
                         savings,
                         accountChange("1500", "Espresso machines", T::asset, "Fixed assets"),
                         accountChange("2100", "VAT payable", T::liability, "Current liabilities"),
                         accountChange("2500", "Equipment loan", T::liability, "Long-term liabilities"),
                         accountChange("4000", "Coffee sales", std::nullopt),
                         accountChange("4100", "Catering", T::income),
                         accountChange("5000", "Beans & milk", T::expense, "Cost of revenue"),
                         archived};

    AgentProposal::OpeningBalances opening;
    opening.date = LocalDate(2025, 12, 31);
    // The first entry spells out std::pair and so fixes the element type for the bare braces after
    // it. 1200, 2000 and 3000 are not among the account changes above.
    for (const auto& [code, balance] : {std::pair{"1010", "184500000"},
                                        {"1020", "62000000"},
                                        {"1200", "21300000"},
                                        {"1500", "95000000"},
                                        {"2000", "18750000"},
                                        {"2100", "6420000"},
                                        {"2500", "60000000"},
                                        {"3000", "270000000"}}) {
        opening.lines.push_back(Line{code, exact(balance), std::nullopt, std::nullopt});
    }
    proposal.openingBalances = std::move(opening);

    proposal.contacts = {
        contactChange("Kopi Senja Ubud", "customer", "finance@senja.id", "01.234.567.8-901.000"),
        contactChange("Hotel Arana", "customer", "ap@hotelarana.co.id", std::nullopt),
        contactChange("Gayo Coffees", "vendor", "sales@gayocoffees.co.id", "02.345.678.9-012.000"),
        contactChange("Java Dairy Supply", "vendor", std::nullopt, std::nullopt),
    };

    AgentProposal::TaxCodeChange vat;
    vat.code = "VAT11";
    vat.name = "PPN 11%";
    // The rate is a fraction of one: 0.11 for the 11 % in the name.
    vat.rate = exact("0.11");
    vat.kind = TaxCode::Kind::sales;
    vat.payableAccountCode = "2100";
    proposal.taxCodes = {vat};

    AgentProposal::ProfileChange profile;
    profile.legalName = "PT Kopi Nusantara Sejati";
    profile.taxID = "03.456.789.0-123.000";
    proposal.profile = profile;

    AgentProposal::SettingsChange settings;
    settings.incomeTaxRate = exact("0.22");
    proposal.settings = settings;
    return proposal;
}

} // namespace kelvo::SnapshotData
