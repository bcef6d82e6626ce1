#pragma once
// What a live section does beyond the shared record: pauses, help, the hidden clock and an early
// end, each with the position and the section-clock time at which it happened. The buttons that
// cause these events write the log; the tick never touches it. A reviewed saved test has no log.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace state {

enum class Interruption { Pause, Help, HiddenClock };

struct LoggedSpan {
    Interruption kind = Interruption::Pause;
    int position = 0;     // the position on screen when it began
    double at = 0;        // section-clock seconds when it began
    double seconds = 0;   // how long it lasted, by the computer's clock
};

struct EarlyEnd {
    int position = 0; // the position on screen when End Section was confirmed
    double at = 0;    // section-clock seconds
};

// The computer's clock set to another time, or the machine asleep, while the section ran.
struct ClockIrregularity {
    enum Kind { ClockMoved, Slept } kind = ClockMoved;
    int position = 0;
    double seconds = 0;
};

class SectionLog {
public:
    // A live section keeps a log; a reviewed test does not, and says so.
    bool recorded() const { return recorded_; }
    void startRecording() { recorded_ = true; }

    // Readings are seconds since midnight; a span across midnight reads lower at its end.
    void open(Interruption kind, int position, double sectionAt, double reading);
    void close(Interruption kind, double reading);
    void closeAll(double reading); // at the section's end: whatever is still open ends there
    bool isOpen(Interruption kind) const;

    void endEarly(int position, double sectionAt) { earlyEnd_ = EarlyEnd{position, sectionAt}; }
    void addIrregularity(ClockIrregularity c) { irregularities_.push_back(c); }

    const std::vector<LoggedSpan>& spans() const { return spans_; }
    const std::optional<EarlyEnd>& earlyEnd() const { return earlyEnd_; }
    const std::vector<ClockIrregularity>& irregularities() const { return irregularities_; }

    int count(Interruption kind) const;
    double totalSeconds(Interruption kind) const;

private:
    struct Open {
        bool active = false;
        double reading = 0;
        std::size_t index = 0;
    };
    Open& slot(Interruption kind) { return open_[static_cast<int>(kind)]; }
    const Open& slot(Interruption kind) const { return open_[static_cast<int>(kind)]; }

    bool recorded_ = false;
    std::vector<LoggedSpan> spans_;
    Open open_[3];
    std::optional<EarlyEnd> earlyEnd_;
    std::vector<ClockIrregularity> irregularities_;
};

// Whether a section's score is comparable to a real timed section, and why not.
struct Validity {
    bool recorded = false;   // false for a reviewed test: nothing is known either way
    bool comparable = true;
    QString headline;        // one line in plain words
    QStringList reasons;     // what makes it not comparable
    QStringList notes;       // shown, but no reason (the clock hidden)
};
Validity judgeValidity(const SectionLog& log);

// Minutes and seconds, "6:10"; rounded down to the second.
QString minutesSeconds(double seconds);

} // namespace state
