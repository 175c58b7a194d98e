// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Textbook statistics for judging whether digits look random.
namespace karvell::testing {

// The chance that a chi-square variable with the given degrees of freedom
// reaches the statistic or more.
double chiSquareUpperTail(double statistic, double degreesOfFreedom);

// The chance that a standard normal variable lies at least |z| from zero.
double twoSidedNormalTail(double z);

// Pearson's statistic for counts observed in cells of the given probabilities.
double chiSquareStatistic(std::span<const std::int64_t> observed, std::span<const double> probabilities);

// The p-value of Pearson's test, with one degree of freedom fewer than cells.
double chiSquarePValue(std::span<const std::int64_t> observed, std::span<const double> probabilities);

// Equal probabilities for the given number of cells.
std::vector<double> uniformProbabilities(int cells);

// The chances of 0, 1, …, tailFrom - 1 failures before the first success,
// followed by the chance of tailFrom failures or more.
std::vector<double> geometricProbabilities(double success, int tailFrom);

// The chances that a hand of handSize independent uniform symbols, drawn from
// alphabetSize, shows 1, 2, …, handSize different symbols (Knuth's poker test):
// alphabetSize! / (alphabetSize - r)! / alphabetSize^handSize times the Stirling
// number of the second kind {handSize, r}.
std::vector<double> pokerProbabilities(int alphabetSize, int handSize);

} // namespace karvell::testing
