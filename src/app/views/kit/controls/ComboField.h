#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace kelvo {

class PopoverSurface;

/// One ready-made suggestion of a combo field; its value is its identity.
struct ComboSuggestion {
    QString value;
    std::optional<QString> note;
    std::optional<QString> tag;
    friend bool operator==(const ComboSuggestion&, const ComboSuggestion&) = default;
};

/// A free text field with a list of suggestions behind a chevron button. An empty text stands
/// for the placeholder; picking the placeholder's suggestion empties the text. Typing never
/// opens the list, and the list is never filtered.
class AComboField : public QWidget {
    Q_OBJECT
public:
    struct Props {
        QString text;
        QString placeholder;
        std::vector<ComboSuggestion> suggestions;
        friend bool operator==(const Props&, const Props&) = default;
    };
    explicit AComboField(QWidget* parent = nullptr);
    void setProps(const Props& props);
    /// Runs with the new text after typing or a pick.
    std::function<void(const QString&)> onChange;
    /// True while the suggestion list is open.
    [[nodiscard]] bool isOpen() const { return popover_ != nullptr; }
    [[nodiscard]] QWidget* chevron() const { return chevron_; }
    [[nodiscard]] QLineEdit* editor() const { return editor_; }
    /// Whether `suggestion` is the one the field means now.
    [[nodiscard]] bool isCurrent(const ComboSuggestion& suggestion) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void toggleList();
    QWidget* buildList();
    Props props_;
    QLineEdit* editor_;
    QWidget* chevron_;
    QPointer<PopoverSurface> popover_;
    bool focused_ = false;
};

/// A horizontal slider over a closed range: 18 high, a click or drag sets the value at once;
/// the range runs from the leading end, so it mirrors in a right-to-left layout.
class ASlider : public QWidget {
    Q_OBJECT
public:
    struct Props {
        double value = 0;
        double lower = 0;
        double upper = 1;
        friend bool operator==(const Props&, const Props&) = default;
    };
    explicit ASlider(QWidget* parent = nullptr);
    void setProps(const Props& props);
    /// Runs with each new value while the pointer moves.
    std::function<void(double)> onChange;
    [[nodiscard]] QSize sizeHint() const override { return QSize(160, 18); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void pointAt(double x);
    Props props_;
};

} // namespace kelvo
