#pragma once

class QAction;
class QWidget;

namespace kelvo {

/// Makes the element of each command of the window's menus for assistive technologies, in place
/// of Qt's own: the same menu item (its title, keys, state, place and press), its words plain
/// text (`SpokenText::plain`). A command's title may hold the marks that keep a name of the
/// books apart from the words around it where they are drawn right to left ("Undo" and the
/// change it undoes); a screen reader is told the words alone. Installed once, on first use;
/// the elements are Qt's, made as it asks for them.
void installMenuItemAccessibility();

} // namespace kelvo
