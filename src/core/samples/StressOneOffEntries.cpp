/*
 * Adds one-off journal entries to the workspace w: a transfer split over fourteen costs, an entry
 * in two foreign currencies, a reclassification, two drafts and three entries that are voided
 * right after recording. They go through a local helper that numbers and records, except the
 * voided ones, which do the same steps inline because the void needs the id afterwards. Accounts,
 * vendors, customers and the contact lone come from the builder and have to be filled before the
 * call; vendors needs at least seven elements and customers two.
 */
#include <array>
#include <string>

#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceEditing.h"
#include "core/samples/StressBuilder.h"

namespace kelvo {

void StressBuilder::oneOffEntries() {
    // The stage is a named local, so it lives until the function returns; an unnamed temporary
    // would be destroyed on this same line.
    const StressStage stage(*this, "one-off entries");
    const auto idrCode = CurrencyCode::idr();
    const auto usd = CurrencyCode::usd();
    const auto jpy = CurrencyCode("JPY");
    const Decimal one(1);
    // Numbered just before recording, so numbers follow the recording order, not the dates.
    const auto book = [&](JournalEntry entry) {
        entry.number = nextEntryNumber(w, entry.date);
        // Copied out before the move below: function arguments are evaluated in no fixed order, so
        // passing entry.memo next to std::move(entry) could read a string that has already been
        // moved from.
        const std::string memo = entry.memo;
        return recordEntry(std::move(entry), memo);
    };

    // One bank transfer paying fourteen costs, one line each.
    const std::array<std::tuple<const Account*, std::int64_t, std::string_view>, 14> costs{{
        {&hosting, 41'300'000, "Cloud · production compute for the Jakarta and Singapore regions in November"},
        {&contractors, 55'000'000, "Contractors · illustration and motion for the Sehat Cerdas app launch"},
        {&software, 12'750'000, "Software · design, analytics and project-management seats for 40 people"},
        {&utilities, 29'400'000, "Rent & utilities · studio office, electricity, water and fibre internet"},
        {&marketing, 18'900'000, "Marketing · paid social campaign for the winter template collection"},
        {&travel, 22'150'000, "Travel · two nights in Tokyo for the client kickoff workshop with Tōkai Kōgei"},
        {&legal, 16'000'000, "Legal · review of the Series B shareholder agreement and side letters"},
        {&insurance, 8'200'000, "Insurance · quarterly premium for equipment and professional liability"},
        {&training, 9'900'000, "Training · accessibility certification course for three designers"},
        {&supplies, 3'450'000, "Office supplies · printer toner, notebooks, sticky notes, markers"},
        {&telecom, 2'800'000, "Telecom · mobile data for the field team, five lines for the month"},
        {&meals, 4'350'000, "Meals · client lunch and the all-hands dinner at the end of the quarter"},
        {&repairs, 6'100'000, "Repairs · replacement of the studio air conditioner compressor and cabling"},
        {&licences, 1'250'000, "Licences & fees · annual business registration renewal and local permits"},
    }};
    std::vector<JournalLine> collective;
    Decimal paid;
    // The credit is summed from the same table as the debits, so the entry balances whatever
    // amounts the rows hold; the present rows add up to 231,550,000. The array length is fixed at
    // 14: with fewer rows and the length left alone, the spare tuples would hold null account
    // pointers, which this loop dereferences.
    for (const auto& [account, amount, memo] : costs) {
        collective.push_back(JournalLine::makeDebit(*account, Decimal(amount), idrCode, one, std::string(memo)));
        paid += Decimal(amount);
    }
    collective.push_back(JournalLine::makeCredit(
        mandiri, paid, idrCode, one, "Satu pembayaran kolektif dari rekening operasional untuk empat belas pos biaya"));
    book(sampleEntry("", day(2026, 11, 20),
                     "Pembayaran kolektif bulan November · empat belas pos biaya dalam satu transfer bank, dengan "
                     "rincian per baris",
                     std::move(collective), vendors[1].id));

    // A yen deposit with a dollar wire fee: two foreign currencies in one entry.
    const LocalDate depositDay = day(2026, 10, 22);
    // The four lines form two pairs, 4,850,000 JPY and 35 USD, and both sides of a pair use the
    // same rate. The entry therefore balances within each currency and also after conversion;
    // taking another day's rate on one side would leave a difference in rupiah.
    book(sampleEntry(
        "", depositDay,
        "Kōgyō printing deposit · 銀座プリントワークス 前払金 · paid from the yen balance with a dollar wire fee",
        {JournalLine::makeDebit(contractors, Decimal(4'850'000), jpy, rateOn(jpy, depositDay),
                                "Deposit · catalogue print run"),
         JournalLine::makeCredit(wise, Decimal(4'850'000), jpy, rateOn(jpy, depositDay)),
         JournalLine::makeDebit(bankFees, Decimal(35), usd, rateOn(usd, depositDay), "Wire fee"),
         JournalLine::makeCredit(wise, Decimal(35), usd, rateOn(usd, depositDay))},
        vendors[6].id));

    const Decimal reclass(1'240'000'000);
    book(sampleEntry("", day(2026, 12, 15), "Reclass · hosting costs to software",
                     {JournalLine::makeDebit(software, reclass, idrCode, one),
                      JournalLine::makeCredit(hosting, reclass, idrCode, one)}));

    const Decimal yearDepreciation(6'933'333'333LL);
    // A named variable rather than a direct argument, so that its source can be set before book
    // takes the entry over. std::nullopt fills the contact position, which comes before the
    // status.
    auto agentDraft = sampleEntry("", LocalDate(2026, 12, 30), "Draft · penyusutan 2026",
                                  {JournalLine::makeDebit(depreciation, yearDepreciation, idrCode, one),
                                   JournalLine::makeCredit(accumDepreciation, yearDepreciation, idrCode, one)},
                                  std::nullopt, EntryStatus::draft);
    agentDraft.source = EntrySource::agent("Claude Code");
    book(std::move(agentDraft));

    const Decimal received(120'000'000);
    book(sampleEntry("", LocalDate(2026, 12, 29), "Draft · pembayaran dari pelanggan untuk faktur terbuka",
                     {JournalLine::makeDebit(mandiri, received, idrCode, one),
                      JournalLine::makeCredit(services, received, idrCode, one)},
                     customers[1].id, EntryStatus::draft));

    // The voided month: each entry posted, then voided at once.
    const std::array<std::tuple<std::string_view, std::int64_t, bool>, 3> voided{{
        {"Salah transfer · dipindahkan ke rekening yang benar pada bulan berikutnya", 75'000'000, false},
        {"Duplikat dari impor rekening koran Maret · sudah ada di berkas Februari", 21'500'000, false},
        {"Entri uji coba yang dibatalkan oleh pemilik sebelum penutupan buku", 1'000'000, true},
    }};
    int n = 0;
    for (const auto& [memo, amount, toLone] : voided) {
        ++n;
        // n runs from 1 to 3, so the days asked for are 14, 18 and 22 March. The explicit optional
        // is needed because a bare Uuid and std::nullopt have no common type.
        auto entry = sampleEntry("", day(2026, 3, 4 * n + 10), std::string(memo),
                                 {JournalLine::makeDebit(software, Decimal(amount), idrCode, one),
                                  JournalLine::makeCredit(mandiri, Decimal(amount), idrCode, one)},
                                 toLone ? std::optional<Uuid>(lone.id) : std::nullopt);
        // The id and the number are copied before the entry is moved into recordEntry, since the
        // void and its label use them later. The helper book would not do here: it numbers its own
        // by-value copy, which the caller does not see.
        const Uuid id = entry.id;
        entry.number = nextEntryNumber(w, entry.date);
        const std::string number = entry.number;
        // The void is tried only when recordEntry returns true; otherwise there would be no
        // recorded entry with this id.
        if (recordEntry(std::move(entry), memo)) {
            // memo is a structured binding, which older C++ standards do not let a lambda capture
            // by name; the init-capture gives it an ordinary reference.
            attempt("void " + number,
                    [&, &text = memo](Workspace& books) { voidEntry(books, id, "Dibatalkan: " + std::string(text)); });
        }
    }
}

} // namespace kelvo
