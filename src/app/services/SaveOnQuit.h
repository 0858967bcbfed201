#pragma once

#include <functional>

#include <QObject>

class QSocketNotifier;
class QSessionManager;

namespace kelvo {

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
/// One per process: installing it takes over the handlers of SIGTERM and SIGINT. What it saves
/// comes as `save`, so it knows nothing of the store: the caller keeps whatever `save` reaches
/// alive as long as this (the store outlives it in `main`).
class SaveOnQuit : public QObject {
    Q_OBJECT
public:
    /// `save` saves the open books at once and gives whether they are now safely on disk (the
    /// store's `saveNow`). `ask` gives true when the user chooses to quit although the books
    /// could not be saved.
    SaveOnQuit(std::function<bool()> save, std::function<bool()> ask, QObject* parent = nullptr);
    ~SaveOnQuit() override;

private:
    void onSignal();
    void onCommitData(QSessionManager& manager);
    [[nodiscard]] bool saveBooks();

    std::function<bool()> save_;
    std::function<bool()> ask_;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace kelvo
