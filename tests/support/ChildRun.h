#pragma once

// Tests whose fault shows only in a process set up apart (under a private session bus, with a
// library preloaded) run one of this program's own tests again in a child process. The child
// test skips itself unless its marker variable is set, and ends by printing whether it passed.

#include <cstdio>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace kelvo::test {

/// What a child test prints last: "child passed" or "child failed".
inline void sayChildOutcome() {
    std::puts(::testing::Test::HasFailure() ? "child failed" : "child passed");
}

/// Runs the test `filter` of this program in a child process with `variables` added to its
/// environment, started through `runner` (a program and its first arguments, such as
/// {"dbus-run-session", "--"}) when given; fails the calling test unless the child ends well
/// and says it passed.
inline void expectChildPasses(const QString& filter, const std::vector<std::pair<QString, QString>>& variables,
                              QStringList runner = {}) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : variables) environment.insert(name, value);
    child.setProcessEnvironment(environment);
    QStringList arguments = runner;
    arguments << QCoreApplication::applicationFilePath() << QStringLiteral("--gtest_filter=") + filter;
    const QString program = arguments.takeFirst();
    child.start(program, arguments);
    ASSERT_TRUE(child.waitForStarted(10000)) << "cannot start " << program.toStdString();
    ASSERT_TRUE(child.waitForFinished(90000)) << filter.toStdString() << " did not end";
    const QString output = QString::fromUtf8(child.readAllStandardOutput() + child.readAllStandardError());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("child passed"))) << output.toStdString();
}

} // namespace kelvo::test
