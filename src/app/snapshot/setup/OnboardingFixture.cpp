/*
 * Prepares the books, files, stores, chat and proposal that the guided setup's pictures are taken
 * from. Everything on disk lies under one scratch folder, whose path is chosen once and shared by
 * the functions here. `onboardingFile` names the books file and writes the handed-over files, but
 * the books themselves reach the disk only when `onboardingStore` saves them. The sample texts,
 * dates and names are meant to tell of one business, so a change to one usually needs the same
 * change in the others.
 */
#include "app/snapshot/setup/OnboardingFixture.h"

#include <fstream>

#include "app/chat/AgentChat.h"
#include "app/snapshot/SnapshotData.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/chat/ChatShots.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/SetupState.h"
#include "app/views/setup/model/SetupFilesFolder.h"
#include "core/books/EntryEditing.h"
#include "core/books/SetupChecklist.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"

namespace kelvo::Snapshot {

// The local static is set on the first call, so later calls, the removal included, get the same
// path. The random id keeps two runs at the same time apart.
const std::filesystem::path& onboardingScratch() {
    static const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("kelvo-onboarding-" + Uuid::random().toString());
    return scratch;
}

WorkspaceFile onboardingFile(const std::string& name, const std::vector<std::pair<std::string, int>>& files) {
    const std::filesystem::path documents = onboardingScratch() / "Documents";
    WorkspaceFile file(documents / (name + "." + std::string(WorkspaceFile::fileExtension)));
    std::error_code error;
    std::filesystem::create_directories(documents, error);
    if (files.empty()) return file;
    // `onboardingPaths` works out this folder from the books file's path instead. Both calls must
    // give the same folder, or the books would list files that are not where these are written.
    const std::filesystem::path folder = SetupFilesFolder::folder(std::nullopt, documents, name);
    std::filesystem::remove_all(folder, error);
    std::filesystem::create_directories(folder, error);
    // A size of 48 writes 48,000 bytes, as a kilobyte is 1000 here. Sizes must not be negative,
    // since the cast would turn them into huge ones. The stream is a temporary, so each file is
    // closed before the next is opened.
    for (const auto& [fileName, kilobytes] : files)
        std::ofstream(folder / fileName, std::ios::binary) << std::string(static_cast<std::size_t>(kilobytes) * 1000, '\0');
    return file;
}

std::vector<std::string> onboardingPaths(const WorkspaceFile& file, const std::vector<std::string>& names) {
    // The stem gives back the name `onboardingFile` was called with: "Dental Care.kelvo" becomes
    // "Dental Care".
    const std::filesystem::path folder = SetupFilesFolder::folder(file.path(), {}, file.path().stem().string());
    std::vector<std::string> paths;
    for (const std::string& name : names) paths.push_back((folder / name).string());
    return paths;
}

Workspace onboardingBooks(const std::string& name, TaxStyle tax, Decimal taxRate, const StoredNames& names) {
    Workspace books = starter(name, CurrencyCode::idr(), ChartTemplate::services, tax, taxRate, names);
    // The chat's opening request and the agent's question about the loan both quote this date as
    // text, so change them together.
    books.profile.openingDate = LocalDate(2026, 10, 31);
    return books;
}

std::unique_ptr<AppStore> onboardingStore(const Workspace& books, const std::optional<WorkspaceFile>& file, bool chat,
                                          bool folded, const std::function<void(AppStore&)>& configure) {
    if (file) {
        // The file holds these books before the store opens it, whatever an earlier shot left
        // there: a store over other books than its file's takes the file's when its check of the
        // disk comes back, and on a busy machine that came before the shot, taking the shot's
        // proposal (and its sheet) away. Overwriting: a guarded save of a file this new object
        // has not read is refused.
        try {
            WorkspaceFile(file->path()).save(books, WorkspaceFile::SaveMode::overwrite);
        } catch (const std::exception&) {
            // Unwritten books: the shot shows the books from memory all the same.
        }
    }
    std::unique_ptr<AppStore> made = store(books, file);
    made->setScreen(Screen::overview);
    // There is only a toggle, so the state is compared first; an unconditional call would fold a
    // sidebar that should be open.
    if (made->isSidebarCollapsed() != folded) made->toggleSidebar(false);
    made->setChatOpen(chat);
    // Set before `configure` runs, so a shot of the agent choice can switch it on again.
    made->editState<SetupState>([](SetupState& state) { state.setupChoosingAgent = false; });
    if (configure) configure(*made);
    return made;
}

std::unique_ptr<AgentChat> onboardingAskedChat(const std::string& question) {
    std::unique_ptr<AgentChat> chat = ChatShots::freshChat();
    ChatMessage asked;
    asked.id = Uuid::random();
    asked.role = ChatMessage::Role::assistant;
    asked.text = question;
    asked.tools = {"get_setup", "read_file"};
    // The messages go in reading order: the user's request, then the agent's reply with the two
    // tools it lists.
    chat->setMessages(
        {ChatShots::question("Set up my Kelvo books “Dental Care” (IDR, books start Oct 31, 2026). Call get_setup first."),
         asked});
    return chat;
}

Workspace onboardingCodevBooks() {
    Workspace codev = onboardingBooks("CODEV");
    const Account* bank = nullptr;
    const Account* income = nullptr;
    // Each pointer is set once, so the first bank account and the first income account in the list
    // are taken.
    for (const Account& account : codev.accounts) {
        if (!bank && account.isBank) bank = &account;
        if (!income && account.type == AccountType::income) income = &account;
    }
    if (bank && income) {
        // Copies, because `record` may change the books, and pointers into their account list
        // might not survive that.
        const Account bankAccount = *bank;
        const Account incomeAccount = *income;
        // Writes JE-1 on 2026-01-02 through JE-10 on 2026-10-02, each with 1,000,000 on both
        // sides. The bank gains 10,000,000 if the books take all ten.
        for (int month = 1; month <= 10; ++month) {
            JournalEntry entry;
            entry.id = Uuid::random();
            entry.number = "JE-" + std::to_string(month);
            entry.date = LocalDate(2026, month, 2);
            entry.memo = "Client";
            entry.status = EntryStatus::posted;
            entry.lines = {JournalLine::makeDebit(bankAccount, Decimal(1000000), CurrencyCode::idr(), Decimal(1)),
                           JournalLine::makeCredit(incomeAccount, Decimal(1000000), CurrencyCode::idr(), Decimal(1))};
            // The try is inside the loop, so one refused month does not stop the months after it.
            try {
                record(codev, std::move(entry));
            } catch (const std::exception&) {
                // A refused entry is left out; the shot shows what the books took.
            }
        }
    }
    // Cleared only now, so the entries above were recorded while the books still opened on
    // 2026-10-31.
    codev.profile.openingDate = std::nullopt;
    markDone(codev, SetupStep::profile, "Claude Code");
    return codev;
}

void removeOnboardingScratch() {
    std::error_code error;
    std::filesystem::remove_all(onboardingScratch(), error);
}

AgentProposal dentalCareProposal() {
    AgentProposal proposal = SnapshotData::kopiProposal();
    proposal.note = "From Balance sheet Dec 2025.xlsx: your chart of accounts, balances on Dec 31, 2025, patients' "
                    "insurers and suppliers, and VAT at 11%.";
    const std::pair<const char*, const char*> names[] = {{"1500", "Dental chairs"},
                                                         {"4000", "Treatment fees"},
                                                         {"4100", "Whitening"},
                                                         {"5000", "Dental supplies"}};
    // Accounts are matched by code, so only the names change. A code missing from the proposal is
    // passed over without notice.
    for (AgentProposal::AccountChange& account : proposal.accounts)
        for (const auto& [code, name] : names)
            if (account.code == code) account.name = name;
    const std::pair<const char*, const char*> contacts[] = {{"Kopi Senja Ubud", "Asuransi Sehat Sentosa"},
                                                            {"Gayo Coffees", "Medika Dental Supply"},
                                                            {"Java Dairy Supply", "Jaya Dental Lab"}};
    // The inner loop goes on after a match, now with the new name. That is harmless as long as no
    // new name equals an old one further down the table.
    for (AgentProposal::ContactChange& contact : proposal.contacts)
        for (const auto& [from, to] : contacts)
            if (contact.name == from) {
                contact.name = to;
                // The email belonged to the contact of the other business, so it goes with the old
                // name.
                if (contact.email) contact.email = std::nullopt;
            }
    if (proposal.profile) proposal.profile->legalName = "PT Dental Care Indonesia";
    return proposal;
}

} // namespace kelvo::Snapshot
