#pragma once

// What a screen reader finds in a window: its accessibility tree walked from the top, and the
// controls in it a user can reach but that a screen reader announces without a name that says
// what they do.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QRect>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/views/kit/PaintedRows.h"
#include "support/PaintedText.h"

namespace kelvo::test {

namespace accessibleTree {

// Where an element stands: its role and name, then its widget's class and object name, then its
// parents' up to the window.
inline std::string place(QAccessibleInterface* face) {
    std::string line = "role " + std::to_string(static_cast<int>(face->role()));
    QObject* object = face->object();
    for (QAccessibleInterface* up = face; !object && up; up = up->parent()) object = up->object();
    for (auto* widget = qobject_cast<QWidget*>(object); widget; widget = widget->parentWidget()) {
        line += std::string(widget == object ? " in " : " < ") + widget->metaObject()->className() + " '" +
                widget->objectName().toStdString() + "'";
        if (widget->isWindow()) break;
    }
    return line;
}

// Roles of elements the user acts on: each needs a name.
inline bool acted(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::ListItem:
    case QAccessible::Cell:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

// A symbol's name ("building.2", "chevron.forward") standing in for words.
inline bool symbolLike(const QString& name) {
    static const QRegularExpression symbol(QStringLiteral("^[a-z0-9]+(\\.[a-z0-9]+)+$"));
    return symbol.match(name).hasMatch();
}

// A colour's code ("#E8684A") standing in for the colour a user hears.
inline bool hexLike(const QString& name) {
    static const QRegularExpression hex(QStringLiteral("^#[0-9A-Fa-f]{3,8}$"));
    return hex.match(name).hasMatch();
}

// A text as a screen reader and a reader's eye compare it: without the marks that only steer
// the direction of the text or join its letters where it is cut, with one kind of space, one
// minus and one alef (the hamza seat a short Arabic name drops), in one case.
inline QString comparable(QString text) {
    static const QRegularExpression marks(
        QStringLiteral("[\\x{200D}\\x{200E}\\x{200F}\\x{061C}\\x{2066}-\\x{2069}\\x{202A}-\\x{202E}]"));
    static const QRegularExpression spaces(QStringLiteral("[\\x{00A0}\\x{2002}-\\x{2009}\\x{202F}]"));
    static const QRegularExpression alefs(QStringLiteral("[\\x{0622}\\x{0623}\\x{0625}\\x{0671}]"));
    text.remove(marks);
    text.replace(spaces, QStringLiteral(" "));
    text.replace(alefs, QString(QChar(0x0627)));
    text.replace(QChar(0x2212), QLatin1Char('-'));
    // A label's "&" is dropped from its name as a mnemonic's mark: no word is lost.
    text.remove(QLatin1Char('&'));
    text = text.simplified().toCaseFolded();
    // A separator drawn before or after the words ("· only if the docs say so") is no word.
    static const QRegularExpression separators(QStringLiteral("^[·•—–|/ ]+|[·•—–|/ ]+$"));
    return text.remove(separators);
}

inline void walk(QAccessibleInterface* face, std::set<std::string>& found, int depth) {
    if (!face || !face->isValid() || depth > 64) return;
    const QAccessible::State state = face->state();
    if (state.invisible) return;
    auto* widget = qobject_cast<QWidget*>(face->object());
    if (widget && !widget->isEnabled()) return;
    const QString name = face->text(QAccessible::Name).trimmed();
    const bool reached = acted(face->role()) || (widget && (widget->focusPolicy() & Qt::TabFocus));
    if (reached && name.isEmpty()) found.insert("no name: " + place(face));
    else if (reached && symbolLike(name)) found.insert("named by its symbol \"" + name.toStdString() + "\": " + place(face));
    else if (reached && hexLike(name))
        found.insert("named by its colour code \"" + name.toStdString() + "\": " + place(face));
    // A button that shows words is called by them: a segment is not called after its row.
    if (auto* button = qobject_cast<QAbstractButton*>(widget); button && !button->text().isEmpty() && !name.isEmpty()) {
        // A mnemonic's mark is no word the user sees, nor a mark that only steers the drawing.
        const QString shown = comparable(button->text());
        const QString said = comparable(name);
        if (!said.contains(shown) && !shown.contains(said))
            found.insert("shows \"" + shown.toStdString() + "\" but is called \"" + name.toStdString() + "\": " + place(face));
    }
    // A button that shows words by a label inside it (a dropdown's caption) says them as its name
    // or description: a screen reader reads those of the button the keys are on, not its parts.
    if (auto* button = qobject_cast<QAbstractButton*>(widget); button && reached && !name.isEmpty()) {
        const QString heard = comparable(name + u' ' + face->text(QAccessible::Description));
        for (const QLabel* label : button->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            const QString shown = comparable(label->text());
            if (label->isVisibleTo(button) && !shown.isEmpty() && label->textFormat() != Qt::RichText &&
                !heard.contains(shown))
                found.insert("shows \"" + label->text().toStdString() + "\" but is called \"" + name.toStdString() +
                             "\": " + place(face));
        }
    }
    // An "&" a control or a label shows is said too: a mnemonic's mark is no word it shows.
    QString shownText;
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        shownText = button->text();
    else if (auto* label = qobject_cast<QLabel*>(widget))
        shownText = label->text();
    if (shownText.contains(QStringLiteral(" & ")) && !name.isEmpty() && !name.contains(QLatin1Char('&')))
        found.insert("shows \"" + shownText.toStdString() + "\" but says \"" + name.toStdString() +
                     "\", without its &: " + place(face));
    for (int child = 0; child < face->childCount(); ++child) walk(face->child(child), found, depth + 1);
}

// What the elements of `face` and everything under it say: names, descriptions and values.
inline void collectSaid(QAccessibleInterface* face, QString& said, int depth) {
    if (!face || !face->isValid() || depth > 64) return;
    for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value}) {
        const QString text = face->text(kind);
        if (!text.isEmpty()) said += comparable(text) + u'\n';
    }
    for (int child = 0; child < face->childCount(); ++child) collectSaid(face->child(child), said, depth + 1);
}

// The part of a painted run a reader must find said: the run up to an ellipsis that cut it,
// empty for a run of no letter or digit (a dash, a dot, a symbol drawn from a font).
inline QString wordsOf(const QString& run) {
    QString text = comparable(run);
    for (const QString& ellipsis : {QString(QChar(0x2026)), QStringLiteral("...")})
        if (const qsizetype cut = text.indexOf(ellipsis); cut >= 0) text = text.left(cut).trimmed();
    for (const QChar c : text)
        if (c.isLetterOrNumber()) return text;
    return {};
}

// Whether `said` (what elements say, a line each) says the painted `words`: as they stand, or
// with words painted short standing for words said in full in one line ("oct 2026" for
// "october 2026": a month's short name where the room is short, its full name said; "اثنين" for
// "الاثنين،": an Arabic day's short name without the article its full name takes).
inline bool says(const QString& said, const QString& words) {
    if (said.contains(words)) return true;
    const QStringList painted = words.split(u' ', Qt::SkipEmptyParts);
    const auto shortFor = [](const QString& shown, const QString& full) {
        if (shown == full) return true;
        if (shown.size() < 3 || full.size() <= shown.size() || !full.startsWith(shown)) return false;
        return std::all_of(shown.begin(), shown.end(), [](QChar c) { return c.isLetter(); });
    };
    const auto standsFor = [&](const QString& shown, const QString& heard) {
        QString full = heard;
        while (!full.isEmpty() && full.back().isPunct()) full.chop(1);
        const QString article = QString::fromUtf16(u"\u0627\u0644");
        return shortFor(shown, heard) || shortFor(shown, full) ||
               (full.startsWith(article) && !shown.startsWith(article) && shortFor(shown, full.mid(2)));
    };
    for (const QString& line : said.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList heard = line.split(u' ', Qt::SkipEmptyParts);
        for (qsizetype start = 0; start + painted.size() <= heard.size(); ++start) {
            qsizetype matched = 0;
            while (matched < painted.size() && standsFor(painted[matched], heard[start + matched])) ++matched;
            if (matched == painted.size()) return true;
        }
    }
    return false;
}

} // namespace accessibleTree

/// What a screen reader says the keys are on: the focused element, or the row or control inside
/// it that it reports as its focused child.
inline QString heardAtTheKeys() {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    for (int depth = 0; face && depth < 4; ++depth) {
        QAccessibleInterface* inner = face->focusChild();
        if (!inner || inner == face) break;
        face = inner;
    }
    return face ? face->text(QAccessible::Name) : QString();
}

/// Where a widget stands, for a finding: its class, object name and accessible name, and the
/// class and name of the two nearest named parts it sits in.
inline std::string widgetPlace(const QWidget* widget) {
    std::string text = std::string(widget->metaObject()->className()) + " '" + widget->objectName().toStdString() + "'";
    if (!widget->accessibleName().isEmpty()) text += " \"" + widget->accessibleName().toStdString() + "\"";
    int named = 0;
    for (const QWidget* up = widget->parentWidget(); up && named < 2 && !up->isWindow(); up = up->parentWidget())
        if (!up->objectName().isEmpty() && !up->objectName().startsWith(QLatin1String("qt_")))
            text += (named++ ? " in " : " of ") + std::string(up->metaObject()->className()) + " '" +
                    up->objectName().toStdString() + "'";
    return text;
}

/// Marks where a finding's examples start: findings that differ only in them are one fault.
inline constexpr const char* examplesMark = " — e.g. ";

/// The words painted in `root` and the widgets in it that no element of the accessibility tree
/// says. Each shown
/// widget is rendered alone, and every run of words it paints must be said by the widget's own
/// element, one under it (a list's rows for the rows its viewport paints) or one it stands in (a
/// row that speaks for the labels in it). One finding per widget that paints words said nowhere,
/// with where it stands and the words after `examplesMark`. Words `toldInWords` takes are said
/// in a form the tree cannot match to the drawing (a count a language says by a noun's own form).
inline std::set<std::string> drawnButMissing(QWidget* root,
                                             const std::function<bool(const QString& words)>& toldInWords = {}) {
    using namespace accessibleTree;
    std::set<std::string> found;
    std::vector<QWidget*> widgets{root};
    for (QWidget* child : root->findChildren<QWidget*>()) widgets.push_back(child);
    for (QWidget* widget : widgets) {
        if (!widget->isVisible() || widget->window() != root->window()) continue;
        std::vector<QString> runs;
        for (const QString& run : textsPaintedBy(widget))
            if (QString words = wordsOf(run); !words.isEmpty()) runs.push_back(std::move(words));
        if (runs.empty()) continue;
        // A scroll area's viewport paints what the area's element and its children say.
        QWidget* speaker = widget;
        if (auto* area = qobject_cast<QAbstractScrollArea*>(widget->parentWidget()); area && area->viewport() == widget)
            speaker = area;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(speaker);
        if (!face) continue;
        // An element its parent does not list (the labels of a row that speaks as one) is
        // found by no screen reader: what stands for it says its words.
        for (QAccessibleInterface* child = face, *up = face->parent(); up && up->isValid(); child = up, up = up->parent())
            if (const int index = up->indexOfChild(child); index < 0 || index >= up->childCount()) face = up;
        QString said;
        collectSaid(face, said, 0);
        for (QAccessibleInterface* up = face->parent(); up; up = up->parent())
            for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
                said += comparable(up->text(kind)) + u'\n';
        std::set<QString> unsaid;
        for (const QString& words : runs)
            if (!says(said, words) && !(toldInWords && toldInWords(words))) unsaid.insert(words);
        if (unsaid.empty()) continue;
        std::string examples;
        for (const QString& words : unsaid) examples += (examples.empty() ? "\"" : ", \"") + words.toStdString() + "\"";
        found.insert("draws words no element of the tree says: " + widgetPlace(speaker) + examplesMark + examples);
    }
    return found;
}

/// The elements of `window`'s accessibility tree, shown and enabled, that a user acts on (by
/// their role, or because Tab reaches them) and that have no name, or a symbol's name or a
/// colour's code in place of words, or a name other than the words they show; each with where it stands.
inline std::set<std::string> unnamedElements(QWidget* window) {
    std::set<std::string> found;
    accessibleTree::walk(QAccessible::queryAccessibleInterface(window), found, 0);
    return found;
}

namespace accessibleTree {

// Elements whose parent tells them apart by their place in it: a list's or a table's rows, a
// menu's items, a strip's tabs ("3 of 5" after the name).
inline bool placedByParent(QAccessibleInterface* face) {
    QAccessibleInterface* up = face->parent();
    if (!up || !up->isValid()) return false;
    switch (up->role()) {
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::PopupMenu:
    case QAccessible::MenuBar:
    case QAccessible::PageTabList: return true;
    default: return false;
    }
}

// A control that cannot be used now is read all the same (a menu's row of an app not
// installed): it is told apart from the others too.
inline void collectControls(QAccessibleInterface* face, std::map<std::string, std::vector<std::string>>& byWords,
                            int depth) {
    if (!face || !face->isValid() || depth > 64 || face->state().invisible) return;
    auto* widget = qobject_cast<QWidget*>(face->object());
    const QString name = face->text(QAccessible::Name).trimmed();
    if ((acted(face->role()) || (widget && (widget->focusPolicy() & Qt::TabFocus))) && !name.isEmpty() &&
        !placedByParent(face)) {
        const std::string words = "role " + std::to_string(static_cast<int>(face->role())) + " \"" +
                                  name.toStdString() + "\" (\"" +
                                  face->text(QAccessible::Description).trimmed().toStdString() + "\")";
        // Where it stands, up to the third part it sits in.
        std::string where = place(face);
        std::size_t cut = 0;
        for (int part = 0; part < 4 && cut != std::string::npos; ++part) cut = where.find(" < ", cut + 1);
        byWords[words].push_back(where.substr(0, cut));
    }
    for (int child = 0; child < face->childCount(); ++child) collectControls(face->child(child), byWords, depth + 1);
}

} // namespace accessibleTree

/// The controls of `root` (a window, a sheet, a popover) a screen reader cannot tell apart: two
/// or more shown controls of one role with one name and one description, none said by its row
/// (the "Remove" of each line, the "7 days" of each reminder). The rows of a list, a menu's items
/// and a strip's tabs are told apart by the place their parent gives them.
inline std::set<std::string> repeatedWithoutTheirRow(QWidget* root) {
    std::map<std::string, std::vector<std::string>> byWords;
    accessibleTree::collectControls(QAccessible::queryAccessibleInterface(root), byWords, 0);
    std::set<std::string> found;
    for (const auto& [words, places] : byWords)
        if (places.size() > 1)
            found.insert("controls are all " + words + ", none said by its row" + examplesMark + places[0] + "; " +
                         places[1]);
    return found;
}

/// The element the keys are on as a screen reader finds it: the focus widget's element, or the
/// row or item inside it that the element reports as its focused child; none without a focus.
inline QAccessibleInterface* focusedElement() {
    QWidget* focus = QApplication::focusWidget();
    // A search field that keeps the keys for a list: the row they are on, which the list tells
    // as the focused element while the field types.
    if (QWidget* list = focus ? listKeptBy(focus) : nullptr)
        if (QAccessibleInterface* rows = QAccessible::queryAccessibleInterface(list))
            if (QAccessibleInterface* row = rows->focusChild(); row && row != rows && row->state().focused) return row;
    QAccessibleInterface* face = focus ? QAccessible::queryAccessibleInterface(focus) : nullptr;
    for (int depth = 0; face && depth < 8; ++depth) {
        QAccessibleInterface* inner = face->focusChild();
        if (!inner || inner == face || !inner->state().focused) break;
        face = inner;
    }
    return face;
}

/// The names of the shown elements directly under `widget`'s element, in their order: its
/// painted rows, a list's items.
inline std::vector<QString> childNames(QWidget* widget) {
    std::vector<QString> names;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    for (int at = 0; face && at < face->childCount(); ++at)
        if (QAccessibleInterface* child = face->child(at); child && child->isValid() && !child->state().invisible)
            names.push_back(child->text(QAccessible::Name));
    return names;
}

/// How many elements under `widget`'s interface are shown and have a name that `matches`.
inline int elementsWhere(QWidget* widget, const std::function<bool(const QString& name)>& matches) {
    int count = 0;
    const std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* face, int depth) {
        if (!face || !face->isValid() || depth > 64 || face->state().invisible) return;
        if (matches(face->text(QAccessible::Name).trimmed())) ++count;
        for (int child = 0; child < face->childCount(); ++child) walk(face->child(child), depth + 1);
    };
    walk(QAccessible::queryAccessibleInterface(widget), 0);
    return count;
}

/// How many elements under `widget`'s interface have `name` as their name and are shown.
inline int elementsNamed(QWidget* widget, const QString& name) {
    return elementsWhere(widget, [&](const QString& said) { return said == name; });
}

/// How many shown elements under `widget`'s interface are rows that start with `words`: a row
/// that says its columns after them ("Acme, 14 days to pay, $1,200.00").
inline int rowsStartingWith(QWidget* widget, const QString& words) {
    const QString lead = words + QStringLiteral(", ");
    return elementsWhere(widget, [&](const QString& said) { return said == words || said.startsWith(lead); });
}

} // namespace kelvo::test

namespace kelvo::test {

namespace accessibleTree {

// The marks that only steer the direction of a drawn text (isolates, embeddings, overrides and
// the direction marks), and the spaces that only set how wide a drawn gap is (an en space around
// a middle dot, a thin space before a prompt, a space of no width): a screen reader is given the
// words, not them.
inline bool steersDirection(QChar c) {
    const char16_t code = c.unicode();
    return code == 0x200E || code == 0x200F || code == 0x061C || (code >= 0x2066 && code <= 0x2069) ||
           (code >= 0x202A && code <= 0x202E) || (code >= 0x2000 && code <= 0x200B) || code == 0x202F ||
           code == 0x2060 || code == 0xFEFF;
}

// A place in the tree, for a finding: "(x,y wxh)" on the screen.
inline std::string box(const QRect& r) {
    return "(" + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height()) + ")";
}

// Whether the keys or a pointer reach `face`: a control, or a widget that takes Tab.
inline bool isStop(QAccessibleInterface* face) {
    auto* widget = qobject_cast<QWidget*>(face->object());
    return acted(face->role()) || (widget && (widget->focusPolicy() & Qt::TabFocus));
}

} // namespace accessibleTree

/// The shown elements of `root`'s tree whose name, description, value, help or text holds a mark
/// that only steers the direction of drawn text (U+2068 … U+2069 around an account) or a space
/// that only sets the width of a drawn gap (U+2002 around a middle dot, U+202F before a time's
/// "PM"): what the tree says is plain text. Each with the text, its marks written as code points,
/// and where it stands.
inline std::set<std::string> directionMarkedElements(QWidget* root) {
    std::set<std::string> found;
    const std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* face, int depth) {
        if (!face || !face->isValid() || depth > 64 || face->state().invisible) return;
        std::vector<QString> told;
        for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help})
            told.push_back(face->text(kind));
        // The text a screen reader reads of a field, a label or a choice, after its name.
        if (QAccessibleTextInterface* text = face->textInterface()) told.push_back(text->text(0, text->characterCount()));
        for (const QString& said : told) {
            if (std::none_of(said.begin(), said.end(), accessibleTree::steersDirection)) continue;
            QString shown;
            for (const QChar c : said)
                shown += accessibleTree::steersDirection(c) ? QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'))
                                                            : QString(c);
            found.insert("says direction marks: " + accessibleTree::place(face) + examplesMark + "\"" +
                         shown.toStdString() + "\"");
        }
        for (int child = 0; child < face->childCount(); ++child) walk(face->child(child), depth + 1);
    };
    walk(QAccessible::queryAccessibleInterface(root), 0);
    return found;
}

/// The shown controls of `root`'s tree that lie, in the places the tree gives, partly outside the
/// element they stand in: a screen reader's highlight and a magnifier show them cut off or away
/// from what holds them. Each with the two places.
inline std::set<std::string> stopsOutsideTheirParent(QWidget* root) {
    std::set<std::string> found;
    const std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* face, int depth) {
        if (!face || !face->isValid() || depth > 64 || face->state().invisible) return;
        QAccessibleInterface* up = face->parent();
        // Widgets only: a painted row a list scrolled half out of sight is cut off by its list.
        if (qobject_cast<QWidget*>(face->object()) && accessibleTree::isStop(face) && up && up->isValid() &&
            !up->state().invisible) {
            const QRect own = face->rect();
            const QRect holder = up->rect();
            if (!own.isEmpty() && !holder.isEmpty() && !holder.adjusted(-1, -1, 1, 1).contains(own))
                found.insert("lies outside the element it stands in: " + accessibleTree::place(face) + examplesMark +
                             accessibleTree::box(own) + " in " + accessibleTree::box(holder));
        }
        for (int child = 0; child < face->childCount(); ++child) walk(face->child(child), depth + 1);
    };
    walk(QAccessible::queryAccessibleInterface(root), 0);
    return found;
}

/// The labels of `root`'s tree that a screen reader finds and reads as nothing: elements of
/// static text, shown, with no name and no text; each with where it stands.
inline std::set<std::string> emptyLabels(QWidget* root) {
    std::set<std::string> found;
    const std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* face, int depth) {
        if (!face || !face->isValid() || depth > 64 || face->state().invisible) return;
        if (face->role() == QAccessible::StaticText) {
            QString said = face->text(QAccessible::Name);
            if (QAccessibleTextInterface* text = face->textInterface(); said.trimmed().isEmpty() && text)
                said = text->text(0, text->characterCount());
            auto* widget = qobject_cast<QWidget*>(face->object());
            if (said.trimmed().isEmpty() && (!widget || !widget->size().isEmpty()))
                found.insert("is told as an empty label: " + accessibleTree::place(face));
        }
        for (int child = 0; child < face->childCount(); ++child) walk(face->child(child), depth + 1);
    };
    walk(QAccessible::queryAccessibleInterface(root), 0);
    return found;
}

/// The shown controls of `root` (a sheet, a popover) called only by a word that needs what it
/// acts on (`bare`: "Edit"): among a form's fields it does not say which it edits.
inline std::set<std::string> controlsCalledOnly(QWidget* root, const QStringList& bare) {
    std::set<std::string> found;
    const std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* face, int depth) {
        if (!face || !face->isValid() || depth > 64 || face->state().invisible) return;
        const QString name = face->text(QAccessible::Name).trimmed();
        if (accessibleTree::isStop(face) && bare.contains(name))
            found.insert("is called only \"" + name.toStdString() + "\", not what it acts on: " +
                         accessibleTree::place(face) + examplesMark + "\"" +
                         face->text(QAccessible::Description).toStdString() + "\"");
        for (int child = 0; child < face->childCount(); ++child) walk(face->child(child), depth + 1);
    };
    walk(QAccessible::queryAccessibleInterface(root), 0);
    return found;
}

} // namespace kelvo::test
