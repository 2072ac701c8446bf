#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/PreparedString.h"
#include "app/JobWell.h"
#include "app/MakerContact.h"
#include "app/UserPrompts.h"
#include "base/Units.h"
#include "data/JarType.h"
#include "model/StringPosition.h"
#include "model/VersionTags.h"
#include "persist/AssemblyFile.h"

class SettingsStore;
class CItemDatabase;
class CDrillString;
class CDrillingParams;
class CPlacementEngine;
class CJarCatalogue;

// The title of every error box of the job and the wizard pages.
inline constexpr std::string_view kZalErrorTitle = "ZAL Error";
// Shown by the start-up when the settings store cannot be opened or "Program" is missing.
inline constexpr std::string_view kSettingsProblemText =
    "Problem with ZAL Registry entries.\nPlease re-run the setup program.";
inline constexpr std::string_view kUnitsErrorText = "Error in iUnits\nContact Halcyn!!!";
inline constexpr std::string_view kUsePressureErrorText =
    "Error in Registry (use pressure)\nRe-install or Contact Halcyn!!!";

// Shown by RunAnalysis for a string beyond CDrillString::kMaxTotalJoints, or with a negative
// quantity.
inline constexpr std::string_view kTooManyJointsText =
    "The drill string cannot be analysed: it holds more than 1000000 joints in all, or a "
    "section with a negative quantity.\nPlease correct the quantities.";

// Shown by RunAnalysis, after this text, for a value outside its sane range (PhysicalBounds.h).
inline constexpr std::string_view kValueOutOfRangeText = "The drill string cannot be analysed: ";
inline constexpr std::string_view kCorrectValueText = ".\nPlease correct the value.";

// fileVersion before any file was loaded.
inline constexpr std::string_view kNoFileVersion = "none";

// Names of the settings store values.
inline constexpr std::string_view kSettingProgram = "Program";
inline constexpr std::string_view kSettingLastLocation = "Last Location";
inline constexpr std::string_view kSettingUnits = "Units";
inline constexpr std::string_view kSettingHoleType = "Hole Type";
inline constexpr std::string_view kSettingUsePressure = "Use Pressure";

// What ReadSettings found. The settings fields hold their defaults for everything that could
// not be read, whatever the answer.
enum class SettingsReadResult {
    Ok,
    StoreUnavailable,  // the store could not be opened
    ProgramMissing,    // the store opened but holds no "Program" value
};

// The job: the settings fields, the job-wide choices, the owned model objects and the job
// operations. The wizard sheet derives from it; the command line and the tests use it alone.
// The model objects exist from construction on (empty) and are created afresh, in their
// documented order, by Initialise. Pages fetch them through the accessors each time, since
// ResetAssembly and ReloadItemDatabase replace them.
class CZalJob {
  public:
    CZalJob(SettingsStore& settings, UserPrompts& prompts);
    virtual ~CZalJob();
    CZalJob(const CZalJob&) = delete;
    CZalJob& operator=(const CZalJob&) = delete;

    // ---- Start-up ----

    // Reads "Program", "Last Location", "Units", "Hole Type" and "Use Pressure" into the
    // settings fields with their defaults (no folder, no last location, imperial, vertical,
    // pressure on). A "Units" value other than 0 or 1 is taken as imperial. The caller shows
    // kSettingsProblemText (titled kZalErrorTitle, error icon) when the answer is not Ok.
    SettingsReadResult ReadSettings();
    // For a start that found no "Program" setting: takes the installation folder beside the
    // program (InstallationBeside) and records it as "Program", creating the store when
    // needed, as the installer would. False, with nothing changed, when there is none; a
    // failed write does not stop the start, which then looks again the next time.
    bool AdoptInstallationBeside(const std::filesystem::path& programFolder);

    // The job's initialisation: the version fields, the model objects in their order (the
    // drilling parameters take defaultHoleType), the reference data, the job defaults.
    // The sheet calls it when its window has been created; the command line after ReadSettings.
    void Initialise();

    // Reads the jar catalogue from installFolder/Data/TK.zjar and then the item tables;
    // answers the tables' result. What could not be read is kept in ReferenceDataProblems.
    bool LoadReferenceData();
    // One readable line per data file that was missing or unreadable at the last
    // LoadReferenceData or ReloadItemDatabase; empty when everything was read.
    const std::vector<std::string>& ReferenceDataProblems() const { return referenceProblems_; }
    // The maker's contact and address lines, read with the reference data from
    // installFolder/Data/contact.txt; the neutral defaults when that file cannot be read.
    const MakerContact& GetMakerContact() const { return makerContact_; }

    // ---- Job operations ----

    // Prepares the string, runs the placement search and records the results in the job.
    // A string or parameter set that cannot be analysed is refused before the search with one
    // error box (AnalysisRefusal); the engine is then left empty and the answer is false.
    bool RunAnalysis();
    // Why the job cannot be analysed: kTooManyJointsText when HasAnalysableQuantities fails,
    // the first value outside its sane range (kValueOutOfRangeText ...), or none.
    std::optional<std::string> AnalysisRefusal() const;
    // A new empty string and default drilling parameters; loadedFromFile := false.
    void ResetAssembly();
    // A fresh item database read from installFolder; answers the read's result.
    bool ReloadItemDatabase();
    void SetJarType(JarType value) { jarType = value; }

    // Settings operations: each writes its value to the settings store at once.
    void SetUnits(UnitSystem value);
    void SetDefaultHoleType(std::int32_t value);
    bool SetUsePressure(bool value);
    void SetModified(bool value) { modified = value; }
    bool IsModified() const { return modified; }

    // The assembly file through the open and save dialogs; each failure is shown in one box
    // and answers false (a job file read whose well could not be read is shown in a warning
    // box and answers true; a job file written whose well could not be, false). A failed open
    // leaves the job as it was (a refused version tag still sets fileVersion); assemblyFileName
    // changes only when a file was read or written.
    bool OpenAssembly();
    bool SaveAssembly();
    // The same without a dialog, for a path the caller chose: they show the same error boxes
    // but change neither lastLocation nor the settings. SaveAssemblyPath writes the path as
    // given (no extension is added). Neither sets loadedFromFile or modified: the callers do.
    bool OpenAssemblyPath(const std::filesystem::path& path);
    bool SaveAssemblyPath(const std::filesystem::path& path);
    // The same without any box, answering what the reader or the writer said. A read that
    // fails leaves the job as it was, except that a refused version tag sets fileVersion.
    AssemblyReadResult LoadAssemblyFile(const std::filesystem::path& path);
    AssemblyWriteResult StoreAssemblyFile(const std::filesystem::path& path);

    // The requests the two dialogs are shown with: "Drill String Assembly (*.da)" matching
    // .da in any letter case, from the folder given; "*.DA" with default extension "DA".
    static OpenFileRequest AssemblyOpenRequest(const std::filesystem::path& initialFolder);
    static SaveFileRequest AssemblySaveRequest();

    // Asks the diagram beside the wizard to redraw without or with the placement marks; the
    // job asks it (without) whenever it puts another string in place. Nothing to draw in the
    // core; the sheet overrides it.
    virtual void RedrawDiagram(bool withPlacement);

    // ---- The model objects ----

    CItemDatabase& GetItemDatabase() { return *itemDatabase_; }
    const CItemDatabase& GetItemDatabase() const { return *itemDatabase_; }
    CDrillString& GetDrillString() { return *drillString_; }
    const CDrillString& GetDrillString() const { return *drillString_; }
    CDrillingParams& GetDrillingParams() { return *drillingParams_; }
    const CDrillingParams& GetDrillingParams() const { return *drillingParams_; }
    // The string as the last analysis prepared it, with that analysis's pressure choice; null
    // before the first analysis and once another string is in place.
    const CPreparedString* GetPreparedString() const { return preparedString_.get(); }
    // Whether the last analysis of the string in place counted the pump-open force.
    bool PreparedWithPressure() const {
        return preparedString_ != nullptr && preparedString_->UsesPressure();
    }
    CPlacementEngine& GetPlacementEngine() { return *placementEngine_; }
    const CPlacementEngine& GetPlacementEngine() const { return *placementEngine_; }
    CJarCatalogue& GetJarCatalogue() { return *jarCatalogue_; }
    const CJarCatalogue& GetJarCatalogue() const { return *jarCatalogue_; }

    // Puts a string and drilling parameters read or built elsewhere in place of the current
    // ones (the assembly reader swaps them in only after a complete read). Null keeps the
    // current object.
    void ReplaceAssembly(std::unique_ptr<CDrillString> drillString,
                         std::unique_ptr<CDrillingParams> drillingParams);
    // Takes everything a complete read of a job file gave: the string, the parameters, the
    // lock-load settings and fileVersion. The file reader and the JSON reader both use it.
    void ApplyAssembly(AssemblyContents contents);
    // The lock-load settings as a job file holds them.
    LockLoadSettings GetLockLoadSettings() const;

    SettingsStore& Settings() { return settings_; }
    UserPrompts& Prompts() { return prompts_; }

    // ---- The job's well ----

    // The survey setup and the check's settings of the job. Reading a job file reads the well
    // beside it (none beside it: a default well); saving the job writes it beside the file.
    // Without well files (SetWellFiles) the well stays in memory only. Changing the string,
    // the parameters or the hole keeps it; Initialise and a job read in its place replace it.
    const JobWell& Well() const { return well_; }
    // Puts a changed well in place and marks the job modified; an equal well changes nothing.
    void SetWell(JobWell well);
    // The files the well is kept in; null: none. The object must outlive the job's use of it.
    void SetWellFiles(JobWellFiles* files) { wellFiles_ = files; }
    // The job file's path after the last read or write (empty before): the well lies beside it.
    const std::filesystem::path& AssemblyPath() const { return assemblyPath_; }
    // Why the well beside the job file read last could not be read; empty when it was read
    // or there was none. While it stands (until SetWell), saving the job leaves that file alone.
    const std::string& WellProblem() const { return wellProblem_; }

    // ---- Settings fields ----

    std::filesystem::path installFolder;
    std::string lastLocation;
    UnitSystem units = Imperial;
    std::int32_t defaultHoleType = 1;
    bool usePressure = true;
    bool modified = false;

    // ---- Job fields ----

    bool forceTension = false;
    JarType jarType = JarType::Tk9;
    bool useSpecificSettings = false;
    double lockUpLoad = 0.0;    // lb
    double lockDownLoad = 0.0;  // lb
    StringPosition jarRangeTop;
    StringPosition jarRangeBottom;
    bool tensionPlacement = false;
    bool loadedFromFile = false;
    std::string fileVersion{kNoFileVersion};
    std::string currentVersion{kCurrentVersionTag};
    std::string assemblyFileName;

  private:
    // Loads the tables into itemDatabase_ and records which could not be read.
    bool LoadTables();
    // The well beside the job file just read, in place of the job's.
    void ReadWellBeside(const std::filesystem::path& jobFile);
    // Writes the well beside the job file just written; false with the error box's text.
    bool WriteWellBeside(const std::filesystem::path& jobFile, std::string& message);

    SettingsStore& settings_;
    UserPrompts& prompts_;
    std::vector<std::string> catalogueProblems_;
    std::vector<std::string> tableProblems_;
    std::vector<std::string> referenceProblems_;
    MakerContact makerContact_ = DefaultMakerContact();
    JobWell well_;
    JobWellFiles* wellFiles_ = nullptr;
    std::filesystem::path assemblyPath_;
    std::string wellProblem_;

    std::unique_ptr<CItemDatabase> itemDatabase_;
    std::unique_ptr<CDrillString> drillString_;
    // Reads *drillString_: reset before the string goes.
    std::unique_ptr<CPreparedString> preparedString_;
    std::unique_ptr<CDrillingParams> drillingParams_;
    std::unique_ptr<CPlacementEngine> placementEngine_;
    std::unique_ptr<CJarCatalogue> jarCatalogue_;
};
