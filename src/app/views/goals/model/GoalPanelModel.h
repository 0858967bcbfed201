#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "app/views/goals/model/GoalDestination.h"
#include "app/views/kit/model/CardChip.h"
#include "app/views/kit/model/Colors.h"
#include "core/analytics/AnalyticsBooks.h"
#include "core/planning/GoalDetail.h"

namespace kelvo {

/// One fact of the panel's grid: a label, its value and the value's colour.
struct GoalFact {
    QString label;
    QString value;
    ColorRole color = ColorRole::textPrimary;
    friend bool operator==(const GoalFact&, const GoalFact&) = default;
};

/// One row of "what moves the goal": an icon, two lines, an amount and where a click leads.
struct GoalMover {
    QString symbol;
    QString title;
    std::optional<QString> sub;
    std::optional<QString> amount;
    GoalDestination destination;
};

/// The movers section: its title and rows; no rows, no section.
struct GoalMovers {
    QString title;
    std::vector<GoalMover> rows;
};

/// The action buttons at the foot of the panel.
enum class GoalPanelButton : std::uint8_t { nextTarget, planner, reminders, askWhy, ask };

/// The side panel of one goal as drawn for one state of the books.
struct GoalPanelView {
    QString kindLine;  ///< "Target · Cash"
    bool showsEdit = false;
    bool archived = false;
    QString title;
    QString current;
    bool currentNegative = false;
    QString phrase;    ///< "of $25,000 by Mar 31, 2027"
    QString captionLeft;
    std::optional<QString> captionRight;
    CardChip chip;
    QString sentence;
    std::vector<GoalFact> facts;
    GoalMovers movers;
    std::vector<GoalPanelButton> buttons;
    QString remindersTitle;
    std::vector<Uuid> reminderDocuments; ///< the invoices whose customers have an address
    QString question;                    ///< sent to the chat by "Ask AI"
    GoalDetail detail;
};

namespace GoalPanelModel {

/// The panel of `status` on `today`.
[[nodiscard]] GoalPanelView build(const AnalyticsBooks& books, const GoalStatus& status, LocalDate today);
/// The verdict's sentences (one to three, joined by spaces).
[[nodiscard]] QString sentence(const AnalyticsBooks& books, const GoalDetail& detail, LocalDate today);
/// The three facts chosen by the goal's kind and state.
[[nodiscard]] std::vector<GoalFact> facts(const AnalyticsBooks& books, const GoalDetail& detail, LocalDate today);
/// What moves the goal's metric.
[[nodiscard]] GoalMovers movers(const AnalyticsBooks& books, const Goal& goal, LocalDate today);
/// The question "Ask AI" hands to the chat.
[[nodiscard]] QString question(const GoalStatus& status, const CurrencyCode& currency);

} // namespace GoalPanelModel

} // namespace kelvo
