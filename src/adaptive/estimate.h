#pragma once
// The ability estimate after a run of answers: the expected a-posteriori (EAP) value over a
// fixed grid with a standard normal prior, and the posterior standard deviation as its standard
// error. The grid reaches 10 logits either way, so that no pattern (all right or all wrong
// included) keeps a share of its posterior beyond the ends: 23 right answers to questions of
// difficulty +4 put the posterior's mean near +4.8 with a spread of up to 0.65, and a grid
// ending at 6 would cut its tail off (the mean 0.04 too low).

#include <array>
#include <utility>
#include <vector>

#include "item_response.h"

namespace adaptive {

struct Estimate {
    double theta = 0;
    double se = 1;
};

inline constexpr int kGridPoints = 401; // every 0.05 logit from -10 to +10
inline constexpr double kGridLow = -10.0;
inline constexpr double kGridHigh = 10.0;
double gridPoint(int g);

using GridValues = std::array<double, kGridPoints>;

// The log-likelihood of one answer at every grid point: right and wrong.
struct AnswerTerms {
    GridValues right{}, wrong{};
};
AnswerTerms answerTerms(const Item& item);

// A pattern's log-likelihood on the grid, added to one answer at a time.
class Posterior {
  public:
    void add(const AnswerTerms& terms, bool right);
    void add(const Item& item, bool right) { add(answerTerms(item), right); }
    Estimate estimate() const;

  private:
    GridValues logLikelihood_{};
};

// The estimate for a whole pattern at once.
Estimate estimateFor(const std::vector<std::pair<Item, bool>>& pattern);

} // namespace adaptive
