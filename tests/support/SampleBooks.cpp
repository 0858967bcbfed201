#include "support/SampleBooks.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "core/samples/SampleData.h"

namespace kelvo::test {

namespace {

struct BuiltStress {
    Workspace books;
    std::vector<SampleRefusal> refusals;
};

const BuiltStress& builtStress() {
    static const BuiltStress built = [] {
        auto log = SampleData::stressLog();
        BuiltStress result{SampleData::stress(log), {}};
        result.refusals = log.refusals();
        return result;
    }();
    return built;
}

} // namespace

Workspace stressSample() { return builtStress().books; }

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

} // namespace kelvo::test
