#include "estimate.h"

#include <algorithm>
#include <cmath>

namespace adaptive {

double gridPoint(int g) {
    return kGridLow + (kGridHigh - kGridLow) * g / (kGridPoints - 1);
}

AnswerTerms answerTerms(const Item& item) {
    AnswerTerms t;
    for (int g = 0; g < kGridPoints; ++g) {
        const double p = probabilityRight(item, gridPoint(g));
        t.right[g] = std::log(p);
        // 1 - p rounds to 0 only far above b with no guessing floor; a wrong answer there is
        // as unlikely as a double can say, not impossible.
        t.wrong[g] = std::log(std::max(1.0 - p, 1e-300));
    }
    return t;
}

void Posterior::add(const AnswerTerms& terms, bool right) {
    const GridValues& term = right ? terms.right : terms.wrong;
    for (int g = 0; g < kGridPoints; ++g)
        logLikelihood_[g] += term[g];
}

Estimate Posterior::estimate() const {
    // Weights are taken relative to the largest log-posterior, so that long patterns never
    // underflow to a sum of zero.
    GridValues logPosterior;
    for (int g = 0; g < kGridPoints; ++g) {
        const double t = gridPoint(g);
        logPosterior[g] = logLikelihood_[g] - 0.5 * t * t;
    }
    const double top = *std::max_element(logPosterior.begin(), logPosterior.end());
    GridValues weight;
    double total = 0, first = 0;
    for (int g = 0; g < kGridPoints; ++g) {
        weight[g] = std::exp(logPosterior[g] - top);
        total += weight[g];
        first += weight[g] * gridPoint(g);
    }
    const double mean = first / total;
    double second = 0; // about the mean, not about 0: no cancellation for a narrow posterior
    for (int g = 0; g < kGridPoints; ++g) {
        const double d = gridPoint(g) - mean;
        second += weight[g] * d * d;
    }
    return {mean, std::sqrt(second / total)};
}

Estimate estimateFor(const std::vector<std::pair<Item, bool>>& pattern) {
    Posterior posterior;
    for (const auto& [item, right] : pattern)
        posterior.add(item, right);
    return posterior.estimate();
}

} // namespace adaptive
