// The MCP server on books of 100,000 entries in a file: a reading call with the books decoded
// afresh (cold) and from the books kept while the file is unchanged (warm), and a posting call
// that records its change in the history and saves the file. Warm must cost a small fraction of
// cold: decoding the file dominates a cold call. A reading session of an agent new to the books,
// which writes nothing, at two sizes. And the framing of one very long line.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "BenchBooks.h"

#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceFile.h"
#include "core/mcp/CachedBooksFile.h"
#include "core/mcp/MCPServer.h"
#include "core/platform/Clock.h"

namespace {

using namespace kelvo;

using bench::named;

constexpr double now = 788'011'200.0; // 2025-12-21

/// A temporary folder removed with everything in it when the program ends.
struct BenchFolder {
    std::filesystem::path path;
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kelvo-mcp-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        path = pattern;
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

/// The books file, written once per run and size in a temporary folder: `entries` posted sales
/// (100,000 unless said), the benchmark's agent already noted (so reading calls save nothing).
const std::filesystem::path& booksFile(int entries = 100'000) {
    static const BenchFolder folder;
    static std::map<int, std::filesystem::path> made;
    if (const auto found = made.find(entries); found != made.end()) return found->second;
    const std::filesystem::path& path = made[entries] = [entries] {
        const std::filesystem::path file = folder.path / ("Bench-" + std::to_string(entries) + ".kelvo");
        Workspace books = emptyBooks("Bench", CurrencyCode::usd());
        const Account bank = named(books, "Bank account");
        const Account sales = named(books, "Sales");
        for (int i = 0; i < entries; ++i) {
            books.entries.append(
                bench::makeSale(i, LocalDate(2020, 1, 1), Decimal::fromParts(false, 1000 + i % 997, -2), bank, sales));
        }
        books.agentSettings.apps = {AgentApp{"Bench", AgentAccess::full, now, now}};
        WorkspaceFile(file).save(books);
        return file;
    }();
    return path;
}

/// A server of the books file at `path` that reaches it through `file`, whose client is "Bench".
MCPServer serverOn(std::shared_ptr<CachedBooksFile>& file, const std::filesystem::path& path = booksFile()) {
    MCPServer server(
        [&file, path](const std::optional<std::string>&) {
            return WorkspaceTarget{"Bench", [&file] { return file->load(); },
                                   [&file](const Workspace& books) { file->save(books); }, path};
        },
        [] { return std::vector<WorkspaceRef>(); }, {}, [](const Workspace&) { return LocalDate(2025, 12, 21); },
        std::nullopt);
    (void)server.reply(R"({"id":0,"method":"initialize","params":{"clientInfo":{"name":"Bench"}}})");
    return server;
}

const std::string balanceSheet =
    R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"get_balance_sheet","arguments":{}}})";

void BM_BalanceSheetCold(benchmark::State& state) {
    const FixedClock clock(now);
    std::shared_ptr<CachedBooksFile> file;
    MCPServer server = serverOn(file);
    for (auto _ : state) {
        state.PauseTiming();
        file = std::make_shared<CachedBooksFile>(booksFile());
        state.ResumeTiming();
        benchmark::DoNotOptimize(server.reply(balanceSheet));
    }
}
BENCHMARK(BM_BalanceSheetCold)->Unit(benchmark::kMillisecond);

void BM_BalanceSheetWarm(benchmark::State& state) {
    const FixedClock clock(now);
    auto file = std::make_shared<CachedBooksFile>(booksFile());
    (void)file->load();
    MCPServer server = serverOn(file);
    for (auto _ : state) benchmark::DoNotOptimize(server.reply(balanceSheet));
    if (!file->lastLoadWasCached()) state.SkipWithError("the warm call decoded the books again");
}
BENCHMARK(BM_BalanceSheetWarm)->Unit(benchmark::kMillisecond);

// An agent's one posting through the server, recorded in the history and saved: at 10,000 and
// 100,000 entries.
void BM_PostEntryWithHistoryAndSave(benchmark::State& state) {
    const FixedClock clock(now);
    const std::filesystem::path& path = booksFile(static_cast<int>(state.range(0)));
    auto file = std::make_shared<CachedBooksFile>(path);
    (void)file->load();
    MCPServer server = serverOn(file, path);
    const std::string post =
        R"({"jsonrpc":"2.0","id":2,"method":"tools/call","params":{"name":"draft_journal_entry","arguments":)"
        R"({"date":"2025-12-01","memo":"Bench","post":true,"lines":[{"account_code":"1010","debit":"12.50"},)"
        R"({"account_code":"4000","credit":"12.50"}]}}})";
    for (auto _ : state) {
        const auto reply = server.reply(post);
        if (!reply || reply->find(R"("isError":false)") == std::string::npos) {
            state.SkipWithError("the posting call failed");
            break;
        }
    }
}
BENCHMARK(BM_PostEntryWithHistoryAndSave)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(10);

// A session that only reads, as `kelvo --mcp` serves it: an agent never seen in these books
// connects, asks for the balance sheet of books not read before and goes, at 10,000 and
// 100,000 entries. Timed from the request to the books let go, as the process quits: the books
// file must not be written (that the agent came is no change of the books), and letting go
// must not wait for the digest of the file read, which nothing asks for.
void BM_ReadingSessionOfANewAgent(benchmark::State& state) {
    const FixedClock clock(now);
    const std::filesystem::path& path = booksFile(static_cast<int>(state.range(0)));
    const FileStatus before = fileStatus(path);
    for (auto _ : state) {
        auto file = std::make_shared<CachedBooksFile>(path);
        auto server = std::make_unique<MCPServer>(
            [&file, &path](const std::optional<std::string>&) {
                return WorkspaceTarget{"Bench", [&file] { return file->load(); },
                                       [&file](const Workspace& books) { file->save(books); }, path};
            },
            [] { return std::vector<WorkspaceRef>(); }, MCPServer::Create(),
            [](const Workspace&) { return LocalDate(2025, 12, 21); }, std::nullopt);
        (void)server->reply(R"({"id":0,"method":"initialize","params":{"clientInfo":{"name":"Newcomer"}}})");
        const auto reply = server->reply(balanceSheet);
        if (!reply || reply->find(R"("isError":false)") == std::string::npos) {
            state.SkipWithError("the reading call failed");
            break;
        }
        server.reset();
        file.reset();
    }
    if (!(fileStatus(path) == before)) state.SkipWithError("the reading session wrote the books file");
}
BENCHMARK(BM_ReadingSessionOfANewAgent)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

/// One request line of `range(0)` MiB (a ping whose argument is one long text) through the
/// server's framing over a pipe. Each byte is looked at once, so the time grows with the line:
/// 16, 60 and (past the 64 MiB a line may hold, refused under its id) 200 MiB.
void BM_ServeOneLongLine(benchmark::State& state) {
    const std::string line = R"({"jsonrpc":"2.0","method":"ping","params":{"x":")" +
                             std::string(static_cast<std::size_t>(state.range(0)) << 20, 'a') +
                             R"("},"id":1})"
                             "\n";
    MCPServer server = MCPServer::forFile([] { return Workspace(); }, [](const Workspace&) {}, std::nullopt,
                                          [](const Workspace&) { return LocalDate(2025, 12, 21); }, std::nullopt);
    for (auto _ : state) {
        int in[2], out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0) std::abort();
        std::thread writer([&] {
            for (std::string_view rest = line; !rest.empty();) {
                const ssize_t written = ::write(in[1], rest.data(), rest.size());
                if (written <= 0) break;
                rest.remove_prefix(static_cast<std::size_t>(written));
            }
            ::close(in[1]);
        });
        server.serve(in[0], out[1]);
        writer.join();
        ::close(in[0]);
        ::close(out[1]);
        char reply[512];
        const ssize_t got = ::read(out[0], reply, sizeof reply);
        ::close(out[0]);
        if (got <= 0 ||
            std::string_view(reply, static_cast<std::size_t>(got)).find(R"("id":1)") == std::string_view::npos) {
            state.SkipWithError("the line was not answered under its id");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * line.size()));
}
BENCHMARK(BM_ServeOneLongLine)->Arg(16)->Arg(60)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
