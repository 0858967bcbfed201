// Cost of the id operations that run once per record when a large books file is read or
// written, and of creating new ids.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "core/base/Uuid.h"

namespace {

std::vector<std::string> randomIdTexts(std::size_t count) {
    std::vector<std::string> texts;
    texts.reserve(count);
    for (std::size_t i = 0; i < count; ++i) texts.push_back(kelvo::Uuid::random().toString());
    return texts;
}

void BM_UuidParse(benchmark::State& state) {
    // The texts are made before the loop, so the timing leaves out creating random ids.
    const auto texts = randomIdTexts(1024);
    std::size_t i = 0;
    // The mask wraps the index only because the count is a power of two: 1024 & 1023 gives 0
    // again. Change both numbers together.
    for (auto _ : state) benchmark::DoNotOptimize(kelvo::Uuid::parse(texts[i++ & 1023]));
}
BENCHMARK(BM_UuidParse);

void BM_UuidAppendTo(benchmark::State& state) {
    const kelvo::Uuid id = kelvo::Uuid::random();
    std::string out;
    out.reserve(64);
    for (auto _ : state) {
        // Clearing keeps the reserved capacity, so an id text of up to 64 characters is appended
        // without an allocation being timed.
        out.clear();
        id.appendTo(out);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_UuidAppendTo);

void BM_UuidRandom(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(kelvo::Uuid::random());
}
BENCHMARK(BM_UuidRandom);

void BM_UuidSetInsert(benchmark::State& state) {
    std::vector<kelvo::Uuid> ids;
    for (int i = 0; i < 100000; ++i) ids.push_back(kelvo::Uuid::random());
    for (auto _ : state) {
        // Built and destroyed within each pass, so the time covers hashing, node allocation,
        // rehashing and freeing for 100,000 ids.
        std::unordered_set<kelvo::Uuid> set(ids.begin(), ids.end());
        benchmark::DoNotOptimize(set.size());
    }
}
BENCHMARK(BM_UuidSetInsert)->Unit(benchmark::kMillisecond);

} // namespace
