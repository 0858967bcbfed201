#pragma once

// The operations behind the lists of the tracked table (see TrackedCollection.h), shared by the
// files that build the table: each instantiates them for its own group of record types, so no
// one file compiles all of them. Only for the history's own sources.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/books/WorkspaceCore.h"
#include "core/history/HistoryDiff.h"
#include "core/history/HistoryError.h"
#include "core/history/RecordImage.h"
#include "core/history/TrackedCollection.h"

namespace kelvo::tracking {

// Position of the first record of `list` with the id named by `text`.
template <typename T>
std::optional<std::size_t> findRecord(const RecordList<T>& list, std::string_view text) {
    const auto id = exactRecordId(text);
    if (!id) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].id == *id) {
            return i;
        }
    }
    return std::nullopt;
}

template <typename T>
using LabelRule = std::string (*)(const T&);
template <typename T>
using DateRule = std::optional<LocalDate> (*)(const T&);

// The operations of a tracked list of the books: `Path` is its field, `Label` and `Date` its
// label and booking-date rules (no date rule: booked on no date).
template <typename T, RecordList<T> Workspace::*Path, LabelRule<T> Label, DateRule<T> Date = nullptr>
struct ListOperations {
    static std::vector<RecordChange> diff(const TrackedCollection& self, const Workspace& from, const Workspace& to) {
        return diffRecords<T>(self.name, from.*Path, to.*Path);
    }

    static std::optional<std::string> current(const TrackedCollection&, const Workspace& books, std::string_view id) {
        const RecordList<T>& list = books.*Path;
        const auto at = findRecord(list, id);
        return at ? recordImage(list[*at]) : std::nullopt;
    }

    static void apply(const TrackedCollection&, Workspace& books, std::string_view id,
                      const std::optional<std::string>& image) {
        RecordList<T>& list = books.*Path;
        const auto at = findRecord(list, id);
        if (!image) {
            if (at) {
                list.erase(*at);
            }
            return;
        }
        auto record = readRecordImage<T>(*image);
        if (!record) {
            throw HistoryError::unreadable();
        }
        // A record put back after a removal takes the last place, not its former one.
        if (at) {
            list.replace(*at, std::move(*record));
        } else {
            list.append(std::move(*record));
        }
    }

    static std::optional<std::string> label(const TrackedCollection&, std::string_view image) {
        const auto record = readRecordImage<T>(image);
        return record ? std::optional<std::string>(Label(*record)) : std::nullopt;
    }

    static std::optional<LocalDate> bookedOn(std::string_view image) {
        if constexpr (Date == nullptr) {
            return std::nullopt;
        } else {
            const auto record = readRecordImage<T>(image);
            return record ? Date(*record) : std::nullopt;
        }
    }

    static constexpr TrackedCollection::Operations operations{&diff, &current, &apply, &label, &bookedOn};
};

template <typename T, RecordList<T> Workspace::*Path, LabelRule<T> Label, DateRule<T> Date = nullptr>
TrackedCollection listCollection(std::string name) {
    return TrackedCollection{std::move(name), "", false, &ListOperations<T, Path, Label, Date>::operations};
}

/// Joins the parts of a label: "1200 · Bank".
[[nodiscard]] std::string joinedLabel(std::string_view first, std::string_view second);

/// The tracked lists of each group, in table order.
[[nodiscard]] std::vector<TrackedCollection> ledgerLists();
[[nodiscard]] std::vector<TrackedCollection> reviewLists();
[[nodiscard]] std::vector<TrackedCollection> holdingLists();

} // namespace kelvo::tracking
