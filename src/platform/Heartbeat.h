#pragma once

#include <QObject>
#include <QTimer>
#include <filesystem>

// A sign of life for watchdogs: when the environment variable ZAL_HEARTBEAT names a file, its
// modification time is set to now every second by a timer of the user-interface thread, which
// runs inside modal dialogs too. A file left unchanged for long means that thread is stuck.
class Heartbeat : public QObject {
    Q_OBJECT

  public:
    // Starts beating when the environment names a file; otherwise does nothing.
    Heartbeat();

  private:
    void Beat();

    std::filesystem::path file_;
    QTimer timer_;
};
