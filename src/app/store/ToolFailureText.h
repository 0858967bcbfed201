#pragma once

#include <optional>
#include <string_view>

#include <QString>

namespace kelvo {

class ToolError;

/// What the window shows for a refused or failed tool call. The tools answer agents in English
/// on purpose; the person reads a sentence in the interface language: the refusal's own when its
/// case is known, else a general one with the tool's English sentence as a secondary line (in an
/// English interface that sentence alone). No text shown names a tool by its internal name.
struct ToolFailureText {
    /// In the interface language.
    QString sentence;
    /// The tool's English sentence, its tool names written as titles; none when `sentence` says
    /// it all.
    std::optional<QString> detail;

    /// The sentence, then the detail after a line feed: for places that show one text. The
    /// detail keeps its left-to-right order inside a right-to-left text.
    [[nodiscard]] QString joined() const;
    /// `joined` with `advice` (what the person can do, in the interface language) after the
    /// sentence, or before it when the sentence introduces the detail.
    [[nodiscard]] QString joined(const QString& advice) const;

    /// The text of an error thrown on this computer (an approval carried out here): a
    /// `ToolRefusal`'s case worded in the interface language, any other error's message as above.
    [[nodiscard]] static ToolFailureText of(const ToolError& error);
    /// The text of a failure known only by its English sentence (a tool step an agent program
    /// reported): the permission gate's refusals, the Ask only mode's and the refusal of books
    /// that can only be read here found in it worded as such, any other as above.
    [[nodiscard]] static ToolFailureText of(std::string_view english);

    friend bool operator==(const ToolFailureText&, const ToolFailureText&) = default;
};

} // namespace kelvo
