/*
 * Measures Decimal arithmetic, parsing and printing in bulk, and a single division. The bulk rows
 * draw the same million amounts and prepare them before their timed loop, so setup stays out of
 * the figures. Each result goes to DoNotOptimize, without which the compiler could drop the work
 * being timed.
 */
#include <benchmark/benchmark.h>

#include "core/base/Decimal.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace kelvo {
namespace {

/// A million two-decimal amounts between -100000.00 and 100000.00, the shape of a large
/// books file's posted lines.
std::vector<Decimal> amounts() {
    // The fixed seed gives every call the same sequence, so the rows work on equal data and runs
    // can be compared.
    std::mt19937_64 random(42);
    std::uniform_int_distribution<std::int64_t> cents(-10'000'000, 10'000'000);
    std::vector<Decimal> values;
    values.reserve(1'000'000);
    for (int i = 0; i < 1'000'000; ++i) {
        const std::int64_t amount = cents(random);
        // Sign and magnitude are passed apart: -12345 cents becomes (true, 12345, -2), which is
        // -123.45. The range is far from the int64 limits, so negating cannot overflow.
        values.push_back(
            Decimal::fromParts(amount < 0, static_cast<unsigned __int128>(amount < 0 ? -amount : amount), -2));
    }
    return values;
}

/// Times running sums of `values`, as a balance or a report total is taken.
void timeSum(benchmark::State& state, const std::vector<Decimal>& values) {
    for (auto _ : state) {
        Decimal sum;
        for (const Decimal& value : values) {
            sum += value;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

void sumTwoDecimalAmounts(benchmark::State& state) { timeSum(state, amounts()); }
BENCHMARK(sumTwoDecimalAmounts)->Unit(benchmark::kMillisecond);

void sumMixedScales(benchmark::State& state) {
    std::vector<Decimal> values = amounts();
    // Every third value from index 0 is rounded, 333,334 in all, so the running sum keeps meeting
    // both exponents.
    for (std::size_t i = 0; i < values.size(); i += 3) {
        values[i] = values[i].rounded(0, RoundingMode::plain); // whole amounts, exponent 0
    }
    timeSum(state, values);
}
BENCHMARK(sumMixedScales)->Unit(benchmark::kMillisecond);

void multiplyByRate(benchmark::State& state) {
    const std::vector<Decimal> values = amounts();
    const Decimal rate = *Decimal::parse("1.3572");
    for (auto _ : state) {
        Decimal sum;
        for (const Decimal& value : values) {
            // Two decimals times four give up to six, as 10.01 * 1.3572 = 13.585572; rounding
            // before adding keeps the sum at two.
            sum += (value * rate).rounded(2, RoundingMode::plain);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(multiplyByRate)->Unit(benchmark::kMillisecond);

void parseAmounts(benchmark::State& state) {
    std::vector<std::string> texts;
    // Texts are built here so that only parsing is timed.
    for (const Decimal& value : amounts()) {
        texts.push_back(value.toString());
    }
    for (auto _ : state) {
        for (const std::string& text : texts) {
            benchmark::DoNotOptimize(Decimal::parse(text));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(parseAmounts)->Unit(benchmark::kMillisecond);

void printAmounts(benchmark::State& state) {
    const std::vector<Decimal> values = amounts();
    for (auto _ : state) {
        for (const Decimal& value : values) {
            benchmark::DoNotOptimize(value.toString());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(printAmounts)->Unit(benchmark::kMillisecond);

void divideThirds(benchmark::State& state) {
    const Decimal three(3);
    Decimal value = *Decimal::parse("12345.67");
    for (auto _ : state) {
        // The quotient, 4115.22333..., never ends, so the division cannot finish early on an exact
        // result.
        benchmark::DoNotOptimize(value / three);
    }
}
BENCHMARK(divideThirds);

} // namespace
} // namespace kelvo
