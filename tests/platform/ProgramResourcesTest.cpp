/*
 * Checks that the pictures, icon and sounds built into the program can be loaded by their ids, and
 * that playing a sound does not hold up the caller.
 */
#include "platform/ProgramResources.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>

#include "platform/QtSoundPlayer.h"
#include "platform/ResourceIds.h"

namespace {

TEST(ProgramResources, EveryPictureOfTheProgramLoads) {
    for (const int id : {res::IDB_HEADER, res::IDB_WATERMARK, res::IDB_HORIZONTAL_WELL,
                         res::IDB_DOG_LEG, res::IDB_DIRECTIONAL_WELL, res::IDB_VERTICAL_WELL}) {
        EXPECT_FALSE(LoadBitmap(id).isNull()) << id;
    }
    EXPECT_TRUE(LoadBitmap(999).isNull());
    const QIcon icon = ProgramIcon();
    EXPECT_FALSE(icon.isNull());
    // QIcon may return a smaller pixmap than asked for, so the width is checked too.
    EXPECT_EQ(icon.pixmap(128, 128).width(), 128);
}

TEST(ProgramResources, TheWavesAreWaveFiles) {
    for (const int id : {res::IDW_START, res::IDW_ABOUT}) {
        // Qt opens a built-in resource as a file by a colon before its path.
        QFile wave(QLatin1Char(':') + WaveUrl(id).path());
        ASSERT_TRUE(wave.open(QIODevice::ReadOnly)) << id;
        const QByteArray head = wave.read(12);
        // A wave file has "RIFF" in bytes 0 to 3, its size in 4 to 7 and "WAVE" in 8 to 11.
        EXPECT_TRUE(head.startsWith("RIFF") && head.endsWith("WAVE")) << id;
    }
}

TEST(QtSoundPlayer, PlayingReturnsAtOnce) {
    QtSoundPlayer player;
    QElapsedTimer clock;
    clock.start();
    player.Play(res::IDW_START);
    player.Play(res::IDW_ABOUT);
    player.Stop();
    EXPECT_LT(clock.elapsed(), 500);
}

}  // namespace
