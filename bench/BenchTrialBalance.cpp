// kelvo-bench-tb [--native | --stats] FILE: opens a books file as the program does and prints
// the trial balance as of the last entry's date, one row per account (code, name, debit,
// credit in the reporting currency, tab-separated plain decimals), then the totals.
//
//   --native  instead prints every account's posted debit − credit per currency, unconverted
//             (code, currency, amount), for the side-by-side check against `ledger bal`.
//   --stats   instead prints the JSON scanning kernels, the load time, the heap the loaded books hold per
//             entry and the save throughput (encode + atomic write of a copy beside FILE, then
//             removed).
//
// A file that cannot be opened gives the error's sentence on stderr and exit status 1; the
// file itself is only read.
#if defined(KELVO_JEMALLOC)
#include <jemalloc/jemalloc.h>
#else
#include <malloc.h>
#endif

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/json/Utf8.h"
#include "core/ledger/Ledger.h"
#include "core/ledger/LedgerStatements.h"
#include "core/platform/FileIO.h"

namespace {

using namespace kelvo;
using Clock = std::chrono::steady_clock;

LocalDate lastEntryDate(const Workspace& books) {
    LocalDate last;
    bool any = false;
    for (const auto& entry : books.entries.elements()) {
        if (!any || last < entry->date) last = entry->date;
        any = true;
    }
    return any ? last : LocalDate(1970, 1, 1);
}

void printTrialBalance(const Workspace& books) {
    const Ledger ledger = ledgerOf(books);
    const std::vector<TrialBalanceRow> rows = trialBalance(ledger, lastEntryDate(books));
    std::string out;
    out.reserve(rows.size() * 64);
    Decimal debits;
    Decimal credits;
    for (const TrialBalanceRow& row : rows) {
        out += row.account.code;
        out += '\t';
        out += row.account.name;
        out += '\t';
        out += row.debit.toString();
        out += '\t';
        out += row.credit.toString();
        out += '\n';
        debits += row.debit;
        credits += row.credit;
    }
    out += "Total\t\t" + debits.toString() + "\t" + credits.toString() + "\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
}

void printNative(const Workspace& books) {
    const Ledger ledger = ledgerOf(books);
    std::map<std::pair<std::string, std::string>, Decimal> sums;
    std::unordered_map<Uuid, const Account*> byID;
    for (const auto& account : books.accounts.elements()) byID.emplace(account->id, account.get());
    ledger.forEachPostedLine(std::nullopt, lastEntryDate(books), [&](const PostedLine& posted) {
        const Account* account = byID.at(posted.line->accountID);
        sums[{account->code, posted.line->currency.rawValue()}] += posted.line->debit - posted.line->credit;
    });
    for (const auto& [key, amount] : sums) {
        std::cout << key.first << '\t' << key.second << '\t' << amount << '\n';
    }
}

// Bytes the program has allocated and not freed.
std::size_t heapInUse() {
#if defined(KELVO_JEMALLOC)
    std::uint64_t epoch = 1;
    std::size_t size = sizeof epoch;
    mallctl("epoch", &epoch, &size, &epoch, size); // refreshes the statistics
    std::size_t allocated = 0;
    size = sizeof allocated;
    mallctl("stats.allocated", &allocated, &size, nullptr, 0);
    return allocated;
#else
    return mallinfo2().uordblks;
#endif
}

void printStats(const std::filesystem::path& path) {
    const std::size_t before = heapInUse();
    const auto start = Clock::now();
    WorkspaceFile file(path);
    Workspace books = file.load();
    const double loadSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    const std::size_t held = heapInUse() - before;
    const std::size_t entries = books.entries.size();

    std::filesystem::path copy = path;
    copy += ".save-bench.kelvo";
    WorkspaceFile target(copy);
    const auto saveStart = Clock::now();
    target.save(books, WorkspaceFile::SaveMode::overwrite);
    const double saveSeconds = std::chrono::duration<double>(Clock::now() - saveStart).count();
    const auto bytes = std::filesystem::file_size(copy);
    std::error_code ignored;
    std::filesystem::remove(copy, ignored);
    std::filesystem::remove(target.lockPath(), ignored);

    // The books are read by the pull reader, which scans with SSE2 (every x86-64 processor has
    // it) and checks the text's UTF-8 once on the fastest kernel this processor offers.
#if defined(__SSE2__)
    const char* scan = "sse2";
#else
    const char* scan = "swar";
#endif
    std::printf("kernel\tpull reader %s, UTF-8 check %s\n", scan, std::string(Utf8::kernel()).c_str());
    std::printf("entries\t%zu\n", entries);
    std::printf("file_bytes\t%ju\n", static_cast<std::uintmax_t>(std::filesystem::file_size(path)));
    std::printf("load_seconds\t%.3f\n", loadSeconds);
    std::printf("heap_bytes_per_entry\t%.0f\n", entries == 0 ? 0.0 : static_cast<double>(held) / entries);
    std::printf("save_seconds\t%.3f\n", saveSeconds);
    std::printf("save_mb_per_s\t%.0f\n", static_cast<double>(bytes) / 1e6 / saveSeconds);
}

} // namespace

int main(int argc, char** argv) {
    kelvo::ignoreFileSizeSignal();
    std::string_view mode;
    int fileArg = 1;
    if (argc == 3 && (std::string_view(argv[1]) == "--native" || std::string_view(argv[1]) == "--stats")) {
        mode = argv[1];
        fileArg = 2;
    } else if (argc != 2) {
        std::cerr << "Usage: kelvo-bench-tb [--native | --stats] FILE\n";
        return 2;
    }
    try {
        const std::filesystem::path path(argv[fileArg]);
        if (mode == "--stats") {
            printStats(path);
            return 0;
        }
        WorkspaceFile file(path);
        const Workspace books = file.load();
        if (mode == "--native") {
            printNative(books);
        } else {
            printTrialBalance(books);
        }
        // Like the program on quitting, the tool leaves the books' memory to the system rather
        // than freeing a million records one by one.
        std::cout.flush();
        std::fflush(stdout);
        std::_Exit(0);
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
}
