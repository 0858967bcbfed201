/*
 * Works out a card's colours and the places of its buttons from plain values, without widgets.
 * rows() does the flow, and size() and place() both build on it, so the height and the corners
 * agree as long as a caller gives both the same sizes, width, spacing and flag.
 */
#include "app/views/chat/model/CardLayout.h"

#include <algorithm>

namespace kelvo::CardLayout {

Look look(CardTone tone) {
    switch (tone) {
    // The defaults of Look are the done colouring, so a change to them changes this tone too.
    case CardTone::done: return {};
    case CardTone::waiting:
        return {ColorRole::warning, ColorRole::warningSubtle, ColorRole::warning, 0.35, ColorRole::bgElevated, 1,
                ColorRole::warning, 0.8, 1};
    case CardTone::failed: return {ColorRole::negative, std::nullopt, ColorRole::border, 1, ColorRole::bgElevated, 1,
                                   ColorRole::border, 1, 1};
    case CardTone::quiet:
        return {ColorRole::textTertiary, std::nullopt, ColorRole::border, 1, ColorRole::bgActive, 0.5,
                ColorRole::border, 1, 0.7};
    }
    return {};
}

bool stacks(const std::optional<QString>& amount) { return !amount || amount->size() > 14; }

std::vector<Row> rows(const std::vector<QSize>& sizes, int width, int spacing, bool trailingLast) {
    std::vector<Row> result;
    Row current;
    int used = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const QSize size = sizes[i];
        int gap = 0;
        if (!current.items.empty()) {
            // With width 340 and spacing 8, buttons 100 and 150 wide use 258; one of 90 would need
            // 356 and starts the second row. The first button of a row is not tested, which is how
            // one wider than the width gets a row and no empty row comes before it.
            if (used + spacing + size.width() > width) {
                result.push_back(std::move(current));
                current = Row{};
                used = 0;
            } else {
                gap = spacing;
            }
        }
        current.items.push_back(static_cast<int>(i));
        current.height = std::max(current.height, size.height());
        used += size.width() + gap;
    }
    // The last row is still open when the loop ends; no buttons give no rows.
    if (!sizes.empty()) result.push_back(std::move(current));
    if (trailingLast && !result.empty()) result.back().trailing = true;
    return result;
}

QSize size(const std::vector<QSize>& sizes, std::optional<int> width, int spacing, bool trailingLast) {
    const int shown = width.value_or(openWidth);
    const std::vector<Row> split = rows(sizes, shown, spacing, trailingLast);
    int height = 0;
    for (const Row& row : split) height += row.height;
    // Spacing lies between rows and not after the last: two rows of 28 with 8 between them are 64
    // high.
    if (!split.empty()) height += spacing * static_cast<int>(split.size() - 1);
    return {shown, height};
}

std::vector<QPoint> place(const std::vector<QSize>& sizes, int width, int spacing, bool trailingLast) {
    std::vector<QPoint> points(sizes.size());
    int y = 0;
    for (const Row& row : rows(sizes, width, spacing, trailingLast)) {
        int x = 0;
        for (std::size_t k = 0; k < row.items.size(); ++k) {
            const int item = row.items[k];
            const bool last = k + 1 == row.items.size();
            // Points are stored by the button's position in the input, not by row. In a trailing
            // row 340 wide, a last button of 90 starts at 250, even when it is the row's one
            // button.
            points[static_cast<std::size_t>(item)] =
                last && row.trailing ? QPoint(width - sizes[static_cast<std::size_t>(item)].width(), y) : QPoint(x, y);
            x += sizes[static_cast<std::size_t>(item)].width() + spacing;
        }
        y += row.height + spacing;
    }
    return points;
}

} // namespace kelvo::CardLayout
