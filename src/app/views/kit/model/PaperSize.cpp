/*
 * Matches a region code against a fixed list of letter countries, and supplies that code from the
 * system locale's territory. Both functions fall back to A4.
 */
#include "app/views/kit/model/PaperSize.h"

#include <QLocale>

#include <algorithm>
#include <array>

namespace kelvo {

PaperSize paperForRegion(std::string_view region) noexcept {
    // The comparison is exact: "us" in lower case or "USA" is not on the list and gives A4.
    static constexpr std::array<std::string_view, 9> letterRegions{"US", "CA", "MX", "PH", "CL",
                                                                   "CO", "VE", "GT", "PR"};
    return std::find(letterRegions.begin(), letterRegions.end(), region) != letterRegions.end() ? PaperSize::letter
                                                                                                : PaperSize::a4;
}

PaperSize regionalPaper() {
    const QLocale locale = QLocale::system();
    // The C locale names no region: A4.
    if (locale.territory() == QLocale::AnyTerritory || locale.language() == QLocale::C) return PaperSize::a4;
    return paperForRegion(QLocale::territoryToCode(locale.territory()).toStdString());
}

} // namespace kelvo
