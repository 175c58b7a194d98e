// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "app/session_bus.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace karvell {
namespace {

// A D-Bus address escapes bytes as %XX.
std::string unescaped(std::string_view value)
{
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        unsigned byte = 0;
        const char* digits = value.data() + i + 1;
        if (value[i] == '%' && i + 2 < value.size()
            && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            text += static_cast<char>(byte);
            i += 2;
        } else {
            text += value[i];
        }
    }
    return text;
}

// The local socket of the address's first entry, "unix:path=..." or
// "unix:abstract=...".
std::optional<sockaddr_un> localSocket(std::string_view address, socklen_t& length)
{
    std::string_view entry = address.substr(0, address.find(';'));
    if (!entry.starts_with("unix:"))
        return std::nullopt;
    entry.remove_prefix(5);
    while (!entry.empty()) {
        const std::string_view pair = entry.substr(0, entry.find(','));
        entry.remove_prefix(std::min(entry.size(), pair.size() + 1));
        const bool path = pair.starts_with("path=");
        if (!path && !pair.starts_with("abstract="))
            continue;
        const std::string name = unescaped(pair.substr(pair.find('=') + 1));
        sockaddr_un socketAddress{};
        socketAddress.sun_family = AF_UNIX;
        const std::size_t offset = path ? 0 : 1; // an abstract name starts with a zero byte
        if (name.empty() || name.size() + offset >= sizeof socketAddress.sun_path)
            return std::nullopt;
        std::memcpy(socketAddress.sun_path + offset, name.data(), name.size());
        length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + name.size() + (path ? 1 : 0));
        return socketAddress;
    }
    return std::nullopt;
}

} // namespace

bool sessionBusHangs(std::string_view address, std::chrono::milliseconds patience)
{
    socklen_t length = 0;
    const auto socketAddress = localSocket(address, length);
    if (!socketAddress)
        return false;
    const int bus = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (bus < 0)
        return false;
    bool hangs = false;
    // A stopped daemon's socket still takes connections, into the kernel's
    // backlog; only the daemon answers the greeting that opens every D-Bus
    // conversation, a zero byte and a request to authenticate.
    if (connect(bus, reinterpret_cast<const sockaddr*>(&*socketAddress), length) == 0) {
        const std::string greeting = std::string(1, '\0') + "AUTH\r\n";
        if (send(bus, greeting.data(), greeting.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(greeting.size())) {
            pollfd answer{.fd = bus, .events = POLLIN, .revents = 0};
            hangs = poll(&answer, 1, static_cast<int>(patience.count())) == 0;
        }
    }
    close(bus);
    return hangs;
}

} // namespace karvell
