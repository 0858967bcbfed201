#include "app/snapshot/SnapshotShell.h"

#include "app/l10n/Tr.h"
#include "app/screens/ScreenList.h"
#include "app/snapshot/chat/ChatShots.h"
#include "app/snapshot/providers/ProviderStates.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/EntryState.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/shell/RootView.h"
#include "core/money/Format.h"

namespace kelvo::Snapshot {

// The program's one list of screens, as shots show them: the guided setup and the chat panel
// speak to the chat of the shot being taken; shots ask no agent, open no mail, tell no
// launcher and write no file. A screen no area registers shows the shell's titled
// placeholder, as it does in the program.
const ScreenList& programScreens() {
    static const ScreenList list(ScreenListInputs{
        .chat = []() -> AgentChat& { return shotChat(); },
        .agentsPageChat = &snapshotChat(),
        // Shots do not depend on the disk of the computer that renders them.
        .diskEncryption = [](const std::function<void(std::optional<bool>)>& done) { done(true); },
        .writesFiles = false,
    });
    return list;
}

const ShellServices& programServices() { return programScreens().services(); }

namespace {

// Services of one shot, kept by the root view that reads them, as a child of it.
class ShotServices : public QObject {
public:
    ShotServices(std::shared_ptr<const ShellServices> services, QObject* parent)
        : QObject(parent), services_(std::move(services)) {}

private:
    std::shared_ptr<const ShellServices> services_;
};

} // namespace

namespace {

// Money is written through one shared formatting state, which the last store made set to its
// books' currency; a shot puts back its own store's before its view is made, so a shot of
// dollar books taken after one of rupiah books writes dollars.
void formatFor(const AppStore& store) { Format::setReportingCurrency(store.workspace().reporting); }

} // namespace

SnapshotView rootView(AppStore& store) {
    return [&store](ViewContext& context) {
        formatFor(store);
        auto* root = new RootView(store, programServices());
        root->context().setSnapshot(context.isSnapshot());
        return static_cast<QWidget*>(root);
    };
}

SnapshotView rootView(AppStore& store, Screen screen, PageFactory page) {
    auto services = std::make_shared<ShellServices>(programScreens().withPage(screen, std::move(page)));
    return [&store, services = std::shared_ptr<const ShellServices>(std::move(services))](ViewContext& context) {
        formatFor(store);
        auto* root = new RootView(store, *services);
        new ShotServices(services, root);
        root->context().setSnapshot(context.isSnapshot());
        return static_cast<QWidget*>(root);
    };
}

SnapshotView editorView(AppStore& store, EditorSheet sheet) {
    return [&store, sheet](ViewContext& context) -> QWidget* {
        formatFor(store);
        SheetInputs inputs;
        inputs.books = &store.workspace();
        inputs.today = store.today();
        const EntryState& entry = store.state<EntryState>();
        inputs.newEntryDate = entry.newEntryDate;
        inputs.lastTransactionKind = entry.lastTransactionKind;
        inputs.lastBankAccountID = entry.lastBankAccountID;
        inputs.reconciling = store.reconciling();
        const auto route = sheetRoute(sheet, inputs);
        const auto* found = std::get_if<SheetRoute>(&route);
        const EditorFactory* factory = found ? programServices().editor(found->editor) : nullptr;
        if (factory)
            if (QWidget* editor = (*factory)(*found, store, context, [] {})) return editor;
        // An editor no area registers yet, or one that refuses the sheet's payload, shows its
        // title, as the window's sheet host does.
        auto* placeholder = new TextLabel(Theme::ui(), ColorRole::textSecondary);
        placeholder->setContentsMargins(24, 24, 24, 24);
        placeholder->setText(found ? kelvo::tr(editorTitle(found->editor, found->refund)) : QString());
        return placeholder;
    };
}

} // namespace kelvo::Snapshot
