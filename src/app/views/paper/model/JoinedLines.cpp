/*
 * Packs text parts greedily into lines: each part joins the current line if the measured result
 * still fits, and otherwise starts the next one.
 */
#include "app/views/paper/model/JoinedLines.h"

#include "core/base/UnicodeText.h"

namespace kelvo {

std::vector<std::string> joinedLines(const std::vector<std::string>& parts, double width,
                                     const std::function<double(const std::string&)>& measure,
                                     const std::string& separator) {
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& part : parts) {
        if (UnicodeText::trimmingWhitespace(part).empty()) continue;
        if (line.empty()) {
            line = part;
            continue;
        }
        // The whole candidate line is measured, separator included, rather than adding up the
        // widths of its pieces.
        std::string longer = line + separator + part;
        if (measure(longer) <= width) {
            line = std::move(longer);
        } else {
            lines.push_back(std::move(line));
            line = part;
        }
    }
    // The loop stores a line only when the next part overflows it, so the last one is stored here.
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

} // namespace kelvo
