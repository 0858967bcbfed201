#pragma once

#include <functional>
#include <map>

#include <QString>

#include "app/store/PreviewRequest.h"
#include "app/store/Screen.h"
#include "app/views/shell/model/PageRoute.h"
#include "app/views/shell/model/SheetRoute.h"

class QWidget;

namespace kelvo {

class AppStore;
class FilePanels;
class ViewContext;

/// Builds the page of one screen for its route; the page reads the store and the window's view
/// context, which outlive it.
using PageFactory = std::function<QWidget*(const PageRoute& route, AppStore& store, ViewContext& context)>;
/// Builds the editor a sheet opens; the editor calls `close` when it is done (the sheet host
/// then clears the store's sheet).
using EditorFactory = std::function<QWidget*(const SheetRoute& route, AppStore& store, ViewContext& context,
                                             std::function<void()> close)>;

/// What the main window takes from the screen areas and services built beside it: a screen's
/// page, an editor, the chat panel, the agent that answers questions and the document preview. Each area registers
/// its own here when the program starts; a screen or editor without one shows a placeholder
/// with its title. The shell never includes another area's widgets.
struct ShellServices {
    std::map<Screen, PageFactory> pages;
    std::map<EditorKind, EditorFactory> editors;
    /// The agent chat panel; none: a placeholder panel.
    std::function<QWidget*(AppStore& store, ViewContext& context)> chatPanel;
    /// Hands a question to the agent chat; none: no question is sent.
    std::function<void(const QString& question)> askAgent;
    /// Makes the window content that previews one document (the window app sizes, titles and
    /// keeps it); none: no preview opens.
    std::function<QWidget*(AppStore& store, const PreviewRequest& request)> previewWindow;
    /// Makes the attention bell placed in each screen header's corner; none: no bell.
    std::function<QWidget*(AppStore& store, ViewContext& context)> attentionBell;
};

} // namespace kelvo
