#include "core/mcp/InterpreterCommand.h"

#include <algorithm>
#include <iterator>

#include "core/platform/ExecutableFile.h"

namespace kelvo::InterpreterCommand {
namespace {

bool among(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// What one option is to the grammar.
enum class Option {
    flag,     // stands alone
    value,    // takes a value: the rest of its argument, or the next argument
    attached, // takes a value only in its own argument, after "="
    unknown,  // runs code of its own, ends the program, or is not known here
};

// CPython's command line (its getopt: short options bundled, a value-taking option takes the
// rest of its argument or the next one; -c and -m end the options; "--" ends them too).
Option pythonShort(char letter) {
    // Not -i: after its script it runs what comes on standard input, the connecting program's.
    if (std::string_view("bBdEIOPqRsSuvx").find(letter) != std::string_view::npos) return Option::flag;
    if (letter == 'W' || letter == 'X') return Option::value;
    // -c and -m run code that is no file given here; -h, -V, -? only print; the rest are errors.
    return Option::unknown;
}

// The -X options that run code before the script: compiled modules read from a folder of the
// starter's choice instead of beside their sources, and a module imported before the site's.
// Python ignores -X names it does not know.
bool xOptionLoadsCode(std::string_view value) {
    const std::string_view name = value.substr(0, value.find('='));
    return name == "pycache_prefix" || name == "presite";
}

std::optional<std::string> pythonScript(const std::vector<std::string>& arguments) {
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--") {
            ++i;
            if (i >= arguments.size() || arguments[i] == "-") return std::nullopt;
            return arguments[i];
        }
        if (argument.empty() || argument[0] != '-') return argument;
        if (argument == "-") return std::nullopt; // the program comes on standard input
        if (argument.starts_with("--")) {
            // The one long option of a value takes the next argument whole.
            if (argument != "--check-hash-based-pycs" || ++i >= arguments.size()) return std::nullopt;
            continue;
        }
        for (std::size_t at = 1; at < argument.size(); ++at) {
            const Option option = pythonShort(argument[at]);
            if (option == Option::unknown) return std::nullopt;
            if (option == Option::value) {
                // The rest of this argument is the value; without a rest, the next argument is.
                std::string_view value = std::string_view(argument).substr(at + 1);
                if (value.empty()) {
                    if (++i >= arguments.size()) return std::nullopt;
                    value = arguments[i];
                }
                if (argument[at] == 'X' && xOptionLoadsCode(value)) return std::nullopt;
                break;
            }
        }
    }
    return std::nullopt; // no script: the interpreter's prompt
}

// Node's options, by name (underscores read as dashes). A value may follow "=" in the same
// argument or come as the next argument; the engine's own options take it only after "=" and
// refuse to start without. Options not listed are unknown.
Option nodeOption(std::string_view name) {
    if (among(name, {"--no-warnings",
                     "--warnings",
                     "--enable-source-maps",
                     "--trace-warnings",
                     "--trace-deprecation",
                     "--throw-deprecation",
                     "--no-deprecation",
                     "--pending-deprecation",
                     "--preserve-symlinks",
                     "--preserve-symlinks-main",
                     "--watch",
                     "--watch-preserve-output",
                     "--expose-gc",
                     "--abort-on-uncaught-exception",
                     "--trace-uncaught",
                     "--trace-exit",
                     "--trace-sigint",
                     "--trace-sync-io",
                     "--trace-tls",
                     "--frozen-intrinsics",
                     "--no-addons",
                     "--addons",
                     "--no-global-search-paths",
                     "--use-openssl-ca",
                     "--use-bundled-ca",
                     "--force-fips",
                     "--enable-fips",
                     "--zero-fill-buffers",
                     "--insecure-http-parser",
                     "--jitless",
                     "--cpu-prof",
                     "--heap-prof",
                     "--report-on-signal",
                     "--report-uncaught-exception",
                     "--report-on-fatalerror",
                     "--report-compact",
                     "--experimental-vm-modules",
                     "--experimental-modules",
                     "--experimental-json-modules",
                     "--experimental-wasm-modules",
                     "--experimental-fetch",
                     "--no-experimental-fetch",
                     "--experimental-global-webcrypto",
                     "--experimental-strip-types",
                     "--no-experimental-strip-types",
                     "--experimental-transform-types",
                     "--experimental-require-module",
                     "--no-experimental-require-module",
                     "--experimental-detect-module",
                     "--no-experimental-detect-module",
                     "--experimental-sqlite",
                     "--experimental-websocket",
                     "--experimental-eventsource",
                     "--experimental-permission",
                     "--permission",
                     "--allow-child-process",
                     "--allow-worker",
                     "--allow-addons",
                     "--allow-wasi",
                     "--experimental-print-required-tla",
                     "--no-experimental-global-navigator",
                     "--experimental-network-inspection",
                     "--harmony",
                     "--expose-internals",
                     "--prof",
                     "--no-node-snapshot",
                     "--node-memory-debug",
                     "--verify-base-objects",
                     "--no-extra-info-on-fatal-exception",
                     "--deprecation",
                     "--force-context-aware",
                     "--disable-wasm-trap-handler",
                     "--no-network-family-autoselection",
                     "--tls-min-v1.0",
                     "--tls-min-v1.1",
                     "--tls-min-v1.2",
                     "--tls-min-v1.3",
                     "--tls-max-v1.2",
                     "--tls-max-v1.3"})) {
        return Option::flag;
    }
    if (among(name, {"-C",
                     "--conditions",
                     "--input-type",
                     "--title",
                     "--icu-data-dir",
                     "--openssl-config",
                     "--tls-cipher-list",
                     "--tls-keylog",
                     "--max-http-header-size",
                     "--unhandled-rejections",
                     "--redirect-warnings",
                     "--heapsnapshot-signal",
                     "--heapsnapshot-near-heap-limit",
                     "--diagnostic-dir",
                     "--report-dir",
                     "--report-directory",
                     "--report-filename",
                     "--report-signal",
                     "--secure-heap",
                     "--secure-heap-min",
                     "--experimental-policy",
                     "--policy-integrity",
                     "--dns-result-order",
                     "--disable-proto",
                     "--disable-warning",
                     "--experimental-default-type",
                     "--watch-path",
                     "--trace-event-categories",
                     "--trace-event-file-pattern",
                     "--use-largepages",
                     "--cpu-prof-dir",
                     "--cpu-prof-name",
                     "--cpu-prof-interval",
                     "--heap-prof-dir",
                     "--heap-prof-name",
                     "--heap-prof-interval",
                     "--allow-fs-read",
                     "--allow-fs-write",
                     "--localstorage-file",
                     "--network-family-autoselection-attempt-timeout"})) {
        return Option::value;
    }
    if (among(name, {"--max-old-space-size", "--max-semi-space-size", "--stack-size", "--stack-trace-limit"})) {
        return Option::attached;
    }
    // -i and --interactive read code after the script; --inspect and its kin take code from a
    // debugger's port; --env-file may set NODE_OPTIONS of its own; --snapshot-blob starts from a
    // snapshot's own entry point. -e, -p, -pe, --eval and --print run the code given; -r, --require, --import, --loader and
    // --experimental-loader load code before the script, which then is not all the program;
    // --run, --test, --check, --help, --version and the like run no script of their own.
    return Option::unknown;
}

// The options in NODE_OPTIONS, split as node splits them: at blanks, except within double
// quotes, where a backslash keeps the next character.
std::vector<std::string> nodeOptionWords(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (quoted && c == '\\' && at + 1 < text.size()) {
            word += text[++at];
        } else if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (!quoted && (c == ' ' || c == '\t' || c == '\n')) {
            if (inWord) words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(std::move(word));
    return words;
}

// Whether node options before the script, from the command line or NODE_OPTIONS, are all known
// and run no code of their own; `end` gets the index after them.
bool nodeOptionsAreKnown(const std::vector<std::string>& arguments, std::size_t first, std::size_t& end) {
    for (std::size_t i = first; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument.empty() || argument[0] != '-' || argument == "-" || argument == "--") {
            end = i;
            return true;
        }
        const std::size_t equals = argument.find('=');
        std::string name = argument.substr(0, equals);
        if (name.starts_with("--")) std::replace(name.begin() + 2, name.end(), '_', '-');
        const Option option = nodeOption(name);
        if (option == Option::unknown || (option == Option::attached && equals == std::string::npos)) return false;
        if (option == Option::value && equals == std::string::npos && ++i >= arguments.size()) return false;
    }
    end = arguments.size();
    return true;
}

std::optional<std::string> nodeScript(const std::vector<std::string>& arguments, std::string_view nodeOptions) {
    // NODE_OPTIONS holds more of the same options; one that loads code (--require) makes the
    // script not all the program, as on the command line.
    const std::vector<std::string> fromEnvironment = nodeOptionWords(nodeOptions);
    std::size_t end = 0;
    if (!nodeOptionsAreKnown(fromEnvironment, 0, end) || end != fromEnvironment.size()) return std::nullopt;
    if (!nodeOptionsAreKnown(arguments, 1, end) || end >= arguments.size()) return std::nullopt;
    const std::string& argument = arguments[end];
    if (argument == "-") return std::nullopt; // the program comes on standard input
    if (argument == "--") {
        if (end + 1 >= arguments.size() || arguments[end + 1] == "-") return std::nullopt;
        return arguments[end + 1];
    }
    // "node inspect …" starts the debugger's client, which runs the script in another process.
    if (argument == "inspect") return std::nullopt;
    return argument;
}

} // namespace

std::optional<Kind> kindOfExecutable(int fd) {
    const ExecutableFile file(fd);
    // Its own main: defined in the file, or taken from the runtime's library that it needs.
    const auto starts = [&file](std::string_view library, std::initializer_list<std::string_view> mains) {
        return std::any_of(mains.begin(), mains.end(), [&](std::string_view main) {
            return file.defines(main) || (file.needs(library) && file.names(main));
        });
    };
    if (starts("libpython", {"Py_BytesMain", "Py_Main"})) return Kind::python;
    if (starts("libnode.so", {"_ZN4node5StartEiPPc"})) return Kind::node; // node::Start(int, char**)
    return std::nullopt;
}

std::optional<std::string> script(Kind kind, const std::vector<std::string>& arguments, std::string_view nodeOptions) {
    std::optional<std::string> found =
        kind == Kind::node ? nodeScript(arguments, nodeOptions) : pythonScript(arguments);
    if (found && found->empty()) return std::nullopt;
    return found;
}

} // namespace kelvo::InterpreterCommand
