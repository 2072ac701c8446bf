#pragma once

// Plays a wave resource of the program without waiting for it, and stops it.
class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    virtual void Play(int waveId) = 0;
    virtual void Stop() = 0;
};
