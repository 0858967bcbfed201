/*
 * Turns the number of attention items, and the items themselves, into what the bell, the launcher
 * icon, the tab strip and the "Needs you" list show. Nothing here keeps state. needsYouLines comes
 * first and needsYouTops then places the lines it made.
 */
#include "app/views/attention/model/AttentionCentre.h"

#include "app/l10n/Tr.h"

namespace kelvo {

BellFace bellFace(std::size_t count) {
    if (count == 0) return {QStringLiteral("bell"), ColorRole::textTertiary, std::nullopt, tr("Nothing needs you")};
    const QString badge = count < 100 ? QString::fromStdString(L10n::number(count)) : QString::fromStdString(L10n::number(99)) + QLatin1Char('+');
    return {QStringLiteral("bell.fill"), ColorRole::textPrimary, badge, tr("Needs you: %ld", static_cast<long>(count))};
}

int launcherCount(bool sampleBooks, std::size_t count) { return sampleBooks ? 0 : static_cast<int>(count); }

QString initialTab(std::size_t count) { return QString::fromLatin1(count > 0 ? needsYouTab : activityTab); }

std::map<QString, int> tabCounts(std::size_t count) {
    if (count == 0) return {};
    return {{QString::fromLatin1(needsYouTab), static_cast<int>(count)}};
}

QString groupHeading(AttentionGroup group) {
    switch (group) {
    case AttentionGroup::money: return tr("Money");
    case AttentionGroup::ai: return tr("From AI apps");
    case AttentionGroup::books: return tr("Books");
    }
    // Reached only by a value outside the three cases above.
    return {};
}

std::vector<NeedsYouLine> needsYouLines(const std::vector<AttentionItem>& items) {
    std::vector<NeedsYouLine> lines;
    // Room for every item and at most three headings, so the pushes below never reallocate.
    lines.reserve(items.size() + 3);
    // One pass over the items per group; `i` stays the index into `items`, which the headings
    // don't shift.
    for (AttentionGroup group : {AttentionGroup::money, AttentionGroup::ai, AttentionGroup::books}) {
        bool headed = false;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].group != group) continue;
            if (!headed) lines.push_back({true, group, 0});
            headed = true;
            lines.push_back({false, group, i});
        }
    }
    return lines;
}

std::vector<int> needsYouTops(const std::vector<NeedsYouLine>& lines,
                              const std::function<int(std::size_t item)>& itemHeight) {
    std::vector<int> tops;
    tops.reserve(lines.size() + 1);
    int top = 0;
    for (const NeedsYouLine& line : lines) {
        tops.push_back(top);
        top += line.isHeading ? groupHeadingHeight : itemHeight(line.item);
    }
    // The closing entry is the whole height: a heading and two items of 50 give 0, 30, 80, 130,
    // and no lines give just 0.
    tops.push_back(top);
    return tops;
}

} // namespace kelvo
