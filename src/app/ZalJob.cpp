/*
 * Carries one drill-string job from start-up to saving: settings give the folder and defaults,
 * reference data fills the item tables and jar catalogue, and the analysis prepares the string and
 * searches it for a placement. ReadSettings, and AdoptInstallationBeside when needed, come before
 * Initialise, which uses the folder and hole type they set. File work is layered: the load and
 * store methods answer silently, the path methods add message boxes, and the dialog methods first
 * ask for a name. The prepared string reads the current drill string, so code that replaces the
 * string drops the prepared one first. The settings store is opened and closed around each use.
 */
#include "app/ZalJob.h"

#include <optional>
#include <sstream>

#include "analysis/PlacementEngine.h"
#include "app/InstallationFiles.h"
#include "app/InstallationFolder.h"
#include "app/SettingsStore.h"
#include "base/Archive.h"
#include "base/BoundedRead.h"
#include "base/Quoted.h"
#include "base/Utf8Path.h"
#include "data/ItemDatabase.h"
#include "data/JarCatalogue.h"
#include "model/DrillString.h"
#include "model/DrillingParams.h"
#include "model/ValueCheck.h"
#include "persist/AssemblyFile.h"

namespace {

constexpr std::string_view kAssemblyFilterText = "Drill String Assembly (*.da)";
constexpr std::string_view kSaveFilterText = "*.DA";
constexpr std::string_view kSaveExtension = "DA";

// The refusal text spells the limit out as digits, so a changed limit stops the build here until
// the text is changed with it.
static_assert(CDrillString::kMaxTotalJoints == 1'000'000, "kTooManyJointsText names the limit");

// ".da" in any letter case.
bool IsAssemblyExtension(std::string_view extension) {
    // The length test comes first, so the three indexes exist. Setting bit 0x20 folds a letter to
    // lower case: 'D' is 0x44 and becomes 0x64, 'd'.
    return extension.size() == 3 && extension[0] == '.' && (extension[1] | 0x20) == 'd' &&
           (extension[2] | 0x20) == 'a';
}

}  // namespace

// The model objects are made empty at once because the accessors dereference their pointers
// without a test. Only the prepared string starts null, and neither settings nor data files are
// read yet.
CZalJob::CZalJob(SettingsStore& settings, UserPrompts& prompts)
    : settings_(settings),
      prompts_(prompts),
      itemDatabase_(std::make_unique<CItemDatabase>()),
      drillString_(std::make_unique<CDrillString>()),
      drillingParams_(std::make_unique<CDrillingParams>()),
      placementEngine_(std::make_unique<CPlacementEngine>()),
      jarCatalogue_(std::make_unique<CJarCatalogue>()) {}

// The explicit resets matter: left to the language, members go in reverse order of declaration,
// which would destroy the catalogue before the engine.
CZalJob::~CZalJob() {
    // The documented order; the engine's chosen jar points into the catalogue, which goes last.
    itemDatabase_.reset();
    preparedString_.reset();
    drillString_.reset();
    drillingParams_.reset();
    placementEngine_.reset();
    jarCatalogue_.reset();
}

SettingsReadResult CZalJob::ReadSettings() {
    // The defaults go in before the store is opened, so an early return leaves a complete set and
    // a second call keeps nothing from the first.
    installFolder.clear();
    lastLocation.clear();
    units = Imperial;
    defaultHoleType = Vertical;
    usePressure = true;

    if (!settings_.Open()) {
        return SettingsReadResult::StoreUnavailable;
    }
    const std::optional<std::string> program = settings_.ReadText(kSettingProgram);
    lastLocation = settings_.ReadText(kSettingLastLocation).value_or(std::string());
    // Only 0 is metric: any other stored value starts the program in imperial units.
    units = settings_.ReadInt(kSettingUnits).value_or(Imperial) == Metric ? Metric : Imperial;
    defaultHoleType = settings_.ReadInt(kSettingHoleType).value_or(Vertical);
    // A missing value counts as 1, and any number but 0 means on.
    usePressure = settings_.ReadInt(kSettingUsePressure).value_or(1) != 0;
    settings_.Close();

    // Judged only after the store is closed, so a missing folder neither loses the other settings
    // nor leaves the store open.
    if (!program) {
        return SettingsReadResult::ProgramMissing;
    }
    installFolder = Utf8Path(*program);
    return SettingsReadResult::Ok;
}

bool CZalJob::AdoptInstallationBeside(const std::filesystem::path& programFolder) {
    const std::optional<std::filesystem::path> beside = InstallationBeside(programFolder);
    if (!beside) {
        return false;
    }
    installFolder = *beside;
    // The folder is already in use at this point, whatever the store does. With ReadOnlySettings,
    // for example, Create merely opens and the write answers false, so the folder holds for this
    // run only.
    if (settings_.Create()) {
        settings_.WriteText(kSettingProgram, beside->string());
        settings_.Close();
    }
    return true;
}

// References taken earlier from the model accessors dangle after this call, and the pointer to the
// well files is kept.
void CZalJob::Initialise() {
    loadedFromFile = false;
    fileVersion = kNoFileVersion;
    currentVersion = kCurrentVersionTag;

    // Created afresh in the documented order: the old objects go first, in destruction order.
    itemDatabase_.reset();
    preparedString_.reset();
    drillString_.reset();
    drillingParams_.reset();
    placementEngine_.reset();
    jarCatalogue_.reset();
    itemDatabase_ = std::make_unique<CItemDatabase>();
    drillString_ = std::make_unique<CDrillString>();
    drillingParams_ = std::make_unique<CDrillingParams>();
    drillingParams_->holeType = defaultHoleType;
    placementEngine_ = std::make_unique<CPlacementEngine>();
    jarCatalogue_ = std::make_unique<CJarCatalogue>();

    // Must follow the creation of the new database and catalogue, since it loads into them.
    LoadReferenceData();

    lockUpLoad = 0.0;
    lockDownLoad = 0.0;
    useSpecificSettings = false;
    jarType = JarType::Tk9;
    forceTension = false;
    modified = false;

    assemblyFileName.clear();
    assemblyPath_.clear();
    well_ = JobWell{};
    wellProblem_.clear();
    tensionPlacement = false;
}

void CZalJob::SetWell(JobWell well) {
    // Cleared even when the well turns out equal: setting the same well again is enough to let the
    // next save write over the file that could not be read.
    wellProblem_.clear();
    if (well == well_) {
        return;
    }
    well_ = std::move(well);
    modified = true;
}

void CZalJob::ReadWellBeside(const std::filesystem::path& jobFile) {
    // Starting from a default well keeps the previous job's well out of this one, both when no
    // file lies beside the job and when reading it fails.
    well_ = JobWell{};
    wellProblem_.clear();
    if (wellFiles_ == nullptr) {
        return;
    }
    JobWellRead read = wellFiles_->Read(jobFile);
    if (!read.IsOk()) {
        wellProblem_ = "The well beside the job, " + Quoted(read.file) +
                       ", could not be read: " + read.error +
                       "\nThe job is open without it; saving the job leaves that file as it is.";
    } else if (read.well) {
        well_ = std::move(*read.well);
    }
}

bool CZalJob::WriteWellBeside(const std::filesystem::path& jobFile, std::string& message) {
    // True here means there is nothing to report, not that a file was written. The caller then
    // counts the save as complete.
    if (wellFiles_ == nullptr || !wellProblem_.empty()) {
        return true;
    }
    std::string error;
    if (wellFiles_->Write(jobFile, well_, error)) {
        return true;
    }
    message = "The job was saved in " + Quoted(jobFile) + ", but its well " +
              Quoted(wellFiles_->FileFor(jobFile)) + " could not be written: " + error;
    return false;
}

bool CZalJob::LoadReferenceData() {
    // An installation without its own contact file shows the neutral default lines.
    ReadMakerContact(installFolder, makerContact_);
    catalogueProblems_.clear();
    const std::filesystem::path cataloguePath = CataloguePath(installFolder);
    std::string bytes;
    const zal::BoundedReadStatus read = zal::ReadFileBounded(cataloguePath, bytes);
    if (read == zal::BoundedReadStatus::TooLarge) {
        catalogueProblems_.push_back("The jar catalogue " + Quoted(cataloguePath) +
                                     " is refused: " + zal::TooLargeReason() +
                                     "; no jar can be chosen.");
    } else if (read != zal::BoundedReadStatus::Ok) {
        catalogueProblems_.push_back("The jar catalogue " + Quoted(cataloguePath) +
                                     " could not be opened: no jar can be chosen.");
    } else {
        // The parser works on bytes already in memory, so a file that cannot be read or is too
        // large is told apart from one with damaged contents.
        std::istringstream in(std::move(bytes), std::ios::binary);
        Archive ar(in);
        if (!jarCatalogue_->LoadCatalogue(ar)) {
            catalogueProblems_.push_back("The jar catalogue " + Quoted(cataloguePath) +
                                         " ends early or is damaged: no jar was read from it.");
        }
    }
    // Reached whatever happened to the catalogue: its failure shows only in the problem lines,
    // never in the answer.
    return LoadTables();
}

// Replaces the database object, so references to the old one dangle. The catalogue and its problem
// lines stay as they were.
bool CZalJob::ReloadItemDatabase() {
    itemDatabase_ = std::make_unique<CItemDatabase>();
    return LoadTables();
}

bool CZalJob::LoadTables() {
    const bool result = itemDatabase_->LoadTables(installFolder);

    // A table whose file could not be opened gets no slot.
    tableProblems_.clear();
    for (const CItemDatabase::TableInfo& table : CItemDatabase::Tables()) {
        bool loaded = false;
        // GetLastSlot is an index, not a count, so the bound is inclusive: with 2, slots 0, 1 and
        // 2 are searched. Below 0 the loop does not run and the table is reported.
        for (int slot = 0; slot <= itemDatabase_->GetLastSlot(); ++slot) {
            if (itemDatabase_->GetSlotKind(slot) == table.kind) {
                loaded = true;
                break;
            }
        }
        if (!loaded) {
            tableProblems_.push_back("The component table " +
                                     Quoted(installFolder / kDataFolderName / table.fileName) +
                                     " could not be read: its list is empty.");
        }
    }

    // The two lists are kept apart so that reloading the tables renews their lines without losing
    // those of the catalogue. The catalogue's lines come first.
    referenceProblems_ = catalogueProblems_;
    referenceProblems_.insert(referenceProblems_.end(), tableProblems_.begin(),
                              tableProblems_.end());
    return result;
}

std::optional<std::string> CZalJob::AnalysisRefusal() const {
    // The analysis keeps values per joint; a quantity typed by mistake must not claim gigabytes.
    if (!drillString_->HasAnalysableQuantities()) {
        return std::string(kTooManyJointsText);
    }
    // A number no string or well has would make the search walk nonsense, or hang.
    if (auto problem =
            FindJobValueProblem(*drillString_, *drillingParams_, lockUpLoad, lockDownLoad)) {
        // Three pieces form one message. The last begins with the full stop, so the description in
        // the middle should not end with one.
        return std::string(kValueOutOfRangeText) + DescribeProblem(*problem, *drillString_) +
               std::string(kCorrectValueText);
    }
    return std::nullopt;
}

bool CZalJob::RunAnalysis() {
    if (const std::optional<std::string> refusal = AnalysisRefusal()) {
        // A fresh engine discards the result of an earlier run, so no old placement can pass for
        // one of the refused string.
        placementEngine_ = std::make_unique<CPlacementEngine>();
        prompts_.Message(kZalErrorTitle, *refusal, MessageButtons::Ok, MessageIcon::Error);
        return false;
    }
    // Frees the old preparation before the new one is built. Assignment alone would hold both for
    // a while, and they grow with the number of joints.
    preparedString_.reset();
    preparedString_ =
        std::make_unique<CPreparedString>(*drillString_, *drillingParams_, usePressure);
    // This choice is not among the arguments of RunPlacement, so it has to be set before the call.
    placementEngine_->SetForceTension(forceTension);
    const bool found = placementEngine_->RunPlacement(
        *preparedString_, *drillingParams_, *jarCatalogue_, jarRangeTop, jarRangeBottom, jarType,
        useSpecificSettings, lockUpLoad, lockDownLoad);
    // Without a placement the field keeps its former value, so it speaks for this run only when
    // the answer is true.
    if (found) {
        tensionPlacement = placementEngine_->IsTensionPlacement();
    }
    return found;
}

// The lock loads, the jar choices, the well and the assembly path all stay.
void CZalJob::ResetAssembly() {
    preparedString_.reset();
    drillString_ = std::make_unique<CDrillString>();
    drillingParams_ = std::make_unique<CDrillingParams>();
    loadedFromFile = false;
    RedrawDiagram(false);
}

void CZalJob::ReplaceAssembly(std::unique_ptr<CDrillString> drillString,
                              std::unique_ptr<CDrillingParams> drillingParams) {
    if (drillString) {
        preparedString_.reset();
        drillString_ = std::move(drillString);
    }
    if (drillingParams) {
        drillingParams_ = std::move(drillingParams);
    }
    RedrawDiagram(false);
}

void CZalJob::ApplyAssembly(AssemblyContents contents) {
    // The redraw happens inside this call, so an override of RedrawDiagram still sees the old lock
    // loads and file version.
    ReplaceAssembly(std::move(contents.drillString), std::move(contents.drillingParams));
    useSpecificSettings = contents.lockLoads.useSpecificSettings;
    lockUpLoad = contents.lockLoads.lockUpLoad;
    lockDownLoad = contents.lockLoads.lockDownLoad;
    fileVersion = std::move(contents.versionTag);
}

LockLoadSettings CZalJob::GetLockLoadSettings() const {
    return LockLoadSettings{useSpecificSettings, lockUpLoad, lockDownLoad};
}

void CZalJob::SetUnits(UnitSystem value) {
    // Refused before the field or the store is touched, so the former units stay in force.
    if (value != Metric && value != Imperial) {
        prompts_.Message(kZalErrorTitle, kUnitsErrorText, MessageButtons::Ok, MessageIcon::Error);
        return;
    }
    units = value;
    // A store that does not open is passed over silently, and the new units still hold for this
    // run. Unlike the two setters that follow, this one does not mark the job modified.
    if (!settings_.Open()) {
        return;
    }
    settings_.WriteInt(kSettingUnits, value);
    settings_.Close();
}

// The current drilling parameters are not touched: the next Initialise hands them this value. The
// job counts as modified even when the store could not be written.
void CZalJob::SetDefaultHoleType(std::int32_t value) {
    defaultHoleType = value;
    if (settings_.Open()) {
        settings_.WriteInt(kSettingHoleType, value);
        settings_.Close();
    }
    modified = true;
}

bool CZalJob::SetUsePressure(bool value) {
    usePressure = value;
    // Stays false both when the store does not open and when the write fails, so one box covers
    // both. The new choice holds in memory either way.
    bool written = false;
    if (settings_.Open()) {
        written = settings_.WriteInt(kSettingUsePressure, value ? 1 : 0);
        settings_.Close();
    }
    modified = true;
    if (!written) {
        prompts_.Message(kZalErrorTitle, kUsePressureErrorText, MessageButtons::Ok,
                         MessageIcon::Error);
    }
    return written;
}

OpenFileRequest CZalJob::AssemblyOpenRequest(const std::filesystem::path& initialFolder) {
    OpenFileRequest request;
    // Two letters in two cases give four patterns, for systems where file names are matched by
    // case.
    request.filters.push_back({std::string(kAssemblyFilterText), {"*.da", "*.DA", "*.Da", "*.dA"}});
    request.initialFolder = initialFolder;
    return request;
}

SaveFileRequest CZalJob::AssemblySaveRequest() {
    SaveFileRequest request;
    request.filters.push_back({std::string(kSaveFilterText), {std::string(kSaveFilterText)}});
    request.defaultExtension = kSaveExtension;
    request.askBeforeOverwrite = true;
    return request;
}

bool CZalJob::OpenAssembly() {
    const std::optional<std::filesystem::path> chosen =
        prompts_.AskOpenPath(AssemblyOpenRequest(lastLocation));
    if (!chosen) {
        return false;
    }
    const std::string folder = chosen->parent_path().string();
    // Spares the store a write when the folder is the same. The folder is remembered before the
    // file is read, so it moves even when the open then fails.
    if (folder != lastLocation) {
        lastLocation = folder;
        if (settings_.Open()) {
            settings_.WriteText(kSettingLastLocation, lastLocation);
            settings_.Close();
        }
    }
    return OpenAssemblyPath(*chosen);
}

AssemblyReadResult CZalJob::LoadAssemblyFile(const std::filesystem::path& path) {
    AssemblyContents contents;
    // The reader fills a local object, and the job takes it over only on Ok, so a file that fails
    // halfway cannot leave a mixed job.
    AssemblyReadResult result = ReadAssemblyFile(path, GetDrillingParams(), contents);
    switch (result.status) {
        case AssemblyReadStatus::Ok:
            ApplyAssembly(std::move(contents));
            assemblyFileName = path.filename().string();
            assemblyPath_ = path;
            // A well that cannot be read does not change the result. It is left in wellProblem_
            // for the caller to look at.
            ReadWellBeside(path);
            break;
        case AssemblyReadStatus::OldVersion:
        case AssemblyReadStatus::UnknownVersion:
            // A refused file still leaves its tag behind, as the wizard always did.
            fileVersion = result.versionTag;
            break;
        default:
            break;
    }
    return result;
}

AssemblyWriteResult CZalJob::StoreAssemblyFile(const std::filesystem::path& path) {
    AssemblyWriteResult result =
        WriteAssemblyFile(path, GetDrillString(), GetDrillingParams(), GetLockLoadSettings());
    if (result.ok) {
        assemblyFileName = path.filename().string();
        assemblyPath_ = path;
        // The job file is already written and named as current here. A failed well therefore turns
        // the answer to false without undoing either.
        result.ok = WriteWellBeside(path, result.message);
    }
    return result;
}

bool CZalJob::OpenAssemblyPath(const std::filesystem::path& path) {
    const AssemblyReadResult result = LoadAssemblyFile(path);
    if (!result.IsOk()) {
        prompts_.Message(kZalErrorTitle, result.message, MessageButtons::Ok, MessageIcon::Error);
        return false;
    }
    if (!wellProblem_.empty()) {
        prompts_.Message(kZalErrorTitle, wellProblem_, MessageButtons::Ok, MessageIcon::Warning);
    }
    return true;
}

bool CZalJob::SaveAssembly() {
    const std::optional<std::filesystem::path> chosen = prompts_.AskSavePath(AssemblySaveRequest());
    if (!chosen) {
        return false;
    }
    // ".da" in any letter case is kept as typed; a name ending in a bare point gets "DA", and
    // any other name ".DA" ("job.txt" becomes "job.txt.DA").
    std::filesystem::path target = *chosen;
    // The library gives a name such as ".da", with nothing before its only point, an empty
    // extension, so it is saved as ".da.DA". The plain name "job" becomes "job.DA", and so does
    // "job.".
    const std::string extension = target.extension().string();
    if (extension == ".") {
        target += kSaveExtension;
    } else if (!IsAssemblyExtension(extension)) {
        target += ".";
        target += kSaveExtension;
    }
    return SaveAssemblyPath(target);
}

bool CZalJob::SaveAssemblyPath(const std::filesystem::path& path) {
    const AssemblyWriteResult result = StoreAssemblyFile(path);
    // False covers two cases: the job file was not written, or it was but its well was not. The
    // message tells them apart, and only in the second has the assembly path changed.
    if (!result.ok) {
        prompts_.Message(kZalErrorTitle, result.message, MessageButtons::Ok, MessageIcon::Error);
        return false;
    }
    return true;
}

void CZalJob::RedrawDiagram(bool /*withPlacement*/) {}
