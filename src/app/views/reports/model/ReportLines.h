#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QString>

#include "app/views/kit/model/Colors.h"
#include "app/views/reports/model/ReportTableFit.h"
#include "core/books/WorkspaceCore.h"
#include "core/reports/AgingOptions.h"

namespace kelvo {

/// One line of the report table: a row, a quiet line for a section with nothing in it, a
/// customer with its one document inside, or a balance-sheet group folded into its total.
struct ReportLine {
    ReportRow row;
    /// The number of accounts folded into a group line; none for every other line.
    std::optional<int> folded;
    /// The line stands for a section with nothing in it.
    bool emptySection = false;
    /// The one document row drawn inside its group's line.
    std::optional<ReportRow> single;
    /// The balance sheet's "Liabilities + equity" row, drawn as the check line.
    bool checkLine = false;
    friend bool operator==(const ReportLine&, const ReportLine&) = default;
};

/// A font weight the report views use.
enum class ReportWeight : std::uint8_t { regular, medium, semibold, bold };

/// How one line is drawn: the label's font and colour and indent, the space around it, and
/// what it holds.
struct ReportLineLook {
    double labelPixels = 14;
    ReportWeight labelWeight = ReportWeight::regular;
    ColorRole labelColor = ColorRole::textPrimary;
    /// The label's indent from the line's leading edge.
    double leading = 0;
    double above = 5;
    double below = 5;
    /// Space above the line's background (the bands').
    double bandInset = 0;
    bool band = false;
    /// A heading draws no figures.
    bool heading = false;
    /// A one-point rule in the border colour along the top edge.
    bool rule = false;
    /// The figures in the semibold amount font (subtotal, total and grand rows).
    bool semiboldFigures = false;
    bool showsFigures = true;
    friend bool operator==(const ReportLineLook&, const ReportLineLook&) = default;
};

/// The account code and name a line's label shows.
struct ReportLabelParts {
    std::optional<QString> code;
    QString name;
    friend bool operator==(const ReportLabelParts&, const ReportLabelParts&) = default;
};

/// One heading cell of the table's header line.
struct ReportHeadCell {
    QString title;
    bool emphasised = false;
    bool lock = false;
    /// 12 points of space on its leading side (the total or latest year).
    bool setApart = false;
    friend bool operator==(const ReportHeadCell&, const ReportHeadCell&) = default;
};

/// What the rows of the report table show: which lines, how each is drawn and labelled, the
/// header line's headings and the column stepper's caption.
namespace ReportLines {

/// The shaded summary rows of a kind ("gross", "assets.total", "change", "owed" ...).
[[nodiscard]] bool isBand(ReportKind kind, const std::string& id);
/// The lines of the table above its result row, with the groups in `opened` unfolded.
[[nodiscard]] std::vector<ReportLine> lines(const Report& report, const std::set<std::string>& opened);
/// The row a click on the line acts on: its single document, else its row.
[[nodiscard]] const ReportRow& target(const ReportLine& line);
/// The line takes clicks: it names an account or a document, is folded, or is opened.
[[nodiscard]] bool interactive(const ReportLine& line, const std::set<std::string>& opened);
/// How the line is drawn; `first` for the table's first line.
[[nodiscard]] ReportLineLook look(const ReportLine& line, const Report& report, bool first);
/// The height of a line whose label and second line take `content`: its space above and below
/// around them, at least 28, and a band's space above its background on top of that, so the
/// background keeps the band's own space around the label.
[[nodiscard]] double height(const ReportLineLook& look, double content);
/// The code and name of the line's label.
[[nodiscard]] ReportLabelParts labelParts(const ReportLine& line, const Report& report, const Workspace& books,
                                          bool showsCodes);
/// The tooltip of a line: "Open" and the document, or the account's entries; none otherwise.
[[nodiscard]] std::optional<QString> help(const ReportLine& line, const Report& report);
/// The chevron of a line: "chevron.right" folded, "chevron.down" opened, none otherwise.
[[nodiscard]] std::optional<QString> chevron(const ReportLine& line, const std::set<std::string>& opened);
/// "1 account" or "%ld accounts" on a folded line; none otherwise.
[[nodiscard]] std::optional<QString> foldedCaption(const ReportLine& line);
/// "1 day late" or "%ld days late".
[[nodiscard]] QString lateBadge(int days);

/// The heading of the label column.
[[nodiscard]] QString firstHeading(const Report& report, const AgingOptions& aging);
/// The heading of column `index`: an aging bucket's short heading, else the given title.
[[nodiscard]] QString columnTitle(const Report& report, const AgingOptions& aging, int index,
                                  const std::vector<QString>& titles);
/// The heading cell of column `index`, with the books closed through `closed`.
[[nodiscard]] ReportHeadCell headCell(const Report& report, const ReportTableFit& fit, const AgingOptions& aging,
                                      int index, const std::vector<QString>& titles, LocalDate closed);
/// The caption of the hidden earlier columns beside the stepper.
[[nodiscard]] QString stepperCaption(const Report& report, const ReportTableFit& fit, const AgingOptions& aging,
                                     const std::vector<QString>& titles);
/// Whether the header line shows: two or more figure columns, the change column counted.
[[nodiscard]] bool showsHeader(const ReportTableFit& fit);

} // namespace ReportLines

} // namespace kelvo
