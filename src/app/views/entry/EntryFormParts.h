#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "app/views/entry/model/EntrySheet.h"
#include "app/views/entry/model/EntryTracking.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/model/Colors.h"

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace kelvo {

class NumberField;
class TextField;
class TextLabel;

/// A plain text button with an optional symbol before its title, in a colour role; the whole
/// text its hit area. The title is shown as it is.
class SymbolLink : public KitButton {
    Q_OBJECT
public:
    SymbolLink(const QString& title, std::optional<QString> symbol, const QFont& font, ColorRole role,
               QWidget* parent = nullptr);
    void setTitle(const QString& title);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QString> symbol_;
    ColorRole role_;
};

/// A symbol with a wrapping text beside it, top-aligned: the footer's status, the editing note.
class SymbolText : public QWidget {
    Q_OBJECT
public:
    /// `centred`: the symbol centred on the text's height, else at its top.
    SymbolText(const QFont& font, double symbolPoints, int spacing, bool centred = false, QWidget* parent = nullptr);
    /// Shows `text` in `textRole` and `symbol` (none: no symbol) in `symbolRole`, on at most
    /// `maxLines` lines (0: as many as it needs).
    void show(const QString& text, const std::optional<QString>& symbol, ColorRole textRole, ColorRole symbolRole,
              int maxLines = 0);
    [[nodiscard]] QString text() const;

private:
    double symbolPoints_;
    QLabel* symbol_;
    TextLabel* text_;
};

/// The card at the top of the sheet while a posted entry is edited: what saving will do, or
/// that a bank statement holds the entry.
class EditingNoteCard : public QWidget {
    Q_OBJECT
public:
    explicit EditingNoteCard(QWidget* parent = nullptr);
    void setNote(const EntryTracking::EditingNote& note);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SymbolText* body_;
};

/// The "Will post" box: the journal lines the form's draft would record.
class PostingPreviewBox : public QWidget {
    Q_OBJECT
public:
    explicit PostingPreviewBox(QWidget* parent = nullptr);
    /// Shows `rows` (none: the hint to fill in the form); a transfer adds its note to the header.
    void setRows(const std::vector<PostingPreview::Row>& rows, bool transfer);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TextLabel* transferNote_;
    TextLabel* empty_;
    QVBoxLayout* rows_;
    std::vector<PostingPreview::Row> shown_;
};

/// The callout that offers to record money in or out as the payment of an open document.
class OpenDocumentCallout : public QWidget {
    Q_OBJECT
public:
    explicit OpenDocumentCallout(QWidget* parent = nullptr);
    void setCallout(const OpenDocumentMatch::Callout& callout);
    std::function<void()> onApply;
    std::function<void()> onKeep;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TextLabel* headline_;
    TextLabel* explanation_;
    HeaderButton* apply_;
    SymbolLink* keep_;
};

/// The exchange-rate line under a foreign amount, with the rate row that edits the rate.
class RateLineView : public QWidget {
    Q_OBJECT
public:
    explicit RateLineView(QWidget* parent = nullptr);
    /// Shows `line` and the typed `rate` in the rate row.
    void setLine(const RateLine::Line& line, const std::string& rate);
    std::function<void(const std::string&)> onRate;
    std::function<void()> onChangeRate;
    /// Gives the keys to the rate field, its text selected: "Change", which goes once pressed,
    /// opens it for typing.
    void focusRate();

private:
    TextLabel* missing_;
    TextLabel* value_;
    TextLabel* detail_;
    SymbolLink* change_;
    QWidget* row_;
    TextLabel* rowLabel_;
    NumberField* rate_;
};

} // namespace kelvo
