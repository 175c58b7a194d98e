// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "game/spin.h"
#include "support/scripted_digits.h"

#include <QTest>

#include <array>
#include <functional>
#include <string>
#include <vector>

using namespace karvell;
using karvell::testing::CountingBell;
using karvell::testing::ScriptedDigitSource;

namespace {

// Uses the reel's value as an index, so the enumerators must run 0, 1, 2 in the order left,
// middle, right.
std::string reelLetter(Reel reel)
{
    return std::array{"L", "M", "R"}[static_cast<int>(reel)];
}

// Writes every effect of a spin, the bell's included, into one log, so that
// their order can be checked.
class RecordingView final : public SpinView, public Bell {
public:
    void setWinPictureVisible(bool visible) override
    {
        pictureVisible = visible;
        log.emplace_back(visible ? "show" : "hide");
    }
    void setReelCaption(Reel reel, std::string_view caption) override
    {
        captions[static_cast<int>(reel)] = std::string(caption);
        log.push_back("set " + reelLetter(reel) + " " + std::string(caption));
    }
    // Logs the read, then answers from readBack if a test has set it, otherwise with the caption
    // last written. Captions keeps what was written either way, so the two can differ.
    std::string reelCaption(Reel reel) const override
    {
        log.push_back("read " + reelLetter(reel));
        return readBack ? readBack(reel) : captions[static_cast<int>(reel)];
    }
    void ring() override { log.emplace_back("beep"); }

    std::array<std::string, 3> captions;
    bool pictureVisible = false;
    // Mutable because reelCaption is const and yet has to log the read.
    mutable std::vector<std::string> log;
    // Lets a test show the spin captions other than those it wrote.
    std::function<std::string(Reel)> readBack;
};

using Log = std::vector<std::string>;

} // namespace

// Each test runs spin() on scripted digits and checks what reached the view and the bell. No state
// is shared between tests, as each builds its own view, digits and bell.
class SpinTest : public QObject {
    Q_OBJECT

private slots:
    void spinHidesDrawsLeftToRightReadsBackAndOnlyOnAWinShowsAndBeeps_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("middle");
        QTest::addColumn<int>("right");
        QTest::addColumn<Log>("expected");
        // clang-format off
        QTest::newRow("win")  << 3 << 7 << 1 << Log{"hide", "set L 3", "set M 7", "set R 1", "read L", "read M", "read R", "show", "beep"};
        // No reel shows a seven, so the log must end at "read R", with neither "show" nor "beep"
        // after it.
        QTest::newRow("loss") << 6 << 8 << 9 << Log{"hide", "set L 6", "set M 8", "set R 9", "read L", "read M", "read R"};
        // clang-format on
    }
    void spinHidesDrawsLeftToRightReadsBackAndOnlyOnAWinShowsAndBeeps()
    {
        QFETCH(int, left);
        QFETCH(int, middle);
        QFETCH(int, right);
        QFETCH(Log, expected);
        RecordingView view;
        ScriptedDigitSource digits{left, middle, right};
        // The view is passed as the bell too, so the beep lands in the same log and its place
        // after "show" is checked. A separate bell could only count it.
        spin(view, digits, view);
        QCOMPARE(view.log, expected);
    }

    void anySevenWinsWithOneBeep_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("middle");
        QTest::addColumn<int>("right");
        QTest::addColumn<bool>("wins");
        QTest::newRow("7 0 0") << 7 << 0 << 0 << true;
        QTest::newRow("0 7 0") << 0 << 7 << 0 << true;
        QTest::newRow("0 0 7") << 0 << 0 << 7 << true;
        QTest::newRow("7 7 7") << 7 << 7 << 7 << true;
        QTest::newRow("7 0 7") << 7 << 0 << 7 << true;
        // The digits on either side of seven must not win.
        QTest::newRow("6 8 9") << 6 << 8 << 9 << false;
        QTest::newRow("0 0 0") << 0 << 0 << 0 << false;
        QTest::newRow("9 9 9") << 9 << 9 << 9 << false;
    }
    void anySevenWinsWithOneBeep()
    {
        QFETCH(int, left);
        QFETCH(int, middle);
        QFETCH(int, right);
        QFETCH(bool, wins);
        RecordingView view;
        CountingBell bell;
        ScriptedDigitSource digits{left, middle, right};
        spin(view, digits, bell);
        const std::array<std::string, 3> shown{std::to_string(left), std::to_string(middle), std::to_string(right)};
        QCOMPARE(view.captions, shown);
        QCOMPARE(view.pictureVisible, wins);
        // Three sevens still ring once: the beep belongs to the spin, not to each seven.
        QCOMPARE(bell.rings, wins ? 1 : 0);
    }

    void eachSpinStartsFromHiddenAndTakesTheNextThreeValues()
    {
        RecordingView view;
        CountingBell bell;
        // Twelve values for four spins of three. The third spin takes 5, 6 and 8, the only group
        // without a seven.
        ScriptedDigitSource digits{7, 1, 2, 3, 7, 4, 5, 6, 8, 0, 0, 7};
        const std::array<std::array<std::string, 3>, 4> reelsAfterSpin{
            {{"7", "1", "2"}, {"3", "7", "4"}, {"5", "6", "8"}, {"0", "0", "7"}}};
        const std::array<bool, 4> pictureAfterSpin{true, true, false, true};
        for (std::size_t round = 0; round < reelsAfterSpin.size(); ++round) {
            // Cleared each round so that the front entry is this spin's first effect. The view
            // itself is kept, so the picture shown by the second spin has to be hidden again for
            // the third to pass.
            view.log.clear();
            spin(view, digits, bell);
            QCOMPARE(view.log.front(), std::string("hide"));
            QCOMPARE(view.captions, reelsAfterSpin[round]);
            QCOMPARE(view.pictureVisible, pictureAfterSpin[round]);
        }
        // Exactly three values per spin: one extra draw would shift the later reels and raise this
        // count.
        QCOMPARE(digits.drawn, std::size_t{12});
        // The bell is never reset, so this is the total for the first, second and fourth spins.
        QCOMPARE(bell.rings, 3);
    }

    void extremeSourceValuesGiveSingleDigits()
    {
        RecordingView view;
        CountingBell bell;
        ScriptedDigitSource digits;
        digits.appendValue(0.0f);
        digits.appendValue(0.75f);
        // The largest float below one. It must give 9, never a two-digit 10.
        digits.appendValue(1.0f - 0x1p-24f);
        spin(view, digits, bell);
        const std::array<std::string, 3> shown{"0", "7", "9"};
        QCOMPARE(view.captions, shown);
        QCOMPARE(bell.rings, 1);
    }

    void winIsJudgedOnTheCaptionsReadBack()
    {
        RecordingView sevenShown;
        // The script draws 1, 2 and 3, but the right reel reads back as "7", so the spin must win
        // although no seven was drawn.
        sevenShown.readBack = [](Reel reel) { return reel == Reel::Right ? std::string("7") : std::string("1"); };
        ScriptedDigitSource noSeven{1, 2, 3};
        CountingBell bell;
        spin(sevenShown, noSeven, bell);
        QVERIFY(sevenShown.pictureVisible);
        QCOMPARE(bell.rings, 1);

        RecordingView noSevenShown;
        noSevenShown.readBack = [](Reel) { return std::string("0"); };
        ScriptedDigitSource sevens{7, 7, 7};
        // The reverse case: three sevens are drawn and written, yet each reel reads back "0". The
        // bell is shared with the first spin, so a count still at 1 means this one was silent.
        spin(noSevenShown, sevens, bell);
        QVERIFY(!noSevenShown.pictureVisible);
        QCOMPARE(bell.rings, 1);
    }
};

QTEST_APPLESS_MAIN(SpinTest)
#include "spin_test.moc"
