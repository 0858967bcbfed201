/*
 * Collects refusals in order and echoes each as one line when a stream is given.
 */
#include "core/samples/SampleLog.h"

#include <ostream>

namespace kelvo {

SampleLog::SampleLog(std::string linePrefix, std::ostream* echo) : linePrefix_(std::move(linePrefix)), echo_(echo) {}

void SampleLog::refused(std::string_view stage, std::string action, std::string sentence) {
    refusals_.push_back(SampleRefusal{std::string(stage), std::move(action), std::move(sentence)});
    // Formats the stored record because the parameters have already been moved from. The prefix
    // belongs to the line, not to the record.
    if (echo_ != nullptr) {
        *echo_ << line(refusals_.back()) << '\n';
    }
}

std::string SampleLog::line(const SampleRefusal& refusal) const {
    return linePrefix_ + refusal.action + " failed: " + refusal.sentence;
}

} // namespace kelvo
