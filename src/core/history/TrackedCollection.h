#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/dates/LocalDate.h"
#include "core/records/ChangeSet.h"

namespace kelvo {

struct Workspace;

/// One part of the books that the change history watches: a list of records (named after the
/// books' field, "accounts", "entries"...) or a single value (named "settings", told apart by
/// its key, the books' field name such as "closedThrough").
///
/// A collection keeps no state: every operation works on its arguments only. Records of a list
/// are named by the upper-case 36-character text of their UUID, compared exactly (a lower-case
/// text names no record); a single value by its key.
struct TrackedCollection {
    /// The record changes between an earlier and a later state of the books, sorted by id text
    /// for a list; at most one change for a single value.
    using Diff = std::function<std::vector<RecordChange>(const Workspace& from, const Workspace& to)>;
    /// The image of the record with this id text in the books; none when there is none.
    using Current = std::function<std::optional<std::string>(const Workspace& books, std::string_view id)>;
    /// Puts an image into the books under this id text; no image removes the record.
    using Apply = std::function<void(Workspace& books, std::string_view id, const std::optional<std::string>& image)>;
    /// A short display label of the record an image holds; none when the image does not read.
    using Label = std::function<std::optional<std::string>(std::string_view image)>;
    /// The date on which the record an image holds is booked; none for records without one.
    using BookedOn = std::function<std::optional<LocalDate>(std::string_view image)>;

    /// "accounts", "entries", ... for a list; "settings" for every single value.
    std::string name;
    /// See `Diff`.
    Diff diff;
    /// First record whose id text equals the id (lists); the value when the id is its key,
    /// "null" for an unset optional value (single values).
    Current current;
    /// Lists: replaces the first record with that id text in place, or removes it (no image),
    /// or appends the record when no record has that id; throws `HistoryError::unreadable` for
    /// an image that does not read, leaving the list unchanged. Single values: replaces the
    /// value when the id is its key and the image reads ("null" unsets an optional value);
    /// otherwise changes nothing, and never throws.
    Apply apply;
    /// Lists: the record's label (see `tracked`). Single values: the key, whatever the image.
    Label label;
    /// Lists with a booking date (entries, documents, reconciliations, trades, revaluations):
    /// that date. Every other collection: none.
    BookedOn bookedOn;
};

/// The table of the 27 watched parts of the books, in the fixed order in which the diff walks
/// them: 18 lists (accounts, entries, contacts, taxCodes, recurring, documents, reconciliations,
/// taxFilings, reportNotes, scenarios, budgets, goals, importRules, attachments, brands,
/// holdings, trades, revaluations), then 9 single values (investmentSettings, setup, name,
/// rates, closedThrough, tax, profile, numbering, controlAccounts). Built once, on first use,
/// safely from any thread; read-only afterwards. Every other part of the books (pending
/// changes, proposals, agent settings, mappings, history...) is never recorded nor undone.
[[nodiscard]] const std::vector<TrackedCollection>& tracked();

/// The collection a record change belongs to: for "settings", the single value whose key is
/// the change's id; otherwise the first collection with the change's collection name. None
/// when no collection matches (a change written by a newer program, say).
[[nodiscard]] const TrackedCollection* trackedCollection(const RecordChange& change);

} // namespace kelvo
