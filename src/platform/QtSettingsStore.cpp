/*
 * Keeps named text and integer settings in one QSettings object, on an INI file when iniPath_ is
 * set and on the registry key when it is empty. Open or Create makes that object and Close drops
 * it; reads give nullopt and writes give false while it is absent. Both writers go through Write,
 * which syncs at once, so the answer covers the stored value and not only the one in memory.
 */
#include "platform/QtSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "platform/Latin1Text.h"

namespace {

constexpr char kCompanyFolder[] = "Halcyn Tool Inc.";
constexpr char kIniFileName[] = "ZAL.ini";
constexpr char kRegistryKey[] = "HKEY_LOCAL_MACHINE\\Software\\Halcyn Tool Inc.";

}  // namespace

// On Windows iniPath_ stays empty, which is what sends Open, Create and Place to the registry.
QtSettingsStore::QtSettingsStore() {
#ifndef Q_OS_WIN
    iniPath_ = DefaultIniPath();
#endif
}

QtSettingsStore::QtSettingsStore(QString iniPath) : iniPath_(std::move(iniPath)) {}

QtSettingsStore::~QtSettingsStore() = default;

QString QtSettingsStore::DefaultIniPath() {
    // A variable that is set but empty counts as not set.
    QString fromEnvironment = qEnvironmentVariable("ZAL_SETTINGS");
    if (!fromEnvironment.isEmpty()) {
        return fromEnvironment;
    }
    const QString configFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(configFolder)
        .filePath(QString::fromLatin1(kCompanyFolder) + QLatin1Char('/') +
                  QString::fromLatin1(kIniFileName));
}

bool QtSettingsStore::Open() {
    // The former object goes first, so a failed Open leaves the store closed and not on its
    // earlier settings.
    Close();
    if (iniPath_.isEmpty()) {
        settings_ =
            std::make_unique<QSettings>(QString::fromLatin1(kRegistryKey), QSettings::NativeFormat);
        // A key that does not exist reads as empty; like the registry, refuse it.
        if (settings_->allKeys().isEmpty()) {
            settings_.reset();
            return false;
        }
        return true;
    }
    const QFileInfo file(iniPath_);
    // Checked by hand because QSettings takes a missing INI file for an empty store and reports no
    // error.
    if (!file.isFile() || !file.isReadable()) {
        return false;
    }
    settings_ = std::make_unique<QSettings>(iniPath_, QSettings::IniFormat);
    if (settings_->status() != QSettings::NoError) {
        settings_.reset();
        return false;
    }
    return true;
}

bool QtSettingsStore::Create() {
    Close();
    if (iniPath_.isEmpty()) {
        settings_ =
            std::make_unique<QSettings>(QString::fromLatin1(kRegistryKey), QSettings::NativeFormat);
        // Unlike Open, this accepts a key without values; otherwise the first write could never
        // happen.
        return true;
    }
    // Only a missing file is opened for writing, since WriteOnly would empty an existing one. The
    // folder comes first because QFile does not make folders.
    if (!QFileInfo::exists(iniPath_)) {
        QFile file(iniPath_);
        if (!QDir().mkpath(QFileInfo(iniPath_).absolutePath()) ||
            !file.open(QIODevice::WriteOnly)) {
            return false;
        }
    }
    return Open();
}

void QtSettingsStore::Close() {
    settings_.reset();
}

std::optional<std::string> QtSettingsStore::ReadText(std::string_view name) {
    if (!settings_) {
        return std::nullopt;
    }
    const QVariant value = settings_->value(FromBytes(name));
    if (!value.isValid()) {
        return std::nullopt;
    }
    // An INI value with an unquoted comma reads as a list.
    if (value.typeId() == QMetaType::QStringList) {
        // Puts the parts together again: a,b in the file arrives as two entries and is returned as
        // "a,b".
        return value.toStringList().join(QLatin1Char(',')).toStdString();
    }
    if (!value.canConvert<QString>()) {
        return std::nullopt;
    }
    // The text values are folders and file names: UTF-8, as the file system takes them.
    return value.toString().toStdString();
}

std::optional<std::int32_t> QtSettingsStore::ReadInt(std::string_view name) {
    if (!settings_) {
        return std::nullopt;
    }
    const QVariant value = settings_->value(FromBytes(name));
    if (!value.isValid()) {
        return std::nullopt;
    }
    bool ok = false;
    // The whole trimmed text must be a decimal number that fits an int: " 42 " gives 42, while
    // "42x", an empty text and 3000000000 give nullopt.
    const std::int32_t number = value.toString().trimmed().toInt(&ok);
    if (!ok) {
        return std::nullopt;
    }
    return number;
}

bool QtSettingsStore::WriteText(std::string_view name, std::string_view value) {
    return Write(name, QString::fromStdString(std::string(value)));
}

bool QtSettingsStore::WriteInt(std::string_view name, std::int32_t value) {
    return Write(name, static_cast<int>(value));
}

std::string QtSettingsStore::Place() const {
    return iniPath_.isEmpty() ? std::string(kRegistryKey) : iniPath_.toStdString();
}

bool QtSettingsStore::Write(std::string_view name, const QVariant& value) {
    if (!settings_) {
        return false;
    }
    settings_->setValue(FromBytes(name), value);
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}
