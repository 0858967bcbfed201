#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QString>

#include "core/recurring/RecurringRuns.h"

namespace kelvo {

class AppStore;

/// One row of an item's action menu; the title is translated.
struct RecurringMenuItem {
    QString title;
    QString symbol;
    bool destructive = false;
    std::function<void()> action;
    /// Whether choosing it changes the books; showing what the item made only reads them.
    bool changesBooks = true;
};

/// Everything the user can do to one recurring item from the page and its panel: make its
/// next run now or its due runs, skip its next run, edit, duplicate, pause or resume, end it
/// now, delete it and open what it made. Every change is one `AppStore::perform` with its own
/// failure title; the two destructive ones ask first through the store's confirmation;
/// navigation only sets the store's fields. A plain value, made afresh where it is needed; it
/// keeps the store by reference (the store outlives every screen).
class RecurringActions {
public:
    RecurringActions(AppStore& store, RecurringItem item, std::function<void(const RecurringRun&)> made = {},
                     std::function<void()> deleted = {});

    /// The run "Create now" makes: the first due run, else the next run; none for a reminder
    /// or a paused item.
    [[nodiscard]] std::optional<LocalDate> nextToMake() const;
    /// The run "Skip next" passes over; none only for a paused item.
    [[nodiscard]] std::optional<LocalDate> nextToSkip() const;

    void createNow() const;
    void createDue() const;
    void skip() const;
    void edit() const;
    void duplicate() const;
    void setPaused(bool paused) const;
    void showMade() const;
    void open(const RecurringRecord& record) const;
    /// Asks, then deletes the item ("Delete…").
    void remove() const;
    /// Asks, then ends the item today ("End now…").
    void endNow() const;

    /// The copy "Duplicate" opens the editor on.
    [[nodiscard]] RecurringItem duplicated() const;
    /// The menu of the item, in order; "Edit…" only with `includeEdit`. `made` is how many
    /// records the item made when the caller knows it (else they are counted here).
    [[nodiscard]] std::vector<RecurringMenuItem> menuItems(bool includeEdit,
                                                           std::optional<std::size_t> made = std::nullopt) const;

private:
    AppStore& store_;
    RecurringItem item_;
    std::function<void(const RecurringRun&)> made_;
    std::function<void()> deleted_;
};

namespace RecurringNavigation {

/// Shows one entry the items made on the transactions screen at its month, selected.
void openEntry(AppStore& store, const Uuid& entryID, LocalDate date);
/// Shows the earliest of `drafts` still a draft on the transactions screen, or only that screen
/// when none is left.
void openDrafts(AppStore& store, const std::vector<Uuid>& drafts);

} // namespace RecurringNavigation

} // namespace kelvo
