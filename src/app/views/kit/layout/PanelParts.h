#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "app/views/kit/controls/Dropdown.h"
#include "app/views/kit/layout/WrappingWidget.h"

namespace kelvo {

/// One labelled fact of a detail panel: the label in a column exactly 112 wide, where it wraps,
/// and the value in the rest, on the same first line. The value is a text of at most two lines
/// (the second cut with an ellipsis) or a widget of the caller's.
class PanelFact : public WrappingWidget {
    Q_OBJECT
public:
    struct Props {
        QString label; ///< English key, translated
        QString value; ///< shown as it is; unused while a value widget is set
        ColorRole valueColor = ColorRole::textPrimary;
        friend bool operator==(const Props&, const Props&) = default;
    };
    explicit PanelFact(QWidget* parent = nullptr);
    void setProps(const Props& props);
    /// Shows `value` (taken over; the one before is deleted) in place of the text value; none
    /// goes back to the text.
    void setValueWidget(QWidget* value);
    [[nodiscard]] const QStringList& labelLines() const { return labelLines_; }
    [[nodiscard]] const QStringList& valueLines() const { return valueLines_; }

    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void relayout() override;
    void retranslate() override;
    bool event(QEvent* event) override;

private:
    Props props_;
    QPointer<QWidget> valueWidget_;
    QStringList labelLines_;
    QStringList valueLines_;
};

/// Which agent made or last changed the record a detail panel shows, and when, with the way to
/// undo it: "Changed by" in the facts' label column, the agent's badge and the moment, then the
/// undo. Where the panel is too narrow for the three on one line the undo goes under the badge
/// and the moment, so the moment shows whole in every language ("vor 3 Tagen", "il y a 3
/// jours"); the moment's tip gives it too.
class PanelAgentMark : public QWidget {
    Q_OBJECT
public:
    struct Props {
        bool added = false;    ///< "Added by" rather than "Changed by"
        QString author;        ///< the agent's name, shown as it is
        QString moment;        ///< when, shown as it is
        QString undoHelp;      ///< the undo's tip, shown as it is
        std::function<void()> undo;
    };
    explicit PanelAgentMark(Props props, QWidget* parent = nullptr);
};

/// The title of a section of a detail panel, with an optional detail after it on the same
/// baseline.
class PanelSectionTitle : public QWidget {
    Q_OBJECT
public:
    struct Props {
        QString title;                 ///< English key, translated; with `titleAsGiven`, shown as it is
        std::optional<QString> detail; ///< shown as it is
        bool titleAsGiven = false;     ///< the title is already in the interface language
        friend bool operator==(const Props&, const Props&) = default;
    };
    explicit PanelSectionTitle(QWidget* parent = nullptr);
    void setProps(const Props& props);
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    [[nodiscard]] QString shownTitle() const;
    Props props_;
};

/// The more-actions button of a detail panel: an ellipsis on a small outlined tile that opens a
/// dropdown of the items, 220 wide or as wide as its longest title needs. Item titles are shown
/// as they are (callers translate).
class PanelMoreMenu : public ADropdown {
    Q_OBJECT
public:
    struct Props {
        std::vector<DropdownItem> items;
    };
    explicit PanelMoreMenu(QWidget* parent = nullptr);
    /// New items reach an open list at once.
    void setProps(Props props);

protected:
    void changeEvent(QEvent* event) override;
};

} // namespace kelvo
