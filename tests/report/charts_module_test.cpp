// The charts' module and the program meet in two headers of the charts' own: the version both
// check is a hash of them, so a module built from other headers is refused.
#include <QCryptographicHash>
#include <QFile>
#include <QLibrary>
#include <gtest/gtest.h>

#include "charts/chart_drawing.h"

TEST(ChartsModule, VersionIsAHashOfItsInterfaceHeaders) {
    QByteArray text;
    for (const char* header : {"chart_drawing.h", "chart_points.h"}) {
        QFile f(QStringLiteral(VERBALCAT_SOURCE_DIR "/src/charts/") + QLatin1String(header));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << header;
        text += f.readAll();
    }
    const QByteArray hash = QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex();
    EXPECT_EQ(charts::kDrawingVersion, hash.left(7).toInt(nullptr, 16));
}

TEST(ChartsModule, RefusesAProgramOfAnotherInterface) {
    QLibrary module(QStringLiteral(VERBALCAT_BUILT_CHARTS));
    using Entry = const charts::Drawing* (*)(int);
    const auto entry = reinterpret_cast<Entry>(module.resolve("verbalcat_chart_drawing"));
    ASSERT_NE(entry, nullptr) << module.errorString().toStdString();
    EXPECT_NE(entry(charts::kDrawingVersion), nullptr);
    EXPECT_EQ(entry(charts::kDrawingVersion + 1), nullptr);
    EXPECT_EQ(entry(charts::kDrawingVersion ^ 0x8000), nullptr);
}
