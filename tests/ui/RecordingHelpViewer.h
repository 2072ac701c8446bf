#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/HelpViewer.h"

// Records every help topic asked for, with the installation folder it was asked under.
class RecordingHelpViewer : public HelpViewer {
  public:
    void ShowTopic(const std::filesystem::path& installFolder, std::string_view topic) override {
        paths.push_back(TopicPath(installFolder, topic));
        topics.emplace_back(topic);
    }

    std::vector<std::string> topics;
    std::vector<std::filesystem::path> paths;
};
