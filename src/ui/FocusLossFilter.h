#pragma once

#include <QObject>
#include <functional>
#include <vector>

class QWidget;

// Calls back when a watched edit loses the keyboard focus: the pages store a field at that
// moment, as the user leaves it.
class CFocusLossFilter : public QObject {
    Q_OBJECT

  public:
    explicit CFocusLossFilter(QObject* parent) : QObject(parent) {}

    void Watch(QWidget* edit, std::function<void()> onFocusLost);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Entry {
        QObject* edit;
        std::function<void()> onFocusLost;
    };
    std::vector<Entry> entries_;
};
