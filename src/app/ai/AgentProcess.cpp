#include "app/ai/AgentProcess.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTimer>

#include "core/chat/AgentBackend.h"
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
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), QString::fromStdString(AgentBackends::childPath(
                                                   home, environment.value(QStringLiteral("PATH")).toStdString())));
    process->setProcessEnvironment(environment);
    return process;
}

void end(const QPointer<QProcess>& process) {
    if (!process) return;
    process->terminate();
    QTimer::singleShot(3000, process, [process] {
        if (process && process->state() != QProcess::NotRunning) process->kill();
    });
}

} // namespace kelvo::AgentProcess
