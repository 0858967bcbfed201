#include "app/views/kit/FocusPlace.h"

#include <QApplication>
#include <QScrollArea>
#include <QTimer>

namespace kelvo {

namespace {

// How many named parts around the control tell its place apart ("numberStyle" in
// "languageSettings"): enough for the kit's repeated inner names ("editor" of a field).
constexpr std::size_t namesKept = 3;

// The names of `widget` and its named parts up to `root` (not included), nearest first.
std::vector<QString> namesOf(const QWidget* widget, const QWidget* root) {
    std::vector<QString> names;
    for (const QWidget* w = widget; w && w != root && names.size() < namesKept; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            names.push_back(w->objectName());
    return names;
}

} // namespace

std::optional<FocusPlace> FocusPlace::inside(const QWidget* root) {
    const QWidget* focus = QApplication::focusWidget();
    if (!root || !focus || !root->isAncestorOf(focus) || focus->objectName().isEmpty()) return std::nullopt;
    FocusPlace place;
    place.names_ = namesOf(focus, root);
    return place;
}

bool FocusPlace::restoreIn(QWidget* root) const {
    if (!root || names_.empty()) return false;
    for (QWidget* candidate : root->findChildren<QWidget*>(names_.front())) {
        if (!candidate->isVisible() || !candidate->isEnabled() || candidate->focusPolicy() == Qt::NoFocus) continue;
        if (namesOf(candidate, root) != names_) continue;
        candidate->setFocus(Qt::OtherFocusReason);
        // Into sight in the areas that scroll it, once the new part is laid out this turn.
        QTimer::singleShot(0, candidate, [candidate] {
            for (QWidget* up = candidate->parentWidget(); up; up = up->parentWidget())
                if (auto* area = qobject_cast<QScrollArea*>(up)) area->ensureWidgetVisible(candidate, 0, 16);
        });
        return true;
    }
    return false;
}

} // namespace kelvo
