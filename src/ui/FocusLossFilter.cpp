/*
 * Matches focus-out events to callbacks by widget; if one is watched twice, its first entry wins.
 */
#include "ui/FocusLossFilter.h"

#include <QEvent>
#include <QWidget>

void CFocusLossFilter::Watch(QWidget* edit, std::function<void()> onFocusLost) {
    edit->installEventFilter(this);
    entries_.push_back({edit, std::move(onFocusLost)});
}

bool CFocusLossFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        for (const Entry& entry : entries_) {
            if (entry.edit == watched) {
                entry.onFocusLost();
                break;
            }
        }
    }
    // The base answers false, so the edit still handles the event itself.
    return QObject::eventFilter(watched, event);
}
