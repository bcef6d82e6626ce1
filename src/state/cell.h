#pragma once
// A value of the shared record that remembers whether it was ever written.
// Never written, it counts as 0 in arithmetic and comparisons but joins into text as nothing,
// and it is saved as an empty field.

#include <QString>
#include <array>
#include <type_traits>

namespace state {

template <class T> class Cell {
public:
    Cell() = default;
    Cell& operator=(const T& v) {
        value_ = v;
        set_ = true;
        return *this;
    }
    bool isSet() const { return set_; }
    void clear() {
        value_ = T{};
        set_ = false;
    }
    // The value for arithmetic and comparisons: 0 (or an empty text) when never written.
    const T& num() const { return value_; }
    operator const T&() const { return value_; }

    // The value joined into a text: empty when never written.
    QString text() const {
        if (!set_) return {};
        if constexpr (std::is_same_v<T, QString>)
            return value_;
        else
            return QString::number(value_);
    }

    // Same value and same never-set state; `==` on two cells compares their numbers.
    bool sameAs(const Cell& o) const { return set_ == o.set_ && value_ == o.value_; }

private:
    T value_{};
    bool set_ = false;
};

// A fixed array of cells with the index range 0..Last. Every index is checked: a read outside
// the range gives a never-written cell and a write outside it is dropped, so no rule that
// computes an index from the state can reach past the array.
template <class T, int Last> class CellArray {
public:
    static constexpr int last = Last;
    static bool inRange(int i) { return i >= 0 && i <= Last; }

    const Cell<T>& operator[](int i) const { return inRange(i) ? cells_[i] : empty(); }
    void set(int i, const T& v) {
        if (inRange(i)) cells_[i] = v;
    }
    void clear(int i) {
        if (inRange(i)) cells_[i].clear();
    }
    bool sameAs(const CellArray& o) const {
        for (int i = 0; i <= Last; ++i)
            if (!cells_[i].sameAs(o.cells_[i])) return false;
        return true;
    }

private:
    static const Cell<T>& empty() {
        static const Cell<T> e;
        return e;
    }
    std::array<Cell<T>, Last + 1> cells_{};
};

} // namespace state
