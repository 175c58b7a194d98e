// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "game/clock_digit_source.h"
#include "game/digit.h"
#include "support/seeded_clock_source.h"

#include <QTest>

#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

using namespace karvell;
using namespace std::chrono_literals;
using karvell::testing::noon;
using karvell::testing::seededAt;

namespace {

// Taking the source by value means the draws advance a copy, so a caller that passes its own
// source finds it still at the position it had before.
std::vector<float> firstValues(ClockDigitSource source, int count)
{
    std::vector<float> values;
    values.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        values.push_back(source.nextValue());
    return values;
}

} // namespace

// Checks the path from a clock reading through the seed to values in [0, 1) and on to digits,
// using fixed readings so that every run sees the same draws.
class DigitSourceTest : public QObject {
    Q_OBJECT

private slots:
    void engineOutputsMapOntoTheUnitIntervalAndDigits_data()
    {
        QTest::addColumn<std::uint32_t>("engineOutput");
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("digit");
        QTest::newRow("zero") << std::uint32_t{0} << 0.0f << 0;
        QTest::newRow("low bits are dropped") << std::uint32_t{0xff} << 0.0f << 0;
        // The top 24 bits count steps of 2^-24: 0x100 shifted down by 8 bits is 1, one step above
        // zero.
        QTest::newRow("smallest step") << std::uint32_t{0x100} << 0x1p-24f << 0;
        // 0.7 * 2^24 is about 11744051.2, so 0xb33333 (11744051) falls just short of 0.7 and the
        // next step passes it. Multiplying this value by 10 in float would round up to 7, so the
        // row also pins how digitOf rounds.
        QTest::newRow("just below 0.7") << std::uint32_t{0xb3333300} << 0.69999999f << 6;
        QTest::newRow("0.7 and up") << std::uint32_t{0xb3333400} << 0.70000005f << 7;
        QTest::newRow("largest") << std::uint32_t{0xffffffff} << (1.0f - 0x1p-24f) << 9;
    }
    void engineOutputsMapOntoTheUnitIntervalAndDigits()
    {
        QFETCH(std::uint32_t, engineOutput);
        QFETCH(float, value);
        QFETCH(int, digit);
        QCOMPARE(ClockDigitSource::valueOf(engineOutput), value);
        // QCOMPARE on floats allows a small relative difference and would accept 1.0 for the
        // largest output, so the bound needs its own strict check.
        QVERIFY(ClockDigitSource::valueOf(engineOutput) < 1.0f);
        QCOMPARE(digitOf(ClockDigitSource::valueOf(engineOutput)), digit);
    }

    void manyDrawsStayInRangeAndReachEveryDigit()
    {
        ClockDigitSource source = seededAt(noon);
        std::array<int, 10> digitCounts{};
        for (int i = 0; i < 1'000'000; ++i) {
            const float value = source.nextValue();
            QVERIFY(value >= 0.0f && value < 1.0f);
            ++digitCounts[static_cast<std::size_t>(digitOf(value))];
        }
        // Each digit is expected 100,000 times with a deviation of 300, so this wide band catches
        // only gross unevenness.
        for (const int count : digitCounts)
            QVERIFY2(count > 95'000 && count < 105'000, qPrintable(QString::number(count)));
    }

    void seedingFollowsTheClockReading()
    {
        const std::vector<float> atNoon = firstValues(seededAt(noon), 8);
        QCOMPARE(firstValues(seededAt(noon), 8), atNoon);
        QVERIFY(firstValues(seededAt(noon + 1us), 8) != atNoon);
        QVERIFY(firstValues(seededAt(noon + 1ns), 8) != atNoon);
        // Readings whose low 32 bits agree still differ in their high bits.
        QVERIFY(firstValues(seededAt(noon + std::chrono::nanoseconds(1LL << 32)), 8) != atNoon);
    }

    void reseedingStartsAnewFromTheClock()
    {
        std::chrono::nanoseconds reading = noon;
        // The lambda holds a reference, so assigning to reading moves the clock under the existing
        // source.
        ClockDigitSource source([&reading] { return reading; });
        source.seedFromClock();
        const std::vector<float> first = firstValues(source, 4);
        reading += 1s;
        source.seedFromClock();
        QVERIFY(firstValues(source, 4) != first);
        // Going back to noon shows that the seed depends on the reading alone, with nothing
        // carried over from earlier seedings.
        reading = noon;
        source.seedFromClock();
        QCOMPARE(firstValues(source, 4), first);
    }
};

QTEST_APPLESS_MAIN(DigitSourceTest)
#include "digit_source_test.moc"
