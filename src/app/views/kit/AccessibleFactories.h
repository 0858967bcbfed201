#pragma once

#include <QAccessible>

namespace kelvo {

/// Installs `factory`, which makes the elements of some of the program's widgets for assistive
/// technologies, ahead of the kit's last one. That one takes every widget no other factory of the
/// program makes an element for (a card, a summary bar, a line edit, a label, a scroll area):
/// Qt's own element, every text it hands over (name, description, value, help, the text a screen
/// reader walks) plain (`SpokenText::plain`), without the marks that steer the direction of the
/// words drawn. The kit's own elements say plain words themselves.
void installAccessibleFactory(QAccessible::InterfaceFactory factory);

} // namespace kelvo
