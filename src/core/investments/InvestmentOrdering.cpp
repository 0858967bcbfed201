/*
 * Puts the investment lists into a repeatable order and counts the place and group names that
 * holdings carry. The name functions form one path: `nameOf` picks the text, `composed` gives its
 * comparison form, `countNames` merges equivalent spellings, and `holdingNames` then orders the
 * result by locale while `holdingNameCounts` returns it as it is. The date and code sorts work in
 * place on the caller's vector, whereas `orderedTrades` copies one holding's trades and leaves the
 * books' list alone.
 */
#include "core/investments/InvestmentOrdering.h"
#include "core/base/IcuText.h"
#include "core/money/IcuLocale.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

#include <unicode/coll.h>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

namespace kelvo {

// The two kinds treat blank text differently: an empty held-at place is no name, but a group that
// is present and empty is still returned as one. The pointer is good only while the holding lives
// and that field is not changed.
const std::string* nameOf(const Holding& holding, HoldingNameKind kind) {
    if (kind == HoldingNameKind::heldAt) {
        return holding.heldAt.empty() ? nullptr : &holding.heldAt;
    }
    return holding.group ? &*holding.group : nullptr;
}

// An "e" followed by the combining acute U+0301 comes back as the single character U+00E9, so both
// spellings give the same map key.
std::string composed(const std::string& text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) {
        return text;
    }
    const icu::UnicodeString source = icu::UnicodeString::fromUTF8(text);
    if (nfc->isNormalized(source, status) && U_SUCCESS(status)) {
        return text;
    }
    // ICU calls return at once when handed a failed status, so a failure of the check above must
    // be cleared or the normalising itself would be skipped.
    status = U_ZERO_ERROR;
    const icu::UnicodeString normal = nfc->normalize(source, status);
    if (U_FAILURE(status)) {
        return text;
    }
    return toUtf8(normal);
}

namespace {

/// The names of `kind` in use, one per canonical spelling (the spelling met first), with how
/// many holdings carry each.
std::map<std::string, std::int64_t> countNames(const std::vector<Holding>& holdings, HoldingNameKind kind) {
    std::unordered_map<std::string, std::string> spellingOf; // composed form -> first spelling
    std::map<std::string, std::int64_t> counts;
    for (const Holding& holding : holdings) {
        const std::string* name = nameOf(holding, kind);
        if (name == nullptr) {
            continue;
        }
        // `try_emplace` leaves an existing entry alone, so the first spelling stays the key. A
        // composed name followed by its decomposed twin gives one entry counted 2, not two entries
        // counted 1.
        const auto [it, added] = spellingOf.try_emplace(composed(*name), *name);
        ++counts[it->second];
    }
    return counts;
}

} // namespace

void sortByDate(std::vector<PricePoint>& prices) {
    std::stable_sort(prices.begin(), prices.end(),
                     [](const PricePoint& a, const PricePoint& b) { return a.date < b.date; });
}

void sortByDate(std::vector<InvestmentRevaluation>& revaluations) {
    std::stable_sort(revaluations.begin(), revaluations.end(),
                     [](const InvestmentRevaluation& a, const InvestmentRevaluation& b) { return a.date < b.date; });
}

// Filtering keeps the order of the books' list and the stable sort preserves it within a day, so a
// buy stored before a sale of the same date stays before it.
std::vector<InvestmentTrade> orderedTrades(const std::vector<InvestmentTrade>& trades, const Uuid& holdingID) {
    std::vector<InvestmentTrade> result;
    for (const InvestmentTrade& trade : trades) {
        if (trade.holdingID == holdingID) {
            result.push_back(trade);
        }
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const InvestmentTrade& a, const InvestmentTrade& b) { return a.date < b.date; });
    return result;
}

void sortByCode(std::vector<Account>& accounts) {
    // UTF-8 byte order is code point order.
    std::stable_sort(accounts.begin(), accounts.end(), [](const Account& a, const Account& b) {
        return std::string_view(a.code) < std::string_view(b.code);
    });
}

std::vector<std::string> holdingNames(const std::vector<Holding>& holdings, HoldingNameKind kind,
                                      const Locale& locale) {
    std::vector<std::string> names;
    // The map yields the names in byte order, which is also the order left to names whose sort
    // keys tie below.
    for (auto& [name, count] : countNames(holdings, kind)) {
        names.push_back(name);
    }

    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(toIcu(locale), status));
    if (U_FAILURE(status) || collator == nullptr) {
        return names; // Without collation data the names stay in code point order.
    }
    // Secondary strength tells accents apart but not letter case.
    collator->setStrength(icu::Collator::SECONDARY);
    std::vector<std::pair<std::string, std::string>> keyed; // sort key, name
    keyed.reserve(names.size());
    for (std::string& name : names) {
        const icu::UnicodeString text = icu::UnicodeString::fromUTF8(name);
        // The call without a buffer only measures the key; the second call fills a string of that
        // size. Comparing the keys byte by byte gives the collation order, so the collator works
        // once per name and not once per comparison.
        const int32_t length = collator->getSortKey(text, nullptr, 0);
        std::string key(static_cast<std::size_t>(length), '\0');
        collator->getSortKey(text, reinterpret_cast<uint8_t*>(key.data()), length);
        keyed.emplace_back(std::move(key), std::move(name));
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    names.clear();
    for (auto& [key, name] : keyed) {
        names.push_back(std::move(name));
    }
    return names;
}

std::map<std::string, std::int64_t> holdingNameCounts(const std::vector<Holding>& holdings, HoldingNameKind kind) {
    return countNames(holdings, kind);
}

} // namespace kelvo
