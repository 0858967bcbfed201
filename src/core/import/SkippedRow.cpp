/*
 * Turns the reasons rows were left out into English words and into one summary of a reading.
 * isDropped splits the reasons into two groups by their place in the enum, and readSummary reports
 * the groups differently: skipped rows as counts per reason, dropped rows one by one through
 * reasonText. A new reason therefore needs a place in the right part of the enum and a case in
 * wordsOf.
 */
#include "core/import/SkippedRow.h"

#include <map>

namespace kelvo {

namespace {

// The reason's words, singular and plural.
struct ReasonWords {
    const char* one;
    const char* many;
};

ReasonWords wordsOf(SkipReason reason) {
    switch (reason) {
    case SkipReason::aboveTable: return {"above the table", "above the table"};
    case SkipReason::balance: return {"balance line", "balance lines"};
    case SkipReason::total: return {"total line", "total lines"};
    case SkipReason::pending: return {"pending", "pending"};
    case SkipReason::zero: return {"zero amount", "zero amounts"};
    case SkipReason::note: return {"note line", "note lines"};
    case SkipReason::cashTransfer: return {"transfer", "transfers"};
    case SkipReason::taxWithheld: return {"tax withheld", "tax withheld"};
    case SkipReason::noDate: return {"no date", "no date"};
    case SkipReason::noAmount: return {"no amount", "no amount"};
    case SkipReason::noDirection: return {"no money in or out", "no money in or out"};
    case SkipReason::noSecurity: return {"no symbol or name", "no symbol or name"};
    case SkipReason::unknownKind: return {"unknown kind", "unknown kind"};
    case SkipReason::noBuyOrSell: return {"no kind", "no kind"};
    case SkipReason::noQuantity: return {"no quantity or price", "no quantity or price"};
    case SkipReason::reversal: return {"negative income", "negative income"};
    case SkipReason::loneTax: return {"tax withheld without its income", "tax withheld without its income"};
    case SkipReason::otherCurrency: return {"amount in another currency", "amount in another currency"};
    case SkipReason::unclearQuantity:
        return {"quantity could be decimals or thousands", "quantity could be decimals or thousands"};
    }
    // Reached only by a value outside the enum, since each enumerator returns above. The switch
    // has no default, so a compiler can warn when a new reason has no words.
    return {"", ""};
}

} // namespace

// Rests on the order of the enum: noDate is the first dropped reason, so a skipped reason added
// after it would be reported as dropped.
bool isDropped(SkipReason reason) { return reason >= SkipReason::noDate; }

std::string reasonText(const SkippedRow& skipped) {
    // Describes a single row, so the singular form fits; an unknown kind with the detail "Split"
    // reads: unknown kind “Split”.
    std::string text = wordsOf(skipped.reason).one;
    if (!skipped.detail.empty()) text += " \u201C" + skipped.detail + "\u201D";
    return text;
}

std::string readSummary(std::size_t read, std::span<const SkippedRow> skipped) {
    std::string text = "Read " + std::to_string(read) + (read == 1 ? " row." : " rows.");
    // Sorted by enum value, so the parts come out in the enum's order whatever the order of the
    // rows.
    std::map<SkipReason, std::size_t> counts;
    std::size_t dropped = 0;
    for (const SkippedRow& row : skipped) {
        if (isDropped(row.reason))
            ++dropped;
        else
            ++counts[row.reason];
    }
    if (!counts.empty()) {
        std::size_t total = 0;
        std::string parts;
        for (const auto& [reason, count] : counts) {
            total += count;
            const ReasonWords words = wordsOf(reason);
            parts += (parts.empty() ? "" : ", ") + std::to_string(count) + " " + (count == 1 ? words.one : words.many);
        }
        text += " Skipped " + std::to_string(total) + ": " + parts + ".";
    }
    if (dropped > 0) {
        constexpr std::size_t named = 10;
        std::string parts;
        std::size_t shown = 0;
        for (const SkippedRow& row : skipped) {
            // After ten named rows the walk adds nothing more; the full number is already in
            // dropped.
            if (!isDropped(row.reason) || shown == named) continue;
            parts += (parts.empty() ? "" : ", ") + std::string("row ") + std::to_string(row.row) + " (" +
                     reasonText(row) + ")";
            ++shown;
        }
        // With 12 dropped rows the text says "Dropped 12:", names the first ten and ends with the
        // ellipsis; with exactly ten there is none.
        if (dropped > named) parts += ", \u2026";
        text += " Dropped " + std::to_string(dropped) + ": " + parts + ".";
    }
    return text;
}

} // namespace kelvo
