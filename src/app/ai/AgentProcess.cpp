/*
 * Prepares a child process, collects its output and ends it without holding up the caller. The
 * process is handed back unstarted, so its output can be connected before the start. Standard
 * output then passes through a line reader while standard error gathers in one string, and a last
 * drain adds what is still buffered to the same two.
 */
#include "app/ai/AgentProcess.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTimer>

#include "core/chat/AgentBackend.h"
#include "core/chat/LineReader.h"
#include "core/platform/FileError.h"
#include "core/platform/FileLock.h"

namespace kelvo::AgentProcess {

QProcess* make(const std::filesystem::path& program, const std::vector<std::string>& arguments,
               const std::filesystem::path& folder, const std::filesystem::path& home, QObject* parent) {
    auto* process = new QProcess(parent);
    process->setProgram(QString::fromStdString(program.string()));
    QStringList list;
    for (const std::string& argument : arguments) list << QString::fromStdString(argument);
    process->setArguments(list);
    if (!folder.empty()) {
        try {
            makePrivateFolders(folder);
        } catch (const FileError&) {
            // The start then says what is wrong with the folder.
        }
        process->setWorkingDirectory(QString::fromStdString(folder.string()));
    }
    // The child gets this program's whole environment with only PATH replaced, worked out from the
    // home folder and the present PATH.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), QString::fromStdString(AgentBackends::childPath(
                                                   home, environment.value(QStringLiteral("PATH")).toStdString())));
    process->setProcessEnvironment(environment);
    return process;
}

namespace {

void feed(LineReader& reader, const QByteArray& bytes) {
    reader.feed(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void append(std::string& errors, const QByteArray& bytes) {
    errors.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

// The connections share ownership of the reader and the string, so both outlive the caller's
// copies; destroying the context stops the reading.
void readOutput(QProcess* process, QObject* context, std::shared_ptr<LineReader> reader,
                std::shared_ptr<std::string> errors) {
    QObject::connect(process, &QProcess::readyReadStandardOutput, context,
                     [process, reader] { feed(*reader, process->readAllStandardOutput()); });
    QObject::connect(process, &QProcess::readyReadStandardError, context,
                     [process, errors] { append(*errors, process->readAllStandardError()); });
}

// The remaining bytes go in before the flush, so they can still complete a line begun earlier.
void drainOutput(QProcess* process, LineReader& reader, std::string& errors) {
    feed(reader, process->readAllStandardOutput());
    reader.flush();
    append(errors, process->readAllStandardError());
}

void end(const QPointer<QProcess>& process) {
    if (!process) return;
    process->terminate();
    // A child still running 3 seconds after SIGTERM is killed; deleting the process sooner drops
    // the timer, as it is the timer's context.
    QTimer::singleShot(3000, process, [process] {
        if (process && process->state() != QProcess::NotRunning) process->kill();
    });
}

} // namespace kelvo::AgentProcess
