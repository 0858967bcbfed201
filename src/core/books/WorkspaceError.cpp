/*
 * Builds the errors for a books file that is too new, changed on disk, in use or only readable,
 * and gives each one its text in two forms. A factory composes the plain English sentence, which
 * goes to the base `Error`, and stores the case with the version, path or cause that belongs to
 * it. `sentence()` later works from those stored fields, not from the composed string, and returns
 * a keyed text with the path as a separate argument. The wording therefore stands twice, and a
 * change to one copy has to be made in the other by hand.
 */
#include "core/books/WorkspaceError.h"

#include <utility>

namespace kelvo {

// `path` is taken by value and moved into the member, so callers can hand over their own string.
// The version is 0 except for `newerVersion`, whose path is empty instead.
WorkspaceError::WorkspaceError(Case errorCase, const std::string& sentence, std::int64_t version, std::string path,
                               ReadOnlyCause cause)
    : Error(sentence), case_(errorCase), version_(version), path_(std::move(path)), cause_(cause) {}

WorkspaceError WorkspaceError::newerVersion(std::int64_t version) {
    // The same sentence for every version: the number means nothing to the user.
    return WorkspaceError(Case::newerVersion,
                          "These books were saved by a newer version of Kelvo. Update Kelvo to open them; "
                          "nothing in the file was changed.",
                          version, {});
}

WorkspaceError WorkspaceError::changedOnDisk(std::string path) {
    // Composed in its own statement because `path` is moved in the return below: the order in
    // which call arguments are evaluated is not fixed, so an inline sentence could read a string
    // already emptied.
    const std::string sentence = "The books file \"" + path +
                                 "\" was changed by another program since Kelvo last read it. Your edits were "
                                 "not saved over those changes; open the file again to see them.";
    return WorkspaceError(Case::changedOnDisk, sentence, 0, std::move(path));
}

WorkspaceError WorkspaceError::busy(std::string path) {
    const std::string sentence = "The books file \"" + path +
                                 "\" is in use by another program. Nothing was read or written; try again in a "
                                 "moment.";
    return WorkspaceError(Case::busy, sentence, 0, std::move(path));
}

// Any cause other than `file` gets the folder wording, here and in `sentence()` alike.
WorkspaceError WorkspaceError::readOnly(std::string path, ReadOnlyCause cause) {
    // Said as what it means for the books: the lock and temporary files that could not be made
    // are this program's own business.
    const std::string sentence =
        cause == ReadOnlyCause::file
            ? "The books file \"" + path +
                  "\" can only be read here: the file is marked read-only, so changes to these books can't be saved. "
                  "To change them, allow writing to the file, or copy it to a folder you can write to and open the copy."
            : "The books file \"" + path +
                  "\" can only be read here: Kelvo may not write in its folder (a read-only disk or share, or a folder "
                  "without write permission), so changes to these books can't be saved. To change them, copy the file "
                  "to a folder you can write to and open the copy.";
    // The cause has to travel with the error, since `sentence()` chooses between the two read-only
    // texts by it.
    return WorkspaceError(Case::readOnly, sentence, 0, std::move(path), cause);
}

ErrorSentence WorkspaceError::sentence() const {
    using Kind = ErrorSentence::Kind;
    // There is no `default`, so a compiler can warn when a new case is not handled; such a case
    // would reach the last line and be given as `what()` has it.
    switch (case_) {
    case Case::newerVersion:
        return ErrorSentence::keyed(TextKey("These books were saved by a newer version of Kelvo. Update Kelvo to open "
                                            "them; nothing in the file was changed."));
    case Case::changedOnDisk:
        // The key keeps `%@` where the path belongs and uses curly quotes, while the factory's
        // sentence has straight ones, so the two strings are not interchangeable.
        return ErrorSentence::keyed(TextKey("The books file “%@” was changed by another program since Kelvo last read "
                                            "it. Your edits were not saved over those changes; open the file again to "
                                            "see them."),
                                    {{Kind::path, path_}});
    case Case::busy:
        return ErrorSentence::keyed(TextKey("The books file “%@” is in use by another program. Nothing was read or "
                                            "written; try again in a moment."),
                                    {{Kind::path, path_}});
    case Case::readOnly:
        if (cause_ == ReadOnlyCause::file)
            return ErrorSentence::keyed(TextKey("The books file “%@” can only be read here: the file is marked "
                                                "read-only, so changes to these books can’t be saved. To change them, "
                                                "allow writing to the file, or copy it to a folder you can write to and "
                                                "open the copy."),
                                        {{Kind::path, path_}});
        return ErrorSentence::keyed(TextKey("The books file “%@” can only be read here: Kelvo may not write in its "
                                            "folder (a read-only disk or share, or a folder without write permission), "
                                            "so changes to these books can’t be saved. To change them, copy the file to "
                                            "a folder you can write to and open the copy."),
                                    {{Kind::path, path_}});
    }
    return ErrorSentence::asWritten(what());
}

} // namespace kelvo
