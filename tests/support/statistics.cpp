// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "support/statistics.h"

#include <boost/math/special_functions/gamma.hpp>
#include <cmath>
#include <numbers>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace karvell::testing {

double chiSquareUpperTail(double statistic, double degreesOfFreedom)
{
    // This is the regularised upper incomplete gamma function Q(k/2, x/2); a statistic of 0 gives
    // 1.
    return boost::math::gamma_q(degreesOfFreedom / 2.0, statistic / 2.0);
}

double twoSidedNormalTail(double z)
{
    // erfc covers both tails at once and keeps its precision far out, where 1 - erf would round to
    // 0. A z of 1.96 gives about 0.05.
    return std::erfc(std::abs(z) / std::numbers::sqrt2);
}

double chiSquareStatistic(std::span<const std::int64_t> observed, std::span<const double> probabilities)
{
    if (observed.size() != probabilities.size())
        throw std::invalid_argument("every cell needs a count and a probability");
    const auto total = static_cast<double>(std::accumulate(observed.begin(), observed.end(), std::int64_t{0}));
    double statistic = 0.0;
    for (std::size_t cell = 0; cell < observed.size(); ++cell) {
        // The expected count is a divisor below, so the total and each probability must be above
        // zero. Counts 6 and 4 at one half each expect 5 and 5, giving 1/5 + 1/5 = 0.4.
        const double expected = total * probabilities[cell];
        const double difference = static_cast<double>(observed[cell]) - expected;
        statistic += difference * difference / expected;
    }
    return statistic;
}

double chiSquarePValue(std::span<const std::int64_t> observed, std::span<const double> probabilities)
{
    // At least two cells are needed, or no degree of freedom is left.
    const auto degreesOfFreedom = static_cast<double>(observed.size() - 1);
    return chiSquareUpperTail(chiSquareStatistic(observed, probabilities), degreesOfFreedom);
}

std::vector<double> uniformProbabilities(int cells)
{
    // Built with parentheses: braces would make a vector of these two numbers.
    std::vector<double> probabilities(static_cast<std::size_t>(cells), 1.0 / cells);
    return probabilities;
}

std::vector<double> geometricProbabilities(double success, int tailFrom)
{
    std::vector<double> probabilities;
    double noSuccessYet = 1.0;
    for (int failures = 0; failures < tailFrom; ++failures) {
        // With success 0.1 and tailFrom 2 this yields 0.1 and 0.09, and the tail 0.81 brings the
        // sum to 1.
        probabilities.push_back(noSuccessYet * success);
        noSuccessYet *= 1.0 - success;
    }
    probabilities.push_back(noSuccessYet);
    return probabilities;
}

std::vector<double> pokerProbabilities(int alphabetSize, int handSize)
{
    // Stirling numbers of the second kind by their recurrence
    // {n, r} = r {n - 1, r} + {n - 1, r - 1}, one row per hand size.
    std::vector<double> stirling{1.0};
    for (int n = 1; n <= handSize; ++n) {
        std::vector<double> next(static_cast<std::size_t>(n) + 1, 0.0);
        for (int r = 1; r <= n; ++r) {
            const auto index = static_cast<std::size_t>(r);
            // The previous row ends at index n - 1, so r = n has no entry there and counts as 0.
            // Row 3 becomes {0, 1, 3, 1}.
            const double sameCount = r < n ? stirling[index] : 0.0;
            next[index] = r * sameCount + stirling[index - 1];
        }
        stirling = std::move(next);
    }

    std::vector<double> probabilities;
    double orderedDistinct = 1.0; // alphabetSize (alphabetSize - 1) … (alphabetSize - r + 1)
    for (int r = 1; r <= handSize; ++r) {
        // For 10 symbols and a hand of 3 the results are 10 * 1, 90 * 3 and 720 * 1 over 1000:
        // 0.01, 0.27 and 0.72. Once r exceeds the alphabet a factor is 0, and the product stays 0.
        orderedDistinct *= alphabetSize - r + 1;
        probabilities.push_back(
            orderedDistinct * stirling[static_cast<std::size_t>(r)] / std::pow(alphabetSize, handSize));
    }
    return probabilities;
}

} // namespace karvell::testing
