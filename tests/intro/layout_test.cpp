// What the candidate sees: every caption of the two windows shows whole in its box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>

#include "intro/form1.h"
#include "intro/frm_splash.h"
#include "ui/fake_platform.h"

namespace {

using namespace intro;

// The captions of a window's visible labels and buttons that do not fit their boxes.
QStringList overflowing(const QWidget* window) {
    QStringList out;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window)) continue;
        const QFontMetrics fm(w->font());
        const QRect box = w->contentsRect();
        bool fits = true;
        if (auto* l = qobject_cast<const QLabel*>(w)) {
            if (l->text().isEmpty()) continue;
            if (l->wordWrap()) {
                const QRect need = fm.boundingRect(QRect(0, 0, box.width(), 100000),
                                                   Qt::TextWordWrap, l->text());
                fits = need.width() <= box.width() && need.height() <= box.height();
            } else {
                // One line: its glyphs, from the top of the box down to the lowest one.
                const int bottom = fm.ascent() + fm.tightBoundingRect(l->text()).bottom() + 1;
                fits = fm.horizontalAdvance(l->text()) <= box.width() && bottom <= box.height();
            }
        } else if (auto* r = qobject_cast<const QRadioButton*>(w)) {
            const int indicator =
                r->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, r) +
                r->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, r);
            fits = indicator + fm.horizontalAdvance(r->text()) <= box.width();
        } else if (auto* b = qobject_cast<const QPushButton*>(w)) {
            const int margin =
                2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
            fits = fm.horizontalAdvance(b->text()) + margin <= box.width() &&
                   fm.height() <= box.height();
        }
        if (!fits) out << w->objectName();
    }
    return out;
}

class Captions : public ::testing::Test {
protected:
    state::Module1 m;
    ui::FakePlatform fake;
    ui::Platform platform = fake.platform();
};

TEST_F(Captions, FitOnTheSplashWindowOfEveryBuild) {
    for (state::BuildConfig config : {state::kThisBuild, state::BuildConfig{2, 0}}) {
        Form1 form(m, platform, config);
        form.ensureLoaded();
        ASSERT_NE(form.splash(), nullptr);
        // Every line, whether or not the window's height shows it.
        for (QPushButton* b : form.splash()->grebut) b->show();
        EXPECT_EQ(overflowing(form.splash()).join(", ").toStdString(), "") << config.testtype;
    }
}

TEST_F(Captions, FitOnTheIntroductionScreenAtSmallAndLargeSizes) {
    Form1 form(m, platform, {0, 1}); // every button visible
    form.ensureLoaded();
    QTest::keyClick(form.splash(), Qt::Key_Space);
    for (QSize size : {QSize(640, 480), QSize(1024, 768), QSize(1920, 1080)}) {
        form.resize(size);
        EXPECT_EQ(overflowing(&form).join(", ").toStdString(), "") << size.width();
    }
}

} // namespace
