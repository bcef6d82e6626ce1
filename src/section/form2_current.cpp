// The test screen's part in a current section: the Bookmark button, the engine's next question
// after each confirmation, the review (its list in a window of its own, a question opened from it
// on this screen), and the end, where unanswered positions count as wrong. The 41-question section
// never reaches this file: every entry checks for the current section's run.
#include "form2.h"

#include "clock_rules.h"
#include "current_run.h"
#include "review_screen.h"
#include "ui/colors.h"

namespace section {

using namespace ui;

void Form2::setCurrentRun(CurrentRun* run) {
    if (current_ || !run) return;
    current_ = run;
    buildCurrentControls();
}

state::SectionFormat Form2::format() const {
    return current_ ? state::SectionFormat::Current : state::SectionFormat::Specified;
}

// Right of the question number, where the band above the question is free in every layout; the
// review's controls under the row of buttons, which the design leaves empty.
void Form2::buildCurrentControls() {
    bookmark = makeButton(this, "bookmark", QStringLiteral("Book&mark"));
    bookmark->setCheckable(true);
    place(bookmark, 8400, 60, 1020, 315);
    setFont(bookmark, 8.25, false);
    setBackColor(bookmark, color::grey);
    bookmark->setAccessibleName(QStringLiteral("Bookmark"));
    bookmark->setToolTip(QStringLiteral("Mark this question to find it in the review (Alt+M)"));
    connect(bookmark, &QPushButton::toggled, this, &Form2::bookmark_Click);

    backToReview = makeButton(this, "backToReview", QStringLiteral("Back to Review"));
    place(backToReview, 120, 6480, 1815, 255);
    setFont(backToReview, 8.25, false);
    setBackColor(backToReview, color::grey);
    backToReview->setToolTip(QStringLiteral("Back to the list, keeping the answer"));
    connect(backToReview, &QPushButton::clicked, this, &Form2::backToReview_Click);
    backToReview->hide();

    editsLeft = makeLabel(this, "editsLeft", editsLeftText(state::kCurrentEdits));
    place(editsLeft, 2040, 6480, 1815, 255);
    setFont(editsLeft, 8.25, true);
    setBackColor(editsLeft, color::white);
    editsLeft->hide();
}

bool Form2::onReviewList() const {
    return current_ && current_->allAnswered() && !current_->finished() && editing_ == 0;
}

bool Form2::reviewBoxOpen() const {
    return review_ && review_->boxOpen();
}

void Form2::bookmark_Click(bool on) {
    current_->setBookmark(m_.questnum, on);
    setBackColor(bookmark, on ? color::lightYellow : color::grey);
}

// While the list is up the clock runs on; time running out ends the section from the list too.
void Form2::reviewTick() {
    advanceClock();
    if (hasExpired(m_)) {
        expire();
        return;
    }
    review_->showTimeLeft(m_.minutesleft, m_.secondsleft);
}

// The engine takes the confirmed answer and puts the next question into the next slot; after the
// last one the review begins.
void Form2::confirmCurrent(int position) {
    current_->confirm(m_.useranswer[position]);
    if (current_->allAnswered()) enterReview();
}

void Form2::enterReview() {
    if (!review_) {
        review_ = std::make_unique<ReviewScreen>(platform_.dialogs);
        connect(review_.get(), &ReviewScreen::openRequested, this, &Form2::openForEdit);
        connect(review_.get(), &ReviewScreen::endRequested, this, &Form2::endReview);
    }
    showReviewList();
}

void Form2::showReviewList() {
    const int from = editing_;
    editing_ = 0;
    pendingEdit_ = 0;
    m_.questnum = m_.numquestions + 1;
    tickedPosition_ = 0; // a question opened again is a new question on screen
    hide();
    review_->showRows(reviewRows(current_->record()), current_->editsLeft(), from ? from : 1);
    review_->showTimeLeft(m_.minutesleft, m_.secondsleft);
    ui::showMaximizedWindow(review_.get());
    review_->raise();
    review_->activateWindow();
}

void Form2::openForEdit(int position) {
    if (!onReviewList() || position < 1 || position > m_.numquestions) return;
    editing_ = position;
    m_.questnum = position;
    m_.nextpresses = 0;
    setText(editsLeft, editsLeftText(current_->editsLeft()));
    editsLeft->show();
    backToReview->show();
    review_->hide();
    // The answer given stands marked; marking raises choice_Click, which keeps it pending.
    clearChoices();
    options[current_->record().at(position).finalAnswer - 1]->setChecked(true);
    showMaximizedForm();
    raise();
    activateWindow();
}

void Form2::backToReview_Click() {
    if (boxOpen() || editing_ == 0) return;
    leaveEdit();
}

// The second press of Next Question on an opened question: a change spends an edit, the same
// answer spends none, and with no edit left the answer stays and the candidate is told.
void Form2::finishEdit() {
    const int position = editing_;
    const state::EditResult result = current_->edit(position, pendingEdit_);
    if (result != state::EditResult::Refused) {
        leaveEdit();
        return;
    }
    platform_.dialogs.beep();
    const int kept = current_->record().at(position).finalAnswer;
    box(refusedEditText(position, kept), QStringLiteral("Edits"), Icon::Information, Buttons::Ok);
    options[kept - 1]->setChecked(true);
    setText(Nextquestion, QStringLiteral("Next Question"));
    setBackColor(Nextquestion, color::grey);
    m_.nextpresses = 0;
}

void Form2::leaveEdit() {
    clearChoices();
    setText(Nextquestion, QStringLiteral("Next Question"));
    setBackColor(Nextquestion, color::grey);
    m_.nextpresses = 0;
    backToReview->hide();
    editsLeft->hide();
    showReviewList();
}

void Form2::endReview() {
    if (onReviewList()) endCurrent(state::CurrentEnding::Completed);
}

// End Section answered Yes: before the last answer it ends the section early (the rest count as
// wrong); in the review it ends the review, keeping every confirmed answer.
void Form2::endCurrentSection() {
    const bool early = !current_->allAnswered();
    if (early) log_->endEarly(m_.questnum, m_.elapsed);
    endCurrent(early ? state::CurrentEnding::EndedEarly : state::CurrentEnding::Completed);
}

void Form2::endCurrent(state::CurrentEnding how) {
    if (current_->finished()) return;
    if (editing_) { // a change not confirmed is no change
        editing_ = 0;
        m_.questnum = m_.numquestions + 1;
    }
    current_->finish(how);
    endSection();
}

} // namespace section
