#pragma once

#include <QAccessible>

namespace kelvo {

/// Installs `factory`, which makes the elements of some of the program's widgets for assistive
/// technologies, ahead of the kit's last one. That one makes the element of every other widget
/// of the program that Qt would make a plain one (a card, a summary bar, a row of widgets named
/// by its words): Qt's plain element, its name and description plain text
/// (`SpokenText::plain`), without the marks that steer the direction of the words it draws.
void installAccessibleFactory(QAccessible::InterfaceFactory factory);

} // namespace kelvo
