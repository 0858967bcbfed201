#pragma once

#include <QAbstractButton>
#include <QVariantAnimation>

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "app/views/kit/Icons.h"
#include "app/views/kit/model/Colors.h"

namespace kelvo {

class ChoiceGroup;

/// The pressed look shared by the kit's buttons: shrinks to 0.97 while pressed, or fades to
/// 0.85 where motion is reduced, along the press curve.
class PressFeedback : public QObject {
    Q_OBJECT
public:
    explicit PressFeedback(QAbstractButton* button);
    /// The scale to paint at now.
    [[nodiscard]] double scale() const;
    /// The opacity to paint at now.
    [[nodiscard]] double opacity() const;
    /// Applies both to `painter` around the button's centre.
    void apply(class QPainter& painter) const;

private:
    void setPressed(bool pressed);
    QAbstractButton* button_;
    QVariantAnimation animation_;
    double progress_ = 0;
};

/// What a symbol that means one thing wherever it stands on a button (a chevron, the cross,
/// the ellipsis) says to a screen reader: an English key; null for a symbol whose meaning is
/// its owner's.
[[nodiscard]] const char* symbolMeaning(const QString& symbol);

/// Marks `control`, a kit button, as one that opens a popup (a menu, a list of choices, a
/// calendar, a popover): assistive technologies hear that it does, and whether the popup is
/// open now (`setPopupOpen`). A kit button that owns a `PopoverHandle` is marked by it; a
/// control whose popup another owns (a picker's title) is marked by that owner.
void opensPopup(QWidget* control);
/// Tells assistive technologies that the popup `control` opens is open or closed now.
void setPopupOpen(QWidget* control, bool open);
/// Whether `control` is marked as one that opens a popup.
[[nodiscard]] bool isPopupOpener(const QWidget* control);

/// Base of the kit's painted buttons: a QAbstractButton (so it is a button to accessibility)
/// whose clicks leave through `onClick`. The callback may delete the button. A button its
/// owner gave no name is called by its tooltip, which an icon-only control always has. The
/// focused button is pressed by Return and Enter as by Space. In a sheet a push button takes
/// Return before the sheet's default action does, and so does a field-like one (a select, a
/// date), which opens its list: a sheet is never submitted from a choice not made yet; a
/// checkable one (a segment, a check box) leaves it to the sheet, as a text field does. While
/// the user works by keys (from a Tab or an arrow key to the next click) the button that has
/// the focus shows the accent ring over what it paints; a field-like one (a select, a date)
/// shows the field's focus border instead (`showsFieldFocus`).
/// Whether the user works by keys now, from a Tab or an arrow key to the next press of the
/// pointer: the keys' rings show only then. A widget that paints its own controls asks it to
/// draw its ring as the kit's buttons do.
[[nodiscard]] bool workingByKeys();

class KitButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit KitButton(QWidget* parent = nullptr);
    std::function<void()> onClick;
    /// Shows or hides the keys' ring as the focus and the way the user works say (the kit's
    /// watch of the keys calls it when that way changes).
    void refreshRing();
    /// What a field-like button holds (the date, the choice), said as its value to assistive
    /// technologies while its name says what it is for; empty for other buttons.
    [[nodiscard]] virtual QString accessibleValue() const { return {}; }
    /// Whether it is drawn in the field frame (`showsFieldFocus`).
    [[nodiscard]] bool isFieldLike() const { return fieldFocus_; }
    /// Whether it holds a choice shown on it outside a field frame (`showsChoice`).
    [[nodiscard]] bool holdsChoice() const { return holdsChoice_; }
    /// The room a link keeps clear at its start and its end for the keys' ring, which is drawn
    /// over the band of a button's edge: a link is drawn without a box, its symbol and text
    /// reaching its ends, so the ring would cross its first and last glyphs.
    static constexpr int ringRoom = 4;

protected:
    /// Where a link draws its symbol and text: its whole height, `ringRoom` in from either end.
    [[nodiscard]] QRect clearOfRing() const { return rect().adjusted(ringRoom, 0, -ringRoom, 0); }
    /// The size of a link that draws `drawn` clear of the ring.
    [[nodiscard]] static QSize withRingRoom(QSize drawn) { return drawn + QSize(2 * ringRoom, 0); }
    bool event(QEvent* event) override;
    /// Names the button `name` unless its owner named it: a name the kit can tell from what the
    /// button shows, replaced by the owner's own, the label of the row it stands in, or a later
    /// fallback.
    void nameAsFallback(const QString& name);
    void keyPressEvent(QKeyEvent* event) override;
    /// A checkable kit button never turns its own check on a click: its owner holds the state
    /// and sets it (`setChecked`) as it draws it, so what assistive technologies are told is what
    /// is drawn, also where the owner keeps the state (the one choice that must stay chosen).
    void nextCheckState() override {}
    /// For a control drawn in the field frame: it shows its focus by the frame's border.
    void showsFieldFocus(bool shows = true) { fieldFocus_ = shows; }
    [[nodiscard]] bool hasFieldFocus() const { return fieldFocus_ && hasFocus(); }
    /// For a chip that holds a choice and opens the others (a picker): assistive technologies
    /// hear it as a field, its name saying what it is for and its `accessibleValue` the choice,
    /// while it shows the keys' ring as a button does. Called in the constructor, before it is
    /// named.
    void showsChoice() { holdsChoice_ = true; }
    PressFeedback feedback_;

private:
    QString fallbackName_;
    bool fieldFocus_ = false;
    bool holdsChoice_ = false;
    /// The ring, made when first shown: a child over the button's own children (a dropdown's
    /// label covers the whole button), owned by the button.
    QWidget* ring_ = nullptr;
};

/// A plain symbol button, its whole frame the hit area: the symbol in a role's colour, on an
/// optional `bgActive` fill. A symbol that means one thing wherever it stands (a chevron, the
/// cross, the ellipsis) names the button to a screen reader until its owner names it.
class SymbolButton : public KitButton {
    Q_OBJECT
public:
    SymbolButton(QString symbol, int side, double points, Icons::Weight weight, QWidget* parent = nullptr);
    /// The symbol's name; it is drawn in the button's layout direction at each paint, so it
    /// turns with the direction whenever that is set.
    [[nodiscard]] const QString& symbol() const { return symbol_; }
    void setRole(ColorRole role);
    void setFilled(bool filled);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void nameBySymbol();
    QString symbol_;
    double points_;
    Icons::Weight weight_;
    ColorRole role_ = ColorRole::textSecondary;
    bool filled_ = false;
};

/// A row or tab that takes a single click, or Space, Return or Enter: a button to
/// accessibility, checked when it stands for the selected item. It draws nothing itself; its
/// content and selection look are the caller's.
class TappableRow : public KitButton {
    Q_OBJECT
public:
    explicit TappableRow(QWidget* parent = nullptr);
    /// Whether accessibility reports the row as the selected one.
    void setSelected(bool selected);

protected:
    void paintEvent(QPaintEvent*) override {}
};

/// The text button of sheets: plain, primary (accent fill) or destructive (negative fill, wins),
/// with an optional symbol before its title; or a link, borderless in small tertiary text (a
/// way to the settings beside a sheet's buttons).
class StyledButton : public KitButton {
    Q_OBJECT
public:
    struct Props {
        QString title; ///< English key, translated
        bool primary = false;
        bool destructive = false;
        bool enabled = true;
        std::optional<QString> symbol;
        bool link = false;
        friend bool operator==(const Props&, const Props&) = default;
    };
    explicit StyledButton(QWidget* parent = nullptr);
    void setProps(const Props& props);
    /// What it shows now: a destructive button is one the keys never land on by themselves.
    [[nodiscard]] const Props& props() const { return props_; }
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] ColorRole fillRole() const;
    [[nodiscard]] ColorRole textRole() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Props props_;
};

/// The filled button of headers and empty states (`PrimaryButton`) or the outlined one
/// (`SecondaryButton`); both turn icon-only in a compact header when they have a symbol.
class HeaderButton : public KitButton {
    Q_OBJECT
public:
    enum class Kind { primary, secondary };
    struct Props {
        QString title; ///< English key, translated
        std::optional<QString> symbol;
        ColorRole fill = ColorRole::accent;         ///< primary only
        ColorRole foreground = ColorRole::onAccent; ///< primary only
        bool compact = false;                       ///< secondary only: icon-only with a symbol
        bool enabled = true;
        /// Translated; what it is called where its title needs what it acts on ("Edit INV-0025"
        /// for an "Edit"); empty: its title.
        QString name;
        friend bool operator==(const Props&, const Props&) = default;
    };
    HeaderButton(Kind kind, QWidget* parent = nullptr);
    void setProps(const Props& props);
    /// Set by the screen header: icon-only where a symbol is given.
    void setHeaderCompact(bool compact);
    [[nodiscard]] bool iconOnly() const;
    [[nodiscard]] QSize sizeHint() const override;
    /// The width the button takes in a compact header or in a full one.
    [[nodiscard]] int widthIn(bool compactHeader) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refreshTexts();
    Kind kind_;
    Props props_;
    bool headerCompact_ = false;
};

/// The tab strip of list screens: one tab per item, the item being both identity and English
/// key of its title; picks leave through `onSelect`. The tabs are one stop of the keys, on the
/// selected tab: the arrows open the others, as a click does.
class Tabs : public QWidget {
    Q_OBJECT
public:
    struct Props {
        std::vector<QString> items;
        QString selection;
        std::map<QString, int> counts;
        std::map<QString, QString> labels;
        friend bool operator==(const Props&, const Props&) = default;
    };
    explicit Tabs(QWidget* parent = nullptr);
    void setProps(const Props& props);
    std::function<void(const QString&)> onSelect;
    /// The tab button of `item` (tests, accessibility).
    [[nodiscard]] QAbstractButton* tab(const QString& item) const;

private:
    Props props_;
    std::vector<QAbstractButton*> tabs_;
    /// The tabs as one stop of the keys, made again with them.
    ChoiceGroup* choice_ = nullptr;
};

} // namespace kelvo
