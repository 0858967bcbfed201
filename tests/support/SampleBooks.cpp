/*
 * Builds each sample workspace on first request, keeps it in a function-local static and hands out
 * copies, so a test can change its sample without touching another's. The stress and demo books
 * each fill a log of their own, while the second company's variants share one. The rest compares
 * two books by their encoded text with ids masked, since ids differ from build to build.
 */
#include "support/SampleBooks.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/samples/SampleData.h"
#include "core/samples/SecondCompany.h"

namespace kelvo::test {

namespace {

/// Books built with a log of their own, and what that log was told.
struct BuiltWithLog {
    Workspace books;
    std::vector<SampleRefusal> refusals;
};

template <Workspace (*Build)(SampleLog&)>
BuiltWithLog buildWith(SampleLog log) {
    // Build fills `log` while it runs, so the refusals are copied only afterwards.
    BuiltWithLog result{Build(log), {}};
    result.refusals = log.refusals();
    return result;
}

const BuiltWithLog& builtStress() {
    static const BuiltWithLog built = buildWith<&SampleData::stress>(SampleData::stressLog());
    return built;
}

const BuiltWithLog& builtDemo() {
    static const BuiltWithLog built = buildWith<&SampleData::demo>(SampleLog("Demo sample: "));
    return built;
}

// The log every shared sample but the stress books reports to; lives as long as the process.
SampleLog& sharedLog() {
    static SampleLog log("Sample: ");
    return log;
}

template <Workspace (*Build)(SampleLog&)>
const Workspace& builtOnce() {
    // Each `Build` argument instantiates its own static, so a sample is built once and reports its
    // refusals to the shared log once.
    static const Workspace books = Build(sharedLog());
    return books;
}

} // namespace

Workspace secondCompanySample() { return builtOnce<&SecondCompany::books>(); }
Workspace secondCompanyWithHistorySample() { return builtOnce<&SecondCompany::withHistory>(); }
Workspace secondCompanyWithInvestmentsSample() { return builtOnce<&SecondCompany::withInvestments>(); }
Workspace secondCompanyDemoSample() { return builtOnce<&SecondCompany::demo>(); }

// Requests all four samples first, so the list is complete whichever of them a test has used
// before.
const std::vector<SampleRefusal>& sampleRefusals() {
    (void)builtOnce<&SecondCompany::books>();
    (void)builtOnce<&SecondCompany::withHistory>();
    (void)builtOnce<&SecondCompany::withInvestments>();
    (void)builtOnce<&SecondCompany::demo>();
    return sharedLog().refusals();
}

Workspace stressSample() { return builtStress().books; }

Workspace demoSample() { return builtDemo().books; }

const std::vector<SampleRefusal>& demoSampleRefusals() { return builtDemo().refusals; }

const std::vector<SampleRefusal>& stressSampleRefusals() { return builtStress().refusals; }

namespace {

// Whether the 36 characters at `at` read as an upper-case id text.
bool idAt(const std::string& text, std::size_t at) {
    if (at + 36 > text.size()) {
        return false;
    }
    for (std::size_t i = 0; i < 36; ++i) {
        const char c = text[at + i];
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        // Lower-case hex digits do not match, so such an id would stay in the text.
        if (dash ? c != '-' : !(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F'))) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string withoutIds(const Workspace& books) {
    const std::string text = books.encoded();
    // Lines without their trailing comma; runs of members keyed by an id are sorted, since
    // maps keyed by ids list their members in id order, which differs from build to build.
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t at = 0; at < text.size();) {
        if (idAt(text, at)) {
            line += "ID";
            at += 36;
        } else if (text[at] == '\n') {
            // The last member of an object has no comma; dropping the others' lets sorting move
            // members without leaving a difference.
            if (!line.empty() && line.back() == ',') line.pop_back();
            lines.push_back(std::move(line));
            line.clear();
            ++at;
        } else {
            line += text[at++];
        }
    }
    lines.push_back(std::move(line));
    const auto keyedByID = [](const std::string& member) {
        // True when the masked id is the line's key: in `  "ID" : 5` both searches give 2, while
        // in `  "a" : "ID"` they give 2 and npos.
        return member.find_first_not_of(' ') == member.find("\"ID\" :");
    };
    std::string result;
    for (auto run = lines.begin(); run != lines.end();) {
        auto end = run + 1;
        if (keyedByID(*run)) {
            while (end != lines.end() && keyedByID(*end)) ++end;
            std::sort(run, end);
        }
        for (; run != end; ++run) {
            result += *run;
            result += '\n';
        }
    }
    return result;
}

void expectSameWithoutIds(const Workspace& first, const Workspace& second) {
    const std::string a = withoutIds(first);
    const std::string b = withoutIds(second);
    // The four-iterator form stops at the shorter text, so `offset` is within both and neither
    // `substr` can throw.
    const auto [at, _] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    const auto offset = static_cast<std::size_t>(at - a.begin());
    // Clamped at 0 because the subtraction is unsigned; offset 1000 shows bytes 700 to 1299.
    const auto from = offset < 300 ? 0 : offset - 300;
    EXPECT_TRUE(a == b) << "first difference at byte " << offset << ":\n"
                        << a.substr(from, 600) << "\n----\n"
                        << b.substr(from, 600);
}

} // namespace kelvo::test
