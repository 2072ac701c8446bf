#include "platform/SingleInstance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace {

constexpr char kLockName[] = "ZalWasHere.lock";

QString DefaultFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        folder = QDir::tempPath();
    }
    return folder;
}

}  // namespace

SingleInstance::SingleInstance(QString folder) {
    if (folder.isEmpty()) {
        folder = DefaultFolder();
    }
    lockPath_ = QDir(folder).filePath(QString::fromLatin1(kLockName));
}

SingleInstance::~SingleInstance() {
    Release();
}

bool SingleInstance::TryAcquire() {
    if (IsHeld()) {
        return true;
    }
    auto lock = std::make_unique<QLockFile>(lockPath_);
    // A running copy keeps its lock however long it runs; only a lock whose process is gone
    // counts as stale (the default would also take over locks older than 30 seconds).
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        return false;
    }
    lock_ = std::move(lock);
    return true;
}

void SingleInstance::Release() {
    if (lock_) {
        lock_->unlock();
        lock_.reset();
    }
}

bool SingleInstance::IsHeld() const {
    return lock_ && lock_->isLocked();
}
