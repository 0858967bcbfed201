#pragma once

#include <memory>

#include "app/store/FilePanels.h"

class QWidget;

namespace kelvo {

/// The desktop's panels: file dialogs starting in the folder last used (PanelFolder),
/// window-modal over `parent` when one is given (it must outlive the panels), else
/// application-modal. The window app's store asks through these.
[[nodiscard]] std::shared_ptr<FilePanels> desktopPanels(QWidget* parent = nullptr);

} // namespace kelvo
