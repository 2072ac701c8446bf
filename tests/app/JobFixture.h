#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/FakeSettingsStore.h"
#include "app/RecordingPrompts.h"
#include "app/ZalJob.h"
#include "base/Archive.h"
#include "data/JarCatalogue.h"
#include "model/BitItem.h"
#include "model/Connection.h"
#include "model/DrillString.h"
#include "model/DrillingParams.h"
#include "model/GaugeItem.h"
#include "model/ItemKind.h"
#include "model/MotorItem.h"
#include "model/PhysicalBounds.h"
#include "model/PipeItem.h"
#include "model/ShockToolItem.h"
#include "persist/AssemblyFile.h"
#include "support/FileBytes.h"

namespace zaltest {

// A folder of its own for one test, removed with the object.
class TempFolder {
  public:
    explicit TempFolder(std::string_view name) {
        path_ = std::filesystem::temp_directory_path() /
                ("zal-" + std::string(name) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

// The assembly the job would write now: a snapshot of its string, parameters and lock loads.
inline std::string JobBytes(CZalJob& job) {
    std::ostringstream out(std::ios::binary);
    WriteAssembly(out, job.GetDrillString(), job.GetDrillingParams(), job.GetLockLoadSettings());
    return out.str();
}

inline CConnection MakeConnection(std::string_view name, double minOD, double maxOD) {
    CConnection connection;
    connection.SetConnection(name, minOD, maxOD);
    return connection;
}

inline void AddPipe(CDrillString& s, std::int32_t kind, std::int32_t quantity,
                    std::string_view name, double od, double weightPerFoot, double connectionOD,
                    std::string_view label) {
    CPipeItem pipe;
    pipe.SetPipe(name, od, 0.0, weightPerFoot, kind);
    pipe.SetConnectionOD(connectionOD);
    s.AddSection(pipe, MakeConnection("NC 46", 6.0, 6.5), quantity, kind, label);
}

// A string of every record class: drill pipe, heavy weight, a stabilizer, a shock tool,
// drill collars, a mud motor and the bit.
inline void BuildMixedString(CDrillString& s) {
    AddPipe(s, DrillPipe, 150, "4 1/2\" - 16.60 lb/ft", 4.5, 16.6, 6.25, "Drill Pipe");
    AddPipe(s, HeavyWeight, 20, "4 1/2\" - 41.00 lb/ft", 4.5, 41.0, 6.25, "Heavy Weight");
    CGaugeItem stabilizer(2);
    stabilizer.SetFromFields({"8 1/2\" Gauge", "8.5", "2.8125", "60", "1200"}, 6.5);
    s.AddSection(stabilizer, MakeConnection("NC 46", 6.0, 6.5), 1, Stabilizer, "Stabilizer");
    CShockToolItem shock;
    shock.SetFromFields({"6 1/2\"", "6.5", "2.5", "12", "1500"});
    s.AddSection(shock, MakeConnection("NC 46", 6.0, 6.5), 1, ShockTool, "Shock Tool");
    AddPipe(s, DrillCollar, 18, "6 1/2\" - 91.00 lb/ft", 6.5, 91.0, 6.5, "Drill Collar");
    CMotorItem motor;
    motor.SetFromFields({"6 3/4\"", "6.75", "2.0", "300", "2800"}, 0.0);
    s.AddSection(motor, MakeConnection("NC 50", 6.25, 7.0), 1, MudMotor, "Mud Motor");
    CBitItem bit(1);
    bit.SetFromFields({"8 1/2\" Hole", "8.5", "12", "150"}, 6.5);
    s.AddSection(bit, MakeConnection("4 1/2 Reg", 5.5, 6.0), 1, DrillingBit, "Drilling Bit");
}

// Joints of the mixed string in all.
inline constexpr std::int64_t kMixedStringJoints = 192;

// Drill pipe sections inserted at the top, each as long as a section may be, that make the
// string longer by the given number of joints.
inline void PadWithDrillPipe(CDrillString& s, std::int64_t joints) {
    const auto most = static_cast<std::int64_t>(RangeOf(Quantity::JointsPerSection).highest);
    while (joints > 0) {
        const auto quantity = static_cast<std::int32_t>(std::min(joints, most));
        CPipeItem pipe;
        pipe.SetPipe("4 1/2\" - 16.60 lb/ft", 4.5, 0.0, 16.6, DrillPipe);
        pipe.SetConnectionOD(6.25);
        s.InsertSection(0, pipe, MakeConnection("NC 46", 6.0, 6.5), quantity, DrillPipe,
                        "Drill Pipe");
        joints -= quantity;
    }
}

// Drilling properties and texts that differ from the defaults.
inline void SetSampleParams(CDrillingParams& p) {
    p.SetDrillingProperties(5000.0, 400000.0, 10.5, 250.0, 25000.0);
    p.SetMeasuredDepth(9000.0);
    p.SetTrueVerticalDepth(8500.0);
    p.SetInclination(12.5);
    p.SetDogLegAngle(4.0);
    p.SetDogLegDepth(4200.0);
    p.holeType = Directional;
    p.hasDogLeg = true;
    RigInfo texts;
    texts.companyName = "Prairie Energy";
    texts.rigName = "Rig 7";
    texts.wellName = "Well 12-34";
    texts.toolSerialNumber = "TK9-0042";
    p.SetRigInfo(texts, 1700000000);
}

// A catalogue with one TK9 and one TK5 jar of 6.5 in, as the installation would hold it.
inline void WriteCatalogue(const std::filesystem::path& installFolder) {
    CJarCatalogue catalogue;
    catalogue.AddTk9Record(
        {"TK9 6 1/2\"", "6.5", "32", "80000", "100000", "40000", "60000", "11.2", "0"});
    catalogue.AddTk5Record({"TK5 6 1/2\"", "6.5", "30", "70000", "90000", "11.2", "0"});
    std::filesystem::create_directories(installFolder / "Data");
    std::ofstream out(installFolder / "Data" / "TK.zjar", std::ios::binary | std::ios::trunc);
    Archive ar(out);
    catalogue.StoreCatalogue(ar);
    ar.Close();
}

// A job over an in-memory store and recording prompts, installed in the given folder.
struct JobHarness {
    explicit JobHarness(const std::filesystem::path& installFolder) {
        store.values["Program"] = installFolder.string();
        job.ReadSettings();
        job.Initialise();
    }
    FakeSettingsStore store;
    RecordingPrompts prompts;
    CZalJob job{store, prompts};
};

}  // namespace zaltest
