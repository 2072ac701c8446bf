#pragma once

#include <QString>
#include <memory>

#include "app/SettingsStore.h"

class QSettings;

// The settings store on QSettings. On Windows it is the registry key
// HKEY_LOCAL_MACHINE\Software\Halcyn Tool Inc.; elsewhere an INI file (see DefaultIniPath).
// The store exists only when the key (the file) does: opening never creates it.
class QtSettingsStore : public SettingsStore {
  public:
    QtSettingsStore();  // the default place
    explicit QtSettingsStore(QString iniPath);
    ~QtSettingsStore() override;

    // $ZAL_SETTINGS when set, else <user config folder>/Halcyn Tool Inc./ZAL.ini.
    static QString DefaultIniPath();

    bool Open() override;
    // Creates the INI file (and its folder) when missing; the registry key is made by the
    // first write.
    bool Create() override;
    void Close() override;
    std::optional<std::string> ReadText(std::string_view name) override;
    std::optional<std::int32_t> ReadInt(std::string_view name) override;
    bool WriteText(std::string_view name, std::string_view value) override;
    bool WriteInt(std::string_view name, std::int32_t value) override;
    // The INI file's path, or the registry key.
    std::string Place() const override;

  private:
    bool Write(std::string_view name, const QVariant& value);

    QString iniPath_;  // empty: the native registry (Windows)
    std::unique_ptr<QSettings> settings_;
};
