#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo {

/// One operation of the books that refused a record while sample books were built.
struct SampleRefusal {
    /// The building step that asked ("opening", "documents", "months", ...).
    std::string stage;
    /// What was asked, as the step names it ("pay INV-0003", "trade").
    std::string action;
    /// The error's own sentence.
    std::string sentence;

    friend bool operator==(const SampleRefusal&, const SampleRefusal&) = default;
};

/// Where the sample builders report what the books refused. The builders never fail: a
/// refused operation leaves the books as they were, is reported here and building goes on.
/// Each report is kept, and written as one line ("<prefix><action> failed: <sentence>") to
/// the echo stream when one is given. The log does not own the stream, which must outlive it.
class SampleLog {
public:
    /// A log whose lines begin with `linePrefix` ("Stress sample: ") and go to `echo` when set.
    explicit SampleLog(std::string linePrefix, std::ostream* echo = nullptr);

    /// Keeps the refusal and writes its line.
    void refused(std::string_view stage, std::string action, std::string sentence);

    /// The refusals in the order reported.
    [[nodiscard]] const std::vector<SampleRefusal>& refusals() const noexcept { return refusals_; }

    /// The line written for `refusal`.
    [[nodiscard]] std::string line(const SampleRefusal& refusal) const;

private:
    std::string linePrefix_;
    std::ostream* echo_;
    std::vector<SampleRefusal> refusals_;
};

} // namespace kelvo
