#pragma once
// Where a kind's keys fall among its choices: how often the key is a longest or a shortest
// choice (ties included), and how often each letter is the key.

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

#include "bank/bank.h"

struct KeySpread {
    int questions = 0, longest = 0, shortest = 0;
    std::map<int, int> letters; // by key 1-5
};

inline std::map<bank::Kind, KeySpread> keySpreads(const std::vector<bank::Record>& records) {
    std::map<bank::Kind, KeySpread> kinds;
    for (const bank::Record& r : records) {
        KeySpread& s = kinds[r.kind];
        ++s.questions;
        ++s.letters[r.answer];
        const qsizetype key = r.choices[r.answer - 1].size();
        qsizetype longest = 0, shortest = std::numeric_limits<qsizetype>::max();
        for (const QString& c : r.choices) {
            longest = std::max(longest, c.size());
            shortest = std::min(shortest, c.size());
        }
        s.longest += key == longest;
        s.shortest += key == shortest;
    }
    return kinds;
}

// A candidate must not beat the section by picking the longest (or shortest) choice, or by
// favouring a letter: the key a longest choice in at most a quarter of a kind's questions, a
// shortest in at most a quarter, and every letter 12-28 % of the keys.
inline void expectNoGiveaway(const KeySpread& s) {
    EXPECT_LE(s.longest, 0.25 * s.questions) << "keys that are a longest choice";
    EXPECT_LE(s.shortest, 0.25 * s.questions) << "keys that are a shortest choice";
    for (int letter = 1; letter <= 5; ++letter) {
        const int n = s.letters.count(letter) ? s.letters.at(letter) : 0;
        EXPECT_GE(n, 0.12 * s.questions) << "key " << letter;
        EXPECT_LE(n, 0.28 * s.questions) << "key " << letter;
    }
}
