#pragma once

#include <QString>
#include <utility>
#include <vector>

class QLabel;
class QTableWidget;

// What a window shows, written for a script that drives the program under a real X server:
// when the environment variable ZAL_SHOWN_TEXT names a file, WriteShownText replaces that file
// with one JSON object,
//   {"window": NAME, "table": [[CELL, ...], ...], "labels": {KEY: TEXT, ...}},
// the table's cells row by row and the labels' texts as the widgets hold them. The file is
// replaced whole, so a script that waits for it never reads half of it. Without the variable
// nothing is written.
void WriteShownText(const QString& window, const QTableWidget& table,
                    const std::vector<std::pair<QString, const QLabel*>>& labels);
