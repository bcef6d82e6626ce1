#pragma once
// A small tmpfs mounted for a test, to fill to the last byte or make read-only; unmounted when
// done. Mounting needs root (as in CI); where it fails, error() says why and the test skips.
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <string>
#include <sys/mount.h>

class SmallDisk {
  public:
    explicit SmallDisk(const QString& at, const char* size = "size=64k") : path_(at) {
        QDir().mkpath(at);
        mounted_ = ::mount("tmpfs", path_.toLocal8Bit().constData(), "tmpfs", 0, size) == 0;
        if (!mounted_) error_ = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(path_.toLocal8Bit().constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    QString error() const { return error_; }
    bool makeReadOnly() {
        return ::mount("tmpfs", path_.toLocal8Bit().constData(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                       nullptr) == 0;
    }
    // Writes a filler file until not one more byte fits.
    void fill() {
        QFile filler(QDir(path_).filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
        for (const QByteArray& block : {QByteArray(4096, 'x'), QByteArray(1, 'x')})
            while (filler.write(block) == block.size()) {
            }
    }
    void free() { QFile::remove(QDir(path_).filePath(QStringLiteral("filler"))); }

  private:
    QString path_;
    bool mounted_ = false;
    QString error_;
};
