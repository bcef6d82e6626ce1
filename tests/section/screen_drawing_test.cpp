// What the test screen draws, read back from its image at the screen sizes candidates use.
#include <QImage>
#include <functional>
#include <vector>

#include "form2_fixture.h"

namespace {

struct ScreenSize {
    int width, height;
};
const ScreenSize kSizes[] = {{1024, 768}, {1280, 960},  {1366, 768},
                             {1600, 900}, {1920, 1080}, {2560, 1440}};

bool dark(QRgb p) {
    return qRed(p) < 96 && qGreen(p) < 96 && qBlue(p) < 96;
}

} // namespace

// The rule under the pace figure runs along the top edge of the time-left label, whose white
// background must not paint over it at any scale.
TEST_F(Form2Test, TheRuleBetweenPaceAndTimeLeftShowsAtEverySize) {
    tick();
    for (const ScreenSize& s : kSizes) {
        form->resize(s.width, s.height);
        const QImage image = form->grab().toImage();
        const QRect line = form->Line1->geometry();
        int drawn = 0;
        for (int x = line.left() + 1; x < line.right(); ++x) {
            bool any = false;
            for (int y = line.top(); y <= line.bottom() && !any; ++y)
                any = dark(image.pixel(x, y));
            drawn += any;
        }
        EXPECT_EQ(drawn, line.width() - 2) << s.width << "x" << s.height;
    }
}

namespace {
// The rectangles of the screen's shown controls other than `except`, in twips or in pixels.
std::vector<QRect> otherControls(const section::Form2& form, const QWidget* except, bool twips) {
    std::vector<QRect> rects;
    for (const QWidget* w : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect r = twips ? form.twips(w) : w->geometry();
        if (w != except && !w->isHidden() && !r.isEmpty() && form.twips(w).isValid())
            rects.push_back(r);
    }
    return rects;
}

// Every shown letter at every position of the section covers no other control.
void expectLettersCoverNothing(const section::Form2& form, const state::Module1& m,
                               const std::function<void()>& tick, bool twips) {
    for (int p = 1; p <= m.numquestions; ++p) {
        const_cast<state::Module1&>(m).questnum = p;
        tick();
        for (const QLabel* letter : form.letters) {
            if (letter->isHidden()) continue;
            const QRect r = twips ? form.twips(letter) : letter->geometry();
            for (const QRect& other : otherControls(form, letter, twips))
                EXPECT_FALSE(r.intersects(other))
                    << letter->text().toStdString() << " at position " << p << " type "
                    << m.testtype << " covers " << other.x() << "," << other.y();
        }
    }
}
} // namespace

TEST_F(Form2Test, LettersCoverNothingInAnyLayout) {
    struct Layout {
        state::BuildConfig config;
        int screenTwips;
    };
    const Layout layouts[] = {{{1, 2}, 19200}, {{1, 2}, 9600}, {{3, 2}, 19200}, {{4, 2}, 9600},
                              {{0, 1}, 19200}, {{0, 1}, 9600}, {{2, 1}, 19200}, {{2, 1}, 9600},
                              {{2, 2}, 19200}, {{0, 5}, 9600}};
    for (const Layout& l : layouts) {
        build(l.screenTwips, l.config);
        expectLettersCoverNothing(
            *form, m, [this] { tick(); }, true);
    }
}

TEST_F(Form2Test, LettersCoverNothingOnScreen) {
    for (const ScreenSize s : {ScreenSize{1024, 768}, {1366, 768}, {1920, 1080}}) {
        build(s.width * 15);
        form->resize(s.width, s.height);
        expectLettersCoverNothing(
            *form, m, [this] { tick(); }, false);
    }
}
