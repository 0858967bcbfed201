#pragma once

#include <functional>

#include <QObject>
#include <QPointer>

class QSocketNotifier;
class QSessionManager;

namespace kelvo {

class AppStore;

/// Saves the open books before the process ends, so no edit waiting for its delayed save is
/// lost: when the application is about to quit (the last window closed, Quit), on SIGTERM and
/// SIGINT (their handlers only write a byte into a pipe; the event loop does the saving) and when
/// the desktop session ends (`commitDataRequest`).
///
/// When the save fails, `ask` is asked whether to quit all the same (true: quit); a logout is
/// cancelled where the desktop allows it, and a signal that may not wait for an answer quits
/// with the edits unsaved only when `ask` says so. Without `ask`, a failed save keeps the
/// process running on a signal and lets a logout go on.
///
/// One per process: installing it takes over the handlers of SIGTERM and SIGINT. Holds the
/// store weakly.
class SaveOnQuit : public QObject {
    Q_OBJECT
public:
    /// `ask` gives true when the user chooses to quit although the books could not be saved.
    SaveOnQuit(AppStore& store, std::function<bool()> ask, QObject* parent = nullptr);
    ~SaveOnQuit() override;

private:
    void onSignal();
    void onCommitData(QSessionManager& manager);
    [[nodiscard]] bool save();

    QPointer<AppStore> store_;
    std::function<bool()> ask_;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace kelvo
