#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <QString>

#include "app/views/recurring/model/RecurringWording.h"
#include "core/analytics/AnalyticsBooks.h"
#include "core/base/Decimal.h"
#include "core/books/SharedBooks.h"
#include "core/records/Contact.h"
#include "core/recurring/RecurringRuns.h"

namespace kelvo {

/// What the recurring screens ask of one item on one day, worked out once.
struct RecurringFacts {
    const RecurringItem* item = nullptr;
    /// Place among the books' recurring items.
    std::size_t order = 0;
    RecurringState state = RecurringState::active;
    /// The runs due today, oldest first.
    std::vector<LocalDate> due;
    /// The next run after today, not ignoring the pause.
    std::optional<LocalDate> next;
    RecurringMakes makes = RecurringMakes::entry;
    bool transfer = false;
    /// The item brings money in (whatever it makes).
    bool incoming = false;
    /// One run's expected amount in the reporting currency, unrounded.
    Decimal expected;
    /// The expected amount over one month, rounded to 2 places.
    Decimal monthly;
    /// The amount it made last, when it made something.
    std::optional<Decimal> lastAmount;
    /// Draft entries and documents it made.
    std::int64_t drafts = 0;
    /// Everything it made, of any status.
    std::int64_t records = 0;
    /// The texts a search looks in, folded for finding (`SearchText`): name, both accounts'
    /// display names, the contact's name.
    QString searchText;
};

/// The books seen by the recurring screens on one day: each item's state, due and next runs,
/// kind, money and what it made, from one pass over the books' entries and documents. Made
/// once per books state and day; a page rebuilds it when either changes, never per row,
/// keystroke or paint.
///
/// Holds the books its facts, its analytics index and the positions of the documents the items
/// made point into: it stays whole however the store's books move on. Neither copied nor moved.
class RecurringBasis {
public:
    RecurringBasis(SharedBooks books, LocalDate today);
    RecurringBasis(const RecurringBasis&) = delete;
    RecurringBasis& operator=(const RecurringBasis&) = delete;

    [[nodiscard]] const Workspace& books() const noexcept { return *books_; }
    [[nodiscard]] LocalDate today() const noexcept { return today_; }
    [[nodiscard]] const AnalyticsBooks& analytics() const noexcept { return *analytics_; }
    [[nodiscard]] const RecurringMadeIndex& made() const noexcept { return made_; }
    /// Every item, in the books' order.
    [[nodiscard]] const std::vector<RecurringFacts>& items() const noexcept { return items_; }
    /// The facts of the item with that id; none when the books hold no such item.
    [[nodiscard]] const RecurringFacts* facts(const Uuid& id) const;
    /// The account with that id; none when there is none.
    [[nodiscard]] const Account* account(const Uuid& id) const { return analytics_->account(id); }
    /// The contact with that id; none for none or an unknown id.
    [[nodiscard]] const Contact* contact(const std::optional<Uuid>& id) const;
    /// The account's display name, "—" when the books hold no such account.
    [[nodiscard]] QString accountName(const Uuid& id) const;
    /// What the item made, newest first.
    [[nodiscard]] std::vector<RecurringRecord> records(const RecurringItem& item) const;

private:
    SharedBooks books_;
    LocalDate today_;
    std::unique_ptr<AnalyticsBooks> analytics_;
    RecurringMadeIndex made_;
    std::vector<RecurringFacts> items_;
    std::unordered_map<Uuid, std::size_t> byID_;
};

} // namespace kelvo
