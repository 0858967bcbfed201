// Times reading a books-sized JSON document into a tree and writing it back, and coding the
// same data through record field lists. Figures are read as MB/s of JSON text.
#include <benchmark/benchmark.h>

#include <string>

#include "core/json/JsonCoding.h"
#include "core/json/JsonCodingValues.h"
#include "core/json/JsonReader.h"
#include "core/json/Utf8.h"

namespace kelvo {
namespace {

// Builds one set of synthetic journal entries and times it through two routes: JSON text to and
// from a generic node tree, and JSON text to and from typed records. makeEntries fills the
// records, and document() encodes them once into a static text that the parse, write, decode and
// UTF-8 benchmarks share, so their figures rest on the same bytes. Setup stands before each timing
// loop and stays out of the figures. The decimal benchmark builds its own array text instead.
enum class BenchStatus { draft, posted };
// Pairs each status with the text it has in JSON. The array's length is deduced from the list, so
// a new enumerator needs only its own pair here.
constexpr auto enumCases(BenchStatus) {
    return std::to_array<EnumCase<BenchStatus>>({{BenchStatus::draft, "draft"}, {BenchStatus::posted, "posted"}});
}

// One line of an entry. Amounts are held as text, so coding a line copies strings and does no
// decimal arithmetic.
struct BenchLine {
    std::string id;
    std::string accountID;
    std::string debit;
    std::string credit;
    std::string currency;
    std::int64_t rate = 1;
    std::optional<std::string> memo;
    bool operator==(const BenchLine&) const = default;
    // Ties each JSON key to a member through a member pointer. Only memo is declared as defaulted,
    // since makeEntries fills it on one line in three; the other keys are required.
    static constexpr auto jsonFields() {
        return jsonFieldList(jsonRequired<&BenchLine::id>("id"), jsonRequired<&BenchLine::accountID>("accountID"),
                             jsonRequired<&BenchLine::debit>("debit"), jsonRequired<&BenchLine::credit>("credit"),
                             jsonRequired<&BenchLine::currency>("currency"), jsonRequired<&BenchLine::rate>("rate"),
                             jsonDefaulted<&BenchLine::memo>("memo"));
    }
};

struct BenchEntry {
    std::string id;
    std::string number;
    std::string date;
    std::string memo;
    BenchStatus status = BenchStatus::draft;
    double created = 0;
    std::vector<BenchLine> lines;
    bool operator==(const BenchEntry&) const = default;
    // The lines field nests BenchLine's own field list, so coding one entry also codes its three
    // lines.
    static constexpr auto jsonFields() {
        return jsonFieldList(jsonRequired<&BenchEntry::id>("id"), jsonRequired<&BenchEntry::number>("number"),
                             jsonRequired<&BenchEntry::date>("date"), jsonRequired<&BenchEntry::memo>("memo"),
                             jsonRequired<&BenchEntry::status>("status"),
                             jsonDefaulted<&BenchEntry::created>("created"), jsonRequired<&BenchEntry::lines>("lines"));
    }
};

// Gives 36 characters in the shape of a UUID, which with the closing null fit the 40-byte buffer.
// The seed fills the first group, so different seeds give different texts and every run gives the
// same ones.
std::string uuid(int seed) {
    char text[40];
    std::snprintf(text, sizeof text, "%08X-1A2B-4C3D-8E4F-%012X", seed, seed * 7919);
    return text;
}

// Makes the same entries for the same count, with nothing random, so figures from separate runs
// compare like with like.
std::vector<BenchEntry> makeEntries(int count) {
    std::vector<BenchEntry> entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        BenchEntry entry;
        entry.id = uuid(i);
        entry.number = "JE-" + std::to_string(i + 1);
        // The day runs from 10 to 27, so it has two digits without padding and exists in May.
        entry.date = "2024-05-" + std::to_string(10 + i % 18);
        // The quotation marks must be escaped in JSON, so each entry takes the string code through
        // its escape handling.
        entry.memo = "Office supplies / invoice " + std::to_string(i) + " \"paid\"";
        entry.status = BenchStatus::posted;
        entry.created = 737000000.25 + i;
        for (int k = 0; k < 3; ++k) {
            BenchLine line;
            // The offset of 1000000 keeps line seeds apart from entry seeds, which stay below
            // 25000; i * 3 + k then gives each line its own seed.
            line.id = uuid(i * 3 + k + 1000000);
            line.accountID = uuid(k);
            line.debit = k == 0 ? std::to_string(i % 5000) + ".25" : "0";
            line.credit = k == 0 ? "0" : std::to_string(i % 5000) + ".125";
            line.currency = "EUR";
            if (k == 1) {
                // The "ü" takes two bytes in UTF-8, so the document is not pure ASCII and string
                // handling meets multi-byte characters throughout.
                line.memo = "Zahlung für Büro";
            }
            entry.lines.push_back(std::move(line));
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

/// About 20 MB of pretty-printed entries.
const std::string& document() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // They call this before their loops, which keeps the encoding out of their times.
    static const std::string text = encodeJson(makeEntries(25000), JsonWriteOptions{.pretty = true});
    return text;
}

void BM_ParseTree(benchmark::State& state) {
    const std::string& text = document();
    for (auto _ : state) {
        // The tree is destroyed at the end of each pass, so the time covers freeing the nodes as
        // well as parsing.
        JsonDocument parsed = JsonReader::parse(text);
        benchmark::DoNotOptimize(parsed.nodeCount());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_WriteTree(benchmark::State& state) {
    const std::string& text = document();
    const JsonDocument parsed = JsonReader::parse(text);
    // Arg(0) writes compact text and Arg(1) pretty-printed text.
    const JsonWriteOptions options{.pretty = state.range(0) != 0};
    std::size_t written = 0;
    for (auto _ : state) {
        const std::string out = parsed.toJson(options);
        // Throughput counts the bytes written, not those parsed: compact output is shorter than
        // the source document. Each pass writes the same length, so the last size stands for all
        // of them.
        written = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * written));
}

void BM_DecodeRecords(benchmark::State& state) {
    const std::string& text = document();
    for (auto _ : state) {
        // Decodes the text straight into records. Freeing the vector and its strings falls inside
        // the timed pass.
        auto entries = decodeJson<std::vector<BenchEntry>>(text);
        benchmark::DoNotOptimize(entries.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_EncodeRecords(benchmark::State& state) {
    // The same count and options as in document(), so this writes the text that BM_DecodeRecords
    // reads.
    const auto entries = makeEntries(25000);
    std::size_t written = 0;
    for (auto _ : state) {
        const std::string out = encodeJson(entries, JsonWriteOptions{.pretty = true});
        written = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * written));
}

// The UTF-8 check the reader runs over a whole books file: on the books-sized document (ASCII
// but for a few memos; keys, numbers, dates and identifiers are) with Arg(0), and on that text
// with an "é" after every ASCII byte (names and memos in another script) with Arg(1).
void BM_Utf8Check(benchmark::State& state) {
    // A copy, because the mixed variant replaces the text and the shared document must stay as it
    // is.
    std::string text = document();
    if (state.range(0) == 1) {
        std::string mixed;
        // An ASCII byte grows to three bytes, itself and the two of "é", so three times the size
        // is an upper bound and the string never reallocates.
        mixed.reserve(text.size() * 3);
        for (const char c : text) {
            mixed += c;
            // Inserting only after ASCII bytes never splits a multi-byte character, so the text
            // stays valid. The cast matters where char is signed: the bytes of "ü" would be
            // negative there and pass as below 0x80.
            if (static_cast<unsigned char>(c) < 0x80) mixed += "\u00e9";
        }
        text = std::move(mixed);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(Utf8::isValid(text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Utf8Check)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Amounts and rates as books write them, 200,000 in an array: written plainly ("36504.8",
// "-0.92", read straight into their parts) with Arg(0); with an exponent ("3.65048e4", which
// takes the general reading) with Arg(1).
void BM_DecodeDecimals(benchmark::State& state) {
    std::string text = "[";
    for (int i = 0; i < 200'000; ++i) {
        if (i > 0) text += ", ";
        // The digits run from 100 to 9999999, so at least one is left before the point once two
        // are cut off. For i = 1 they are "8019", written as "80.19" or "8019e-2", which are equal
        // in value.
        const std::string digits = std::to_string(100 + (i * 7919) % 9'999'900);
        text += (i % 3 == 0 ? "-" : "");
        text += state.range(0) == 0 ? digits.substr(0, digits.size() - 2) + "." + digits.substr(digits.size() - 2)
                                    : digits + "e-2";
    }
    text += "]";
    for (auto _ : state) {
        auto values = decodeJson<std::vector<Decimal>>(text);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * 200'000));
}
BENCHMARK(BM_DecodeDecimals)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_ParseTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteTree)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeRecords)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelvo
