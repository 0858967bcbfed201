// The interface texts of a redraw: every label passes `tr`, and printed documents write their
// amounts through `DocumentText`.
#include <benchmark/benchmark.h>

#include "app/l10n/DocumentText.h"
#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"

namespace {

using kelvo::AppLanguage;
using kelvo::L10n;

// Times looking up interface texts and formatting amounts for documents. The current language is
// shared state set through L10n::use, so this benchmark switches to the one named by its argument
// and returns to English afterwards; otherwise the next benchmark, which sets none, would run in
// Arabic.
void BM_TrPlainKey(benchmark::State& state) {
    L10n::use(static_cast<AppLanguage>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(kelvo::tr("Same as this computer"));
    L10n::use(AppLanguage::en);
}
BENCHMARK(BM_TrPlainKey)->Arg(static_cast<int>(AppLanguage::en))->Arg(static_cast<int>(AppLanguage::ar));

void BM_TrWithArguments(benchmark::State& state) {
    // The amount is 1234.56, passed as a Decimal to the "%.2f" placeholder.
    const kelvo::Decimal amount = kelvo::Decimal::fromParts(false, 123456, -2);
    for (auto _ : state)
        benchmark::DoNotOptimize(kelvo::tr("Invoice %@ sent to %@ for %.2f.", "INV-0042", "Acme Inc.", amount));
}
BENCHMARK(BM_TrWithArguments);

void BM_StringInAnotherLanguage(benchmark::State& state) {
    // Names the language in the call, so the current one is not switched.
    for (auto _ : state) benchmark::DoNotOptimize(L10n::string("Same as this computer", AppLanguage::de));
}
BENCHMARK(BM_StringInAnotherLanguage);

void BM_DocumentMoney(benchmark::State& state) {
    const kelvo::DocumentText text{AppLanguage::fr, kelvo::Separators::commaDot, kelvo::CurrencyDisplay::symbol};
    // The amount's digits make 1234567.89, long enough to need two group separators.
    const kelvo::Decimal amount = kelvo::Decimal::fromParts(true, 123456789, -2);
    const kelvo::CurrencyCode euro("EUR");
    for (auto _ : state) benchmark::DoNotOptimize(text.money(amount, euro));
}
BENCHMARK(BM_DocumentMoney);

} // namespace
