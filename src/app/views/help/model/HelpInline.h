#pragma once

#include <QString>

#include <vector>

namespace kelvo {

/// A piece of a help text with its inline style.
struct HelpRun {
    QString text;
    /// Between "**" or "__".
    bool strong = false;
    /// Between single "*" or "_".
    bool emphasis = false;
    /// Between backticks.
    bool code = false;

    friend bool operator==(const HelpRun&, const HelpRun&) = default;
};

/// The inline markdown of help texts read into styled runs: strong emphasis, emphasis and code
/// spans; a link shows its text only (nothing in a help page is opened or loaded); a backslash
/// keeps the punctuation after it as text. Markers that open nothing stay as text, white space
/// stays as written, and adjacent runs of one style are merged. Never fails.
[[nodiscard]] std::vector<HelpRun> helpRuns(const QString& text);

} // namespace kelvo
