#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "core/help/HelpLibrary.h"
#include "core/help/ResourceTree.h"

namespace kelvo::test {

/// A small help library: five pages in file-name order (the agents' page among them), a German
/// translation of one page and of no page at all.
struct HelpFixture {
    static std::string page(const std::string& id, const std::string& title, const std::string& body,
                            const std::string& extra = {}) {
        return "---\nid: " + id + "\ntitle: " + title + "\nsummary: About " + title + "\n" + extra + "---\n" + body;
    }

    std::array<std::string, 7> texts{
        page("getting-started", "Getting started", "## First steps\n\n1. Open the books\n2. Look around",
             "screens: settings, overview\nrelated: brands, nowhere, sharing\n"),
        page("brands", "Brands", "Invoice under more than one name.", "screens: settings\n"),
        page("for-agents", "For agents", "How agents read the books.", "screens: nothing, chartOfAccounts\n"),
        page("sharing", "Sharing", "Move the books file to another computer.", "related: nowhere\n"),
        page("zz-last", "Last page", "Nothing else.", "screens: banking\n"),
        page("brands", "Marken", "Unter mehr als einem Namen fakturieren."),
        page("orphan", "Waise", "Ohne Seite."),
    };
    std::vector<ResourceFile> files{
        {"Help/a-getting-started.md", texts[0]}, {"Help/b-brands.md", texts[1]}, {"Help/c-for-agents.md", texts[2]},
        {"Help/d-sharing.md", texts[3]},         {"Help/e-last.md", texts[4]},   {"Help/de/brands.md", texts[5]},
        {"Help/de/orphan.md", texts[6]},
    };
    ResourceTree tree{files};
    HelpLibrary library{tree};
};

/// The name of a table row's test: its `name` with every character but letters and digits as
/// an underscore.
template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char c : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

} // namespace kelvo::test
