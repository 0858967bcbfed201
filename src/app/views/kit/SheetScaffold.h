#pragma once

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QWidget>

#include <functional>
#include <optional>


namespace kelvo {

class TextLabel;

/// The frame of every editor sheet: the title block, the form, and the button row. It asks for
/// its form's height and takes what the window's overlay layer
/// gives it (KitLayout::sheetPlace): a form that does not fit the height given scrolls, with a
/// scroll bar, while the title and buttons stay. The scroll bar's room is kept at the middle's
/// trailing edge whether it shows or not, so a form that starts or stops scrolling keeps every
/// field where it is. It is never lower than `KitLayout::sheetLeastHeight` while the room allows:
/// a short form stays at the top, the buttons at the foot. Drawn by itself, outside a layer, it
/// is as tall as its form, or that least height.
class SheetScaffold : public QWidget {
    Q_OBJECT
public:
    struct Props {
        QString title;                   ///< English key, translated
        std::optional<QString> subtitle; ///< English key, translated
        double width = 520;
        bool scrolls = false;
        /// Shown in place of `title` as it is, where the title holds a name the user typed or
        /// is already translated ("Acme Relay", "Edit Acme Ltd").
        std::optional<QString> shownTitle;
        friend bool operator==(const Props&, const Props&) = default;
    };
    SheetScaffold(QWidget* content, QWidget* footer, QWidget* parent = nullptr);
    /// Does nothing when `props` are those shown: a sheet refreshing its frame with each edit
    /// measures nothing again.
    void setProps(const Props& props);
    [[nodiscard]] const Props& props() const { return props_; }
    /// The title as it shows, translated or the caller's own.
    [[nodiscard]] QString shownTitle() const;

    /// True while the whole middle scrolls because it did not fit.
    [[nodiscard]] bool scrollsWhole() const { return scrollsWhole_; }
    /// Scrolls `target` (a widget of the form) into sight in each scrolling area it stands in
    /// (a part of the form that scrolls by itself, then the middle), each the least that shows
    /// it whole. What asked for it has often just grown the form, and the sheet settles its
    /// size over the next turns (the layer places it again): until the user next presses a
    /// key, a mouse button or the wheel, the target is brought into sight again whenever the
    /// sheet or a part of it changes size. Asking again for the same widget does nothing.
    void reveal(QWidget* target);
    /// Reveals `target` in the sheet that holds it (none: does nothing).
    static void revealInItsSheet(QWidget* target);
    [[nodiscard]] QSize sizeHint() const override;
    /// The sheet works its height out itself (`sizeHint`, between its bounds), not from the
    /// wrapping title's height for a width, which would leave out the form's own height.
    [[nodiscard]] bool hasHeightForWidth() const override { return false; }

Q_SIGNALS:
    /// The middle started or stopped scrolling as a whole.
    void scrollsWholeChanged(bool scrollsWhole);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();
    void fit();
    // Brings the revealed widget into sight again on the next turn, once what changed size has
    // been laid out.
    void revealSoon();
    void showRevealed();
    void stopHolding();
    // The most height the window's layer gives the scaffold; none outside a layer.
    [[nodiscard]] std::optional<double> roomInLayer() const;
    // The title block's height at the sheet's width: its title and subtitle wrap.
    [[nodiscard]] double titleHeight() const;
    // The middle's and the footer's heights at the sheet's width.
    [[nodiscard]] double middleHeight() const;
    [[nodiscard]] double footerHeight() const;
    Props props_;
    bool scrollsWhole_ = false;
    TextLabel* title_;
    TextLabel* subtitle_;
    QWidget* titleBlock_;
    QWidget* middle_;
    QScrollArea* scroll_;
    QWidget* footer_;
    int gutter_ = -1; // the scroll bar's room kept at the middle's trailing edge
    QPointer<QWidget> revealed_;
    // True while the revealed widget is held in sight (see `reveal`), with the scaffold filtering
    // the application's events; `revealQueued_` while a bringing into sight waits for its turn.
    bool holdsRevealed_ = false;
    bool revealQueued_ = false;
};

/// Makes Return (and Enter, and either with Ctrl) anywhere in `sheet` run `accept`, as a sheet's
/// default button does; the button's own rules (disabled while the input is incomplete) are
/// `accept`'s to check. A focused button takes Return first: a push button is pressed, a select
/// (or a date, a name picker) opens its list; only Ctrl+Return submits from there.
/// Escape stays with whoever presents the sheet.
void acceptOnReturn(QWidget* sheet, std::function<void()> accept);

/// Makes Ctrl+Return (and Ctrl+Enter) anywhere in `sheet` run `save`: the key of an entry
/// sheet with many fields, where a Return typed in a field must not save half a form.
void saveOnControlReturn(QWidget* sheet, std::function<void()> save);

/// A part of a sheet's form that scrolls by itself (a list of lines) while the rest stays:
/// as tall as its content when small, never below `minRoom` when larger. It gives up its own
/// scrolling while the sheet's whole middle scrolls.
class SheetScrollingPart : public QScrollArea {
    Q_OBJECT
public:
    SheetScrollingPart(double minRoom, QWidget* content, QWidget* parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    /// True while it scrolls by itself.
    [[nodiscard]] bool scrollsItself() const { return !wholeScrolls_; }

protected:
    bool event(QEvent* event) override;

private:
    void follow(bool wholeScrolls);
    double minRoom_;
    bool wholeScrolls_ = false;
    QMetaObject::Connection connection_;
};

} // namespace kelvo
