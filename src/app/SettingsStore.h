#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The program's settings store: the installation folder, the last folder, the unit system and
// a few defaults. Values: "Program" and "Last Location" (texts), "Units", "Hole Type" and
// "Use Pressure" (32-bit values). The store is opened whenever it is used and closed at once.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;

    // Opens the store for reading and writing; false when it cannot be opened.
    virtual bool Open() = 0;
    // Creates the store when it does not exist yet, as the installer does, and opens it; false
    // when it can be neither created nor opened. A store that cannot be created only opens.
    virtual bool Create() { return Open(); }
    virtual void Close() = 0;

    // A missing value (or one of the wrong type) reads as none. The text values are folders
    // and file names, in UTF-8 as the file system takes them.
    virtual std::optional<std::string> ReadText(std::string_view name) = 0;
    virtual std::optional<std::int32_t> ReadInt(std::string_view name) = 0;
    // Each write answers false when it failed.
    virtual bool WriteText(std::string_view name, std::string_view value) = 0;
    virtual bool WriteInt(std::string_view name, std::int32_t value) = 0;

    // Where the settings live, for messages: a file's path or a registry key, in UTF-8; empty
    // for a store that has no place.
    virtual std::string Place() const { return {}; }
};
