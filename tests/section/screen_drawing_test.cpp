// What the test screen draws, read back from its image at the screen sizes candidates use.
#include <QImage>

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
