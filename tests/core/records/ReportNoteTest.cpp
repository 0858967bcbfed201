/*
 * Checks the JSON form of a report note and of its kind, written and read back. The first two
 * tests share the filled note built by note(), so changing a value there also changes the text the
 * first one expects. The last test covers the kinds on their own.
 */
#include <gtest/gtest.h>

#include "core/records/ReportNote.h"
#include "support/RecordCoding.h"
#include "support/Values.h"

namespace kelvo {
namespace {

// The watch list stays empty so that the expected text shows an empty list written as [] and not
// left out. The two flags differ, so swapping them would show in the text too.
ReportNote note() {
    return ReportNote{test::id(1),
                      ReportKind::cashFlow,
                      "cashFlow|2024-01-01|2024-03-31|accrual",
                      "Cash grew.",
                      {"B", "C"},
                      {},
                      {"D"},
                      "Claude",
                      725846400.123456,
                      false,
                      true};
}

TEST(ReportNoteTest, RoundTripsWithAllElevenKeys) {
    const std::string text = test::expectRoundTrip(note());
    // Keys come out in alphabetical order, not in the order note() gives the values; lists keep
    // their own order.
    EXPECT_EQ(text, R"({"changes":["B","C"],"created":725846400.123456,"drafter":"Claude","edited":false,"id":")" +
                        test::idText(1) +
                        R"(","includeInExport":true,"key":"cashFlow|2024-01-01|2024-03-31|accrual","kind":"cashFlow",)"
                        R"("nextSteps":["D"],"summary":"Cash grew.","watch":[]})");
}

TEST(ReportNoteTest, EveryKeyIsRequired) {
    const std::string full = encodeJson(note());
    for (const char* key : {"id", "kind", "key", "summary", "changes", "watch", "nextSteps", "drafter", "created",
                            "edited", "includeInExport"}) {
        SCOPED_TRACE(key);
        std::string text = full;
        // Only the opening quote is replaced, so "id": becomes "xid": and the text stays valid
        // JSON with one key gone. If a key were not written, find would return npos and replace
        // would throw std::out_of_range.
        text.replace(text.find(std::string("\"") + key + "\":"), 1, "\"x");
        test::expectDecodingError<ReportNote>(text, DecodingErrorCase::missingKey);
    }
}

TEST(ReportNoteTest, KindsAreStoredByCaseName) {
    const std::pair<ReportKind, const char*> cases[] = {{ReportKind::profitAndLoss, "profitAndLoss"},
                                                        {ReportKind::balanceSheet, "balanceSheet"},
                                                        {ReportKind::cashFlow, "cashFlow"},
                                                        {ReportKind::trialBalance, "trialBalance"},
                                                        {ReportKind::receivablesAging, "receivablesAging"},
                                                        {ReportKind::payablesAging, "payablesAging"},
                                                        {ReportKind::realizedGains, "realizedGains"}};
    for (const auto& [kind, name] : cases) {
        EXPECT_EQ(encodeJson(kind), std::string("\"") + name + "\"");
        EXPECT_EQ(decodeJson<ReportKind>(encodeJson(kind)), kind);
    }
    test::expectDecodingError<ReportKind>(R"("ProfitAndLoss")", DecodingErrorCase::unknownCase);
    EXPECT_EQ(reportTitle(ReportKind::realizedGains), "Realized Gains and Investment Income");
}

} // namespace
} // namespace kelvo
