#include <QStringList>

#include <algorithm>

#include "app/views/recurring/model/SchedulePreview.h"

#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/NumberTakes.h"
#include "app/views/recurring/model/RecurringWording.h"
#include "core/money/Format.h"
#include "core/recurring/RecurringSchedule.h"

namespace kelvo {

SchedulePreview SchedulePreview::of(const RecurringItem& preview, LocalDate today, std::int64_t before) {
    LocalDate from = preview.generatedThrough ? preview.generatedThrough->addingDays(1) : preview.start;
    if (from < preview.start) from = preview.start;
    // An item that ends has every run left listed through its real last one (by its end, or
    // its count of runs, whichever comes first); one without an end is looked at over the
    // eight years ahead.
    LocalDate through = std::max(from, today).addingMonths(96);
    const std::optional<LocalDate> lastByCount = lastDate(preview);
    if (preview.end) through = *preview.end;
    // A shift over a weekend can move the last counted run a few days on.
    if (lastByCount && (!preview.end || lastByCount->addingDays(7) < *preview.end)) through = lastByCount->addingDays(7);
    const std::vector<RecurringRunDate> runs = runDates(preview, from, through);
    SchedulePreview box;
    const std::optional<LocalDate> last = runs.empty() ? std::nullopt : std::optional(runs.back().date);
    for (std::size_t i = 0; i < runs.size() && i < 3; ++i) {
        const RecurringRunDate& run = runs[i];
        Row row;
        row.date = RecurringWording::weekdayDate(run.date);
        QStringList parts;
        if (run.moved()) parts << RecurringWording::movedFrom(run.scheduled);
        bool numbered = false;
        if (preview.times)
            if (const auto number = runNumber(preview, run.date)) {
                numbered = true;
                const std::int64_t k = before + *number;
                const std::int64_t all = before + *preview.times;
                const QString label = RecurringWording::dayLabel(k);
                parts << (k == all ? tr("last, %@ of %ld", label, all) : tr("%@ of %ld", label, all));
            }
        if (!numbered && preview.end && last && run.date == *last) parts << tr("last");
        if (!parts.isEmpty()) row.note = BidiText::joined(parts);
        if (preview.amount.amount.signum() > 0)
            row.amount = QString::fromStdString(Format::money(preview.amount.amount, preview.amount.currency));
        box.rows.push_back(std::move(row));
    }
    if (runs.size() > 3) {
        if (!preview.end && !preview.times) {
            // Inside the sentence the rule's opening word loses its capital; the names of days
            // and months it holds keep theirs ("every 2 weeks, Friday"), as do German nouns.
            const QString rule = RecurringWording::ruleLine(preview);
            box.tail = tr("Then %@, no end", rule.left(1).toLower() + rule.mid(1));
        }
        else
            box.tail = trn("… last %2$@ · %1$ld runs", "… last %2$@ · 1 run", runs.size(),
                           RecurringWording::weekdayDate(*last));
    }
    return box;
}

QString SchedulePreview::unitLabel(int unit, const QString& every) {
    // The label follows the count typed beside it, by the language's plural rule ("2 weeks").
    // Arabic writes two with the dual alone ("كل أسبوعين"), so beside the typed figure two takes
    // the word a figure is read with ("كل ٢ أسبوع"), as a hundred does; text that is no count
    // takes the form for one.
    const std::optional<std::int64_t> typed =
        NumberTakes::wholeNumber().heldWhole(every.toStdString(), Format::state().locale);
    const std::int64_t n = typed && *typed > 0 ? *typed : 1;
    switch (unit) {
    case 0: return trn("days [unit]", "day", n);
    case 1: return trn("weeks [unit]", "week", n);
    case 2: return trn("months [unit]", "month", n);
    default: return trn("years [unit]", "year", n);
    }
}

} // namespace kelvo
