#pragma once

#include <functional>
#include <map>

#include <QString>

#include "app/store/PageRoute.h"
#include "app/store/PreviewRequest.h"
#include "app/store/Screen.h"
#include "app/store/SheetRoute.h"

class QWidget;

namespace kelvo {

class AppStore;
class ViewContext;

/// Builds the page of one screen for its route; the page reads the store and the window's view
/// context, which outlive it.
using PageFactory = std::function<QWidget*(const PageRoute& route, AppStore& store, ViewContext& context)>;
/// Builds the editor a sheet opens; the editor calls `close` when it is done (the sheet host
/// then clears the store's sheet).
using EditorFactory = std::function<QWidget*(const SheetRoute& route, AppStore& store, ViewContext& context,
                                             std::function<void()> close)>;
/// Builds a part the window places beside the pages: the chat panel, a screen header's bell.
using PanelFactory = std::function<QWidget*(AppStore& store, ViewContext& context)>;
/// Makes the window content that previews one document.
using PreviewFactory = std::function<QWidget*(AppStore& store, const PreviewRequest& request)>;
/// Hands a question to the agent chat.
using AskAgent = std::function<void(const QString& question)>;

class ScreenList;
struct ScreenListTesting;

/// The right to fill the window's services. Only the one list of the program's screens
/// (`ScreenList`, app/screens) makes one, and the tests' fixtures through `ScreenListTesting`,
/// which only tests/ define (the layer check refuses that name, and a `ScreenList` outside
/// app/screens, in the app's files): a screen registered anywhere else does not compile.
class ScreenListKey {
    ScreenListKey() = default;
    friend class ScreenList;
    friend struct ScreenListTesting;
};

/// What the main window takes from the screen areas and services built beside it: a screen's
/// page, an editor, the chat panel, the agent that answers questions, the document preview
/// and the attention bell. Filled through a `ScreenRegistry`, read-only after; a screen or
/// editor without one shows a placeholder with its title. The shell never includes another
/// area's widgets.
class ShellServices {
public:
    /// No screens: every page and editor a titled placeholder, no chat, bell or preview.
    ShellServices() = default;

    /// The page of `screen`; nullptr when none is registered.
    [[nodiscard]] const PageFactory* page(Screen screen) const;
    /// The editor of `editor`; nullptr when none is registered.
    [[nodiscard]] const EditorFactory* editor(EditorKind editor) const;
    /// The agent chat panel; empty: a placeholder panel.
    [[nodiscard]] const PanelFactory& chatPanel() const noexcept { return chatPanel_; }
    /// Hands a question to the agent chat; empty: no question is sent.
    [[nodiscard]] const AskAgent& askAgent() const noexcept { return askAgent_; }
    /// Makes the window content that previews one document (the window app sizes, titles and
    /// keeps it); empty: no preview opens.
    [[nodiscard]] const PreviewFactory& previewWindow() const noexcept { return previewWindow_; }
    /// Makes the attention bell placed in each screen header's corner; empty: no bell.
    [[nodiscard]] const PanelFactory& attentionBell() const noexcept { return attentionBell_; }

private:
    friend class ScreenRegistry;

    std::map<Screen, PageFactory> pages_;
    std::map<EditorKind, EditorFactory> editors_;
    PanelFactory chatPanel_;
    AskAgent askAgent_;
    PreviewFactory previewWindow_;
    PanelFactory attentionBell_;
};

/// Fills one `ShellServices`: each screen area's registration takes the registry and adds its
/// own pages, editors and parts, each named by its screen or editor kind. Made only with a
/// `ScreenListKey`; refers to the services, which outlive it. A screen or editor is registered
/// once: a second registration is a fault of the list, and stops a debug build.
class ScreenRegistry {
public:
    ScreenRegistry(ShellServices& services, ScreenListKey) : services_(services) {}
    ScreenRegistry(const ScreenRegistry&) = delete;
    ScreenRegistry& operator=(const ScreenRegistry&) = delete;

    void page(Screen screen, PageFactory factory);
    void editor(EditorKind editor, EditorFactory factory);
    /// Puts `factory` in place of the page `screen` has, registered or not (a shot's preset).
    void presetPage(Screen screen, PageFactory factory) { services_.pages_[screen] = std::move(factory); }
    void chatPanel(PanelFactory factory) { services_.chatPanel_ = std::move(factory); }
    void askAgent(AskAgent ask) { services_.askAgent_ = std::move(ask); }
    void previewWindow(PreviewFactory factory) { services_.previewWindow_ = std::move(factory); }
    void attentionBell(PanelFactory factory) { services_.attentionBell_ = std::move(factory); }

private:
    ShellServices& services_;
};

} // namespace kelvo
