// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "game/clock_digit_source.h"
#include "game/digit.h"
#include "support/seeded_clock_source.h"
#include "support/statistics.h"

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

using namespace karvell;
using namespace karvell::testing;

namespace {

constexpr int spinsPerSeed = 1'000'000;
constexpr int seedCount = 20;
// The seeds are noon and the whole seconds after it, fixed so that every run
// judges the same digits.
constexpr std::chrono::nanoseconds firstSeedReading = noon;

// Each statistic is judged at 99 % confidence on each seed. Even perfect digits
// fail about one seed in a hundred, so a statistic condemns the digits only when
// more seeds fail than chance explains: a fair source fails more than two of
// twenty seeds on a given statistic about once in a thousand.
constexpr double significance = 0.01;
constexpr int tolerableFailingSeeds = 2;

constexpr std::size_t reelCount = 3;
constexpr std::size_t left = 0;
constexpr std::size_t middle = 1;
constexpr std::size_t right = 2;

// The digits of consecutive spins, three to a spin in reel order.
using Digits = std::vector<std::uint8_t>;

// Draws the digits exactly as the game does, from a source seeded at a reading.
Digits spinsSeededAt(std::chrono::nanoseconds reading)
{
    ClockDigitSource source = seededAt(reading);
    Digits digits(reelCount * spinsPerSeed);
    for (std::uint8_t& digit : digits)
        digit = static_cast<std::uint8_t>(digitOf(source.nextValue()));
    return digits;
}

double reelFrequency(const Digits& digits, std::size_t reel)
{
    std::vector<std::int64_t> counts(10);
    for (std::size_t i = reel; i < digits.size(); i += reelCount)
        ++counts[digits[i]];
    return chiSquarePValue(counts, uniformProbabilities(10));
}

double reelPairs(const Digits& digits, std::size_t first, std::size_t second)
{
    std::vector<std::int64_t> counts(100);
    for (std::size_t spin = 0; spin < digits.size(); spin += reelCount)
        ++counts[10u * digits[spin + first] + digits[spin + second]];
    return chiSquarePValue(counts, uniformProbabilities(100));
}

double reelTriples(const Digits& digits)
{
    std::vector<std::int64_t> counts(1000);
    for (std::size_t spin = 0; spin < digits.size(); spin += reelCount)
        ++counts[100u * digits[spin + left] + 10u * digits[spin + middle] + digits[spin + right]];
    return chiSquarePValue(counts, uniformProbabilities(1000));
}

// Knuth's serial correlation coefficient of one reel's digit in a spin and in
// the next, taken around the circle, against its mean -1/(n-1) and deviation
// sqrt(n(n-3)/(n+1))/(n-1) for independent digits.
double reelSerialCorrelation(const Digits& digits, std::size_t reel)
{
    const std::size_t spins = digits.size() / reelCount;
    std::int64_t sum = 0;
    std::int64_t sumOfSquares = 0;
    std::int64_t sumOfProducts = 0;
    for (std::size_t spin = 0; spin < spins; ++spin) {
        const std::int64_t digit = digits[spin * reelCount + reel];
        const std::int64_t next = digits[(spin + 1) % spins * reelCount + reel];
        sum += digit;
        sumOfSquares += digit * digit;
        sumOfProducts += digit * next;
    }
    const auto n = static_cast<std::int64_t>(spins);
    const double coefficient
        = static_cast<double>(n * sumOfProducts - sum * sum) / static_cast<double>(n * sumOfSquares - sum * sum);
    const auto count = static_cast<double>(n);
    const double mean = -1.0 / (count - 1.0);
    const double deviation = std::sqrt(count * (count - 3.0) / (count + 1.0)) / (count - 1.0);
    return twoSidedNormalTail((coefficient - mean) / deviation);
}

// The median of fair digits is 4.5, and exactly half of them lie above it.
bool aboveMedian(std::uint8_t digit)
{
    return digit >= 5;
}

// Wald and Wolfowitz's test of the number of runs above and below the median in
// the stream of digits, given how many of them lie above it.
double runsAboveAndBelowMedian(const Digits& digits)
{
    double above = 0.0;
    double runs = 1.0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        above += aboveMedian(digits[i]) ? 1.0 : 0.0;
        if (i > 0 && aboveMedian(digits[i]) != aboveMedian(digits[i - 1]))
            runs += 1.0;
    }
    const auto n = static_cast<double>(digits.size());
    const double mixedPairs = 2.0 * above * (n - above);
    const double mean = mixedPairs / n + 1.0;
    const double variance = mixedPairs * (mixedPairs - n) / (n * n * (n - 1.0));
    return twoSidedNormalTail((runs - mean) / std::sqrt(variance));
}

// Lengths of runs or gaps, each counted in its cell and the longest together
// in the last, until enough are judged; then how well they fit the geometric
// lengths that a chance of ending each time gives.
class GeometricLengths {
public:
    GeometricLengths(int wanted, std::size_t longestCountedApart)
        : counts_(longestCountedApart + 1)
        , wanted_(wanted)
    {
    }

    // Counts one length; answers whether enough are judged.
    bool count(std::size_t length)
    {
        ++counts_[std::min(length, counts_.size() - 1)];
        return ++judged_ == wanted_;
    }

    // Lengths so long that too few fit in the digits condemn them as surely.
    [[nodiscard]] double pValue(double chanceOfEnding) const
    {
        if (judged_ < wanted_)
            return 0.0;
        return chiSquarePValue(counts_, geometricProbabilities(chanceOfEnding, static_cast<int>(counts_.size() - 1)));
    }

private:
    std::vector<std::int64_t> counts_;
    int wanted_;
    int judged_ = 0;
};

// The lengths of the first million runs above or below the median: each run
// goes on past a digit with chance 1/2, so a run's length less one is geometric.
double runLengths(const Digits& digits)
{
    GeometricLengths lengths(1'000'000, 15);
    std::size_t runStart = 0;
    for (std::size_t i = 1; i < digits.size(); ++i) {
        if (aboveMedian(digits[i]) == aboveMedian(digits[i - 1]))
            continue;
        if (lengths.count(i - runStart - 1))
            break;
        runStart = i;
    }
    return lengths.pValue(0.5);
}

// Knuth's gap test on the digit that wins: the number of other digits before
// each 7 (the first included) is geometric with chance 1/10 of ending each time.
double gapsBeforeSevens(const Digits& digits)
{
    GeometricLengths gaps(200'000, 50);
    std::size_t gap = 0;
    for (const std::uint8_t digit : digits) {
        if (digit != 7) {
            ++gap;
            continue;
        }
        if (gaps.count(gap))
            break;
        gap = 0;
    }
    return gaps.pValue(0.1);
}

// Knuth's poker test: hands of five consecutive digits, sorted by how many
// different digits they show.
double pokerHands(const Digits& digits)
{
    constexpr std::size_t handSize = 5;
    std::vector<std::int64_t> counts(handSize);
    for (std::size_t hand = 0; hand + handSize <= digits.size(); hand += handSize) {
        unsigned shown = 0;
        for (std::size_t i = hand; i < hand + handSize; ++i)
            shown |= 1u << digits[i];
        ++counts[static_cast<std::size_t>(std::popcount(shown)) - 1];
    }
    return chiSquarePValue(counts, pokerProbabilities(10, handSize));
}

// A spin wins on any 7, so with fair digits 1 - 0.9^3 of the spins win.
double winningShare(const Digits& digits)
{
    std::int64_t wins = 0;
    for (std::size_t spin = 0; spin < digits.size(); spin += reelCount)
        wins += digits[spin + left] == 7 || digits[spin + middle] == 7 || digits[spin + right] == 7;
    const std::size_t spinCount = digits.size() / reelCount;
    const auto spins = static_cast<double>(spinCount);
    const double share = 1.0 - 0.9 * 0.9 * 0.9;
    return twoSidedNormalTail((static_cast<double>(wins) - spins * share) / std::sqrt(spins * share * (1.0 - share)));
}

struct Statistic {
    const char* name;
    double (*pValue)(const Digits&);
};

const std::array statistics{
    Statistic{.name = "frequency, left reel", .pValue = [](const Digits& d) { return reelFrequency(d, left); }},
    Statistic{.name = "frequency, middle reel", .pValue = [](const Digits& d) { return reelFrequency(d, middle); }},
    Statistic{.name = "frequency, right reel", .pValue = [](const Digits& d) { return reelFrequency(d, right); }},
    Statistic{.name = "pairs, left and middle", .pValue = [](const Digits& d) { return reelPairs(d, left, middle); }},
    Statistic{.name = "pairs, middle and right", .pValue = [](const Digits& d) { return reelPairs(d, middle, right); }},
    Statistic{.name = "pairs, left and right", .pValue = [](const Digits& d) { return reelPairs(d, left, right); }},
    Statistic{.name = "triples", .pValue = reelTriples},
    Statistic{.name = "serial correlation, left reel",
        .pValue = [](const Digits& d) { return reelSerialCorrelation(d, left); }},
    Statistic{.name = "serial correlation, middle reel",
        .pValue = [](const Digits& d) { return reelSerialCorrelation(d, middle); }},
    Statistic{.name = "serial correlation, right reel",
        .pValue = [](const Digits& d) { return reelSerialCorrelation(d, right); }},
    Statistic{.name = "runs above and below the median", .pValue = runsAboveAndBelowMedian},
    Statistic{.name = "lengths of runs about the median", .pValue = runLengths},
    Statistic{.name = "gaps before sevens", .pValue = gapsBeforeSevens},
    Statistic{.name = "poker hands of five", .pValue = pokerHands},
    Statistic{.name = "winning share", .pValue = winningShare},
};

double pValueOf(const QString& statisticName, const Digits& digits)
{
    const auto found = std::ranges::find_if(
        statistics, [&](const Statistic& statistic) { return statisticName == QLatin1String(statistic.name); });
    if (found == statistics.end())
        qFatal("no statistic is called %s", qPrintable(statisticName));
    return found->pValue(digits);
}

// The flaws below spoil fair digits just enough for one seed's spins to show
// it, each to prove that the statistics meant to see it are not blind.
using Flaw = void (*)(Digits&, std::mt19937&);

bool happens(std::mt19937& engine, double chance)
{
    return std::bernoulli_distribution(chance)(engine);
}

void sixesSometimesShowAsSevens(Digits& digits, std::mt19937& engine)
{
    for (std::uint8_t& digit : digits) {
        if (digit == 6 && happens(engine, 0.02))
            digit = 7;
    }
}

template <std::size_t from, std::size_t to> void reelSometimesCopiesAnother(Digits& digits, std::mt19937& engine)
{
    for (std::size_t spin = 0; spin < digits.size(); spin += reelCount) {
        if (happens(engine, 0.01))
            digits[spin + to] = digits[spin + from];
    }
}

void rightReelSometimesSumsTheOthers(Digits& digits, std::mt19937& engine)
{
    // Left and right, and middle and right, stay evenly paired; only the three
    // reels together show it.
    for (std::size_t spin = 0; spin < digits.size(); spin += reelCount) {
        if (happens(engine, 0.01))
            digits[spin + right] = (digits[spin + left] + digits[spin + middle]) % 10;
    }
}

void reelsSometimesRepeatTheSpinBefore(Digits& digits, std::mt19937& engine)
{
    for (std::size_t i = reelCount; i < digits.size(); ++i) {
        if (happens(engine, 0.01))
            digits[i] = digits[i - reelCount];
    }
}

void digitsSometimesSwitchHalves(Digits& digits, std::mt19937& engine)
{
    // Moving a digit by five keeps every digit equally common.
    for (std::size_t i = 1; i < digits.size(); ++i) {
        if (aboveMedian(digits[i]) == aboveMedian(digits[i - 1]) && happens(engine, 0.005))
            digits[i] = (digits[i] + 5) % 10;
    }
}

void sevensSeldomComeTogether(Digits& digits, std::mt19937& engine)
{
    for (std::size_t i = 1; i < digits.size(); ++i) {
        if (digits[i] == 7 && digits[i - 1] == 7 && happens(engine, 0.1))
            digits[i] = 0;
    }
}

void digitsSometimesEchoTwoBack(Digits& digits, std::mt19937& engine)
{
    for (std::size_t i = 2; i < digits.size(); ++i) {
        if (happens(engine, 0.01))
            digits[i] = digits[i - 2];
    }
}

} // namespace

class DigitFairnessTest : public QObject {
    Q_OBJECT

private slots:
    void chiSquareTailMatchesPublishedValues_data()
    {
        QTest::addColumn<double>("statistic");
        QTest::addColumn<double>("degreesOfFreedom");
        QTest::addColumn<double>("upperTail");
        QTest::newRow("1 df, 5 %") << 3.841459 << 1.0 << 0.05;
        QTest::newRow("1 df, 1 %") << 6.634897 << 1.0 << 0.01;
        QTest::newRow("2 df, e^-x/2") << 10.0 << 2.0 << std::exp(-5.0);
        QTest::newRow("9 df, 90 %") << 4.168159 << 9.0 << 0.90;
        QTest::newRow("9 df, 1 %") << 21.66599 << 9.0 << 0.01;
        QTest::newRow("50 df, 1 %") << 76.15389 << 50.0 << 0.01;
        QTest::newRow("100 df, 99 %") << 70.06489 << 100.0 << 0.99;
        QTest::newRow("100 df, 1 %") << 135.8067 << 100.0 << 0.01;
        QTest::newRow("999 df, 1 %") << 1105.917 << 999.0 << 0.01;
        QTest::newRow("nothing observed") << 0.0 << 9.0 << 1.0;
    }
    void chiSquareTailMatchesPublishedValues()
    {
        QFETCH(double, statistic);
        QFETCH(double, degreesOfFreedom);
        QFETCH(double, upperTail);
        const double computed = chiSquareUpperTail(statistic, degreesOfFreedom);
        QVERIFY2(std::abs(computed / upperTail - 1.0) < 1e-5, qPrintable(QString::number(computed, 'g', 10)));
    }

    void normalTailMatchesPublishedValues()
    {
        QVERIFY(std::abs(twoSidedNormalTail(2.575829) / 0.01 - 1.0) < 1e-5);
        QVERIFY(std::abs(twoSidedNormalTail(-1.959964) / 0.05 - 1.0) < 1e-5);
        QCOMPARE(twoSidedNormalTail(0.0), 1.0);
    }

    void countsAreJudgedAgainstTheirCells()
    {
        const std::vector<double> evenOdds = uniformProbabilities(2);
        QCOMPARE(chiSquarePValue(std::vector<std::int64_t>{500, 500}, evenOdds), 1.0);
        // 600 against 400 gives a statistic of 40 on one degree of freedom.
        QVERIFY(std::abs(chiSquarePValue(std::vector<std::int64_t>{600, 400}, evenOdds) / 2.5396e-10 - 1.0) < 1e-4);
    }

    void cellProbabilitiesMatchKnownValues()
    {
        // Knuth's probabilities for 1 to 5 different digits in a hand of five.
        const std::vector<double> poker = pokerProbabilities(10, 5);
        const std::array<double, 5> expected{0.0001, 0.0135, 0.18, 0.504, 0.3024};
        QCOMPARE(poker.size(), expected.size());
        for (std::size_t r = 0; r < expected.size(); ++r)
            QVERIFY2(std::abs(poker[r] - expected[r]) < 1e-12, qPrintable(QString::number(r + 1)));

        const std::vector<double> coinRuns{0.5, 0.25, 0.25};
        QCOMPARE(geometricProbabilities(0.5, 2), coinRuns);
    }

    void digitsPassEveryStatisticOverTheSeeds()
    {
        std::vector<std::vector<double>> pValues(statistics.size());
        for (int seed = 0; seed < seedCount; ++seed) {
            const Digits digits = spinsSeededAt(firstSeedReading + std::chrono::seconds(seed));
            for (std::size_t s = 0; s < statistics.size(); ++s)
                pValues[s].push_back(statistics[s].pValue(digits));
        }

        QStringList condemning;
        for (std::size_t s = 0; s < statistics.size(); ++s) {
            const auto [least, greatest] = std::ranges::minmax(pValues[s]);
            const auto failing = std::ranges::count_if(pValues[s], [](double p) { return p < significance; });
            qInfo("%-34s p from %.3g to %.3g, %d of %d seeds below %.2f", statistics[s].name, least, greatest,
                static_cast<int>(failing), seedCount, significance);
            if (failing > tolerableFailingSeeds)
                condemning << QLatin1String(statistics[s].name);
        }
        QVERIFY2(condemning.isEmpty(), qPrintable("too many seeds fail: " + condemning.join(", ")));
    }

    void eachFlawIsCaughtByTheStatisticsMeantForIt_data()
    {
        QTest::addColumn<Flaw>("flaw");
        QTest::addColumn<QStringList>("caughtBy");
        QTest::newRow("sixes sometimes show as sevens")
            << Flaw{sixesSometimesShowAsSevens}
            << QStringList{"frequency, left reel", "frequency, middle reel", "frequency, right reel", "winning share"};
        QTest::newRow("middle reel sometimes copies the left")
            << Flaw{reelSometimesCopiesAnother<left, middle>} << QStringList{"pairs, left and middle"};
        QTest::newRow("right reel sometimes copies the middle")
            << Flaw{reelSometimesCopiesAnother<middle, right>} << QStringList{"pairs, middle and right"};
        QTest::newRow("right reel sometimes copies the left")
            << Flaw{reelSometimesCopiesAnother<left, right>} << QStringList{"pairs, left and right"};
        QTest::newRow("right reel sometimes sums the others")
            << Flaw{rightReelSometimesSumsTheOthers} << QStringList{"triples"};
        QTest::newRow("reels sometimes repeat the spin before")
            << Flaw{reelsSometimesRepeatTheSpinBefore}
            << QStringList{"serial correlation, left reel", "serial correlation, middle reel",
                   "serial correlation, right reel"};
        QTest::newRow("digits sometimes switch halves")
            << Flaw{digitsSometimesSwitchHalves}
            << QStringList{"runs above and below the median", "lengths of runs about the median"};
        QTest::newRow("sevens seldom come together")
            << Flaw{sevensSeldomComeTogether} << QStringList{"gaps before sevens"};
        QTest::newRow("digits sometimes echo two back")
            << Flaw{digitsSometimesEchoTwoBack} << QStringList{"poker hands of five"};
    }
    void eachFlawIsCaughtByTheStatisticsMeantForIt()
    {
        QFETCH(Flaw, flaw);
        QFETCH(QStringList, caughtBy);
        Digits digits = spinsSeededAt(firstSeedReading);
        std::mt19937 flawEngine;
        flaw(digits, flawEngine);
        for (const QString& statistic : caughtBy) {
            const double p = pValueOf(statistic, digits);
            QVERIFY2(p < significance, qPrintable(statistic + " gives p = " + QString::number(p)));
        }
    }
};

QTEST_APPLESS_MAIN(DigitFairnessTest)
#include "digit_fairness_test.moc"
