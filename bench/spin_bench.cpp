// Real clicks on START in karvell's window on an X server, each followed by
// its repaint. Prints the time per spin and the process's memory before and
// after; run under callgrind with 0 and with N spins for instructions per spin.
//
// usage: spin_bench N [random|win|lose]

#include "app/game_handlers.h"
#include "game/clock_digit_source.h"
#include "game/spin.h"
#include "window/form.h"
#include "window/karvell_layout.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Every value gives the same digit, so every spin wins or every spin loses.
class SameDigitSource final : public karvell::DigitSource {
public:
    explicit SameDigitSource(int digit)
        : value_((static_cast<float>(digit) + 0.5f) / 10.0f)
    {
    }
    void seedFromClock() override { }
    float nextValue() override { return value_; }

private:
    float value_;
};

class SilentBell final : public karvell::Bell {
public:
    void ring() override { }
};

long long procField(const char* file, const char* field)
{
    QFile proc(QString::fromLatin1(file));
    if (!proc.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression line(
        QStringLiteral("^%1:\\s+(\\d+) kB").arg(QLatin1String(field)), QRegularExpression::MultilineOption);
    return line.match(QString::fromLatin1(proc.readAll())).captured(1).toLongLong();
}

void printMemory(const char* when)
{
    std::printf("memory %-22s anonymous %6lld KiB  peak resident %6lld KiB\n", when,
        procField("/proc/self/smaps_rollup", "Anonymous"), procField("/proc/self/status", "VmHWM"));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const int spins = argc > 1 ? std::atoi(argv[1]) : 10'000;
    const char* mode = argc > 2 ? argv[2] : "random";

    karvell::ClockDigitSource clockDigits;
    SameDigitSource sevens(7);
    SameDigitSource zeros(0);
    karvell::DigitSource& digits = std::strcmp(mode, "win") == 0 ? static_cast<karvell::DigitSource&>(sevens)
        : std::strcmp(mode, "lose") == 0                         ? static_cast<karvell::DigitSource&>(zeros)
                                                                 : clockDigits;
    SilentBell bell;
    karvell::Form form(karvell::karvellLayout());
    karvell::bindGameHandlers(form, digits, bell);
    form.loadAndShow();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    QApplication::processEvents();
    printMemory("after show");

    QWidget& start = form.control("Command1");
    const auto click = [&start] {
        QTest::mouseClick(&start, Qt::LeftButton);
        QApplication::processEvents();
    };
    // The first spins fill the paintings the window keeps (a reel for each
    // digit, the coin picture on the first win); growth is counted after them.
    constexpr int warmUp = 100;
    if (spins > warmUp) {
        for (int spin = 0; spin < warmUp; ++spin)
            click();
        printMemory(qPrintable(QStringLiteral("after %1 spins").arg(warmUp)));
    }
    const int measured = spins > warmUp ? spins - warmUp : spins;
    QElapsedTimer clock;
    clock.start();
    for (int spin = 0; spin < measured; ++spin)
        click();
    const qint64 elapsed = clock.nsecsElapsed();
    if (measured > 0)
        std::printf(
            "spin %-7s %d spins, %.1f us a spin\n", mode, measured, static_cast<double>(elapsed) / 1000.0 / measured);
    printMemory(qPrintable(QStringLiteral("after %1 spins").arg(spins)));
    return 0;
}
