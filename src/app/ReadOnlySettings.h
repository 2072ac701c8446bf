#pragma once

#include "app/SettingsStore.h"

// A settings store that reads through another and never changes it: every write answers false
// and creating the store only opens it. The command line reads the user's settings this way.
class ReadOnlySettings : public SettingsStore {
  public:
    explicit ReadOnlySettings(SettingsStore& store) : store_(store) {}

    bool Open() override { return store_.Open(); }
    bool Create() override { return store_.Open(); }
    void Close() override { store_.Close(); }
    std::optional<std::string> ReadText(std::string_view name) override {
        return store_.ReadText(name);
    }
    std::optional<std::int32_t> ReadInt(std::string_view name) override {
        return store_.ReadInt(name);
    }
    bool WriteText(std::string_view, std::string_view) override { return false; }
    bool WriteInt(std::string_view, std::int32_t) override { return false; }
    std::string Place() const override { return store_.Place(); }

  private:
    SettingsStore& store_;
};
