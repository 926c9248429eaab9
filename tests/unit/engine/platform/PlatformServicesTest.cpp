/*
 * Exercises URL opening, local time and the system language. These keep state for the whole
 * process: the installed opener, the clock with its time zone, and the current language code. Each
 * test therefore remembers what it found, puts a controlled value in place and restores the old
 * one at the end, so that later tests in the same process start unaffected.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/LocalTime.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/UrlOpener.h"

using namespace engine;

namespace {

/// Installs a recording opener for one test and puts the previous one back.
class RecordedUrls {
  public:
    RecordedUrls() {
        auto r = std::make_unique<RecordingUrlOpener>();
        // The raw pointer has to be taken before the move empties r. It is usable only while this
        // opener stays installed, that is, for the life of this object.
        recorder = r.get();
        _previous = UrlOpener::Install(std::move(r));
    }
    ~RecordedUrls() { UrlOpener::Install(std::move(_previous)); }
    RecordingUrlOpener* recorder;

  private:
    std::unique_ptr<UrlOpener> _previous;
};

}  // namespace

TEST(OpenURL, OnlyWebAddressesReachTheOpener) {
    RecordedUrls urls;
    const char* accepted[] = {"https://example.org/review?id=7&x=%20", "http://example.org",
                              "HTTPS://EXAMPLE.ORG/"};
    for (const char* url : accepted) EXPECT_TRUE(Application::OpenURL(url)) << url;

    const char* refused[] = {"",
                             "ftp://example.org/file",
                             "file:///etc/passwd",
                             "javascript:alert(1)",
                             "mailto:someone@example.org",
                             "example.org",
                             "https://",
                             "https:///path",
                             "http:/example.org",
                             " https://example.org",
                             "https://example.org/a b",
                             "https://example.org/\n--new-window",
                             "-https://example.org",
                             "https://example.org/\x7f"};
    for (const char* url : refused) {
        SCOPED_TRACE(url);
        // A new capture for each address makes the count of one line mean one warning per refusal.
        LogCapture log;
        EXPECT_FALSE(Application::OpenURL(url));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
        EXPECT_NE(log.Lines()[0].text.find("OpenURL refused"), std::string::npos);
        EXPECT_EQ(log.Lines()[0].text.find('\n'), std::string::npos)
            << "control characters are shown escaped";
    }
    // The accepted addresses arrive in order and unaltered, capitals included, and none of the
    // refused ones got through.
    EXPECT_EQ(urls.recorder->opened(), (std::vector<std::string>(std::begin(accepted), std::end(accepted))));
}

TEST(LocalTime, FollowsTheClockAndTheTimeZone) {
    const char* oldTz = std::getenv("TZ");
    // Copied into a string because a later setenv may invalidate the pointer that getenv returned.
    const std::string saved = oldTz ? oldTz : "";
    setenv("TZ", "UTC0", 1);
    tzset();
    // 2024-02-29 23:59:58 UTC.
    const auto moment = std::chrono::system_clock::from_time_t(1709251198);
    auto previous = LocalTime::SetClock([moment] { return moment; });
    EXPECT_EQ(LocalTime::Now().ToString(), "2024-02-29 23:59:58");
    // POSIX counts the offset westward, so -3 means UTC+3: 23:59:58 on the leap day plus three
    // hours is 02:59:58 on March 1. The tzset call makes the C library take up the changed
    // variable.
    setenv("TZ", "XYZ-3", 1);  // three hours east
    tzset();
    const LocalTime::DateTime east = LocalTime::Now();
    EXPECT_EQ(east.ToString(), "2024-03-01 02:59:58");
    EXPECT_EQ(east.month, 3);
    LocalTime::SetClock(previous);
    if (oldTz) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
    EXPECT_GE(LocalTime::Now().year, 2024) << "the system clock again";
}

TEST(SystemLanguage, AChangeIsAnnouncedOnce) {
    const std::string before = SystemLanguage::Get();
    // Fixes the starting code before anyone subscribes, so the first "ru" is sure to be a change.
    // The second "ru" is silent, and the one after the block comes when the subscription has
    // ended.
    SystemLanguage::Set("en");
    std::vector<std::string> heard;
    {
        auto sub =
            SystemLanguage::changed().Subscribe([&](const std::string& code) { heard.push_back(code); });
        SystemLanguage::Set("ru");
        SystemLanguage::Set("ru");
        SystemLanguage::Set("en");
    }
    SystemLanguage::Set("ru");
    EXPECT_EQ(heard, (std::vector<std::string>{"ru", "en"}));
    EXPECT_EQ(Application::systemLanguage(), "ru");
    SystemLanguage::Set(before);
}
