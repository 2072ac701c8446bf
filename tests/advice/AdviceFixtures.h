/*
 * Loads an example .da job into a CZalJob that runs on fake settings and recorded prompts, and
 * builds from it the placement job the advice tests use.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "advice/PlacementJob.h"
#include "app/FakeSettingsStore.h"
#include "app/JobChoices.h"
#include "app/RecordingPrompts.h"
#include "app/ZalJob.h"
#include "persist/AssemblyFile.h"

namespace zaltest {

// A fresh job on one of the example job files, as `zal analyse --install install` makes it.
struct ExampleJob {
    FakeSettingsStore store;
    RecordingPrompts prompts;
    // Must stay below store and prompts: members are built in declaration order and the job is
    // constructed from both.
    CZalJob job{store, prompts};

    explicit ExampleJob(const std::string& name) {
        job.installFolder = std::filesystem::path(ZAL_SOURCE_DIR) / "install";
        job.Initialise();
        const AssemblyReadResult read =
            job.LoadAssemblyFile(std::filesystem::path(ZAL_EXAMPLES_DIR) / (name + ".da"));
        // EXPECT, since gtest's ASSERT cannot be used in a constructor.
        EXPECT_TRUE(read.IsOk()) << read.message;
    }

    std::unique_ptr<CPlacementJob> Placement() const {
        return std::make_unique<CPlacementJob>(job.GetDrillString(), job.GetDrillingParams(),
                                               job.GetJarCatalogue(), JobChoices(job));
    }
};

}  // namespace zaltest
