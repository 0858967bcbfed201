/*
 * Makes the data that the worst-case pictures are drawn from. The books are ordinary starter books
 * with Indonesian names, handed to the caller's callback before they are returned; the proposal is
 * filled in by hand, part by part. Its parts refer to accounts by code alone, so the codes in the
 * account changes, the opening lines and the tax code have to stay in step.
 */
#include "app/snapshot/setup/OnboardingStressBooks.h"

#include <optional>
#include <string>
#include <utility>

#include "app/l10n/AppLanguage.h"
#include "app/l10n/L10n.h"
#include "app/snapshot/SnapshotData.h"
#include "app/snapshot/setup/OnboardingFixture.h"
#include "core/platform/Clock.h"
#include "core/records/Contact.h"

namespace kelvo::Snapshot {

Workspace onboardingStressBooks(const std::function<void(Workspace&)>& change) {
    // The language is passed outright, so the names come out in Indonesian whatever language the
    // app runs in.
    Workspace books = onboardingBooks(onboardingStressCompany, TaxStyle::vat, SnapshotData::exact("0.11"),
                                      [](std::string_view text) { return L10n::string(text, AppLanguage::id); });
    // An empty std::function tests false, so the default argument means no change; calling it
    // would throw.
    if (change) change(books);
    return books;
}

AgentProposal onboardingStressProposal() {
    using T = AccountType;
    AgentProposal proposal;
    // Drawn anew on every call, so proposals from two calls have different ids though their
    // content is the same.
    proposal.id = Uuid::random();
    proposal.agent = "Claude Code";
    proposal.created = Clock::now();
    proposal.note = "Dari Neraca per 31 Desember 2025 (versi akhir revisi ketiga setelah audit eksternal) - Kantor "
                    "Pusat.xlsx: bagan akun, saldo awal per 31 Desember 2025, pelanggan dan pemasok, serta PPN 11%.";

    // Takes the change by value and gives the copy back, marked as a bank account in one currency,
    // so it can wrap an entry right inside the list.
    const auto bank = [](AgentProposal::AccountChange change, const char* currency) {
        change.isBank = true;
        change.currencies = std::vector<CurrencyCode>{CurrencyCode(currency)};
        return change;
    };
    // Only the code and the flag are set here; the name and the type are left as they are by
    // default.
    AgentProposal::AccountChange archived;
    archived.code = "6800";
    archived.archive = true;
    proposal.accounts = {
        SnapshotData::accountChange(
            "1010", "Rekening Giro Bank Mandiri Cabang Sudirman Jakarta, Operasional dan Penampungan Pajak"),
        bank(SnapshotData::accountChange("1020", "Tabungan Bank Central Asia KCP Kemang", T::asset, "Aset lancar"),
             "IDR"),
        bank(SnapshotData::accountChange("1030", "Rekening Dolar Amerika Serikat Bank Permata Cabang Thamrin", T::asset,
                                         "Aset lancar"),
             "USD"),
        SnapshotData::accountChange("1500",
                                    "Mesin espresso, penggiling, dan peralatan dapur utama cabang Jakarta Selatan",
                                    T::asset, "Aset tetap"),
        SnapshotData::accountChange("2100", "Utang PPN keluaran atas penyerahan barang dan jasa kena pajak",
                                    T::liability, "Liabilitas jangka pendek"),
        SnapshotData::accountChange("2500", "Pinjaman peralatan dari PT Bank Central Asia Tbk, jatuh tempo 2029",
                                    T::liability, "Liabilitas jangka panjang"),
        SnapshotData::accountChange("4000", "Penjualan kopi dan minuman di gerai, pesan antar, dan pemesanan korporat"),
        SnapshotData::accountChange("4100", "Pendapatan katering untuk acara perusahaan dan pernikahan", T::income),
        SnapshotData::accountChange("5000", "Biji kopi, susu, sirup, dan bahan baku utama lainnya", T::expense,
                                    "Beban pokok pendapatan"),
        archived};

    AgentProposal::OpeningBalances opening;
    opening.date = LocalDate(2025, 12, 31);
    // Balances are written as text because 1250000000000 is far beyond a 32-bit int, and all are
    // positive, the liability and equity codes too. The codes 1200, 2000 and 3000 are not among
    // the account changes above, so the books must already have them.
    for (const auto& [code, balance] : {std::pair{"1010", "1250000000000"},
                                        {"1020", "62000000000"},
                                        {"1200", "21300000000"},
                                        {"1030", "1250000"},
                                        {"1500", "95000000000"},
                                        {"2000", "18750000000"},
                                        {"2100", "6420000000"},
                                        {"2500", "60000000000"},
                                        {"3000", "1300000000000"}}) {
        AgentProposal::OpeningLine line{code, SnapshotData::exact(balance), std::nullopt, std::nullopt};
        // The one line that sets a currency and a rate. The rate counts dollars per rupiah:
        // 1250000 / 0.0000611621 is about 20.4 billion rupiah.
        if (line.accountCode == "1030") {
            line.currency = CurrencyCode("USD");
            line.rate = SnapshotData::exact("0.0000611621");
        }
        opening.lines.push_back(std::move(line));
    }
    proposal.openingBalances = std::move(opening);

    // The last two fields range from both filled, through an email alone, to neither, so rows with
    // gaps are drawn beside the long ones.
    proposal.contacts = {
        SnapshotData::contactChange(
            "Toko Kopi Senja Nusantara Cabang Utama Jakarta Selatan, Pemesanan Korporat dan Katering", "customer",
            "pemesanan.korporat.katering@senjanusantara.co.id", "01.234.567.8-901.000"),
        SnapshotData::contactChange("Hotel Mulia Senayan", "customer", "ap@hotelmulia.co.id", std::nullopt),
        SnapshotData::contactChange("PT Otten Coffee Indonesia, Pemasok Biji Kopi Arabika dan Robusta", "vendor",
                                    "pembelian@ottencoffee.co.id", "02.111.222.3-014.000"),
        SnapshotData::contactChange("Greenfields Dairy", "vendor", std::nullopt, std::nullopt)};

    AgentProposal::TaxCodeChange vat;
    vat.code = "PPN11";
    vat.name = "Pajak Pertambahan Nilai 11% atas penyerahan barang dan jasa kena pajak dalam negeri";
    vat.rate = SnapshotData::exact("0.11");
    vat.kind = TaxCode::Kind::sales;
    // Has to match a code in the books or in the account changes above; 2100 is the one this
    // proposal names for output VAT.
    vat.payableAccountCode = "2100";
    proposal.taxCodes = {vat};

    AgentProposal::ProfileChange profile;
    profile.legalName = onboardingStressCompany;
    profile.address = "Jl. Jenderal Sudirman Kav. 52-53, Lot 22, SCBD, Kebayoran Baru, Jakarta Selatan 12190, DKI "
                      "Jakarta, Indonesia";
    profile.taxID = "01.999.888.7-012.000";
    proposal.profile = profile;

    AgentProposal::SettingsChange settings;
    settings.fiscalYearStartMonth = 7;
    settings.incomeTaxRate = SnapshotData::exact("0.22");
    proposal.settings = settings;
    return proposal;
}

} // namespace kelvo::Snapshot
