#include "app/views/attention/model/AttentionCentre.h"

#include <algorithm>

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
    return {};
}

std::vector<NeedsYouLine> needsYouLines(const std::vector<AttentionItem>& items) {
    std::vector<NeedsYouLine> lines;
    lines.reserve(items.size() + 3);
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

int needsYouHeight(const std::vector<AttentionItem>& items) {
    bool seen[3] = {false, false, false};
    for (const AttentionItem& item : items) seen[static_cast<int>(item.group)] = true;
    const long groups = std::count(std::begin(seen), std::end(seen), true);
    const long height = attentionRowHeight * static_cast<long>(items.size()) + groupHeadingHeight * groups;
    return static_cast<int>(std::min<long>(height, needsYouMaxHeight));
}

} // namespace kelvo
