#include "app/services/LoginPassword.h"

#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include <pwd.h>
#include <security/pam_appl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QThreadPool>

#include "app/l10n/Tr.h"

namespace kelvo {

TypedPassword::TypedPassword(QString&& typed) {
    QByteArray utf8 = typed.toUtf8();
    size_ = static_cast<std::size_t>(utf8.size());
    bytes_ = std::make_unique<char[]>(size_ + 1); // zero-filled, so the text ends
    std::memcpy(bytes_.get(), utf8.constData(), size_);
    explicit_bzero(utf8.data(), size_);
    // A buffer shared with someone else is theirs to wipe; writing would only copy it.
    if (!typed.isEmpty() && typed.isDetached())
        explicit_bzero(typed.data(), static_cast<std::size_t>(typed.size()) * sizeof(QChar));
    typed.clear();
}

TypedPassword& TypedPassword::operator=(TypedPassword&& other) noexcept {
    if (this != &other) {
        wipe();
        bytes_ = std::move(other.bytes_);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

TypedPassword::~TypedPassword() { wipe(); }

void TypedPassword::wipe() noexcept {
    if (bytes_) explicit_bzero(bytes_.get(), size_);
    bytes_.reset();
    size_ = 0;
}

QString PasswordAnswer::message() const {
    QStringList lines = notes;
    if (outcome == Outcome::wrong) lines.append(tr("That password is wrong. Try again."));
    if (outcome == Outcome::unchecked) lines.append(tr("Your password couldn’t be checked: %@", problem));
    return lines.join(QLatin1Char('\n'));
}

namespace LoginPassword {

namespace {

// What one PAM conversation needs: the password for its one echo-off prompt, and the lines it
// says. PAM calls back on the thread that runs the check.
struct Conversation {
    const TypedPassword* password;
    bool answered = false;
    QStringList notes;
};

void dropReplies(pam_response* replies, int count) {
    for (int i = 0; i < count; ++i) {
        if (replies[i].resp == nullptr) continue;
        explicit_bzero(replies[i].resp, std::strlen(replies[i].resp));
        std::free(replies[i].resp);
    }
    std::free(replies);
}

// Answers the first echo-off prompt with the password and keeps information and error lines.
// Any other prompt (an echoed one asks for something the user did not type here, a second
// secret one for something other than the password) ends the conversation with an error.
int converse(int count, const pam_message** messages, pam_response** responses, void* data) {
    if (count <= 0 || count > PAM_MAX_NUM_MSG || responses == nullptr) return PAM_CONV_ERR;
    auto& conversation = *static_cast<Conversation*>(data);
    // PAM frees the replies and their texts itself, so they come from calloc and strdup.
    auto* replies = static_cast<pam_response*>(std::calloc(static_cast<std::size_t>(count), sizeof(pam_response)));
    if (replies == nullptr) return PAM_BUF_ERR;
    for (int i = 0; i < count; ++i) {
        const pam_message& message = *messages[i];
        switch (message.msg_style) {
        case PAM_PROMPT_ECHO_OFF:
            if (conversation.answered) {
                dropReplies(replies, count);
                return PAM_CONV_ERR;
            }
            replies[i].resp = strdup(conversation.password->text());
            if (replies[i].resp == nullptr) {
                dropReplies(replies, count);
                return PAM_BUF_ERR;
            }
            conversation.answered = true;
            break;
        case PAM_ERROR_MSG:
        case PAM_TEXT_INFO:
            if (message.msg != nullptr) {
                const QString line = QString::fromLocal8Bit(message.msg).trimmed();
                if (!line.isEmpty()) conversation.notes.append(line);
            }
            break;
        default: dropReplies(replies, count); return PAM_CONV_ERR;
        }
    }
    *responses = replies;
    return PAM_SUCCESS;
}

} // namespace

std::string currentUser() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) return {};
    return found->pw_name != nullptr ? std::string(found->pw_name) : std::string();
}

PasswordAnswer check(const TypedPassword& password, const std::string& user, const char* serviceName) {
    PasswordAnswer answer;
    // An empty password never unlocks, even for an account that has none.
    if (password.empty()) return answer;
    if (user.empty()) {
        answer.outcome = PasswordAnswer::Outcome::unchecked;
        answer.problem = QString::fromLocal8Bit(pam_strerror(nullptr, PAM_USER_UNKNOWN));
        return answer;
    }
    Conversation conversation{&password};
    const pam_conv callbacks{&converse, &conversation};
    pam_handle_t* handle = nullptr;
    int result = pam_start(serviceName, user.c_str(), &callbacks, &handle);
    if (result == PAM_SUCCESS) result = pam_authenticate(handle, PAM_DISALLOW_NULL_AUTHTOK);
    answer.notes = std::move(conversation.notes);
    if (result == PAM_SUCCESS) {
        answer.outcome = PasswordAnswer::Outcome::accepted;
    } else if (result == PAM_AUTH_ERR) {
        answer.outcome = PasswordAnswer::Outcome::wrong;
    } else {
        answer.outcome = PasswordAnswer::Outcome::unchecked;
        answer.problem = QString::fromLocal8Bit(pam_strerror(handle, result));
    }
    if (handle != nullptr) pam_end(handle, result);
    return answer;
}

void checkInBackground(TypedPassword password, std::function<void(PasswordAnswer)> done) {
    // The pool's task must be copyable; the password stays one buffer behind a shared owner.
    auto held = std::make_shared<TypedPassword>(std::move(password));
    QThreadPool::globalInstance()->start([held, done = std::move(done)]() mutable {
        PasswordAnswer answer = check(*held, currentUser());
        *held = TypedPassword();
        QCoreApplication* app = QCoreApplication::instance();
        if (app == nullptr) return;
        QMetaObject::invokeMethod(
            app, [done = std::move(done), answer = std::move(answer)] { done(answer); }, Qt::QueuedConnection);
    });
}

} // namespace LoginPassword

} // namespace kelvo
