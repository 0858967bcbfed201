#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Uuid.h"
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
    /// What a collection does, written once per record or value type (plain functions, so the
    /// table costs no type-erased callables); each takes the collection for its name or key.
    struct Operations {
        std::vector<RecordChange> (*diff)(const TrackedCollection& self, const Workspace& from, const Workspace& to);
        std::optional<std::string> (*current)(const TrackedCollection& self, const Workspace& books,
                                              std::string_view id);
        void (*apply)(const TrackedCollection& self, Workspace& books, std::string_view id,
                      const std::optional<std::string>& image);
        std::optional<std::string> (*label)(const TrackedCollection& self, std::string_view image);
        std::optional<LocalDate> (*bookedOn)(std::string_view image);
    };

    /// "accounts", "entries", ... for a list; "settings" for every single value.
    std::string name;
    /// A single value's key, the books' field name ("closedThrough"); empty for a list.
    std::string key;
    /// Single values recorded in parts (the rate table, the profile): changes name a part as
    /// "<key>.<part>", and the operations answer for those ids as well as for the key itself.
    bool inParts = false;
    /// The operations of the collection's type; static, never null.
    const Operations* operations = nullptr;

    /// The record changes between an earlier and a later state of the books, sorted by id text
    /// for a list; at most one change for a single value, or one per changed part.
    [[nodiscard]] std::vector<RecordChange> diff(const Workspace& from, const Workspace& to) const {
        return operations->diff(*this, from, to);
    }
    /// Lists: the image of the first record whose id text equals the id. Single values: the
    /// value's image when the id is its key ("null" for an unset optional value), or a part's.
    /// None when there is no such record.
    [[nodiscard]] std::optional<std::string> current(const Workspace& books, std::string_view id) const {
        return operations->current(*this, books, id);
    }
    /// Lists: replaces the first record with that id text in place, or removes it (no image),
    /// or appends the record when no record has that id; throws `HistoryError::unreadable` for
    /// an image that does not read, leaving the list unchanged. Single values: replaces the
    /// value (or a part of it) when the id is its key (or names the part) and the image reads
    /// ("null" unsets an optional value); otherwise changes nothing, and never throws.
    void apply(Workspace& books, std::string_view id, const std::optional<std::string>& image) const {
        operations->apply(*this, books, id, image);
    }
    /// Lists: the label of the record an image holds (see `tracked`), none when the image does
    /// not read. Single values: the key, whatever the image.
    [[nodiscard]] std::optional<std::string> label(std::string_view image) const {
        return operations->label(*this, image);
    }
    /// Lists with a booking date (entries, documents, reconciliations, trades, revaluations):
    /// the date of the record an image holds. Every other collection: none.
    [[nodiscard]] std::optional<LocalDate> bookedOn(std::string_view image) const {
        return operations->bookedOn(image);
    }
};

/// The table of the 29 watched parts of the books, in the fixed order in which the diff walks
/// them: 18 lists (accounts, entries, contacts, taxCodes, recurring, documents, reconciliations,
/// taxFilings, reportNotes, scenarios, budgets, goals, importRules, attachments, brands,
/// holdings, trades, revaluations), then 11 single values (investmentSettings, setup, name,
/// rates, closedThrough, tax, profile, numbering, controlAccounts, statementMappings,
/// tradeMappings). Built once, on first use, safely from any thread; read-only afterwards.
/// Every other part of the books (pending changes, proposals, agent settings, history...) is
/// never recorded nor undone.
[[nodiscard]] const std::vector<TrackedCollection>& tracked();

/// The record id named by `text`, only when `text` is its exact upper-case form: the history
/// names records by that text and compares it case-sensitively.
[[nodiscard]] std::optional<Uuid> exactRecordId(std::string_view text);

/// The collection a record change belongs to: for "settings", the single value whose key is
/// the change's id; otherwise the first collection with the change's collection name. None
/// when no collection matches (a change written by a newer program, say).
[[nodiscard]] const TrackedCollection* trackedCollection(const RecordChange& change);

} // namespace kelvo
