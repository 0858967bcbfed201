/*
 * Builds the sample books and the in-memory CSV statements the banking shots are taken over. Each
 * variant except the starter books begins as a copy of the demo books, so an account keeps its id
 * across them and one table of ids by code serves them all. Statements are either fixed texts or
 * put together row by row, and every one goes through the same CSV parse. Account codes and dates
 * are written out here, so they have to stay in step with the demo books.
 */
#include "app/snapshot/banking/BankingFixture.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/snapshot/Snapshot.h"
#include "core/analytics/CurrencyPositions.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceEditing.h"
#include "core/import/CSVTable.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

// One statement line before it is written as CSV. The date stays a date so that rows can be sorted
// before it becomes text.
struct Row {
    LocalDate date;
    std::string text;
    std::string amount;
};

// Writes 2 November 2026 as 11/02/2026 with `us` and as 2026-11-02 without. Both forms take ten
// characters and the closing null, which fits the buffer of 16.
std::string dateText(LocalDate date, bool us) {
    char text[16];
    if (us)
        std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.month(), date.day(), static_cast<int>(date.year()));
    else
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", static_cast<int>(date.year()), date.month(), date.day());
    return text;
}

std::string upper(std::string text) {
    // The character goes in as unsigned char because toupper is undefined for negative values,
    // which bytes of accented letters can be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

StatementFile file(std::string name, const std::string& text, std::optional<Uuid> bank) {
    return StatementFile{Uuid::random(), std::move(name), CSVTable::parse(text), bank};
}

// The dates are day first: 15/12 and 20/12 can't be read month first, while 02/12, 03/12 and 07/12
// could be either. The first row has a balance but no amount, and the last is a totals row without
// a date: 1310.00 + 144.00 + 4.20 = 1458.20.
constexpr const char* splitText = "Date,Details,Money out,Money in,Balance\n"
                                  "02/12/2026,Opening balance,,,20000.00\n"
                                  "03/12/2026,AMAZON WEB SERVICES EMEA,1310.00,,18690.00\n"
                                  "07/12/2026,JUNIPER FOODS PTE LTD INV-0231,,5200.00,23890.00\n"
                                  "15/12/2026,FIGMA INC,144.00,,23746.00\n"
                                  "20/12/2026,WISE FEE,4.20,,23741.80\n"
                                  ",Totals,1458.20,5200.00,";

constexpr const char* unknownText = "Ref,Note,Flag\n"
                                    "A-77,Pending review,Y\n"
                                    "A-78,Awaiting bank,N\n"
                                    "A-79,Pending review,Y";

// Besides the amounts it has other columns made of digits, such as Branch with 0231. The balances
// follow the amounts: 88210.00 + 4000.00 = 92210.00, then less 25.00 = 92185.00.
constexpr const char* wideText = "Date,Description,Branch,Teller,Debit,Credit,Balance,Reference\n"
                                 "2026-12-02,TRANSFER KE PT MITRA SEJAHTERA,0231,T04,12500.00,,88210.00,REF00019871\n"
                                 "2026-12-05,SETORAN TUNAI,0231,T02,,4000.00,92210.00,REF00019902\n"
                                 "2026-12-09,BIAYA ADMIN BULANAN,0231,SYS,25.00,,92185.00,REF00020011\n"
                                 "2026-12-14,KARTU DEBIT TOKOPEDIA,0231,POS,310.00,,91875.00,REF00020144";

} // namespace

std::optional<Uuid> BankingFixture::id(std::string_view code) const {
    // The map is keyed by std::string and its default order takes no string_view, so the code is
    // copied for the lookup.
    const auto found = ids.find(std::string(code));
    if (found == ids.end()) return std::nullopt;
    return found->second;
}

BankingFixture bankingBooks() {
    BankingFixture fixture;
    fixture.base = SampleData::demo();
    for (const Account& account : fixture.base.accounts) {
        if (account.isBank) fixture.ids[account.code] = account.id;
    }

    fixture.neverUsed = fixture.base;
    Account reserve;
    reserve.id = Uuid::random();
    reserve.code = "1030";
    reserve.name = "Savings Reserve";
    reserve.type = AccountType::asset;
    reserve.group = "Cash and bank";
    reserve.isBank = true;
    reserve.currencies = {CurrencyCode::usd()};
    try {
        save(fixture.neverUsed, reserve);
    } catch (const std::exception& error) {
        // Starts again from the demo books, so a refused save leaves no partial change in the
        // variant.
        fixture.neverUsed = fixture.base;
        say(std::string("couldn't add the reserve: ") + error.what());
    }
    fixture.ids["1030"] = reserve.id;

    fixture.noRate = fixture.base;
    // Walks a copy of the demo books' rates while the variant loses its own, so no removal
    // disturbs the list being walked.
    for (const ExchangeRate& rate : std::vector<ExchangeRate>(fixture.base.rates.rates())) {
        if (rate.currency == CurrencyCode::sgd()) fixture.noRate.rates.remove(rate.currency, rate.date);
    }

    fixture.revalued = fixture.base;
    try {
        (void)bookRevaluation(fixture.revalued, LocalDate(2026, 12, 31));
    } catch (const std::exception& error) {
        fixture.revalued = fixture.base;
        say(std::string("couldn't revalue: ") + error.what());
    }

    fixture.singleCurrency = fixture.base;
    for (std::size_t i = 0; i < fixture.singleCurrency.accounts.size(); ++i) {
        if (fixture.singleCurrency.accounts[i].code != "1020") continue;
        Account archived = fixture.singleCurrency.accounts[i];
        archived.isArchived = true;
        // The account is changed as a copy and put back at its index, so its id and its place in
        // the list stay the same.
        fixture.singleCurrency.accounts.replace(i, archived);
        break;
    }

    fixture.noBanks = fixture.base;
    // Runs on through the whole list, unlike the loop above, since one account left with the flag
    // would still give the page a bank.
    for (std::size_t i = 0; i < fixture.noBanks.accounts.size(); ++i) {
        if (!fixture.noBanks.accounts[i].isBank) continue;
        Account plain = fixture.noBanks.accounts[i];
        plain.isBank = false;
        fixture.noBanks.accounts.replace(i, plain);
    }

    fixture.starter = starter("Dental Care", CurrencyCode::idr(), ChartTemplate::services, TaxStyle::none, Decimal());
    fixture.starter.entries = {};
    return fixture;
}

// The three fixed kinds return early and ignore `books`. Any other kind gets the built statement,
// with US dates for "us-dates" and ISO dates otherwise. `bank` is passed through as given and has
// no say in the rows, which come from account 1010.
StatementFile bankingStatement(std::string_view kind, const Workspace& books, std::optional<Uuid> bank) {
    if (kind == "split") return file("wise-usd-statement.csv", splitText, bank);
    if (kind == "unknown") return file("export.csv", unknownText, bank);
    if (kind == "wide") return file("bca-wide-export.csv", wideText, bank);
    const bool us = kind == "us-dates";
    const Account* source = nullptr;
    for (const Account& account : books.accounts) {
        if (account.code == "1010") {
            source = &account;
            break;
        }
    }
    std::vector<Row> rows = {
        {LocalDate(2026, 10, 18), "GITHUB.COM/BILLING", "-96.00"},
        {LocalDate(2026, 11, 2), "STRIPE PAYOUT 9104", "6420.00"},
        {LocalDate(2026, 11, 4), "LINKEDIN *ADS 7721", "-1250.00"},
        {LocalDate(2026, 11, 6), "LINEAR TEAM PLAN", "-96.00"},
        {LocalDate(2026, 11, 9), "ACME ROBOTICS INV-0214", "9800.00"},
        {LocalDate(2026, 11, 12), "MERCURY FEE", "-15.00"},
        {LocalDate(2026, 11, 14), "FIGMA ANNUAL", "-540.00"},
    };
    if (source) {
        // Pointers into `books.entries`, which hold because nothing here changes the books.
        std::vector<const JournalEntry*> recent;
        for (const JournalEntry& entry : books.entries) {
            // Keeps posted entries dated 1 November 2026 or later; 31 October itself is left out.
            if (entry.status != EntryStatus::posted || !(LocalDate(2026, 10, 31) < entry.date)) continue;
            if (std::any_of(entry.lines.begin(), entry.lines.end(),
                            [&](const JournalLine& line) { return line.accountID == source->id; }))
                recent.push_back(&entry);
        }
        // Newest first, so the first two are the ones taken. Entries of the same day keep the
        // order of the books.
        std::stable_sort(recent.begin(), recent.end(),
                         [](const JournalEntry* a, const JournalEntry* b) { return b->date < a->date; });
        for (std::size_t i = 0; i < std::min<std::size_t>(recent.size(), 2); ++i) {
            // Adds up every line on the account, as an entry can have several. Debit less credit
            // gives the statement's sign: a debit of 500 is 500 in, a credit of 500 is -500 out.
            Decimal net;
            for (const JournalLine& line : recent[i]->lines) {
                if (line.accountID == source->id) net += line.debit - line.credit;
            }
            rows.push_back({recent[i]->date, upper(recent[i]->memo), net.toString()});
        }
    }
    // Puts the entries taken from the books among the fixed lines by date, as a bank would list
    // them.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.date < b.date; });
    std::string text = "Date,Description,Amount,Balance\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) text += '\n';
        // The comma at the end leaves the Balance cell empty, so each row still has the header's
        // four cells.
        text += dateText(rows[i].date, us) + ',' + rows[i].text + ',' + rows[i].amount + ',';
    }
    return file(us ? "mercury-nov-2026.csv" : "mercury-nov-dec-2026.csv", text, bank);
}

// Runs eight base lines round for 28 days, so the statement has long texts and large amounts but
// no two daily amounts of one base line alike.
StatementFile stressStatement(const Workspace&, const Account& bank) {
    struct Base {
        const char* text;
        long long amount;
    };
    static constexpr Base cycle[] = {
        {"TRANSFER KE PT MITRA SEJAHTERA ABADI NUSANTARA JAKARTA SELATAN INV-2026-00184 PELUNASAN TAHAP 2", -1250000000},
        {"SETORAN TUNAI KANTOR CABANG UTAMA JAKARTA SUDIRMAN 0231", 85000000},
        {"BIAYA ADMIN BULANAN REKENING GIRO BISNIS", -25000},
        {"PEMBAYARAN KARTU KREDIT BCA VISA INFINITE CORPORATE PERIODE NOVEMBER 2026", -4820000000},
        {"KREDIT TRANSFER MASUK DARI STUDIO KOMUNIKASI VISUAL INDONESIA REF 88123", 312500000},
        {"GAJI KARYAWAN BULAN DESEMBER 2026 BATCH 3 TIM DESAIN DAN PRODUK", -940000000},
        {"AWS EMEA SARL * 1 AVENUE DU BOIS CONVERSION VALUTA ASING USD 18.400", -297000000},
        {"FIGMA INC SAN FRANCISCO CA USD 144.00 KURS 16.210", -2330000},
    };
    std::vector<std::string> lines = {"Tanggal,Keterangan,Jumlah,Saldo"};
    long long balance = 12480000000LL;
    for (int n = 1; n <= 28; ++n) {
        const Base& base = cycle[(n - 1) % 8];
        const long long amount = base.amount * ((n - 1) / 8 + 1);
        balance += amount;
        std::string text = base.text;
        // From the second round on the number keeps a repeated text distinct, as in "#9".
        if (n >= 9) text += " #" + std::to_string(n);
        char date[16];
        // One line a day, so the count of 28 also keeps every date within the month.
        std::snprintf(date, sizeof date, "2026-12-%02d", n);
        lines.push_back(std::string(date) + ",\"" + text + "\"," + std::to_string(amount) + ',' + std::to_string(balance));
    }
    // Goes in right after the header, ahead of the December lines. Its balance is the one they
    // start from, so the column stays consistent.
    lines.insert(lines.begin() + 1, "2026-09-28,\"BIAYA ADMIN BULANAN REKENING GIRO BISNIS\",-25000,12480000000");
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
    return file("mandiri-giro-operasional-desember-2026-rekening-koran.csv", text, bank.id);
}

} // namespace kelvo::Snapshot
