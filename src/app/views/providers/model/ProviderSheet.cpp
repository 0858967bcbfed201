/*
 * Holds the state logic of the sheet that adds or edits a provider, as free functions over one
 * State value, without widgets. make or pick fills the state, the setters edit its draft,
 * applyCheck merges in what a connection check found, and saved turns the result into a provider
 * and an optional key. Prices and the monthly limit stay text in the user's number style until
 * readNumber parses them. A price is filed under the model's id plus "|in" or "|out", and ticked
 * models are a set of ids beside the list. Optional draft fields such as format and auth style
 * hold a value when it differs from the kind's default.
 */
#include "app/views/providers/model/ProviderSheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/chat/OwnServerText.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/Colors.h"
#include "app/views/kit/model/NumberTakes.h"
#include "app/views/kit/model/SpokenText.h"
#include "core/base/TextKey.h"
#include "core/base/UnicodeText.h"
#include "core/money/Format.h"
#include "core/money/NumberInput.h"
#include "core/provider/AICatalog.h"
#include "core/provider/ProviderURL.h"

namespace kelvo::ProviderSheet {

namespace {

// Blanks around a pasted key don't count, and a key of nothing but blanks counts as no key.
std::string trimmedKey(const std::string& key) { return std::string(UnicodeText::trimmingWhitespace(key)); }

// Overwrites the text already held for these models. A model without a price gets no entry, which
// needsPrices reads as a price still missing.
void fillPrices(State& state, const std::vector<AIModel>& models) {
    for (const AIModel& model : models) {
        if (model.input) state.prices[model.id + "|in"] = price(*model.input, state.numbers);
        if (model.output) state.prices[model.id + "|out"] = price(*model.output, state.numbers);
    }
}

// `value` with `decimals` decimals, written in the number style `numbers` for a field.
std::string written(double value, int decimals, const Locale& numbers) {
    // Going through text and Decimal rounds the double to the wanted decimals, so a field shows
    // 0.10 and not the binary tail of 0.1. Text that doesn't parse as a Decimal leaves the field
    // empty.
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    const std::optional<Decimal> exact = Decimal::parse(text);
    return exact ? NumberInput::exact(*exact, numbers, decimals) : std::string();
}

// The limit a sheet opens with: none for a local kind, else twenty dollars.
std::string startingLimit(AIProviderKind kind, const Locale& numbers) {
    return ProviderKinds::isLocal(kind) ? std::string() : written(20, 2, numbers);
}

// Lowercased, so the same host in other letter case still matches; an edit of the path alone
// leaves the result unchanged. An address that doesn't parse gives an empty string.
std::string hostOf(const std::string& baseURL) {
    const auto url = ProviderURL::parse(baseURL);
    return url ? UnicodeText::lowercased(url->host) : std::string();
}

// The stored key still belongs to the address being edited: same host as when it was saved.
bool storedKeyFits(const State& state) {
    // The hint is what shows that a key was saved: the key itself isn't in the state, and keyToUse
    // fetches it through a callback.
    return state.existing && !state.existing->keyHint.empty() &&
           hostOf(state.existing->baseURL) == hostOf(state.draft.baseURL);
}

QString noHttps(std::string address) {
    for (std::size_t at = address.find("https://"); at != std::string::npos; at = address.find("https://", at))
        address.erase(at, 8);
    return QString::fromStdString(address);
}

} // namespace

// A fraction below 0.1 gets a third decimal, as two would lose much of it: 0.075 stays 0.075 and
// doesn't become 0.08. 0.15 gets two, and so do 3 and 0, which are whole.
std::string price(double value, const Locale& numbers) {
    const bool whole = std::floor(value) == value;
    return written(value, !whole && value < 0.1 ? 3 : 2, numbers);
}

// Opens in one of three ways: on an existing provider, on a new one of a given kind, or with
// neither, when the kind is still to be picked. An existing provider wins over `kind`.
State make(std::optional<AIProviderKind> kind, std::optional<AIProvider> existing, int step, const Locale& numbers) {
    State state;
    state.numbers = numbers;
    state.existing = existing;
    std::optional<AIProvider> starting = existing;
    if (!starting && kind)
        starting = AIProvider(Uuid::random(), *kind, std::nullopt, std::nullopt, AICatalog::defaults(*kind),
                              std::nullopt, "");
    // With nothing to start from, the draft is still a complete custom provider, so the other
    // functions can read it before a kind is picked.
    state.draft = starting ? *starting
                           : AIProvider(Uuid::random(), AIProviderKind::custom, std::nullopt, std::nullopt, {},
                                        std::nullopt, "");
    // Step 1 is for a sheet with nothing to start from, whatever `step` says, or for a new
    // provider asked to open there. Otherwise the sheet starts at 2 or later: an existing provider
    // with step 1 opens at 2, with step 3 at 3.
    if (!starting || (!existing && step == 1))
        state.step = 1;
    else
        state.step = std::max(step, 2);
    if (starting) {
        state.models = starting->models;
        for (const AIModel& model : starting->models) {
            // A saved provider's models were chosen before, so they are ticked again unless found
            // unavailable; an unset `unavailable` counts as available. Of a new provider's
            // catalogue models, the recommended ones are ticked.
            const bool qualifies = existing ? model.unavailable != std::optional<bool>(true) : model.recommended;
            if (qualifies) state.chosen.insert(model.id);
        }
        state.picked = true;
        // Opens the advanced part when the provider already uses something set there, so that a
        // setting in force isn't hidden.
        state.showAdvanced = starting->kind == AIProviderKind::custom || starting->authStyle.has_value() ||
                             !starting->headers().empty() || (starting->query && !starting->query->empty());
        fillPrices(state, starting->models);
        state.limit = starting->monthlyLimit ? written(*starting->monthlyLimit, 2, numbers)
                                             : startingLimit(starting->kind, numbers);
    } else {
        state.limit = startingLimit(AIProviderKind::custom, numbers);
    }
    return state;
}

// Starts over with a new draft under a new id, so name, address and other edits made for the
// former kind are gone. Models, choice, prices, limit and check result are then rebuilt to match.
void pick(State& state, AIProviderKind kind) {
    state.picked = true;
    state.draft = AIProvider(Uuid::random(), kind, std::nullopt, std::nullopt, AICatalog::defaults(kind), std::nullopt, "");
    state.models = state.draft.models;
    state.chosen.clear();
    for (const AIModel& model : state.models)
        if (model.recommended) state.chosen.insert(model.id);
    // Cleared first, because fillPrices writes entries for the models it is given and leaves
    // others in place; the former kind's prices would stay behind.
    state.prices.clear();
    fillPrices(state, state.models);
    state.limit = startingLimit(kind, state.numbers);
    state.showAdvanced = kind == AIProviderKind::custom;
    state.result.reset();
}

// Gives the first thing missing, in the order name, address, key, so one hint shows at a time. No
// value means that the connection step is complete.
std::optional<QString> connectionMissing(const State& state) {
    if (UnicodeText::trimmingBlanks(state.draft.name).empty()) return kelvo::tr("Give it a name to continue.");
    const auto url = ProviderURL::parse(state.draft.baseURL);
    if (!url || url->host.empty()) return kelvo::tr("Add the base URL to continue.");
    const AIProviderKind kind = state.draft.kind;
    // A custom provider may go without a key. For an existing provider the stored key will do
    // while the host is unchanged; once the host is edited, the key has to be typed again.
    if (ProviderKinds::needsKey(kind) && kind != AIProviderKind::custom && trimmedKey(state.key).empty() &&
        !storedKeyFits(state))
        return kelvo::tr("Paste the key to continue.");
    return std::nullopt;
}

// A typed key wins. The stored one is asked for only while the draft still points at the host it
// was saved for, so an edited address doesn't get a key meant for another host. An empty result
// means that there is no key to send.
std::string keyToUse(const State& state, const std::function<std::optional<std::string>(const Uuid&)>& stored) {
    const std::string typed = trimmedKey(state.key);
    if (!typed.empty()) return typed;
    if (state.existing && hostOf(state.existing->baseURL) == hostOf(state.draft.baseURL))
        return stored(state.existing->id).value_or("");
    return {};
}

// Walks the list rather than the set of ids, so the models keep the list's order and an id that is
// no longer listed is left out.
std::vector<AIModel> modelsToKeep(const State& state) {
    std::vector<AIModel> kept;
    for (const AIModel& model : state.models)
        if (state.chosen.contains(model.id)) kept.push_back(model);
    return kept;
}

// Carries the draft's unsaved address, format and auth style, so the check tries what is on
// screen. Prices typed in the sheet aren't read here; saved does that.
AIProvider providerToCheck(const State& state) {
    AIProvider provider = state.draft;
    provider.models = modelsToKeep(state);
    return provider;
}

// Merges a finished check into the sheet without losing the user's work: typed prices stay, and so
// do ticks, except on models now found unavailable. The order matters: unavailable models are
// unticked before the test for an empty choice, and the check is moved away last because its
// fields are read until then.
void applyCheck(State& state, AIConnectionCheck check) {
    const bool ok = check.outcome.verdict == AIConnectionCheck::Outcome::Case::ok;
    // A check that failed and brought no models leaves the list, the ticks and the prices as they
    // were.
    if (!check.models.empty() || ok) {
        // Collected before the list is replaced, since afterwards it couldn't be told which models
        // are new.
        std::set<std::string> known;
        for (const AIModel& model : state.models) known.insert(model.id);
        // Copied, not moved: the check is kept as the result, and describe counts its models.
        state.models = check.models;
        for (const AIModel& model : state.models) {
            // A model listed before keeps its price text as it stands. If the user emptied the
            // field, the listed price doesn't come back.
            if (known.contains(model.id)) continue;
            // A new model may still have text from an earlier list that it was in; that text wins
            // over the listed price.
            if (model.input && !state.prices.contains(model.id + "|in"))
                state.prices[model.id + "|in"] = price(*model.input, state.numbers);
            if (model.output && !state.prices.contains(model.id + "|out"))
                state.prices[model.id + "|out"] = price(*model.output, state.numbers);
        }
        for (const AIModel& model : state.models)
            if (model.unavailable == std::optional<bool>(true)) state.chosen.erase(model.id);
        // A new choice is proposed only when no tick is left. If even one remains, nothing is
        // added to it.
        if (state.chosen.empty()) {
            // A model just found unavailable is not chosen again.
            std::vector<const AIModel*> offered;
            for (const AIModel& model : state.models)
                if (model.unavailable != std::optional<bool>(true)) offered.push_back(&model);
            // Ticks at most eight recommended models, in list order.
            for (const AIModel* model : offered) {
                if (state.chosen.size() == 8) break;
                if (model->recommended) state.chosen.insert(model->id);
            }
            // With none recommended, the first few offered are ticked: three for a local kind, two
            // for others. A local server offering five gets its first three ticked, one offering a
            // single model just that one.
            if (state.chosen.empty()) {
                const std::size_t count = ProviderKinds::isLocal(state.draft.kind) ? 3 : 2;
                for (std::size_t i = 0; i < offered.size() && i < count; ++i) state.chosen.insert(offered[i]->id);
            }
        }
    }
    state.result = std::move(check);
    state.checking = false;
}

// The kind's own format is stored as no value, so the draft goes on following the kind. The last
// check was made with the former format and no longer describes the draft, so it is dropped.
void setFormat(State& state, AIFormat format) {
    state.draft.format = format == ProviderKinds::format(state.draft.kind) ? std::nullopt : std::optional<AIFormat>(format);
    state.result.reset();
}

// A result found at the former address says nothing about the new one.
void setBaseURL(State& state, std::string baseURL) {
    state.draft.baseURL = std::move(baseURL);
    state.result.reset();
}

// A custom provider has no default address to go back to. For the others the text is compared
// exactly, so even an added slash at the end offers the reset.
bool offersReset(const State& state) {
    return state.draft.kind != AIProviderKind::custom &&
           state.draft.baseURL != ProviderKinds::defaultBaseURL(state.draft.kind);
}

// Changes the draft as the chosen fix says but runs no check itself; for a retry there is nothing
// to change, and the caller has only to check again. Unlike setFormat and setAuthStyle, it leaves
// the last result in place.
void applyFix(State& state, const Fix& fix) {
    switch (fix.kind) {
    case Fix::Kind::auth:
        state.draft.authStyle = fix.auth == ProviderKinds::authStyle(state.draft.kind)
                                    ? std::nullopt
                                    : std::optional<AIAuthStyle>(fix.auth);
        // The auth style belongs to the advanced part, which is opened so that the user sees what
        // the fix changed.
        state.showAdvanced = true;
        break;
    case Fix::Kind::format:
        state.draft.format =
            fix.format == ProviderKinds::format(state.draft.kind) ? std::nullopt : std::optional<AIFormat>(fix.format);
        break;
    case Fix::Kind::retry: break;
    }
}

// A missing detail or system text is passed on as an empty string. The labels of the fixes aren't
// part of the spoken text.
QString spokenOutcome(const CheckDescription& description) {
    return SpokenText::plain(SpokenText::joined(
        {description.title, description.detail.value_or(QString()), description.systemText.value_or(QString())}));
}

// Turns a check's verdict into icon, colour role, title, detail and the fixes offered as actions.
// `provider` has to be the one that was checked, since the fixes offer what it did not use.
CheckDescription describe(const AIConnectionCheck& check, const AIProvider& provider) {
    using Case = AIConnectionCheck::Outcome::Case;
    CheckDescription d;
    const auto role = [](ColorRole r) { return static_cast<int>(r); };
    const Fix retry{Fix::Kind::retry};
    switch (check.outcome.verdict) {
    case Case::notFound:
        // The address is set left to right, so that its slashes and dots keep their places in a
        // right-to-left interface.
        d = {QStringLiteral("xmark.circle"), role(ColorRole::negative),
             kelvo::tr("Nothing answered at %@ (404)", BidiText::leftToRight(noHttps(check.outcome.text))),
             kelvo::tr("Check the base URL. It usually ends in %@, and Kelvo adds the rest.",
                       BidiText::leftToRight(QStringLiteral("/v1"))),
             {}};
        break;
    case Case::failed: {
        using Why = AIConnectionCheck::Outcome::Why;
        const Why why = check.outcome.why;
        // The general wording, with a retry; the branches below replace the detail where the
        // reason is known better.
        d = {QStringLiteral("xmark.circle"), role(ColorRole::negative), kelvo::tr("Couldn’t connect"),
             kelvo::tr("The service couldn’t be reached. Check the base URL and this computer’s internet "
                       "connection, then try again."),
             {{kelvo::tr("Try again"), retry}}};
        // A model server of the user's own (a local kind, or one at an address of this
        // computer) is not reached through the internet: what failed is that nothing answers at
        // its address.
        const bool ownServer = OwnServerText::serves(provider);
        // Comes first because it holds for any kind of provider. The retry is removed, since the
        // same address would fail again.
        if (why == Why::badAddress) {
            d.detail = kelvo::tr("That address isn’t valid. It should start with https:// (or http:// on this computer).");
            d.fixes.clear();
        } else if (ownServer && why == Why::noReply) {
            d.detail = OwnServerText::sentence(provider, OwnServerText::Silence::brokeOff);
        } else if (ownServer && why != Why::insecure) {
            // A failed secure connection is left out here, so it gets the certificate sentence
            // below even on a server of the user's own.
            d.detail = OwnServerText::sentence(provider, OwnServerText::Silence::nothingAnswers);
        } else if (why == Why::insecure) {
            d.detail = kelvo::tr("A secure connection couldn’t be made: the service’s certificate isn’t trusted on this "
                                 "computer, or something on the network is in the way.");
        } else if (why == Why::noReply) {
            d.detail = kelvo::tr("The connection broke off before the service answered. Check this computer’s internet "
                                 "connection, then try again.");
        }
        // Under our sentence: for an unreachable address the core's sentence naming the place
        // (already in the interface language); for a failed secure connection or a failure of
        // another kind the system's or the provider's detail, in its words, since it names what
        // failed. A broken connection's detail ("Connection reset by peer") adds nothing.
        // Our sentence of an unanswered server of the user's own names its address already.
        if (!check.outcome.text.empty() && why != Why::badAddress && why != Why::noReply &&
            !(ownServer && why == Why::unreachable))
            d.systemText = QString::fromStdString(check.outcome.text);
        break;
    }
    case Case::refused: {
        d = {QStringLiteral("xmark.circle"), role(ColorRole::negative), kelvo::tr("The key was refused (401)"),
             kelvo::tr("Check the key. If it’s right, the provider may want it sent another way: its docs say Bearer, "
                       "x-api-key or a header name."),
             {}};
        for (const EnumCase<AIAuthStyle>& style : enumCases(AIAuthStyle{})) {
            // Leaves out the style just refused, and the custom header, which depends on a header
            // name as well and not on the style alone.
            if (style.value == provider.auth() || style.value == AIAuthStyle::header) continue;
            d.fixes.push_back({kelvo::tr("Try %@", kelvo::tr(title(style.value))), Fix{Fix::Kind::auth, style.value}});
        }
        break;
    }
    case Case::wrongFormat: {
        // There are two formats to switch between, so the fix names the one not in use. The bearer
        // value in the fix below only fills its place: applyFix doesn't read it for a format fix.
        const AIFormat other = provider.apiFormat() == AIFormat::openai ? AIFormat::anthropic : AIFormat::openai;
        d = {QStringLiteral("exclamationmark.triangle"), role(ColorRole::warning),
             kelvo::tr("The reply wasn’t in the format chosen"), kelvo::tr("This provider may use the other format."),
             {{kelvo::tr("Switch to %@", kelvo::tr(title(other))), Fix{Fix::Kind::format, AIAuthStyle::bearer, other}}}};
        break;
    }
    case Case::timeout:
        d = {QStringLiteral("clock"), role(ColorRole::warning),
             kelvo::tr("No answer after %ld seconds", static_cast<std::int64_t>(check.outcome.seconds)),
             kelvo::tr("The service is slow or down. Try again later; nothing was saved."), {{kelvo::tr("Try again"), retry}}};
        break;
    case Case::ok: {
        bool tested = false;
        bool used = false;
        for (const AIModel& model : check.models) {
            // `tools` has three states: unset means not tested, otherwise it says whether the
            // model could use them. One model that can is enough: with unset, false and true, both
            // `tested` and `used` end up true.
            if (!model.tools) continue;
            tested = true;
            used = used || *model.tools;
        }
        const auto count = static_cast<std::int64_t>(check.models.size());
        // Without a key the check proves the connection, not a key.
        if (tested && !used) {
            d = {QStringLiteral("minus.circle"), role(ColorRole::warning),
                 check.keySent ? kelvo::tr("Key works, but the model can’t use tools")
                               : kelvo::tr("Connected, but the model can’t use tools"),
                 kelvo::tr("It can answer questions, but can’t read or change your books. Try another model in the next "
                           "step."),
                 {}};
        } else if (check.listed && used) {
            d = {QStringLiteral("checkmark.circle"), role(ColorRole::positive),
                 check.keySent ? kelvo::trn("Key works · tools work · %ld models found",
                                            "Key works · tools work · 1 model found", count)
                               : kelvo::trn("Connected · tools work · %ld models found",
                                            "Connected · tools work · 1 model found", count),
                 std::nullopt, {}};
        } else if (check.listed) {
            // Reached when no model's tools were tested, so the title claims neither working tools
            // nor a working key.
            d = {QStringLiteral("checkmark.circle"), role(ColorRole::positive),
                 kelvo::trn("Connected · %ld models found", "Connected · 1 model found", count), std::nullopt, {}};
        } else {
            d = {QStringLiteral("exclamationmark.triangle"), role(ColorRole::warning),
                 kelvo::tr("Connected, but no list of models"),
                 kelvo::tr("This provider doesn’t publish its models. Add them by name in the next step, as its docs "
                           "write them."),
                 {}};
        }
        break;
    }
    }
    return d;
}

// Stored as no value when it is the kind's own style, as in setFormat. This also keeps make from
// opening the advanced part for a style that is merely the default.
void setAuthStyle(State& state, AIAuthStyle style) {
    state.draft.authStyle = style == ProviderKinds::authStyle(state.draft.kind) ? std::nullopt
                                                                                 : std::optional<AIAuthStyle>(style);
    state.result.reset();
}

std::string headerNameShown(const State& state) { return state.draft.authHeaderName(); }

void setHeaderName(State& state, std::string name) { state.draft.authHeader = std::move(name); }

// The list is created with its first header, so a provider without extra headers has no list
// rather than an empty one. The new row is blank and is filled through setHeader.
void addHeader(State& state) {
    if (!state.draft.extraHeaders) state.draft.extraHeaders.emplace();
    state.draft.extraHeaders->push_back(AIHeader{"", ""});
}

// An index past the end is ignored: with two headers, index 2 does nothing.
void removeHeader(State& state, std::size_t index) {
    if (!state.draft.extraHeaders || index >= state.draft.extraHeaders->size()) return;
    state.draft.extraHeaders->erase(state.draft.extraHeaders->begin() + static_cast<std::ptrdiff_t>(index));
}

// A part passed as no value stays as it is, while an empty string clears it. Name and value can so
// be edited one at a time.
void setHeader(State& state, std::size_t index, std::optional<std::string> name, std::optional<std::string> value) {
    if (!state.draft.extraHeaders || index >= state.draft.extraHeaders->size()) return;
    AIHeader& header = (*state.draft.extraHeaders)[index];
    if (name) header.name = std::move(*name);
    if (value) header.value = std::move(*value);
}

// An emptied field is stored as no query at all.
void setQuery(State& state, std::string query) {
    state.draft.query = query.empty() ? std::nullopt : std::optional<std::string>(std::move(query));
}

// The pointers lead into `state.models`, so they hold only until that list changes, as it does in
// pick, applyCheck and addModel. A search matches a model's title or its id.
std::vector<const AIModel*> shownModels(const State& state) {
    std::vector<const AIModel*> kept;
    for (const AIModel& model : state.models) {
        if (!state.query.empty() && !UnicodeText::containsFolded(model.title, state.query, false) &&
            !UnicodeText::containsFolded(model.id, state.query, false))
            continue;
        kept.push_back(&model);
    }
    const bool router = state.draft.kind == AIProviderKind::openrouter;
    // Puts recommended models first and keeps the list's order within both groups. It has to come
    // before the cut below, or recommended models far down the list would be lost.
    if (router)
        std::stable_partition(kept.begin(), kept.end(), [](const AIModel* model) { return model->recommended; });
    // A router's list is cut to 60 until the user searches, then to 300 like the others. Of 400
    // models 60 are shown, and a search that matches 350 shows 300.
    const std::size_t cap = router && state.query.empty() ? 60 : 300;
    if (kept.size() > cap) kept.resize(cap);
    return kept;
}

// Twelve models still show without a search field; the thirteenth brings it.
bool showsSearch(const State& state) { return state.models.size() >= 13; }

// Gives the ticked and the offered models. An unavailable model counts as offered while it is
// still ticked: of ten listed with two unavailable, one of them ticked, nine are offered.
std::pair<std::size_t, std::size_t> chosenCount(const State& state) {
    std::size_t offered = 0;
    for (const AIModel& model : state.models)
        if (model.unavailable != std::optional<bool>(true) || state.chosen.contains(model.id)) ++offered;
    return {state.chosen.size(), offered};
}

// Reads the text by the number style it was written in. No value stands for text that isn't held
// as a number, and for one that doesn't fit a finite double.
std::optional<double> readNumber(const std::string& text, const Locale& numbers) {
    const std::optional<Decimal> value = priceTakes.held(text, numbers);
    if (!value) return std::nullopt;
    const double number = value->toDouble();
    return std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
}

// True as soon as one ticked model lacks a readable price on either side, be it for want of an
// entry or because the text is no number. Local models need none, and unticked ones aren't looked
// at.
bool needsPrices(const State& state) {
    if (ProviderKinds::isLocal(state.draft.kind)) return false;
    for (const AIModel& model : state.models) {
        if (!state.chosen.contains(model.id)) continue;
        for (const char* side : {"|in", "|out"}) {
            const auto found = state.prices.find(model.id + side);
            if (found == state.prices.end() || !readNumber(found->second, state.numbers)) return true;
        }
    }
    return false;
}

// Blank input does nothing. An id already listed isn't added twice but is ticked, so typing the
// name of an unticked model has the same effect as choosing it.
void addModel(State& state) {
    const std::string id(trimmedSpacesAndTabs(state.newModel));
    if (id.empty()) return;
    const bool listed =
        std::any_of(state.models.begin(), state.models.end(), [&](const AIModel& model) { return model.id == id; });
    if (!listed) {
        // A typed model has nothing but its name, so the id serves as title too. The catalogue
        // gets the chance to add prices, and those it has go into the price fields.
        const AIModel model = AICatalog::priced(
            AIModel{id, id, std::nullopt, std::nullopt, std::nullopt, std::nullopt, false, std::nullopt, std::nullopt, std::nullopt});
        state.models.push_back(model);
        if (model.input) state.prices[id + "|in"] = price(*model.input, state.numbers);
        if (model.output) state.prices[id + "|out"] = price(*model.output, state.numbers);
    }
    state.chosen.insert(id);
    state.newModel.clear();
}

// At least one model has to be ticked. A new provider of a kind that needs a key must have one
// typed, custom ones excepted; an existing one can be saved without typing it again. Missing
// prices don't stand in the way.
bool canSave(const State& state) {
    if (state.chosen.empty()) return false;
    const AIProviderKind kind = state.draft.kind;
    return !(!state.existing && ProviderKinds::needsKey(kind) && kind != AIProviderKind::custom && state.key.empty());
}

// Works on a copy, so the sheet's state is unchanged. The key is returned beside the provider,
// which holds just its hint; no key in the result means that none was typed.
Saved saved(const State& state) {
    AIProvider provider = state.draft;
    // What the last check in this sheet found; without one, what the provider had.
    if (state.result)
        provider.checkFailed = state.result->outcome.verdict == AIConnectionCheck::Outcome::Case::ok
                                   ? std::nullopt
                                   : std::optional<bool>(true);
    provider.name = std::string(UnicodeText::trimmingBlanks(provider.name));
    provider.baseURL = std::string(trimmedSpacesAndTabs(provider.baseURL));
    const std::vector<AIHeader> headers = provider.headers();
    provider.extraHeaders = headers.empty() ? std::nullopt : std::optional<std::vector<AIHeader>>(headers);
    const std::string key = trimmedKey(state.key);
    if (!key.empty()) {
        // The last four characters (keys are plain ASCII; a longer character counts whole).
        std::size_t start = key.size();
        // Walks back from the end and counts bytes that begin a character; UTF-8 continuation
        // bytes (10xxxxxx) are stepped over uncounted, so the cut can't fall inside a character.
        // "abcdef" gives "cdef". The test of `start` ends the walk in a key of fewer than four
        // characters.
        for (int seen = 0; start > 0 && seen < 4;) {
            --start;
            if ((static_cast<unsigned char>(key[start]) & 0xC0) != 0x80) ++seen;
        }
        provider.keyHint = key.substr(start);
    }
    std::vector<AIModel> models;
    for (const AIModel& listed : state.models) {
        if (!state.chosen.contains(listed.id)) continue;
        AIModel model = listed;
        // The price fields decide, not the prices the listed model came with: an emptied or
        // unreadable field is saved as no price.
        const auto read = [&](const char* side) -> std::optional<double> {
            const auto found = state.prices.find(listed.id + side);
            return found == state.prices.end() ? std::nullopt : readNumber(found->second, state.numbers);
        };
        model.input = usablePrice(read("|in"));
        model.output = usablePrice(read("|out"));
        // The price for cached reads is kept only beside both other prices.
        if (!model.input || !model.output) model.cacheRead.reset();
        models.push_back(std::move(model));
    }
    provider.models = std::move(models);
    const std::optional<double> limit = readNumber(state.limit, state.numbers);
    // No limit is stored for a local provider, for text that isn't a number, and for zero or less;
    // entering 0 therefore means no limit.
    provider.monthlyLimit = provider.isLocal() || !limit || *limit <= 0 ? std::nullopt : limit;
    return {std::move(provider), key.empty() ? std::nullopt : std::optional<std::string>(key)};
}

QString kindTitle(AIProviderKind kind) { return kelvo::tr(ProviderKinds::title(kind)); }

// In right-to-left text the dots have no direction of their own and could land on the wrong side
// of the hint. Dots and hint are therefore wrapped together in one left-to-right isolate (U+2066
// to U+2069). Other languages, or an empty hint, get the sentence back unchanged.
QString withMaskedKey(QString sentence, const std::string& hint) {
    if (hint.empty() || !Format::isRightToLeft(Format::state().language)) return sentence;
    // The hint may stand in the sentence with an isolate of its own. Replacing that form by the
    // plain one first lets the last step find a single form and wrap it once.
    const QString masked = QStringLiteral("••••") + QString::fromStdString(hint);
    // The interface texts isolate the hint they are given; the dots go into the isolate with it.
    sentence.replace(QStringLiteral("••••") + QString::fromStdString(BidiText::isolatedValue(hint)), masked);
    return sentence.replace(masked, QChar(0x2066) + masked + QChar(0x2069));
}

QString kindTagline(AIProviderKind kind) { return kelvo::tr(ProviderKinds::tagline(kind)); }

// The kinds named here have a subtitle of their own in the catalogue; the rest share one sentence
// with the kind's title put in, such as "Paid per use to Mistral".
QString kindSubtitle(AIProviderKind kind) {
    switch (kind) {
    case AIProviderKind::anthropic:
    case AIProviderKind::openai:
    case AIProviderKind::openrouter:
    case AIProviderKind::local:
    case AIProviderKind::lmstudio:
    case AIProviderKind::custom: return kelvo::tr(ProviderKinds::subtitle(kind));
    default: return kelvo::tr("Paid per use to %@", kindTitle(kind));
    }
}

// A kind without help text gives an empty string, and the translation isn't asked for an empty
// key.
QString kindKeyHelp(AIProviderKind kind) {
    const std::string_view help = ProviderKinds::keyHelp(kind);
    return help.empty() ? QString() : kelvo::tr(help);
}

// The kinds' texts come from the provider catalogue; listed here so the tables hold them.
[[maybe_unused]] constexpr const char* kindTexts[] = {
    textKey("Anthropic"), textKey("OpenAI"), textKey("OpenRouter"), textKey("Google Gemini"), textKey("DeepSeek"),
    textKey("Mistral"), textKey("Groq"), textKey("Together"), textKey("Azure OpenAI"), textKey("Ollama"),
    textKey("LM Studio"), textKey("Other provider"), textKey("Claude · Anthropic format"),
    textKey("GPT · OpenAI format"), textKey("Many companies, one key"), textKey("Gemini · OpenAI format"),
    textKey("DeepSeek · OpenAI format"), textKey("Mistral · OpenAI format"), textKey("Fast open models"),
    textKey("Open models"), textKey("Your company’s Azure"), textKey("On this computer · free"),
    textKey("Any address, any key"), textKey("Claude models, paid per use to Anthropic"),
    textKey("GPT models, paid per use to OpenAI"), textKey("One key for models from many companies"),
    textKey("Runs on this computer. Free, and your books never leave."),
    textKey("Copy these from the provider’s documentation"), textKey("Create one at console.anthropic.com → API keys."),
    textKey("Create one at platform.openai.com → API keys."), textKey("Create one at openrouter.ai → Keys."),
    textKey("Create one at aistudio.google.com → Get API key."),
    textKey("Create one at platform.deepseek.com → API keys."), textKey("Create one at console.mistral.ai → API keys."),
    textKey("Create one at console.groq.com → API keys."), textKey("Create one at together.ai → Settings → API keys."),
    textKey("In the Azure portal: your resource → Keys and Endpoint. Put your resource name in the address."),
    textKey("From the provider’s own settings or dashboard."), textKey("OpenAI-compatible"),
    textKey("Anthropic-compatible"), textKey("Bearer token"), textKey("x-api-key"), textKey("Custom header")};

} // namespace kelvo::ProviderSheet
