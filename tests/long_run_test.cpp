// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "support/anonymous_memory.h"
#include "support/running_form.h"
#include "support/user_mode_emulator.h"
#include "window/layouts.h"

#include <QApplication>

using namespace karvell;
using karvell::testing::anonymousMemoryKiB;
using karvell::testing::RunningForm;
using karvell::testing::skippedUnderEmulator;

namespace {

// Scripts `spins` spins whose digits run through every triple in turn.
void scriptSpins(testing::ScriptedDigitSource& digits, int spins)
{
    for (int spin = 0; spin < spins; ++spin)
        digits.appendDigits({spin / 100 % 10, spin / 10 % 10, spin % 10});
}

QString reelsOfSpin(int spin)
{
    return QString::number(spin % 1000).rightJustified(3, QLatin1Char('0'));
}

void clickAndRepaint(RunningForm& running)
{
    running.clickStart();
    QApplication::processEvents();
}

} // namespace

class LongRunTest : public QObject {
    Q_OBJECT

private slots:
    void memoryStaysFlatOverTenThousandSpins()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer holds freed memory back on purpose, so growth says nothing here");
#endif
        const QString skipped = skippedUnderEmulator("whose own memory the kernel tells in smaps_rollup");
        if (!skipped.isEmpty())
            QSKIP(qPrintable(skipped));
        constexpr int warmUp = 1000;
        constexpr int spins = 10'000;
        RunningForm running(karvellLayout());
        scriptSpins(running.digits, warmUp + spins);
        QVERIFY(QTest::qWaitForWindowExposed(&running.form));
        for (int spin = 0; spin < warmUp; ++spin)
            clickAndRepaint(running);
        const qint64 before = anonymousMemoryKiB();
        for (int spin = 0; spin < spins; ++spin)
            clickAndRepaint(running);
        const qint64 after = anonymousMemoryKiB();
        qInfo("anonymous memory: %lld KiB after %d spins, %lld KiB after %d more", before, warmUp, after, spins);
        QVERIFY(before > 0);
        QVERIFY2(after - before <= 256, qPrintable(QStringLiteral("grew by %1 KiB").arg(after - before)));
    }

    // Run under memcheck: a thousand spins through the window, then a clean end.
    void aThousandSpinsThroughTheWindow()
    {
        RunningForm running(karvellLayout());
        scriptSpins(running.digits, 1000);
        QVERIFY(QTest::qWaitForWindowExposed(&running.form));
        for (int spin = 0; spin < 1000; ++spin)
            clickAndRepaint(running);
        QCOMPARE(running.reels(), reelsOfSpin(999));
    }
};

QTEST_MAIN(LongRunTest)
#include "long_run_test.moc"
