#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QPointer>

class QObject;
class QProcess;

namespace kelvo {
class LineReader;
}

/// The child processes of the outside agent programs (Claude Code, Codex) that the chat and the
/// report analyst start: arguments always passed as a list, never through a shell, and a child
/// that does not end when asked is ended for good.
namespace kelvo::AgentProcess {

/// A child of `program` with `arguments`, owned by `parent`, not yet started: working in
/// `folder` (made private when missing; none when empty), with this process's environment and
/// `PATH` led by the usual program folders of `home` so that what the program's installer put
/// there (and node) is found.
[[nodiscard]] QProcess* make(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                             const std::filesystem::path& folder, const std::filesystem::path& home, QObject* parent);

/// Hands what `process` writes on its standard output to `reader` as it comes, and gathers its
/// standard error in `errors`, drained as it comes so that much of it never blocks the program.
/// The connections end with `context`.
void readOutput(QProcess* process, QObject* context, std::shared_ptr<LineReader> reader,
                std::shared_ptr<std::string> errors);
/// Reads what an ended `process` still holds on both outputs the same way; a last line without
/// a line feed is handed on too.
void drainOutput(QProcess* process, LineReader& reader, std::string& errors);

/// Asks `process` to end, and ends it for good three seconds later when it has not; its exit
/// still arrives. Nothing when it is gone.
void end(const QPointer<QProcess>& process);

} // namespace kelvo::AgentProcess
