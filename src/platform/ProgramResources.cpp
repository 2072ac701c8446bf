/*
 * Forms the resource paths of bitmaps, icons and sounds from their numbers and loads pixmaps and
 * the program icon from them. InitProgramResources must run first, because the paths resolve only
 * once the resource data is registered.
 */
#include "platform/ProgramResources.h"

#include <QFile>

#include "platform/ResourceIds.h"

// Q_INIT_RESOURCE must be used outside of any namespace.
static void InitZalQrc() {
    Q_INIT_RESOURCE(zal);
}

void InitProgramResources() {
    InitZalQrc();
}

QString BitmapPath(int bitmapId) {
    return QStringLiteral(":/bitmaps/%1.png").arg(bitmapId);
}

QPixmap LoadBitmap(int bitmapId) {
    return QPixmap(BitmapPath(bitmapId));
}

QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 128}) {
        const QString path = QStringLiteral(":/icons/%1-%2.png").arg(res::IDR_MAINFRAME).arg(size);
        // Sizes without an image are skipped; if none exists, the icon stays null.
        if (QFile::exists(path)) {
            icon.addFile(path);
        }
    }
    return icon;
}

QUrl WaveUrl(int waveId) {
    return QUrl(QStringLiteral("qrc:/waves/%1.wav").arg(waveId));
}
