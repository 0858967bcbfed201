#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kelvo {

/// One choice of a select or a segmented control. Its value is its identity: values are
/// distinct within one list. Texts are shown as they are (callers translate), except
/// `section`, an English group title the list translates.
template <typename Value>
struct SelectOption {
    Value value{};
    std::string label;
    /// A short trailing text of the row; searched.
    std::optional<std::string> detail;
    /// The English title of the option's group; not searched.
    std::optional<std::string> section;
    /// A short code in a column before the label; searched.
    std::optional<std::string> code;
    /// What the closed field shows for this option instead of `label`.
    std::optional<std::string> fieldLabel;
    /// Further search words, shown only when one of them matched.
    std::vector<std::string> keywords;
    /// A small second line under the label; not searched.
    std::optional<std::string> subtitle;

    friend bool operator==(const SelectOption&, const SelectOption&) = default;
};

} // namespace kelvo
