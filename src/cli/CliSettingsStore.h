#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/SettingsStore.h"

// The settings as the command line sees them: the wizard's INI file, read only. The file is
// the one the wizard's store writes (QSettings' IniFormat): values of the [General] group,
// key names with %XX escapes, values in UTF-8 with backslash escapes and optional quotes.
// Every write is refused, so the command line can never change the user's settings.
class CCliSettingsStore : public SettingsStore {
  public:
    explicit CCliSettingsStore(std::filesystem::path path) : path_(std::move(path)) {}

    // $ZAL_SETTINGS when set and not empty, else <config folder>/Halcyn Tool Inc./ZAL.ini,
    // the config folder being $XDG_CONFIG_HOME when it is absolute, else $HOME/.config.
    // Empty when neither variable gives a folder.
    static std::filesystem::path DefaultPath();

    // Reads and parses the whole file; false when it is not a readable file or has a group
    // header without its closing bracket (which the wizard's store refuses too).
    bool Open() override;
    void Close() override { isOpen_ = false; }

    // Texts come back as 8-bit bytes (Latin-1), as the wizard's store gives them: a character
    // beyond Latin-1 becomes '?', a list of values its items joined by commas; a value of
    // another type (a variant, a geometry, an invalid value) reads as none.
    std::optional<std::string> ReadText(std::string_view name) override;
    // A decimal whole number within 32 bits, with optional blanks around it; else none.
    std::optional<std::int32_t> ReadInt(std::string_view name) override;
    bool WriteText(std::string_view, std::string_view) override { return false; }
    bool WriteInt(std::string_view, std::int32_t) override { return false; }

    const std::filesystem::path& Path() const { return path_; }

    struct Value {
        std::u32string text;
        bool isList = false;  // the text then holds the items joined by commas
        bool valid = true;    // false for a value that is neither a text nor a number
    };
    // Parses the text of an INI file into the values of its [General] group (and of the lines
    // before any group), keyed by their unescaped names; false for a malformed group header.
    static bool ParseGeneralGroup(std::string_view data, std::map<std::u32string, Value>& values);

  private:
    const Value* Find(std::string_view name) const;

    std::filesystem::path path_;
    std::map<std::u32string, Value> values_;
    bool isOpen_ = false;
};
