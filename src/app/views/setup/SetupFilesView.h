#pragma once

#include <string>
#include <vector>

#include "app/views/setup/SetupStageView.h"

class QVBoxLayout;

namespace kelvo {

class HeaderButton;
class SetupBox;
class SetupLink;
class TextLabel;

/// The stage where the user hands the agent files: who will do the setup (and a way back to
/// the choice), the drop zone and its "Choose files…" button, the list of the copies with a
/// warning row for each one moved or deleted since, the prompt the agent gets, and the button
/// that starts the setup in the chat or copies the prompt for an outside app.
class SetupFilesView : public SetupStageView {
    Q_OBJECT
public:
    SetupFilesView(AppStore& store, AgentChat& chat, QWidget* parent = nullptr);
    void refresh() override;
    /// A listed file moved or deleted meanwhile shows so.
    void tick() override { refresh(); }
    /// Whether a drag of files hovers over the drop zone.
    [[nodiscard]] bool isDropping() const { return dropping_; }

protected:
    /// The drop zone's drags and drops: items that carry file URLs.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose();
    void locate(const std::string& path);
    void setDropping(bool dropping);
    void rebuildList();
    bool dropping_ = false;
    TextLabel* agentLine_;
    SetupLink* another_;
    SetupBox* dropZone_;
    TextLabel* dropTitle_;
    TextLabel* dropDetail_;
    HeaderButton* chooseButton_;
    SetupBox* list_;
    QVBoxLayout* rows_;
    /// The list and which of its files were there when the rows were last built.
    std::vector<std::pair<std::string, bool>> shownFiles_;
    TextLabel* promptTitle_;
    TextLabel* prompt_;
    HeaderButton* start_;
    HeaderButton* copy_;
    std::vector<TextLabel*> howTitles_;
    std::vector<TextLabel*> howDetails_;
};

} // namespace kelvo
