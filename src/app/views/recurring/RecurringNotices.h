#pragma once

#include <QWidget>

#include <functional>

#include "app/views/kit/controls/Buttons.h"
#include "app/views/recurring/model/RecurringRunNotice.h"

class QHBoxLayout;

namespace kelvo {

class TextLabel;

/// The header's button that offers the runs due now: a clock and the title in the warning
/// colour on its subtle fill, 28 high, the title on one line.
class DueButton : public KitButton {
    Q_OBJECT
public:
    explicit DueButton(QWidget* parent = nullptr);
    void setTitle(const QString& title);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
};

/// The banner after runs were made: what was made, links to the drafts and to the first two
/// documents, and a close button.
class RecurringResultNotice : public QWidget {
    Q_OBJECT
public:
    explicit RecurringResultNotice(QWidget* parent = nullptr);
    void setNotice(const RecurringRunNotice& notice);

    std::function<void()> openDrafts;
    std::function<void(const Uuid&, DocumentKind)> openDocument;
    std::function<void()> close;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QHBoxLayout* row_;
    TextLabel* text_;
    QWidget* links_;
};

/// The notice of a page opened from the Bills list: where the user came from, and a way back
/// to every kind.
class FromBillsNotice : public QWidget {
    Q_OBJECT
public:
    explicit FromBillsNotice(QWidget* parent = nullptr);
    std::function<void()> clear;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kelvo
