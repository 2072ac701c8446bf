#pragma once

#include "app/SettingsStore.h"

// The settings of a program built without a settings store: there are none to open, so every
// default applies and "Program" falls back to the installation folder beside the program.
class NoSettings : public SettingsStore {
  public:
    bool Open() override { return false; }
    bool Create() override { return false; }
    void Close() override {}
    std::optional<std::string> ReadText(std::string_view) override { return std::nullopt; }
    std::optional<std::int32_t> ReadInt(std::string_view) override { return std::nullopt; }
    bool WriteText(std::string_view, std::string_view) override { return false; }
    bool WriteInt(std::string_view, std::int32_t) override { return false; }
};
