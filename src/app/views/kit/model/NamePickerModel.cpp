/*
 * Turns names, suggestions and a typed query into the rows of a picker, and into the name taken
 * when the query is submitted. `groups` fills a source from the books; `list` and `submit` clean
 * the query alike and filter that source through the same helpers, so they work from the same
 * candidates. Nothing is kept between calls, so a changed query needs a new `list`.
 */
#include "app/views/kit/model/NamePickerModel.h"

#include <algorithm>

#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "core/base/UnicodeText.h"
#include "core/books/WorkspaceCore.h"
#include "core/chart/AccountGroups.h"

namespace kelvo::NamePickerModel {

namespace {

bool contains(const std::string& name, const std::string& query) {
    return UnicodeText::containsFolded(name, query, false);
}

bool equalIgnoringCaseAndAccents(const std::string& a, const std::string& b) {
    return UnicodeText::folded(a, true) == UnicodeText::folded(b, true);
}

// Suggestions not already among the names (ignoring case) and, with a query, containing it.
std::vector<std::string> extraSuggestions(const Source& source, const std::string& q) {
    std::vector<std::string> extra;
    for (const std::string& suggestion : source.suggested) {
        // Compared with all the names, not just those matching the query, so a suggestion the
        // names already hold stays out even when the query hides that name.
        const bool known = std::any_of(source.names.begin(), source.names.end(), [&](const std::string& name) {
            return UnicodeText::equalIgnoringCase(name, suggestion);
        });
        if (!known && (q.empty() || contains(suggestion, q))) extra.push_back(suggestion);
    }
    return extra;
}

std::vector<std::string> matches(const Source& source, const std::string& q) {
    // The source order is kept, and `submit` relies on it when it takes the first match.
    if (q.empty()) return source.names;
    std::vector<std::string> found;
    std::copy_if(source.names.begin(), source.names.end(), std::back_inserter(found),
                 [&](const std::string& name) { return contains(name, q); });
    return found;
}

} // namespace

List list(const Source& source, const std::string& query, const std::optional<std::string>& selection) {
    List result;
    result.query = cleanGroupName(query);
    const std::string& q = result.query;
    const std::vector<std::string> extra = extraSuggestions(source, q);
    const auto exactIn = [&](const std::vector<std::string>& names) {
        return std::any_of(names.begin(), names.end(),
                           [&](const std::string& name) { return equalIgnoringCaseAndAccents(name, q); });
    };
    // A query equal to a name or an offered suggestion gets no create row, since its own row is
    // there to pick.
    const bool exact = exactIn(source.names) || exactIn(extra);
    if (!q.empty() && !exact) result.rows.push_back({Row::Kind::create, q, std::nullopt, false});
    // Added for an empty query only, so this row and the create row never appear together.
    if (q.empty()) result.rows.push_back({Row::Kind::none, {}, std::nullopt, !selection.has_value()});
    for (const std::string& name : matches(source, q)) {
        const auto count = source.counts.find(name);
        // A name without an entry in `counts` shows no count rather than 0. The selection is
        // compared exactly, unlike the query.
        result.rows.push_back({Row::Kind::name, name,
                               count == source.counts.end() ? std::nullopt : std::optional<int>(count->second),
                               selection == name});
    }
    if (!extra.empty()) {
        // Taken before the suggestions are appended, so it is the index of the first one: with an
        // empty query and three names it is 4, after the none row and the names.
        result.suggestedFrom = result.rows.size();
        for (const std::string& suggestion : extra)
            result.rows.push_back({Row::Kind::suggestion, suggestion, std::nullopt, false});
    }
    result.showsEmptyNote = q.empty() && source.names.empty() && extra.empty();
    return result;
}

std::optional<std::string> submit(const Source& source, const std::string& query) {
    const std::string q = cleanGroupName(query);
    if (q.empty()) return std::nullopt;
    const std::vector<std::string> extra = extraSuggestions(source, q);
    // A full match wins over a partial one, and names over suggestions: with "Rental" listed
    // before "Rent", "rent" gives "Rent".
    for (const auto* names : {&source.names, &extra}) {
        for (const std::string& name : *names)
            if (UnicodeText::equalIgnoringCase(name, q)) return name;
    }
    const std::vector<std::string> found = matches(source, q);
    // A partial match counts among the names only: "renta" gives "Rental" if that is a name, but
    // becomes a new name if "Rental" is just a suggestion.
    return found.empty() ? q : found.front();
}

QString createTitle(std::string_view key, std::string_view name) {
    return kelvo::tr(key, BidiText::firstStrong(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))));
}

std::string choose(const std::string& name, const Existing& existing) {
    if (existing) {
        // The stored spelling is returned as it is; only a name that `existing` does not find, or
        // an unset `existing`, leads to the cleaned text.
        if (std::optional<std::string> stored = existing(name)) return *stored;
    }
    return cleanGroupName(name);
}

Source groups(const Workspace& books, AccountType type, const std::function<std::string(std::string_view)>& translate) {
    Source source;
    source.names = accountGroups(books, type);
    for (const Account& account : books.accounts) {
        // Keyed by the group exactly as the account holds it, which is how `list` looks the count
        // up; accounts of other types or without a group are not counted.
        if (account.type == type && account.group) ++source.counts[*account.group];
    }
    for (std::string_view suggestion : suggestedGroups(type)) {
        // A suggested group the books already carry under its source name is among the names
        // (which read in the interface language), so it is not offered a second time translated.
        const std::string key(suggestion);
        if (std::any_of(source.names.begin(), source.names.end(),
                        [&](const std::string& name) { return UnicodeText::equalIgnoringCase(name, key); }))
            continue;
        source.suggested.push_back(translate ? translate(suggestion) : key);
    }
    return source;
}

} // namespace kelvo::NamePickerModel
