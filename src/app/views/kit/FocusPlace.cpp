#include "app/views/kit/FocusPlace.h"

#include <QApplication>
#include <QLayout>
#include <QScrollArea>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "app/views/kit/PaintedRows.h"
#include "app/views/kit/ScreenHeader.h"
#include "app/views/kit/TabOrder.h"
#include "app/views/kit/lists/ListView.h"

namespace kelvo {

namespace {

// How many named parts around the control tell its place apart ("numberStyle" in
// "languageSettings"): enough for the kit's repeated inner names ("editor" of a field).
constexpr std::size_t namesKept = 3;

// The property that holds the name of the control a button gives way to (`setTurnsInto`).
constexpr char turnsIntoProperty[] = "kelvoTurnsInto";

// A name the program gave, not one Qt gives its own parts.
bool ownName(const QString& name) { return !name.isEmpty() && !name.startsWith(QLatin1String("qt_")); }

// The names of `widget` and its named parts up to `part` (not included), nearest first.
std::vector<QString> namesUpTo(const QWidget* widget, const QWidget* part) {
    std::vector<QString> names;
    for (const QWidget* w = widget; w && w != part && names.size() < namesKept; w = w->parentWidget())
        if (ownName(w->objectName())) names.push_back(w->objectName());
    return names;
}

// Counts the layout requests sent while it watches.
class LayoutRequests : public QObject {
public:
    LayoutRequests() { qApp->installEventFilter(this); }
    ~LayoutRequests() override { qApp->removeEventFilter(this); }
    LayoutRequests(const LayoutRequests&) = delete;
    LayoutRequests& operator=(const LayoutRequests&) = delete;
    int sent = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest) ++sent;
        return false;
    }
};

// Whether `layout`, or a layout inside it, holds `widget`.
bool holds(const QLayout* layout, const QWidget* widget) {
    for (int at = 0; layout && at < layout->count(); ++at) {
        QLayoutItem* item = layout->itemAt(at);
        if (item->widget() == widget || holds(item->layout(), widget)) return true;
    }
    return false;
}

// Gives the keys to the chosen row of a list in `part`, if one shows a choice.
constexpr const char* shownRecordMark = "kelvoShownRecord";

bool chosenRowTakesKeys(QWidget* part) {
    if (!part) return false;
    for (ListView* list : part->findChildren<ListView*>())
        if (TabOrder::isShownStop(list) && list->showsChoice()) {
            list->setFocus(Qt::OtherFocusReason);
            return true;
        }
    // A list painted in one widget (the chart of accounts), on its chosen row.
    for (QWidget* rows : part->findChildren<QWidget*>()) {
        if (qobject_cast<ListView*>(rows) || !TabOrder::isShownStop(rows)) continue;
        const std::optional<int> chosen = chosenPaintedRow(rows);
        auto* cursor = chosen ? rows->findChild<RowCursor*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
        if (!cursor) continue;
        rows->setFocus(Qt::OtherFocusReason);
        cursor->setRow(*chosen);
        return true;
    }
    // A row that is a widget of its own, marked as the record's.
    for (QWidget* row : part->findChildren<QWidget*>())
        if (row->property(shownRecordMark).toBool() && TabOrder::isShownStop(row)) {
            row->setFocus(Qt::OtherFocusReason);
            return true;
        }
    return false;
}

// Whether the keys can be given to `widget` (itself or through its proxy).
bool takesKeys(const QWidget* widget) {
    return widget && widget->isVisible() && widget->isEnabled() &&
           (widget->focusPolicy() != Qt::NoFocus || widget->focusProxy());
}

// The first stop of `part` as it reads (as Tab goes, its layouts' order) that passes `wanted`;
// the frames that scroll a form are no controls.
template <typename Wanted>
QWidget* firstStop(QWidget* part, Wanted wanted) {
    for (QWidget* w : TabOrder::shownStops(part))
        if (w != part && !qobject_cast<QScrollArea*>(w) && wanted(w)) return w;
    return nullptr;
}

bool inScreenHeader(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (qobject_cast<const ScreenHeader*>(w)) return true;
    return false;
}

} // namespace

FocusPlace FocusPlace::of(QWidget* control) {
    FocusPlace place;
    if (!control) return place;
    for (QWidget* w = control; w && !w->isWindow(); w = w->parentWidget()) {
        place.chain_.emplace_back(w);
        place.names_.push_back(w->objectName());
    }
    place.kind_ = QString::fromLatin1(control->metaObject()->className());
    place.name_ = control->accessibleName();
    place.turnsInto_ = control->property(turnsIntoProperty).toString();
    return place;
}

void FocusPlace::setTurnsInto(QWidget* control, const QString& name) {
    control->setProperty(turnsIntoProperty, name);
}

std::optional<FocusPlace> FocusPlace::inside(const QWidget* root) {
    QWidget* focus = QApplication::focusWidget();
    if (!root || !focus || !root->isAncestorOf(focus)) return std::nullopt;
    return of(focus);
}

void FocusPlace::layOut(QWidget* part) {
    if (!part || !part->isVisible()) return;
    // Parents come before their children, so each is shown within a shown part.
    for (QWidget* widget : part->findChildren<QWidget*>())
        if (widget->isHidden() && !widget->isWindow() && !widget->testAttribute(Qt::WA_WState_ExplicitShowHide) &&
            widget->parentWidget()->isVisible() && holds(widget->parentWidget()->layout(), widget))
            widget->show();
    const LayoutRequests requests;
    // Each round sends what the last posted; a window's parts nest a few dozen deep at most.
    for (int round = 0; round < 64; ++round) {
        const int before = requests.sent;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (requests.sent == before) return;
    }
}

bool FocusPlace::restoreIn(QWidget* root) const {
    layOut(root);
    const auto at = std::find(chain_.begin(), chain_.end(), root);
    if (!root || at == chain_.end()) return false;
    if (QWidget* itself = control(); takesKeys(itself) && root->isAncestorOf(itself)) {
        itself->setFocus(Qt::OtherFocusReason);
        return true;
    }
    QWidget* same = samePlaceIn(root, static_cast<std::size_t>(at - chain_.begin()));
    if (!same) return false;
    same->setFocus(Qt::OtherFocusReason);
    return true;
}

bool FocusPlace::handOver(const QWidget* old, QWidget* fresh) {
    const std::optional<FocusPlace> keys = inside(old);
    if (!keys || !fresh || !fresh->parentWidget() || !fresh->parentWidget()->isVisible()) return false;
    // Laid out in a shown part, it would show only on a later turn: shown now, it takes the keys
    // where it is drawn.
    fresh->show();
    layOut(fresh->parentWidget());
    const auto at = std::find(keys->chain_.begin(), keys->chain_.end(), old);
    QWidget* same = keys->samePlaceIn(fresh, static_cast<std::size_t>(at - keys->chain_.begin()));
    if (!same) return false;
    same->setFocus(Qt::OtherFocusReason);
    return true;
}

bool FocusPlace::liesIn(const QWidget* part) const {
    return part && std::any_of(chain_.begin(), chain_.end(), [part](const QPointer<QWidget>& w) { return w == part; });
}

QWidget* FocusPlace::survivingPart() const {
    for (std::size_t at = 1; at < chain_.size(); ++at)
        if (chain_[at] && chain_[at]->isVisible()) return chain_[at];
    return nullptr;
}

QWidget* FocusPlace::samePlaceIn(QWidget* part, std::size_t depth) const {
    // The names of the control and of its named parts inside `part`, nearest first.
    std::vector<QString> names;
    for (std::size_t at = 0; at < depth && names.size() < namesKept; ++at)
        if (ownName(names_[at])) names.push_back(names_[at]);
    // The control of the same names; with `calledSame`, only while it is called as it was.
    const auto named = [&](bool calledSame) -> QWidget* {
        if (names.empty() || !ownName(names_.front())) return nullptr;
        for (QWidget* candidate : part->findChildren<QWidget*>(names.front()))
            if (takesKeys(candidate) && namesUpTo(candidate, part) == names &&
                (!calledSame || candidate->accessibleName() == name_))
                return candidate;
        return nullptr;
    };
    if (!turns()) {
        if (QWidget* same = named(false)) return same;
    } else {
        // A button that gives way to another once pressed is met again only as it was called: a
        // button of its name now called otherwise stands for another action (a panel's main
        // button, Reopen become Turn into invoice), and the one that took its place comes first.
        if (QWidget* same = named(true)) return same;
        for (QWidget* candidate : part->findChildren<QWidget*>(turnsInto_))
            if (takesKeys(candidate)) return candidate;
        if (QWidget* same = named(false)) return same;
    }
    // A control of no name of its own (a row's button): one of its kind called the same.
    if (!name_.isEmpty())
        for (QWidget* candidate : part->findChildren<QWidget*>())
            if (takesKeys(candidate) && candidate->accessibleName() == name_ &&
                kind_ == QLatin1String(candidate->metaObject()->className()))
                return candidate;
    return nullptr;
}

bool FocusPlace::restore() const {
    if (QWidget* itself = control(); takesKeys(itself)) {
        itself->setFocus(Qt::OtherFocusReason);
        return true;
    }
    bool laidOut = false;
    // The window's start (its first stop, the workspace switcher), once a part around it is met.
    std::optional<QPointer<QWidget>> windowStart;
    for (std::size_t at = 1; at < chain_.size(); ++at) {
        const QPointer<QWidget> part = chain_[at];
        if (!part || !part->isVisible()) continue;
        // What was built anew in the nearest part left is laid out first: the control taking the
        // keys is told where it is drawn.
        if (!std::exchange(laidOut, true)) layOut(part);
        if (!part || !part->isVisible()) continue;
        if (QWidget* same = samePlaceIn(part, at)) {
            same->setFocus(Qt::OtherFocusReason);
            return true;
        }
        // A screen's header shows no record: its first control is the window's Hide sidebar, far
        // from where the user works. The keys go on to the screen's own content around it.
        if (qobject_cast<const ScreenHeader*>(part.data())) continue;
        // Nor does the window, nor a part around its start (the shell around the sidebar and the
        // page): their first control is the window's start, the workspace switcher. Whoever gives
        // the keys back knows a better place (the page) and tries it first.
        if (part->isWindow()) continue;
        if (!windowStart) {
            const std::vector<QWidget*> stops = TabOrder::shownStops(part->window());
            windowStart = QPointer<QWidget>(stops.empty() ? nullptr : stops.front());
        }
        if (*windowStart && part->isAncestorOf(*windowStart)) continue;
        if (focusRecordIn(part)) return true;
    }
    return false;
}

void FocusPlace::markShownRecord(QWidget* row, bool shown) { row->setProperty(shownRecordMark, shown); }

bool FocusPlace::focusChosenRowIn(QWidget* part) {
    layOut(part);
    return chosenRowTakesKeys(part);
}

bool FocusPlace::focusRecordIn(QWidget* part) {
    if (!part) return false;
    layOut(part);
    // The chosen row of a list: the record the part shows.
    if (chosenRowTakesKeys(part)) return true;
    // The detail panel of a record, shown in the list's place or beside it.
    for (QWidget* panel : part->findChildren<QWidget*>(QStringLiteral("detailPanel")))
        if (panel->isVisible() && panel->width() > 0)
            if (QWidget* first = firstStop(panel, [](QWidget*) { return true; })) {
                first->setFocus(Qt::OtherFocusReason);
                return true;
            }
    QWidget* first = firstStop(part, [](QWidget* w) { return !inScreenHeader(w); });
    if (!first) first = firstStop(part, [](QWidget*) { return true; });
    if (!first) return false;
    first->setFocus(Qt::OtherFocusReason);
    return true;
}

} // namespace kelvo
