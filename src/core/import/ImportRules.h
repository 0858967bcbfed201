#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/ImportRule.h"

namespace kelvo {

// The rule test of statement import and the key words of a description, used by the
// suggestions and by the posting that counts rule uses.

/// Whether `description` contains the rule's text, trimmed of blanks and tabs, ignoring letter
/// case and diacritics; a rule whose text trims to nothing never matches.
[[nodiscard]] bool matches(const ImportRule& rule, std::string_view description);

/// The rule test prepared once for many descriptions: the rule's folded, trimmed text.
class RuleMatcher {
public:
    explicit RuleMatcher(const ImportRule& rule);
    /// The rule test on a description already folded by `foldedDescription`.
    [[nodiscard]] bool matchesFolded(std::string_view folded) const;

private:
    std::string text_;
    bool empty_ = true;
};

/// A description folded for `RuleMatcher` and contact-name tests: case folded, diacritics
/// removed.
[[nodiscard]] std::string foldedDescription(std::string_view description);

/// The key words of a description: runs of letters, lower-cased, of two characters or more,
/// less banking noise words ("pos", "card", "payment", ...), in order, repeats kept.
[[nodiscard]] std::vector<std::string> keyWords(std::string_view description);

} // namespace kelvo
