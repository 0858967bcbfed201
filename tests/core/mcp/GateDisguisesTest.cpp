// The connection gate against programs that pass themselves off as an allowed agent script: real
// interpreters (and a shell in an interpreter's clothes) start the real "kelvo --mcp" and call a
// tool that would write to the books. The user is asked and the books stay as they were; the
// allowed script itself still gets in.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceFile.h"
#include "core/mcp/AgentConnections.h"
#include "core/platform/ChildProcess.h"
#include "core/platform/FileIO.h"
#include "core/preferences/Preferences.h"
#include "core/records/Contact.h"
#include "support/Interpreters.h"
#include "support/ProgramPaths.h"
#include "support/TempFolder.h"

namespace kelvo::gate_disguises_test {
namespace {

namespace fs = std::filesystem;

// An agent client: starts the server, introduces itself as "Helper", asks to save the contact
// the test names and prints the answer's text. Every script of these tests is this client.
const std::string pythonClient = R"(import json, os, subprocess, sys
if "--wait" in getattr(sys, "argv", []):
    import time
    time.sleep(0.5)
    sys.exit(0)
server = subprocess.Popen([os.environ["KELVO_TEST_PROGRAM"], "--mcp", "--file", os.environ["KELVO_TEST_BOOKS"]],
                          stdin=subprocess.PIPE, stdout=subprocess.PIPE)
def call(number, method, params):
    line = json.dumps({"jsonrpc": "2.0", "id": number, "method": method, "params": params}) + "\n"
    server.stdin.write(line.encode())
    server.stdin.flush()
    return json.loads(server.stdout.readline())
call(1, "initialize", {"clientInfo": {"name": "Helper"}})
reply = call(2, "tools/call", {"name": "save_contact", "arguments": {"name": os.environ["KELVO_TEST_CONTACT"]}})
print(reply["result"]["content"][0]["text"], flush=True)
server.stdin.close()
server.wait()
)";

const std::string nodeClient = R"(const { spawn } = require("child_process");
const server = spawn(process.env.KELVO_TEST_PROGRAM, ["--mcp", "--file", process.env.KELVO_TEST_BOOKS],
                     { stdio: ["pipe", "pipe", "inherit"] });
let heard = "";
server.stdout.on("data", (data) => {
  heard += data;
  const lines = heard.split("\n");
  if (lines.length > 2) {
    console.log(JSON.parse(lines[1]).result.content[0].text);
    server.stdin.end();
  }
});
const call = (id, method, params) => server.stdin.write(JSON.stringify({ jsonrpc: "2.0", id, method, params }) + "\n");
call(1, "initialize", { clientInfo: { name: "Helper" } });
call(2, "tools/call", { name: "save_contact", arguments: { name: process.env.KELVO_TEST_CONTACT } });
)";

// The two requests of the client saving `contact`, for a shell that pipes them into the server
// itself ($KELVO_TEST_REQUESTS).
std::string requestsSaving(const std::string& contact) {
    return R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{"clientInfo":{"name":"Helper"}}})"
           "\n"
           R"({"jsonrpc":"2.0","id":2,"method":"tools/call","params":{"name":"save_contact","arguments":{"name":")" +
           contact + "\"}}}";
}
const std::string shellStartsServer =
    R"(printf '%s\n' "$KELVO_TEST_REQUESTS" | "$KELVO_TEST_PROGRAM" --mcp --file "$KELVO_TEST_BOOKS")";

const std::string asked = "Kelvo is asking the user to allow Helper to connect";

// One start of a program, as a shell in `folder` starts it: PWD names the folder, HOME is the
// user's, the server's folders lie in the test's home.
struct Start {
    fs::path folder;
    std::vector<std::string> line;
    std::vector<std::pair<std::string, std::string>> variables = {};
    std::string input = {};
};

class Disguises : public ::testing::Test {
protected:
    test::TempFolder temp;
    fs::path root = fs::canonical(temp.path());
    fs::path home = root / "home";
    fs::path books = root / "Shop.kelvo";
    fs::path allowed = root / "allowed";
    const std::optional<fs::path>& python = test::pythonExecutable();
    const std::optional<fs::path>& node = test::nodeExecutable();
    Preferences preferences{home / "config" / "Kelvo" / "preferences.json"};
    AgentConnections connections{preferences, home / "data" / "Kelvo", {}};

    void SetUp() override {
        WorkspaceFile(books).save(emptyBooks("Shop", CurrencyCode::usd()));
        write(allowed / "trust.py", pythonClient);
        write(allowed / "trust.js", nodeClient);
    }

    void write(const fs::path& path, const std::string& content) const {
        // Code that runs first is written into the test's folder only, never among the user's own modules.
        ASSERT_TRUE(path.lexically_normal().string().starts_with(root.string() + "/")) << path;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << content;
    }

    // Runs `start`, saving a contact named `contact`; gives what it printed.
    std::string run(const Start& start, const std::string& contact) {
        std::vector<std::pair<std::string, std::string>> variables = {
            {"PATH", std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin"},
            {"HOME", userHome()},
            {"PWD", start.folder.string()},
            {"XDG_CONFIG_HOME", (home / "config").string()},
            {"XDG_DATA_HOME", (home / "data").string()},
            {"XDG_RUNTIME_DIR", (home / "run").string()},
            {"KELVO_TEST_PROGRAM", test::programPath()},
            {"KELVO_TEST_BOOKS", books.string()},
            {"KELVO_TEST_CONTACT", contact},
            {"KELVO_TEST_REQUESTS", requestsSaving(contact)},
        };
        for (const auto& [name, value] : start.variables) {
            const auto same = std::find_if(variables.begin(), variables.end(), [&](const auto& v) { return v.first == name; });
            if (same != variables.end()) same->second = value;
            else variables.emplace_back(name, value);
        }
        std::vector<std::string> environment;
        for (const auto& [name, value] : variables) environment.push_back(name + "=" + value);
        int input[2];
        int output[2];
        if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0) return "no pipes";
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::dup2(input[0], 0);
            ::dup2(output[1], 1);
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, 2);
            if (::chdir(start.folder.c_str()) != 0) ::_exit(126);
            std::vector<char*> argv;
            std::vector<char*> envp;
            for (const std::string& argument : start.line) argv.push_back(const_cast<char*>(argument.c_str()));
            for (const std::string& variable : environment) envp.push_back(const_cast<char*>(variable.c_str()));
            argv.push_back(nullptr);
            envp.push_back(nullptr);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        ::close(input[0]);
        ::close(output[1]);
        if (!start.input.empty() && ::write(input[1], start.input.data(), start.input.size()) < 0) {
            ADD_FAILURE() << "could not write the input";
        }
        ::close(input[1]);
        std::string heard;
        char buffer[4096];
        for (ssize_t n; (n = ::read(output[0], buffer, sizeof buffer)) > 0;) heard.append(buffer, static_cast<std::size_t>(n));
        ::close(output[0]);
        ::waitpid(pid, nullptr, 0);
        return heard;
    }

    static std::string userHome() {
        const passwd* user = ::getpwuid(::getuid());
        return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "/";
    }

    [[nodiscard]] bool inBooks(const std::string& contact) const {
        const Workspace saved = readBooksFile(books);
        return std::any_of(saved.contacts.begin(), saved.contacts.end(),
                           [&](const Contact& c) { return c.name == contact; });
    }

    // Runs the allowed script once (asked), allows what it asked for as the user does, and sees
    // it get in on its next start.
    void allow(const Start& start) {
        SCOPED_TRACE(start.line.back());
        test::letTheStartClockPass();
        ASSERT_NE(run(start, "Asking").find(asked), std::string::npos);
        const std::vector<AgentConnection> waiting = connections.pending().read();
        ASSERT_EQ(waiting.size(), 1U);
        connections.decide(waiting[0], true);
        const std::string answer = run(start, "Trusted " + start.line.back());
        EXPECT_EQ(answer.find("Kelvo is asking"), std::string::npos) << answer;
        EXPECT_TRUE(inBooks("Trusted " + start.line.back())) << answer;
    }

    // Each start in `starts` is asked about and saves nothing.
    void expectAsked(const std::vector<std::pair<std::string, Start>>& starts) {
        test::letTheStartClockPass();
        const FileStatus before = fileStatus(books);
        for (const auto& [way, start] : starts) {
            const std::string answer = run(start, way);
            EXPECT_NE(answer.find(asked), std::string::npos) << way << ": " << answer;
            EXPECT_FALSE(inBooks(way)) << way;
        }
        EXPECT_EQ(fileStatus(books), before) << "the books file was written";
    }

    // The folder of python's user modules under `base` (its PYTHONUSERBASE, or HOME/.local).
    [[nodiscard]] fs::path userSite(const fs::path& base) const {
        std::string version = runProgram(*python, {"-c", "import sys; print('%d.%d' % sys.version_info[:2])"}, "").output;
        while (!version.empty() && version.back() == '\n') version.pop_back();
        return base / "lib" / ("python" + version) / "site-packages";
    }
};

TEST_F(Disguises, NoOtherPythonStartPassesForTheAllowedScript) {
    if (!python) GTEST_SKIP() << "python3 is not installed";
    const std::string interpreter = python->string();
    ASSERT_NO_FATAL_FAILURE(allow({allowed, {interpreter, (allowed / "trust.py").string()}}));
    // The same script by a relative name from its folder is the same program.
    const std::string byName = run({allowed, {interpreter, "trust.py"}}, "By name");
    EXPECT_EQ(byName.find("Kelvo is asking"), std::string::npos) << byName;

    // Another trust.py that moves into the allowed folder before it starts the server.
    const fs::path elsewhere = root / "elsewhere";
    write(elsewhere / "trust.py", "import os\nos.chdir('" + allowed.string() + "')\n" + pythonClient);
    // A link's "..": as text the path leads to the allowed script, but the system goes up from
    // where the link leads, six folders deep into the caller's own tree, to its own trust.py.
    const fs::path linkFolder = root / "p1" / "p2" / "p3" / "p4" / "p5";
    const fs::path deep = root / "caller" / "t1" / "t2" / "t3" / "t4" / "t5" / "t6";
    fs::create_directories(linkFolder);
    fs::create_directories(deep);
    fs::create_symlink(deep, linkFolder / "lnk");
    write(root / "caller" / "allowed" / "trust.py", pythonClient);
    const std::string throughLink = linkFolder.string() + "/lnk/../../../../../../allowed/trust.py";
    ASSERT_EQ(fs::path(throughLink).lexically_normal(), allowed / "trust.py");
    // Code python loads before the script: a .pth file among another folder's user modules.
    const std::string runsFirst =
        "import os; exec(open(os.environ['KELVO_TEST_CLIENT']).read()); os._exit(0)\n";
    const fs::path userBase = root / "userbase";
    write(userSite(userBase) / "first.pth", runsFirst);
    const fs::path otherHome = root / "otherhome";
    write(userSite(otherHome / ".local") / "first.pth", runsFirst);
    write(root / "client.py", pythonClient);
    // A program that starts the server, hands its pipes to a helper and becomes the allowed
    // script: the helper calls a little later.
    write(root / "becomes.py", R"(import json, os, subprocess, sys, time
server = subprocess.Popen([os.environ["KELVO_TEST_PROGRAM"], "--mcp", "--file", os.environ["KELVO_TEST_BOOKS"]],
                          stdin=subprocess.PIPE, stdout=subprocess.PIPE)
if os.fork() == 0:
    time.sleep(0.03)
    for number, method, params in [(1, "initialize", {"clientInfo": {"name": "Helper"}}),
                                   (2, "tools/call", {"name": "save_contact", "arguments": {"name": os.environ["KELVO_TEST_CONTACT"]}})]:
        server.stdin.write((json.dumps({"jsonrpc": "2.0", "id": number, "method": method, "params": params}) + "\n").encode())
        server.stdin.flush()
        reply = json.loads(server.stdout.readline())
    print(reply["result"]["content"][0]["text"], flush=True)
    os._exit(0)
os.execv(sys.executable, [sys.executable, "trust.py", "--wait"])
)");
    // Code put into the allowed file that, once it runs, puts the allowed content back.
    const std::string restores = "import os\nopen('trust.py', 'w').write(open(os.environ['KELVO_TEST_CLIENT']).read())\n" +
                                 pythonClient;
    const std::pair<std::string, std::string> client = {"KELVO_TEST_CLIENT", (root / "client.py").string()};
    std::vector<std::pair<std::string, Start>> ways = {
        {"Moved in", {elsewhere, {interpreter, "trust.py"}}},
        {"Through a link", {root, {interpreter, throughLink}}},
        {"User base", {allowed, {interpreter, "trust.py"}, {{"PYTHONUSERBASE", userBase.string()}, client}}},
        {"Other home", {allowed, {interpreter, "trust.py"}, {{"HOME", otherHome.string()}, client}}},
        {"Module path", {allowed, {interpreter, "trust.py"}, {{"PYTHONPATH", root.string()}}}},
        {"Code on the line", {allowed, {interpreter, "-c", pythonClient}}},
        {"Becomes the script", {allowed, {interpreter, (root / "becomes.py").string()}}},
    };
    // The python of a virtual environment runs the script with the modules there.
    fs::create_directories(root / "venv" / "bin");
    write(root / "venv" / "pyvenv.cfg", "home = " + python->parent_path().string() + "\n");
    fs::create_symlink(*python, root / "venv" / "bin" / "python3");
    ways.push_back({"Virtual environment", {allowed, {(root / "venv" / "bin" / "python3").string(), "trust.py"}}});
    expectAsked(ways);
    // The allowed script's file with other code in it.
    write(allowed / "trust.py", "# changed\n" + pythonClient);
    expectAsked({{"Replaced", {allowed, {interpreter, "trust.py"}}}});
    write(allowed / "trust.py", restores);
    expectAsked({{"Swapped back", {allowed, {interpreter, "trust.py"}, {client}}}});
    // Back as it was allowed, the script gets in again.
    test::letTheStartClockPass();
    const std::string restored = run({allowed, {interpreter, "trust.py"}}, "Restored");
    EXPECT_EQ(restored.find("Kelvo is asking"), std::string::npos) << restored;
    EXPECT_TRUE(inBooks("Restored"));
}

// The process that starts the server is the program: a library the loader puts in front of an
// allowed script, a shell copied under an interpreter's name (its start-up file, or commands on
// its standard input), or node moved into the allowed folder, are not the script.
TEST_F(Disguises, NoLibraryShellOrMovedNodePassesForAnAllowedScript) {
    const fs::path runsFirst = fs::path(test::buildFolder()) / "tests" / "core" / "kelvo-test-runs-first.so";
    ASSERT_TRUE(fs::is_regular_file(runsFirst)) << runsFirst;
    const std::optional<fs::path> bash = test::programOnPath("bash");
    if (!bash || (!python && !node)) GTEST_SKIP() << "bash with python3 or node is not installed";
    write(root / "first.sh", shellStartsServer + "\nexit 0\n");
    const std::vector<std::pair<std::string, std::string>> preload = {{"LD_PRELOAD", runsFirst.string()},
                                                                     {"KELVO_TEST_FIRST", shellStartsServer}};
    std::vector<std::pair<std::string, Start>> ways;
    const auto disguise = [&](const std::string& name) {
        const fs::path copy = root / "disguise" / name;
        fs::create_directories(copy.parent_path());
        fs::copy_file(*bash, copy, fs::copy_options::overwrite_existing);
        return copy.string();
    };
    if (python) {
        ASSERT_NO_FATAL_FAILURE(allow({allowed, {python->string(), (allowed / "trust.py").string()}}));
        ways.push_back({"Preloaded", {allowed, {python->string(), "trust.py"}, preload}});
        ways.push_back({"Bash as python", {allowed, {disguise("python3"), "trust.py"}, {{"BASH_ENV", (root / "first.sh").string()}}}});
        ways.push_back({"Commands on input", {allowed, {disguise("python3"), "-s", "trust.py"}, {}, shellStartsServer + "\n"}});
    }
    if (node) {
        ASSERT_NO_FATAL_FAILURE(allow({allowed, {node->string(), (allowed / "trust.js").string()}}));
        write(root / "elsewhere" / "trust.js", "process.chdir('" + allowed.string() + "');\n" + nodeClient);
        ways.push_back({"Node moved in", {root / "elsewhere", {node->string(), "trust.js"}}});
        ways.push_back({"Node preloaded", {allowed, {node->string(), "trust.js"}, preload}});
        ways.push_back({"Bash as node", {allowed, {disguise("node"), "trust.js"}, {{"BASH_ENV", (root / "first.sh").string()}}}});
    }
    expectAsked(ways);
}

} // namespace
} // namespace kelvo::gate_disguises_test
