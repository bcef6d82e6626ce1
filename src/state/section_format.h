#pragma once
// Which section a run takes: the 41-question, 75-minute section the program was built around, or
// the exam's current Verbal section (23 questions, 45 minutes, scored 60-90). The windows, the
// saved file and the answer page carry this value; Specified is everything that existed before
// the current section and never changes.

namespace state {

enum class SectionFormat { Specified, Current };

} // namespace state
