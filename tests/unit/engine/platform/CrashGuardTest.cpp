/*
 * Checks the record of recent log lines and the crash report that includes it. Log messages go
 * into a ring shared by the whole process, and WriteReport puts its lines after the cause, seed
 * and scene set beforehand. The reports found in a folder are then offered through Unnoticed until
 * MarkNoticed is called. Because the ring and the guard's settings are global, the tests clear the
 * ring before and after use and uninstall the guard when done.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/LogRing.h"
#include "engine/platform/BuildInfo.h"
#include "engine/platform/CrashGuard.h"
#include "engine/testing/TestPaths.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Writes a report through a real file descriptor, reads it back as text and removes the file. The
// path is a local array because mkstemp replaces the X characters in place.
std::string ReportFor(const char* cause) {
    char path[] = "/tmp/eh-crash-XXXXXX";
    const int fd = ::mkstemp(path);
    // EXPECT and not ASSERT, because ASSERT returns without a value and can't be used in a
    // function that returns a string.
    EXPECT_GE(fd, 0);
    CrashGuard::WriteReport(fd, cause);
    ::close(fd);
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::remove(path);
    return text;
}

void Touch(const fs::path& file) {
    std::ofstream(file) << "x";
}

}  // namespace

TEST(LogRing, KeepsTheLastLinesOldestFirstOnePerRow) {
    LogRing::Clear();
    for (size_t i = 0; i < LogRing::kLines + 5; ++i) LogRing::Add(LogLevel::Info, "line " + std::to_string(i));
    LogRing::Add(LogLevel::Error, "two\nrows");
    LogRing::Add(LogLevel::Warning, std::string(LogRing::kLineBytes * 2, 'w'));
    // Room for a full ring: each row holds at most kLineBytes characters and a line break.
    char out[LogRing::kLines * (LogRing::kLineBytes + 1)];
    // The string is built from the returned length, so the copy needs no terminating zero.
    const std::string text(out, LogRing::CopyTo(out, sizeof(out)));

    EXPECT_EQ(text.find("line 6\n"), std::string::npos) << "the oldest lines are dropped";
    EXPECT_EQ(text.rfind("[info] line 7\n", 0), 0u) << text.substr(0, 40);
    EXPECT_NE(text.find("[error] two rows\n"), std::string::npos) << "a message's line breaks stay on its row";
    const size_t last = text.find("[warning] ");
    ASSERT_NE(last, std::string::npos);
    // The extra one is the line break. The level tag counts towards the row's width, so the
    // message itself gets less than kLineBytes.
    EXPECT_EQ(text.size() - last, LogRing::kLineBytes + 1) << "a long line is cut at the row's width";

    char tiny[10];
    EXPECT_EQ(LogRing::CopyTo(tiny, sizeof(tiny)), sizeof(tiny)) << "never past the buffer";
    LogRing::Clear();
}

TEST(CrashGuard, ReportNamesBuildCauseSeedSceneAndRecentLog) {
    LogRing::Clear();
    CrashGuard::SetSeed(18446744073709551615ull);
    CrashGuard::SetScene("DB2");
    Log::Warning("the last thing said");
    // This report is written before this test calls Install, so the seed, scene and log lines
    // don't depend on the handler being in place.
    const std::string report = ReportFor("signal SIGSEGV (invalid memory access)");
    EXPECT_EQ(report.rfind("Ember Hollow crash report\n", 0), 0u) << report;
    for (const std::string& line :
         {std::string("cause: signal SIGSEGV (invalid memory access)\n"), std::string("seed: 18446744073709551615\n"),
          std::string("scene: DB2\n"), std::string("last log lines:\n[warning] the last thing said\n")})
        EXPECT_NE(report.find(line), std::string::npos) << line << " in\n" << report;

    const fs::path dir = TestPaths::MakeTempDir("eh-crash-guard");
    CrashGuard::Install(dir / "crash");
    EXPECT_TRUE(fs::is_directory(dir / "crash")) << "the folder is made at install, not in the handler";
    const std::string installed = ReportFor("test");
    EXPECT_NE(installed.find(std::string("version: ") + BuildInfo::Version() + "\ncommit: " + BuildInfo::Commit()),
              std::string::npos)
        << installed;
    // The guard is process-wide, so it is taken down before its folder is deleted and before other
    // tests run.
    CrashGuard::Uninstall();
    EXPECT_FALSE(CrashGuard::Installed());
    fs::remove_all(dir);
    LogRing::Clear();
}

TEST(CrashGuard, TheNewestReportIsToldOnce) {
    const fs::path dir = TestPaths::MakeTempDir("eh-crash-notice");
    // A folder that doesn't exist gives an empty path, the same as one without reports.
    EXPECT_TRUE(CrashGuard::Unnoticed(dir / "missing").empty());
    EXPECT_TRUE(CrashGuard::Unnoticed(dir).empty());

    Touch(dir / "crash-001700000000-12.txt");
    Touch(dir / "crash-001700000500-9.txt");
    // Made last but not a crash report, so it must not be picked as the newest.
    Touch(dir / "notes.txt");
    const fs::path newest = CrashGuard::Unnoticed(dir);
    EXPECT_EQ(newest.filename(), "crash-001700000500-9.txt");

    // Set first so that the check below shows MarkNoticed clearing it.
    CrashGuard::SetPendingReport(newest);
    CrashGuard::MarkNoticed(newest);
    EXPECT_TRUE(CrashGuard::PendingReport().empty());
    // The older report was not marked itself, yet it isn't offered either: marking the newest
    // covers the ones before it.
    EXPECT_TRUE(CrashGuard::Unnoticed(dir).empty()) << "told once";

    Touch(dir / "crash-001700000900-3.txt");
    EXPECT_EQ(CrashGuard::Unnoticed(dir).filename(), "crash-001700000900-3.txt") << "a later crash is told again";
    fs::remove_all(dir);
}
