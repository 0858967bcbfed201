#pragma once

#include <QObject>
#include <QPointer>

#include "core/base/Uuid.h"

class QMessageBox;
class QWidget;

namespace kelvo {

class AppStore;

/// Shows the store's open prompt (`AppStore::confirmation`) as a window-modal message box over
/// `host`. The main window makes two: one over the window with `inSheet` false and one over the
/// editor sheet host with `inSheet` true, so that a prompt always shows over the frontmost of
/// the two. Buttons, with their roles: "Cancel" (reject), the secondary one when the prompt has
/// it (action), and the confirming one (destructive when the prompt says so, else accept).
/// Whichever button closes the box, the prompt is cleared; Cancel runs nothing.
///
/// Holds the store and the host weakly; the box is the host's child and goes with it.
class ConfirmationAlert : public QObject {
    Q_OBJECT
public:
    ConfirmationAlert(AppStore& store, QWidget* host, bool inSheet);
    ~ConfirmationAlert() override;

    /// Whether the prompt shows here: there is one, and an editor sheet is open exactly when
    /// `inSheet`.
    [[nodiscard]] static bool isPresented(const AppStore& store, bool inSheet);

    /// The box on screen, none while no prompt shows here.
    [[nodiscard]] QMessageBox* box() const { return box_; }

private:
    void follow();
    void show();
    void close();

    QPointer<AppStore> store_;
    QPointer<QWidget> host_;
    bool inSheet_;
    QPointer<QMessageBox> box_;
    /// The prompt the box shows.
    Uuid shown_;
};

} // namespace kelvo
