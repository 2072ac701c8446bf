#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "app/SettingsStore.h"

// An in-memory settings store. It can be made unopenable (Open answers false) or unwritable
// (every write answers false and changes nothing); it counts opens and writes so that a test
// can tell that nothing was written.
class FakeSettingsStore : public SettingsStore {
  public:
    using Value = std::variant<std::string, std::int32_t>;

    bool Open() override {
        ++openCount;
        if (!openable) {
            return false;
        }
        isOpen = true;
        return true;
    }
    // A store that cannot be opened is made, unless it cannot be created either.
    bool Create() override {
        if (!openable && creatable) {
            openable = true;
            ++createCount;
        }
        return Open();
    }
    void Close() override { isOpen = false; }

    std::optional<std::string> ReadText(std::string_view name) override {
        const auto it = values.find(std::string(name));
        if (!isOpen || it == values.end() || !std::holds_alternative<std::string>(it->second)) {
            return std::nullopt;
        }
        return std::get<std::string>(it->second);
    }
    std::optional<std::int32_t> ReadInt(std::string_view name) override {
        const auto it = values.find(std::string(name));
        if (!isOpen || it == values.end() || !std::holds_alternative<std::int32_t>(it->second)) {
            return std::nullopt;
        }
        return std::get<std::int32_t>(it->second);
    }
    bool WriteText(std::string_view name, std::string_view value) override {
        return Write(name, Value(std::string(value)));
    }
    bool WriteInt(std::string_view name, std::int32_t value) override {
        return Write(name, Value(value));
    }

    // Direct access for tests, without opening.
    std::optional<std::string> Text(std::string_view name) const {
        const auto it = values.find(std::string(name));
        if (it == values.end() || !std::holds_alternative<std::string>(it->second)) {
            return std::nullopt;
        }
        return std::get<std::string>(it->second);
    }
    std::optional<std::int32_t> Int(std::string_view name) const {
        const auto it = values.find(std::string(name));
        if (it == values.end() || !std::holds_alternative<std::int32_t>(it->second)) {
            return std::nullopt;
        }
        return std::get<std::int32_t>(it->second);
    }

    std::map<std::string, Value> values;
    bool openable = true;
    bool writable = true;
    bool creatable = true;
    int createCount = 0;
    bool isOpen = false;
    int openCount = 0;
    int writeCount = 0;  // successful writes

  private:
    bool Write(std::string_view name, Value value) {
        if (!isOpen || !writable) {
            return false;
        }
        values[std::string(name)] = std::move(value);
        ++writeCount;
        return true;
    }
};
