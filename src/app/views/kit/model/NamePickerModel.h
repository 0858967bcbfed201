#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "core/records/Account.h"

namespace kelvo {

struct Workspace;

/// What the name picker lists for a search, apart from drawing: a plain function of the names
/// on offer, the search text and the current choice. Shared by every picker of names (account
/// groups, where a holding is held).
namespace NamePickerModel {

/// The existing name, as stored, that a typed one stands for; none when it is new.
using Existing = std::function<std::optional<std::string>(const std::string& typed)>;

/// What a picker offers: existing names in their order with how many records use each, and
/// suggested names (already in the display language) nobody uses yet.
struct Source {
    std::vector<std::string> names;
    std::map<std::string, int> counts;
    std::vector<std::string> suggested;
};

/// One row of the list.
struct Row {
    enum class Kind { create, none, name, suggestion };
    Kind kind = Kind::name;
    /// The name the row stands for (the cleaned query for the create row; empty for none).
    std::string value;
    /// A count shown at the trailing edge; none: no detail.
    std::optional<int> count;
    /// The row is the current choice.
    bool isOn = false;
    friend bool operator==(const Row&, const Row&) = default;
};

/// The list for one search.
struct List {
    /// The search as it filters: white space runs made one blank, none at the ends.
    std::string query;
    /// The rows in order: create, none, matches, then suggestions.
    std::vector<Row> rows;
    /// Index of the first suggestion row (where the "SUGGESTED" heading goes); none: no section.
    std::optional<std::size_t> suggestedFrom;
    /// Nothing at all to list: the empty note shows.
    bool showsEmptyNote = false;
    friend bool operator==(const List&, const List&) = default;
};

/// The rows for `query` typed in the picker's search box with `selection` chosen. Matching
/// ignores letter case, accents count; the create row shows only when no name or suggestion
/// equals the query ignoring both case and accents.
[[nodiscard]] List list(const Source& source, const std::string& query, const std::optional<std::string>& selection);

/// The name Return picks for `query`: the first name or suggestion equal to it ignoring case,
/// else the first match, else the query itself; none for an empty query.
[[nodiscard]] std::optional<std::string> submit(const Source& source, const std::string& query);

/// The create row's title: the English key `key` (one "%@", such as "Create group “%@”") in the
/// interface language with the typed `name` filled in. In a right-to-left interface the name goes
/// into a first-strong isolate, so a Latin name ending in a bracket or digits keeps its order
/// and leaves the quotes around it in theirs.
[[nodiscard]] QString createTitle(std::string_view key, std::string_view name);

/// What choosing `name` stores: the existing name it stands for, else `name` cleaned.
[[nodiscard]] std::string choose(const std::string& name, const Existing& existing);

/// The group picker's offer for accounts of `type`: the groups of the books (archived accounts
/// counted), their account counts and the type's suggested groups passed through `translate`.
[[nodiscard]] Source groups(const Workspace& books, AccountType type,
                            const std::function<std::string(std::string_view)>& translate);

} // namespace NamePickerModel
} // namespace kelvo
