#pragma once

#include <QPointer>
#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include <QLayout>

#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/IconLink.h"
#include "app/views/kit/model/Colors.h"

class QBoxLayout;
class QLayout;

namespace kelvo {

class TextLabel;

/// The small parts the guided setup's stages share: the rounded boxes they stand on, text
/// buttons, the choice button, the status circles, the pulsing dot, the activity bar and the
/// "Copied" mark that falls back by itself.

/// A rounded box behind its children: a fill and an optional outline (dashed when asked), in
/// colour roles; it lays out nothing itself.
class SetupBox : public QWidget {
    Q_OBJECT
public:
    struct Look {
        ColorRole fill = ColorRole::bgSurface;
        std::optional<ColorRole> stroke = ColorRole::border;
        double radius = 8;
        bool dashed = false;
        friend bool operator==(const Look&, const Look&) = default;
    };
    explicit SetupBox(Look look, QWidget* parent = nullptr);
    void setLook(Look look);
    [[nodiscard]] const Look& look() const { return look_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look look_;
};

/// The setup card: a column 14 apart with 18 of margin on the surface colour, outlined.
[[nodiscard]] SetupBox* setupCard(QWidget* parent, QBoxLayout** column);

/// A plain text button: its title (shown as it is) in a font and a colour role, the text its
/// hit area; one line. The kit's text link with the setup's way of making it.
class SetupLink : public IconLink {
    Q_OBJECT
public:
    SetupLink(const QString& title, const QFont& font, ColorRole role = ColorRole::accentText, QWidget* parent = nullptr);
    void setTitle(const QString& title);

private:
    QFont font_;
    ColorRole role_;
};

/// A wide button like a card: a symbol, a title over a one-line detail, and a chevron at the
/// trailing end; 52 high.
class SetupChoiceButton : public KitButton {
    Q_OBJECT
public:
    /// `title` is an English source text (translated here); `detail` is shown as it is.
    SetupChoiceButton(QString symbol, QString title, QString detail, QWidget* parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString symbol_;
    QString title_;
    QString detail_;
};

/// A filled circle with a symbol or a short text in its middle, or an empty ring.
class StatusCircle : public QWidget {
    Q_OBJECT
public:
    struct Look {
        std::optional<ColorRole> fill;
        std::optional<ColorRole> ring; ///< outline 1.5 wide
        QString symbol;                ///< none: `text`
        QString text;
        ColorRole mark = ColorRole::textPrimary;
        double markPoints = 9;
        /// A dot of this diameter inside, in the accent colour (the current to-do step).
        double dot = 0;
        friend bool operator==(const Look&, const Look&) = default;
    };
    StatusCircle(double side, QWidget* parent = nullptr);
    void setLook(Look look);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double side_;
    Look look_;
};

/// A dot 8 across in a colour, fading between full and 0.35 opacity every 0.9 s while motion is
/// allowed; still and full in snapshot runs and with reduced motion.
class PulseDot : public QWidget {
    Q_OBJECT
public:
    explicit PulseDot(ColorRole color, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorRole color_;
    QVariantAnimation pulse_;
};

/// The indeterminate progress bar, 3 high: a track with a highlight 0.3 of the width sweeping
/// across every 1.6 s; resting at 35 % with reduced motion and in snapshot runs.
class ActivityBar : public QWidget {
    Q_OBJECT
public:
    explicit ActivityBar(QWidget* parent = nullptr);
    [[nodiscard]] double phase() const { return phase_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double phase_ = -0.3;
    QVariantAnimation sweep_;
};

/// A "Copied" flag that falls back to false 3 s after it was last turned on; turning it off or
/// on again restarts nothing but the fall-back of the newest change.
class CopiedMark : public QObject {
    Q_OBJECT
public:
    explicit CopiedMark(QObject* parent = nullptr);
    [[nodiscard]] bool isOn() const { return on_; }
    /// Sets the flag; a real change restarts the 3 s fall-back (when on) or stops it (when off).
    void set(bool on);
    /// Runs after every real change of the flag.
    std::function<void()> onChange;

private:
    bool on_ = false;
    QTimer reset_;
};

/// A layout that puts its items in rows, left to right (right to left in a right-to-left
/// window), starting a new row where the next item does not fit; its height follows its width.
class WrapLayout : public QLayout {
public:
    WrapLayout(QWidget* parent, int spacing);
    ~WrapLayout() override;
    void addItem(QLayoutItem* item) override;
    [[nodiscard]] int count() const override { return static_cast<int>(items_.size()); }
    [[nodiscard]] QLayoutItem* itemAt(int index) const override;
    [[nodiscard]] QLayoutItem* takeAt(int index) override;
    [[nodiscard]] Qt::Orientations expandingDirections() const override { return {}; }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSize() const override;

private:
    int place(const QRect& rect, bool apply) const;
    std::vector<QLayoutItem*> items_;
    int spacing_;
};

/// The face of commands and of the prompt: monospaced at 11.5 in every language (the amounts'
/// face turns proportional in Arabic).
[[nodiscard]] QFont codeFont();

/// Deletes every item of `layout` with its widgets and inner layouts.
void clearLayout(QLayout* layout);

/// Puts a text on the desktop's clipboard as plain text.
void copyToClipboard(const QString& text);

} // namespace kelvo
