#include "core/platform/ChildProcess.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

extern char** environ; // NOLINT: the process's environment, as POSIX declares it

namespace kelvo {

namespace {

[[noreturn]] void fail(int errorNumber, const char* what) {
    throw std::system_error(errorNumber, std::generic_category(), what);
}

// The two ends of a pipe or socket pair to a child, each closed when done with or when the run
// ends (also by an exception).
struct ChildChannel {
    int read = -1;
    int write = -1;
    ChildChannel() = default;
    ChildChannel(const ChildChannel&) = delete;
    ChildChannel& operator=(const ChildChannel&) = delete;
    ~ChildChannel() {
        closeEnd(read);
        closeEnd(write);
    }
    static void closeEnd(int& fd) noexcept {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
};

void openPipe(ChildChannel& channel) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) fail(errno, "pipe");
    channel.read = ends[0];
    channel.write = ends[1];
}

// The program's input end: a socket, so a write to a program that stopped reading fails with
// EPIPE instead of raising SIGPIPE in this process.
void openInput(ChildChannel& channel) {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) fail(errno, "socketpair");
    channel.read = ends[0];
    channel.write = ends[1];
}

} // namespace

ProgramRun runProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                      std::string_view input) {
    ChildChannel in;
    openInput(in);
    ChildChannel out;
    openPipe(out);

    posix_spawn_file_actions_t actions;
    if (int error = posix_spawn_file_actions_init(&actions); error != 0) fail(error, "posix_spawn_file_actions_init");
    // The duplicates lose close-on-exec; every other descriptor of ours keeps it.
    posix_spawn_file_actions_adddup2(&actions, in.read, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out.write, STDOUT_FILENO);

    const std::string path = program.string();
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    pid_t child = -1;
    const int spawned = ::posix_spawn(&child, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) fail(spawned, "posix_spawn");
    ChildChannel::closeEnd(in.read);
    ChildChannel::closeEnd(out.write);

    ProgramRun run;
    std::size_t written = 0;
    if (input.empty()) ChildChannel::closeEnd(in.write);
    char buffer[1 << 16];
    while (out.read >= 0) {
        pollfd watched[2] = {{out.read, POLLIN, 0}, {in.write, POLLOUT, 0}};
        const nfds_t count = in.write >= 0 ? 2 : 1;
        if (::poll(watched, count, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (count == 2 && watched[1].revents != 0) {
            // Never waits, so a full channel hands the turn to the output.
            const ssize_t n = ::send(in.write, input.data() + written, input.size() - written,
                                     MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0) written += static_cast<std::size_t>(n);
            // A program that stops reading gets no more; what it answers is still read.
            if ((n < 0 && errno != EAGAIN && errno != EINTR) || written == input.size()) ChildChannel::closeEnd(in.write);
        }
        if (watched[0].revents != 0) {
            const ssize_t n = ::read(out.read, buffer, sizeof buffer);
            if (n > 0) {
                run.output.append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
                ChildChannel::closeEnd(out.read);
            }
        }
    }
    ChildChannel::closeEnd(in.write);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) fail(errno, "waitpid");
    }
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace kelvo
