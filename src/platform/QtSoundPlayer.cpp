/*
 * Plays one resource sound at a time, stopping the others first. Effects are created on first use
 * and kept in effects_, because playing continues after Play returns and needs the object alive.
 */
#include "platform/QtSoundPlayer.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

#include "platform/ProgramResources.h"

QtSoundPlayer::QtSoundPlayer() : hasAudioOutput_(!QMediaDevices::audioOutputs().isEmpty()) {}

QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::Play(int waveId) {
    if (!hasAudioOutput_) {
        return;
    }
    Stop();
    auto& effect = effects_[waveId];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(WaveUrl(waveId));
    }
    effect->play();
}

void QtSoundPlayer::Stop() {
    for (auto& [id, effect] : effects_) {
        effect->stop();
    }
}
