#include "item_response.h"

#include <cmath>

namespace adaptive {

namespace {
double logistic(const Item& item, double theta) {
    return 1.0 / (1.0 + std::exp(-kScaling * item.a * (theta - item.b)));
}
} // namespace

double probabilityRight(const Item& item, double theta) {
    return item.c + (1.0 - item.c) * logistic(item, theta);
}

double information(const Item& item, double theta) {
    const double l = logistic(item, theta);
    const double p = item.c + (1.0 - item.c) * l;
    const double slope = (1.0 - item.c) * kScaling * item.a * l * (1.0 - l);
    // Far from b, p * (1 - p) underflows before the slope does: no information either way.
    const double spread = p * (1.0 - p);
    return spread > 0 ? slope * slope / spread : 0.0;
}

} // namespace adaptive
