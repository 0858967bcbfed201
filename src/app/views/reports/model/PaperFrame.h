#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include <QString>

#include "app/views/kit/model/PaperSize.h"
#include "core/records/BusinessProfile.h"

namespace kelvo {

/// The status badge of a printed page: figures that can still change (with the badge's own
/// text) or final figures.
struct PaperMark {
    bool isFinal = false;
    /// The text of an open mark; empty for a final one.
    QString text;
    [[nodiscard]] static PaperMark open(QString text) { return PaperMark{false, std::move(text)}; }
    [[nodiscard]] static PaperMark final() { return PaperMark{true, {}}; }
    friend bool operator==(const PaperMark&, const PaperMark&) = default;
};

/// An sRGB colour of the printed pages, each channel 0 to 1.
struct PrintColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    friend bool operator==(const PrintColor&, const PrintColor&) = default;
};

/// The four print colours: body text, secondary text, blanks and small print, light rules.
namespace PrintInk {
inline constexpr PrintColor ink{0.086, 0.086, 0.1};
inline constexpr PrintColor mute{0.42, 0.42, 0.42};
inline constexpr PrintColor faint{0.6, 0.6, 0.6};
inline constexpr PrintColor rule{0.89, 0.89, 0.89};
/// The accent of pages printed without the letterhead, or whose colour text is no colour.
inline constexpr PrintColor plainAccent{0.15, 0.15, 0.15};
} // namespace PrintInk

/// The colour of "#RRGGBB" text; none for any other text.
[[nodiscard]] std::optional<PrintColor> hexColor(std::string_view text);
/// The accent of a page: with the letterhead, the profile's invoice accent, or its logo colour
/// when it has no invoice accent; the grey when that is no colour or without the letterhead.
[[nodiscard]] PrintColor paperAccent(const BusinessProfile& profile, bool branded);
/// An address on one line: its lines trimmed of spaces and tabs, empty ones dropped, joined by
/// the interface language's comma between the parts of a phrase (`ListText::phraseComma`).
[[nodiscard]] QString oneLineAddress(std::string_view address);

/// The letterhead and foot of one printed page, around its content: the business, the
/// document's title, period and facts, the status badge, and the page's place in the document.
/// A plain value; the painter draws it.
struct PaperFrame {
    BusinessProfile profile;
    QString workspaceName;
    QString title;
    QString period;
    QString meta;
    std::optional<PaperMark> mark;
    bool branded = true;
    /// The date the document was prepared on, as printed in the footer.
    QString prepared;
    /// This page's number from 1, and the pages of the whole document.
    int page = 1;
    int pages = 1;
    PaperSize paper = PaperSize::a4;
    bool landscape = false;
    /// Printed at the foot of the last page only.
    std::optional<QString> disclaimer;

    /// The legal name when it has more than blanks, else the books' name.
    [[nodiscard]] QString company() const;
    [[nodiscard]] PrintColor accent() const { return paperAccent(profile, branded); }
    /// The two footer lines: the business, its address and tax ID; then with the letterhead its
    /// phone, e-mail and website, and always "generated … with Kelvo".
    [[nodiscard]] std::pair<QString, QString> footerLines() const;
    /// "Page %@ of %@" in the interface language and its digits.
    [[nodiscard]] QString pageLabel() const;
    [[nodiscard]] bool showsDisclaimer() const { return page == pages && disclaimer.has_value(); }
    [[nodiscard]] double width() const noexcept { return landscape ? paperHeight(paper) : paperWidth(paper); }
    [[nodiscard]] double height() const noexcept { return landscape ? paperWidth(paper) : paperHeight(paper); }

    /// A frame of the books' business on `paper`, with or without the letterhead, prepared on
    /// the day written `prepared`, as page `page` of `pages`; the caller fills the texts.
    [[nodiscard]] static PaperFrame of(const BusinessProfile& profile, const QString& workspaceName, bool branded,
                                       PaperSize paper, bool landscape, QString prepared, int page, int pages);
};

} // namespace kelvo
