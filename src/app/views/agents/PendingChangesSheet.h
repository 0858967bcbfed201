#pragma once

#include <QWidget>

#include <functional>

#include "app/views/agents/model/PendingSheet.h"

class QScrollArea;

namespace kelvo {

class AppStore;
class HeaderButton;
class PendingList;
class StyledButton;
class TextLabel;
class ViewContext;

/// The sheet in which the user goes through the changes agents left waiting: one line per
/// change with "Decline" and "Approve", and "Decline all" (asked first) and "Approve all", or
/// "Done" when nothing waits. It keeps nothing of its own: every change of the books shows at
/// once, so a change approved elsewhere or newly read from disk appears or goes. Approving and
/// declining go through the store; a change that no longer fits the books stays, and the
/// store's alert says why. `close` ends the sheet (the host clears the store's sheet).
class PendingChangesSheet : public QWidget {
    Q_OBJECT
public:
    PendingChangesSheet(AppStore& store, ViewContext& context, std::function<void()> close,
                        QWidget* parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override;
    /// What the sheet shows now.
    [[nodiscard]] const PendingSheet::Model& model() const { return model_; }
    /// The list of lines (tests, the snapshot renderer).
    [[nodiscard]] PendingList* list() const { return list_; }

    static constexpr int sheetWidth = 640;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void fitList();
    void approveAll();
    void declineAll();

    AppStore& store_;
    std::function<void()> close_;
    PendingSheet::Model model_;
    TextLabel* title_;
    QWidget* listFrame_;
    QScrollArea* scroll_;
    PendingList* list_;
    TextLabel* empty_;
    HeaderButton* declineAll_;
    HeaderButton* approveAll_;
    StyledButton* done_;
};

} // namespace kelvo
