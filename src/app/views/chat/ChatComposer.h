#pragma once

#include <functional>

#include <QString>
#include <QWidget>

#include "app/views/chat/model/ComposerModel.h"

class QPlainTextEdit;
class QVBoxLayout;

namespace kelvo {

class ChatEnvironment;
class ChatModeLine;
class EffortPicker;
class KitButton;
class ModelPicker;
class TextLabel;

/// The foot of the chat panel where a question is written: the @-mention list or the
/// suggestion chips, the files to attach, the notice of a model that is not one of the
/// recommended ones, the question field with its bottom row (attach, mention, the model and
/// effort chips, Send or Stop) and the chat mode line. Its only state is the question's text,
/// which lives as long as the panel.
class ChatComposer : public QWidget {
    Q_OBJECT
public:
    ChatComposer(ChatEnvironment& environment, QWidget* parent = nullptr);

    [[nodiscard]] const QString& input() const noexcept { return input_; }
    /// Puts `text` into the question field.
    void setInput(const QString& text);
    /// Sends the question of the field (also the starter questions of an empty chat).
    void send();
    /// The question field; none in a snapshot run, which draws its placeholder instead.
    [[nodiscard]] QPlainTextEdit* field() const noexcept { return field_; }
    [[nodiscard]] ChatModeLine* modeLine() const noexcept { return modeLine_; }
    /// The candidates the mention list shows now (tests).
    [[nodiscard]] const std::vector<QString>& mentions() const noexcept { return shownMentions_; }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void refreshSlot();
    void refreshAttachments();
    void refreshButtons();
    void fitField();
    void attachFiles();
    // Once the parts made after the field (the suggestions, the notice with its Got it, the
    // attachments) are shown above it, puts them in Tab's order where they are drawn.
    void chainAsDrawnSoon();

    ChatEnvironment& environment_;
    QString input_;
    bool settingInput_ = false;
    Composer::Candidates candidates_;
    bool candidatesStale_ = true;
    std::vector<QString> shownMentions_;
    QVBoxLayout* column_;
    QWidget* slot_ = nullptr;
    QWidget* attachments_ = nullptr;
    QWidget* notice_ = nullptr;
    QPlainTextEdit* field_ = nullptr;
    TextLabel* placeholder_ = nullptr;
    ModelPicker* model_;
    EffortPicker* effort_;
    KitButton* send_;
    KitButton* stop_;
    ChatModeLine* modeLine_;
    Composer::Slot shownSlot_ = Composer::Slot::nothing;
    std::vector<QString> slotTexts_;
    bool chainQueued_ = false;
};

} // namespace kelvo
