#include "frm_splash.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "artwork.h"
#include "startup_rules.h"
#include "ui/colors.h"
#include "ui/controls.h"

namespace intro {

using namespace ui;

namespace {
constexpr std::uint32_t kLauncherBack = 0x00C0E0FF; // light orange
constexpr std::uint32_t kFamilyBlue = 0x00800000;   // dark blue
} // namespace

frmSplash::frmSplash(state::Module1& m, ui::Platform& platform, std::function<void()> showIntro)
    : Form(nullptr), m_(m), platform_(platform), showIntro_(std::move(showIntro)) {
    setObjectName(QStringLiteral("frmSplash"));
    // No caption, no control box, a thin sizable border, not in the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint);
    setFocusPolicy(Qt::StrongFocus);
    setFixedScale(1.0);
    setDesignSize(kSplashWidth, kSplashFullHeight);
    resizeTwips(kSplashWidth, kSplashFullHeight);
    setBackColor(this, color::white);

    buildPictureAndLines();
    buildLauncher();
    watchKeys();

    timer_ = platform_.makeTimer();
    Timer1 = timer_.get();
    Timer1->onTimeout([this] { Timer1_Timer(); });
}

frmSplash::~frmSplash() = default;

void frmSplash::buildPictureAndLines() {
    Picture2 = new Banner(this, "Picture2");
    place(Picture2, 2160, 240, 4815, 855);
    Picture2->setAccessibleName(QStringLiteral("Test Cadencer banner"));

    Label1 = makeLabel(this, "Label1", QStringLiteral("Label1"));
    place(Label1, 120, 1320, 8775, 615);
    setFont(Label1, 17.25, false);
    setForeColor(Label1, kFamilyBlue);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // Made before the launcher buttons, so that a button standing over it is drawn on top.
    Label2 = makeLabel(this, "Label2", QStringLiteral("Press any key to continue"));
    place(Label2, 3120, 2520, 2535, 255);
    setFont(Label2, 8.25, false);

    struct Line {
        QLabel** label;
        const char* name;
        const char* caption;
        int top, width, height;
        double points;
    };
    // The free-test line takes a smaller size than the system font's 8.25 points: the
    // program's sans serif is wider, and the line would not show whole in its box.
    const Line lines[] = {
        {&lblPlatform, "lblPlatform", "Windows 95/98/2000/NT", 3600, 2535, 240, 8.25},
        {&Label5, "Label5", "Free GMAT/GRE* test with Test Cadencer built-in", 3840, 3375, 255,
         7.5},
        {&Label3, "Label3", "*GMAT is a registered trademark of GMAC, GRE of ETS", 4080, 6015, 255,
         8.25},
        {&lblNotice, "lblNotice",
         "Test Cadencer practice software. Licensed for your own practice only: copying, selling "
         "or passing on this program or its questions is not permitted.",
         4320, 8415, 495, 8.25},
    };
    for (const Line& l : lines) {
        QLabel* label = makeLabel(this, l.name, QString::fromLatin1(l.caption));
        place(label, 120, l.top, l.width, l.height);
        setFont(label, l.points, false);
        *l.label = label;
    }
}

void frmSplash::buildLauncher() {
    struct ButtonDesign {
        const char* caption;
        int left, top, width;
    };
    static constexpr ButtonDesign kLaunchers[9] = {
        {"GRE Math 1 (FREE)", 1080, 1800, 2295}, {"GRE Math 2", 1080, 2400, 2295},
        {"GRE Math 3", 1080, 3000, 2295},        {"GRE Verbal 1", 3720, 1800, 2055},
        {"GRE Verbal 2", 3720, 2400, 2055},      {"GRE Verbal 3", 3720, 3000, 2055},
        {"GRE Analytical 1", 6000, 1800, 2055},  {"GRE Analytical 2", 6000, 2400, 2055},
        {"GRE Analytical 3", 6000, 3000, 2055},
    };
    for (int i = 0; i < 9; ++i) {
        const QByteArray name = "grebut" + QByteArray::number(i + 1);
        QPushButton* b = makeButton(this, name.constData(), QString::fromLatin1(kLaunchers[i].caption));
        place(b, kLaunchers[i].left, kLaunchers[i].top, kLaunchers[i].width, 495);
        setFont(b, 9.75, i == 0);
        setBackColor(b, kLauncherBack);
        b->hide();
        grebut[i] = b;
    }
    connect(grebut[0], &QPushButton::clicked, this, &frmSplash::grebut1_Click);
    connect(grebut[3], &QPushButton::clicked, this, &frmSplash::grebut4_Click);
}

void frmSplash::watchKeys() {
    // Key preview: the window sees a key before the control that has the focus.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

void frmSplash::Form_Load() {
    setText(Label1, splashFamilyLine(m_.testtype));
    // The window has no title; a screen reader names it by its family line.
    setAccessibleName(textOf(Label1));
    resizeTwips(kSplashWidth, splashHeight(m_.testnumber));
    if (isLauncherBuild(m_.testtype, m_.testnumber))
        for (QPushButton* b : grebut) b->show();
    Timer1->setInterval(kSplashInterval);
    centreOnScreen();
    show();
    activateWindow();
    Timer1->start();
}

void frmSplash::centreOnScreen() {
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect area = s->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
}

// ---- closing ----

void frmSplash::Timer1_Timer() {
    if (unloaded_) return;
    Timer1->stop(); // the timer serves once
    if (boxOpen()) {
        // The launcher's message is still open: the window goes once it is answered.
        closeWhenBoxAnswered_ = true;
        return;
    }
    hide();
    showIntro_();
    unload();
}

void frmSplash::Form_KeyPress() {
    if (unloaded_ || boxOpen()) return;
    unload();
    showIntro_();
}

void frmSplash::grebut1_Click() {
    if (unloaded_ || boxOpen()) return;
    showIntro_();
    unload();
}

void frmSplash::grebut4_Click() {
    if (unloaded_ || boxOpen()) return;
    m_.msgresult = messageBox(platform_.dialogs,
                              QStringLiteral("Press the green buttons to view each question's "
                                             "explanation"),
                              QStringLiteral("Explanations"), Icon::Information, Buttons::Ok);
    if (closeWhenBoxAnswered_) {
        closeWhenBoxAnswered_ = false;
        Timer1_Timer();
    }
}

void frmSplash::unload() {
    // Everything that could still reach the window stops here; the object itself goes once the
    // event that closed it has been handled.
    unloaded_ = true;
    Timer1->stop();
    hide();
    deleteLater();
}

// ---- events ----

bool frmSplash::handlesKey(const QKeyEvent* e) const {
    // A key that produces a character; Tab and Backtab move the focus between the buttons.
    return !e->text().isEmpty() && e->key() != Qt::Key_Tab && e->key() != Qt::Key_Backtab;
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && handlesKey(static_cast<QKeyEvent*>(event))) {
        Form_KeyPress();
        return true;
    }
    return Form::eventFilter(watched, event);
}

void frmSplash::keyPressEvent(QKeyEvent* e) {
    if (handlesKey(e)) {
        Form_KeyPress();
        return;
    }
    Form::keyPressEvent(e);
}

void frmSplash::closeEvent(QCloseEvent* e) {
    // Closing the window from outside is taken as a key press.
    if (unloaded_) {
        e->accept();
        return;
    }
    e->ignore();
    Form_KeyPress();
}

} // namespace intro
