// Renders the program icon as a PNG of the given size, for the desktop files installed with the
// program: `verbalcat-icon SIZE OUT.png`.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <cstdio>

#include "artwork.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SIZE OUT.png\n", argv[0]);
        return 2;
    }
    const int size = QString::fromLocal8Bit(argv[1]).toInt();
    const QString out = QString::fromLocal8Bit(argv[2]);
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "size must be between 16 and 1024\n");
        return 2;
    }
    QDir().mkpath(QFileInfo(out).absolutePath());
    if (!intro::iconImage(size).save(out, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
