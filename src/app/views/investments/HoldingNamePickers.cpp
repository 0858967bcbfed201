/*
 * Fills the settings of a name picker from the books, for the place a holding is held or for its
 * group. Names and counts are taken once, at the call, while the check of a typed name goes back
 * to the books each time it runs.
 */
#include "app/views/investments/HoldingNamePickers.h"

#include <vector>

#include "app/l10n/Tr.h"
#include "core/base/TextKey.h"
#include "core/investments/Holdings.h"
#include "core/investments/InvestmentOrdering.h"
#include "core/money/Format.h"

namespace kelvo {

NamePicker::Props holdingNamePickerProps(const Workspace& books, HoldingNameKind kind,
                                         std::optional<std::string> selection) {
    const bool place = kind == HoldingNameKind::heldAt;
    const std::vector<Holding> holdings(books.holdings.begin(), books.holdings.end());
    NamePicker::Props props;
    props.selection = std::move(selection);
    props.source.names = holdingNames(holdings, kind, Format::state().locale);
    // The counts are narrowed to int, the type that the plural label below takes; a count is
    // looked up by the exact spelling of its name.
    for (const auto& [name, count] : holdingNameCounts(holdings, kind)) props.source.counts[name] = static_cast<int>(count);
    props.symbol = place ? QStringLiteral("building.columns") : QStringLiteral("folder");
    props.none = QString::fromUtf8(place ? textKey("Not set") : textKey("No group"));
    props.search = QString::fromUtf8(place ? textKey("Find or add where it’s held") : textKey("Find or create a group"));
    props.create = QString::fromUtf8(place ? textKey("Add “%@”") : textKey("Create group “%@”"));
    props.empty = QString::fromUtf8(place ? textKey("Nothing yet. Type a broker, bank or wallet to add it.")
                                          : textKey("No groups yet. Type a name, e.g. Company treasury."));
    if (place) props.footer = QString::fromUtf8(textKey("Holdings held at the same place group together on Investments."));
    props.countLabel = [](int count) { return kelvo::trn("%ld holdings", "1 holding", count); };
    // A pointer is kept, not a copy, so the books must outlive the picker that holds these props.
    // A name added after this call is found by the check, though it is missing from the list built
    // above.
    const Workspace* source = &books;
    props.existing = [source, kind](const std::string& typed) { return existingHoldingName(*source, typed, kind); };
    return props;
}

} // namespace kelvo
