/*
 * Turns a business profile and page settings into the colours and texts of a printed page's frame.
 * `PaperFrame::of` copies its inputs into a plain value, and the other methods work their results
 * out from those fields on each call, so a field changed later shows in the next result. The
 * accent runs from `paperAccent` through `hexColor`, with a grey to fall back on at each step.
 * `footerLines` gathers the parts that are present, passing the address through `oneLineAddress`,
 * and joins them last so that absent parts leave no separators.
 */
#include "app/views/reports/model/PaperFrame.h"

#include <QStringList>

#include "app/l10n/L10n.h"
#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/reports/model/ReportCaptions.h"

namespace kelvo {

namespace {

// Returns -1 for a character that is no hex digit, so a caller must test the result before using
// it in a sum.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void addPresent(QStringList& parts, const std::optional<std::string>& text) {
    if (text && !text->empty()) parts << QString::fromStdString(*text);
}

} // namespace

std::optional<PrintColor> hexColor(std::string_view text) {
    // The exact length also keeps the indexes below, 1 to 6, inside the text.
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    std::array<double, 3> channels{};
    for (std::size_t i = 0; i < 3; ++i) {
        const int high = hexDigit(text[1 + 2 * i]);
        const int low = hexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0) return std::nullopt;
        // Two digits make 0 to 255: "80" gives 8 * 16 + 0 = 128, then about 0.502. Dividing by the
        // integer 255 would turn every value but "FF" into 0.
        channels[i] = (high * 16 + low) / 255.0;
    }
    return PrintColor{channels[0], channels[1], channels[2]};
}

PrintColor paperAccent(const BusinessProfile& profile, bool branded) {
    if (!branded) return PrintInk::plainAccent;
    // A present invoice accent decides alone, even when it is no colour.
    const std::optional<std::string>& chosen = profile.invoiceAccent ? profile.invoiceAccent : profile.logoColor;
    if (!chosen) return PrintInk::plainAccent;
    return hexColor(*chosen).value_or(PrintInk::plainAccent);
}

QString oneLineAddress(std::string_view address) {
    QString text = QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size()));
    // Every kind of break becomes '\n', so one split handles them all. "\r\n" turns into two
    // breaks, and the empty piece between them is skipped.
    for (const QChar breakChar : {QChar(u'\r'), QChar(u'\v'), QChar(u'\f'), QChar(0x0085), QChar(0x2028), QChar(0x2029)})
        text.replace(breakChar, u'\n');
    QStringList pieces;
    for (QString piece : text.split(u'\n', Qt::SkipEmptyParts)) {
        qsizetype start = 0;
        qsizetype end = piece.size();
        while (start < end && (piece[start] == u' ' || piece[start] == u'\t')) ++start;
        while (end > start && (piece[end - 1] == u' ' || piece[end - 1] == u'\t')) --end;
        // A piece of only spaces and tabs ends with `start` equal to `end` and adds nothing, so no
        // doubled comma appears.
        if (end > start) pieces << piece.mid(start, end - start);
    }
    return pieces.join(QString::fromStdString(ListText::phraseComma()));
}

PaperFrame PaperFrame::of(const BusinessProfile& profile, const QString& workspaceName, bool branded, PaperSize paper,
                          bool landscape, QString prepared, int page, int pages) {
    PaperFrame frame;
    frame.profile = profile;
    frame.workspaceName = workspaceName;
    frame.branded = branded;
    frame.paper = paper;
    frame.landscape = landscape;
    frame.prepared = std::move(prepared);
    frame.page = page;
    // Must be the final page count, since `showsDisclaimer` finds the last page by comparing it
    // with `page`.
    frame.pages = pages;
    return frame;
}

QString PaperFrame::company() const {
    return QString::fromStdString(ReportCaptions::companyName(profile.legalName, workspaceName.toStdString()));
}

std::pair<QString, QString> PaperFrame::footerLines() const {
    QStringList first;
    if (const QString name = company(); !name.isEmpty()) first << name;
    if (profile.address) {
        if (const QString address = oneLineAddress(*profile.address); !address.isEmpty()) first << address;
    }
    // A tax ID reads left to right whatever the page: "47-3816205" must not turn into "3816205-47".
    if (profile.taxID && !profile.taxID->empty())
        first << tr("Tax ID %@", BidiText::leftToRight(QString::fromStdString(*profile.taxID)));
    QStringList second;
    if (branded) {
        addPresent(second, profile.phone);
        addPresent(second, profile.email);
        addPresent(second, profile.website);
    }
    // Added with or without the letterhead, so the second line always has a part, while the first
    // may have none.
    second << tr("generated %@ with Kelvo", prepared);
    // Each part keeps its own order; on a right-to-left page the line starts from the right, so
    // that a business name or a phone number in Latin script first does not turn it around.
    const auto line = [](const QStringList& parts) {
        // The direction mark is added after joining, and an empty line stays empty instead of
        // holding a lone invisible character.
        const QString text = BidiText::joined(parts);
        return BidiText::interfaceIsRightToLeft() && !text.isEmpty() ? QChar(u'\u200F') + text : text;
    };
    return {line(first), line(second)};
}

QString PaperFrame::pageLabel() const { return tr("Page %@ of %@", L10n::number(page), L10n::number(pages)); }

} // namespace kelvo
