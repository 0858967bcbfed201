#include "app/views/calendar/model/CalendarNavigation.h"

#include "app/store/AppStore.h"
#include "app/store/state/DocumentsState.h"
#include "app/store/state/RecurringScreenState.h"

// The store's recurring state shares its name with the recurring engine's enumeration, so this
// file includes no engine header and compiles on its own.
namespace kelvo::CalendarNavigation {

StoreAction showEntry(const Uuid& id) {
    return [id](AppStore& store) {
        store.setSelectedEntryID(id);
        store.setScreen(Screen::transactions);
    };
}

StoreAction showRecurring(const Uuid& id) {
    return [id](AppStore& store) {
        store.editState<RecurringScreenState>([&](RecurringScreenState& state) { state.focusRecurringID = id; });
        store.setScreen(Screen::recurring);
    };
}

StoreAction showDocument(const Uuid& id, bool bill) {
    return [id, bill](AppStore& store) {
        store.editState<DocumentsState>([&](DocumentsState& state) { state.focusDocumentID = id; });
        store.setScreen(bill ? Screen::bills : Screen::invoices);
    };
}

StoreAction recordPayment(const Uuid& id) {
    return [id](AppStore& store) { store.setSheet(EditorSheet(sheets::Payment{id})); };
}

StoreAction showTaxes() {
    return [](AppStore& store) { store.setScreen(Screen::taxes); };
}

StoreAction showHolding(const Uuid& id) {
    return [id](AppStore& store) {
        store.setFocusRecordID(id);
        store.setScreen(Screen::investments);
    };
}

} // namespace kelvo::CalendarNavigation
