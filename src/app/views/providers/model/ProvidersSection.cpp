/*
 * Turns the stored providers, the usage log, the change history and the programs' limits into
 * plain rows, menu options and figures, with no widget involved. `rows` builds the grouped
 * settings list, `choiceOptions` the entries of the model menu, and `usage` the month's tiles and
 * table. Nothing is kept between calls: results follow from the arguments and the language and
 * number style of the moment, so they must be rebuilt when one of these changes. The number in
 * each `SheetOpening` is a step of the provider sheet. Amounts become text in `usd`, and `figured`
 * then notes where they stand in the translated sentence.
 */
#include "app/views/providers/model/ProvidersSection.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "app/l10n/L10n.h"
#include "core/history/UndoStates.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"
#include "app/views/kit/model/UsageBarRole.h"
#include "app/views/providers/model/ProviderSheet.h"
#include "core/base/BidiText.h"
#include "core/base/TextKey.h"
#include "core/money/Format.h"

namespace kelvo::ProvidersSection {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

// Empty parts are dropped before a separator is added, so "a", "" and "b" with ", " give "a, b"
// and no doubled or trailing separator.
QString joined(const std::vector<QString>& parts, const QString& separator) {
    QString text;
    for (const QString& part : parts) {
        if (part.isEmpty()) continue;
        if (!text.isEmpty()) text += separator;
        text += part;
    }
    return text;
}

// Asks the shared format state on each call, so rows built after a language change follow the new
// direction while rows already built keep the old one.
bool rightToLeft() { return Format::isRightToLeft(Format::state().language); }

// A name, address or model list inside a right-to-left line: isolated, so its Latin text and
// punctuation keep their order and do not pull the pieces around it apart.
QString piece(const QString& text) {
    // The two characters open and close an isolate and must stay paired. Empty text stays empty,
    // as two invisible characters would pass an `isEmpty` test.
    return text.isEmpty() || !rightToLeft() ? text : QChar(0x2068) + text + QChar(0x2069);
}

// A detail line that starts right to left in a right-to-left interface even when its first
// piece is Latin ("Qwen3 14B · localhost:11434"), as the row's title and badge do.
QString line(const QString& text) {
    return QString::fromStdString(BidiText::withBaseDirection(text.toStdString(), rightToLeft()));
}

// `key` is the English text. It is translated first and upper-cased after, because the translation
// is looked up by the text as written.
Row group(const char* key) {
    Row row;
    row.kind = Row::Kind::group;
    row.title = kelvo::tr(key).toUpper();
    return row;
}

// Any backend other than `claudeCode` takes the second plan text and install address, so an app
// added to `AgentBackends::apps` needs a case of its own here and in `usage`.
Row programRow(AgentBackend backend, bool installed) {
    Row row;
    row.kind = Row::Kind::program;
    row.name = "program-" + std::string(enumName(backend));
    row.symbol = QStringLiteral("terminal");
    row.tint = backend == AgentBackend::claudeCode ? Tint{ColorRole::textSecondary, true} : Tint{ColorRole::textSecondary};
    row.title = q(std::string(AgentBackends::title(backend)));
    row.installed = installed;
    if (!installed) {
        row.detail = kelvo::tr("Not found on this computer");
    } else if (backend == AgentBackend::claudeCode) {
        row.detail = kelvo::tr("Signed in on this computer · Opus, Sonnet, Haiku · counts toward your Claude plan");
    } else {
        row.detail = kelvo::tr("On this computer · counts toward your ChatGPT plan");
    }
    // Filled in for an installed program too, so `installed` tells whether it is needed, not the
    // presence of an address.
    row.installAddress = backend == AgentBackend::claudeCode ? QStringLiteral("https://docs.anthropic.com/en/docs/claude-code/setup")
                                                            : QStringLiteral("https://github.com/openai/codex#installing-and-running-codex-cli");
    return row;
}

// The row ends in one of two ways: a `noPrice` text whose click opens step 3, or a spending text
// with a bar when there is a limit above zero. The two are never set together.
Row keyRow(const AIProvider& provider, const AIUsageLog& log, double now) {
    Row row;
    row.kind = Row::Kind::provider;
    // Built from the id, so it survives a rename and differs between two providers of the same
    // name.
    row.name = "provider-" + provider.id.toString();
    row.symbol = q(std::string(ProviderKinds::symbol(provider.kind)));
    row.tint = Tint{ColorRole::textPrimary};
    row.title = q(provider.name);
    const double spent = log.spent(provider.id.toString(), now);
    std::vector<QString> available;
    // `unavailable` is optional, and only an explicit true drops a model; one that was never
    // marked counts as available.
    for (const AIModel& model : provider.models)
        if (model.unavailable != std::optional<bool>(true)) available.push_back(q(model.title));
    // Up to three titles are written out, and from four on only their number: "A, B, C", then "4
    // models". With none available the piece is empty and falls out of the detail line.
    const QString models = available.size() >= 4 ? kelvo::trn("%ld models", "1 model", static_cast<std::int64_t>(available.size()))
                                                 : joined(available, QStringLiteral(", "));
    // Stays empty for a known kind at its default address, so an address appears only where it
    // tells the user something: for the custom kind or a changed base address.
    QString host;
    if (provider.kind == AIProviderKind::custom) {
        row.badge = provider.apiFormat() == AIFormat::anthropic ? kelvo::tr("Anthropic format") : kelvo::tr("OpenAI format");
        host = q(provider.host());
    } else if (provider.baseURL != ProviderKinds::defaultBaseURL(provider.kind)) {
        host = q(provider.host());
    }
    const QString key = provider.keyHint.empty()
                            ? QString()
                            : ProviderSheet::withMaskedKey(kelvo::tr("Key ••••%@", provider.keyHint), provider.keyHint);
    // The pieces are stored beside the finished line so that `shown` can build it again with
    // another text for the host.
    row.keyDetail = Row::KeyDetail{host, key, models};
    row.checkFailed = provider.checkFailed == std::optional<bool>(true);
    row.detail = row.keyDetail->shown(host);
    // A sum that leaves out replies without a price would read as the real cost, so the amount is
    // replaced altogether and the click leads to step 3, where prices are entered.
    if (!provider.unpriced().empty()) {
        row.noPrice = provider.monthlyLimit ? kelvo::tr("The %@ limit can’t be counted", usd(*provider.monthlyLimit))
                                            : kelvo::tr("Costs can’t be counted");
        row.primary = SheetOpening{provider.kind, provider.id, 3};
    } else {
        // The isolated text goes both into the sentence and into `figured`, which searches for it
        // character by character; passing the bare amount to one of them could mark the wrong
        // range.
        const QString spentText = FigureText::isolated(usd(spent));
        if (provider.monthlyLimit) {
            const QString limitText = FigureText::isolated(usd(*provider.monthlyLimit));
            row.spending = figured(kelvo::tr("%@ of %@", spentText, limitText), {spentText, limitText});
        } else {
            row.spending = figured(kelvo::tr("%@ this month", spentText), {spentText});
        }
        // The test for zero guards the division. Spending 15 of 20 gives 0.75; 25 of 20 gives 1.0,
        // while the text still shows the 25.
        if (provider.monthlyLimit && *provider.monthlyLimit > 0) {
            row.used = std::min(spent / *provider.monthlyLimit, 1.0);
            row.bar = usageBarRole(*row.used);
        }
    }
    row.edit = SheetOpening{provider.kind, provider.id, 2};
    return row;
}

} // namespace

// Uses `shownHost` in place of the stored host and leaves the other pieces alone. The base
// direction is applied last because it concerns the whole line, not one piece.
QString Row::KeyDetail::shown(const QString& shownHost) const { return line(BidiText::joined({shownHost, key, models})); }

namespace {

// Sets no `edit`, since nothing is stored yet: the opening without an id means adding. The kind is
// already known, so it starts at step 2 and passes over the kind grid.
Row suggestedRow(AIProviderKind kind) {
    Row row;
    row.kind = Row::Kind::suggested;
    row.name = "suggested-" + std::string(enumName(kind));
    row.symbol = q(std::string(ProviderKinds::symbol(kind)));
    row.tint = Tint{ColorRole::textDisabled};
    row.title = ProviderSheet::kindTitle(kind);
    row.detail = ProviderSheet::kindKeyHelp(kind);
    row.primary = SheetOpening{kind, std::nullopt, 2};
    return row;
}

// Needs no usage log, as a local row shows no cost. Unlike `keyRow` it lists the titles of all
// models, whatever their number or availability.
Row localRow(const AIProvider& provider) {
    Row row;
    row.kind = Row::Kind::local;
    row.name = "local-" + provider.id.toString();
    row.symbol = QStringLiteral("cpu");
    row.tint = Tint{ColorRole::positive};
    row.title = q(provider.name);
    row.badge = kelvo::tr("Private");
    row.badgePositive = true;
    std::vector<QString> titles;
    for (const AIModel& model : provider.models) titles.push_back(q(model.title));
    std::string address = provider.baseURL;
    for (std::size_t at = address.find("http://"); at != std::string::npos; at = address.find("http://", at))
        address.erase(at, 7);
    row.detail = line(kelvo::tr("%@ · %@", piece(joined(titles, QStringLiteral(", "))), piece(q(address))));
    row.edit = SheetOpening{provider.kind, provider.id, 2};
    return row;
}

Row link(const char* key, SheetOpening opening, const char* name) {
    Row row;
    row.kind = Row::Kind::anotherLink;
    row.name = name;
    row.title = kelvo::tr(key);
    row.primary = opening;
    return row;
}

} // namespace

// Amounts above zero but below one cent get a third decimal, so 0.004 reads "US$0.004" and not
// "US$0.00"; 0 and 0.01 keep two. `snprintf` cuts a text longer than the buffer instead of writing
// past it.
QString usd(double amount) {
    char text[64];
    std::snprintf(text, sizeof text, amount > 0 && amount < 0.01 ? "US$%.3f" : "US$%.2f", amount);
    return QString::fromLatin1(text);
}

// Finds the start and length of each figure in `text`. The figures must come in the order they
// have in the sentence, because each search starts where the last match ended; one not found from
// there gets no range. This keeps equal amounts apart: "US$5.00 of US$5.00" with both figures
// gives the ranges (0, 7) and (11, 7).
FiguredText figured(const QString& text, const std::vector<QString>& figures) {
    FiguredText shown{text, {}};
    qsizetype from = 0;
    for (const QString& figure : figures) {
        if (figure.isEmpty()) continue;
        const qsizetype at = text.indexOf(figure, from);
        if (at < 0) continue;
        shown.figures.emplace_back(at, figure.size());
        from = at + figure.size();
    }
    return shown;
}

// A group row heads the rows pushed after it, so the order of these steps is the grouping. Within
// a group the stored providers keep the order of `providers`.
std::vector<Row> rows(const std::vector<AIProvider>& providers, const AIUsageLog& log, double now,
                      const std::function<bool(AgentBackend)>& installed) {
    std::vector<Row> result;
    result.push_back(group(textKey("Apps on this computer · uses your plan")));
    for (AgentBackend backend : AgentBackends::apps) result.push_back(programRow(backend, installed(backend)));
    result.push_back(group(textKey("API keys · pay per use")));
    for (const AIProvider& provider : providers)
        if (!provider.isLocal()) result.push_back(keyRow(provider, log, now));
    // A kind is suggested only while no stored provider has it: with one `openai` provider stored,
    // the other two are still offered.
    for (AIProviderKind kind : {AIProviderKind::anthropic, AIProviderKind::openai, AIProviderKind::openrouter}) {
        const bool exists = std::any_of(providers.begin(), providers.end(), [&](const AIProvider& p) { return p.kind == kind; });
        if (!exists) result.push_back(suggestedRow(kind));
    }
    result.push_back(link(textKey("Another provider: any address, any key"), {AIProviderKind::custom, std::nullopt, 2},
                          "anotherProvider"));
    result.push_back(group(textKey("On this computer · free, books never leave")));
    bool anyLocal = false;
    for (const AIProvider& provider : providers) {
        if (!provider.isLocal()) continue;
        anyLocal = true;
        result.push_back(localRow(provider));
    }
    // Exactly one of the placeholder and the link is added, and both open the local kind at step
    // 1, so the group always offers a way to add a model.
    if (!anyLocal) {
        Row placeholder;
        placeholder.kind = Row::Kind::placeholder;
        placeholder.name = "localPlaceholder";
        placeholder.symbol = QStringLiteral("cpu");
        placeholder.tint = Tint{ColorRole::positive};
        placeholder.title = kelvo::tr("Local model");
        placeholder.detail = kelvo::tr("Ollama or LM Studio, running on this computer");
        placeholder.primary = SheetOpening{AIProviderKind::local, std::nullopt, 1};
        // The placeholder sits before the local rows, of which there are none.
        result.push_back(std::move(placeholder));
    } else {
        result.push_back(link(textKey("Another model on this computer: Ollama, LM Studio or any local server"),
                              {AIProviderKind::local, std::nullopt, 1}, "anotherLocal"));
    }
    return result;
}

// Must stay the inverse of `fromValue`. For an API choice `model` already holds the provider id
// and the model id joined by "|"; for an app only the backend's name is written.
QString Choice::value() const {
    return backend == AgentBackend::api ? QStringLiteral("api ") + q(model) : q(std::string(enumName(backend)));
}

// The prefix is tested first and exactly its four characters are cut, so spaces or bars in the
// model part survive. The API backend named without the prefix carries no model and gives none, as
// does an unknown name.
std::optional<Choice> Choice::fromValue(const QString& value) {
    if (value.startsWith(QStringLiteral("api "))) return Choice{AgentBackend::api, value.mid(4).toStdString()};
    if (const auto backend = enumFromName<AgentBackend>(value.toStdString()); backend && *backend != AgentBackend::api)
        return Choice{*backend, {}};
    return std::nullopt;
}

std::vector<SelectOption<QString>> choiceOptions(const std::vector<std::pair<AIProvider, std::vector<AIModel>>>& choices,
                                                 const std::function<bool(AgentBackend)>& installed) {
    std::vector<SelectOption<QString>> options;
    for (AgentBackend backend : AgentBackends::apps) {
        SelectOption<QString> option;
        option.value = Choice{backend, {}}.value();
        option.label = std::string(AgentBackends::title(backend));
        // An app that is not found stays in the menu with a mark, so a choice made earlier still
        // has an option to match.
        if (!installed(backend)) option.label += (BidiText::separator() + kelvo::tr("not found")).toStdString();
        option.section = textKey("Apps on this computer");
        options.push_back(std::move(option));
    }
    for (const auto& [provider, models] : choices) {
        for (const AIModel& model : models) {
            SelectOption<QString> option;
            // The provider id comes first so that the same model offered by two providers gives
            // two different values.
            option.value = Choice{AgentBackend::api, provider.id.toString() + "|" + model.id}.value();
            option.label = model.title;
            option.section = provider.name;
            options.push_back(std::move(option));
        }
    }
    return options;
}

// Drops a model id that comes along with an app backend; otherwise the value would not equal the
// app choices in `choiceOptions`, which carry an empty model.
Choice shownChoice(AgentBackend backend, const std::string& model) {
    return Choice{backend, backend == AgentBackend::api ? model : std::string()};
}

// Gathers the month's figures first, then writes the tiles, then a row for each provider and each
// app in use. The message, chat and model counts take in every record of the month, but the
// spending tile only those of the stored non-local providers.
Usage usage(const std::vector<AIProvider>& providers, const AIUsageLog& log, const RecordList<ChangeSet>& history,
            const AgentLimits& limits, double now, const std::function<QString(double)>& monthName) {
    Usage result;
    const std::vector<AIUsageRecord> month = log.month(now);
    const double start = AIUsageLog::monthStart(now);
    // The moment just before this month's start lies in the previous month whatever its length, so
    // it serves both `log.month` and `monthName`.
    const double lastMonthDate = start - 1;
    const std::vector<AIUsageRecord> lastMonth = log.month(lastMonthDate);
    std::set<std::string> keyed;
    for (const AIProvider& provider : providers)
        if (!provider.isLocal()) keyed.insert(provider.id.toString());
    // Records of apps carry the backend's name as their source, so they never match an id in
    // `keyed`. A record without a cost adds nothing here; such replies are reported in the
    // provider's row.
    const auto apiSpend = [&](const std::vector<AIUsageRecord>& records) {
        double total = 0;
        for (const AIUsageRecord& record : records)
            if (keyed.contains(record.source)) total += record.cost.value_or(0);
        return total;
    };
    const double spent = apiSpend(month);
    const double spentBefore = apiSpend(lastMonth);
    std::int64_t messages = 0;
    std::set<Uuid> chats;
    std::map<std::string, std::int64_t> byModel;
    for (const AIUsageRecord& record : month) {
        messages += record.messages;
        // The set counts a chat once however many records it has. A record without a chat still
        // adds its messages.
        if (record.chat) chats.insert(*record.chat);
        // Records without messages are kept out, so a model in this map has at least one and the
        // map is empty only when nothing was sent.
        if (record.messages >= 1) byModel[record.model] += record.messages;
    }
    std::int64_t agentChanges = 0;
    std::int64_t undone = 0;
    const std::shared_ptr<const UndoStates> states = undoStates(history);
    for (const ChangeSet& set : history) {
        if (set.author.kind != ChangeAuthor::Kind::agent || set.date < start) continue;
        ++agentChanges;
        if (states->isUndone(set)) ++undone;
    }
    // On a tie the first entry wins, and the map is sorted by model id: "a" and "b" with 5
    // messages each give "a".
    const auto mostUsed = std::max_element(byModel.begin(), byModel.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });

    result.subtitle = kelvo::tr("%@ so far, across every model you chat with in Kelvo. Limits per key are set in Chat models.",
                                monthName(now));
    result.tiles.push_back({kelvo::tr("Spent with API keys"), usd(spent),
                            spentBefore > 0 ? kelvo::tr("%@ %@", monthName(lastMonthDate), usd(spentBefore))
                                            : kelvo::tr("Apps use their own plans")});
    // Counts in the number style's digits, as the notes beside them; money stays in Latin digits.
    const auto count = [](std::int64_t value) { return QString::fromStdString(L10n::number(value)); };
    result.tiles.push_back(
        {kelvo::tr("Messages"), count(messages), kelvo::trn("in %ld chats", "in 1 chat", static_cast<std::int64_t>(chats.size()))});
    result.tiles.push_back({kelvo::tr("Changes to your books"), count(agentChanges), kelvo::tr("%ld undone", undone)});
    result.tiles.push_back(
        {kelvo::tr("Most used"), mostUsed == byModel.end() ? QStringLiteral("—") : q(mostUsed->first),
         mostUsed == byModel.end() ? QString() : kelvo::trn("%ld messages", "1 message", mostUsed->second), true});

    for (const AIProvider& provider : providers) {
        const std::string id = provider.id.toString();
        const double providerSpent = log.spent(id, now);
        std::int64_t providerMessages = 0;
        for (const AIUsageRecord& record : month)
            if (record.source == id) providerMessages += record.messages;
        const bool local = provider.isLocal();
        const std::int64_t unpriced = local ? 0 : log.unpricedReplies(id, now);
        // True only while nothing has a cost: 0 spent with 3 unpriced replies shows "No price
        // yet", but 0.50 spent with 3 unpriced replies shows the amount and leaves the 3 to the
        // note below.
        const bool noPriceYet = providerSpent == 0 && unpriced > 0;
        Usage::TableRow row;
        row.title = q(provider.name);
        row.messages = providerMessages;
        if (local) {
            row.dot = Tint{ColorRole::positive};
            row.sub = kelvo::tr("On this computer");
            row.amount = figured(kelvo::tr("Free"));
        } else {
            row.dot = Tint{ColorRole::chartLine};
            if (!provider.monthlyLimit) {
                row.sub = kelvo::tr("API key · no limit");
                const QString spentText = FigureText::isolated(usd(providerSpent));
                row.amount = noPriceYet ? figured(kelvo::tr("No price yet")) : figured(spentText, {spentText});
            } else {
                const double limit = *provider.monthlyLimit;
                row.sub = kelvo::tr("API key · limit %@", usd(limit));
                const QString spentText = FigureText::isolated(usd(providerSpent));
                const QString limitText = FigureText::isolated(usd(limit));
                row.amount = noPriceYet ? figured(kelvo::tr("No price yet"))
                                        : figured(kelvo::tr("%@ of %@", spentText, limitText), {spentText, limitText});
                if (!noPriceYet) {
                    // The floor keeps a limit of zero from dividing by zero: nothing spent gives
                    // 0, and 0.01 spent gives 100, which is capped at 1.
                    row.used = std::min(1.0, providerSpent / std::max(limit, 0.0001));
                    row.bar = usageBarRole(*row.used);
                }
            }
            if (unpriced > 0) row.note = kelvo::trn("%ld replies have no price", "1 reply has no price", unpriced);
        }
        result.rows.push_back(std::move(row));
    }
    for (AgentBackend backend : AgentBackends::apps) {
        const std::string key(enumName(backend));
        std::int64_t programMessages = 0;
        for (const AIUsageRecord& record : month)
            if (record.source == key) programMessages += record.messages;
        // Points into `limits`, which this function does not change, so it stays valid through the
        // loop. The first limit whose id or title matches is taken; the match is case-sensitive.
        const AgentLimit* weekly = nullptr;
        if (const auto found = limits.find(key); found != limits.end()) {
            for (const AgentLimit& limit : found->second) {
                if (limit.id.find("seven") != std::string::npos || limit.title.find("Weekly") != std::string::npos) {
                    weekly = &limit;
                    break;
                }
            }
        }
        // An app appears only if it was used this month or reports a weekly limit, whereas a
        // stored provider has a row even at zero.
        if (programMessages < 1 && !weekly) continue;
        Usage::TableRow row;
        row.title = q(std::string(AgentBackends::title(backend)));
        row.dot = backend == AgentBackend::claudeCode ? Tint{ColorRole::textSecondary, true} : Tint{ColorRole::textSecondary};
        row.sub = backend == AgentBackend::claudeCode ? kelvo::tr("Your Claude plan") : kelvo::tr("Your ChatGPT plan");
        row.messages = programMessages;
        if (weekly) {
            // `used` is a fraction, so 0.426 becomes 42.6 and is shown as 43. The digits are made
            // in the number style first, then the percent sign is added.
            const QString percent = QString::fromStdString(
                Format::withPercentSign(count(static_cast<std::int64_t>(std::round(weekly->used * 100))).toStdString()));
            row.amount = figured(kelvo::tr("%@ of weekly limit", percent), {percent});
            row.used = weekly->used;
        } else {
            row.amount = figured(kelvo::tr("Your plan"));
        }
        // An app's bar keeps this one colour however full it is, unlike a provider's, whose role
        // follows its share of the limit.
        row.bar = ColorRole::textDisabled;
        result.rows.push_back(std::move(row));
    }
    // Reached only without any stored provider, and with no app that has messages or a weekly
    // limit.
    if (result.rows.empty())
        result.emptyNote = kelvo::tr("Nothing used yet this month. Each provider and app you chat with shows here with "
                                     "its messages and costs.");
    return result;
}

} // namespace kelvo::ProvidersSection
