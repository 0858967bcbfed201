/*
 * Finds out what sits at the other end of a pipe, local socket or pseudo-terminal open on a
 * descriptor. `farEndOf` picks the case from the file mode; for a socket it first confirms the
 * local domain and then has `unixPeer` ask the kernel over netlink. Failed calls and other kinds
 * of file give no result.
 */
#include "core/platform/ChannelEnd.h"

#include <fcntl.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <linux/sock_diag.h>
#include <linux/unix_diag.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <array>
#include <cstring>

namespace kelvo {
namespace {

// The inode of the peer of the local socket with inode `inode`, asked of the kernel's socket
// diagnostics, which any process may ask about sockets; none for a socket without a peer.
std::optional<unsigned> unixPeer(unsigned inode) {
    const int link = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
    if (link < 0) return std::nullopt;
    struct Request {
        nlmsghdr header;
        unix_diag_req body;
    } request{};
    request.header.nlmsg_len = sizeof request;
    request.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    // Without the dump flag, the kernel answers for the one socket named by the inode instead of
    // listing them.
    request.header.nlmsg_flags = NLM_F_REQUEST;
    request.body.sdiag_family = AF_UNIX;
    request.body.udiag_states = ~0U;
    request.body.udiag_ino = inode;
    request.body.udiag_show = UDIAG_SHOW_PEER;
    request.body.udiag_cookie[0] = ~0U; // no cookie: the socket is named by its inode alone
    request.body.udiag_cookie[1] = ~0U;
    // The zeroed port id addresses the message to the kernel itself.
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    std::optional<unsigned> peer;
    if (::sendto(link, &request, sizeof request, 0, reinterpret_cast<sockaddr*>(&kernel), sizeof kernel) ==
        static_cast<ssize_t>(sizeof request)) {
        alignas(nlmsghdr) std::array<char, 8192> answer{};
        const ssize_t length = ::recv(link, answer.data(), answer.size(), 0);
        const auto* header = reinterpret_cast<const nlmsghdr*>(answer.data());
        // An error reply has a different message type and so leaves `peer` unset. The length must
        // cover the fixed message before its attributes are read.
        if (length > 0 && NLMSG_OK(header, static_cast<unsigned>(length)) && header->nlmsg_type == SOCK_DIAG_BY_FAMILY &&
            header->nlmsg_len >= NLMSG_LENGTH(sizeof(unix_diag_msg))) {
            const auto* message = static_cast<const unix_diag_msg*>(NLMSG_DATA(header));
            auto attributesLength = static_cast<int>(header->nlmsg_len - NLMSG_LENGTH(sizeof *message));
            for (const auto* attribute = reinterpret_cast<const rtattr*>(message + 1); RTA_OK(attribute, attributesLength);
                 attribute = RTA_NEXT(attribute, attributesLength)) {
                if (attribute->rta_type == UNIX_DIAG_PEER && RTA_PAYLOAD(attribute) >= sizeof(std::uint32_t)) {
                    std::uint32_t value = 0;
                    // The payload is copied out rather than read through a cast pointer, which
                    // avoids alignment and aliasing trouble.
                    std::memcpy(&value, RTA_DATA(attribute), sizeof value);
                    if (value != 0) peer = value;
                }
            }
        }
    }
    ::close(link);
    return peer;
}

bool isLocalSocket(int fd) {
    int domain = 0;
    socklen_t length = sizeof domain;
    return ::getsockopt(fd, SOL_SOCKET, SO_DOMAIN, &domain, &length) == 0 && domain == AF_UNIX;
}

} // namespace

std::optional<ChannelEnd> farEndOf(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return std::nullopt;
    if (S_ISFIFO(info.st_mode)) {
        const int flags = ::fcntl(fd, F_GETFL);
        // A descriptor open for both reading and writing does not tell which side is the far one.
        if (flags < 0 || (flags & O_ACCMODE) == O_RDWR) return std::nullopt;
        // Both ends of a pipe share one inode, so the name alone cannot separate them. The flag is
        // true when this descriptor reads, which makes the far end the writer.
        return ChannelEnd{"pipe:[" + std::to_string(info.st_ino) + "]", (flags & O_ACCMODE) == O_RDONLY, std::nullopt};
    }
    if (S_ISSOCK(info.st_mode)) {
        // The lookup covers local sockets only; an inode from another family must not be passed to
        // it.
        if (!isLocalSocket(fd)) return std::nullopt;
        const std::optional<unsigned> peer = unixPeer(static_cast<unsigned>(info.st_ino));
        if (!peer) return std::nullopt;
        return ChannelEnd{"socket:[" + std::to_string(*peer) + "]", std::nullopt, std::nullopt};
    }
    // The slave sides of pseudo-terminals have the major numbers 136 to 143.
    if (S_ISCHR(info.st_mode) && major(info.st_rdev) >= 136 && major(info.st_rdev) <= 143) {
        // Each major number spans 256 terminals: major 137 with minor 5 gives index 261. Masters
        // are opened through the same `/dev/ptmx`, so the index is what tells them apart.
        const int index = static_cast<int>((major(info.st_rdev) - 136) * 256 + minor(info.st_rdev));
        return ChannelEnd{"/dev/ptmx", std::nullopt, index};
    }
    return std::nullopt;
}

} // namespace kelvo
