#include "core/mcp/AgentConnections.h"

#include <algorithm>

#include "core/base/Error.h"
#include "core/platform/Clock.h"

namespace kelvo {

AgentConnections::AgentConnections(Preferences& preferences, std::filesystem::path dataFolder, AgentNotices notices,
                                   std::optional<ProcessStamp> server)
    : preferences_(preferences),
      pending_(dataFolder / "agent-connections-pending.json"),
      answers_(dataFolder / "agent-connection-answers.json"),
      notices_(std::move(notices)),
      server_(std::move(server)) {}

ConnectionDecision AgentConnections::decide(const std::string& name, const AgentProgram& program,
                                            const std::vector<AgentConnection>& known) {
    bool refusedWithoutPath = false;
    for (const AgentConnection& entry : known) {
        if (entry.name != name || entry.program != program.key) continue;
        if (program.recognised() && entry.path == program.path) {
            if (!entry.allowed) return ConnectionDecision::deny;
            // Other code in the allowed script's place, or the script run by another
            // interpreter, is another program. A decision kept before digests were (none) is
            // asked about once more for a script, and holds as it was for an executable.
            const bool same = entry.digest == program.digest && entry.interpreter == program.interpreter;
            return same ? ConnectionDecision::allow : ConnectionDecision::ask;
        }
        refusedWithoutPath = refusedWithoutPath || (!entry.allowed && !entry.recognised());
    }
    return refusedWithoutPath ? ConnectionDecision::deny : ConnectionDecision::ask;
}

std::optional<std::string> AgentConnections::refusal(ConnectionDecision decision, const std::string& name) {
    switch (decision) {
    case ConnectionDecision::deny:
        return name + " isn't allowed to connect to Kelvo on this computer. The user can allow it in Kelvo \u2192 "
                      "Settings \u2192 Privacy & security.";
    case ConnectionDecision::ask:
        return "Kelvo is asking the user to allow " + name +
               " to connect. Tell them to click Allow in Kelvo, then "
               "try again.";
    case ConnectionDecision::allow: break;
    }
    return std::nullopt;
}

bool AgentConnections::requireApproval() const {
    return preferences_.value("agentRequireApproval").flag().value_or(true);
}

std::vector<AgentConnection> AgentConnections::decided() const {
    const JSONValue value = preferences_.value("agentConnections");
    if (value.array() == nullptr) return {};
    try {
        return decodeJson<std::vector<AgentConnection>>(value.text());
    } catch (const Error&) {
        return {};
    }
}

void AgentConnections::setDecided(const std::vector<AgentConnection>& list) {
    preferences_.set("agentConnections", JSONValue::parse(encodeJson(list)));
}

namespace {

// The refusal while the user is asked about a program that cannot be recognised: their answer
// reaches this server only, so the request lasts as long as this connection, and the agent is
// told to keep it open and what would let Kelvo recognise the program.
std::string askedForThisConnection(const std::string& name) {
    return "Kelvo is asking the user to allow " + name +
           " to connect this time: Kelvo can't recognise the program that started it, so the request shows in Kelvo "
           "only while this connection stays open. Keep it open, tell them to click Allow this connection in Kelvo, "
           "then try again. Every new connection is asked about anew; a program run without variables that load other "
           "code (such as PYTHONPATH, NODE_OPTIONS or LD_PRELOAD) can be recognised, and then the user is asked once.";
}

// Whether the server process a request or an answer names runs still.
bool serverRuns(const std::string& server) {
    const std::optional<ProcessStamp> stamp = ProcessStamp::parse(server);
    return stamp && stamp->running();
}

} // namespace

std::vector<AgentConnection> AgentConnections::waiting() {
    std::vector<AgentConnection> list = pending_.read();
    // A request for a program that cannot be recognised is answered for its server only: with
    // that server gone, or none named (written before servers named themselves), no answer
    // would reach anyone.
    const auto ended = [](const AgentConnection& entry) {
        return entry.server ? !serverRuns(*entry.server) : !entry.recognised();
    };
    if (std::none_of(list.begin(), list.end(), ended)) return list;
    try {
        pending_.update([&](std::vector<AgentConnection>& stored) {
            std::erase_if(stored, ended);
            list = stored;
        });
    } catch (const Error&) {
        std::erase_if(list, ended); // shown or not, a request of an ended server is not asked
    }
    return list;
}

void AgentConnections::ask(const AgentConnection& record) {
    // Under the lock, so a request written by another server at the same moment stays.
    pending_.update([&](std::vector<AgentConnection>& list) {
        const std::string id = record.id();
        if (std::none_of(list.begin(), list.end(), [&](const AgentConnection& e) { return e.id() == id; })) {
            list.insert(list.begin(), record);
        }
    });
    if (notices_) notices_(AgentNotice{"com.kelvo.agent.connectionRequest", std::nullopt, {}});
}

std::optional<std::string> AgentConnections::check(const std::string& name, const AgentProgram& program) {
    if (!requireApproval()) return std::nullopt;
    const ConnectionDecision decision = decide(name, program, decided());
    if (decision != ConnectionDecision::ask) return refusal(decision, name);
    try {
        if (!program.recognised()) return checkOnce(name);
        ask(AgentConnection{name, program.key, program.path, std::nullopt, true, Clock::now(), program.digest,
                            program.interpreter, std::nullopt});
    } catch (const Error& error) {
        // The user cannot be asked: say why instead of claiming they are being asked.
        return std::string(error.what());
    }
    return refusal(decision, name);
}

std::optional<std::string> AgentConnections::checkOnce(const std::string& name) {
    const std::string refused = name + " isn't allowed to connect to Kelvo on this computer this time. Kelvo can't "
                                       "recognise the program, so it asks the user again when the program connects "
                                       "anew.";
    if (answeredOnce_) return *answeredOnce_ ? std::nullopt : std::optional<std::string>(refused);
    // Without a stamp of its own this server could not take an answer meant for it.
    if (!server_) return name + " can't connect: Kelvo can't recognise the program that started it.";
    const std::string server = server_->text();
    const auto ours = [&server](const ConnectionAnswer& answer) { return answer.server == server; };
    const std::vector<ConnectionAnswer> answers = answers_.read();
    if (std::any_of(answers.begin(), answers.end(), ours)) {
        answers_.update([&](std::vector<ConnectionAnswer>& list) {
            const auto found = std::find_if(list.begin(), list.end(), ours);
            if (found == list.end()) return;
            answeredOnce_ = found->allowed;
            list.erase(found);
        });
        if (answeredOnce_) return *answeredOnce_ ? std::nullopt : std::optional<std::string>(refused);
    }
    ask(AgentConnection{name, "unknown", "unknown", std::nullopt, true, Clock::now(), std::nullopt, std::nullopt,
                        server});
    return askedForThisConnection(name);
}

void AgentConnections::decide(const AgentConnection& connection, bool allowed) {
    AgentConnection answered = connection;
    answered.allowed = allowed;
    answered.decided = Clock::now();
    const std::string id = connection.id();
    std::vector<AgentConnection> list{answered};
    for (AgentConnection& entry : decided()) {
        if (entry.id() != id) list.push_back(std::move(entry));
    }
    setDecided(list);
    pending_.update([&](std::vector<AgentConnection>& waiting) {
        std::erase_if(waiting, [&](const AgentConnection& entry) { return entry.id() == id; });
    });
}

void AgentConnections::answerOnce(const AgentConnection& connection, bool allowed) {
    if (!connection.server) return;
    const std::string server = *connection.server;
    // The answer first, so the server never meets its request gone and no answer.
    answers_.update([&](std::vector<ConnectionAnswer>& list) {
        std::erase_if(list, [&](const ConnectionAnswer& answer) {
            return answer.server == server || !serverRuns(answer.server);
        });
        list.push_back(ConnectionAnswer{server, allowed, Clock::now()});
    });
    const std::string id = connection.id();
    pending_.update([&](std::vector<AgentConnection>& waiting) {
        std::erase_if(waiting, [&](const AgentConnection& entry) { return entry.id() == id; });
    });
}

void AgentConnections::forget(const AgentConnection& connection) {
    std::vector<AgentConnection> list = decided();
    std::erase_if(list, [&](const AgentConnection& entry) { return entry.id() == connection.id(); });
    setDecided(list);
}

void AgentConnections::leave() {
    if (!server_) return;
    const std::string server = server_->text();
    try {
        if (std::vector<AgentConnection> list = pending_.read();
            std::any_of(list.begin(), list.end(), [&](const AgentConnection& e) { return e.server == server; })) {
            pending_.update([&](std::vector<AgentConnection>& waiting) {
                std::erase_if(waiting, [&](const AgentConnection& e) { return e.server == server; });
            });
        }
        if (std::vector<ConnectionAnswer> list = answers_.read();
            std::any_of(list.begin(), list.end(), [&](const ConnectionAnswer& e) { return e.server == server; })) {
            answers_.update([&](std::vector<ConnectionAnswer>& answers) {
                std::erase_if(answers, [&](const ConnectionAnswer& e) { return e.server == server; });
            });
        }
    } catch (const Error&) {
        // A request left behind is dropped by the window app once it sees this server gone.
    }
}

} // namespace kelvo
