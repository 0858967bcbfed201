/*
 * Lays out the sheet that confirms a role switch between two accounts: a box comparing them, an
 * explanation, an optional notice, a footnote and the footer. The constructor does all the work,
 * deriving the texts once from the preview and the workspace's reporting settings. The switch
 * itself belongs to the caller: the confirm button runs the callback it passed in, and the sheet
 * closes only if that returns true. Cancel goes straight to the close callback.
 */
#include "app/views/chart/RoleSwitchSheet.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/store/AppStoreCore.h"
#include "app/views/chart/model/RoleSwitch.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

namespace {

constexpr int sheetWidth = 520;

// The box comparing the two accounts: "Now" above "Next".
class SidesBox : public QWidget {
public:
    // The preview and texts are read only while the rows are built; afterwards the labels hold
    // what is shown, and painting needs just the row widgets.
    SidesBox(const RoleSwitchPreview& preview, const RoleSwitch::Texts& texts, QWidget* parent) : QWidget(parent) {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(side(trKit("Now"), preview.from, texts.fromBalance));
        column->addWidget(side(trKit("Next"), preview.to, texts.toBalance));
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(ColorRole::bgSurface), Theme::color(ColorRole::border), 1);
        // The rows are direct children of this box, so their geometry is already in the painter's
        // coordinates. The lower row gets a bottom line too, just above the frame's edge.
        for (QWidget* row : rows_)
            Painting::hairline(painter, QRectF(row->geometry()), Painting::LineEdge::bottom, ColorRole::borderSubtle,
                               layoutDirection());
    }

private:
    // Builds one row and records it in rows_, which is how paintEvent finds where to draw its
    // line. A row made without going through here would show no line.
    QWidget* side(const QString& label, const Account& account, const QString& money) {
        auto* row = new QWidget(this);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(12, 10, 12, 10);
        layout->setSpacing(12);
        auto* tag = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, row);
        // The two rows have separate layouts, so a fixed tag width is what makes both account
        // names start at the same place. A translation of the tags has to fit in 44.
        tag->setFixedWidth(44);
        tag->setText(label);
        layout->addWidget(tag);
        auto* name = new TextLabel(Theme::uiMedium(), ColorRole::textPrimary, row);
        // A long name wraps and makes its row taller, while the amount beside it, with no stretch,
        // keeps its place at the end.
        name->setWraps(true);
        name->setText(QString::fromStdString(account.displayName()));
        name->keepLeading();
        layout->addWidget(name, 1);
        layout->addSpacing(8);
        auto* amount = new TextLabel(Theme::amount(12, QFont::DemiBold), ColorRole::textPrimary, row);
        amount->setText(money);
        layout->addWidget(amount);
        rows_.push_back(row);
        return row;
    }
    // Plain pointers for painting; the rows belong to the box as their Qt parent, so nothing is
    // deleted through this list.
    std::vector<QWidget*> rows_;
};

} // namespace

RoleSwitchSheet::RoleSwitchSheet(AppStore& store, RoleSwitchPreview preview, std::function<bool()> confirm,
                                 std::function<void()> close, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("roleSwitchSheet"));
    // Taken once, so an open sheet keeps the figures and wording it started with even if the books
    // change under it.
    const RoleSwitch::Texts texts = RoleSwitch::texts(preview, store.workspace().reporting);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(new SidesBox(preview, texts, body));
    auto* explanation = new TextLabel(Theme::ui(), ColorRole::textSecondary, body);
    explanation->setWraps(true);
    explanation->setText(texts.explanation);
    column->addWidget(explanation);
    // Without a notice no card is created, so the column leaves no gap between the explanation and
    // the footnote.
    if (texts.openNotice) {
        auto* notice = new NoticeCard(body);
        notice->setProps({QStringLiteral("info.circle"), *texts.openNotice, NoticeCard::Tone::neutral, std::nullopt,
                          std::nullopt});
        column->addWidget(notice);
    }
    auto* footnote = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, body);
    footnote->setWraps(true);
    footnote->setText(trKit("You can switch back here any time."));
    column->addWidget(footnote);
    // The kit's footer; Return goes through its confirm button.
    const auto accept = [confirm, close] {
        // The order matters: an empty confirm does nothing, a false result leaves the sheet open,
        // and close is called only after a confirm that succeeded.
        if (confirm && confirm() && close) close();
    };
    auto* buttons = new SheetFooter({{QStringLiteral("roleSwitchCancel"), SheetFooter::Side::trailing, [close] {
                                          if (close) close();
                                      }, false},
                                     {QStringLiteral("roleSwitchConfirm"), SheetFooter::Side::trailing, accept}});
    const SheetFooter::Button confirmButton = SheetFooter::Button::showing(
        texts.confirm, SheetFooter::Look::primary, true, QStringLiteral("arrow.left.arrow.right"));
    // The entries stand in the same order as the buttons declared above, Cancel first and then
    // confirm; reorder both lists together.
    buttons->setProps({{{TextKey("Cancel")}, confirmButton}});
    acceptOnReturn(this, [buttons] { (void)buttons->press(QStringLiteral("roleSwitchConfirm")); });
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scaffold = new SheetScaffold(body, buttons, this);
    SheetScaffold::Props frame;
    frame.shownTitle = texts.title;
    frame.width = sheetWidth;
    scaffold->setProps(frame);
    outer->addWidget(scaffold);
}

} // namespace kelvo

#include "moc_RoleSwitchSheet.cpp"
