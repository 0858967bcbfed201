#include <QApplication>
#include <gtest/gtest.h>

#include "app/snapshot/SnapshotRun.h"
#include "app/views/kit/StyleSheet.h"

// The snapshot tests run in the process a snapshot run makes: off-screen, two pixels per
// point, private configuration and data folders, no session bus.
int main(int argc, char** argv) {
    const kelvo::Snapshot::Process process;
    QApplication app(argc, argv);
    kelvo::StyleSheet::install();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
