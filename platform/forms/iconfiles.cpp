// SPDX-License-Identifier: MIT
#include "iconfiles.h"
#include <algorithm>
#include <QApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace {
// Serves an icon from a set of PNG files, reading only their headers up front and decoding one
// when a pixmap is asked for. IconFromFiles records each readable path with its size, and the
// engine picks among them through BestFor, so the size it reports and the picture it draws come
// from the same file.
struct IconFile {
    QString path;
    QSize size;
};

class FilesIconEngine : public QIconEngine {
public:
    explicit FilesIconEngine(QList<IconFile> Files) : files(std::move(Files)) {}

    QPixmap pixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State) override
    {
        // Null only when the list is empty, and the icon then yields an empty pixmap.
        const IconFile* file = BestFor(Size);
        if (!file)
            return {};
        QImageReader reader(file->path, "png");     // named, so that no other format is probed
        QPixmap pm = QPixmap::fromImage(reader.read());
        if (pm.isNull())
            return pm;
        // As the toolkit's own engine: never larger than asked, the aspect kept, other modes generated.
        if (pm.width() > Size.width() || pm.height() > Size.height())
            pm = pm.scaled(Size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (Mode == QIcon::Disabled || Mode == QIcon::Selected) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            // A style may return nothing for a mode; the plain picture is then kept.
            if (const QPixmap generated = QApplication::style()->generatedIconPixmap(Mode, pm, &option);
                !generated.isNull())
                pm = generated;
        }
        return pm;
    }

    void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode Mode, QIcon::State State) override
    {
        const qreal ratio = Painter->device() ? Painter->device()->devicePixelRatio() : 1.0;
        // Asks in device pixels, so a 16 by 16 rectangle at ratio 2 looks for a 32 by 32 picture
        // and stays sharp.
        QPixmap pm = pixmap(Rect.size() * ratio, Mode, State);
        pm.setDevicePixelRatio(ratio);
        Painter->drawPixmap(Rect, pm);
    }

    QSize actualSize(const QSize& Size, QIcon::Mode, QIcon::State) override
    {
        const IconFile* file = BestFor(Size);
        if (!file)
            return {};
        // Mirrors the scaling in pixmap() without decoding: a 48 by 48 file asked for 32 by 32
        // reports 32 by 32, while a 16 by 16 one is not enlarged.
        return file->size.width() > Size.width() || file->size.height() > Size.height()
                   ? file->size.scaled(Size, Qt::KeepAspectRatio) : file->size;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const IconFile& f : files)
            sizes.append(f.size);
        return sizes;
    }

    bool isNull() override { return files.isEmpty(); }
    QString key() const override { return QStringLiteral("IconFiles"); }
    QIconEngine* clone() const override { return new FilesIconEngine(files); }

private:
    // The smallest file that covers the size, else the largest one.
    const IconFile* BestFor(const QSize& Size) const
    {
        const IconFile* best = nullptr;
        for (const IconFile& f : files) {
            const bool covers = f.size.width() >= Size.width() && f.size.height() >= Size.height();
            const bool bestCovers = best && best->size.width() >= Size.width() && best->size.height() >= Size.height();
            const qint64 area = qint64(f.size.width()) * f.size.height();
            const qint64 bestArea = best ? qint64(best->size.width()) * best->size.height() : 0;
            // With files of 16, 32 and 48, a request for 24 moves from 16 to 32 and stays there,
            // as 48 covers it too but is larger; a request for 64 climbs to 48. On equal areas the
            // earlier file stays.
            if (!best || (covers && (!bestCovers || area < bestArea)) || (!covers && !bestCovers && area > bestArea))
                best = &f;
        }
        return best;
    }

    QList<IconFile> files;
};
}

QIcon IconFromFiles(const QStringList& Files)
{
    QList<IconFile> files;
    for (const QString& path : Files) {
        // A missing file or one that is not a PNG gives an invalid size and is left out.
        const QSize size = QImageReader(path, "png").size();     // the header only
        if (size.isValid())
            files.append({path, size});
    }
    // The QIcon takes ownership of the engine. With no usable file the result is a null icon.
    return files.isEmpty() ? QIcon() : QIcon(new FilesIconEngine(std::move(files)));
}
