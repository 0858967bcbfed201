#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QString>

#include "app/views/kit/model/NumberTakes.h"
#include "core/money/Locale.h"
#include "core/provider/AIConnectionCheck.h"
#include "core/provider/AIProvider.h"

/// What the add-or-edit provider sheet holds and does, without widgets: its state through the
/// three steps (1 the kind grid, 2 the connection, 3 models and prices), the reasons it cannot go
/// on, what a connection check's result does to the model list, the one-click fixes, the model
/// table and the provider that saving stores.
namespace kelvo::ProviderSheet {

/// The sheet's state while it is open; nothing reaches the provider store before saving.
struct State {
    /// The stored provider being edited; none when adding. Never changes.
    std::optional<AIProvider> existing;
    /// 1 the kind grid, 2 the connection, any other value the models step.
    int step = 1;
    AIProvider draft;
    /// The key typed or pasted in this sheet (never prefilled).
    std::string key;
    bool showAdvanced = false;
    bool checking = false;
    std::optional<AIConnectionCheck> result;
    /// The models offered in step 3.
    std::vector<AIModel> models;
    /// The ids of the models ticked for use.
    std::set<std::string> chosen;
    /// The number style the price and limit texts are written and read in: the app's, as the
    /// sheet opened.
    Locale numbers{"en_US"};
    /// Price fields by model id and "|in" or "|out", as typed (US dollars per million tokens).
    std::map<std::string, std::string> prices;
    std::string newModel;
    std::string query;
    /// The monthly limit in US dollars as typed.
    std::string limit;
    /// A kind has been picked in step 1.
    bool picked = false;
};

/// The sheet opened for `kind`, the stored provider `existing` and `step` (an existing provider
/// never opens on the kind grid; nothing to start from always does), its prices and limit
/// written in the number style `numbers`.
[[nodiscard]] State make(std::optional<AIProviderKind> kind, std::optional<AIProvider> existing, int step,
                         const Locale& numbers);
/// Starts a fresh draft of `kind` (its catalogue models, recommended ones ticked); a typed key stays.
void pick(State& state, AIProviderKind kind);
/// A price written in the number style `numbers` for its field: two decimals, three for a
/// fraction below 0.1 ("3.00", "2.50", "0.075" in American English; "2,50" in German).
[[nodiscard]] std::string price(double value, const Locale& numbers);

// Step 2: the connection.

/// Why the connection step cannot go on (translated), or none.
[[nodiscard]] std::optional<QString> connectionMissing(const State& state);
/// The key a connection check sends: the typed key trimmed; else, editing a stored provider at
/// the same host, its stored key (looked up through `stored`); else empty. A stored key is never
/// sent to another host than the one it was saved for.
[[nodiscard]] std::string keyToUse(const State& state, const std::function<std::optional<std::string>(const Uuid&)>& stored);
/// The draft with the chosen models only: what a connection check checks.
[[nodiscard]] AIProvider providerToCheck(const State& state);
/// The chosen models in list order.
[[nodiscard]] std::vector<AIModel> modelsToKeep(const State& state);
/// Takes a finished check: the result, and when it found models (or is ok) its model list, new
/// prices, the chosen set without unavailable models (refilled when empty); `checking` ends.
void applyCheck(State& state, AIConnectionCheck check);
/// Sets the wire format: an override only when it differs from the kind's; clears the result.
void setFormat(State& state, AIFormat format);
/// Sets the base address; clears the result.
void setBaseURL(State& state, std::string baseURL);
/// Whether "Reset to …'s" shows: not for the custom kind, nor at the kind's own address.
[[nodiscard]] bool offersReset(const State& state);

/// A one-click fix of a check result.
struct Fix {
    enum class Kind { auth, format, retry };
    Kind kind = Kind::retry;
    AIAuthStyle auth = AIAuthStyle::bearer;
    AIFormat format = AIFormat::openai;
    bool operator==(const Fix&) const = default;
};
/// Applies a fix to the draft (the caller then checks again): a key style (opening the advanced
/// box) or a wire format, stored only where it differs from the kind's.
void applyFix(State& state, const Fix& fix);

/// What the result card shows for a check of `provider`.
struct CheckDescription {
    QString symbol;
    /// `ColorRole` of the title, as its number.
    int role = 0;
    QString title;
    std::optional<QString> detail;
    /// Button titles (translated) and their fixes.
    std::vector<std::pair<QString, Fix>> fixes;
    /// What the system or the provider said, as it said it (often in English): shown under
    /// our own sentence, never in its place.
    std::optional<QString> systemText;
};
[[nodiscard]] CheckDescription describe(const AIConnectionCheck& check, const AIProvider& provider);
/// What a screen reader is told of a check's outcome: its title, detail and the system's words,
/// in the order the card shows them, as plain text.
[[nodiscard]] QString spokenOutcome(const CheckDescription& description);

// The advanced box.

/// Sets the key style (none when it is the kind's); clears the result.
void setAuthStyle(State& state, AIAuthStyle style);
/// The key header name shown: the typed one, else the kind's ("api-key" for Azure).
[[nodiscard]] std::string headerNameShown(const State& state);
void setHeaderName(State& state, std::string name);
void addHeader(State& state);
/// Removes the header at `index`; nothing for a position not in the list.
void removeHeader(State& state, std::size_t index);
void setHeader(State& state, std::size_t index, std::optional<std::string> name, std::optional<std::string> value);
/// Stores the address text as typed; an empty text stores none.
void setQuery(State& state, std::string query);

// Step 3: models and prices.

/// The rows of the model table: filtered by the query (title or id, ignoring case), OpenRouter's
/// recommended first, at most 60 for OpenRouter without a query and 300 otherwise.
[[nodiscard]] std::vector<const AIModel*> shownModels(const State& state);
/// The search row shows from 13 models on.
[[nodiscard]] bool showsSearch(const State& state);
/// The footer's "%ld of %ld chosen": the chosen count and the available models plus chosen
/// unavailable ones.
[[nodiscard]] std::pair<std::size_t, std::size_t> chosenCount(const State& state);
/// A chosen model still lacks a usable price (never for a local kind).
[[nodiscard]] bool needsPrices(const State& state);
/// Adds the typed model (priced from the catalogue when it knows it), or only ticks one listed.
void addModel(State& state);
/// Whether Save is enabled.
[[nodiscard]] bool canSave(const State& state);
/// What a price or limit field takes: any decimals, no minus (a price below zero is no price,
/// and no limit is written empty).
inline constexpr NumberTakes priceTakes{};
/// The number in a price or limit text as its field holds it (`priceTakes` in the number style
/// `numbers`), the one reading of the fields, their marks and of saving: "1.000" is a thousand
/// in German and "1e3" no number; none for a blank text or one the field refuses, which it
/// marks and which keeps Save off.
[[nodiscard]] std::optional<double> readNumber(const std::string& text, const Locale& numbers);

/// What saving stores: the provider and the typed key (none when only blanks were typed).
struct Saved {
    AIProvider provider;
    std::optional<std::string> key;
};
[[nodiscard]] Saved saved(const State& state);

/// The English texts of the provider kinds that the sheet and the settings show (titles,
/// taglines, subtitles, key help), for the translation tables.
[[nodiscard]] QString kindTitle(AIProviderKind kind);
[[nodiscard]] QString kindTagline(AIProviderKind kind);
[[nodiscard]] QString kindSubtitle(AIProviderKind kind);
[[nodiscard]] QString kindKeyHelp(AIProviderKind kind);
/// `sentence` with the masked key "••••<hint>" in it kept as one left-to-right piece in a
/// right-to-left interface, so the dots stay before the hint; unchanged otherwise.
[[nodiscard]] QString withMaskedKey(QString sentence, const std::string& hint);

} // namespace kelvo::ProviderSheet
