#pragma once
// The splash window: the banner, the exam family, an invitation to press a key and, in the
// launcher build, buttons for the GRE tests of the series. It gives way to the introduction
// screen after 5.5 s, at a key press, or at its first launcher button, and then unloads itself.

#include <QLabel>
#include <QPushButton>
#include <array>
#include <functional>
#include <memory>

#include "state/shared_state.h"
#include "ui/form.h"
#include "ui/platform.h"

namespace intro {

class Banner;

class frmSplash : public ui::Form {
    Q_OBJECT
public:
    // `showIntro` shows the introduction screen; it is called once, whichever event comes first.
    frmSplash(state::Module1& m, ui::Platform& platform, std::function<void()> showIntro);
    ~frmSplash() override;

    // Handlers.
    void Timer1_Timer();
    void Form_KeyPress();
    void grebut1_Click();
    void grebut4_Click();

    bool isUnloaded() const { return unloaded_; }

    // Controls.
    Banner* Picture2 = nullptr;
    QLabel* Label1 = nullptr;
    std::array<QPushButton*, 9> grebut{}; // grebut1 .. grebut9
    QLabel* Label2 = nullptr;
    QLabel* lblPlatform = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* lblNotice = nullptr;
    ui::Timer* Timer1 = nullptr;

protected:
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void buildPictureAndLines();
    void buildLauncher();
    void watchKeys();
    void centreOnScreen();
    void unload();
    bool handlesKey(const QKeyEvent* e) const;

    state::Module1& m_;
    ui::Platform& platform_;
    std::function<void()> showIntro_;
    std::unique_ptr<ui::Timer> timer_;
    bool closeWhenBoxAnswered_ = false;
    bool unloaded_ = false;
};

} // namespace intro
