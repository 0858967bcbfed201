/*
 * Stores and looks up the factories by screen or editor kind; registration fills the maps through
 * friendship, and the window then only reads them.
 */
#include "app/store/ScreenRegistry.h"

#include <cassert>

namespace kelvo {

const PageFactory* ShellServices::page(Screen screen) const {
    const auto found = pages_.find(screen);
    // An empty function counts as unregistered, so callers never get a factory that can't be
    // called.
    return found != pages_.end() && found->second ? &found->second : nullptr;
}

const EditorFactory* ShellServices::editor(EditorKind editor) const {
    const auto found = editors_.find(editor);
    return found != editors_.end() && found->second ? &found->second : nullptr;
}

void ScreenRegistry::page(Screen screen, PageFactory factory) {
    // Without asserts, a second registration replaces the first.
    [[maybe_unused]] const bool added = services_.pages_.insert_or_assign(screen, std::move(factory)).second;
    assert(added && "a screen's page is registered once");
}

void ScreenRegistry::editor(EditorKind editor, EditorFactory factory) {
    [[maybe_unused]] const bool added = services_.editors_.insert_or_assign(editor, std::move(factory)).second;
    assert(added && "an editor is registered once");
}

} // namespace kelvo
