// kelvo-make-books N OUT [SEED]: writes books of N journal entries for the side-by-side
// benchmarks. OUT names the books file (".kelvo" is added when missing); beside it go the same
// posted transactions as a ledger journal (".ledger") and a beancount file (".beancount"), and
// the journal once more with every foreign posting's value in USD (".costs.ledger").
//
// The books: about 200 accounts of every type, 60 contacts, the reporting currency USD with
// EUR and JPY at rates dated on the first of each month, entries of 2 to 4 lines dated through
// one year (a draft and a void entry among every 50), each entry in one currency. Every entry
// goes through `record`, the program's own operation, so the file holds only what the program
// would accept. The
// same N and SEED always give the same three files.
//
// In the ".costs.ledger" journal a foreign posting carries its value in USD as its total cost
// (`@@`), so `ledger bal -B` adds the same reporting amounts the trial balance adds. The timed
// files leave the costs out (each entry balances in its own currency): ledger 3.3 slows down
// far more than linearly with tens of thousands of costs (100,000 entries: minutes), which
// would time its cost bookkeeping rather than its reading and adding.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/platform/FileIO.h"
#include "core/records/Account.h"
#include "core/records/Contact.h"

namespace {

using namespace kelvo;

constexpr int kAccounts = 200;
constexpr int kContacts = 60;
constexpr int kYear = 2025;

/// Seeded version-4 ids, so the same seed writes the same file.
class IdSource {
public:
    explicit IdSource(std::uint64_t seed) : random_(seed) {}
    Uuid next() {
        Uuid::Bytes bytes;
        for (int half = 0; half < 2; ++half) {
            std::uint64_t bits = random_();
            for (int i = 0; i < 8; ++i) bytes[half * 8 + i] = static_cast<std::uint8_t>(bits >> (8 * i));
        }
        bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
        bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
        return Uuid(bytes);
    }

private:
    std::mt19937_64 random_;
};

std::string ledgerRoot(AccountType type) {
    switch (type) {
    case AccountType::asset: return "Assets";
    case AccountType::liability: return "Liabilities";
    case AccountType::equity: return "Equity";
    case AccountType::income: return "Income";
    case AccountType::expense: return "Expenses";
    }
    return "Assets";
}

/// The peers' name of an account: its type's root and "A" + code, valid for both peers.
std::string peerName(const Account& account) { return ledgerRoot(account.type) + ":A" + account.code; }

std::vector<Account> makeChart(IdSource& ids) {
    // 60 assets, 40 liabilities, 10 equity, 40 income, 50 expenses.
    const std::pair<AccountType, int> shares[] = {{AccountType::asset, 60},
                                                  {AccountType::liability, 40},
                                                  {AccountType::equity, 10},
                                                  {AccountType::income, 40},
                                                  {AccountType::expense, 50}};
    std::vector<Account> chart;
    int first = 1000;
    for (auto [type, count] : shares) {
        for (int i = 0; i < count; ++i) {
            Account account;
            account.id = ids.next();
            account.code = std::to_string(first + i * 5);
            account.name = ledgerRoot(type) + " account " + account.code;
            account.type = type;
            account.isBank = type == AccountType::asset && i < 6;
            if (account.isBank) account.currencies = {CurrencyCode::usd()};
            chart.push_back(std::move(account));
        }
        first += 1000;
    }
    return chart;
}

/// Monthly rates of EUR and JPY (units per USD), drifting a little month by month.
RateTable makeRates(std::mt19937_64& random) {
    std::vector<ExchangeRate> rates;
    std::uniform_int_distribution<int> drift(-150, 150);
    std::int64_t eur = 9'200;  // 0.9200
    std::int64_t jpy = 14'800; // 148.00
    for (int month = 1; month <= 12; ++month) {
        const LocalDate day(kYear, month, 1);
        rates.push_back({CurrencyCode::eur(), day, Decimal::fromParts(false, static_cast<unsigned __int128>(eur), -4)});
        rates.push_back({CurrencyCode("JPY"), day, Decimal::fromParts(false, static_cast<unsigned __int128>(jpy), -2)});
        eur += drift(random);
        jpy += drift(random) * 2;
    }
    return RateTable(CurrencyCode::usd(), std::move(rates));
}

/// Amount text for the peers: the decimal as written, with its currency after it.
std::string peerAmount(const Decimal& amount, const std::string& currency) {
    return amount.toString() + " " + currency;
}

struct Output {
    std::ofstream ledger;
    std::ofstream beancount;
    std::ofstream costs;
};

void writePeerEntry(Output& out, const JournalEntry& entry, const std::vector<const Account*>& accountOf,
                    const CurrencyCode& reporting, int scale) {
    const std::string date = entry.date.toString();
    out.ledger << date << " * " << entry.number << " " << entry.memo << "\n";
    out.costs << date << " * " << entry.number << " " << entry.memo << "\n";
    out.beancount << date << " * \"" << entry.number << " " << entry.memo << "\"\n";
    for (std::size_t i = 0; i < entry.lines.size(); ++i) {
        const JournalLine& line = entry.lines[i];
        const std::string& name = peerName(*accountOf[i]);
        const Decimal native = line.debit - line.credit;
        const std::string amount = peerAmount(native, line.currency.rawValue());
        out.ledger << "    " << name << "  " << amount << "\n";
        out.beancount << "  " << name << "  " << amount << "\n";
        out.costs << "    " << name << "  " << amount;
        if (line.currency != reporting) {
            out.costs << " @@ " << peerAmount(line.reportingAmount(scale).magnitude(), reporting.rawValue());
        }
        out.costs << "\n";
    }
    out.ledger << "\n";
    out.beancount << "\n";
    out.costs << "\n";
}

int run(int entries, const std::filesystem::path& out, std::uint64_t seed) {
    std::filesystem::path base = out;
    if (base.extension() == ".kelvo") base.replace_extension();
    std::filesystem::path booksPath = base;
    booksPath += ".kelvo";
    std::filesystem::path ledgerPath = base;
    ledgerPath += ".ledger";
    std::filesystem::path beanPath = base;
    beanPath += ".beancount";
    std::filesystem::path costsPath = base;
    costsPath += ".costs.ledger";

    IdSource ids(seed);
    std::mt19937_64 random(seed ^ 0x9E3779B97F4A7C15ULL);
    const CurrencyCode usd = CurrencyCode::usd();
    const std::vector<Account> chart = makeChart(ids);
    RecordList<Account> accounts;
    for (const Account& account : chart) accounts.append(account);
    RecordList<Contact> contacts;
    for (int i = 0; i < kContacts; ++i) {
        contacts.append(Contact(ids.next(), "Contact " + std::to_string(i + 1),
                                i % 3 == 0 ? Contact::Kind::vendor : Contact::Kind::customer,
                                "c" + std::to_string(i + 1) + "@example.com"));
    }
    RateTable rates = makeRates(random);
    Workspace books(ids.next(), "Benchmark books", usd, std::move(accounts), {}, contacts, {}, {}, rates, std::nullopt);

    Output peers{std::ofstream(ledgerPath), std::ofstream(beanPath), std::ofstream(costsPath)};
    if (!peers.ledger || !peers.beancount || !peers.costs) {
        std::cerr << "The peers' files could not be created beside " << booksPath << ".\n";
        return 1;
    }
    peers.ledger << "; " << entries << " entries written by kelvo-make-books, seed " << seed << "\n\n";
    peers.costs << "; " << entries << " entries written by kelvo-make-books, seed " << seed << "\n\n";
    peers.beancount << "option \"operating_currency\" \"USD\"\n\n";
    for (const Account& account : chart) {
        peers.beancount << kYear << "-01-01 open " << peerName(account) << "\n";
    }
    peers.beancount << "\n";

    const int scale = usd.minorUnits();
    const CurrencyCode currencies[] = {usd, CurrencyCode::eur(), CurrencyCode("JPY")};
    std::uniform_int_distribution<int> pickAccount(0, kAccounts - 1);
    std::uniform_int_distribution<int> pickLines(2, 4);
    std::uniform_int_distribution<int> pickCurrency(0, 9);
    std::uniform_int_distribution<std::int64_t> pickCents(100, 5'000'000);
    std::uniform_int_distribution<int> pickContact(0, kContacts - 1);
    const int daysInYear = 365;
    std::vector<const Account*> accountOf;
    for (int n = 0; n < entries; ++n) {
        JournalEntry entry;
        entry.id = ids.next();
        entry.number = "JE-" + std::to_string(n + 1);
        entry.date =
            LocalDate(kYear, 1, 1).addingDays(static_cast<int>(static_cast<std::int64_t>(n) * daysInYear / entries));
        entry.memo = n % 7 == 0 ? "Supplier invoice" : "Sale";
        entry.status = n % 50 == 17 ? EntryStatus::draft : n % 50 == 33 ? EntryStatus::void_ : EntryStatus::posted;
        if (entry.status == EntryStatus::void_) entry.voidNote = "Entered twice";
        if (n % 4 == 0) entry.contactID = books.contacts[static_cast<std::size_t>(pickContact(random))].id;
        const int choice = pickCurrency(random);
        const CurrencyCode& currency = currencies[choice < 7 ? 0 : choice < 9 ? 1 : 2];
        const int minor = currency.minorUnits();
        const Decimal rate = currency == usd ? Decimal(1) : *books.rates.rate(currency, entry.date);
        // A foreign entry of more than two lines may not balance once each line is rounded to
        // cents; those few are tried again with other amounts, then written with two lines.
        for (int attempt = 0;; ++attempt) {
            const int lineCount = attempt < 4 ? pickLines(random) : 2;
            entry.lines.clear();
            accountOf.clear();
            std::int64_t total = 0;
            for (int l = 0; l + 1 < lineCount; ++l) {
                std::int64_t units = pickCents(random);
                if (minor == 0) units /= 100;
                total += units;
                const Account& account = chart[static_cast<std::size_t>(pickAccount(random))];
                entry.lines.push_back(JournalLine::makeDebit(
                    account, Decimal::fromParts(false, static_cast<unsigned __int128>(units), -minor), currency, rate));
                accountOf.push_back(&account);
            }
            const Account& account = chart[static_cast<std::size_t>(pickAccount(random))];
            entry.lines.push_back(JournalLine::makeCredit(
                account, Decimal::fromParts(false, static_cast<unsigned __int128>(total), -minor), currency, rate));
            accountOf.push_back(&account);
            for (JournalLine& line : entry.lines) line.id = ids.next();
            if (entry.lines.size() > 2 && n % 5 == 0) entry.lines[0].memo = "Split";
            if (entry.isBalanced(scale)) break;
        }
        if (entry.status == EntryStatus::posted) writePeerEntry(peers, entry, accountOf, usd, scale);
        record(books, std::move(entry));
    }
    peers.ledger.close();
    peers.beancount.close();
    peers.costs.close();
    if (!peers.ledger || !peers.beancount || !peers.costs) {
        std::cerr << "The peers' files beside " << booksPath << " could not be written.\n";
        return 1;
    }
    WorkspaceFile(booksPath).save(books, WorkspaceFile::SaveMode::overwrite);
    std::cout << "Wrote " << entries << " entries to " << booksPath.string() << ", " << ledgerPath.string() << ", "
              << beanPath.string() << " and " << costsPath.string() << "\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    kelvo::ignoreFileSizeSignal();
    if (argc < 3 || argc > 4) {
        std::cerr << "Usage: kelvo-make-books N OUT [SEED]\n";
        return 2;
    }
    char* end = nullptr;
    const long entries = std::strtol(argv[1], &end, 10);
    if (*end != '\0' || entries < 1 || entries > 10'000'000) {
        std::cerr << "N must be a whole number from 1 to 10000000.\n";
        return 2;
    }
    std::uint64_t seed = 42;
    if (argc == 4) {
        seed = std::strtoull(argv[3], &end, 10);
        if (*end != '\0') {
            std::cerr << "SEED must be a whole number.\n";
            return 2;
        }
    }
    try {
        return run(static_cast<int>(entries), argv[2], seed);
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
}
