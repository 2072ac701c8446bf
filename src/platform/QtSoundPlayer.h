#pragma once

#include <map>
#include <memory>

#include "app/SoundPlayer.h"

class QSoundEffect;

// Plays the WAV files of the program's resources with QSoundEffect. Play returns at once; on a
// machine without an audio output nothing is played and nothing fails.
class QtSoundPlayer : public SoundPlayer {
  public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;
    QtSoundPlayer(const QtSoundPlayer&) = delete;
    QtSoundPlayer& operator=(const QtSoundPlayer&) = delete;

    void Play(int waveId) override;
    void Stop() override;

  private:
    bool hasAudioOutput_ = false;
    std::map<int, std::unique_ptr<QSoundEffect>> effects_;
};
