// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "app/session_bus.h"

#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// A listening local socket at a path, or under an abstract name, standing in
// for a session bus's daemon. It takes connections but never answers unless
// told to greet each one.
class FakeBus {
public:
    // Binds and listens straight away. A constructor has no result to return, so a failure is only
    // recorded in bound_, which a test has to check before relying on the bus.
    FakeBus(const std::string& name, bool abstract, bool answers)
    {
        socket_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // An abstract name on Linux starts with a zero byte. The zeroed address already holds it,
        // so the name is copied in from the second byte.
        const std::size_t offset = abstract ? 1 : 0;
        std::memcpy(address.sun_path + offset, name.data(), name.size());
        // Each byte counted here belongs to an abstract name, so passing the size of the whole
        // structure would bind a different, zero-padded name.
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + name.size());
        // Listening is enough for a client to connect: the kernel completes the connection and
        // queues it, even if accept is never called. That gives the silent bus.
        bound_ = bind(socket_, reinterpret_cast<const sockaddr*>(&address), length) == 0 && listen(socket_, 4) == 0;
        if (bound_ && answers)
            greeter_ = std::thread([this] {
                const int client = accept(socket_, nullptr, nullptr);
                if (client < 0)
                    return;
                char request[64];
                // The greeter speaks only once the client has sent something. A refusal will do,
                // as it is still an answer.
                if (read(client, request, sizeof request) > 0) {
                    const char rejected[] = "REJECTED EXTERNAL\r\n";
                    (void)!write(client, rejected, sizeof rejected - 1);
                }
                close(client);
            });
    }
    ~FakeBus()
    {
        // Shutting the socket down first wakes a greeter still blocked in accept, which then fails
        // and ends the thread. Without this, join could wait forever in a test that never
        // connects.
        shutdown(socket_, SHUT_RDWR);
        close(socket_);
        if (greeter_.joinable())
            greeter_.join();
    }
    FakeBus(const FakeBus&) = delete;
    FakeBus& operator=(const FakeBus&) = delete;

    bool bound() const { return bound_; }

private:
    int socket_ = -1;
    bool bound_ = false;
    std::thread greeter_;
};

} // namespace

class SessionBusTest : public QObject {
    Q_OBJECT

private slots:
    void onlyABusThatTakesAConnectionAndStaysSilentHangs_data()
    {
        QTest::addColumn<QString>("kind"); // "path", "abstract", or none: nothing listens
        QTest::addColumn<bool>("answers");
        QTest::addColumn<QString>("address"); // %1: the socket's path or name
        QTest::addColumn<bool>("hangs");
        QTest::newRow("stopped daemon, path") << "path" << false << "unix:path=%1,guid=0123" << true;
        QTest::newRow("stopped daemon, abstract") << "abstract" << false << "unix:abstract=%1" << true;
        QTest::newRow("stopped daemon, second key") << "path" << false << "unix:guid=0123,path=%1" << true;
        QTest::newRow("live daemon") << "path" << true << "unix:path=%1" << false;
        QTest::newRow("live daemon, abstract") << "abstract" << true << "unix:abstract=%1" << false;
        QTest::newRow("no daemon") << "" << false << "unix:path=%1" << false;
        QTest::newRow("not a local socket") << "" << false << "tcp:host=localhost,port=1" << false;
        QTest::newRow("no address") << "" << false << "" << false;
    }
    void onlyABusThatTakesAConnectionAndStaysSilentHangs()
    {
        QFETCH(QString, kind);
        QFETCH(bool, answers);
        QFETCH(QString, address);
        QFETCH(bool, hangs);
        // Declared before the bus, so it is destroyed after it. Its unique directory name also
        // keeps abstract names from clashing.
        const QTemporaryDir scratch;
        // A blank in the name, escaped in the address as D-Bus escapes it.
        const std::string name = scratch.filePath(QStringLiteral("session bus")).toStdString();
        // Stays empty for rows without a kind, so nothing listens at the path they name.
        std::optional<FakeBus> bus;
        if (!kind.isEmpty()) {
            bus.emplace(name, kind == QLatin1String("abstract"), answers);
            QVERIFY(bus->bound());
        }
        const QString escaped = QString::fromStdString(name).replace(' ', "%20");
        // Rows without a placeholder, such as the tcp one, go through unchanged, since arg would
        // warn about a missing marker.
        const QString busAddress = address.contains("%1") ? address.arg(escaped) : address;
        QCOMPARE(karvell::sessionBusHangs(busAddress.toStdString(), 300ms), hangs);
    }
};

QTEST_APPLESS_MAIN(SessionBusTest)
#include "session_bus_test.moc"
