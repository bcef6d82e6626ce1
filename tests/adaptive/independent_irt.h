#pragma once
// The item-response figures computed afresh for the tests, in a form of their own: the 3PL
// curve through cosh, information from a numerical derivative of that curve, and the posterior
// integrated by composite Simpson's rule over a range far wider than any posterior reaches. The
// engine works on a fixed grid; agreement with this says its grid is fine and wide enough.

#include <cmath>
#include <utility>
#include <vector>

namespace independent {

struct Params {
    double a = 1, b = 0, c = 0.2;
};

// logistic(x) = e^(x/2) / (2 cosh(x/2)): no difference of nearly equal numbers on either side.
inline double logisticOf(double x) {
    return 0.5 * std::exp(0.5 * x) / std::cosh(0.5 * x);
}

// c + (1 - c) * logistic(1.702 a (theta - b)), and its complement computed as a product so that
// it keeps its digits where the chance of a right answer is near 1.
inline double chanceRight(const Params& p, double theta) {
    return p.c + (1 - p.c) * logisticOf(1.702 * p.a * (theta - p.b));
}
inline double chanceWrong(const Params& p, double theta) {
    return (1 - p.c) * logisticOf(-1.702 * p.a * (theta - p.b));
}

// Fisher information of a Bernoulli answer: (dP/dtheta)^2 / (P (1 - P)), the derivative taken
// by a central difference (fourth order).
inline double informationAt(const Params& p, double theta) {
    const double h = 1e-3;
    const double slope = (-chanceRight(p, theta + 2 * h) + 8 * chanceRight(p, theta + h) -
                          8 * chanceRight(p, theta - h) + chanceRight(p, theta - 2 * h)) /
                         (12 * h);
    return slope * slope / (chanceRight(p, theta) * chanceWrong(p, theta));
}

struct Moments {
    double mean = 0, sd = 0;
};

// Posterior mean and standard deviation of theta under a standard normal prior, for answers
// (item, right), by Simpson's rule on [-12, 12] with 48,000 intervals. The log posterior is
// shifted by its largest value so that long all-right or all-wrong patterns do not underflow.
inline Moments posteriorMoments(const std::vector<std::pair<Params, bool>>& answers) {
    constexpr double low = -12, high = 12;
    constexpr int intervals = 48000;
    const double h = (high - low) / intervals;
    std::vector<double> logDensity(intervals + 1);
    double top = -INFINITY;
    for (int i = 0; i <= intervals; ++i) {
        const double t = low + i * h;
        double l = -0.5 * t * t;
        for (const auto& [p, right] : answers)
            l += std::log(right ? chanceRight(p, t) : chanceWrong(p, t));
        logDensity[i] = l;
        top = std::max(top, l);
    }
    double mass = 0, first = 0, second = 0;
    for (int i = 0; i <= intervals; ++i) {
        const double t = low + i * h;
        const double weight = (i == 0 || i == intervals) ? 1 : (i % 2 ? 4 : 2);
        const double d = weight * std::exp(logDensity[i] - top);
        mass += d;
        first += d * t;
        second += d * t * t;
    }
    const double mean = first / mass;
    return {mean, std::sqrt(std::max(0.0, second / mass - mean * mean))};
}

} // namespace independent
