#pragma once

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "app/views/kit/model/NumberTakes.h"
#include "core/money/CurrencyCode.h"

class QPlainTextEdit;

namespace kelvo {

class TextLabel;

/// The one frame of every single-line form control: at least 30 high, corners of 6, the
/// surface fill and a 1-pixel border that becomes the accent mark at 1.5 while focused.
/// Content goes into `contentLayout()`.
class FieldChrome : public QWidget {
    Q_OBJECT
public:
    struct Props {
        bool focused = false;
        bool disabled = false;
        /// The border in the negative colour: the field marks a text it refuses.
        bool refused = false;
        friend bool operator==(const Props&, const Props&) = default;
    };
    explicit FieldChrome(QWidget* parent = nullptr);
    void setProps(const Props& props);
    [[nodiscard]] const Props& props() const { return props_; }
    [[nodiscard]] QHBoxLayout* contentLayout() const { return layout_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Props props_;
    QHBoxLayout* layout_;
};

/// The pill under a focused number field: it spells the size of a large amount ("2.5
/// million"), or says how to type a number the field refuses, in the negative colour. Clicks go
/// through it.
class SizeHint : public QWidget {
    Q_OBJECT
public:
    explicit SizeHint(QWidget* parent = nullptr);
    /// The size of `text` read as an amount ("2.5 million"); empty below a million.
    [[nodiscard]] static QString sizeOf(const std::string& text);
    /// Shows `text` (empty hides), as a refusal where `refusal`.
    void setText(const QString& text, bool refusal = false);
    [[nodiscard]] QString shownText() const { return shown_; }
    [[nodiscard]] bool showsRefusal() const { return refusal_; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString shown_;
    bool refusal_ = false;
};

/// A single-line text field in the field frame: the inner editor draws no frame or background
/// of its own, and the frame's border follows the editor's focus. The caller owns the text.
class TextField : public FieldChrome {
    Q_OBJECT
public:
    struct Props {
        QString text;
        QString placeholder; ///< English key, translated
        bool enabled = true;
        /// Leading for words; trailing for a number (a rate, a price, a limit, a percentage), the
        /// end `MoneyField` puts an amount at, so the numbers of a form line up in either direction.
        Qt::Alignment alignment = Qt::AlignLeading;
        friend bool operator==(const Props&, const Props&) = default;
    };
    explicit TextField(QWidget* parent = nullptr);
    /// The pill lives on the window: it goes with the field.
    ~TextField() override;
    void setProps(const Props& props);
    /// Runs with the text the user typed.
    std::function<void(const QString&)> onEdited;
    [[nodiscard]] QLineEdit* editor() const { return editor_; }
    /// The editor's alignment for a field aligned `alignment` in `direction`: leading and
    /// trailing resolved to the field's own ends, whatever the direction of its text.
    [[nodiscard]] static Qt::Alignment shownAlignment(Qt::Alignment alignment, Qt::LayoutDirection direction);
    /// Lays `editor`'s text out in `direction`, the direction it is drawn in where it is painted
    /// (`Painting::textDirection`), not by its first letter as a line edit does by itself: an
    /// editor opened over painted text shows it as it was drawn. The text, its caret and its
    /// selection stay; called again after each change of the text, as the drawing would follow it.
    static void layTextOut(QLineEdit* editor, Qt::LayoutDirection direction);
    /// The placeholder a field or a borderless search box shows for `prompt` in `direction`:
    /// right to left, a thin space ahead of it. The caret of the empty box stands just inside its
    /// edge, where an Arabic word's first letter (with no bearing) would be under it; empty stays
    /// empty, and a prompt that has the space already is shown as it is.
    [[nodiscard]] static QString shownPlaceholder(const QString& prompt, Qt::LayoutDirection direction);
    /// Shows `prompt` (translated) in a text box of several lines as `shownPlaceholder` gives it,
    /// and says it to assistive technologies as the box's description, as Qt does by itself for
    /// a one-line box's placeholder.
    static void showPrompt(QPlainTextEdit* editor, const QString& prompt, Qt::LayoutDirection direction);

    /// Whether the field's text, settled as leaving the field settles it, is one it refuses: not
    /// blank, and holding no number the field takes. While a field of its sheet refuses its
    /// text, the sheet's footer keeps every action that takes the form off. A field for words
    /// refuses nothing.
    [[nodiscard]] bool refuses() const { return refuses_; }
    /// The sentence the field shows while it marks its text as refused, telling how the number
    /// style writes what it takes ("Type 1,234.56"); empty while it marks nothing.
    [[nodiscard]] const QString& refusal() const { return refusal_; }
    /// Settles what was typed as leaving the field settles it, for an action taken while the
    /// keys are still in the field (Return): what the form holds is then what it shows once left.
    virtual void settle() {}
    /// What the field takes as a number (`NumberTakes`), which decides what it refuses; none for
    /// a field of words.
    [[nodiscard]] virtual std::optional<NumberTakes> numberTakes() const { return std::nullopt; }
    /// The pill hanging under the field while it has the keys (the refusal, the size of a large
    /// amount); none until one was first shown.
    [[nodiscard]] SizeHint* sizeHintPill() const;

Q_SIGNALS:
    /// The field came to refuse its text or to take it again, or its mark came or went.
    void readingChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    /// The editor gained (true) or lost focus.
    virtual void focusChanged(bool focused);
    /// Shows `prompt` (already translated) while the field is empty, as `shownPlaceholder` sets
    /// it for the field's direction, again whenever the direction changes.
    void setPrompt(const QString& prompt);
    /// Takes what the field's text holds now: `refuses` (see `refuses()`), and whether the field
    /// marks it: the text and frame in the negative colour, `takes.sample` told in a sentence in
    /// the pill under the field while it has the keys, to screen readers as the field's
    /// description and in its tooltip. A field marks a refused text once it is left, or at once
    /// where no key typed after it mends it ("1.234,56" in American English) or it holds a number
    /// the field cannot take.
    void showReading(bool refuses, bool marked, const NumberTakes& takes);
    /// What the pill says while the field has the keys and marks nothing; empty hides it.
    [[nodiscard]] virtual QString pillNote() const { return {}; }
    /// Shows, places or hides the pill as the field's focus, mark and note are now.
    void refreshPill();
    /// Whether the editor has the keys, as its last focus event said.
    [[nodiscard]] bool keysIn() const { return FieldChrome::props().focused; }
    QLineEdit* editor_;
    Props textProps_;

private:
    void apply(const Props& props);
    void placeText();
    void paintText();
    void placePill();
    QString prompt_;
    bool refuses_ = false;
    QString refusal_;
    QPointer<SizeHint> pill_;
};

/// A field for a number that is not an amount (a rate, a percentage, a price, a quantity, a
/// ratio): its number stands at the end `MoneyField` puts an amount at, trailing, so the
/// numbers of a form line up whichever way it reads; in a right-to-left window that end is the
/// mirror of the left-to-right one. It keeps the text as typed, and marks one the number reader
/// refuses (`TextField::refuses`). The caller owns the text.
class NumberField : public TextField {
    Q_OBJECT
public:
    struct Props {
        QString text;
        QString placeholder; ///< English key, translated (a sample number stays as it is)
        bool enabled = true;
        /// A trailing percent sign is read too ("10%"): a discount, a percentage or an amount off.
        bool percent = false;
        /// A leading minus is read; false for a number never below zero (a price, a limit),
        /// whose minus the field refuses rather than a save dropping the number.
        bool negative = true;
        /// A count (how often, how many times, days, a next number): only a whole number is
        /// read, its digits in any script, and a text that holds none is told "Type a whole
        /// number". The field keeps what is typed or pasted as it stands, never the digits picked
        /// out of it, so "1e3", "1.5" or "-5" stay what they are, refused.
        bool count = false;
        friend bool operator==(const Props&, const Props&) = default;
    };
    explicit NumberField(QWidget* parent = nullptr);
    void setProps(const Props& props);
    [[nodiscard]] std::optional<NumberTakes> numberTakes() const override;

protected:
    void focusChanged(bool focused) override;

private:
    void readText();
    bool percent_ = false;
    bool negative_ = true;
    bool count_ = false;
};


/// The amount field: regroups the amount as it is typed (only when the edit touched the end
/// of the number or its marks), and on leaving, on a change of currency and when shown,
/// keeping the caret's distance from the end; the caller owns the text.
class MoneyField : public TextField {
    Q_OBJECT
public:
    struct Props {
        std::string text;
        CurrencyCode currency = CurrencyCode::usd();
        std::optional<QString> placeholder; ///< none: zero with the currency's decimals
        bool allowsNegative = false;
        int extraDecimals = 0;
        double size = 12;
        Qt::Alignment alignment = Qt::AlignTrailing;
        bool enabled = true;
        /// Left, shown or given a new currency while not focused, the amount is written with
        /// the currency's decimals in full ("20.00"), as a compact amount in a list of them reads.
        bool completesDecimals = false;
        /// False: a text handed in is shown as written, not regrouped when the field is shown
        /// (an editor that opens a stored amount as plain digits to change); typing and leaving
        /// the field regroup it as ever.
        bool groupsWhenShown = true;
        /// A sheet's main amount: its digits at 24 points and medium weight, in place of `size`.
        bool large = false;
        /// False: the field draws no frame and keeps no padding of its own, for a field that
        /// stands in a frame of its caller's (with a currency beside it) which follows its
        /// focus through `onFocus`.
        bool framed = true;
        /// The currency's sign shown beside the digits, on the side the number locale writes it
        /// ("$0.00", "0,00 €"), in the tertiary colour: money reads left to right in either
        /// interface, so a leading sign stands at the digits' left in Arabic as well.
        bool sign = false;
        friend bool operator==(const Props&, const Props&) = default;
    };
    explicit MoneyField(QWidget* parent = nullptr);
    void setProps(const Props& props);
    [[nodiscard]] const Props& moneyProps() const { return props_; }
    /// Runs with the field's new text after every edit and regrouping.
    std::function<void(const std::string&)> onChange;
    /// Runs when the field gains (true) or loses focus, after it regrouped on leaving.
    std::function<void(bool)> onFocus;
    /// The label of the currency's sign (`Props::sign`), a child of the editor; none until a
    /// sign is first asked for.
    [[nodiscard]] TextLabel* signLabel() const { return sign_; }
    void settle() override;
    [[nodiscard]] std::optional<NumberTakes> numberTakes() const override;

protected:
    void focusChanged(bool focused) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    [[nodiscard]] QString pillNote() const override;

private:
    void edited(const QString& proposed);
    void regroup();
    void commit(const std::string& text);
    /// Marks what the field holds now as `TextField::showReading` says.
    void readText();
    [[nodiscard]] NumberTakes takes() const;
    /// Shows the sign and keeps room for it in the editor's text margins on its side, or takes
    /// both away without a sign.
    void placeSign();
    /// Moves the sign beside the digits (or the prompt) where the editor shows them now.
    void fitSign();
    Props props_;
    /// The keys behind the text (`MoneyText::Typing`): what the next key at the end joins.
    std::string typed_;
    /// What of the text the key being typed puts its edit over, as its press found the selection.
    enum class Replaced { none, some, all };
    Replaced replaced_ = Replaced::none;
    TextLabel* sign_ = nullptr;
    bool applied_ = false;
};

} // namespace kelvo
