#include "app/views/shell/TrashWorkspaceSheet.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QShortcut>
#include <QVBoxLayout>

#include "app/store/AppStoreCore.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/shell/Paint.h"
#include "app/views/shell/model/ShellCommands.h"
#include "app/views/shell/model/TrashRule.h"
#include "core/books/WorkspaceFile.h"

namespace kelvo {

namespace {

constexpr int trashSheetWidth = 460;

// The trash symbol on its 14 % tint.
class TrashTile : public QWidget {
public:
    explicit TrashTile(QWidget* parent) : QWidget(parent) { setFixedSize(36, 36); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 9, Painting::tinted(ColorRole::negative, 0.14), QColor(), 0);
        ShellPaint::symbol(painter, this, rect(), QStringLiteral("trash"), 16, Icons::Weight::regular,
                           ColorRole::negative);
    }
};

std::size_t backupCount(const RecentWorkspace& workspace) {
    try {
        return WorkspaceFile(workspace.url).backups().size();
    } catch (const std::exception&) {
        return 0; // a folder that cannot be listed counts as none
    }
}

} // namespace

TrashWorkspaceSheet::TrashWorkspaceSheet(AppStore& store, RecentWorkspace workspace, QWidget* parent)
    : QWidget(parent), store_(store), workspace_(std::move(workspace)) {
    setObjectName(QStringLiteral("trashSheet"));
    setFixedWidth(trashSheetWidth);
    const QString name = QString::fromStdString(workspace_.summary.name);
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

    checkbox_ = new Toggle(Toggle::Style::checkbox, this);
    checkbox_->setObjectName(QStringLiteral("trashBackups"));
    checkbox_->onToggle = [this](bool on) {
        backups_ = on;
        refresh();
    };
    column->addWidget(checkbox_);

    auto* confirm = new QVBoxLayout;
    confirm->setSpacing(6);
    auto* prompt = new TextLabel(Theme::uiSmall(), ColorRole::textSecondary, this);
    prompt->setText(kelvo::tr("Type %@ to confirm", name));
    confirm->addWidget(prompt);
    field_ = new TextField(this);
    field_->setObjectName(QStringLiteral("trashConfirmation"));
    field_->setProps({QString(), name});
    field_->onEdited = [this](const QString& text) { type(text); };
    confirm->addWidget(field_);
    column->addLayout(confirm);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    auto* cancel = new StyledButton(this);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setProps({kelvo::tr("Cancel")});
    cancel->onClick = [this] {
        if (onClose) onClose();
    };
    buttons->addWidget(cancel);
    move_ = new StyledButton(this);
    move_->setObjectName(QStringLiteral("moveToTrash"));
    AppStore* target = &store_;
    move_->onClick = [this, target] {
        if (!trashConfirmed(typed_.toStdString(), workspace_.summary.name)) return;
        // The sheet goes first, so what the store says shows over the window.
        const std::filesystem::path path = workspace_.url;
        const bool backups = backups_;
        const std::function<void()> close = onClose;
        if (close) close();
        target->moveToTrash(path, backups);
    };
    buttons->addWidget(move_);
    column->addLayout(buttons);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, [this] {
        if (onClose) onClose();
    });
    Painting::followTheme(this);
    refresh();
}

QSize TrashWorkspaceSheet::sizeHint() const { return QSize(trashSheetWidth, layout()->heightForWidth(trashSheetWidth)); }

void TrashWorkspaceSheet::type(const QString& text) {
    typed_ = text;
    if (field_->editor()->text() != text) field_->editor()->setText(text);
    refresh();
}

void TrashWorkspaceSheet::refresh() {
    // The backups are counted afresh, so the checkbox follows the folder while the sheet is up.
    const std::size_t count = backupCount(workspace_);
    checkbox_->setVisible(count > 0);
    if (count == 0) backups_ = false;
    checkbox_->setProps({kelvo::trn("Also move its %ld backups to the Trash", "Also move its backup to the Trash", count),
                         backups_, true});
    move_->setProps({kelvo::tr("Move to Trash"), false, true, trashConfirmed(typed_.toStdString(), workspace_.summary.name)});
}

void TrashWorkspaceSheet::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::roundedBox(painter, QRectF(rect()), 12, Theme::color(ColorRole::bgElevated),
                         Theme::color(ColorRole::borderStrong), 1);
}

} // namespace kelvo
