#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/documents/model/DocumentGroups.h"
#include "app/views/kit/model/Colors.h"

namespace kelvo {

/// A small pill of a row: its text (translated), colours and symbol.
struct RowBadge {
    QString text;
    ColorRole foreground = ColorRole::textSecondary;
    ColorRole background = ColorRole::bgActive;
    std::optional<QString> symbol;
    friend bool operator==(const RowBadge&, const RowBadge&) = default;
};

/// The badges and status symbol of a document row.
struct DocumentRowStatus {
    std::vector<RowBadge> badges;
    QString icon = QStringLiteral("doc.text");
    ColorRole iconRole = ColorRole::textTertiary;
};

/// A part of a row's second line, in its own colour when it names one.
struct SubtitlePart {
    QString text;
    std::optional<ColorRole> role;
    friend bool operator==(const SubtitlePart&, const SubtitlePart&) = default;
};

/// What one row of the documents list shows, made when the row is painted.
struct DocumentRowView {
    QString date;
    QString number;
    QString title;
    bool selected = false;
    bool voided = false;
    bool badgesBelow = false;
    /// The status symbol before the row (bills page); empty for none.
    QString icon;
    ColorRole iconRole = ColorRole::textTertiary;
    std::vector<RowBadge> badges;
    /// The agent that last changed the document, for its badge.
    std::optional<QString> agent;
    bool agentCompact = false;
    std::vector<SubtitlePart> subtitle;
    QString amount;
    ColorRole amountRole = ColorRole::textPrimary;
    bool amountStruck = false;
    std::optional<QString> amountDetail;
};

/// What a row reads besides itself: the books, the day and the page's state, with look-ups
/// the page answers from indexes.
struct RowInputs {
    const Workspace* books = nullptr;
    std::vector<TaxCode> codes;
    LocalDate today;
    DocumentKind kind = DocumentKind::invoice;
    std::string tab = "Unpaid";
    std::string brandFilter = "all";
    double listWidth = 1200;
    std::optional<Uuid> selectedID;
    std::optional<std::string> selectedRow;
    /// The contact's name; none for an unknown id.
    std::function<std::optional<std::string>(const Uuid&)> contactName;
    /// The account's display name; none for an unknown id.
    std::function<std::optional<std::string>(const Uuid&)> accountName;
    /// The agent that last changed the record; none when it was the user.
    std::function<std::optional<std::string>(const Uuid&)> agentName;
};

namespace DocumentRows {

/// The status of a row; `shortTexts` asks for the compact lateness badge.
[[nodiscard]] DocumentRowStatus status(const DocumentListRow& row, const RowInputs& inputs, bool shortTexts);
/// The second line's parts, joined by "  ·  " when shown.
[[nodiscard]] std::vector<SubtitlePart> subtitle(const DocumentListRow& row, const RowInputs& inputs);
/// The whole row.
[[nodiscard]] DocumentRowView row(const DocumentListRow& row, const RowInputs& inputs);
/// The row of an upcoming repeating bill.
[[nodiscard]] DocumentRowView repeatingRow(const RepeatingRun& run, const RowInputs& inputs);
/// The parts as one text.
[[nodiscard]] QString joined(const std::vector<SubtitlePart>& parts);
/// What a screen reader says for the row: its date, number and title, its badges and the agent
/// that made it, the parts of its second line, its amount and the amount under it, each shown
/// text once, in the order the eye meets them, joined by ", ".
[[nodiscard]] QString spokenText(const DocumentRowView& row);

} // namespace DocumentRows
} // namespace kelvo
