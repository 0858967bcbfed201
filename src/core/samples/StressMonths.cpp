/*
 * Generates the day-to-day entries of 2025 and 2026. For each month `months` books payroll and the
 * entries tied to that month one at a time through `recordEntry`, then lets `bulk` add a random
 * batch straight to the books. When the months are in, it pays the tax withheld by payroll,
 * quarter by quarter. All draws come from the shared `random`, so adding, removing or reordering
 * one changes the entries generated after it.
 */
#include <array>
#include <charconv>
#include <cstdio>
#include <string>

#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceEditing.h"
#include "core/samples/StressBuilder.h"

namespace kelvo {

namespace {

// One kind of generated entry: its memo, account and range of whole rupiah.
struct BulkRow {
    std::string_view memo;
    // Not owned: points to an account of the builder, which must outlive the row.
    const Account* account;
    // Both ends can be drawn; `bulk` then cuts the amount down to whole thousands.
    int minimum;
    int maximum;

    bool operator==(const BulkRow&) const = default;
};

// The highest number of the books' entries read after their first three characters; 0 when
// none reads.
int highestEntryNumber(const Workspace& books) {
    int highest = 0;
    for (const auto& entry : books.entries) {
        if (entry.number.size() <= 3) {
            // Nothing follows the three-character prefix, so there is no number to read.
            continue;
        }
        const char* first = entry.number.data() + 3;
        const char* last = entry.number.data() + entry.number.size();
        int value = 0;
        const auto [end, error] = std::from_chars(first, last, value);
        // The rest must be a number to its last character: JE-0042 gives 42, while JE-42a or a
        // value too large for an int is passed over.
        if (error == std::errc() && end == last) {
            highest = std::max(highest, value);
        }
    }
    return highest;
}

// 3 becomes "03" and 12 stays "12"; the width is a minimum.
std::string twoDigits(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

} // namespace

void StressBuilder::months() {
    const StressStage stage(*this, "months");
    const auto idrCode = CurrencyCode::idr();
    const auto usd = CurrencyCode::usd();
    const auto jpy = CurrencyCode("JPY");
    const Decimal one(1);
    // The number is taken from the books as they are, so each entry must be recorded before the
    // next is built. `memo` is copied into the entry, not moved, because it also names the action
    // if the entry is refused.
    const auto book = [&](LocalDate date, std::string memo, std::vector<JournalLine> lines) {
        auto entry = sampleEntry(nextEntryNumber(w, date), date, memo, std::move(lines));
        recordEntry(std::move(entry), memo);
    };
    for (int year = 2025; year <= 2026; ++year) {
        for (int month = 1; month <= 12; ++month) {
            // Leaves out the whole month, `bulk` included, so no random numbers are drawn for it
            // either.
            if (year == 2026 && month == 3) {
                continue; // the voided month
            }
            const LocalDate payday = day(year, month, 25);
            const Decimal gross(year == 2025 ? 412'000'000 : 468'000'000);
            // Rounded to whole rupiah. At the 2% named in the line's text, 412,000,000 gives
            // 8,240,000 withheld and 403,760,000 paid out.
            const Decimal withheld = (gross * pph.rate).rounded(0, RoundingMode::plain);
            const Decimal usdRate = rateOn(usd, payday);
            const Decimal jpyRate = rateOn(jpy, payday);
            // The entry balances in each currency by itself. The rupiah credits always add up to
            // the gross because the net pay is found by subtraction, whatever the rounding did.
            book(payday,
                 "Payroll " + std::to_string(year) + "-" + twoDigits(month) +
                     " · Gaji Jakarta, Singapura dan Tokyo untuk seluruh tim",
                 {JournalLine::makeDebit(payroll, gross, idrCode, one,
                                         "Jakarta team · gaji pokok, tunjangan transportasi dan tunjangan makan siang",
                                         &pph),
                  JournalLine::makeCredit(mandiri, gross - withheld, idrCode, one),
                  JournalLine::makeCredit(withholding, withheld, idrCode, one, "Withheld 2%"),
                  JournalLine::makeDebit(payroll, Decimal(4200), usd, usdRate, "Singapore team"),
                  JournalLine::makeCredit(wise, Decimal(4200), usd, usdRate, "Singapore team"),
                  JournalLine::makeDebit(payroll, Decimal(1'150'000), jpy, jpyRate, "Tokyo team"),
                  JournalLine::makeCredit(wise, Decimal(1'150'000), jpy, jpyRate, "Tokyo team")});
            // Dated the last day of the year without `day`, so a weekend would not move it.
            if (month == 12) {
                const Decimal amount(5'600'000'000LL);
                book(LocalDate(year, 12, 31), "Depreciation " + std::to_string(year),
                     {JournalLine::makeDebit(depreciation, amount, idrCode, one),
                      JournalLine::makeCredit(accumDepreciation, amount, idrCode, one)});
            }
            if (year == 2026 && month == 2) {
                const Decimal amount(1'250'000'000'000LL);
                book(day(2026, 2, 12), "Penyertaan modal Series B · Rp 1.250.000.000.000,00 dari investor strategis",
                     {JournalLine::makeDebit(mandiri, amount, idrCode, one),
                      JournalLine::makeCredit(commonStock, amount, idrCode, one)});
            }
            // Debits in two currencies against one credit in rupiah: the credit is the sum of both
            // amounts converted at the rates of the same date, each in whole rupiah.
            if (year == 2026 && month == 9) {
                const LocalDate date = day(2026, 9, 14);
                const Decimal dollars(25'000);
                const Decimal yen(3'600'000);
                book(date, "Kirana Bisnis top-up · US dollars & yen for Singapore, Tokyo teams",
                     {JournalLine::makeDebit(wise, dollars, usd, rateOn(usd, date)),
                      JournalLine::makeDebit(wise, yen, jpy, rateOn(jpy, date)),
                      JournalLine::makeCredit(mandiri, idr(dollars, usd, date) + idr(yen, jpy, date), idrCode, one)});
            }
            // Comes last in the month, since it continues from the highest number the entries
            // above have reached.
            bulk(year, month);
        }
    }
    // Pairs the start of each quarter with a payment around the 15th of the month after it ends:
    // January to March 2025 is paid in April. The list stops at the quarter from July 2026, so the
    // last quarter's tax stays owing. It must follow the loop, because the payments depend on what
    // payroll withheld.
    const std::array<std::pair<LocalDate, LocalDate>, 7> quarters{{
        {LocalDate(2025, 1, 1), day(2025, 4, 15)},
        {LocalDate(2025, 4, 1), day(2025, 7, 15)},
        {LocalDate(2025, 7, 1), day(2025, 10, 15)},
        {LocalDate(2025, 10, 1), day(2026, 1, 15)},
        {LocalDate(2026, 1, 1), day(2026, 4, 15)},
        {LocalDate(2026, 4, 1), day(2026, 7, 15)},
        {LocalDate(2026, 7, 1), day(2026, 10, 15)},
    }};
    for (const auto& [start, paidOn] : quarters) {
        payTax(withholding, start, paidOn);
    }
}

// Builds the batch in `made` and adds it to the books at the end. Every entry has two lines, one
// for the row's account and one for the account the money moves through.
void StressBuilder::bulk(int year, int month) {
    const std::vector<BulkRow> expenses{
        {"Langganan perangkat lunak · lisensi tim desain, analitik dan manajemen proyek untuk kuartal ini", &software,
         450'000, 18'000'000},
        {"Biaya cloud · komputasi, penyimpanan dan transfer data", &hosting, 1'200'000, 62'000'000},
        {"Konsumsi rapat klien", &meals, 85'000, 2'400'000},
        {"Perjalanan dinas Jakarta–Singapura–Tokyo untuk lokakarya klien dan peninjauan studio mitra", &travel, 650'000,
         38'000'000},
        {"Perlengkapan kantor", &supplies, 45'000, 1'800'000},
        {"Iklan digital · kampanye kuartalan di platform sosial dan mesin pencari", &marketing, 2'000'000, 54'000'000},
        {"Jasa kontraktor lepas · ilustrasi", &contractors, 3'500'000, 45'000'000},
        {"Paket data seluler tim", &telecom, 150'000, 4'500'000},
        {"Biaya administrasi bank", &bankFees, 6'500, 250'000},
        {"Perbaikan perangkat dan pemeliharaan kantor", &repairs, 120'000, 9'800'000},
        {"Pelatihan karyawan · kursus daring dan konferensi desain internasional", &training, 750'000, 24'000'000},
        {"Premi asuransi peralatan, properti dan tanggung jawab profesional", &insurance, 900'000, 14'000'000},
        {"Sewa kantor dan listrik", &utilities, 1'800'000, 96'000'000},
        {"Biaya izin usaha dan pemerintah", &licences, 95'000, 6'500'000},
    };
    const std::vector<BulkRow> incomes{
        {"Pembayaran dari pelanggan · proyek desain produk digital tahap berjalan", &services, 8'500'000, 780'000'000},
        {"Penjualan templat dan kit UI via layanan bayar web", &templates, 450'000, 55'000'000},
        {"Penjualan cetak dan merchandise", &prints, 180'000, 14'000'000},
        {"Pendaftaran lokakarya desain untuk perusahaan mitra", &workshops, 3'000'000, 120'000'000},
    };
    const auto idrCode = CurrencyCode::idr();
    const auto usd = CurrencyCode::usd();
    const auto jpy = CurrencyCode("JPY");

    // Read once and counted on locally, since the new entries are not in the books until the batch
    // is complete.
    int number = highestEntryNumber(w);
    // Between 110 and 140 entries, as the remainder runs from 0 to 30.
    const auto count = 110 + random.next() % 31;
    std::vector<JournalEntry> made;
    made.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        // Three of the ten remainders mean income, so about 30 percent of the entries.
        const bool income = random.next() % 10 < 3;
        const BulkRow row = random.pick(income ? incomes : expenses);
        // Stopping at 28 keeps the day valid in February. A weekend at the start can lead into the
        // month before: 1 February 2026 is a Sunday, so it becomes 30 January.
        const LocalDate date = day(year, month, static_cast<int>(1 + random.next() % 28));
        const Account* money = &mandiri;
        // One in twenty goes to the card and one in ten of the rest to `wise`, 9.5 percent
        // overall; the others use `mandiri`. The second draw is made only when the first misses.
        if (random.next() % 20 == 0) {
            money = &card;
        } else if (random.next() % 10 == 0) {
            money = &wise;
        }
        // The added 1 lets the maximum itself be drawn.
        const auto span = static_cast<std::uint32_t>(row.maximum - row.minimum + 1);
        const std::int64_t drawn = row.minimum + static_cast<std::int64_t>(random.next() % span);
        // Whole-number division drops the last three digits, so 6,500 becomes 6,000, below its
        // row's minimum. No row starts under 1,000, so the amount is never zero.
        const Decimal amount(drawn / 1000 * 1000);

        CurrencyCode currency = idrCode;
        Decimal value = amount;
        Decimal rate(1);
        // The amount is converted with fixed divisors, while the entry carries the books' rate of
        // its date, so its rupiah value can differ from `amount`. For example, 450,000 becomes
        // 27.61 dollars or 4,091 yen.
        if (money == &wise) {
            const bool dollars = random.next() % 2 == 0;
            currency = dollars ? usd : jpy;
            value = dollars ? (amount / Decimal(16'300)).rounded(2, RoundingMode::plain)
                            : (amount / Decimal(110)).rounded(0, RoundingMode::plain);
            rate = rateOn(currency, date);
        }
        // Income debits the money account and credits the row's; an expense does the reverse.
        const Account& debit = income ? *money : *row.account;
        const Account& credit = income ? *row.account : *money;

        std::optional<Uuid> contact;
        // About one entry in three names a contact, a customer for income and a vendor for an
        // expense.
        if (random.next() % 3 == 0) {
            contact = (income ? random.pick(customers) : random.pick(vendors)).id;
        }
        char numberText[24];
        // Four digits are a minimum: 7 gives JE-0007 and 12345 gives JE-12345, and
        // `highestEntryNumber` reads both.
        std::snprintf(numberText, sizeof numberText, "JE-%04d", ++number);
        // Both lines share value, currency and rate, so the entry balances by construction. That
        // matters because the batch skips the recording checks.
        made.push_back(sampleEntry(numberText, date, std::string(row.memo),
                                   {JournalLine::makeDebit(debit, value, currency, rate),
                                    JournalLine::makeCredit(credit, value, currency, rate)},
                                   contact));
    }
    // The month's entries go in as one batch, without the recording checks, so the bulk costs
    // one copy of the entry list per month rather than one per entry.
    for (auto& entry : made) {
        w.entries.append(std::move(entry));
    }
}

} // namespace kelvo
