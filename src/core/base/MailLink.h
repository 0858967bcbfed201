#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelvo {

/// A "mailto:" link to `address` as its one recipient, with a subject and a body when given,
/// each percent-encoded. None when `address` is not one plain address: it is taken from the
/// books (a contact's field, which an agent or an import may have written), and a link built
/// from it as it stands could add recipients ("a@x,eve@evil.example") or fields
/// ("ann@example.com?cc=…&body=…") the user never sees. So an address is refused with a "?", a
/// ",", a ";", angle brackets, a space or a control character in it, and without exactly one
/// "@" between a name and a domain.
[[nodiscard]] std::optional<std::string> mailtoLink(std::string_view address, std::string_view subject = {},
                                                    std::string_view body = {});

/// A message for the user's mail program: its one recipient, its subject and its body, each
/// possibly empty but the recipient.
struct MailMessage {
    std::string to;
    std::string subject;
    std::string body;
    friend bool operator==(const MailMessage&, const MailMessage&) = default;
};

/// `mailtoLink` of the message's recipient, subject and body.
[[nodiscard]] std::optional<std::string> mailtoLink(const MailMessage& message);

/// `text` with every byte but the unreserved ones (letters, digits, "-", ".", "_", "~") and
/// those of `keep` written as "%XX".
[[nodiscard]] std::string percentEncoded(std::string_view text, std::string_view keep = {});

} // namespace kelvo
