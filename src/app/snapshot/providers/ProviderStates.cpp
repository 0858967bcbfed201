/*
 * Supplies the AI provider settings with fixtures and draws their sheets and connection-check
 * results as PNG files without a real service. Installing the offline store comes first, because
 * the later steps reach it through the shared store; its transport is one stub that the check
 * clients use as well. The fixture providers have fixed ids, which the usage records name as their
 * source. The sheet run clears the saved settings, draws each step of the provider sheet, then
 * runs each check against the stub and draws the result it returned.
 */
#include "app/snapshot/providers/ProviderStates.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>
#include <cstdio>
#include <system_error>

#include "app/ai/AIKeyring.h"
#include "app/ai/AIProviderStore.h"
#include "app/ai/OffThread.h"
#include "app/chat/AgentChat.h"
#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/providers/ProviderStub.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/SettingsState.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/providers/ProviderSheetView.h"
#include "app/views/providers/ProvidersSectionView.h"
#include "core/books/WorkspaceCore.h"
#include "core/json/JSONValue.h"
#include "core/platform/AppFolders.h"
#include "core/platform/Clock.h"
#include "core/preferences/Preferences.h"
#include "core/provider/AICatalog.h"
#include "core/provider/AIClient.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

// The hint given to fixture providers 1 to 4.
constexpr const char* keyHint = "KIRA";
// Plainly no real key: capital letters and hyphens, beginning with the fixtures' key hint.
constexpr const char* placeholderKey = "KIRA-SNAPSHOT-NOKEY";

// One stub for the whole process, made on first use. The provider store and the check clients
// share it, so a mode set for a check also applies to requests made by the store.
std::shared_ptr<ProviderStub> stub() {
    static const auto made = std::make_shared<ProviderStub>();
    return made;
}

// Pads the number to twelve digits as the last group of the id, so 1000 ends in "000000001000" and
// each run gets the same ids. The number must not be negative: a minus sign would make the text
// unreadable as an id, and the result is dereferenced unchecked. The text takes 36 characters and
// its end mark, which fits the buffer.
Uuid fixtureID(int number) {
    char text[40];
    std::snprintf(text, sizeof text, "00000000-0000-4000-8000-%012d", number);
    return *Uuid::parse(text);
}

// `tools`: -1 unknown, 0 no, 1 yes.
AIModel modelOf(std::string id, std::string title, std::optional<double> input, std::optional<double> output,
                bool recommended, std::optional<std::string> size = std::nullopt, int tools = -1) {
    AIModel model{std::move(id), std::move(title), std::nullopt, input, output, std::nullopt, recommended, std::move(size)};
    if (tools >= 0) model.tools = tools == 1;
    return model;
}

// Works on its own copy of the title: "GLM 4.5 Air" becomes "glm-4.5-air". Characters other than
// spaces and capitals are kept, dots included.
std::string slug(std::string title) {
    for (char& c : title) {
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which plain chars outside ASCII can have.
        if (c == ' ') c = '-';
        else c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return title;
}

// The outcome of a check as the run prints it: the case name, with the text of the two cases
// that carry one.
std::string outcomeText(const AIConnectionCheck::Outcome& outcome) {
    using Case = AIConnectionCheck::Outcome::Case;
    // Puts a backslash before quotes and backslashes, so the end of the text can be told from a
    // quote inside it.
    const auto quoted = [](const std::string& text) {
        std::string result = "\"";
        for (char c : text) {
            if (c == '"' || c == '\\') result += '\\';
            result += c;
        }
        return result + '"';
    };
    // Has no default branch; a value outside these six cases falls to the empty string below.
    switch (outcome.verdict) {
    case Case::ok: return "ok";
    case Case::refused: return "refused";
    case Case::wrongFormat: return "wrongFormat";
    case Case::timeout: return "timeout";
    case Case::notFound: return "notFound(" + quoted(outcome.text) + ")";
    case Case::failed: return "failed(" + quoted(outcome.text) + ")";
    }
    return {};
}

} // namespace

// Both objects are static, since the shared store is a pointer to one of them and has to outlive
// this call. The keyring comes first because the store is built with it, and so it is also
// destroyed after the store. Preferences and the data folder are read on the first call, so they
// must point to the right place by then; later calls install the same store again.
void installOfflineProviders() {
    static MemoryKeyring keyring;
    static AIProviderStore store(Preferences::standard(), AppFolders::data(), keyring);
    store.setTransport(stub());
    AIProviderStore::install(&store);
}

// One chat for the whole process, made on first use and kept until exit, so the shots that ask for
// it see the same conversation.
AgentChat& snapshotChat() {
    static AgentChat chat;
    return chat;
}

// Builds the six providers with the fixed ids 1 to 6. `long_` changes only the name of the custom
// provider, to a text long enough to try the layout.
SettingsAppProviders settingsAppProviders(bool long_) {
    const auto make = [](int number, AIProviderKind kind, std::optional<std::string> name, std::optional<std::string> address,
                         std::vector<AIModel> models, std::optional<double> limit, std::string hint) {
        return AIProvider(fixtureID(number), kind, std::move(name), std::move(address), std::move(models), limit, std::move(hint));
    };
    // Filled by position, so the order here must match the fields of the struct. The OpenRouter
    // and LM Studio entries start without models and get theirs from the loops below.
    SettingsAppProviders providers{
        make(1, AIProviderKind::anthropic, std::nullopt, std::nullopt, AICatalog::defaults(AIProviderKind::anthropic), 20, keyHint),
        make(2, AIProviderKind::openai, std::nullopt, std::nullopt,
             {modelOf("gpt-6-astra", "GPT-6 Astra", std::nullopt, std::nullopt, true),
              modelOf("gpt-6.1-sol", "GPT-6.1 Sol", std::nullopt, std::nullopt, true)},
             50, keyHint),
        make(3, AIProviderKind::openrouter, std::nullopt, std::nullopt, {}, 10, keyHint),
        make(4, AIProviderKind::custom,
             long_ ? "Kirana LLM Gateway · Production cluster, Singapore region, shared by the whole finance team"
                   : "Kirana LLM Gateway",
             "https://llm-gateway.finance.kirana-teknologi.example.com/openai/v1",
             {modelOf("kirana-large", "Kirana Large", 1.2, 4.0, false), modelOf("kirana-small", "Kirana Small", 0.2, 0.8, false)},
             std::nullopt, keyHint),
        make(5, AIProviderKind::local, std::nullopt, std::nullopt,
             {modelOf("qwen3:14b", "Qwen3 14B", std::nullopt, std::nullopt, false, "9.3 GB", 1),
              modelOf("llama3.3:70b", "Llama 3.3 70B", std::nullopt, std::nullopt, false, "43 GB", 1),
              modelOf("gemma3:4b", "Gemma 3 4B", std::nullopt, std::nullopt, false, "3.3 GB", 0)},
             std::nullopt, ""),
        make(6, AIProviderKind::lmstudio, std::nullopt, std::nullopt, {}, std::nullopt, ""),
    };
    // Gives the custom provider its own key header, an extra header and a query, so that its edit
    // sheet has values to show for them.
    providers.custom.authStyle = AIAuthStyle::header;
    providers.custom.authHeader = "X-Kirana-Key";
    providers.custom.extraHeaders = std::vector<AIHeader>{{"X-Team", "finance"}};
    providers.custom.query = "?api-version=2026-04-01";
    // The loop below counts to 6 by hand, so its bound has to change along with this list. The
    // sizes rise by 7 from 12 GB for the first model to 47 GB for the last.
    const char* studio[] = {"Qwen3 Coder 30B A3B Instruct", "DeepSeek R1 Distill Llama 70B",
                            "Mistral Small 3.2 24B Instruct 2506", "GLM 4.5 Air", "Gemma 3 27B QAT",
                            "Phi 4 Reasoning Plus"};
    for (int i = 0; i < 6; ++i)
        providers.lmstudio.models.push_back(modelOf("lmstudio-community/" + slug(studio[i]), studio[i], std::nullopt,
                                                    std::nullopt, false, std::to_string(12 + 7 * i) + " GB", 1));
    // Eighteen names, matched by the fixed bound of the loop below. The positions in the list
    // decide prices, tool support and availability, so moving a name changes what its row shows.
    const char* router[] = {"Claude Sonnet 5.5", "Claude Opus 5.5", "GPT-6.1 Sol", "Gemini 3 Pro", "DeepSeek V4",
                            "Mistral Large 3", "Llama 4 Maverick", "Qwen3 235B", "Grok 5", "Command A", "Kimi K3",
                            "GLM 5", "Nova Premier", "Jamba 2 Large", "Reka Flash 4", "Phi-5 Medium", "Hermes 4 405B",
                            "Sonar Reasoning Pro"};
    for (int i = 0; i < 18; ++i) {
        // Prices repeat every five models: the first has 0.4 for input and 3.0 for output, the
        // fifth 2.0 and 9.0.
        std::optional<double> input = (i % 5 + 1) * 0.4;
        std::optional<double> output = (i % 5 + 2) * 1.5;
        // One row without prices, "Mistral Large 3".
        if (i == 5) input = output = std::nullopt;
        // Gives all three answers: no for positions 4, 10 and 16, unknown for 6 and 13, yes for
        // the rest. The first three models are the recommended ones.
        const int tools = i % 6 == 4 ? 0 : i % 7 == 6 ? -1 : 1;
        AIModel model = modelOf("vendor-" + std::to_string(i) + "/" + slug(router[i]), router[i], input, output, i < 3,
                                std::nullopt, tools);
        // "Jamba 2 Large", which also has unknown tool support, is the one unavailable model.
        if (i == 13) model.unavailable = true;
        providers.openrouter.models.push_back(std::move(model));
    }
    return providers;
}

// Makes usage for this month and the last one. Records name their provider by its id as text, so
// `providers` has to be the same set the settings show; the command-line agents are named by plain
// words instead.
std::vector<AIUsageRecord> settingsAppUsage(const SettingsAppProviders& providers) {
    const double now = Clock::now();
    // Fourteen days before the start of this month always falls in the month before, as no month
    // is shorter than 28 days: from 1 March it gives 15 February.
    const double lastMonth = AIUsageLog::monthStart(now) - 14 * 86400.0;
    std::vector<AIUsageRecord> records;
    // Adds one record for each number in `messages`, each in a chat of its own counted up from
    // `firstChat`. `cost` is the cost of a single record, not of the whole call. Calls with the
    // same `firstChat` share chats, so a chat can appear under several models or sources.
    const auto add = [&](const std::string& source, const std::string& model, double date, int firstChat,
                         std::optional<double> cost, std::vector<int> messages, bool unpriced = false) {
        for (std::size_t i = 0; i < messages.size(); ++i) {
            AIUsageRecord record;
            record.date = date;
            record.source = source;
            record.model = model;
            record.cost = cost;
            record.messages = messages[i];
            // The codex chat is moved up by 20, from 1030 to 1050, which keeps it apart from the
            // claudeCode chats 1030 to 1036.
            record.chat = fixtureID(firstChat + static_cast<int>(i) + (source == "codex" ? 20 : 0));
            if (unpriced) record.unpriced = true;
            records.push_back(std::move(record));
        }
    };
    const std::string anthropic = providers.anthropic.id.toString();
    // Six records of a sixth each add up to 8.42 over 41 messages.
    add(anthropic, "Claude Sonnet 5.5", now, 1000, 8.42 / 6, {7, 7, 7, 7, 7, 6});
    // Two records of 2.05 make 4.10, which brings this provider to 12.52 for the month against its
    // limit of 20. Both chats are also among the six of the line above, so chats must be counted
    // by id and not by record.
    add(anthropic, "Claude Opus 5.5", now, 1000, 2.05, {5, 4});
    // Last month comes to 5 times 2.38 = 11.90 over 52 messages and must stay out of this month's
    // sum.
    add(anthropic, "Claude Sonnet 5.5", lastMonth, 1050, 2.38, {11, 11, 10, 10, 10});
    // Has no cost and is marked as unpriced, unlike the local model and the agents below, which
    // have no cost and no mark.
    add(providers.openai.id.toString(), "GPT-6.1 Sol", now, 1000, std::nullopt, {4, 3}, true);
    // Four records of 2.4 make 9.60, just under this provider's limit of 10.
    add(providers.openrouter.id.toString(), "DeepSeek V4", now, 1000, 2.4, {10, 10, 9, 9});
    add(providers.ollama.id.toString(), "Qwen3 14B", now, 1030, std::nullopt, {4, 4, 4});
    add("claudeCode", "Sonnet", now, 1030, std::nullopt, {9, 9, 8, 8, 8, 8, 8});
    add("codex", "Default", now, 1030, std::nullopt, {4});
    return records;
}

// This overload does not throw; a path that cannot be looked up counts as having no log.
bool settingsAppHasUsage() {
    std::error_code missing;
    return std::filesystem::exists(AIProviderStore::shared().logFile(), missing);
}

// Adds the records only where no usage log exists yet and returns whether it did. Callers need the
// result: settingsAppDeleteUsage removes whatever log is there, so it may follow only after a
// true.
bool settingsAppAddUsage(const std::vector<AIUsageRecord>& records) {
    AIProviderStore& store = AIProviderStore::shared();
    std::error_code missing;
    // Comes before anything is created or recorded, so a refused call leaves the disk as it was.
    if (settingsAppHasUsage()) {
        say("AIUsage.json already exists: not touching the real usage log");
        return false;
    }
    std::filesystem::create_directories(store.logFile().parent_path(), missing);
    for (const AIUsageRecord& record : records) store.record(record);
    return true;
}

// Deletes the log without asking whose it is. A log that is already gone is no error.
void settingsAppDeleteUsage() {
    std::error_code ignored;
    std::filesystem::remove(AIProviderStore::shared().logFile(), ignored);
}

// Clears the agent settings and all providers from the standard preferences and the shared store.
// Whatever those hold at the time is lost, so the run has to be working on preferences of its own.
void settingsAppReset() {
    Preferences& preferences = Preferences::standard();
    for (const char* key : {"aiAgentsTab", "agentBackend", "agentLimits", "chatHistoryDays", "agentModel.api",
                            "agentModel.claudeCode", "agentModel.codex", "analystBackend", "analystModel"}) {
        // Each key has its own try, so one that cannot be removed does not keep the others.
        try {
            preferences.remove(key);
        } catch (const std::exception&) {
        }
    }
    AIProviderStore& store = AIProviderStore::shared();
    // Loops over a copy, because each removal changes the store's own list.
    for (const AIProvider& provider : std::vector<AIProvider>(store.providers())) store.remove(provider.id);
    try {
        // Goes after the removals, so that anything the store writes under this key while removing
        // goes with it.
        preferences.remove("aiProviders");
    } catch (const std::exception&) {
    }
}

// Brings the store to the given list: providers whose ids are not in it are removed, then each
// given one is saved. A provider with a kept id is saved over and not removed first. As above, the
// loop needs a copy of the list.
void settingsAppSetProviders(const std::vector<AIProvider>& providers) {
    AIProviderStore& store = AIProviderStore::shared();
    for (const AIProvider& held : std::vector<AIProvider>(store.providers())) {
        const bool kept = std::any_of(providers.begin(), providers.end(), [&](const AIProvider& p) { return p.id == held.id; });
        if (!kept) store.remove(held.id);
    }
    for (const AIProvider& provider : providers) store.save(provider, std::nullopt, nullptr, {});
}

// Runs one real check of the client against the stub on another thread and waits for it here.
// Returns nothing if no answer came in time.
std::optional<AIConnectionCheck> settingsAppRunCheck(const AIProvider& provider, const std::vector<AIModel>& chosen,
                                                     const std::string& mode) {
    // Set before the check starts, because the mode decides how the stub answers. It stays set
    // after the call.
    stub()->setMode(mode);
    // Retries wait for nothing: the stub answers at once.
    auto client = std::make_shared<AIClient>(provider, placeholderKey, stub(), [](double, const CancelToken&) {});
    // Shared with the worker, which may still be running when the wait below gives up; it then
    // writes into memory that is still alive. The client and the models are captured by value for
    // the same reason.
    auto box = std::make_shared<std::optional<AIConnectionCheck>>();
    QObject context;
    // Captured by reference, so its callback must not run after this function has returned.
    // `context`, which is handed over with the work, ends with the same call.
    bool finished = false;
    OffThread::run(
        &context, [client, chosen, box] { *box = client->check(chosen, 4, CancelToken()); }, [&finished] { finished = true; });
    // The wait keeps processing events, in turns of at most 50 ms, so that the finishing callback
    // can arrive on this thread. It gives up after 20 seconds.
    QElapsedTimer started;
    started.start();
    while (!finished && started.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // The box is read only once the work is reported as finished, so it is never read while the
    // worker writes to it.
    return finished ? *box : std::nullopt;
}

// Saves a view and, if it scrolls, up to six further positions. With a window height the view
// opens as a sheet over an empty window of that height; without one the view itself fills the
// window.
void settingsFormScrolled(const std::string& name, const SnapshotView& view, const std::filesystem::path& folder,
                          const std::string& prefix, std::optional<double> windowHeight) {
    Drive drive(windowHeight ? SnapshotView([](ViewContext&) { return new QWidget; }) : view,
                windowHeight ? std::optional<QSizeF>(QSizeF(windowSize().width, *windowHeight)) : std::nullopt);
    QWidget* form = windowHeight ? drive.openSheet(view) : drive.host();
    const auto shoot = [&](const std::filesystem::path& file) {
        // Without a sheet the whole window is saved; with one only the sheet is, without the empty
        // window behind it.
        if (!windowHeight) return drive.shot(file);
        drive.settle(8);
        writePNG(form->grab(), file);
    };
    drive.settle(8);
    shoot(folder / (prefix + name + ".png"));
    QScrollArea* area = nullptr;
    // The first visible scroll area that has content is the one that gets scrolled.
    for (QScrollArea* candidate : form->findChildren<QScrollArea*>()) {
        if (candidate->widget() && candidate->isVisible()) {
            area = candidate;
            break;
        }
    }
    // Without a scroll area the range is 0 and the first picture stays the only one.
    const int range = area ? std::max(0, area->verticalScrollBar()->maximum()) : 0;
    say("  " + name + ": scrolls " + std::to_string(range) + " pt");
    int position = 0;
    // Moves by 520 and stops at the end: a range of 1100 gives the positions 520, 1040 and 1100 in
    // the files "-2" to "-4". A range of 1 counts as not scrolling. The last possible number is 7,
    // so anything beyond 3120 is not reached.
    for (int number = 2; area && range - 1 > 0 && number <= 7; ++number) {
        position = std::min(range, position + 520);
        area->verticalScrollBar()->setValue(position);
        drive.settle(8);
        shoot(folder / (prefix + name + "-" + std::to_string(number) + ".png"));
        if (position >= range - 1) break;
    }
    drive.close();
}

// Draws the provider sheet at each of its steps, then the results of the checks. It resets the
// saved providers first and does not put them back, so a caller that needs them has to set them
// again.
void settingsAppSheets(const Workspace& books, const SettingsAppProviders& providers, const std::filesystem::path& folder,
                       const std::string& prefix) {
    settingsAppReset();
    const std::unique_ptr<AppStore> shotStore = store(books);
    shotStore->editState<SettingsState>([](SettingsState& state) { state.settingsSection = SettingsSection::agents; });
    // The view builders capture this plain pointer, since a unique_ptr cannot be copied into them.
    // The store lives to the end of the function, past the last shot.
    AppStore* storePointer = shotStore.get();
    // `step` is 1 for the presets, 2 for the connection and 3 for the models. With `existing` set
    // the sheet edits that provider, otherwise it adds a new one.
    struct Sheet {
        const char* name;
        std::optional<AIProviderKind> kind;
        std::optional<AIProvider> existing;
        int step;
    };
    const Sheet sheets[] = {
        {"sheet-presets", std::nullopt, std::nullopt, 1},
        {"sheet-presets-ollama", AIProviderKind::local, std::nullopt, 1},
        {"sheet-connect-anthropic-new", AIProviderKind::anthropic, std::nullopt, 2},
        {"sheet-connect-openrouter-new", AIProviderKind::openrouter, std::nullopt, 2},
        {"sheet-connect-custom-new", AIProviderKind::custom, std::nullopt, 2},
        {"sheet-connect-azure-new", AIProviderKind::azure, std::nullopt, 2},
        {"sheet-connect-anthropic-edit", providers.anthropic.kind, providers.anthropic, 2},
        {"sheet-connect-custom-edit", providers.custom.kind, providers.custom, 2},
        {"sheet-connect-ollama-new", AIProviderKind::local, std::nullopt, 2},
        {"sheet-connect-ollama-edit", providers.ollama.kind, providers.ollama, 2},
        {"sheet-models-anthropic-new", AIProviderKind::anthropic, std::nullopt, 3},
        {"sheet-models-anthropic-edit", providers.anthropic.kind, providers.anthropic, 3},
        {"sheet-models-openai-unpriced", providers.openai.kind, providers.openai, 3},
        {"sheet-models-openrouter", providers.openrouter.kind, providers.openrouter, 3},
        {"sheet-models-custom", providers.custom.kind, providers.custom, 3},
        {"sheet-models-ollama", providers.ollama.kind, providers.ollama, 3},
        {"sheet-models-lmstudio", providers.lmstudio.kind, providers.lmstudio, 3},
    };
    for (const Sheet& sheet : sheets) {
        settingsFormScrolled(
            sheet.name,
            [storePointer, sheet](ViewContext& context) -> QWidget* {
                return new ProviderSheetView(*storePointer, context, AIProviderStore::shared(), sheet.kind, sheet.existing,
                                             sheet.step, [] {});
            },
            // In the default window, whose layer sizes the sheet: a long step scrolls, page by page.
            folder, prefix, windowSize().height);
    }

    // The custom provider set to another message format, for the wrong-format case. It has to
    // outlive the table below, which holds a pointer to it.
    AIProvider anthropicFormat = providers.custom;
    anthropicFormat.format = AIFormat::anthropic;
    // `mode` is the answer the stub is told to give, while `name` only labels the log line and the
    // file; two cases can share a mode with different providers. Without `chooseModels` the check
    // gets an empty model list.
    struct CheckCase {
        const char* name;
        const char* mode;
        const AIProvider* provider;
        bool chooseModels;
    };
    const CheckCase cases[] = {
        {"ok-tools", "ok-tools", &providers.anthropic, true},   {"ok-no-tools", "no-tools", &providers.anthropic, true},
        {"ok-unlisted", "unlisted", &providers.custom, true},   {"refused", "refused", &providers.anthropic, true},
        {"refused-custom", "refused", &providers.custom, true}, {"not-found", "not-found", &providers.custom, false},
        {"wrong-format", "wrong-format", &anthropicFormat, true}, {"timeout", "timeout", &providers.custom, true},
        {"failed", "failed", &providers.custom, true},
    };
    for (const CheckCase& check : cases) {
        const std::optional<AIConnectionCheck> result = settingsAppRunCheck(
            *check.provider, check.chooseModels ? check.provider->models : std::vector<AIModel>{}, check.mode);
        // A check that ran out of time has nothing to draw, so it is reported and the next case
        // goes on.
        if (!result) {
            say(std::string("no check result for ") + check.name);
            continue;
        }
        say(std::string("  check ") + check.name + ": " + outcomeText(result->outcome) + " · " +
            std::to_string(result->models.size()) + " models · listed " + (result->listed ? "true" : "false"));
        // Copies for the view builder, which takes its own and so does not depend on this round's
        // result or on the table.
        const AIConnectionCheck shown = *result;
        const AIProvider provider = *check.provider;
        render(
            [shown, provider](ViewContext&) -> QWidget* {
                // The frame leaves 20 around the card, so the 580 wide card gives a picture 620
                // wide.
                auto* frame = new QWidget;
                auto* layout = new QHBoxLayout(frame);
                layout->setContentsMargins(20, 20, 20, 20);
                auto* card = new CheckResultView(shown, provider, [](ProviderSheet::Fix) {}, frame);
                card->setFixedWidth(580);
                layout->addWidget(card);
                return frame;
            },
            std::nullopt, folder / (prefix + "check-" + check.name + ".png"));
    }
}

} // namespace kelvo::Snapshot
