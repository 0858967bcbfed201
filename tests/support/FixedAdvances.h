#pragma once

#include <QString>

#include <string_view>

#include "app/views/kit/model/TextMeasurer.h"

namespace kelvo::test {

/// Measures text with fixed advances, six pixels a character and seven for figures, so layout
/// models can be tested with widths a test can count, whatever fonts are installed.
class FixedAdvances final : public TextMeasurer {
public:
    [[nodiscard]] double width(std::string_view text, double) const override { return 6.0 * characters(text); }
    [[nodiscard]] double amountWidth(std::string_view text, double) const override { return 7.0 * characters(text); }

private:
    static double characters(std::string_view text) {
        return static_cast<double>(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).size());
    }
};

} // namespace kelvo::test
