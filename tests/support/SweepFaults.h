#pragma once

// What a sweep over the window finds, kept as a reader of its failure wants it.

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "support/AccessibleTree.h"

namespace kelvo::test {

/// Each fault once, with the places the user met it (the same control of the sidebar seen from
/// every screen is one fault) and a few of the words it concerns: a fault's line may end in its
/// examples after `examplesMark`, which differ from place to place.
class SweepFaults {
public:
    void add(const std::string& where, const std::string& line) {
        const std::size_t mark = line.find(examplesMark);
        Fault& fault = faults_[line.substr(0, mark)];
        if (fault.wheres.empty() || fault.wheres.back() != where) fault.wheres.push_back(where);
        if (mark != std::string::npos && fault.examples.size() < 6)
            fault.examples.insert(line.substr(mark + std::string_view(examplesMark).size()));
    }
    [[nodiscard]] bool empty() const { return faults_.empty(); }
    [[nodiscard]] std::size_t size() const { return faults_.size(); }
    /// Every fault on a line of its own: where it was met first, how many more places, examples.
    [[nodiscard]] std::string text() const {
        std::string all;
        for (const auto& [fault, found] : faults_) {
            all += found.wheres.front() + ": " + fault;
            if (found.wheres.size() > 1) all += " (and " + std::to_string(found.wheres.size() - 1) + " more places)";
            for (const std::string& example : found.examples) all += std::string(examplesMark) + example;
            all += "\n";
        }
        return all;
    }

private:
    struct Fault {
        std::vector<std::string> wheres;
        std::set<std::string> examples;
    };
    std::map<std::string, Fault> faults_;
};

} // namespace kelvo::test
