// Damaged data through the real executable: a jar catalogue that ends early, a job file with an
// absurd quantity or value, a job JSON holding what the job file cannot, inputs beyond the size
// limit and a program short of memory each give one line on stderr and exit status 2, never a
// crash.

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/AbsurdValues.h"
#include "app/FaultFixture.h"
#include "app/JobFixture.h"
#include "cli/ProgramRun.h"

namespace fs = std::filesystem;

namespace {

using zaltest::ReadBytes;
using zaltest::TempFolder;
using zaltest::WriteBytes;

// The source tree's own data, used in place by most tests; the test that damages a catalogue works
// on a copy.
const fs::path kInstall = fs::path(ZAL_SOURCE_DIR) / "install";

using zaltest::RunResult;

// Passes the arguments on unchanged, so a command that needs the jar catalogue must name --install
// itself. The settings path is a file that no test here creates.
RunResult RunZal(const TempFolder& folder, const std::vector<std::string>& args) {
    return zaltest::RunProgram(args, folder.Path(), folder / "none.ini");
}

#ifdef ZAL_EXAMPLES_DIR
const fs::path kJob = fs::path(ZAL_EXAMPLES_DIR) / "vertical-compression.da";

TEST(CommandLineFault, ACatalogueThatEndsEarlyIsReported) {
    TempFolder folder("cli-faults");
    const fs::path install = folder / "install";
    // The whole folder is copied, so the program finds a complete installation in which the
    // catalogue alone is damaged.
    fs::copy(kInstall, install, fs::copy_options::recursive);
    const fs::path catalogue = install / "Data" / "TK.zjar";
    const std::string whole = ReadBytes(catalogue);
    // Makes sure that half of the file is still a real start of a catalogue and not an empty file.
    ASSERT_GT(whole.size(), 100u);
    WriteBytes(catalogue, whole.substr(0, whole.size() / 2));

    const RunResult run = RunZal(folder, {"analyse", "--install", install.string(), kJob.string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // The whole text is compared, so the line must name the exact file that was damaged.
    EXPECT_EQ(run.err, "zal analyse: The jar catalogue \"" + catalogue.string() +
                           "\" ends early or is damaged: no jar was read from it.\n");
}

TEST(CommandLineFault, AnAbsurdQuantityIsRefusedBeforeTheAnalysis) {
    TempFolder folder("cli-faults");
    std::string bytes = ReadBytes(kJob);
    // The first section's quantity follows the tag (14 bytes), the count and its kind.
    constexpr std::size_t kQuantityOffset = 14 + 4 + 4;
    // This still fits a signed 32-bit integer, whose maximum is 2147483647, so the file is well
    // formed and only the limit of 1000000 joints can refuse it.
    const std::int32_t joints = 2'000'000'000;
    // Overwrites bytes 22 to 25 in place, leaving the file's length and every other field as they
    // were. Copying bytes avoids an access through a misaligned pointer.
    std::memcpy(bytes.data() + kQuantityOffset, &joints, sizeof joints);
    const fs::path job = folder / "huge.da";
    WriteBytes(job, bytes);

    for (const char* command : {"analyse", "dump"}) {
        SCOPED_TRACE(command);
        std::vector<std::string> args = {command, job.string()};
        // Analyse needs the jar catalogue and so gets --install; dump is run without it.
        if (std::string(command) == "analyse") {
            args = {command, "--install", kInstall.string(), job.string()};
        }
        const RunResult run = RunZal(folder, args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("more than 1000000 joints in all"), std::string::npos) << run.err;
        // The first line end must also be the last character, so there is exactly one line. On
        // empty text both sides would be npos and agree, which is why the check of the message
        // comes with it.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}
#endif

TEST(CommandLineFault, AJobFileWithAnAbsurdValueIsRefusedInOneLine) {
    TempFolder folder("cli-faults");
    const fs::path job = folder / "absurd.da";
    for (const zaltest::AbsurdValue& absurd : zaltest::AbsurdValues()) {
        SCOPED_TRACE(absurd.name);
        zaltest::JobHarness writer(folder.Path());
        zaltest::BuildAbsurdJob(writer.job, absurd);
        // Saving must succeed, which shows that the refusal below comes from reading the job and
        // not from writing it. Each case overwrites the same file.
        ASSERT_TRUE(writer.job.SaveAssemblyPath(job));
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"analyse", "--install", kInstall.string(), job.string()},
              std::vector<std::string>{"dump", job.string()}}) {
            SCOPED_TRACE(args[0]);
            const RunResult run = RunZal(folder, args);
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.out, "");
            EXPECT_NE(run.err.find(absurd.refusal), std::string::npos) << run.err;
            EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        }
    }
}

// Each case changes one value in a good job JSON, and the refusal must name the field by its path
// and show the bad value.
TEST(CommandLineFault, BuildRefusesWhatTheJobFileCannotHold) {
    struct Case {
        const char* from;
        const char* to;
        const char* error;
    };
    // JSON has no literals for NaN and infinity, so those cases give them as strings. The others
    // are ordinary numbers outside a field's range, such as a flag of 2 where 0 to 1 is allowed.
    const Case cases[] = {
        {"\"hasDogLeg\": 0", "\"hasDogLeg\": 2",
         "drillingParams.hasDogLeg is 2; it must be from 0 to 1"},
        {"\"mudWeight\": 10.0", "\"mudWeight\": -1.5",
         "drillingParams.mudWeight is -1.5 lb/gal; it must be from 0 to 25 lb/gal"},
        {"\"holeType\": 1", "\"holeType\": 0",
         "drillingParams.holeType is 0; it must be from 1 to 3"},
        {"\"mudWeight\": 10.0", "\"mudWeight\": \"NaN\"", "drillingParams.mudWeight is NaN"},
        {"\"weightPerFoot\": 91.0", "\"weightPerFoot\": -1.08e307",
         "sections[2].pipe.weightPerFoot is -1.08e+307 lb/ft"},
        {"\"quantity\": 300", "\"quantity\": 5001", "sections[0].quantity is 5001"},
        {"\"lockDownLoad\": 0.0", "\"lockDownLoad\": \"Infinity\"", "lockDownLoad is infinity"},
    };
    TempFolder folder("cli-faults");
    const std::string json =
        ReadBytes(fs::path(ZAL_SOURCE_DIR) / "examples" / "vertical-compression.json");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        std::string spoiled = json;
        const std::size_t at = spoiled.find(c.from);
        // Stops the test if the example no longer holds the text to replace; otherwise replace
        // would throw for a position past the end.
        ASSERT_NE(at, std::string::npos);
        // Only the first match is changed, which is why the quantity error is expected at
        // sections[0].
        spoiled.replace(at, std::strlen(c.from), c.to);
        const fs::path input = folder / "spoiled.json";
        const fs::path output = folder / "spoiled.da";
        WriteBytes(input, spoiled);
        const RunResult run = RunZal(folder, {"build", input.string(), "-o", output.string()});
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        EXPECT_FALSE(fs::exists(output));
    }
}

// One line on stderr, saying the input is beyond the limit.
::testing::AssertionResult RefusedAsTooLarge(const RunResult& run) {
    // All the conditions must hold together: the status, an empty stdout, a single line and the
    // stated limit. The run's status and text are shown on failure, since a bare false would say
    // little.
    if (run.status == 2 && run.out.empty() && run.err.find('\n') == run.err.size() - 1 &&
        run.err.find("larger than 64 MB") != std::string::npos) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "exit " << run.status << ": " << run.err;
}

TEST(CommandLineFault, InputsBeyondTheLimitAreRefusedBeforeTheyAreRead) {
    // Sparse files one byte over the limit: refused by their size, so at once.
    TempFolder folder("cli-limits");
    const fs::path big = folder / "big";
    WriteBytes(big, "");
    fs::resize_file(big, (64u << 20) + 1);
    const std::string out = (folder / "out").string();
    const std::vector<std::vector<std::string>> commands = {
        {"analyse", "--install", kInstall.string(), big.string()},
        {"dump", big.string()},
        {"build", big.string(), "-o", out},
        {"catalogue", "build", big.string(), "-o", out},
        {"catalogue", "dump", big.string()},
    };
    for (const std::vector<std::string>& args : commands) {
        SCOPED_TRACE(args[0] + " " + args[1]);
        EXPECT_TRUE(RefusedAsTooLarge(RunZal(folder, args)));
        EXPECT_FALSE(fs::exists(out));
    }
    // Exactly at the limit the file is read (and then refused for what it holds, zeros).
    fs::resize_file(big, 64u << 20);
    for (const std::vector<std::string>& args : commands) {
        SCOPED_TRACE(args[0] + " " + args[1] + " at the limit");
        const RunResult run = RunZal(folder, args);
        EXPECT_EQ(run.err.find("larger than 64 MB"), std::string::npos) << run.err;
    }
}

#ifndef _WIN32
TEST(CommandLineFault, AnEndlessPipeIsReadOnlyUpToTheLimit) {
    // A pipe that gives more than the limit, as /dev/zero would give without end.
    TempFolder folder("cli-limits");
    const fs::path fifo = folder / "endless";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string out = (folder / "out").string();
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"build", fifo.string(), "-o", out},
          std::vector<std::string>{"catalogue", "build", fifo.string(), "-o", out}}) {
        SCOPED_TRACE(args[0]);
        std::thread feeder([&fifo] {
            const int fd = ::open(fifo.c_str(), O_WRONLY);
            const std::string zeros(1 << 16, '\0');
            for (int block = 0; fd >= 0 && block < 2048; ++block) {  // up to 128 MB
                if (::write(fd, zeros.data(), zeros.size()) < 0) {
                    break;  // the reader stopped reading
                }
            }
            ::close(fd);
        });
        const RunResult run = RunZal(folder, args);
        feeder.join();
        EXPECT_TRUE(RefusedAsTooLarge(run));
        EXPECT_FALSE(fs::exists(out));
    }
    std::signal(SIGPIPE, previous);
}

#ifdef ZAL_EXAMPLES_DIR
// Every output beyond a file size limit of 4 KiB (ulimit -f 4): the write fails rather than the
// signal ending the program, and the failure is one line, status 2, the old file kept and no
// temporary file left.
TEST(CommandLineFault, AFileSizeLimitIsReportedInOneLineAndKeepsTheOldFile) {
    TempFolder folder("cli-file-size");
    // The font library keeps a cache of its own in the user's cache folder, and on a fresh
    // machine writes it on the first picture: in a folder beside the test's, filled by one run
    // without the limit, so that only the program's own writes meet the limit.
    const TempFolder tools("cli-file-size-tools");
    const std::string cache = "XDG_CACHE_HOME=" + zaltest::ShellQuoted((tools / "cache").string());
    const fs::path unlimited = tools / "unlimited-zal";
    WriteBytes(unlimited, "#!/bin/sh\n" + cache + " exec " + zaltest::ShellQuoted(ZAL_EXECUTABLE) +
                              " \"$@\"\n");
    const fs::path limited = folder / "limited-zal";
    WriteBytes(limited, "#!/bin/sh\nulimit -f 4\n" + cache + " exec " +
                            zaltest::ShellQuoted(ZAL_EXECUTABLE) + " \"$@\"\n");
    fs::permissions(unlimited, fs::perms::owner_all);
    fs::permissions(limited, fs::perms::owner_all);
    const fs::path out = folder / "out";
    const std::string survey =
        (fs::path(ZAL_TEST_DATA_DIR) / "surveys" / "horizontal-dogleg.csv").string();
    const fs::path horizontal = fs::path(ZAL_EXAMPLES_DIR) / "horizontal-dogleg.da";
    const std::string install = kInstall.string();
    struct Case {
        std::vector<std::string> args;
        bool namesTheCause;  // a printer's failure shows only as a PDF that is not whole
    };
    const Case cases[] = {
        {{"envelope", "--install", install, kJob.string(), "--wob", "5000:40000:500", "--mud",
          "8:16:0.5", "--csv", out.string()},
         true},
        {{"tnd", "--install", install, horizontal.string(), "--survey", survey, "--csv",
          out.string()},
         true},
#ifdef ZAL_PROGRAM_PRINTS
        {{"envelope", "--install", install, kJob.string(), "--wob", "5000:40000:500", "--mud",
          "8:16:0.5", "--png", out.string()},
         true},
        {{"report", "--install", install, kJob.string(), "--pdf", out.string()}, false},
        {{"study", "--install", install, kJob.string(), "--pdf", out.string()}, false},
#endif
    };
#ifdef ZAL_PROGRAM_PRINTS
    zaltest::RunProgram({"envelope", "--install", install, kJob.string(), "--wob", "5000:6000:500",
                         "--mud", "8:9:1", "--png", (tools / "warm.png").string()},
                        tools.Path(), tools / "none.ini", unlimited);
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        WriteBytes(out, "old");
        const RunResult run =
            zaltest::RunProgram(c.args, folder.Path(), folder / "none.ini", limited);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_TRUE(run.err.starts_with("zal " + c.args[0] + ": ")) << run.err;
        EXPECT_NE(run.err.find("\"" + out.string() + "\""), std::string::npos) << run.err;
        if (c.namesTheCause) {
            EXPECT_NE(run.err.find(std::strerror(EFBIG)), std::string::npos) << run.err;
        }
        EXPECT_EQ(ReadBytes(out), "old");
        for (const auto& [name, bytes] : zaltest::FolderBytes(folder.Path())) {
            EXPECT_TRUE(name == "out" || name == "limited-zal") << name << " is left";
        }
    }
}
#endif

#ifndef __SANITIZE_ADDRESS__
// The smallest address space, in KiB, in which the program starts and prints its help: about
// 90 MB with the wizard's libraries, a few MB without them.
long ProgramAddressSpaceKib(const TempFolder& folder) {
    const std::string help =
        std::string(ZAL_EXECUTABLE).append(" --help >").append((folder / "help").string());
    long fails = 1024;
    long runs = 1024 * 1024;
    while (runs - fails > 256) {
        const long middle = (fails + runs) / 2;
        const std::string command =
            std::string("ulimit -v ").append(std::to_string(middle)).append("; ").append(help);
        const int status = std::system(command.c_str());
        (WIFEXITED(status) && WEXITSTATUS(status) == 0 ? runs : fails) = middle;
    }
    return runs;
}

// About 40 MB of drill pipe sections, a job JSON within the input limit but more sections than
// a string may have.
fs::path WriteLargeJobJson(const TempFolder& folder) {
    std::string sections;
    const std::string pipe =
        R"({"kind":1,"quantity":1,"label":"Drill Pipe","pipe":{"name":"5\" - 19.50 lb/ft",)"
        R"("outsideDiameter":5.0,"weightPerFoot":19.5,"connectionOD":6.5},)"
        R"("connection":{"name":"NC50","minOD":6.5,"maxOD":7.25}},)";
    for (int i = 0; i < 220000; ++i) {
        sections += pipe;
    }
    sections.pop_back();
    const fs::path json = folder / "big.json";
    WriteBytes(json, R"({"version":"ZAL V1.3 V001","sections":[)" + sections + "]}");
    return json;
}

struct LimitedBuild {
    bool exited = false;
    int status = -1;
    std::string err;
};

// zal build of the JSON in an address space of LIMIT KiB; NAME tells its files apart from those
// of the runs beside it.
LimitedBuild BuildWithin(const TempFolder& folder, const fs::path& json, long limit,
                         const std::string& name) {
    const fs::path out = folder / (name + ".da");
    const fs::path err = folder / (name + ".err");
    const std::string command = std::string("ulimit -v ").append(std::to_string(limit)) +
                                "; ZAL_SETTINGS=" + (folder / "none.ini").string() + " " +
                                ZAL_EXECUTABLE + " build " + json.string() + " -o " + out.string() +
                                " 2>" + err.string();
    const int status = std::system(command.c_str());
    LimitedBuild run;
    run.exited = WIFEXITED(status);
    run.status = run.exited ? WEXITSTATUS(status) : -1;
    run.err = ReadBytes(err);
    EXPECT_FALSE(fs::exists(out)) << "a job was written at " << limit << " KiB";
    fs::remove(err);
    return run;
}

// zal build of the JSON in each of the limits, four runs at a time.
std::vector<LimitedBuild> BuildsWithin(const TempFolder& folder, const fs::path& json,
                                       const std::vector<long>& limits) {
    constexpr std::size_t kRunsAtOnce = 4;
    std::vector<LimitedBuild> runs(limits.size());
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < kRunsAtOnce; ++t) {
        threads.emplace_back([&, t] {
            for (std::size_t i = t; i < limits.size(); i += kRunsAtOnce) {
                runs[i] = BuildWithin(folder, json, limits[i], "run" + std::to_string(i));
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    return runs;
}

const std::string kOutOfMemory = "zal: out of memory: the input is too large for this machine\n";

TEST(CommandLineFault, RunningOutOfMemoryIsOneLine) {
    // Built in an address space too small for the job JSON: what the program needs to start and
    // 28 MB more, less than the input itself.
    TempFolder folder("cli-memory");
    const long limit = ProgramAddressSpaceKib(folder) + 28 * 1024;
    const LimitedBuild run = BuildWithin(folder, WriteLargeJobJson(folder), limit, "out");
    ASSERT_TRUE(run.exited) << "the program did not exit";
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, kOutOfMemory);
}

// Between the limit at which the input cannot even be read and the one at which the job is read
// whole, the program runs out of memory at every step of the reading: each gives its one line,
// never the run-time's abort (a tree of the JSON library taken apart short of memory allocates,
// and once ended the program so in a band about 0.5 MB wide).
TEST(CommandLineFault, RunningOutOfMemoryWhileReadingAJobIsOneLineAtEveryLimit) {
    TempFolder folder("cli-memory-band");
    const fs::path json = WriteLargeJobJson(folder);
    const std::string refused = "zal build: \"" + json.string() + "\": sections is 220000";
    const auto isRefused = [&refused](const LimitedBuild& run) {
        return run.exited && run.status == 2 && run.err.starts_with(refused);
    };
    // The smallest limit (to 64 KiB) at which the job is read whole and refused for its
    // sections, narrowed to a quarter a round.
    long fails = ProgramAddressSpaceKib(folder) + 28 * 1024;
    long reads = fails + 256 * 1024;
    ASSERT_TRUE(isRefused(BuildsWithin(folder, json, {reads}).front()));
    while (reads - fails > 64) {
        const long quarter = (reads - fails) / 4;
        const std::vector<LimitedBuild> runs =
            BuildsWithin(folder, json, {fails + quarter, fails + 2 * quarter, fails + 3 * quarter});
        const auto first = std::find_if(runs.begin(), runs.end(), isRefused);
        const long index = first - runs.begin();
        reads = first == runs.end() ? reads : fails + (index + 1) * quarter;
        fails += index * quarter;
    }
    // The 2 MB below it, in steps of 64 KiB.
    constexpr int kSteps = 32;
    std::vector<long> limits;
    for (int i = 0; i < kSteps; ++i) {
        limits.push_back(reads - 64L * i);
    }
    const std::vector<LimitedBuild> runs = BuildsWithin(folder, json, limits);
    for (int i = 0; i < kSteps; ++i) {
        SCOPED_TRACE(std::to_string(limits[i]) + " KiB");
        const LimitedBuild& run = runs[i];
        ASSERT_TRUE(run.exited) << "the program did not exit";
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_TRUE(run.err == kOutOfMemory || isRefused(run)) << run.err;
    }
}
#endif
#endif

}  // namespace
