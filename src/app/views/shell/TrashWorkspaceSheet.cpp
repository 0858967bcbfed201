/*
 * Builds a sheet that asks for the workspace's name to be typed, then hands the file, with or
 * without its backups, to the store. A form held by the host keeps the typed text and the backups
 * choice, and the bound checkbox, field and footer take their state from it and from the backup
 * count. The constructor sets up the count, then the controls, and ends with a refresh. A
 * confirmed click copies what it needs, closes the sheet through its callback and only then calls
 * the store.
 */
#include "app/views/shell/TrashWorkspaceSheet.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/store/AppStoreCore.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/form/SheetFooter.h"
#include "core/base/TextKey.h"
#include "app/views/shell/Paint.h"
#include "app/views/shell/ShellCommands.h"
#include "app/views/shell/model/TrashRule.h"
#include "core/books/WorkspaceFile.h"

namespace kelvo {

namespace {

// Only the width is fixed, so wrapped texts add height. The side margins leave 460 - 2 * 24 = 412
// for the column; beside the 36 tile and its gap of 12 the title has 364.
constexpr int trashSheetWidth = 460;

// The trash symbol on its 14 % tint.
class TrashTile : public QWidget {
public:
    explicit TrashTile(QWidget* parent) : QWidget(parent) { setFixedSize(36, 36); }

protected:
    // The colour roles are passed at each paint rather than stored, so a repaint is enough to take
    // up a new theme.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 9, Painting::tinted(ColorRole::negative, 0.14), QColor(), 0);
        ShellPaint::symbol(painter, this, rect(), QStringLiteral("trash"), 16, Icons::Weight::regular,
                           ColorRole::negative);
    }
};

// Opening the file and listing its backups both sit inside the try, so a failure of either leaves
// the sheet usable for the workspace file alone.
std::size_t backupCount(const RecentWorkspace& workspace) {
    try {
        return WorkspaceFile(workspace.url).backups().size();
    } catch (const std::exception&) {
        return 0; // a folder that cannot be listed counts as none
    }
}

} // namespace

TrashWorkspaceSheet::TrashWorkspaceSheet(AppStore& store, RecentWorkspace workspace, QWidget* parent)
    : QWidget(parent), store_(store), workspace_(std::move(workspace)), host_(new FormHost<Form>(Form{}, this)) {
    setObjectName(QStringLiteral("trashSheet"));
    setFixedWidth(trashSheetWidth);
    const QString name = QString::fromStdString(workspace_.summary.name);
    host_->onRefresh(this, [this] { backupCount_ = backupCount(workspace_); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);

    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    header->addWidget(new TrashTile(this));
    auto* title = new TextLabel(Theme::system(16, QFont::DemiBold), ColorRole::textPrimary, this);
    title->setWraps(true);
    title->setText(kelvo::tr("Move “%@” to the Trash?", name));
    header->addWidget(title, 1);
    column->addLayout(header);

    auto* note = new TextLabel(Theme::ui(), ColorRole::textSecondary, this);
    note->setWraps(true);
    note->setText(kelvo::tr("The file goes to the Trash. You can still put it back from your file manager until you empty the Trash. Agents can never delete workspaces."));
    column->addWidget(note);

    // The tick needs both the choice and a count above zero. If two backups vanish after the box
    // was ticked, it shows unticked while the form keeps the choice, so the tick returns with
    // them.
    auto* checkbox = host_->bind(new Toggle(Toggle::Style::checkbox, this), [this](const Form& f) {
        const auto count = static_cast<std::int64_t>(backupCount_);
        return Toggle::Props{kelvo::trn("Also move its %ld backups to the Trash", "Also move its backup to the Trash", count),
                             f.backups && backupCount_ > 0, true};
    });
    checkbox->setObjectName(QStringLiteral("trashBackups"));
    checkbox->onToggle = host_->editor([](Form& f, bool on) { f.backups = on; });
    host_->onRefresh(checkbox, [this, checkbox] { checkbox->setVisible(backupCount_ > 0); });
    column->addWidget(checkbox);

    auto* confirm = new QVBoxLayout;
    confirm->setSpacing(6);
    auto* prompt = new TextLabel(Theme::uiSmall(), ColorRole::textSecondary, this);
    prompt->setText(kelvo::tr("Type %@ to confirm", name));
    confirm->addWidget(prompt);
    // The name is captured by value because this function outlives the constructor's local.
    auto* field = host_->bind(new TextField(this), [name](const Form& f) { return TextField::Props{f.typed, name}; });
    field->setObjectName(QStringLiteral("trashConfirmation"));
    field->onEdited = host_->editor([](Form& f, const QString& text) { f.typed = text; });
    // The prompt above the field names it for screen readers.
    nameByLabel(prompt, field);
    confirm->addWidget(field);
    column->addLayout(confirm);
    column->addWidget(buildFooter());

    Painting::followTheme(this);
    // Comes after the last binding, the footer's included, so this pass reaches each control bound
    // above.
    host_->refreshNow();
}

// The props carry no action ids, so the two lists must keep the same order: Cancel, then Move to
// Trash.
SheetFooter* TrashWorkspaceSheet::buildFooter() {
    std::vector<SheetFooter::Action> actions;
    actions.push_back({QStringLiteral("cancel"), SheetFooter::Side::trailing, [this] {
                           // Read at the click, so the callback may be set after construction; an
                           // empty one is skipped.
                           if (onClose) onClose();
                       }, false});
    AppStore* target = &store_;
    actions.push_back({QStringLiteral("moveToTrash"), SheetFooter::Side::trailing, [this, target] {
                           const Form& f = host_->form();
                           // The same test that feeds the button's props runs again here, so an
                           // unmatched name stops the action however it was started.
                           if (!trashConfirmed(f.typed.toStdString(), workspace_.summary.name)) return;
                           // The sheet goes first, so what the store says shows over the window.
                           const std::filesystem::path path = workspace_.url;
                           // Applies the checkbox's own condition, so a choice left over from
                           // backups since gone is passed as false.
                           const bool backups = f.backups && backupCount_ > 0;
                           // A local copy keeps the callback alive while it runs. Closing may take
                           // the sheet away, so neither the form nor the workspace is read after
                           // it.
                           const std::function<void()> close = onClose;
                           if (close) close();
                           target->moveToTrash(path, backups);
                       }});
    // The button has no key: Return never trashes anything.
    return host_->bind(new SheetFooter(std::move(actions)), [this](const Form& f) {
        SheetFooter::Props props;
        props.buttons.push_back({TextKey("Cancel")});
        props.buttons.push_back({TextKey("Move to Trash"), SheetFooter::Look::destructive,
                                 trashConfirmed(f.typed.toStdString(), workspace_.summary.name)});
        return props;
    });
}

// Replaces the whole text rather than adding to it: "A" and then "B" leaves "B". The immediate
// refresh brings the footer up to date before this returns.
void TrashWorkspaceSheet::type(const QString& text) {
    host_->edit([&text](Form& f) { f.typed = text; });
    host_->refreshNow();
}

// A plain QWidget subclass has no panel of its own, so the fill, border and rounded corners are
// drawn here, beneath the child controls.
void TrashWorkspaceSheet::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::roundedBox(painter, QRectF(rect()), 12, Theme::color(ColorRole::bgElevated),
                         Theme::color(ColorRole::borderStrong), 1);
}

} // namespace kelvo
