#pragma once

#include <QString>
#include <memory>

class QLockFile;

// The single-copy check: a lock file named ZalWasHere.lock. The first copy holds it while it
// runs; a second copy sees it at once. A lock left by a copy that crashed is taken over.
class SingleInstance {
  public:
    // The lock in the given folder; empty: the user's runtime folder, else the temp folder.
    explicit SingleInstance(QString folder = {});
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when no other copy runs; this copy then holds the lock until Release.
    bool TryAcquire();
    void Release();
    bool IsHeld() const;

    QString LockPath() const { return lockPath_; }

  private:
    QString lockPath_;
    std::unique_ptr<QLockFile> lock_;
};
