#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "app/views/kit/model/Colors.h"
#include "core/setup/ProposalPreview.h"

namespace kelvo {

/// A small capsule with a text: the status of a proposal's row, or the "Difference" mark of the
/// opening line that balances the entry. `text` is an English key, translated when painted.
struct PartPill {
    QString text;
    ColorRole foreground = ColorRole::textSecondary;
    ColorRole background = ColorRole::bgHover;
    friend bool operator==(const PartPill&, const PartPill&) = default;
};

/// One column of a part table: its title (translated and upper-cased; empty for none), its
/// width in points (none: it takes the room the others leave), whether its cells sit at the
/// trailing edge, and whether a fixed width grows to its widest one-line cell (a column of the
/// program's own words, whose length depends on the language shown).
struct PartColumn {
    QString title;
    std::optional<int> width;
    bool trailing = false;
    bool fitsCells = false;
    friend bool operator==(const PartColumn&, const PartColumn&) = default;
};

/// One cell of a part table row: a text shown as it stands (names and values from the books and
/// the agent are never markup), in one of the table fonts and a colour role, struck through
/// when archived, wrapping or on one line; below it an optional second line; after it an
/// optional pill and a small aside. A cell with only a pill shows it at the cell's trailing edge.
struct PartCell {
    enum class Font : std::uint8_t { ui, uiSmall, uiMedium, digits };
    QString text;
    Font font = Font::ui;
    ColorRole role = ColorRole::textPrimary;
    bool struck = false;
    /// Onto as many lines as the text needs; else one line, cut with an ellipsis.
    bool wraps = false;
    /// A second line in the small font, `textTertiary`, wrapping; empty: none.
    QString second;
    std::optional<PartPill> pill;
    /// A small text after the text and the pill, `textTertiary`; empty: none.
    QString aside;
    friend bool operator==(const PartCell&, const PartCell&) = default;
};

/// One row of a part table, identified by the record it shows; one cell per column.
struct PartRow {
    std::string id;
    std::vector<PartCell> cells;
    /// The row's cells start at its top (a wrapped value); else they are centred.
    bool topAligned = false;
    /// A tint behind the row, at `tint` of the role's opacity; none: no background.
    std::optional<ColorRole> background;
    double tint = 1;
    friend bool operator==(const PartRow&, const PartRow&) = default;
};

/// What a part table shows: its columns and its rows in order.
struct PartTableModel {
    std::vector<PartColumn> columns;
    std::vector<PartRow> rows;
    friend bool operator==(const PartTableModel&, const PartTableModel&) = default;
};

/// The column title as a table head shows it: translated and upper-cased in the interface
/// language; empty stays empty.
[[nodiscard]] QString partColumnTitle(const char* key);

/// The pill of a row's status: "New", "Changed", "Renamed", "Archived" or "Kept".
[[nodiscard]] PartPill statusPill(ProposalPreview::Status status);

} // namespace kelvo
