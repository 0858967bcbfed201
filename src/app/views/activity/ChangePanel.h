#pragma once

#include <QWidget>

#include <functional>

#include "app/views/activity/model/ChangePanelModel.h"

class QVBoxLayout;

namespace kelvo {

class AppStore;
class ViewContext;

/// The activity log's side panel for the selected change set or group: who and when, the
/// request typed, a card per changed record, the note on undoing, and the footer's undo, redo
/// and review. Rebuilt from a `ChangePanelView` the screen makes at each refresh; every step
/// goes to the store. Lives as long as the selection; owned by the screen's panel host.
class ChangePanel : public QWidget {
    Q_OBJECT
public:
    ChangePanel(AppStore& store, ViewContext& context, QWidget* parent = nullptr);
    /// Shows `view`; its pointers into the books must stay valid until the next call.
    void setView(ChangePanelView view);
    [[nodiscard]] bool showsAll() const { return showAll_; }

    /// Clears the screen's selection.
    std::function<void()> close;
    /// The panel asks for a new view with all cards.
    std::function<void()> showAll;
    /// A card's Open is about to show its record elsewhere (which takes this panel away).
    std::function<void()> opening;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuild();
    QWidget* header();
    QWidget* footer();
    QWidget* card(const RecordCardView& card, QWidget* parent);
    QWidget* note(QWidget* parent);

    AppStore& store_;
    ViewContext& context_;
    ChangePanelView view_;
    bool showAll_ = false;
    QVBoxLayout* layout_;
};

} // namespace kelvo
