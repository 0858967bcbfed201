#pragma once

#include <functional>

#include <QList>
#include <QObject>
#include <QPointer>

class QSocketNotifier;
class QSessionManager;

namespace kelvo {

/// Saves the open books before the process ends, so no edit waiting for its delayed save is
/// lost: when the user closes a watched window or asks the application to quit (Quit, the last
/// window closed), on SIGTERM and SIGINT (their handlers only write a byte into a pipe; the event
/// loop does the saving), when the desktop session ends (`commitDataRequest`) and, last, when
/// the application is about to quit.
///
/// When the save fails, `ask` is asked whether to quit all the same (true: quit): a "no" keeps
/// the watched window open and stops the quit; a logout is cancelled where the desktop allows
/// it, and a signal quits with the edits unsaved only when `ask` says so. Without `ask`, a
/// failed save keeps the window open and the process running, and lets a logout go on. Once the
/// user chose to quit without saving, the steps of that quit do not ask again; a later save
/// that works forgets the choice.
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

    /// Saves before `window` closes, asking as above when that fails; a close the user stops is
    /// ignored, so the window stays. Held weakly: a window that goes is no longer watched.
    void watchWindow(QObject* window);

    /// Saves the books; when that fails, asks whether to quit all the same. True: the program
    /// may end.
    [[nodiscard]] bool mayQuit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onSignal();
    void onCommitData(QSessionManager& manager);
    [[nodiscard]] bool saveBooks();

    std::function<bool()> save_;
    std::function<bool()> ask_;
    QSocketNotifier* notifier_ = nullptr;
    /// The user chose to quit without saving; a successful save clears it.
    bool quitsUnsaved_ = false;
    QList<QPointer<QObject>> windows_;
};

} // namespace kelvo
