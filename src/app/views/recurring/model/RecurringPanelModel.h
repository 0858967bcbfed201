#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "app/views/kit/model/Colors.h"
#include "app/views/kit/model/PanelParts.h"
#include "app/views/recurring/model/RecurringBasis.h"

namespace kelvo {

/// The detail panel of one recurring item as plain values: header, title block, notice, facts,
/// due and next runs, what it made, and the buttons of its state.
struct RecurringPanelView {
    struct Status {
        QString text;
        QString symbol;
        ColorRole color = ColorRole::textSecondary;
    };
    struct Notice {
        QString symbol;
        QString text;
        NoticeTone tone = NoticeTone::neutral;
        /// The "Review" link opens this record (the oldest draft).
        std::optional<RecurringRecord> review;
    };
    struct Fact {
        QString label; ///< English key
        QString value;
    };
    struct DueRow {
        LocalDate date;
        QString title;
        QString age;
        QString amount;
    };
    struct NextRow {
        QString title;
        std::optional<QString> note;
        QString amount;
    };
    struct MadeRow {
        RecurringRecord record;
        QString title;
        QString status;
        ColorRole statusColor = ColorRole::textTertiary;
        QString symbol;
        ColorRole symbolColor = ColorRole::textTertiary;
        QString amount;
    };
    enum class Action { edit, resume, duplicate, extend, pause, createDue };
    struct Button {
        QString title; ///< English key (translated by the button) or already filled
        QString symbol;
        bool primary = false;
        Action action = Action::edit;
    };

    QString kindTitle;
    std::optional<Uuid> previous;
    std::optional<Uuid> next;
    QString name;
    QString amount;
    ColorRole amountColor = ColorRole::textPrimary;
    std::optional<QString> converted;
    Status status;
    std::optional<Notice> notice;
    std::vector<Fact> facts;
    std::vector<DueRow> due;
    /// Shown only while the item is active and has runs ahead.
    std::optional<std::vector<NextRow>> nextRuns;
    bool showsSkipNext = false;
    std::optional<QString> madeDetail;
    std::optional<QString> madeLink;
    std::vector<MadeRow> made;
    QString madeEmpty;
    std::vector<Button> buttons;
    bool menuIncludesEdit = false;
    std::size_t madeCount = 0;
};

namespace RecurringPanelModel {

/// The panel of `facts` among the items listed in `order`.
[[nodiscard]] RecurringPanelView panel(const RecurringBasis& basis, const RecurringFacts& facts,
                                       const std::vector<Uuid>& order);
/// "Never", "On …" or "After 12 times · 8 left"; the times count the `before` runs made before
/// the item's start (`runsBeforeStart`).
[[nodiscard]] QString endsText(const RecurringItem& item, std::int64_t before = 0);
/// The note of a coming run: moved, its number of a limited item ("3rd of 5", going on from the
/// `before` runs made before the item's start), or "last".
[[nodiscard]] std::optional<QString> runNote(const RecurringItem& item, const RecurringRunDate& run,
                                             std::int64_t before = 0);

} // namespace RecurringPanelModel

} // namespace kelvo
