#pragma once
// The three-parameter logistic model of one question: the chance that a candidate of ability
// theta answers it right, and how much an answer to it tells about theta there.

namespace adaptive {

enum class ItemKind { Reasoning, Reading };

struct Item {
    int id = 0;
    ItemKind kind = ItemKind::Reasoning;
    int passage = 0; // the passage a reading question belongs to; 0 for reasoning
    double a = 1;    // discrimination
    double b = 0;    // difficulty, in logits of ability
    double c = 0.2;  // the floor a blind guess among five choices reaches
};

// The logistic scaling that puts a on the normal-ogive metric.
inline constexpr double kScaling = 1.702;

// P(right | theta) = c + (1 - c) / (1 + exp(-1.702 a (theta - b))).
double probabilityRight(const Item& item, double theta);

// Fisher information of the item at theta: P'(theta)^2 / (P (1 - P)).
double information(const Item& item, double theta);

} // namespace adaptive
