#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/json/JsonCodingValues.h"
#include "core/json/JsonFields.h"
#include "core/money/CurrencyCode.h"
#include "core/money/ExchangeRates.h"
#include "core/records/Account.h"
#include "core/records/TaxCode.h"

namespace kelvo {

/// The whole setup an agent wants for the books, as one value: accounts, opening balances,
/// contacts, tax codes, business-profile details, two book settings and exchange rates. Every
/// part states a change relative to the books: an absent field leaves that detail unchanged.
/// Each agent has at most one open proposal in the books; later ones are merged into it.
struct AgentProposal {
    /// An account to add or change, named by its code.
    struct AccountChange {
        /// The existing account with exactly this code, or the code of a new account.
        std::string code;
        /// A new code for the account.
        std::optional<std::string> newCode;
        /// The account's name; needed, with `type`, for a new account.
        std::optional<std::string> name;
        /// The account's type.
        std::optional<AccountType> type;
        /// The group within its type; an empty text takes the account out of its group.
        std::optional<std::string> group;
        /// Whether the account is a money account (bank, cash, card or wallet).
        std::optional<bool> isBank;
        /// The currencies the account holds; the whole list replaces the old one.
        std::optional<std::vector<CurrencyCode>> currencies;
        /// True archives the account, false brings it back.
        std::optional<bool> archive;

        bool operator==(const AccountChange&) const = default;

        static constexpr bool jsonFieldsInSource = true;
        static constexpr auto jsonFields();
    };

    /// One opening balance.
    struct OpeningLine {
        /// Code of the account that carries the balance.
        std::string accountCode;
        /// The balance in the line's currency, positive on the account type's normal side; 0
        /// means no line.
        Decimal balance;
        /// The balance's currency; none means the books' reporting currency.
        std::optional<CurrencyCode> currency;
        /// Units of the line's currency per reporting unit; none means the rate table's rate on
        /// the opening date.
        std::optional<Decimal> rate;

        bool operator==(const OpeningLine&) const = default;

        static constexpr bool jsonFieldsInSource = true;
        static constexpr auto jsonFields();
    };

    /// The opening balances to post as one entry.
    struct OpeningBalances {
        /// The date of the opening entry (the day before the books start); none means the
        /// opening date kept in the business profile.
        std::optional<LocalDate> date;
        /// The balances.
        std::vector<OpeningLine> lines;
        /// Code of the account that takes the difference; none means the books' opening-balance
        /// equity account.
        std::optional<std::string> balancingAccountCode;

        bool operator==(const OpeningBalances&) const = default;

        static constexpr bool jsonFieldsInSource = true;
        static constexpr auto jsonFields();
    };

    /// A customer or vendor to add or change, matched by name ignoring letter case. An empty
    /// text clears a detail.
    struct ContactChange {
        /// The contact's name.
        std::string name;
        /// "customer", "vendor" or "both", kept as the contact kind's case name.
        std::optional<std::string> kind;
        /// Contact details.
        std::optional<std::string> email;
        std::optional<std::string> phone;
        std::optional<std::string> address;
        std::optional<std::string> taxID;
        std::optional<std::string> contactPerson;
        /// The contact's currency.
        std::optional<CurrencyCode> currency;
        /// Payment terms in days.
        std::optional<std::int64_t> paymentTermsDays;
        /// Language of documents for the contact; an empty text clears it.
        std::optional<std::string> documentLanguage;
        /// True archives the contact, false brings it back.
        std::optional<bool> archive;

        bool operator==(const ContactChange&) const = default;

        static constexpr bool jsonFieldsInSource = true;
        static constexpr auto jsonFields();
    };

    /// A tax code to add or change, matched by code ignoring letter case.
    struct TaxCodeChange {
        /// The tax code's code.
        std::string code;
        /// Its name.
        std::optional<std::string> name;
        /// Its rate as a fraction (0.2 for 20 %).
        std::optional<Decimal> rate;
        /// Sales, purchase, withholding or exempt.
        std::optional<TaxCode::Kind> kind;
        /// Code of the account that collects the tax owed.
        std::optional<std::string> payableAccountCode;

        bool operator==(const TaxCodeChange&) const = default;

        static constexpr bool jsonFieldsInSource = true;
        static constexpr auto jsonFields();
    };

    /// Business-profile details; an empty text clears the profile's value.
    struct ProfileChange {
        std::optional<std::string> legalName;
        std::optional<std::string> address;
        std::optional<std::string> email;
        std::optional<std::string> phone;
        std::optional<std::string> website;
        std::optional<std::string> taxID;
        std::optional<std::string> registrationNumber;
        /// Whether the tax ID is shown on invoices.
        std::optional<bool> showTaxID;
        std::optional<std::string> documentLanguage;

        bool operator==(const ProfileChange&) const = default;

        static constexpr bool jsonFieldsInSource = true;
        static constexpr auto jsonFields();
    };

    /// Two book settings.
    struct SettingsChange {
        /// The first month of the fiscal year, 1 to 12.
        std::optional<std::int64_t> fiscalYearStartMonth;
        /// The income tax rate as a fraction.
        std::optional<Decimal> incomeTaxRate;

        bool operator==(const SettingsChange&) const = default;

        static constexpr bool jsonFieldsInSource = true;
        static constexpr auto jsonFields();
    };

    /// Identity of the proposal; kept through merges.
    Uuid id;
    /// The agent's name as shown to the user; each agent has at most one open proposal.
    std::string agent;
    /// When the proposal was made (seconds since 2001-01-01 00:00 UTC); a merge moves it to the
    /// later proposal's time.
    double created = 0;
    /// The agent's note to the user.
    std::optional<std::string> note;
    /// Accounts to add or change, in the agent's order.
    std::vector<AccountChange> accounts;
    /// Opening balances to post.
    std::optional<OpeningBalances> openingBalances;
    /// Customers and vendors to add or change.
    std::vector<ContactChange> contacts;
    /// Tax codes to add or change.
    std::vector<TaxCodeChange> taxCodes;
    /// Business-profile details.
    std::optional<ProfileChange> profile;
    /// Fiscal year start and income tax rate.
    std::optional<SettingsChange> settings;
    /// Dated exchange rates to add to the books' rate table.
    std::vector<ExchangeRate> rates;

    /// True when the proposal changes nothing: no account, contact, tax code or rate, and no
    /// opening balances, profile or settings. The note does not count.
    [[nodiscard]] bool isEmpty() const noexcept {
        return accounts.empty() && contacts.empty() && taxCodes.empty() && rates.empty() && !openingBalances &&
               !profile && !settings;
    }

    bool operator==(const AgentProposal&) const = default;

    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

// Each record's coding is compiled once, in its own source.
extern template struct RecordCoding<AgentProposal::AccountChange>;
extern template struct RecordCoding<AgentProposal::OpeningLine>;
extern template struct RecordCoding<AgentProposal::OpeningBalances>;
extern template struct RecordCoding<AgentProposal::ContactChange>;
extern template struct RecordCoding<AgentProposal::TaxCodeChange>;
extern template struct RecordCoding<AgentProposal::ProfileChange>;
extern template struct RecordCoding<AgentProposal::SettingsChange>;
extern template struct RecordCoding<AgentProposal>;

} // namespace kelvo
