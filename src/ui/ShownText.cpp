/*
 * Copies the texts held by a window's table and labels into one JSON object and writes it to the
 * file that an environment variable names.
 */
#include "ui/ShownText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTableWidget>
#include <QtGlobal>
#include <cstdlib>
#include <string>

#include "base/SafeFileWriter.h"
#include "base/Utf8Path.h"

void WriteShownText(const QString& window, const QTableWidget& table,
                    const std::vector<std::pair<QString, const QLabel*>>& labels) {
    const char* file = std::getenv("ZAL_SHOWN_TEXT");
    // A variable that is set but empty counts as not set.
    if (file == nullptr || *file == '\0') {
        return;
    }
    QJsonArray rows;
    for (int row = 0; row < table.rowCount(); ++row) {
        QJsonArray cells;
        for (int column = 0; column < table.columnCount(); ++column) {
            const QTableWidgetItem* item = table.item(row, column);
            // A cell without an item gives an empty string, so that a row has one entry per column
            // and a column keeps its index in all rows.
            cells.append(item != nullptr ? item->text() : QString());
        }
        rows.append(cells);
    }
    QJsonObject texts;
    for (const auto& [key, label] : labels) {
        texts.insert(key, label->text());
    }
    const QJsonObject shown{{"window", window}, {"table", rows}, {"labels", texts}};
    const QByteArray bytes = QJsonDocument(shown).toJson();
    std::string error;
    if (!zal::WriteFileSafely(
            Utf8Path(file),
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), error)) {
        // The function returns nothing, so a failed write shows only as this warning.
        qWarning("ZAL_SHOWN_TEXT cannot be written: %s", error.c_str());
    }
}
