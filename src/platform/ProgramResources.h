#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QUrl>

// Access to the program's compiled-in resources (resources/zal.qrc).

// Links the resources of the static platform library into the program; call once at start.
void InitProgramResources();

// ":/bitmaps/<id>.png"; a null pixmap for an unknown number.
QString BitmapPath(int bitmapId);
QPixmap LoadBitmap(int bitmapId);
// The program icon (resource 128) in its sizes.
QIcon ProgramIcon();
// "qrc:/waves/<id>.wav".
QUrl WaveUrl(int waveId);
