#pragma once

#include <QPointer>

#include <functional>
#include <optional>
#include <string>

#include "app/views/kit/PopoverHandle.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/model/NamePickerModel.h"

class QLineEdit;
class QVBoxLayout;

namespace kelvo {

/// One row of a picker's list: an optional symbol, the title, a trailing detail and a check
/// mark while it is the choice; the accent row (create) always has the hover fill.
class PickRow : public KitButton {
    Q_OBJECT
public:
    struct Props {
        QString title; ///< shown as it is
        std::optional<QString> detail;
        std::optional<QString> symbol;
        bool accent = false;
        bool muted = false;
        bool isOn = false;
        friend bool operator==(const Props&, const Props&) = default;
    };
    explicit PickRow(QWidget* parent = nullptr);
    void setProps(const Props& props);
    [[nodiscard]] const Props& props() const { return props_; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Props props_;
};

/// The field that picks or creates a name: it shows the choice (or the "none" text) and opens a
/// list with a search box, the names in use with their counts, suggestions, a row creating the
/// typed name and a row choosing none. Letters typed on the closed field open it with them in
/// the search box. It owns no value: a choice leaves through `onPick`.
class NamePicker : public KitButton {
    Q_OBJECT
public:
    struct Props {
        std::optional<std::string> selection;
        NamePickerModel::Source source;
        QString symbol;
        QString none;   ///< English key
        QString search; ///< English key
        QString create; ///< English key with one "%@"
        QString empty;  ///< English key
        std::optional<QString> footer; ///< English key
        std::function<QString(int)> countLabel;
        NamePickerModel::Existing existing;
        /// How a stored name reads (the choice and the names in use); none: as stored.
        std::function<QString(const std::string&)> shows;
    };
    explicit NamePicker(QWidget* parent = nullptr);
    void setProps(Props props);
    /// Runs with the chosen name (none: no name).
    std::function<void(const std::optional<std::string>&)> onPick;

    [[nodiscard]] bool isOpen() const { return popover_.isOpen(); }
    [[nodiscard]] QSize sizeHint() const override;
    /// Shows the list with an empty search box holding the caret.
    void open();
    /// Sets the search text of the open list (as typing does).
    void search(const QString& text);
    /// Return in the search box.
    void submit();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildList();
    void fillRows();
    void choose(const std::string& name);
    [[nodiscard]] QString shown(const std::string& name) const;
    /// What the field shows, said as its value: the name chosen, or the "none" text (its name
    /// is its row's label).
    [[nodiscard]] QString accessibleValue() const override;
    Props props_;
    PopoverHandle popover_{this};
    QString query_;
    QPointer<QLineEdit> searchBox_;
    QPointer<QWidget> rows_;
};

/// The group picker props for accounts of `type` in `books`, with `selection` chosen.
[[nodiscard]] NamePicker::Props groupPickerProps(const struct Workspace& books, AccountType type,
                                                 std::optional<std::string> selection);

} // namespace kelvo
