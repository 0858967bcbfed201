/*
 * Turns a prompt into the store's destructive confirmation, whose action performs the edit and
 * then the optional follow-up.
 */
#include "app/views/planner/RemovalPrompt.h"

#include "app/l10n/Tr.h"

namespace kelvo {

void askToRemove(AppStore& store, RemovalPrompt prompt) {
    Confirmation confirmation;
    confirmation.title = prompt.title;
    confirmation.message = prompt.message;
    confirmation.button = prompt.button;
    confirmation.destructive = true;
    AppStore* books = &store;
    confirmation.action = [books, remove = std::move(prompt.remove), then = std::move(prompt.then)] {
        books->perform(kelvo::tr("Couldn’t delete"), remove);
        // The follow-up is optional, and calling an empty std::function would throw.
        if (then) then();
    };
    store.setConfirmation(std::move(confirmation));
}

} // namespace kelvo
