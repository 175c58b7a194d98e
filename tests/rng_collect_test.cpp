// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "game/clock_digit_source.h"
#include "game/digit.h"
#include "support/scripted_digits.h"
#include "support/seeded_clock_source.h"
#include "tools/rng_collect.h"

#include <QStringList>
#include <QTest>

#include <chrono>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

using namespace karvell;
using karvell::testing::noon;
using karvell::testing::ScriptedDigitSource;
using karvell::testing::seededAt;

namespace {

std::optional<CollectRequest> parse(const QStringList& arguments)
{
    std::vector<std::string> texts;
    for (const QString& argument : arguments)
        texts.push_back(argument.toStdString());
    // The views point into the strings of texts, so they are made only after the last string is
    // added, when nothing can move them any more.
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    return parseCollectArguments(views);
}

std::string collected(DigitSource& source, CollectMode mode, std::uint64_t count)
{
    // The source is taken by reference and moves on as it is read, so a second call with the same
    // source continues where the first stopped.
    std::ostringstream out;
    writeCollection(out, source, {.mode = mode, .count = count});
    return out.str();
}

// More records than one chunk of output holds, so that chunk edges are crossed.
constexpr int manyRecords = 40'000;

} // namespace

class RngCollectTest : public QObject {
    Q_OBJECT

private slots:
    void argumentsAreAModeAndACountInRange_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<CollectMode>("mode");
        QTest::addColumn<quint64>("count");
        const auto accepted = [](const char* name, const QStringList& arguments, CollectMode mode, quint64 count) {
            QTest::newRow(name) << arguments << true << mode << count;
        };
        const auto rejected = [](const char* name, const QStringList& arguments) {
            // The mode and count only fill their columns; the test does not look at them when it
            // expects a rejection.
            QTest::newRow(name) << arguments << false << CollectMode::Outcomes << quint64{0};
        };
        accepted("outcomes", {"outcomes", "5"}, CollectMode::Outcomes, 5);
        accepted("raw", {"raw", "100000000"}, CollectMode::Raw, 100'000'000);
        // A count of zero is a valid request for an empty collection, not a missing count.
        accepted("none", {"raw", "0"}, CollectMode::Raw, 0);
        accepted("leading zeros", {"outcomes", "007"}, CollectMode::Outcomes, 7);
        accepted("largest", {"raw", "1000000000000"}, CollectMode::Raw, maxCollectCount);
        rejected("no arguments", {});
        rejected("mode alone", {"raw"});
        rejected("extra argument", {"raw", "5", "5"});
        rejected("unknown mode", {"bits", "5"});
        rejected("mode in capitals", {"RAW", "5"});
        rejected("count first", {"5", "raw"});
        rejected("empty count", {"raw", ""});
        // A conversion such as strtoull would accept the sign and wrap the value round to a huge
        // count.
        rejected("negative", {"raw", "-1"});
        rejected("plus sign", {"raw", "+5"});
        rejected("fraction", {"raw", "1.5"});
        // Reading digits up to the first other character would take this for 1, and "5x" in the
        // next row for 5; the whole text has to be a number.
        rejected("exponent", {"raw", "1e6"});
        rejected("trailing text", {"raw", "5x"});
        rejected("leading space", {"raw", " 5"});
        // One more than the largest count accepted above, so the two rows pin the limit from both
        // sides.
        rejected("over the limit", {"raw", "1000000000001"});
        // This is 2 to the power of 64. Arithmetic that wrapped at 64 bits would turn it into 0,
        // which is in range, so overflow has to be noticed while reading.
        rejected("beyond 64 bits", {"raw", "18446744073709551616"});
    }
    void argumentsAreAModeAndACountInRange()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, accepted);
        QFETCH(CollectMode, mode);
        QFETCH(quint64, count);
        const std::optional<CollectRequest> request = parse(arguments);
        // Checked first, so that the comparison below is reached only when there is a request to
        // compare.
        QCOMPARE(request.has_value(), accepted);
        if (accepted)
            QVERIFY(request == (CollectRequest{.mode = mode, .count = count}));
    }

    void outcomesAreOneSpinALine()
    {
        // Two spins use up the six digits, three to a line. The second call finds none left and
        // has to write nothing, not even a line end.
        ScriptedDigitSource digits{4, 0, 7, 9, 9, 1};
        QCOMPARE(collected(digits, CollectMode::Outcomes, 2), std::string("407\n991\n"));
        QCOMPARE(collected(digits, CollectMode::Outcomes, 0), std::string());
    }

    void outcomesAreTheDigitsTheGameWouldDraw()
    {
        // Two sources seeded at the same time give the same values, so one can feed the collection
        // while the other says what to expect.
        ClockDigitSource source = seededAt(noon);
        ClockDigitSource game = seededAt(noon);
        const std::string lines = collected(source, CollectMode::Outcomes, manyRecords);
        // A record is three digits and a line end, four bytes.
        QCOMPARE(lines.size(), std::size_t{4} * manyRecords);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Every fourth character is the line end, and the game's source is not asked for a
            // value there. It thus advances three times a line, in step with the collection.
            const char expected = i % 4 == 3 ? '\n' : static_cast<char>('0' + digitOf(game.nextValue()));
            QCOMPARE(lines[i], expected);
        }
    }

    void rawValuesAreLittleEndianWordsOfTwentyFourBits()
    {
        ScriptedDigitSource values;
        // Each value is a whole number of steps of 2 to the power of -24, and that number is the
        // word expected: 0x123456p-24 gives 0x123456, written 56 34 12 00. The last value, one
        // step below 1, gives the largest word, 0xffffff. A float holds each of the four exactly.
        values.appendValue(0.0f);
        values.appendValue(0x1p-24f);
        values.appendValue(0x123456p-24f);
        values.appendValue(1.0f - 0x1p-24f);
        // The length is given because the text contains zero bytes; without it the string would
        // end at the first of them and be empty.
        const std::string expected("\x00\x00\x00\x00"
                                   "\x01\x00\x00\x00"
                                   "\x56\x34\x12\x00"
                                   "\xff\xff\xff\x00",
            16);
        QCOMPARE(collected(values, CollectMode::Raw, 4), expected);
    }

    void rawValuesAreTheSourceValuesInOrder()
    {
        ClockDigitSource source = seededAt(noon);
        ClockDigitSource reference = seededAt(noon);
        const std::string bytes = collected(source, CollectMode::Raw, manyRecords);
        QCOMPARE(bytes.size(), std::size_t{4} * manyRecords);
        // Rebuilds each word from its four bytes, lowest first, whatever the byte order of the
        // machine: 56 34 12 00 gives 0x123456.
        for (std::size_t at = 0; at < bytes.size(); at += 4) {
            std::uint32_t word = 0;
            // The cast to unsigned char matters where char is signed: 0xff would otherwise widen
            // to 0xffffffff and set the bits of the higher bytes too.
            for (std::size_t byte = 0; byte < 4; ++byte)
                word |= std::uint32_t{static_cast<unsigned char>(bytes[at + byte])} << (8 * byte);
            // The word is the engine output's top 24 bits, which alone make the value.
            QVERIFY(word < (1u << 24));
            // The shift puts the 24 bits back at the top of a 32-bit output, with zeros below. The
            // check before it makes sure that no set bit is shifted out.
            QCOMPARE(ClockDigitSource::valueOf(word << 8), reference.nextValue());
        }
    }
};

QTEST_APPLESS_MAIN(RngCollectTest)
#include "rng_collect_test.moc"
