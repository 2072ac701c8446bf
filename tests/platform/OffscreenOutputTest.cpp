/*
 * Runs the report, study and envelope commands inside the test process and judges them by exit
 * status, error text and the files they leave. The fixture keeps one folder for the whole suite,
 * where example jobs are built on first use and then shared, so a test must leave a job file as it
 * found it. Successful runs are read back with pdfinfo and pdftotext and compared with an analysis
 * run here. Failing runs start from known old contents, which must still be there afterwards, with
 * no temporary file beside them. An output wrapper that raises SIGINT at a chosen step covers the
 * interrupted study.
 */
#include "cli/ReportCommand.h"
#include "cli/StudyCommand.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <csignal>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/PlacementEngine.h"
#include "app/FaultFixture.h"
#include "app/JobFixture.h"
#include "app/NoSettings.h"
#include "app/ZalJob.h"
#include "base/TextFormat.h"
#include "cli/CliOptions.h"
#include "cli/CliPrompts.h"
#include "cli/CommandContext.h"
#include "cli/CommandJob.h"
#include "cli/EnvelopeCommand.h"
#include "cli/JobCommands.h"
#include "cli/ProgramRun.h"
#include "data/JarCatalogue.h"
#include "platform/OffscreenOutput.h"
#include "platform/PdfTextBoxes.h"
#include "platform/SafePdfFile.h"

namespace {

namespace fs = std::filesystem;

// Must stay above kInstall: objects at namespace scope in one file are initialised in the order
// they are defined, and kInstall is built from this path.
const fs::path kSourceDir = ZAL_SOURCE_DIR;
const fs::path kInstall = kSourceDir / "install";

// Makes a path one argument of the command lines given to CommandOutput, so a blank or other shell
// character in the temporary folder's name does not split or change the command.
std::string Quoted(const fs::path& path) {
    return zaltest::ShellQuoted(path.string());
}

// Example jobs built into job files in a folder of the test's own, with no settings file.
class ReportCommand : public testing::Test {
  protected:
    // Runs once before the first test of the suite, so all tests of one process share the folder.
    // The process id in its name keeps test processes that run side by side out of each other's
    // files.
    static void SetUpTestSuite() {
        folder_ = fs::temp_directory_path() / ("zal-report-" + std::to_string(::getpid()));
        // Process ids are reused, so a folder of this name may remain from a run that ended before
        // its teardown. Its old job files would otherwise be taken by Example as already built.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // The last argument replaces a value already in the environment, so the settings of the
        // user who runs the tests cannot change the results. No test creates none.ini.
        setenv("ZAL_SETTINGS", (folder_ / "none.ini").c_str(), 1);
    }
    static void TearDownTestSuite() {
        // With an error code, remove_all reports a failed deletion through it and does not throw
        // out of the teardown.
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    // Returns the job file of a named example. The first call in the process builds it from
    // examples/<name>.json with the build command; later calls find the file and return at once.
    static fs::path Example(const std::string& name) {
        const fs::path da = folder_ / (name + ".da");
        if (!fs::exists(da)) {
            std::ostringstream out;
            std::ostringstream err;
            const fs::path json = kSourceDir / "examples" / (name + ".json");
            NoSettings none;
            // EXPECT and not ASSERT, because the fatal form returns without a value and so
            // compiles only in functions returning void. After a failed build the path is still
            // returned, and the caller fails in its own checks.
            EXPECT_EQ(RunBuildCommand({json.string(), "-o", da.string()}, {none}, out, err), 0)
                << err.str();
        }
        return da;
    }

    // Runs the report command and returns its exit status, with everything written to the error
    // stream in errors. What goes to standard output is dropped.
    static int Report(const std::vector<std::string>& args, std::string& errors) {
        std::ostringstream out;
        std::ostringstream err;
        // The printer writes to the same stream as the command, so the line counts in the tests
        // cover the messages of both. The prefix makes the printer's lines look like the command's
        // own.
        OffscreenOutput printer(err, "zal report: ");
        NoSettings none;
        const int status = RunReportCommand(args, {none, &printer}, out, err);
        errors = err.str();
        return status;
    }

    static fs::path folder_;
};

// A static data member that is not inline needs this one definition outside the class.
fs::path ReportCommand::folder_;

TEST_F(ReportCommand, EveryExampleWithAPlacementGivesOneLandscapeLetterPage) {
    const char* examples[] = {"vertical-compression", "directional", "horizontal-dogleg", "tension",
                              "tk5-specific-loads"};
    for (const char* name : examples) {
        SCOPED_TRACE(name);
        const fs::path da = Example(name);
        const fs::path pdf = folder_ / (std::string(name) + ".pdf");
        const fs::path activity = folder_ / (std::string(name) + "-activity.pdf");
        // This example is run with the TK5 jar, here and in the comparison analysis below; the
        // others run with the command's default, which the comparison takes to be TK9.
        const bool tk5 = std::string_view(name) == "tk5-specific-loads";
        std::vector<std::string> args = {"--install",  kInstall.string(), "--units",
                                         "imperial",   da.string(),       "--pdf",
                                         pdf.string(), "--activity-pdf",  activity.string()};
        if (tk5) {
            args.insert(args.begin(), {"--jar", "TK5"});
        }
        std::string errors;
        ASSERT_EQ(Report(args, errors), 0) << errors;

        const std::string info = CommandOutput("pdfinfo " + Quoted(pdf));
        // The blanks follow pdfinfo's column layout, and the line break after the 1 keeps a count
        // such as 12 from matching.
        EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
        // Letter paper at 72 points to the inch: 11 in x 72 = 792 and 8.5 in x 72 = 612, so the
        // greater number first means landscape. The activity report below has them the other way
        // round, and its page count is left open.
        EXPECT_NE(info.find("Page size:       792 x 612 pts (letter)"), std::string::npos) << info;
        const std::string activityInfo = CommandOutput("pdfinfo " + Quoted(activity));
        EXPECT_NE(activityInfo.find("Page size:       612 x 792 pts (letter)"), std::string::npos)
            << activityInfo;

        // The texts, with the values of the same analysis run here.
        NoSettings settings;
        std::ostringstream quiet;
        CliPrompts prompts(quiet);
        CZalJob job(settings, prompts);
        // These options must agree with the arguments given to the command above. With other units
        // or another jar, the expected numbers would belong to a different analysis.
        AnalyseOptions options;
        options.installFolder = kInstall;
        options.units = Imperial;
        options.jarType = tk5 ? JarType::Tk5 : JarType::Tk9;
        options.file = da;
        std::string error;
        // Loading comes first, since the analysis works on the loaded job. Both are ASSERTs
        // because the engine's results read below exist only after a successful run.
        ASSERT_TRUE(LoadJobForAnalysis(options, job, error)) << error;
        ASSERT_TRUE(job.RunAnalysis());
        const CPlacementEngine& engine = job.GetPlacementEngine();

        const std::string text = CommandOutput("pdftotext " + Quoted(pdf) + " -");
        // Labels are fixed texts, while numbers come from the analysis above, so a changed example
        // needs no change here. The lock down line depends on the jar: with TK5 the report says
        // "No Lock Down" in place of a load.
        const std::string expected[] = {
            "Z.A.L. Report",
            "HALCYN",
            "Jar Selected: " + engine.GetChosenJar()->displayName,
            zal::Format("Neutral Point is %i feet", engine.GetNeutralPoint().feetFromBit),
            zal::Format("Lock Load Up: %.0f lb.", job.lockUpLoad),
            tk5 ? std::string("No Lock Down")
                : zal::Format("Lock Load Down: %.0f lb.", job.lockDownLoad),
            "Hole Type specified: ",
            "Hole Size",
            "can be placed below the",
        };
        // Each piece is looked for by itself, so the test does not depend on the order in which
        // pdftotext gives the text blocks.
        for (const std::string& piece : expected) {
            EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
        }
        const std::string activityText = CommandOutput("pdftotext " + Quoted(activity) + " -");
        EXPECT_NE(activityText.find("Z.A.L. Activity Report"), std::string::npos);
        EXPECT_NE(activityText.find("Search for Neutral Point"), std::string::npos) << activityText;
    }
}

TEST_F(ReportCommand, HoleTypeOfTheJobIsPrinted) {
    struct Case {
        const char* example;
        const char* holeType;
    };
    for (const Case c : {Case{"vertical-compression", "Hole Type specified: Vertical"},
                         Case{"directional", "Hole Type specified: Directional"},
                         Case{"horizontal-dogleg", "Hole Type specified: Horizontal"}}) {
        const fs::path pdf = folder_ / (std::string(c.example) + "-hole.pdf");
        std::string errors;
        // Only --pdf is given here, so status 0 also shows that --units, --jar and --activity-pdf
        // can be left out.
        ASSERT_EQ(Report({"--install", kInstall.string(), Example(c.example).string(), "--pdf",
                          pdf.string()},
                         errors),
                  0)
            << errors;
        EXPECT_NE(CommandOutput("pdftotext " + Quoted(pdf) + " -").find(c.holeType),
                  std::string::npos)
            << c.example;
    }
}

TEST_F(ReportCommand, NoPlacementWritesOnlyTheActivityReport) {
    const fs::path pdf = folder_ / "none.pdf";
    const fs::path activity = folder_ / "none-activity.pdf";
    std::string errors;
    // Status 1 means that the command ran but found no placement; wrong usage and failed writing
    // give 2 in the tests below.
    EXPECT_EQ(Report({"--install", kInstall.string(), Example("no-placement").string(), "--pdf",
                      pdf.string(), "--activity-pdf", activity.string()},
                     errors),
              1);
    // The whole error text is compared, so a second message, for instance about the activity
    // report, would fail the test.
    EXPECT_EQ(errors, "zal report: No Placement Found! (no analysis report written)\n");
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_NE(CommandOutput("pdftotext " + Quoted(activity) + " -").find("No Placement Found"),
              std::string::npos);
}

TEST_F(ReportCommand, BadUsageAndUnwritableOutputGiveOneLine) {
    const std::string da = Example("vertical-compression").string();
    const std::string install = kInstall.string();
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // An empty --pdf value counts as a missing one. The unwritable case uses a folder that does
    // not exist, not one without write permission, so it fails for the root user too. The last
    // case fixes only the prefix, leaving the wording for a missing job file open.
    const Case cases[] = {
        {{"--install", install, da}, "zal report: --pdf needs an output file"},
        {{"--install", install, da, "--pdf", ""}, "zal report: --pdf needs an output file"},
        {{"--install", install, "--json", da, "--pdf", "x.pdf"},
         "zal report: --json is not an option of report"},
        {{"--install", install, "--pdf", "x.pdf"}, "zal report: no job file given"},
        {{"--install", install, da, "--pdf", "/nonexistent-folder/x.pdf"},
         "zal report: cannot write \"/nonexistent-folder/x.pdf\""},
        {{"--install", install, (folder_ / "missing.da").string(), "--pdf", "x.pdf"},
         "zal report: "},
    };
    for (const Case& c : cases) {
        std::string errors;
        EXPECT_EQ(Report(c.args, errors), 2) << c.error;
        // rfind with position 0 can match only at the very start, so this tests for a prefix.
        // Together with the count of one line break below, it means a single message that starts
        // as expected.
        EXPECT_EQ(errors.rfind(c.error, 0), 0u) << errors;
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    }
}

// The names in the folder that are not the test's own files: no temporary file is left.
std::vector<std::string> StrayNames(const fs::path& folder) {
    // Looks at the names directly in the folder, not in subfolders. The folder is shared by the
    // suite, so a temporary file left by an earlier test is found as well; callers expect an empty
    // list.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".zal-tmp") != std::string::npos) {
            names.push_back(name);
        }
    }
    return names;
}

TEST_F(ReportCommand, OutputsThatAreInputsOrEachOtherAreRefused) {
    const fs::path da = Example("vertical-compression");
    // Taken before any command runs, for comparison after each refusal. Other tests use the same
    // job file, so damage to it would spread beyond this test.
    const std::string job = zaltest::ReadBytes(da);
    const fs::path link = folder_ / "link-to-job.da";
    // create_symlink fails if the name is already there, while removing a name that is absent is
    // no error.
    fs::remove(link);
    fs::create_symlink(da, link);
    const fs::path folder = folder_ / "a-folder.pdf";
    fs::create_directories(folder);
    const std::string same = (folder_ / "same.pdf").string();
    const std::string install = kInstall.string();
    struct Case {
        std::vector<std::string> outputs;
        const char* error;
    };
    // The link and the "." path name a file by another spelling, so comparing the path texts would
    // miss them. same.pdf does not exist when it is compared, so the check has to work for files
    // not yet written. In the third case the first output is acceptable and only the second is the
    // job itself.
    const Case cases[] = {
        {{"--pdf", da.string()}, "is an input of the command"},
        {{"--pdf", link.string()}, "is an input of the command"},
        {{"--pdf", same, "--activity-pdf", da.string()}, "is an input of the command"},
        {{"--pdf", same, "--activity-pdf", same}, "--pdf and --activity-pdf name the same file"},
        {{"--pdf", same, "--activity-pdf", (folder_ / "." / "same.pdf").string()},
         "--pdf and --activity-pdf name the same file"},
        {{"--pdf", folder.string()}, "is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        std::vector<std::string> args = {"--install", install, da.string()};
        args.insert(args.end(), c.outputs.begin(), c.outputs.end());
        std::string errors;
        EXPECT_EQ(Report(args, errors), 2);
        EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
        EXPECT_EQ(zaltest::ReadBytes(da), job);
        // All outputs must be checked before the first is written: if the analysis report were
        // printed before --activity-pdf was looked at, same.pdf would exist here.
        EXPECT_FALSE(fs::exists(same));
        EXPECT_TRUE(fs::is_directory(folder));
    }
}

TEST_F(ReportCommand, APdfThatCannotBeWrittenWholeKeepsTheOldFile) {
    // A file-size limit stops each PDF part way, as a full disk would. Without a placement only
    // the activity report is printed.
    const fs::path pdf = folder_ / "kept.pdf";
    const fs::path activity = folder_ / "kept-activity.pdf";
    for (const char* example : {"vertical-compression", "no-placement"}) {
        SCOPED_TRACE(example);
        // Built before the size limit is set, so that the limit affects only the files of the
        // report command.
        const fs::path da = Example(example);
        zaltest::WriteBytes(pdf, "old report");
        zaltest::WriteBytes(activity, "old activity");
        std::string errors;
        int status = 0;
        {
            // The inner block keeps the 4096 byte limit to this one command, so it is gone when
            // the next round writes its files. If it could not be set, the command would succeed
            // and the checks below would mislead, hence the ASSERT.
            zaltest::FileSizeLimit limit(4096);
            ASSERT_TRUE(limit.Ok());
            status = Report({"--install", kInstall.string(), da.string(), "--pdf", pdf.string(),
                             "--activity-pdf", activity.string()},
                            errors);
        }
        // Decides which file the message must name. With a placement the analysis report fails and
        // its message is the only line. Without one, the activity report fails and there are two
        // lines: the one saying that no placement was found and the one about writing. The status
        // is 2 in both cases, so the failed write outranks the 1 for no placement.
        const bool found = std::string_view(example) != "no-placement";
        EXPECT_EQ(status, 2);
        EXPECT_NE(errors.find("cannot write \"" + (found ? pdf : activity).string() +
                              "\": the PDF was not written whole"),
                  std::string::npos)
            << errors;
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), found ? 1 : 2) << errors;
        EXPECT_EQ(zaltest::ReadBytes(pdf), "old report");
        EXPECT_EQ(zaltest::ReadBytes(activity), "old activity");
        EXPECT_EQ(StrayNames(folder_), std::vector<std::string>{});
    }
}

TEST_F(ReportCommand, AStudyThatCannotBeWrittenWholeKeepsTheOldFile) {
    const fs::path da = Example("vertical-compression");
    const fs::path pdf = folder_ / "kept-study.pdf";
    // Runs the study command on the example job with the given output file. It is called with a
    // good path under the size limit, a path in a missing folder and the job file itself.
    const auto study = [&](const std::string& target, std::string& errors) {
        std::ostringstream out;
        std::ostringstream err;
        OffscreenOutput printer(err, "zal study: ");
        NoSettings none;
        const int status =
            RunStudyCommand({"--install", kInstall.string(), da.string(), "--pdf", target},
                            {none, &printer}, out, err);
        errors = err.str();
        return status;
    };
    zaltest::WriteBytes(pdf, "old study");
    std::string errors;
    int status = 0;
    {
        zaltest::FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.Ok());
        status = study(pdf.string(), errors);
    }
    EXPECT_EQ(status, 2);
    // Only the start of the message is fixed here; the cause after the file name may vary.
    EXPECT_EQ(errors.rfind("zal study: cannot write \"" + pdf.string() + "\"", 0), 0u) << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_EQ(zaltest::ReadBytes(pdf), "old study");
    EXPECT_EQ(StrayNames(folder_), std::vector<std::string>{});

    // A missing folder is named, as the report names it.
    EXPECT_EQ(study((folder_ / "missing" / "x.pdf").string(), errors), 2);
    EXPECT_NE(errors.find((folder_ / "missing").string() + "\" does not exist"), std::string::npos)
        << errors;

    // Giving the job as the study's own output must be refused before anything is written, so its
    // bytes are compared before and after.
    const std::string job = zaltest::ReadBytes(da);
    EXPECT_EQ(study(da.string(), errors), 2);
    EXPECT_NE(errors.find("is an input of the command"), std::string::npos) << errors;
    EXPECT_EQ(zaltest::ReadBytes(da), job);
}

// The printed output of the program, with Ctrl-C pressed as the given step of the study starts.
class InterruptedOutput : public PrintedOutput {
  public:
    // Keeps only a reference to the real output, which must outlive this object; the tests declare
    // the printer first for that reason. The step text is copied, so the caller's string need not
    // stay.
    InterruptedOutput(PrintedOutput& real, std::string step)
        : real_(real), step_(std::move(step)) {}
    // Passed on unchanged, as are the other calls except PrintStudy, so the wrapper can stand
    // wherever the command expects its output.
    bool PrintAnalysisReport(const CZalJob& job, const std::string& listing, const fs::path& pdf,
                             std::string& error) override {
        return real_.PrintAnalysisReport(job, listing, pdf, error);
    }
    bool PrintActivityReport(const CZalJob& job, const std::string& log, const fs::path& pdf,
                             std::string& error) override {
        return real_.PrintActivityReport(job, log, pdf, error);
    }
    bool PrintStudy(const CZalJob& job, bool found, const std::string& listing, const fs::path& pdf,
                    std::string& error, const StepProgress& progress) override {
        // The real printing gets a progress function of this wrapper in place of the caller's. It
        // watches the step names go by and hands each report on, so the caller still sees all
        // progress and its answer still decides whether the work goes on.
        return real_.PrintStudy(
            job, found, listing, pdf, error,
            [&](std::string_view step, std::string_view unit, std::size_t done, std::size_t total) {
                // Progress can be reported many times within one step, so the flag limits the
                // signal to the first report of the wanted step.
                if (step == step_ && !raised_) {
                    raised_ = true;
                    // raise returns only after the signal handler has run, so the progress call
                    // below is the first that can notice the interruption. The command must have
                    // its own SIGINT handler in place by now: the default action would end the
                    // whole test process.
                    std::raise(SIGINT);
                }
                return progress(step, unit, done, total);
            });
    }
    bool WriteEnvelopePicture(const OperatingEnvelope& envelope, const fs::path& png,
                              std::string& error) override {
        return real_.WriteEnvelopePicture(envelope, png, error);
    }
    bool WriteTripPicture(const TripStudy& study, UnitSystem units, const fs::path& png,
                          std::string& error) override {
        return real_.WriteTripPicture(study, units, png, error);
    }
    // Tells whether the wanted step came up at all. Without this check, a renamed step would show
    // only as a study that was not interrupted.
    bool Raised() const { return raised_; }

  private:
    PrintedOutput& real_;
    std::string step_;
    bool raised_ = false;
};

// Ctrl-C while the study computes or prints stops it: status 130, one line, the old file as
// it was and no temporary file; the signal's own handling is back once the command ends.
TEST_F(ReportCommand, AStudyInterruptedByCtrlCKeepsTheOldFile) {
    const fs::path da = Example("vertical-compression");
    const fs::path pdf = folder_ / "interrupted-study.pdf";
    // One step from the computing and one from the printing. The old contents are written anew for
    // each, so the second round does not depend on the first.
    for (const std::string step : {"the envelope", "printing"}) {
        zaltest::WriteBytes(pdf, "old study");
        std::ostringstream out;
        std::ostringstream err;
        OffscreenOutput printer(err, "zal study: ");
        InterruptedOutput interrupted(printer, step);
        NoSettings none;
        const int status =
            RunStudyCommand({"--install", kInstall.string(), da.string(), "--pdf", pdf.string()},
                            {none, &interrupted}, out, err);
        const std::string errors = err.str();
        EXPECT_TRUE(interrupted.Raised()) << step;
        // 130 is the shell's convention for a program ended by Ctrl-C: 128 plus 2, the number of
        // SIGINT.
        EXPECT_EQ(status, 130) << step;
        EXPECT_EQ(errors.rfind("zal study: interrupted: the study was stopped ", 0), 0u) << errors;
        EXPECT_NE(errors.find("left unchanged"), std::string::npos) << errors;
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
        EXPECT_EQ(zaltest::ReadBytes(pdf), "old study") << step;
        EXPECT_EQ(StrayNames(folder_), std::vector<std::string>{}) << step;
    }
    // Without Ctrl-C the same study is written.
    std::ostringstream out;
    std::ostringstream err;
    OffscreenOutput printer(err, "zal study: ");
    NoSettings none;
    // Runs in the same process after two interruptions, so an interruption still remembered from
    // them would stop this study and fail the test.
    EXPECT_EQ(RunStudyCommand({"--install", kInstall.string(), da.string(), "--pdf", pdf.string()},
                              {none, &printer}, out, err),
              0)
        << err.str();
    // The file held "old study" until now, so a whole PDF shows that a successful run does replace
    // the existing file.
    EXPECT_TRUE(IsWholePdf(pdf));
}

// The picture is put in place whole or not at all: a file-size limit (as a full disk) and a
// missing folder each leave one line naming the cause, and the old picture as it was.
TEST_F(ReportCommand, AnEnvelopePictureThatCannotBeWrittenWholeKeepsTheOldFile) {
    const fs::path da = Example("vertical-compression");
    const fs::path png = folder_ / "kept.png";
    // Runs the envelope command with the same small grid each time and only the picture's path
    // changed, so the runs below differ in nothing but where, and under what limit, they write.
    const auto envelope = [&](const fs::path& target, std::string& errors) {
        std::ostringstream out;
        std::ostringstream err;
        OffscreenOutput printer(err, "zal envelope: ");
        NoSettings none;
        const int status =
            RunEnvelopeCommand({"--install", kInstall.string(), da.string(), "--wob",
                                "20000:30000:10000", "--mud", "10:11:1", "--png", target.string()},
                               {none, &printer}, out, err);
        errors = err.str();
        return status;
    };
    zaltest::WriteBytes(png, "old picture");
    std::string errors;
    int status = 0;
    {
        zaltest::FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.Ok());
        status = envelope(png, errors);
    }
    EXPECT_EQ(status, 2);
    EXPECT_EQ(errors.rfind("zal envelope: cannot write \"" + png.string() + "\": ", 0), 0u)
        << errors;
    EXPECT_NE(errors.find("an existing file of that name was left unchanged"), std::string::npos);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_EQ(zaltest::ReadBytes(png), "old picture");
    EXPECT_EQ(StrayNames(folder_), std::vector<std::string>{});

    // Called after the limit's block has ended, so the missing folder is the only cause left for
    // this failure.
    EXPECT_EQ(envelope(folder_ / "missing" / "x.png", errors), 2);
    EXPECT_NE(errors.find((folder_ / "missing").string()), std::string::npos) << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;

    // The same call as under the limit now succeeds, which shows that the limit alone caused the
    // first failure. It has to be an ASSERT, since the next line reads the new file.
    ASSERT_EQ(envelope(png, errors), 0) << errors;
    // A PNG file begins with the byte 0x89 followed by the letters PNG, so the three characters
    // after the first are compared. The old contents would give "ld " here.
    EXPECT_EQ(zaltest::ReadBytes(png).substr(1, 3), "PNG");
}

}  // namespace
