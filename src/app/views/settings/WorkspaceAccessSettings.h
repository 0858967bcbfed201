#pragma once

#include <QWidget>

#include <cstddef>
#include <vector>

namespace kelvo {

class ASegmented;
class Preferences;

/// The "Workspaces" block of the AI agents page: whether outside agents reach every workspace
/// in the list or only the open one, whether they may create workspaces, and which tools they
/// are listed. Preferences of this computer, written at once (the MCP server reads them afresh
/// on its next request); nothing here changes the books. The preferences outlive the block.
class WorkspaceAccessSettings : public QWidget {
    Q_OBJECT
public:
    explicit WorkspaceAccessSettings(Preferences& preferences, QWidget* parent = nullptr);

    /// Stores choice `choice` of option `option` (in the order of the block's rows).
    void choose(std::size_t option, std::size_t choice);
    [[nodiscard]] ASegmented* control(std::size_t option) const { return controls_.at(option); }

private:
    void showChosen();
    Preferences& preferences_;
    std::vector<ASegmented*> controls_;
};

} // namespace kelvo
