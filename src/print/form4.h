#pragma once
// The print screen: it asks whether the printer is ready, then prints the text handed over by
// the answer page as the image of this window, or cancels; either way the answer page returns.

#include <QPushButton>
#include <QTextEdit>
#include <functional>

#include "state/shared_state.h"
#include "ui/form.h"
#include "ui/platform.h"

namespace print {

class Form4 : public ui::Form {
    Q_OBJECT
public:
    Form4(state::Module1& m, ui::Platform& platform, QWidget* parent = nullptr);

    // How the print screen gives way to the answer page (another window).
    void setShowAnswerPage(std::function<void()> show) { showAnswerPage_ = std::move(show); }

    // Handlers.
    void Command1_Click(); // Is printer ready?
    void Command2_Click(); // Cancel printing

    // Controls.
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QTextEdit* Text1 = nullptr;

protected:
    void Form_Load() override;
    void closeEvent(QCloseEvent* e) override;

private:
    void backToAnswerPage();

    state::Module1& m_;
    ui::Platform& platform_;
    std::function<void()> showAnswerPage_;
};

} // namespace print
