#include "app/views/setup/SetupFilesView.h"

#include <QDragEnterEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLocale>
#include <QMimeData>
#include <QPainter>
#include <QUrl>
#include <QVBoxLayout>

#include "app/chat/AgentChat.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/SetupState.h"
#include "app/views/kit/controls/SymbolCaption.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/PanelFolder.h"
#include "app/views/kit/Theme.h"
#include "app/views/setup/model/SetupFilesFolder.h"
#include "app/views/setup/model/SetupPrompt.h"
#include "app/views/setup/SetupParts.h"
#include "app/views/setup/SetupStore.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Format.h"

namespace kelvo {

namespace {

// A row of the file list, 40 high, with a hairline along its bottom; tinted when the file is gone.
class FileRow : public QWidget {
public:
    FileRow(bool missing, QWidget* parent) : QWidget(parent), missing_(missing) {
        setFixedHeight(40);
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (missing_) painter.fillRect(rect(), Theme::color(ColorRole::warningSubtle));
        Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::borderSubtle,
                           layoutDirection());
    }

private:
    bool missing_;
};

const char* const howItGoes[3][2] = {
    {textKey("1 · It reads"), textKey("Balances, accounts, contacts and tax from your files.")},
    {textKey("2 · It asks"), textKey("Only what it can’t tell, in its own chat.")},
    {textKey("3 · You approve"), textKey("One setup to review before anything changes.")},
};

} // namespace

SetupFilesView::SetupFilesView(AppStore& store, AgentChat& chat, QWidget* parent)
    : SetupStageView(store, chat, parent) {
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(14);

    auto* agent = new SetupBox({ColorRole::positiveSubtle, std::nullopt, 8, false});
    auto* agentRow = new QHBoxLayout(agent);
    agentRow->setContentsMargins(14, 10, 14, 10);
    agentRow->setSpacing(10);
    agentRow->addWidget(new SymbolIcon(QStringLiteral("checkmark.circle.fill"), 14, ColorRole::positive), 0, Qt::AlignVCenter);
    agentLine_ = new TextLabel(Theme::uiMedium(), ColorRole::textPrimary);
    agentLine_->setObjectName(QStringLiteral("setupAgentLine"));
    agentLine_->setWraps(true);
    agentLine_->keepLeading();
    agentRow->addWidget(agentLine_, 1);
    another_ = new SetupLink(QString(), Theme::uiSmall());
    another_->setObjectName(QStringLiteral("setupAnotherAgent"));
    another_->onClick = [this] { SetupStore::useAnotherAgent(store_); };
    agentRow->addWidget(another_, 0, Qt::AlignVCenter);
    stack->addWidget(agent);

    dropZone_ = new SetupBox({ColorRole::bgSurface, ColorRole::borderStrong, 8, true});
    dropZone_->setObjectName(QStringLiteral("setupDropZone"));
    dropZone_->setAcceptDrops(true);
    dropZone_->installEventFilter(this);
    auto* drop = new QVBoxLayout(dropZone_);
    drop->setContentsMargins(18, 22, 18, 22);
    drop->setSpacing(6);
    drop->addWidget(new SymbolIcon(QStringLiteral("doc.badge.arrow.up"), 22, ColorRole::textSecondary), 0, Qt::AlignHCenter);
    dropTitle_ = new TextLabel(Theme::system(13, QFont::DemiBold), ColorRole::textPrimary);
    dropTitle_->setAlignment(Qt::AlignCenter);
    drop->addWidget(dropTitle_, 0, Qt::AlignHCenter);
    dropDetail_ = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary);
    dropDetail_->setObjectName(QStringLiteral("setupDropDetail"));
    dropDetail_->setWraps(true);
    dropDetail_->setAlignment(Qt::AlignCenter);
    drop->addWidget(dropDetail_);
    drop->addSpacing(4);
    chooseButton_ = new HeaderButton(HeaderButton::Kind::secondary);
    chooseButton_->setObjectName(QStringLiteral("setupChooseFiles"));
    chooseButton_->setProps({QString(textKey("Choose files…")), QStringLiteral("folder")});
    chooseButton_->onClick = [this] { choose(); };
    drop->addWidget(chooseButton_, 0, Qt::AlignHCenter);
    stack->addWidget(dropZone_);

    list_ = new SetupBox({ColorRole::bgSurface, ColorRole::border, 8, false});
    list_->setObjectName(QStringLiteral("setupFileList"));
    rows_ = new QVBoxLayout(list_);
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setSpacing(0);
    stack->addWidget(list_);

    QBoxLayout* card = nullptr;
    stack->addWidget(setupCard(this, &card));
    promptTitle_ = new TextLabel(Theme::system(13, QFont::DemiBold), ColorRole::textPrimary);
    promptTitle_->setObjectName(QStringLiteral("setupPromptTitle"));
    promptTitle_->keepLeading();
    card->addWidget(promptTitle_);
    auto* promptBox = new SetupBox({ColorRole::bgApp, ColorRole::border, 8, false});
    auto* promptLayout = new QVBoxLayout(promptBox);
    promptLayout->setContentsMargins(12, 10, 12, 10);
    // Prose in the interface's text font: the monospaced face is for codes and amounts.
    prompt_ = new TextLabel(Theme::ui(), ColorRole::textSecondary);
    prompt_->setObjectName(QStringLiteral("setupPrompt"));
    prompt_->setWraps(true);
    prompt_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    prompt_->keepLeading(Qt::AlignTop);
    promptLayout->addWidget(prompt_);
    card->addWidget(promptBox);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    start_ = new HeaderButton(HeaderButton::Kind::primary);
    start_->setObjectName(QStringLiteral("setupStartInChat"));
    start_->onClick = [this] { SetupStore::startInChat(store_, chat_); };
    buttons->addWidget(start_);
    copy_ = new HeaderButton(HeaderButton::Kind::secondary);
    copy_->setObjectName(QStringLiteral("setupCopyPrompt"));
    copy_->onClick = [this] { SetupStore::copyPrompt(store_, &copyToClipboard); };
    buttons->addWidget(copy_);
    buttons->addStretch(1);
    card->addLayout(buttons);

    auto* how = new QHBoxLayout;
    how->setSpacing(16);
    for (int i = 0; i < 3; ++i) {
        auto* column = new QVBoxLayout;
        column->setSpacing(4);
        auto* title = new TextLabel(Theme::system(12, QFont::DemiBold), ColorRole::textSecondary);
        title->keepLeading();
        auto* detail = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary);
        detail->setWraps(true);
        detail->keepLeading(Qt::AlignTop);
        column->addWidget(title);
        column->addWidget(detail);
        column->addStretch(1);
        how->addLayout(column, 1);
        howTitles_.push_back(title);
        howDetails_.push_back(detail);
    }
    stack->addLayout(how);
}

void SetupFilesView::refresh() {
    const bool usesChat = store_.state<SetupState>().setupUsesChat;
    const QString agent = SetupStore::agentName(store_);
    agentLine_->setText(usesChat ? kelvo::tr("The built-in chat is ready · setup changes wait for your approval")
                                 : kelvo::tr("%@ connected · setup changes wait for your approval", agent));
    another_->setTitle(kelvo::tr("Use another agent"));
    dropTitle_->setText(kelvo::tr("Drop files here, or choose them"));
    const QString folder = QString::fromStdString(SetupStore::filesFolder(store_).filename().string());
    dropDetail_->setText(kelvo::tr("Excel, PDF, CSV or images · copied to “%@” next to your books", folder));
    rebuildList();
    promptTitle_->setText(usesChat ? kelvo::tr("What the chat will ask your agent") : kelvo::tr("What to tell %@", agent));
    prompt_->setText(SetupStore::shownPrompt(store_));
    start_->setVisible(usesChat || chat_.isAvailable());
    HeaderButton::Props start{usesChat ? QString(textKey("Start in the chat")) : QString(textKey("Send in the built-in chat")),
                              QStringLiteral("sparkles")};
    // Off while the chat runs (a start under way, or another question): a second press would
    // be refused by the chat.
    start.enabled = !chat_.isRunning();
    start_->setProps(start);
    copy_->setVisible(!usesChat);
    copy_->setProps({kelvo::tr("Copy for %@", agent), QStringLiteral("doc.on.doc")});
    for (int i = 0; i < 3; ++i) {
        howTitles_[static_cast<std::size_t>(i)]->setText(kelvo::tr(howItGoes[i][0]));
        howDetails_[static_cast<std::size_t>(i)]->setText(kelvo::tr(howItGoes[i][1]));
    }
}

void SetupFilesView::rebuildList() {
    const std::vector<std::string>& files = store_.workspace().setup.files;
    std::vector<std::pair<std::string, bool>> shown;
    std::vector<std::optional<std::uintmax_t>> sizes;
    for (const std::string& path : files) {
        sizes.push_back(SetupFilesFolder::size(path));
        shown.emplace_back(path, sizes.back().has_value());
    }
    list_->setVisible(!files.empty());
    if (shown == shownFiles_ && rows_->count() > 0) return;
    shownFiles_ = shown;
    clearLayout(rows_);
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string path = files[i];
        const bool present = sizes[i].has_value();
        auto* row = new FileRow(!present, list_);
        row->setObjectName(QStringLiteral("setupFileRow"));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(14, 0, 14, 0);
        line->setSpacing(10);
        const QString symbol = !present ? QStringLiteral("exclamationmark.triangle")
                               : SetupFilesFolder::isSpreadsheet(path) ? QStringLiteral("tablecells")
                                                                       : QStringLiteral("doc.text");
        line->addWidget(new SymbolIcon(symbol, 13, present ? ColorRole::textSecondary : ColorRole::warning), 0,
                        Qt::AlignVCenter);
        auto* name = new TextLabel(Theme::ui(), ColorRole::textPrimary);
        name->setText(SetupPrompt::fileName(path));
        name->setElide(Qt::ElideMiddle);
        name->keepLeading();
        name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        line->addWidget(name, 1);
        if (present) {
            auto* size = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary);
            size->setText(QLocale(QString::fromStdString(Format::state().locale.identifier()))
                              .formattedDataSize(static_cast<qint64>(*sizes[i]), 1, QLocale::DataSizeSIFormat));
            line->addWidget(size);
            auto* remove = new SymbolButton(QStringLiteral("xmark"), 22, 10, Icons::Weight::semibold);
            remove->setRole(ColorRole::textTertiary);
            remove->setToolTip(kelvo::tr("Remove from the list"));
            remove->setAccessibleName(kelvo::tr("Remove from the list"));
            remove->onClick = [this, path] { SetupStore::removeFile(store_, path); };
            line->addWidget(remove);
        } else {
            auto* gone = new TextLabel(Theme::uiSmall(), ColorRole::warning);
            gone->setText(kelvo::tr("Moved or deleted"));
            line->addWidget(gone);
            auto* locate = new SetupLink(kelvo::tr("Locate…"), Theme::uiSmall());
            locate->onClick = [this, path] { this->locate(path); };
            line->addWidget(locate);
            auto* remove = new SetupLink(kelvo::tr("Remove"), Theme::uiSmall());
            remove->onClick = [this, path] { SetupStore::removeFile(store_, path); };
            line->addWidget(remove);
        }
        rows_->addWidget(row);
    }
}

void SetupFilesView::choose() {
    const QStringList chosen = PanelFolder::remember(QFileDialog::getOpenFileNames(
        this, kelvo::tr("Choose the files your agent should read: balance sheet, statements, chart of accounts"),
        PanelFolder::start()));
    if (chosen.isEmpty()) return;
    std::vector<std::filesystem::path> items;
    for (const QString& file : chosen) items.emplace_back(file.toStdString());
    SetupStore::addFiles(store_, items);
}

void SetupFilesView::locate(const std::string& path) {
    const QString picked =
        PanelFolder::remember(QFileDialog::getOpenFileName(this, kelvo::tr("Where is %@ now?", SetupPrompt::fileName(path)),
                                                           PanelFolder::start()));
    if (picked.isEmpty()) return;
    SetupStore::relocateFile(store_, path, picked.toStdString());
}

void SetupFilesView::setDropping(bool dropping) {
    if (dropping == dropping_) return;
    dropping_ = dropping;
    dropZone_->setLook({dropping ? ColorRole::accentSubtle : ColorRole::bgSurface,
                        dropping ? ColorRole::accentMark : ColorRole::borderStrong, 8, true});
}

bool SetupFilesView::eventFilter(QObject* watched, QEvent* event) {
    if (watched != dropZone_) return SetupStageView::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter: {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        if (!drag->mimeData()->hasUrls()) return false;
        drag->acceptProposedAction();
        setDropping(true);
        return true;
    }
    case QEvent::DragLeave: setDropping(false); return true;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        setDropping(false);
        std::vector<std::filesystem::path> items;
        for (const QUrl& url : drop->mimeData()->urls())
            if (url.isLocalFile()) items.emplace_back(url.toLocalFile().toStdString());
        drop->acceptProposedAction();
        if (!items.empty()) SetupStore::addFiles(store_, items);
        return true;
    }
    default: return SetupStageView::eventFilter(watched, event);
    }
}

} // namespace kelvo

#include "moc_SetupFilesView.cpp"
