#pragma once

#include <filesystem>
#include <string_view>

// Opens a help topic: the page <installFolder>/Help/<topic>, e.g. topic "zalda.htm".
class HelpViewer {
  public:
    virtual ~HelpViewer() = default;
    virtual void ShowTopic(const std::filesystem::path& installFolder, std::string_view topic) = 0;

    static std::filesystem::path TopicPath(const std::filesystem::path& installFolder,
                                           std::string_view topic) {
        return installFolder / "Help" / std::filesystem::path(topic);
    }
};
