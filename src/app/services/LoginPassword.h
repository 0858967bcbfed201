#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include <QString>
#include <QStringList>

namespace kelvo {

/// A password the user typed: held once, on the heap, as UTF-8, and wiped when dropped. It
/// cannot be copied, so it leaves no stray copies behind; moving it moves the one buffer.
class TypedPassword {
public:
    TypedPassword() = default;
    /// Takes the text of `typed` and wipes `typed` (when no one else shares its buffer).
    explicit TypedPassword(QString&& typed);
    TypedPassword(TypedPassword&& other) noexcept = default;
    TypedPassword& operator=(TypedPassword&& other) noexcept;
    TypedPassword(const TypedPassword&) = delete;
    TypedPassword& operator=(const TypedPassword&) = delete;
    ~TypedPassword();

    [[nodiscard]] bool empty() const noexcept { return size_ == 0; }
    /// The UTF-8 bytes, ended by a zero byte; valid while this object lives.
    [[nodiscard]] const char* text() const noexcept { return bytes_ ? bytes_.get() : ""; }

private:
    void wipe() noexcept;
    std::unique_ptr<char[]> bytes_;
    std::size_t size_ = 0;
};

/// What a password check answered.
struct PasswordAnswer {
    enum class Outcome {
        accepted,  ///< the login password
        wrong,     ///< not the login password
        unchecked, ///< the system could not check it (see `problem`)
    };
    Outcome outcome = Outcome::wrong;
    /// What the system's authentication said on the way (its information and error lines).
    QStringList notes;
    /// Why the password could not be checked, in the system's words (`unchecked` only).
    QString problem;

    [[nodiscard]] bool isAccepted() const noexcept { return outcome == Outcome::accepted; }
    /// The sentence to show for the answer: the system's lines, then, when it did not unlock,
    /// that the password was wrong or could not be checked. Translated: main thread only.
    [[nodiscard]] QString message() const;
};

/// The check of typed passwords against the login password of the user running the program,
/// through PAM with the service "kelvo" (which, without a file of its own in /etc/pam.d, the
/// system's "other" stack serves). The password is wiped after use and never logged or kept.
namespace LoginPassword {

/// The PAM service the program asks.
inline constexpr const char* service = "kelvo";

/// The name of the user running the program (by its user id, not by the environment); empty
/// when the system does not know it.
[[nodiscard]] std::string currentUser();

/// Checks `password` for `user` through the PAM `serviceName`: its echo-off prompt gets the
/// password, its information and error lines become the answer's notes. Blocks while PAM works
/// (after a wrong password PAM waits on purpose), so never call it on the main thread. An empty
/// password is never accepted.
[[nodiscard]] PasswordAnswer check(const TypedPassword& password, const std::string& user,
                                   const char* serviceName = service);

/// Checks `password` for the user running the program on a worker thread; `done` runs later on
/// the main thread with the answer (callers guard what it captures against going away).
void checkInBackground(TypedPassword password, std::function<void(PasswordAnswer)> done);

} // namespace LoginPassword

} // namespace kelvo
