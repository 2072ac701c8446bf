#pragma once

#include <QElapsedTimer>
#include <vector>

#include "app/SoundPlayer.h"

// Records the waves played, and when, counted from the recorder's construction.
class RecordingSoundPlayer : public SoundPlayer {
  public:
    RecordingSoundPlayer() { clock.start(); }
    void Play(int waveId) override {
        played.push_back(waveId);
        playedAtMs.push_back(clock.elapsed());
    }
    void Stop() override { ++stops; }

    std::vector<int> played;
    std::vector<qint64> playedAtMs;
    int stops = 0;
    QElapsedTimer clock;
};
